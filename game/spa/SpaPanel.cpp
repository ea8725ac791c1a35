// The tool panel: the shadows under the icons, which icons a page shows, and what a page change undoes.
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "game/spa/SpaView.h"
#include "game/spa/SpaViewTables.h"

using namespace spa;

// Run this once per set-up: the scale is absolute, but the drop is added to the current height, so
// a second run would lower the shadows again.
void SpaView::setToolShadow() {
    for (int t = 1; t <= kToolCount; ++t) {
        const ToolRow& row = toolRow(t);
        engine::Sprite* shadow = toolShadow[static_cast<std::size_t>(t)];
        shadow->setScale(row.shadowScale.x, row.shadowScale.y);
        shadow->setPositionY(shadow->getPositionY() + row.shadowDrop);
    }
}

void SpaView::Next_Previous_Touch() {
    // Hides every icon at once, whatever its page, and cancels a pop-in still running.
    for (std::size_t t = 1; t < kToolSlots; ++t) {
        toolIcon[t]->stopAllActions();
        toolIcon[t]->setScale(0.0f);
    }
    // Tested after the hiding, so a page number out of range leaves an empty panel and unchanged
    // arrows.
    if (toolPage < kFirstPage || toolPage > kLastPage) {
        return;
    }
    const PageRow& row = pageRow(toolPage);
    if (row.prevOpacity != kKeep) pagePrevButton->setOpacity(static_cast<uint8_t>(row.prevOpacity));
    if (row.nextOpacity != kKeep) pageNextButton->setOpacity(static_cast<uint8_t>(row.nextOpacity));
    for (const int t : row.icons) {
        // A 0 ends the list, which lets a page hold fewer icons than the row has room for.
        if (t == 0) break;
        toolIcon[static_cast<std::size_t>(t)]->runAction(engine::ScaleTo::create(kPopSeconds, 1.0f));
    }
}

// Puts piece under parent at depth z. Its position is not converted, so the same coordinates then
// count in the new parent's space.
void SpaView::moveInto(engine::Node* parent, engine::Node* piece, int z) {
    if (piece->getParent() == parent) {
        piece->setLocalZOrder(z);
        return;
    }
    // Kept alive while it changes parent; its actions pause and resume with it.
    piece->retain();
    piece->removeFromParentAndCleanup(false);
    parent->addChild(piece, z);
    piece->release();
}

// Puts the mask, eye cover and sponge work back to its start when the page changes. It writes none
// of the step flags that viewDone() tests, so finished steps still count towards completion.
void SpaView::resetAllInNextPrev() {
    CharacterEyeblink();
    maskOnFace = 0;
    // reset() does nothing unless the photograph is Due, so this is what lets it be drawn again
    // after clear() has wiped it.
    setState(revealTexture, PhotoState::Due);
    clear();
    Hide_Water_Drops();
    for (std::size_t k = 1; k < kMaskSlots; ++k) {
        setState(mask[k], MaskState::Off);
        // reset() later sets the opacity back to 255 but does not touch the visibility.
        mask[k]->setOpacity(0);
        mask[k]->setVisible(false);
    }
    for (const WashSet& set : kWashSets) {
        toolIcon[static_cast<std::size_t>(set.towelTool)]->setOpacity(kLocked);
    }
    dotCounter = 0;
    for (engine::Sprite* point : checkPoint) {
        setState(point, PointState::Counts);
    }
    for (const int slice : {kSlice1, kSlice2}) {
        park(toolSprite[static_cast<std::size_t>(slice)]);
        setState(toolSprite[static_cast<std::size_t>(slice)], CoverState::Off);
    }
    for (const int patch : {kPatch1, kPatch2}) {
        engine::Sprite* sprite = toolSprite[static_cast<std::size_t>(patch)];
        // A patch may hang under another parent; it is brought back to this layer first, so that
        // the slide's target counts in the layer's coordinates.
        moveInto(this, sprite, sprite->getLocalZOrder());
        sprite->runAction(engine::Sequence::create(
            engine::MoveTo::create(kSlideOffSeconds, engine::Vec2(sprite->getPositionX(), kSlideOffY)),
            engine::Place::create(engine::Vec2(kParkedCoordinate, kParkedCoordinate)),
            engine::ScaleTo::create(0, 1.0f)));
        // Set at once, while the patch is still sliding off, so state checks need not wait for the
        // animation.
        setState(sprite, CoverState::Off);
    }
    eyeCover1 = 0;
    eyeCover2 = 0;
    spongeCount = 0;
}
