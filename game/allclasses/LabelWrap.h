#pragma once

namespace engine {
class Label;
}

// Lowers a label's system font size to the whole number that makes its text fit the width. A label that fits
// keeps its size; an empty text changes nothing, and the size never goes below 1.
void wrapText(engine::Label* label, float width);
