
/*
 * Builds one side panel per category, each on its own layer with a background, two arrows and all
 * its thumbnails, and marks the item the look says is worn. Panels 2 to 9 are then parked off to
 * the side, leaving category 1 open. The bar and HintObj5 must exist beforehand, since the last
 * step marks a bar picture.
 */
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/HintAnimation.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/makeup/MakeUp.h"
#include "game/makeup/MakeUpTables.h"
#include "game/shell/PagedPanel.h"

using namespace makeup;

void MakeUp::CreateSidePannel() {
    for (std::size_t k = 0; k < kCategoryCount; ++k) {
        const PanelLayout& row = kCategories[k].panel;
        perPage[k] = row.perPage;
        // The first page covers indexes 0 to perPage - 1, so its end equals perPage.
        pageEnd[k] = row.perPage;
        itemCount[k] = row.items;
        rowSpacing[k] = row.spacing;
        const engine::Vec2 first = designToWindow(row.firstThumb);
        engine::Layer* panel = engine::Layer::create();
        panelLayers[k] = panel;
        addChild(panel, row.z);
        sidePanels[k] = createSprite(panel, kSidePanelPicture, designToWindow(kSidePanelPosition), kSidePanelZ);
        downArrows[k] = createSprite(panel, kDownArrowPicture, designToWindow(kDownArrowPosition), kPanelArrowZ);
        upArrows[k] = createSprite(panel, kUpArrowPicture, designToWindow(kUpArrowPosition), kPanelArrowZ);
        paging::setActive(upArrows[k], false);
        for (int32_t i = 0; i < row.items; ++i) {
            const std::string name = numberedPicture(row.thumbPattern, i + 1);
            // Each page reuses the same places: with 4 a page and spacing 135, index 5 has
            // remainder 1 and stands 135 design units below the first.
            const float y = first.y - static_cast<float>(row.spacing * (i % row.perPage)) * POSY();
            engine::Sprite* thumb = createSprite(panel, name, engine::Vec2(first.x, y), kPanelThumbZ);
            // Later pages lie on top of the first one's places, so they start at scale 0.
            if (i >= row.perPage) {
                thumb->setScale(0.0f);
            }
            panelThumbs[k][static_cast<std::size_t>(i)] = thumb;
        }
        const int32_t worn = *kCategories[k].field;
        // A worn value of 0 is the normal empty case and is not logged.
        if (!paging::markItem(HintObj5, panelThumbs[k].data(), row.items, worn) && worn != 0) {
            engine::log("MakeUp: item %d of category %zu does not exist; nothing marked", worn, k + 1);
        }
    }
    for (std::size_t k = 1; k < kCategoryCount; ++k) {
        // Moving the layer carries its arrows and thumbnails along, so their own positions stay
        // unchanged.
        panelLayers[k]->setPositionX(panelLayers[k]->getPositionX() + paging::kParkingShift * POSX());
    }
    selectedCategory = 1;
    HintObj5->setRotateEffect(barThumbs[0], 0);
}
