#pragma once
#include <cstdint>

class HintAnimation;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The paged lists of the make-up and dress-up tables: every entry keeps its slot for the scene's life, a page is
// shown by giving its entries the canvas scale and every other entry scale 0 (which no touch can hit). A page arrow
// at kArrowActive reacts, one at kArrowInactive does not. Closed panels wait kParkingShift to the right.
namespace paging {

inline constexpr uint8_t kArrowActive = 255;
inline constexpr uint8_t kArrowInactive = 150;
// A leaving entry shrinks (sine in), an arriving one grows (sine out).
inline constexpr float kShrinkSeconds = 0.2f;
inline constexpr float kGrowSeconds = 0.5f;
// Marks those two slides among an entry's actions (a jelly or a worn mark may run beside them).
inline constexpr int kSlideTag = 0x5a6e;
// Closed panels stand this far right of their open place and slide out and in.
inline constexpr float kParkingShift = 500.0f;
inline constexpr float kSlideOutSeconds = 0.3f;
inline constexpr float kSlideInSeconds = 0.5f;

bool isActive(const engine::Node* arrow);
void setActive(engine::Node* arrow, bool active);
// At once: the canvas scale when shown, else scale 0 (also ends a slide cut short).
void setShown(engine::Node* entry, bool shown);
// To scale 0 in 0.2 s / to the canvas scale in 0.5 s.
void shrink(engine::Node* entry);
void grow(engine::Node* entry);
// The page after the one ending at pageEnd grows and that one shrinks; returns the new page end.
int32_t pageDown(engine::Sprite* const* entries, int32_t count, int32_t perPage, int32_t pageEnd);
// The page before the one ending at pageEnd grows and that one shrinks; returns the new page end.
int32_t pageUp(engine::Sprite* const* entries, int32_t count, int32_t perPage, int32_t pageEnd);
// The first page at once, every other entry at scale 0; returns its page end.
int32_t showFirstPage(engine::Sprite* const* entries, int32_t count, int32_t perPage);
// True when entry index lies on the page ending at pageEnd.
bool onShownPage(int32_t index, int32_t perPage, int32_t pageEnd);
// An active arrow pages only once the last page change has slid into place: a lock cut short (by an earlier pending
// release) must not let a second change run over the first and leave two pages on screen.
bool canPage(const engine::Node* arrow, engine::Sprite* const* entries, int32_t count);
// Starts the worn mark on item n (1-based); false, with nothing marked, for an item number the list does not have.
bool markItem(HintAnimation* hint, engine::Sprite* const* entries, int32_t count, int32_t n);
// Stops the worn mark of item n (1-based) and puts its entry back to its page's scale, since stopping also cuts a
// jelly or a slide short. An item number the list does not have (a damaged look) changes nothing.
void unmarkItem(HintAnimation* hint, engine::Sprite* const* entries, int32_t count, int32_t perPage, int32_t pageEnd,
                int32_t n);
// A panel slides out to its parking place (0.3 s) or in from it (0.5 s).
void slideOut(engine::Node* panel);
void slideIn(engine::Node* panel);

}  // namespace paging
