/*
 * Builds the hue slider and turns its value changes into a tint on the open category's figure
 * layer and a stored hue for that category. Showing and parking only move the slider, so its value
 * and handler stay live while it is off the canvas. Both a drag and setSliderValue change the hue
 * of whichever category is open at that moment.
 */
#include "engine/base/Log.h"
#include "engine/scene/ControlSlider.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/SpriteWithHue.h"
#include "game/dressup/DressupNew.h"
#include "game/dressup/DressupTables.h"

using namespace dressup;

bool DressupNew::addHueSlider() {
    hueSlider = engine::ControlSlider::create(kSliderTrackPicture, kSliderTrackPicture, kSliderThumbPicture);
    if (!hueSlider) {
        engine::log("DressupNew: the hue slider could not be made");
        return false;
    }
    hueSlider->setAnchorPoint(kSliderAnchor);
    hueSlider->setMinimumValue(kSliderMinimum);
    hueSlider->setMaximumValue(kSliderMaximum);
    // Set before the handler exists, so the build changes no hue.
    hueSlider->setValue(kSliderStart);
    hueSlider->setMaximumAllowedValue(kSliderAllowedMaximum);
    hueSlider->setMinimumAllowedValue(kSliderAllowedMinimum);
    park(hueSlider);
    hueSlider->setScaleX(POSX());
    hueSlider->setScaleY(POSY());
    hueSlider->setValueChangedHandler([this](engine::Ref* sender) { valueChanged(sender); });
    addChild(hueSlider, kSliderZ);
    return true;
}

void DressupNew::valueChanged(engine::Ref* sender) {
    const auto* slider = static_cast<const engine::ControlSlider*>(sender);
    const float value = slider->getValue();
    engine::log("Slide Method Value St =====  %f", value);
    // selectedCategory is 0 until CreateSidePannel opens one, and the table has rows for 1 to 10
    // only.
    if (selectedCategory < 1 || selectedCategory > kCategoryCount) {
        return;
    }
    const DressCategory& row = category(selectedCategory);
    // A category without a tinted layer has a null member pointer here, which must not be applied
    // to the figure.
    if (!row.tinted) {
        return;
    }
    (figure.*row.tinted)->setHue(value);
    *figureRowOf(row).hue = value;
}

void DressupNew::showSlider() {
    hueSlider->setPosition(designToWindow(engine::Vec2(kSliderPlace.x, kSliderPlace.y + yOffset)));
}

void DressupNew::parkSlider() { park(hueSlider); }

void DressupNew::setSliderValue(float value) { hueSlider->setValue(value); }
