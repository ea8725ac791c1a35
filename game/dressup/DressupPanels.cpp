/*
 * Builds the category button column and the ten item panels, and sets the paging state that later
 * page turns and category switches start from. Buttons and thumbnails of all pages exist from the
 * start; those not on the first page are held at scale zero. The column must be built before its
 * open category is marked, and each panel's thumbnails before its worn item is marked.
 */
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/HintAnimation.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/dressup/DressupNew.h"
#include "game/dressup/DressupTables.h"
#include "game/shell/PagedPanel.h"

using namespace dressup;

void DressupNew::addColumn() {
    // Pages reuse the same slots: hair (page 1), shoes (page 2) and wings (page 3) all sit at y
    // 587, so only one page may have a non-zero scale at a time.
    for (int c = 1; c <= kCategoryCount; ++c) {
        const DressCategory& row = category(c);
        engine::Sprite* button = createSprite(this, numberedPicture(kColumnButtonPicture, c),
                                              designToWindow({kColumnX, row.columnY}), kColumnZ);
        // Only the first page shows.
        if (row.columnPage != 1) button->setScale(0.0f);
        categoryButtons[static_cast<std::size_t>(c)] = button;
    }
    columnPage = 1;
}

// Names skin tone directly because selectedCategory is still 0 here; CreateSidePannel sets it
// later.
void DressupNew::markOpenCategory() { DressHintObj5->setRotateEffect(categoryButtons[kSkinTone], 0.0f); }

void DressupNew::addColumnArrows() {
    columnDownArrow = createSprite(this, kDownArrowPicture, designToWindow(kColumnDownArrowPosition), kColumnZ);
    columnUpArrow = createSprite(this, kUpArrowPicture, designToWindow(kColumnUpArrowPosition), kColumnZ);
    // The column starts on its first page, so there is nothing above to page to.
    columnUpArrow->setOpacity(kArrowUnavailable);
}

void DressupNew::CreateSidePannel() {
    for (std::size_t k = 0; k < kPanelCount; ++k) {
        const int c = static_cast<int>(k) + 1;
        const DressCategory& row = category(c);
        panelOfCategory[static_cast<std::size_t>(c)] = static_cast<int32_t>(k);
        pageEnd[k] = row.perPage;
        itemsPerPage[k] = row.perPage;
        itemCount[k] = row.items;
        // Cut to a whole number here, while the layout below uses the float; a fractional spacing
        // in the table would make the two differ.
        rowSpacing[k] = static_cast<int32_t>(row.rowSpacing);

        engine::Layer* layer = engine::Layer::create();
        addChild(layer, kPanelLayerZ);
        panelLayer[k] = layer;
        panelBackground[k] = createSprite(layer, kPanelPicture, engine::Vec2(), kPanelPictureZ);
        pageDownArrow[k] = createSprite(layer, kDownArrowPicture, engine::Vec2(), kPanelArrowZ);
        pageUpArrow[k] = createSprite(layer, kUpArrowPicture, engine::Vec2(), kPanelArrowZ);
        pageUpArrow[k]->setOpacity(kArrowUnavailable);

        // A panel has 15 thumbnail slots, so row.items must not exceed kThumbnailSlots.
        for (int i = 0; i < row.items; ++i) {
            // The remainder restarts the rows on each page. Hair has 2 per page, 250 apart from y
            // 650: items 0 and 1 go to 650 and 400, and item 2 is back at 650.
            const float y = row.firstRowY - row.rowSpacing * static_cast<float>(i % row.perPage);
            engine::Sprite* thumb = createSprite(layer, numberedPicture(row.thumbnail, i + 1),
                                                 designToWindow({row.thumbX, y}), kThumbnailZ);
            if (i >= row.perPage) thumb->setScale(0.0f);
            thumbnails[k][static_cast<std::size_t>(i)] = thumb;
        }
        // The worn item rocks, whichever page it is on; it may have been chosen in make-up or an earlier visit.
        const int32_t worn = *figureRowOf(row).item;
        // An item number of 0 means nothing is worn, so only a non-zero number that finds no
        // thumbnail is logged.
        if (!paging::markItem(DressHintObj5, thumbnails[k].data(), row.items, worn) && worn != 0) {
            engine::log("DressupNew: item %d is not in panel %d; nothing marked", worn, c);
        }
    }
    for (std::size_t k = 0; k < kPanelCount; ++k) {
        panelBackground[k]->setPosition(designToWindow(kPanelPicturePosition));
        pageDownArrow[k]->setPosition(designToWindow(kPanelDownArrowPosition));
        pageUpArrow[k]->setPosition(designToWindow(kPanelUpArrowPosition));
        // Every panel but skin tone's waits off the right edge.
        if (static_cast<int>(k) + 1 != kSkinTone) panelLayer[k]->setPosition(paging::kParkingShift * POSX(), 0.0f);
    }
    // Must name the same category as the panel left unparked above and the button marked by
    // markOpenCategory.
    selectedCategory = kSkinTone;
}
