/*
 * Implements paging over a plain array of entries, with the caller keeping the position as
 * pageEnd, the index just past the shown page. Page changes return the new pageEnd and start
 * tagged scale slides, which canPage() looks for before it allows another change. Indexes are
 * 0-based, while the item numbers of the mark functions are 1-based.
 */
#include "game/shell/PagedPanel.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/HintAnimation.h"

namespace paging {

namespace {

void slide(engine::Node* entry, engine::Action* action) {
    action->setTag(kSlideTag);
    entry->runAction(action);
}

// Checked before any arithmetic: n may be anything a look holds.
bool holdsItem(int32_t count, int32_t n) { return n >= 1 && n <= count; }

}  // namespace

// Needs the exact opacity, so an arrow caught halfway through a fade counts as inactive.
bool isActive(const engine::Node* arrow) { return arrow->getOpacity() == kArrowActive; }

void setActive(engine::Node* arrow, bool active) { arrow->setOpacity(active ? kArrowActive : kArrowInactive); }

// Writes the scale only and stops no action, so a slide still running has to be stopped by the
// caller.
void setShown(engine::Node* entry, bool shown) {
    if (shown) {
        entry->setScale(POSX(), POSY());
    } else {
        entry->setScale(0.0f);
    }
}

void shrink(engine::Node* entry) {
    slide(entry, engine::EaseSineIn::create(engine::ScaleTo::create(kShrinkSeconds, 0.0f, 0.0f)));
}

void grow(engine::Node* entry) {
    slide(entry, engine::EaseSineOut::create(engine::ScaleTo::create(kGrowSeconds, POSX(), POSY())));
}

// With 10 entries, 4 per page and pageEnd 4, entries 0 to 3 shrink, 4 to 7 grow and 8 is returned.
// The next call grows 8 and 9 and returns 12: pageEnd stays a multiple of perPage and is not cut
// to count. Nothing here checks that a next page exists.
int32_t pageDown(engine::Sprite* const* entries, int32_t count, int32_t perPage, int32_t pageEnd) {
    for (int32_t j = pageEnd; j < pageEnd + perPage; ++j) {
        if (j - perPage >= 0 && j - perPage < count) shrink(entries[j - perPage]);
        if (j < count) grow(entries[j]);
    }
    return pageEnd + perPage;
}

// Undoes pageDown(): from pageEnd 12 with 10 entries and 4 per page, entries 8 and 9 shrink, 4 to
// 7 grow and 8 is returned.
int32_t pageUp(engine::Sprite* const* entries, int32_t count, int32_t perPage, int32_t pageEnd) {
    const int32_t end = pageEnd - perPage;
    for (int32_t j = end; j < end + perPage; ++j) {
        if (j >= 0 && j < count) shrink(entries[j]);
        if (j - perPage >= 0 && j - perPage < count) grow(entries[j - perPage]);
    }
    return end;
}

int32_t showFirstPage(engine::Sprite* const* entries, int32_t count, int32_t perPage) {
    for (int32_t j = 0; j < count; ++j) setShown(entries[j], j < perPage);
    return perPage;
}

bool onShownPage(int32_t index, int32_t perPage, int32_t pageEnd) {
    return index >= pageEnd - perPage && index < pageEnd;
}

bool canPage(const engine::Node* arrow, engine::Sprite* const* entries, int32_t count) {
    if (!isActive(arrow)) return false;
    // Looks at the whole list, since the leaving and the arriving page both slide, and the growing
    // one takes longer.
    for (int32_t j = 0; j < count; ++j) {
        if (entries[j]->getActionByTag(kSlideTag)) return false;
    }
    return true;
}

bool markItem(HintAnimation* hint, engine::Sprite* const* entries, int32_t count, int32_t n) {
    if (!holdsItem(count, n)) return false;
    hint->setRotateEffect(entries[n - 1], 0);
    return true;
}

void unmarkItem(HintAnimation* hint, engine::Sprite* const* entries, int32_t count, int32_t perPage, int32_t pageEnd,
                int32_t n) {
    if (!holdsItem(count, n)) return;
    const int32_t j = n - 1;
    hint->stopRotateEffect(entries[j], 0);
    // Must follow the stop, so that this scale is the last one written. Item 5 with 4 per page and
    // pageEnd 4 has index 4, off the page, and gets scale 0.
    setShown(entries[j], onShownPage(j, perPage, pageEnd));
}

// Moves relative to where the panel stands, so calls must alternate with slideIn(); two in a row
// would park it twice as far away.
void slideOut(engine::Node* panel) {
    panel->runAction(
        engine::EaseSineIn::create(engine::MoveBy::create(kSlideOutSeconds, engine::Vec2(kParkingShift * POSX(), 0))));
}

void slideIn(engine::Node* panel) {
    panel->runAction(
        engine::EaseSineOut::create(engine::MoveBy::create(kSlideInSeconds, engine::Vec2(-kParkingShift * POSX(), 0))));
}

}  // namespace paging
