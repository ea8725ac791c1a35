/*
 * Turns a tap on a thumbnail of the selected category into a change of the figure: the worn item
 * is taken off, another one is put on in its place. The worn number lives behind the item pointer
 * of the category's figure row and counts from 1, with 0 for the default state, while thumbnails
 * and the per-category arrays count from 0. Both paths set the slider to 0 before they touch the
 * layer, and both clear the old thumbnail's mark.
 */
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/HintAnimation.h"
#include "game/allclasses/MyEffect.h"
#include "game/allclasses/ParticleSetup.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/allclasses/SpriteWithHue.h"
#include "game/dressup/DressupNew.h"
#include "game/dressup/DressupTables.h"
#include "game/shell/PagedPanel.h"

using namespace dressup;

engine::Sprite* DressupNew::layerOf(int c) const { return figureLayerOf(figure, figureRowOf(category(c))); }

void DressupNew::pickItem(const std::array<engine::Vec2, kPanelCount>& panelPoints) {
    const int c = selectedCategory;
    if (c < 1 || c > kCategoryCount) {
        return;
    }
    const std::size_t k = static_cast<std::size_t>(c) - 1;
    // The first thumbnail under the touch point wins and ends the search, so one tap changes one
    // item at most.
    for (int i = 0; i < itemCount[k]; ++i) {
        engine::Sprite* thumb = thumbnails[k][static_cast<std::size_t>(i)];
        // Off-page thumbnails are at scale 0 and have no box to hit.
        if (!hitsAt(thumb, panelPoints[k])) continue;
        engine::AudioEngine::getInstance().stopEffect(vocalId);
        MyEffect::ShakingJelly(thumb, kJellyStep, kJellyDelay);
        lockDispatcher(kWearLockSeconds);
        if (category(c).slider == SliderRule::Always) showSlider();
        // With 3 stored, a tap on thumbnail 2 (item 3) takes it off; a tap on thumbnail 4 puts on
        // item 5.
        if (i + 1 == *figureRowOf(category(c)).item) {
            takeOffItem(c, i);
        } else {
            wearItem(c, i);
        }
        return;
    }
}

void DressupNew::takeOffItem(int c, int i) {
    const DressCategory& row = category(c);
    const FigureLayerRow& figureRow = figureRowOf(row);
    if (row.slider == SliderRule::WhenWorn) parkSlider();
    // Through the handler: the layer and the stored hue go back to untinted.
    setSliderValue(0.0f);
    engine::Sprite* layer = layerOf(c);
    if (row.slider == SliderRule::WhenWorn) {
        layer->setVisible(false);
    } else {
        // Hair, dress, shoes and skin fall back on their picture 0.
        layer->setTexture(numberedPicture(figureRow.picture, 0));
        layer->setVisible(true);
    }
    *figureRow.item = 0;
    // Also cuts the jelly the tap started, and a page slide a lock cut short left running.
    unmarkThumb(c, i + 1);
    playOnce(kTakeOffSound);
}

void DressupNew::wearItem(int c, int i) {
    const DressCategory& row = category(c);
    const FigureLayerRow& figureRow = figureRowOf(row);
    const std::size_t k = static_cast<std::size_t>(c) - 1;
    const int32_t n = i + 1;
    if (row.slider == SliderRule::WhenWorn) showSlider();
    categoryUsed[k] = 1;
    // Even indexes earn a delayed compliment, so items 1, 3 and 5 do and items 2 and 4 do not.
    if (i % 2 == 0) scheduleOnce([this](float) { randum_Appreciation(); }, kComplimentDelay, "randum_Appreciation");
    // A new item starts untinted.
    setSliderValue(0.0f);
    playOnce(kWearSound);
    engine::Sprite* layer = layerOf(c);
    layer->setVisible(true);
    layer->setTexture(numberedPicture(figureRow.picture, n));
    const engine::Vec2 burst =
        layer->getPosition() + engine::Vec2(row.burstOffset.x * POSX(), row.burstOffset.y * POSY());
    DressUpPartObj5->ResetParticle(false, burst, kBurstDelay);
    // The stored number must still be the old one here. When item 5 replaces item 2, the mark
    // comes off 2 before 5 is stored.
    unmarkThumb(c, *figureRow.item);
    *figureRow.item = n;
    if (row.logsWear) engine::log("coat_flag coat_flag %d", n);
    DressHintObj5->setRotateEffect(thumbnails[k][static_cast<std::size_t>(i)], 0.0f);
}

// Takes the item number n, counted from 1, not the thumbnail index.
void DressupNew::unmarkThumb(int c, int32_t n) {
    const std::size_t k = static_cast<std::size_t>(c) - 1;
    paging::unmarkItem(DressHintObj5, thumbnails[k].data(), itemCount[k], itemsPerPage[k], pageEnd[k], n);
}
