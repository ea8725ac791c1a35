/*
 * Carries out the wardrobe's button taps: leaving, finishing, sharing, and paging or switching the
 * clothes categories. The handlers start sounds and engine actions that run on after they return;
 * paging and switching pass lockDispatcher a time to cover this. columnPage, selectedCategory and
 * pageEnd carry the position from one tap to the next. Categories count from 1: categoryButtons is
 * indexed by the category itself, whereas panelLayer, thumbnails, pageEnd and the page arrows use
 * the category less 1.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/CaptureToFile.h"
#include "game/allclasses/HintAnimation.h"
#include "game/allclasses/MyEffect.h"
#include "game/allclasses/ParticleSetup.h"
#include "game/bridge/demoClass.h"
#include "game/dressup/DressupNew.h"
#include "game/dressup/DressupTables.h"
#include "game/shell/ActivityRoutes.h"
#include "game/shell/PagedPanel.h"

using namespace dressup;

namespace {

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }

// The press pulse of a button: down to 0.9 of the canvas scale and back.
void pressPulse(engine::Node* button) {
    // Buttons rest at the canvas scale, not at 1, so both targets are multiplied by it: with a
    // canvas scale of 0.5 the button dips to 0.45 and returns to 0.5.
    const float s = canvasMeanScale();
    button->runAction(engine::Sequence::create(engine::ScaleTo::create(kPressHalfSeconds, kPressScale * s),
                                               engine::ScaleTo::create(kPressHalfSeconds, s)));
}

// A column button grows to the canvas scale or shrinks to nothing.
void scaleColumnButton(engine::Node* button, bool shown) {
    button->runAction(engine::ScaleTo::create(kColumnScaleSeconds, shown ? canvasMeanScale() : 0.0f));
}

}  // namespace

// While Photo is closed, requireActivity logs its line and the tap changes nothing else.
void DressupNew::nextStep() {
    // Leaving with the dispatcher off and nowhere to go would freeze the wardrobe.
    if (!requireActivity(Activity::Photo)) return;
    startLeaving();
    playOnce(kNextSound);
    pressPulse(nextButton);
    Touch_Disable();
    // Built last, once this scene has stopped its sounds and switched input off.
    goOnTo(Activity::Photo, kNextFade);
}

// Needs no requireActivity check as in nextStep, because the map is not one of the activity
// routes.
void DressupNew::homeStep() {
    startLeaving();
    playOnce(kButtonSound);
    pressPulse(homeButton);
    leaveForMap(kHomeFade);
    Touch_Disable();
}

// Turns the wardrobe into its finished view: the tools are parked or hidden, the next button
// pulses without end and the share button appears after a delay.
void DressupNew::doneStep() {
    park(doneButton);
    playOnce(kButtonSound);
    DressUpPartObj5->ResetParticle(true, engine::Vec2(POSX(), POSY()), 0.0f);
    park(shareButton);
    // Place jumps without animating, so the button stays parked until the delay is over. yOffset
    // is added in design units, before the conversion to window coordinates.
    shareButton->runAction(engine::Sequence::create(
        engine::DelayTime::create(kShareShowDelay),
        engine::Place::create(designToWindow({kShareButton.position.x, kShareButton.position.y + yOffset}))));
    const float s = canvasMeanScale();
    nextButton->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseHalfSeconds, kPressScale * s), engine::ScaleTo::create(kPulseHalfSeconds, s))));
    parkSlider();
    handHint->setScale(0.0f);
    handHint->setVisible(false);
    // Entry 0 is skipped because categories start at 1.
    for (std::size_t c = 1; c < categoryButtons.size(); ++c) park(categoryButtons[c]);
    columnUpArrow->setVisible(false);
    columnDownArrow->setVisible(false);
    for (engine::Layer* layer : panelLayer) park(layer);
}

void DressupNew::shareStep() {
    holdBusy(kShareBusySeconds);
    pressPulse(shareButton);
    playOnce(kButtonSound);
    shareButton->setOpacity(kShareCooling);
    // A fade of 0 seconds sets the opacity in one step once the cooling time is over.
    shareButton->runAction(engine::Sequence::create(engine::DelayTime::create(kShareCoolSeconds),
                                                    engine::FadeTo::create(0.0f, kArrowAvailable)));
    // Hidden so that the captured picture does not show them; changing only the visibility leaves
    // their places as they are.
    for (engine::Sprite* button : {nextButton, shareButton, homeButton}) button->setVisible(false);
    const bool written = captureToFile(this, kShareFile, false);
    // Shown again before the result is looked at, so a failed capture does not leave the screen
    // without its buttons.
    for (engine::Sprite* button : {nextButton, shareButton, homeButton}) button->setVisible(true);
    // An unwritten capture would hand the share sheet an older picture, or none.
    if (!written) {
        engine::log("share: nothing written, share sheet not opened");
        return;
    }
    demoClass::Open_Share_Sheet();
}

// Expects columnPage to be below kColumnPages; the limit is not tested here. The counter goes up
// first, so the comparisons use the new page: going from 1 to 2, the buttons of page 2 grow and
// the others shrink to nothing.
void DressupNew::columnPageDown() {
    ++columnPage;
    playOnce(kButtonSound);
    pressPulse(columnDownArrow);
    if (columnPage == kColumnPages) columnDownArrow->setOpacity(kArrowUnavailable);
    columnUpArrow->setOpacity(kArrowAvailable);
    lockDispatcher(kPagingLockSeconds);
    for (int c = 1; c <= kCategoryCount; ++c) {
        scaleColumnButton(categoryButtons[static_cast<std::size_t>(c)], category(c).columnPage == columnPage);
    }
}

// Expects columnPage to be above 1. The counter is lowered last, so until then it holds the page
// being left: leaving 2 lands on 1, where the up arrow dims, and the loop compares with columnPage
// - 1. Moving the decrement up would break both tests.
void DressupNew::columnPageUp() {
    playOnce(kButtonSound);
    pressPulse(columnUpArrow);
    columnDownArrow->setOpacity(kArrowAvailable);
    if (columnPage == 2) columnUpArrow->setOpacity(kArrowUnavailable);
    lockDispatcher(kPagingLockSeconds);
    for (int c = 1; c <= kCategoryCount; ++c) {
        scaleColumnButton(categoryButtons[static_cast<std::size_t>(c)], category(c).columnPage == columnPage - 1);
    }
    --columnPage;
}

// Moves panel, highlight and slider from the selected category to c. With 2 selected and c = 5,
// panelLayer[1] slides out and panelLayer[4] slides in, while the buttons concerned are entries 2
// and 5.
void DressupNew::switchCategory(int c) {
    playOnce(kSwitchSound);
    playOnce(kNextSound);
    engine::Sprite* button = categoryButtons[static_cast<std::size_t>(c)];
    // A still move keeps the button busy, so it cannot be tapped again meanwhile.
    button->runAction(engine::MoveBy::create(kSwitchLockSeconds, engine::Vec2()));
    lockDispatcher(kSwitchLockSeconds);
    // Read before selectedCategory is overwritten: the old panel and the old button's rotating
    // hint are found through it.
    const auto previous = static_cast<std::size_t>(selectedCategory);
    paging::slideOut(panelLayer[previous - 1]);
    DressHintObj5->stopRotateEffect(categoryButtons[previous], 0.0f);
    DressHintObj5->setRotateEffect(button, 0.0f);
    MyEffect::ShakingJelly(button, kJellyStep, kJellyDelay);
    selectedCategory = c;
    const std::size_t k = static_cast<std::size_t>(c) - 1;
    paging::slideIn(panelLayer[k]);
    audio().stopEffect(toolVocalId);
    audio().stopEffect(vocalId);

    // Parked first and brought back only if the category's rule asks for it: Never leaves it away,
    // Always shows it, and otherwise it shows only when the layer's item is not 0.
    parkSlider();
    const DressCategory& row = category(c);
    if (row.slider != SliderRule::Never) {
        const FigureLayerRow& figureRow = figureRowOf(row);
        if (row.slider == SliderRule::Always || *figureRow.item != 0) showSlider();
        // Through the handler: the stored hue is put back on the layer and stored again.
        setSliderValue(*figureRow.hue);
    }
    ToolVocal();

    // A panel reopens at its first page, whatever page it was left on, so the stored end and both
    // arrows are reset with it.
    pageEnd[k] = paging::showFirstPage(thumbnails[k].data(), itemCount[k], itemsPerPage[k]);
    pageDownArrow[k]->setOpacity(kArrowAvailable);
    pageUpArrow[k]->setOpacity(kArrowUnavailable);
}

// pageEnd[k] tells where the shown page ends among the items. With 10 items and 4 per page the
// first page ends at 4; once the end reaches 10 nothing follows, and the down arrow dims.
void DressupNew::panelPageDown(int c) {
    const std::size_t k = static_cast<std::size_t>(c) - 1;
    const int per = itemsPerPage[k];
    const int count = itemCount[k];
    MyEffect::ShakingJelly(pageDownArrow[k], kJellyStep, kJellyDelay);
    playOnce(kButtonSound);
    pageUpArrow[k]->setOpacity(kArrowAvailable);
    lockDispatcher(kPagingLockSeconds);
    pageEnd[k] = paging::pageDown(thumbnails[k].data(), count, per, pageEnd[k]);
    if (pageEnd[k] >= count) pageDownArrow[k]->setOpacity(kArrowUnavailable);
}

void DressupNew::panelPageUp(int c) {
    const std::size_t k = static_cast<std::size_t>(c) - 1;
    const int per = itemsPerPage[k];
    const int count = itemCount[k];
    MyEffect::ShakingJelly(pageUpArrow[k], kJellyStep, kJellyDelay);
    playOnce(kButtonSound);
    pageDownArrow[k]->setOpacity(kArrowAvailable);
    lockDispatcher(kPagingLockSeconds);
    pageEnd[k] = paging::pageUp(thumbnails[k].data(), count, per, pageEnd[k]);
    // An end no greater than one page's worth means the first page is showing: with 4 per page, an
    // end of 4.
    if (pageEnd[k] <= per) pageUpArrow[k]->setOpacity(kArrowUnavailable);
}
