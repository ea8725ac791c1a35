#pragma once

namespace engine {

// Horizontal placement of label lines inside the label.
enum class TextHAlignment { LEFT, CENTER, RIGHT };
// Vertical placement of the text block inside a label of fixed height.
enum class TextVAlignment { TOP, CENTER, BOTTOM };

}  // namespace engine
