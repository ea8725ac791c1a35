/*
 * Splits text work into two steps: measuring happens at once in relayout(), so layout code can
 * read the content size right after a change, while the costly rasterising waits until
 * getTexture() finds textureStale_ set. Several changes between two draws therefore cost one
 * rasterisation. The setters return early on an equal value, so setting the same text every frame
 * costs neither step.
 */
#include "engine/scene/Label.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"

namespace engine {

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    auto* l = new Label;
    if (!l->initWithSystemFont(text, font, fontSize, dimensions, hAlign, vAlign)) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

Label* Label::create() { return createWithSystemFont("", "arial", 12); }

bool Label::initWithSystemFont(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                               TextHAlignment hAlign, TextVAlignment vAlign) {
    if (!Node::init()) return false;
    text_ = text;
    font_ = font;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Run after every style field is stored, because measuring reads them all.
    relayout();
    return true;
}

void Label::relayout() {
    // getTexture() builds the same style from the same fields; a field added to one must be added
    // to the other, or the measured size and the picture drift apart.
    TextStyle style{font_, fontSize_, dimensions_, hAlign_, vAlign_};
    setContentSize(TextRasterizer::measure(text_, style));
    textureStale_ = true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setSystemFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    relayout();
}

void Label::setSystemFontName(const std::string& font) {
    if (font == font_) return;
    font_ = font;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment a) {
    if (a == hAlign_) return;
    hAlign_ = a;
    relayout();
}

void Label::setVerticalAlignment(TextVAlignment a) {
    if (a == vAlign_) return;
    vAlign_ = a;
    relayout();
}

void Label::setDimensions(float width, float height) {
    const Size d(width, height);
    if (d == dimensions_) return;
    dimensions_ = d;
    relayout();
}

void Label::setTextColor(const Color4B& c) {
    if (c == textColor_) return;
    textColor_ = c;
    // Colour does not change the measured size, so only the picture is marked for redrawing.
    textureStale_ = true;
}

Texture2D* Label::getTexture() {
    if (textureStale_) {
        // Cleared even when the text turns out to have no area, so an empty label is not
        // rasterised again on each draw.
        textureStale_ = false;
        TextStyle style{font_, fontSize_, dimensions_, hAlign_, vAlign_};
        Image img = TextRasterizer::rasterize(text_, style, textColor_);
        if (img.width <= 0 || img.height <= 0) {
            // Dropping the old texture keeps the previous text from being drawn after the string
            // becomes empty.
            texture_.reset();
        } else if (texture_ && texture_->getPixelsWide() == img.width && texture_->getPixelsHigh() == img.height) {
            texture_->setImage(std::move(img));  // same GL name, uploaded again
        } else {
            // Reached for the first picture or a changed size: going from 64 by 16 to 70 by 16
            // makes a new texture, while another 64 by 16 picture reuses the old one.
            texture_ = Texture2D::createWithImage(img, "Label");
        }
    }
    // The label keeps ownership; a later call after a change may replace the texture, so callers
    // should not store this pointer.
    return texture_.get();
}

void Label::draw(Renderer& renderer, const AffineTransform& transform) {
    // This is where pending text changes are rasterised; null means there is nothing to draw.
    Texture2D* tex = getTexture();
    if (!tex) return;
    // The quad takes the picture's own pixel size, not the content size.
    const float w = float(tex->getPixelsWide()), h = float(tex->getPixelsHigh());
    const unsigned a = getDisplayedOpacity();
    // Only the node's colour and opacity go in here, since the text colour is already in the
    // texture.
    const Quad q = Quad::whole(transform, w, h, premultiplied(getDisplayedColor(), a));
    renderer.record(this, tex->getName(), transform, uint8_t(a));
    renderer.drawQuads(tex, &q, 1, blend_, nullptr);
}

}  // namespace engine
