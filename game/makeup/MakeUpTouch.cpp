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
#include "game/shell/Level_Screen.h"
#include "game/shell/RoundFadeTransition.h"
#include "game/shell/SwitchScene.h"

using namespace makeup;

namespace {

void playOnce(const char* file) { engine::AudioEngine::getInstance().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

void jelly(engine::Sprite* sprite) { MyEffect::ShakingJelly(sprite, kJellyStep, kJellyDelay); }

bool isActive(const engine::Sprite* arrow) { return arrow->getOpacity() == kArrowActive; }

bool isIdle(const engine::Node* node) { return node->getNumberOfRunningActions() == 0; }

}  // namespace

void MakeUp::shrink(engine::Node* node) {
    node->runAction(engine::EaseSineIn::create(engine::ScaleTo::create(kShrinkSeconds, 0.0f, 0.0f)));
}

void MakeUp::grow(engine::Node* node) {
    node->runAction(engine::EaseSineOut::create(engine::ScaleTo::create(kGrowSeconds, POSX(), POSY())));
}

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
    const engine::Vec2 world = engine::Director::getInstance()->convertToGL(touch->getLocationInView());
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
    engine::AudioEngine::getInstance().stopAllEffects();
    playOnce(kButtonSound);
    pulse(homeButton);
    switchScene(RoundFadeTransition::create(kExitFade, Level_Screen::createScene()));
}

void MakeUp::pressNext() {
    // With nowhere to go the button must not switch input off.
    if (!hits(nextButton) || !requireActivity(Activity::DressUp)) {
        return;
    }
    engine::AudioEngine::getInstance().stopAllEffects();
    Touch_Disable();
    playOnce(kButtonSound);
    pulse(nextButton);
    switchScene(RoundFadeTransition::create(kExitFade, createActivityScene(Activity::DressUp)));
}

void MakeUp::pressHideToggle() {
    if (!hits(hidePanelButton) || !isIdle(hidePanelButton)) {
        return;
    }
    playOnce(kButtonSound);
    const float s = canvasMeanScale();
    hidePanelButton->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseScale * s),
                                                        engine::ScaleTo::create(kPulseSeconds, s),
                                                        engine::MoveBy::create(kToggleRestSeconds, engine::Vec2())));
    isBarHidden = !isBarHidden;
    hidePanelButton->setTexture(isBarHidden ? kShowPanelPicture : kHidePanelPicture);
    if (isBarHidden) {
        HideOnShare();
    } else {
        ShowOnShare();
    }
}

void MakeUp::pageBar() {
    // The arrows react while the bar is hidden too: their test ignores visibility.
    if (hitsAt(nextBtn, barTouchPoint) && isActive(nextBtn) && isIdle(nextBtn)) {
        CountValue += 1;
        engine::log("CountValue && BottomCounter == %d , %d", CountValue, BottomCounter);
        jelly(nextBtn);
        prevBtn->setOpacity(kArrowActive);
        playOnce(kButtonSound);
        lockDispatcher(kPageLock);
        for (const int32_t k : {BottomCounter, BottomCounter + 1}) {
            shrink(BottomCounter <= 1 ? barThumbs[0] : barThumbs[static_cast<std::size_t>(k - 2)]);
            grow(barThumbs[static_cast<std::size_t>(k)]);
        }
        BottomCounter += 2;
        engine::log("BottomCounter is 55552== %d", BottomCounter);
        if (CountValue == kLastBarPage) {
            nextBtn->setOpacity(kArrowInactive);
        }
    } else if (hitsAt(prevBtn, barTouchPoint) && isActive(prevBtn) && isIdle(prevBtn)) {
        CountValue -= 1;
        engine::log("CountValue  Minus== %d", CountValue);
        playOnce(kButtonSound);
        jelly(prevBtn);
        nextBtn->setOpacity(kArrowActive);
        lockDispatcher(kPageLock);
        BottomCounter -= 2;
        for (const int32_t k : {BottomCounter, BottomCounter + 1}) {
            shrink(barThumbs[static_cast<std::size_t>(k)]);
            grow(BottomCounter <= 1 ? barThumbs[0] : barThumbs[static_cast<std::size_t>(k - 2)]);
        }
        if (BottomCounter <= 1) {
            prevBtn->setOpacity(kArrowInactive);
        }
    }
}

void MakeUp::switchCategory() {
    for (std::size_t i = 0; i < kCategoryCount; ++i) {
        if (hitsAt(barThumbs[i], barTouchPoint) && static_cast<std::size_t>(selectedCategory - 1) != i &&
            bottomBarLayer->isVisible()) {
            openCategory(static_cast<int32_t>(i + 1));
        }
        engine::log("Selevted Panel == %d", selectedCategory);
    }
}

void MakeUp::openCategory(int32_t category) {
    auto& audio = engine::AudioEngine::getInstance();
    audio.stopAllEffects();
    playOnce(kSwitchSound);
    playOnce(kTapSound);
    lockDispatcher(kSwitchLock);
    const std::size_t was = static_cast<std::size_t>(selectedCategory - 1);
    const std::size_t now = static_cast<std::size_t>(category - 1);
    panelLayers[was]->runAction(engine::EaseSineIn::create(
        engine::MoveBy::create(kPanelSlideOut, engine::Vec2(kPanelParkingShift * POSX(), 0.0f))));
    HintObj5->stopRotateEffect(barThumbs[was], 0);
    barThumbShadows[was]->setVisible(true);
    selectedCategory = category;
    barThumbShadows[now]->setVisible(false);
    HintObj5->setRotateEffect(barThumbs[now], 0);
    jelly(barThumbs[now]);
    panelLayers[now]->runAction(engine::EaseSineOut::create(
        engine::MoveBy::create(kPanelSlideIn, engine::Vec2(-kPanelParkingShift * POSX(), 0.0f))));
    park(slider1);
    if (handHint->getTag() == kHintStartedTag) {
        // The hint ran (or runs) in this visit: it stops for good.
        handHint->stopAllActions();
        park(handHint);
        handHint->setOpacity(0);
    }
    const CategoryRow& row = categoryRow(category);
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
    for (int32_t j = 0; j < itemCount[k]; ++j) {
        engine::Sprite* thumb = panelThumbs[k][static_cast<std::size_t>(j)];
        if (j < perPage[k]) {
            thumb->setScale(POSX(), POSY());
        } else {
            thumb->setScale(0.0f);
        }
    }
    pageEnd[k] = perPage[k];
    upArrows[k]->setOpacity(kArrowInactive);
    downArrows[k]->setOpacity(kArrowActive);
}

void MakeUp::pagePanels() {
    for (std::size_t k = 0; k < kCategoryCount; ++k) {
        const int32_t p = perPage[k];
        const int32_t n = itemCount[k];
        const engine::Vec2& point = panelTouchPoints[k];
        std::array<engine::Sprite*, kSlots>& thumbs = panelThumbs[k];
        // Both arrows wait for the paging slides of the panel (their jelly outlasts them), so a lock cut short by
        // an earlier pending release cannot put two pages on screen.
        const bool panelIdle = isIdle(downArrows[k]) && isIdle(upArrows[k]);
        if (hitsAt(downArrows[k], point) && isActive(downArrows[k]) && panelIdle) {
            jelly(downArrows[k]);
            playOnce(kButtonSound);
            upArrows[k]->setOpacity(kArrowActive);
            lockDispatcher(kPageLock);
            for (int32_t j = pageEnd[k]; j < pageEnd[k] + p; ++j) {
                if (j - p >= 0) {
                    shrink(thumbs[static_cast<std::size_t>(j - p)]);
                }
                if (j < n) {
                    grow(thumbs[static_cast<std::size_t>(j)]);
                }
            }
            pageEnd[k] += p;
            if (pageEnd[k] >= n) {
                downArrows[k]->setOpacity(kArrowInactive);
            }
        } else if (hitsAt(upArrows[k], point) && isActive(upArrows[k]) && panelIdle) {
            jelly(upArrows[k]);
            playOnce(kButtonSound);
            downArrows[k]->setOpacity(kArrowActive);
            lockDispatcher(kPageLock);
            pageEnd[k] -= p;
            for (int32_t j = pageEnd[k]; j < pageEnd[k] + p; ++j) {
                if (j < n) {
                    shrink(thumbs[static_cast<std::size_t>(j)]);
                }
                if (j - p >= 0) {
                    grow(thumbs[static_cast<std::size_t>(j - p)]);
                }
            }
            if (pageEnd[k] <= p) {
                upArrows[k]->setOpacity(kArrowInactive);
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
    const engine::Vec2 world = engine::Director::getInstance()->convertToGL(touch->getLocationInView());
    touchLocation = storeTouchPoint(touch);
    StopEyeRotation();
    engine::log("Vec2(%0.0f*POSX,%0.0f*POSY)", static_cast<double>(touchLocation.x),
                static_cast<double>(touchLocation.y));
    schedule([this](float) { CheckPArticle(); }, "CheckPArticle");
    const int32_t c = selectedCategory;
    const std::size_t k = static_cast<std::size_t>(c - 1);
    const engine::Vec2 point = panelLayers[k]->convertToNodeSpace(world);
    for (int32_t j = 0; j < itemCount[k]; ++j) {
        if (hitsAt(panelThumbs[k][static_cast<std::size_t>(j)], point)) {
            tapItem(c, j + 1);
            return;
        }
    }
}
