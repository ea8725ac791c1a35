/*
 * Turns raw touches into wardrobe actions. A press runs the button, paging and category handlers,
 * a move steers the eyes, and a release picks an item and starts the celebration check. Each
 * handler first converts the touch to the screen layer's space and, for panel contents, to each
 * panel layer's own space.
 */
#include "engine/base/Log.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/dressup/DressupNew.h"
#include "game/dressup/DressupTables.h"
#include "game/shell/PagedPanel.h"

using namespace dressup;

namespace {

// Only the first touch of an event counts.
bool firstTouch(const std::vector<engine::Touch*>& touches, engine::Vec2& world) {
    // On false, world is left untouched, so callers return before using it.
    if (touches.empty() || !touches.front()) return false;
    world = BaseScreen::glPointOf(touches.front());
    return true;
}

// Needs an exact match with 255: a dimmed arrow at 150 is refused, and so is a sprite at 254
// (kShareCooling), though it looks almost the same.
bool available(const engine::Node* node) { return node->getOpacity() == kArrowAvailable; }

}  // namespace

// A parked layer is shifted sideways, so one finger position gives a different x in it than in the
// open panel. That keeps parked thumbnails and arrows from matching a tap on the open ones.
std::array<engine::Vec2, DressupNew::kPanelCount> DressupNew::panelPoints(const engine::Vec2& world) const {
    std::array<engine::Vec2, kPanelCount> points{};
    for (std::size_t k = 0; k < kPanelCount; ++k) points[k] = panelLayer[k]->convertToNodeSpace(world);
    return points;
}

void DressupNew::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    engine::Vec2 world;
    if (!firstTouch(touches, world) || isBusy()) {
        return;
    }
    // Computed before the handlers run, so a panel that switchCategory opens during this touch is
    // still tested against the place its layer had when the finger landed.
    panelTouchPoints = panelPoints(world);
    touchPoint = convertToNodeSpace(world);
    // Each test sees what the earlier ones left.
    if (hits(nextButton)) nextStep();
    if (hits(homeButton)) homeStep();
    if (hits(doneButton) && available(doneButton)) doneStep();
    if (hits(shareButton) && available(shareButton)) shareStep();
    // After the done step the arrows are only invisible; a tap on their spot does nothing.
    if (hits(columnDownArrow) && available(columnDownArrow) && columnDownArrow->isVisible()) columnPageDown();
    if (hits(columnUpArrow) && available(columnUpArrow) && columnUpArrow->isVisible()) columnPageUp();
    for (int c = 1; c <= kCategoryCount; ++c) {
        engine::Sprite* button = categoryButtons[static_cast<std::size_t>(c)];
        if (hits(button) && runsNoAction(button) && button->isVisible()) switchCategory(c);
    }
    for (std::size_t k = 0; k < kPanelCount; ++k) {
        const int c = static_cast<int>(k) + 1;
        engine::Sprite* const* thumbs = thumbnails[k].data();
        if (hitsAt(pageDownArrow[k], panelTouchPoints[k]) && paging::canPage(pageDownArrow[k], thumbs, itemCount[k])) {
            panelPageDown(c);
        }
        if (hitsAt(pageUpArrow[k], panelTouchPoints[k]) && paging::canPage(pageUpArrow[k], thumbs, itemCount[k])) {
            panelPageUp(c);
        }
    }
}

void DressupNew::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
    engine::Vec2 world;
    if (!firstTouch(touches, world)) {
        return;
    }
    // Updated before the busy test, so touchPoint keeps following the finger even while the eyes
    // hold still.
    touchPoint = convertToNodeSpace(world);
    if (isBusy()) {
        return;
    }
    // Every panel picture has the same box; over it the eyes stay where they are.
    if (!panelBackground[0]->getBoundingBox().containsPoint(touchPoint)) DoEyeRotation();
}

void DressupNew::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    engine::Vec2 world;
    if (!firstTouch(touches, world) || isBusy()) {
        return;
    }
    // Release points are passed as an argument, leaving panelTouchPoints with the place where the
    // touch began.
    const std::array<engine::Vec2, kPanelCount> points = panelPoints(world);
    touchPoint = convertToNodeSpace(world);
    engine::log("Vec2(POSX*%.2f,POSY*%.2f)", touchPoint.x, touchPoint.y);
    // Scheduling it again while it runs changes nothing.
    schedule([this](float) { CheckPArticle(); }, "CheckPArticle");
    StopEyeRotation();
    pickItem(points);
}
