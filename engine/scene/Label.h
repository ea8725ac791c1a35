#pragma once
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/render/TextAlignment.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// A system-font text node: its content size is the text's measured size (or the fixed dimensions), anchor in the
// middle. The text is drawn into a texture at draw time, once per change, and shown with the node's colour and
// opacity.
class Label : public Node {
public:
    // Text in a font (a family or font-file name; "arial" is Liberation Sans) at an absolute pixel size.
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);
    // An empty label in the default font at size 12.
    static Label* create();
    // Second-stage set-up: stores the style and measures the text.
    virtual bool initWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                    const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign);

    // Replaces the text and remeasures it; the texture is redrawn at the next draw.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // A new size remeasures the content at once.
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return fontSize_; }
    // Another font family (remeasured).
    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return font_; }
    // Line placement inside the label.
    void setHorizontalAlignment(TextHAlignment a);
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    // Block placement inside a fixed height.
    void setVerticalAlignment(TextVAlignment a);
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    // A fixed box (0 = follow the text); a fixed width wraps the text.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    // Colour of the glyphs (default white); the node colour and opacity multiply it.
    void setTextColor(const Color4B& c);
    const Color4B& getTextColor() const { return textColor_; }
    // Blend of the text quad (premultiplied by default).
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // The rasterised text (drawn now if it is stale); null for text with no area.
    Texture2D* getTexture();

    // Draws the text texture with the node's colour and opacity.
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    // Remeasures after any change of the text or its style, and marks the texture stale.
    void relayout();

    std::string text_;
    std::string font_ = "arial";
    float fontSize_ = 12;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    Color4B textColor_;
    BlendFunc blend_;
    RefPtr<Texture2D> texture_;
    bool textureStale_ = true;
};

}  // namespace engine
