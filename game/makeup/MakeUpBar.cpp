
/*
 * Builds the category bar in one pass: the strip, the two paging arrows, and a picture with its
 * shadow for each row of kCategories. All pictures are created here, but only the first has a
 * visible scale, so the bar opens on page 0. yOffset must already hold its final value, because
 * the positions are computed from it.
 */
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/makeup/MakeUp.h"
#include "game/makeup/MakeUpTables.h"
#include "game/shell/PagedPanel.h"

using namespace makeup;

void MakeUp::CreateBottomPannel() {
    // Page 0 holds picture 0 alone, so the first picture past it is 1.
    BottomCounter = 1;
    for (std::size_t i = 0; i < kCategoryCount; ++i) {
        const engine::Vec2 design = kCategories[i].bar.position;
        barThumbPositions[i] = designToWindow(design) - engine::Vec2(0.0f, yOffset);
    }
    bottomBarLayer = engine::Layer::create();
    addChild(bottomBarLayer, kBarZ);
    const engine::Vec2 drop(0.0f, yOffset);
    downPanel = createSprite(bottomBarLayer, kBarStripPicture, designToWindow(kBarStripPosition) - drop);
    nextBtn = createSprite(bottomBarLayer, kBarNextPicture, designToWindow(kBarNextPosition) - drop);
    prevBtn = createSprite(bottomBarLayer, kBarPrevPicture, designToWindow(kBarPrevPosition) - drop);
    paging::setActive(prevBtn, false);
    for (std::size_t i = 0; i < kCategoryCount; ++i) {
        const std::string name = numberedPicture(kBarThumbPattern, static_cast<int32_t>(i));
        // Added to the bar after its shadow, so the picture is drawn in adding order.
        engine::Sprite* thumb = createSprite(nullptr, name, barThumbPositions[i]);
        barThumbs[i] = thumb;
        engine::Sprite* shadow = createSprite(thumb, kBarShadowPicture, engine::Vec2(), kBarShadowZ);
        barThumbShadows[i] = shadow;
        const engine::Vec2 nudge = kCategories[i].bar.shadowNudge;
        // Measured in the picture's own space, as the shadow is its child: the eye lenses' nudge
        // of (-15, -5) gives half the width less 15, and y 25.
        shadow->setPosition(thumb->getContentSize().width / 2 + nudge.x, kBarShadowY + nudge.y);
        if (i == 0) {
            thumb->setScale(POSX(), POSY());
            shadow->setVisible(false);
        } else {
            // Scale 0 hides the child shadow too.
            thumb->setScale(0.0f);
        }
        bottomBarLayer->addChild(thumb);
    }
}
