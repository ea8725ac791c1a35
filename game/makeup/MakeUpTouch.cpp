/*
 * Turns touches on the make-up screen into button presses, page turns, category changes and item
 * taps. A press is converted into the coordinates of the bottom bar and of each panel, and the
 * tests that follow read those stored points. Buttons, arrows and category pictures act on the
 * press, while panel items act on the release. The handlers share selectedCategory, which counts
 * from 1 while the arrays count from 0, CountValue and BottomCounter for the bar's page, and
 * pageEnd for each panel's page.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Event.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/HintAnimation.h"
#include "game/allclasses/MyEffect.h"
#include "game/makeup/MakeUp.h"
#include "game/makeup/MakeUpTables.h"
#include "game/shell/ActivityRoutes.h"
#include "game/shell/PagedPanel.h"

using namespace makeup;

void MakeUp::jelly(engine::Sprite* sprite) { MyEffect::ShakingJelly(sprite, kJellyStep, kJellyDelay); }

// Both scales are absolute, so repeated pulses do not add up. The node must rest at the canvas
// mean scale, because that is the size it is left at.
void MakeUp::pulse(engine::Node* node) {
    const float s = canvasMeanScale();
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseScale * s),
                                             engine::ScaleTo::create(kPulseSeconds, s)));
}

void MakeUp::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (touches.empty()) {
        return;
    }
    engine::Touch* touch = touches.front();
    const engine::Vec2 world = glPointOf(touch);
    barTouchPoint = bottomBarLayer->convertToNodeSpace(world);
    for (std::size_t k = 0; k < kCategoryCount; ++k) {
        panelTouchPoints[k] = panelLayers[k]->convertToNodeSpace(world);
    }
    touchLocation = storeTouchPoint(touch);
    // Every test runs, in order, each seeing what the ones before it left.
    pressHome();
    pressNext();
    pressHideToggle();
    pageBar();
    switchCategory();
    pagePanels();
}

void MakeUp::pressHome() {
    if (!hits(homeButton)) {
        return;
    }
    startLeaving();
    playOnce(kButtonSound);
    pulse(homeButton);
    leaveForMap(kHomeFade);
}

// requireActivity is asked only after a hit, because || stops at its first true operand. Both
// conditions must pass before startLeaving and Touch_Disable run.
void MakeUp::pressNext() {
    // With nowhere to go the button must not switch input off.
    if (!hits(nextButton) || !requireActivity(Activity::DressUp)) {
        return;
    }
    startLeaving();
    Touch_Disable();
    playOnce(kButtonSound);
    pulse(nextButton);
    goOnTo(Activity::DressUp, kNextFade);
}

void MakeUp::pressHideToggle() {
    if (!hits(hidePanelButton) || !runsNoAction(hidePanelButton)) {
        return;
    }
    playOnce(kButtonSound);
    const float s = canvasMeanScale();
    // The pulse is built here rather than through pulse() because it ends in a MoveBy of zero
    // distance, which is a wait. It keeps an action running on the button, so the runsNoAction
    // test above ignores further presses until kToggleRestSeconds after the pulse.
    hidePanelButton->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseScale * s),
                                                        engine::ScaleTo::create(kPulseSeconds, s),
                                                        engine::MoveBy::create(kToggleRestSeconds, engine::Vec2())));
    isBarHidden = !isBarHidden;
    // The flag is already flipped here, so a bar that is now hidden gets the picture offering to
    // show it.
    hidePanelButton->setTexture(isBarHidden ? kShowPanelPicture : kHidePanelPicture);
    if (isBarHidden) {
        HideOnShare();
    } else {
        ShowOnShare();
    }
}

void MakeUp::pageBar() {
    // The arrows react while the bar is hidden too: their test ignores visibility. Each waits for its own jelly, and
    // both for the pictures' slides, which a lock cut short would leave running under the next page.
    const int32_t pictures = static_cast<int32_t>(kCategoryCount);
    if (hitsAt(nextBtn, barTouchPoint) && paging::canPage(nextBtn, barThumbs.data(), pictures) &&
        runsNoAction(nextBtn)) {
        CountValue += 1;
        engine::log("CountValue && BottomCounter == %d , %d", CountValue, BottomCounter);
        jelly(nextBtn);
        paging::setActive(prevBtn, true);
        playOnce(kButtonSound);
        lockDispatcher(kPageLock);
        // The first page holds one picture and later pages hold two. With BottomCounter at 1, this
        // shrinks picture 0, grows 1 and 2, and leaves the counter at 3; the next turn shrinks 1
        // and 2 and grows 3 and 4.
        for (const int32_t k : {BottomCounter, BottomCounter + 1}) {
            paging::shrink(BottomCounter <= 1 ? barThumbs[0] : barThumbs[static_cast<std::size_t>(k - 2)]);
            paging::grow(barThumbs[static_cast<std::size_t>(k)]);
        }
        BottomCounter += 2;
        engine::log("BottomCounter is 55552== %d", BottomCounter);
        if (CountValue == kLastBarPage) {
            paging::setActive(nextBtn, false);
        }
    } else if (hitsAt(prevBtn, barTouchPoint) && paging::canPage(prevBtn, barThumbs.data(), pictures) &&
               runsNoAction(prevBtn)) {
        CountValue -= 1;
        engine::log("CountValue  Minus== %d", CountValue);
        playOnce(kButtonSound);
        jelly(prevBtn);
        paging::setActive(nextBtn, true);
        lockDispatcher(kPageLock);
        // Unlike the forward turn, the counter moves before the loop, so it names the page being
        // entered. From 3 it drops to 1: pictures 1 and 2 shrink, picture 0 grows, and the back
        // arrow goes off.
        BottomCounter -= 2;
        for (const int32_t k : {BottomCounter, BottomCounter + 1}) {
            paging::shrink(barThumbs[static_cast<std::size_t>(k)]);
            paging::grow(BottomCounter <= 1 ? barThumbs[0] : barThumbs[static_cast<std::size_t>(k - 2)]);
        }
        if (BottomCounter <= 1) {
            paging::setActive(prevBtn, false);
        }
    }
}

void MakeUp::switchCategory() {
    for (std::size_t i = 0; i < kCategoryCount; ++i) {
        // A tap on the category already open does nothing, and a hidden bar takes no category
        // taps. openCategory changes selectedCategory inside this loop, so later rounds compare
        // against the new value.
        if (hitsAt(barThumbs[i], barTouchPoint) && static_cast<std::size_t>(selectedCategory - 1) != i &&
            bottomBarLayer->isVisible()) {
            openCategory(static_cast<int32_t>(i + 1));
        }
        engine::log("Selevted Panel == %d", selectedCategory);
    }
}

void MakeUp::openCategory(int32_t category) {
    auto& audio = engine::AudioEngine::getInstance();
    // Must come before the two sounds below, which it would otherwise cut off.
    audio.stopAllEffects();
    playOnce(kSwitchSound);
    playOnce(kTapSound);
    lockDispatcher(kSwitchLock);
    // The old index is taken before selectedCategory is overwritten below; the old panel and
    // picture are still needed. Category 3 gives index 2.
    const std::size_t was = static_cast<std::size_t>(selectedCategory - 1);
    const std::size_t now = static_cast<std::size_t>(category - 1);
    paging::slideOut(panelLayers[was]);
    HintObj5->stopRotateEffect(barThumbs[was], 0);
    // Stopping may cut a page slide of the picture short: it goes back to its page's scale.
    paging::setShown(barThumbs[was], barPageOf(was) == CountValue);
    barThumbShadows[was]->setVisible(true);
    selectedCategory = category;
    barThumbShadows[now]->setVisible(false);
    HintObj5->setRotateEffect(barThumbs[now], 0);
    jelly(barThumbs[now]);
    paging::slideIn(panelLayers[now]);
    // The slider is put away on each change and comes back only if the new category's row asks for
    // it below.
    park(slider1);
    if (handHint->getTag() == kHintStartedTag) {
        // The hint ran (or runs) in this visit: it stops for good.
        handHint->stopAllActions();
        park(handHint);
        handHint->setOpacity(0);
    }
    const CategoryRow& row = categoryRow(category);
    // A kWhenWorn row shows the slider only if its field is non-zero. The field is read for such
    // rows alone, since the tests short-circuit.
    const bool showSliderNow =
        row.slider.onOpen == SliderOnOpen::kAlways || (row.slider.onOpen == SliderOnOpen::kWhenWorn && *row.field != 0);
    if (showSliderNow) {
        sliderIndication();
        showSlider();
    }
    if (row.hue) {
        // Re-applies and re-stores the hue through valueChanged.
        slider1->setValue(*row.hue);
    }
    audio.stopEffect(vocalId);
    playVoice(row.voice);
    resetPanelPage(category);
}

void MakeUp::resetPanelPage(int32_t category) {
    const std::size_t k = static_cast<std::size_t>(category - 1);
    // pageEnd must be reset together with the arrows, because pagePanels starts its next turn from
    // it. Reopening a category therefore starts at its first page.
    pageEnd[k] = paging::showFirstPage(panelThumbs[k].data(), itemCount[k], perPage[k]);
    paging::setActive(upArrows[k], false);
    paging::setActive(downArrows[k], true);
}

void MakeUp::pagePanels() {
    for (std::size_t k = 0; k < kCategoryCount; ++k) {
        const int32_t p = perPage[k];
        const int32_t n = itemCount[k];
        const engine::Vec2& point = panelTouchPoints[k];
        engine::Sprite* const* thumbs = panelThumbs[k].data();
        // Each panel is tested with the touch in its own coordinates, and the else lets one press
        // turn a panel in one direction only.
        if (hitsAt(downArrows[k], point) && paging::canPage(downArrows[k], thumbs, n)) {
            jelly(downArrows[k]);
            playOnce(kButtonSound);
            paging::setActive(upArrows[k], true);
            lockDispatcher(kPageLock);
            pageEnd[k] = paging::pageDown(thumbs, n, p, pageEnd[k]);
            // pageEnd is compared with the item count to find the last page and with the page size
            // to find the first. With 10 items and 4 per page, 10 or more switches the down arrow
            // off, and 4 or less switches the up arrow off.
            if (pageEnd[k] >= n) {
                paging::setActive(downArrows[k], false);
            }
        } else if (hitsAt(upArrows[k], point) && paging::canPage(upArrows[k], thumbs, n)) {
            jelly(upArrows[k]);
            playOnce(kButtonSound);
            paging::setActive(downArrows[k], true);
            lockDispatcher(kPageLock);
            pageEnd[k] = paging::pageUp(thumbs, n, p, pageEnd[k]);
            if (pageEnd[k] <= p) {
                paging::setActive(upArrows[k], false);
            }
        }
    }
}

void MakeUp::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (touches.empty()) {
        return;
    }
    touchLocation = storeTouchPoint(touches.front());
    Eye_Rotate(touchLocation);
}

void MakeUp::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (touches.empty()) {
        return;
    }
    engine::Touch* touch = touches.front();
    const engine::Vec2 world = glPointOf(touch);
    touchLocation = storeTouchPoint(touch);
    // Done before the item search, which returns early on a hit.
    StopEyeRotation();
    engine::log("Vec2(%0.0f*POSX,%0.0f*POSY)", static_cast<double>(touchLocation.x),
                static_cast<double>(touchLocation.y));
    if (celebrated == 0) {
        schedule([this](float) { CheckPArticle(); }, "CheckPArticle");
    }
    const int32_t c = selectedCategory;
    const std::size_t k = static_cast<std::size_t>(c - 1);
    // The release point is converted afresh, since panelTouchPoints still holds where the press
    // began. The panel is that of the category selected by now, which the press itself may have
    // changed.
    const engine::Vec2 point = panelLayers[k]->convertToNodeSpace(world);
    for (int32_t j = 0; j < itemCount[k]; ++j) {
        if (hitsAt(panelThumbs[k][static_cast<std::size_t>(j)], point)) {
            // tapItem counts items from 1, so the third thumb, j = 2, is passed as 3. Returning at
            // the first hit keeps overlapping thumbs from taking the same tap twice.
            tapItem(c, j + 1);
            return;
        }
    }
}
