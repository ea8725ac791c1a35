// System-font labels: measured content size, size changes, fitting a width, alignment and colour in pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/GLRenderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/Label.h"
#include "fixtures/render/PixelSupport.h"

using namespace engine;

namespace {

// The game's fitting rule: k = trunc(w / W * f), used when it is smaller than f.
void fitWidth(Label* l, float w) {
    // At size 20 with a measured width of 100, a target of 80 gives 80 / 100 * 20 = 16. Truncation
    // rounds towards the smaller size, which keeps the text from ending up wider than asked.
    const float f = l->getSystemFontSize(), W = l->getContentSize().width;
    // An empty width would mean dividing by zero, so such a label keeps its size.
    if (W <= 0) return;
    // A very narrow target truncates to 0. The floor of 1 keeps the size usable.
    const int k = std::max(1, int(w / W * f));
    // The rule never enlarges: a text that already fits, with k at or above f, is left alone.
    if (k < f) l->setSystemFontSize(float(k));
}

// Mean x of the lit pixels of a label's texture, in texture columns.
float inkCentreX(Label* l) {
    // Weighs each column by alpha, so soft glyph edges count in part and the text colour has no
    // influence. A texture without ink gives -1, which no column can give.
    const Image& img = l->getTexture()->getImage();
    double sum = 0, weight = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const double a = img.pixels[(std::size_t(y) * img.width + x) * 4 + 3];
            sum += a * x;
            weight += a;
        }
    return weight > 0 ? float(sum / weight) : -1.0f;
}

}  // namespace

class RenderLabel : public pixels::RenderTest {};

TEST_F(RenderLabel, ContentSizeIsTheMeasuredTextAndFollowsSizeAndStringChanges) {
    Label* l = Label::createWithSystemFont("Play", "arial", 20);
    ASSERT_NE(l, nullptr);
    const Size s20 = l->getContentSize();
    // Wide bounds, because the exact size depends on the font's metrics. The later checks compare
    // against this measured size.
    EXPECT_GT(s20.width, 20);
    EXPECT_LT(s20.width, 80);
    EXPECT_GE(s20.height, 20);
    EXPECT_LE(s20.height, 30);
    EXPECT_EQ(l->getAnchorPoint(), Vec2(0.5f, 0.5f));

    l->setSystemFontSize(40);
    EXPECT_EQ(l->getSystemFontSize(), 40);
    // Glyph widths need not scale exactly with the size, hence the tolerance.
    EXPECT_NEAR(l->getContentSize().width, 2 * s20.width, 2.5);
    l->setString("Play Play");
    // Two words and a space at size 40 must be wider than two words alone, which is four times the
    // width of one word at size 20.
    EXPECT_GT(l->getContentSize().width, 2 * 2 * s20.width);
    // "arial" is Liberation Sans, with Arial's widths.
    TextStyle a, liberation;
    // The first style keeps its default font and just the second names one, so equal results show
    // that both resolve to the same metrics.
    a.sizePx = liberation.sizePx = 30;
    liberation.font = "Liberation Sans";
    EXPECT_EQ(TextRasterizer::measure("Hello World", a), TextRasterizer::measure("Hello World", liberation));
    // Fixed dimensions are the content size.
    l->setDimensions(300, 100);
    EXPECT_EQ(l->getContentSize(), Size(300, 100));
}

TEST_F(RenderLabel, FittingToAWidthShrinksTheSizeUntilTheTextFits) {
    const float widths[] = {40, 80, 100, 160, 1000};
    for (float w : widths) {
        SCOPED_TRACE(w);
        Label* l = Label::createWithSystemFont("Hair Salon", "arial", 20);
        const float before = l->getContentSize().width;
        fitWidth(l, w);
        if (before <= w) {
            EXPECT_EQ(l->getSystemFontSize(), 20);
        } else {
            // Repeats the rule of fitWidth from the width measured beforehand, because the label
            // has already been changed by now.
            EXPECT_EQ(l->getSystemFontSize(), std::max(1, int(w / before * 20)));
            // One unit of slack, since the width at the smaller size is measured afresh and need
            // not be exactly proportional.
            EXPECT_LE(l->getContentSize().width, w + 1);
        }
    }
}

TEST_F(RenderLabel, AlignmentPlacesTheInkAndColourAndOpacityTintIt) {
    Label* left = Label::createWithSystemFont("ab", "arial", 20, Size(200, 40), TextHAlignment::LEFT);
    Label* centre = Label::createWithSystemFont("ab", "arial", 20, Size(200, 40), TextHAlignment::CENTER);
    Label* right = Label::createWithSystemFont("ab", "arial", 20, Size(200, 40));
    // Set after creation, unlike the other two, so the texture fetched below must already reflect
    // the changed alignment.
    right->setHorizontalAlignment(TextHAlignment::RIGHT);
    EXPECT_LT(inkCentreX(left), 30);
    EXPECT_NEAR(inkCentreX(centre), 100, 8);
    EXPECT_GT(inkCentreX(right), 170);

    auto r = GLRenderer::createHeadless(200, 100);
    ASSERT_TRUE(r);
    // Big, wide letters have strokes thick enough for fully covered pixels, which the brightness
    // check below depends on.
    RefPtr<Label> l = Label::createWithSystemFont("WWWW", "arial", 60);
    l->setPosition(100, 50);
    l->setTextColor(Color4B(255, 0, 0, 255));
    l->setOpacity(128);
    r->setClearColor(Color4F(0, 0, 0, 1));
    r->beginFrame();
    l->visit(*r, AffineTransform::IDENTITY);
    r->endFrame();
    const Image img = r->readPixels();
    int brightest = 0, stray = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Color4B p = pixels::at(img, x, y);
            brightest = std::max<int>(brightest, p.r);
            stray = std::max<int>(stray, std::max(p.g, p.b));
            // The label is centred on its position, so its box reaches half the content size each
            // way, plus one pixel for soft edges.
            const bool inside = std::abs(x - 100) <= l->getContentSize().width / 2 + 1 &&
                std::abs(y - 50) <= l->getContentSize().height / 2 + 1;
            if (!inside) {
                ASSERT_EQ(p.r, 0) << x << "," << y;
            }
        }
    EXPECT_NEAR(brightest, 128, 3);  // full glyph coverage at half opacity
    // Pure red text on black: any green or blue would mean the tint was not applied to the white
    // glyphs.
    EXPECT_EQ(stray, 0);
}
