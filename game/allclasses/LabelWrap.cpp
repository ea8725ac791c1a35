/*
 * Shrinks a label's text to a width by scaling its font size in proportion.
 */
#include "game/allclasses/LabelWrap.h"

#include <cmath>

#include "engine/scene/Label.h"

void wrapText(engine::Label* label, float width) {
    if (!label) {
        return;
    }
    const float size = label->getSystemFontSize();
    const float measured = label->getContentSize().width;
    // Nothing measured (an empty text) would divide by zero.
    if (!(measured > 0)) {
        return;
    }
    // Cuts the fraction so the text does not end up too wide: size 30 measuring 400 against 300
    // gives 22.5, so 22.
    float fitted = std::trunc(width / measured * size);
    if (fitted < 1) {
        fitted = 1;
    }
    if (fitted < size) {
        label->setSystemFontSize(fitted);
    }
}
