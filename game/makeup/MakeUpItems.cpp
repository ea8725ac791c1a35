
/*
 * Handles a tap on a panel item as a toggle. tapItem compares the item with the number stored in
 * the look and calls takeOff when they match, putOn otherwise. Both read their category's row to
 * decide what happens to the slider and the face layer, then update the stored number and the
 * thumbnail marks.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/HintAnimation.h"
#include "game/allclasses/ParticleSetup.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/makeup/MakeUp.h"
#include "game/makeup/MakeUpTables.h"
#include "game/shell/PagedPanel.h"
#include "game/state/MakeoverLook.h"

using namespace makeup;

namespace {

// The face layer's picture for item n.
void showItemPicture(engine::Sprite* sprite, const FaceLayerRow& layer, int32_t n) {
    sprite->setTexture(numberedPicture(layer.picture, n));
}

}  // namespace

// Item numbers start at 1, since n - 1 indexes the thumbnails; 0 in the look means nothing is
// worn.
void MakeUp::tapItem(int32_t category, int32_t n) {
    const CategoryRow& row = categoryRow(category);
    const std::size_t k = static_cast<std::size_t>(category - 1);
    if (row.slider.parksOnTap) {
        // Comes before the toggle, so earrings and necklace get the slider back in putOn, while
        // after a take-off it stays parked.
        park(slider1);
    }
    categoryUsed[k] = 1;
    jelly(panelThumbs[k][static_cast<std::size_t>(n - 1)]);
    lockDispatcher(kItemLock);
    if (n == *row.field) {
        takeOff(category, n);
    } else {
        putOn(category, n);
    }
}

void MakeUp::takeOff(int32_t category, int32_t n) {
    const CategoryRow& row = categoryRow(category);
    if (row.slider.zeroesOnTakeOff) {
        slider1->setValue(0.0f);
    }
    playOnce(kTapSound);
    engine::Sprite* sprite = faceLayerSprite(row.layer);
    if (row.wear.offPictureZero) {
        showItemPicture(sprite, FaceLayerTable[row.layer], 0);
    }
    if (row.wear.offHides) {
        sprite->setVisible(false);
    }
    *row.field = 0;
    // Its jelly has not started yet and never shows.
    unmarkThumb(category, n);
}

void MakeUp::putOn(int32_t category, int32_t n) {
    const CategoryRow& row = categoryRow(category);
    engine::Sprite* sprite = faceLayerSprite(row.layer);
    if (row.slider.bringsOnPutOn) {
        sliderIndication();
        showSlider();
    }
    // Hair resets the slider only if its stored hue is not 0; with hue 0 the slider keeps its
    // value.
    const bool zeroSlider = row.slider.onPutOn == SliderOnPutOn::kZero ||
        (row.slider.onPutOn == SliderOnPutOn::kZeroWhenTinted && row.hue && *row.hue != 0.0f);
    if (zeroSlider) {
        slider1->setValue(0.0f);
    }
    if (row.wear.show == ShowOnPutOn::kAtOnce) {
        sprite->setVisible(true);
    } else if (row.wear.show == ShowOnPutOn::kWithBurst) {
        // The same 0.3 s delay is given to the particle burst, so layer and burst appear together.
        sprite->runAction(engine::Sequence::create(engine::DelayTime::create(kBurstDelay), engine::Show::create()));
    }
    showItemPicture(sprite, FaceLayerTable[row.layer], n);
    const engine::Vec2 burst = sprite->getPosition() + engine::Vec2(0.0f, row.wear.burstLift * POSY());
    PartObj5->ResetParticle(false, burst, kBurstDelay);
    // With complimentEvery 3, item 4 gives 3 % 3 == 0 and is praised, item 5 gives 1 and is not.
    // The value must never be 0, as it is a divisor.
    if ((n - 1) % row.wear.complimentEvery == 0) {
        scheduleOnce([this](float) { PlayVocal(); }, kComplimentDelay, "PlayVocal");
    }
    // The old item must lose its mark before the field is overwritten, because the field is the
    // only record of which one it was.
    if (*row.field != 0) {
        unmarkThumb(category, *row.field);
    }
    *row.field = n;
    if (row.field == &EyeBallFlag) {
        engine::log("eyaball Flag == %d", n);
    }
    HintObj5->setRotateEffect(panelThumbs[static_cast<std::size_t>(category - 1)][static_cast<std::size_t>(n - 1)], 0);
}

void MakeUp::unmarkThumb(int32_t category, int32_t n) {
    const std::size_t k = static_cast<std::size_t>(category - 1);
    // The page size and page end go along because the scale to restore depends on whether the
    // thumbnail is on the page shown.
    paging::unmarkItem(HintObj5, panelThumbs[k].data(), itemCount[k], perPage[k], pageEnd[k], n);
}
