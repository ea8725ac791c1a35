/*
 * Creates the hue slider and carries its value to the open category. Each change reaches
 * valueChanged, which tints the face layer and stores the hue in the look, from where it can be
 * applied again. The slider stays parked until showSlider, and sliderIndication plays a hand hint
 * for it once.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/SpriteWithHue.h"
#include "game/makeup/MakeUp.h"
#include "game/makeup/MakeUpTables.h"

using namespace makeup;

void MakeUp::addHueSlider() {
    slider1 = engine::ControlSlider::create(kSliderTrackPicture, kSliderTrackPicture, kSliderThumbPicture);
    slider1->setAnchorPoint(kSliderAnchor);
    slider1->setMinimumValue(kSliderMinimum);
    slider1->setMaximumValue(kSliderMaximum);
    // Set before the target exists, so the build tints nothing.
    slider1->setValue(kSliderStartValue);
    slider1->setMaximumAllowedValue(kSliderMaximumAllowed);
    slider1->setMinimumAllowedValue(kSliderMinimumAllowed);
    park(slider1);
    slider1->setRotation(kSliderRotation);
    slider1->setScale(POSX(), POSY());
    slider1->setValueChangedHandler([this](engine::Ref* sender) { valueChanged(sender); });
    addChild(slider1, kSliderZ);
}

void MakeUp::valueChanged(engine::Ref*) {
    const float v = slider1->getValue();
    engine::log("Slide Method Value St =====  %f", static_cast<double>(v));
    const CategoryRow& row = categoryRow(selectedCategory);
    // Items of untinted categories set the slider's value too; a null hue ends those calls here.
    if (!row.hue) {
        return;
    }
    // The cast holds because each category with a hue points at a layer that is kept as a
    // SpriteWithHue.
    static_cast<SpriteWithHue*>(faceLayerSprite(row.layer))->setHue(v);
    *row.hue = v;
}

void MakeUp::sliderIndication() {
    if (handHint->getTag() == kHintStartedTag) {
        return;
    }
    handHint->setTag(kHintStartedTag);
    engine::FiniteTimeAction* sweep =
        engine::Sequence::create(engine::MoveTo::create(kHandHintLeg, designToWindow(kHandHintFar)),
                                 engine::MoveTo::create(kHandHintLeg, designToWindow(kHandHintRest)));
    // Two sweeps of 1.5 + 1.5 seconds keep the hand on screen for 6 seconds before it hides.
    handHint->runAction(engine::Sequence::create(engine::DelayTime::create(0.0f), engine::Show::create(),
                                                 engine::Repeat::create(sweep, kHandHintSweeps),
                                                 engine::Hide::create()));
}

void MakeUp::showSlider() { slider1->setPosition(designToWindow(kSliderShown)); }
