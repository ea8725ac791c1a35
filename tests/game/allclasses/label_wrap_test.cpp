/*
 * Measures labels before and after wrapText to check how it picks a font size. Text that already
 * fits keeps its size of 20; wider text shrinks in proportion, cut to a whole number and no lower
 * than 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ToolkitScene.h"
#include "engine/scene/Label.h"
#include "game/allclasses/LabelWrap.h"

TEST(WrapText, ShrinksToTheWholeSizeThatFitsAndLeavesFittingOrEmptyTextAlone) {
    ToolkitScene s;
    struct Case {
        const char* text;
        float width;
    };
    const Case cases[] = {{"Spa", 80}, {"Salon de coiffure et beaute", 80},    {"Dressup", 80}, {"Maquillage", 40},
                          {"", 80},    {"A very long name that never fits", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Label* label = engine::Label::createWithSystemFont(c.text, "arial", 20);
        s.layer->addChild(label);
        // Taken before the call, since wrapText changes the font size and with it the width.
        const float measured = label->getContentSize().width;
        wrapText(label, c.width);
        const float size = label->getSystemFontSize();
        if (measured <= c.width) {
            EXPECT_EQ(size, 20.0f) << "fits (or is empty) already";
            continue;
        }
        // For instance, a text 200 wide in a width of 80 gives 0.4 * 20 = 8.
        EXPECT_EQ(size, std::max(1.0f, std::trunc(c.width / measured * 20.0f)));
        // At the floor of 1 the text may still be too wide, so its width is not checked.
        if (size > 1) {
            EXPECT_LE(label->getContentSize().width, c.width + 1) << "the text now fits";
        }
    }
}
