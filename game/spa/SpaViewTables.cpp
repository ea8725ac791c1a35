/*
 * Supplies the spa scene with its fixed data: tools, panel pages, wash sets, voices, emitters and
 * positions. The tables are constant and private to this source file, so the functions at the end
 * are the way in, and they hand out references or pointers into them. Rows refer to one another by
 * tool number and reach the scene through SpaView member pointers, which is how one handler can
 * serve several tools. Lookups by number answer a bad number with the blank row 0, while searches
 * by tool and the voice lookup answer with null. Callers must therefore test the pointers but can
 * use the rows directly.
 */
#include "game/spa/SpaViewTables.h"

#include "game/spa/SpaView.h"

namespace spa {

namespace {

using V = SpaView;
// These constants stay above kTools, because objects at namespace scope in one source file are
// initialised from top to bottom and the rows there use them.
const engine::Vec2 kMiddle{0.5f, 0.5f};
// A shadow scaled to zero does not show. It is given to icons that lie on another one, such as
// brush 2 on bowl 1 or slices 18 and 19 on plate 17, where the piece underneath brings its own
// shadow.
const engine::Vec2 kNoShadow{0.0f, 0.0f};
const engine::Vec2 kShadow{1.0f, 1.0f};
// Stretches the shadow by a fifth in width only; bowls 1 and 5 use it, while bowl 13 keeps the
// plain kShadow.
const engine::Vec2 kWideShadow{1.2f, 1.0f};
// A point in fractions of the picture's size, counted from its lower left: 1.0 across and 0.0 up
// is the lower right corner.
const engine::Vec2 kLowRight{1.0f, 0.0f};
// Nine tenths across and one tenth up, just inside the lower right corner; all four shower rows
// share it.
const engine::Vec2 kShowerHead{0.9f, 0.1f};

// Tools 1..27 at their own number.
const std::array<ToolRow, SpaView::kToolSlots> kTools = {{
    {},
    // 1: bowl of mask 1
    {"SV_PTool1.png",
     1,
     {133, 95},
     false,
     1,
     kBowl,
     nullptr,
     0,
     kMiddle,
     0,
     kWideShadow,
     0,
     nullptr,
     0,
     nullptr,
     nullptr},
    // 2: brush of mask 1
    {"SV_PExtra1.png",
     1,
     {126, 91},
     false,
     1,
     kUsable,
     "SV_MTool1.png",
     30,
     kLowRight,
     0,
     kNoShadow,
     0,
     &V::pickMask,
     1,
     nullptr,
     &V::moveMask},
    // 3: towel after mask 1
    {"SV_Towel.png",
     1,
     {392, 90},
     false,
     1,
     kLocked,
     "SV_MTool2.png",
     30,
     kMiddle,
     0,
     kShadow,
     0,
     &V::pickPlain,
     2,
     nullptr,
     &V::moveTowel},
    // 4: shower for mask 1
    {"SV_Shower.png",
     1,
     {605, 127},
     false,
     1,
     kUsable,
     "SV_MTool3.png",
     30,
     kShowerHead,
     0,
     kShadow,
     0,
     &V::pickShower,
     3,
     nullptr,
     &V::moveShower},
    // 5: bowl of mask 2
    {"SV_PTool4.png",
     2,
     {152, 105},
     false,
     1,
     kBowl,
     nullptr,
     0,
     kMiddle,
     0,
     kWideShadow,
     0,
     nullptr,
     0,
     nullptr,
     nullptr},
    // 6: brush of mask 2
    {"SV_PExtra2.png",
     2,
     {162, 105},
     false,
     1,
     kUsable,
     "SV_MTool4.png",
     30,
     kLowRight,
     45,
     kNoShadow,
     0,
     &V::pickMask,
     4,
     nullptr,
     &V::moveMask},
    // 7: towel after mask 2
    {"SV_Towel.png",
     2,
     {415, 90},
     false,
     1,
     kLocked,
     "SV_MTool2.png",
     30,
     kMiddle,
     0,
     kShadow,
     0,
     &V::pickPlain,
     5,
     nullptr,
     &V::moveTowel},
    // 8: shower for mask 2
    {"SV_Shower.png",
     2,
     {607, 127},
     false,
     1,
     kUsable,
     "SV_MTool3.png",
     30,
     kShowerHead,
     0,
     kShadow,
     0,
     &V::pickShower,
     6,
     nullptr,
     &V::moveShower},
    // 9: steamer
    {"SV_PTool7.png",
     5,
     {170, 124.5f},
     false,
     1,
     kUsable,
     "SV_MTool7.png",
     30,
     {0.5f, 0.2f},
     0,
     kShadow,
     0,
     &V::pickSteamer,
     7,
     nullptr,
     &V::moveSteamer},
    // 10: pimple remover
    {"SV_PTool8.png",
     3,
     {380, 80},
     false,
     1,
     kUsable,
     "SV_MTool8.png",
     30,
     kLowRight,
     20,
     kShadow,
     -10,
     &V::pickPimpleRemover,
     0,
     nullptr,
     &V::movePimpleRemover},
    // 11: tweezers
    {"SV_PTool9.png",
     3,
     {590, 80},
     false,
     1,
     kUsable,
     "SV_tweezers_u12.png",
     30,
     kLowRight,
     40,
     kShadow,
     -10,
     &V::pickTweezers,
     12,
     nullptr,
     &V::moveTweezers},
    // 12: kept parked, never seen
    {"SV_PTool20.png", 3, {0, 0}, true, -1, kLocked, nullptr, 0, kMiddle, 0, kShadow, 0, nullptr, 0, nullptr, nullptr},
    // 13: bowl of mask 3
    {"SV_PTool10.png", 4, {150, 95}, false, 1, kBowl, nullptr, 0, kMiddle, 0, kShadow, 0, nullptr, 0, nullptr, nullptr},
    // 14: brush of mask 3
    {"SV_PExtra3.png",
     4,
     {150, 95},
     false,
     1,
     kUsable,
     "SV_MTool10.png",
     30,
     {0.0f, 0.0f},
     0,
     kNoShadow,
     0,
     &V::pickMask,
     8,
     nullptr,
     &V::moveMask},
    // 15: towel after mask 3
    {"SV_Towel.png",
     4,
     {409, 90},
     false,
     1,
     kLocked,
     "SV_MTool2.png",
     30,
     kMiddle,
     0,
     kShadow,
     0,
     &V::pickPlain,
     9,
     nullptr,
     &V::moveTowel},
    // 16: shower for mask 3
    {"SV_Shower.png",
     4,
     {607, 127},
     false,
     1,
     kUsable,
     "SV_MTool3.png",
     30,
     kShowerHead,
     0,
     kShadow,
     0,
     &V::pickShower,
     10,
     nullptr,
     &V::moveShower},
    // 17: plate under the cucumber slices
    {"SV_PTool13.png",
     5,
     {391, 84},
     false,
     0,
     kUsable,
     nullptr,
     0,
     kMiddle,
     0,
     kShadow,
     -15,
     nullptr,
     0,
     nullptr,
     nullptr},
    // 18: cucumber slice
    {"SV_PExtra4.png",
     5,
     {350, 89},
     false,
     0,
     kUsable,
     "SV_MTool13.png",
     28,
     kMiddle,
     0,
     kNoShadow,
     0,
     &V::pickEyeCover,
     11,
     nullptr,
     &V::moveCucumber},
    // 19: cucumber slice
    {"SV_PExtra7.png",
     5,
     {430, 89},
     false,
     0,
     kUsable,
     "SV_MTool13.png",
     28,
     kMiddle,
     0,
     kNoShadow,
     0,
     &V::pickEyeCover,
     0,
     kSecondSliceVoice,
     &V::moveCucumber},
    // 20: shower that washes the cucumbers off
    {"SV_Shower.png",
     5,
     {607, 127},
     false,
     0,
     kUsable,
     "SV_MTool3.png",
     30,
     kShowerHead,
     0,
     kShadow,
     0,
     &V::pickShower,
     0,
     kCucumberShowerVoice,
     &V::moveCucumberShower},
    // 21: eye patch
    {"SV_PTool17.png",
     3,
     {110, 89},
     false,
     0,
     kUsable,
     "SV_MTool17.png",
     28,
     kMiddle,
     0,
     kNoShadow,
     0,
     &V::pickEyeCover,
     15,
     nullptr,
     &V::moveEyePatch},
    // 22: eye patch
    {"SV_PTool18.png",
     3,
     {190, 89},
     false,
     0,
     kUsable,
     "SV_MTool18.png",
     28,
     kMiddle,
     0,
     kNoShadow,
     0,
     &V::pickEyeCover,
     15,
     nullptr,
     &V::moveEyePatch},
    // 23: decoration
    {"SV_PTool15.png",
     6,
     {225, 150},
     false,
     1,
     kUsable,
     nullptr,
     0,
     kMiddle,
     0,
     kShadow,
     -10,
     nullptr,
     0,
     nullptr,
     nullptr},
    // 24: sponge
    {"SV_PExtra5.png",
     6,
     {265, 90},
     false,
     1,
     kUsable,
     "SV_MTool15.png",
     30,
     kMiddle,
     0,
     kNoShadow,
     0,
     &V::pickWorkingLoop,
     14,
     nullptr,
     &V::moveSpongeOrPowder},
    // 25: decoration
    {"SV_PTool16.png",
     6,
     {520, 140},
     false,
     1,
     kUsable,
     nullptr,
     0,
     kMiddle,
     0,
     kShadow,
     -10,
     nullptr,
     0,
     nullptr,
     nullptr},
    // 26: powder puff
    {"SV_PExtra6.png",
     6,
     {580, 90},
     false,
     1,
     kUsable,
     "SV_MTool16.png",
     30,
     kMiddle,
     0,
     kNoShadow,
     0,
     &V::pickWorkingLoop,
     13,
     nullptr,
     &V::moveSpongeOrPowder},
    // 27: plate under the eye patches
    {"SV_PTool13.png",
     3,
     {151, 84},
     false,
     0,
     kUsable,
     nullptr,
     0,
     kMiddle,
     0,
     kShadow,
     -15,
     nullptr,
     0,
     nullptr,
     nullptr},
}};

constexpr Made icon(int tool) { return {false, tool}; }
constexpr Made picture(int tool) { return {true, tool}; }

// Holds 46 entries: an icon for each of the 27 tools, and a picture for each of the 19 rows in
// kTools that name a picture file. A bowl, plate or decoration comes before the pieces lying on it
// (1 before 2, 27 before 21 and 22, 17 before 18 and 19), and a tool's icon comes before its
// picture. Keep both orders when inserting an entry.
const std::array<Made, kMadeCount> kMade = {{
    icon(1),    icon(2),     icon(3),     icon(4),    picture(2),  picture(3),  picture(4),  icon(5),
    icon(6),    icon(7),     icon(8),     picture(6), picture(7),  picture(8),  icon(27),    icon(21),
    icon(22),   picture(21), picture(22), icon(10),   icon(11),    icon(12),    picture(10), picture(11),
    icon(13),   icon(14),    icon(15),    icon(16),   picture(14), picture(15), picture(16), icon(9),
    picture(9), icon(17),    icon(18),    icon(19),   icon(20),    picture(18), picture(19), picture(20),
    icon(23),   icon(24),    icon(25),    icon(26),   picture(24), picture(26),
}};

// Lists the 19 tools whose kTools row has a pick handler; bowls, plates, decorations and tool 12
// have none and stay out. Order matters because the first usable icon hit wins: where two icons
// overlap, 18 is taken before 19 and powder 26 before sponge 24. If kChainLength grows without a
// new number here, the tail fills with 0, which is no tool.
const std::array<int, kChainLength> kChain = {2, 3, 4, 6, 7, 8, 9, 10, 11, 14, 15, 16, 18, 19, 20, 21, 22, 26, 24};

// Indexed by page number, with row 0 as the blank answer for a bad page. The first button column
// is locked on page 1 and made usable on page 2; the second is locked on page 7 and made usable on
// pages 5 and 6, so stepping back from an end reopens its button. Tools 21 and 22 are listed on
// both page 3 and page 6. Tools 23 to 26 are listed on page 7 although their kTools rows carry 6,
// so the two numbers cannot stand in for each other.
const std::array<PageRow, 8> kPages = {{
    {{0}, kKeep, kKeep},
    {{1, 2, 3, 4}, kLocked, kKeep},
    {{5, 6, 7, 8}, kUsable, kKeep},
    {{10, 11, 12, 27, 21, 22}, kKeep, kKeep},
    {{13, 14, 15, 16}, kKeep, kKeep},
    {{9, 17, 18, 19, 20}, kKeep, kUsable},
    {{21, 22}, kKeep, kUsable},
    {{23, 24, 25, 26}, kKeep, kLocked},
}};

// One row per mask, tying its brush, shower and towel to the step flags they set. The member
// pointers let the same code work on mask1Done or mask3Done, depending on the row. Set 3 has dirt
// number 0 and a null faded flag, so code using that pointer must check it first.
const std::array<WashSet, kWashSetCount> kWashSets = {{
    {1,
     2,
     4,
     3,
     &V::mask1Done,
     &V::shower1Done,
     &V::towel1Done,
     1,
     &V::dirt1Faded,
     false,
     {396.98f, 499.02f},
     "FEELING FRESH .mp3"},
    {2,
     6,
     8,
     7,
     &V::mask2Done,
     &V::shower2Done,
     &V::towel2Done,
     2,
     &V::dirt2Faded,
     false,
     {395.98f, 499.02f},
     "FEELING FRESH .mp3"},
    {3,
     14,
     16,
     15,
     &V::mask3Done,
     &V::shower3Done,
     &V::towel3Done,
     0,
     nullptr,
     true,
     {395.98f, 499.02f},
     "WONDERFUL .mp3"},
}};

// Keyed by the three mask brushes, the same numbers that kWashSets holds as mask tools. A further
// brush needs a row in both tables.
const std::array<StrokeRow, 3> kStrokes = {{
    {2, true, {-80.0f, 50.0f}, 2.5f, true},
    {6, false, {-125.0f, 165.0f}, 1.5f, true},
    {14, true, {68.0f, 75.0f}, 1.5f, false},
}};

// The left eye is the one with the smaller x. The points are not those of the eye parts in
// kFaceParts: the left one is {310.12, 502.02} against {315.11, 526.98}, about 5 further out and
// 25 lower.
const std::array<EyeRow, kEyeCount> kEyes = {{
    {&V::eyeCover1, kLeftEyePart, {310.12f, 502.02f}, 22},
    {&V::eyeCover2, kRightEyePart, {478.84f, 503.01f}, 21},
}};

// Sponge and powder share one move handler, so each row brings its own emitter, counter, limits,
// done flag and praise line.
const std::array<RubRow, 2> kRubs = {{
    {24, 40.0f, &V::glowParticle, 60.0f, &V::spongeCount, 100, 100, &V::spongeDone, "WONDERFUL .mp3"},
    {26, 40.0f, &V::talcParticle, 40.0f, &V::powderCount, 150, 151, &V::powderDone, "BEAUTIFUL .mp3"},
}};

// Indexed by voice number, with slot 0 null because tool rows use 0 for having no numbered voice.
// The strings are file names, so the space before .mp3 and the odd spellings have to match the
// sound files exactly. Voices 1 and 8, 2 and 9, and 6 and 10 share a recording but keep separate
// numbers, so each is marked as played on its own.
const std::array<const char*, SpaView::kVoiceSlots> kVoices = {{
    nullptr,
    "APPLY SOME MASK .mp3",
    "WIPE IT PROPERLTY.mp3",
    "SHOWER TIME .mp3",
    "APPLY ANOTHER MASK.mp3",
    "WIPE IT NICELY .mp3",
    "SHOWER AGAIN .mp3",
    "IT;S TIME FOR TAKING STEAM.mp3",
    "APPLY SOME MASK .mp3",
    "WIPE IT PROPERLTY.mp3",
    "SHOWER AGAIN .mp3",
    "WOW EYE MASK .mp3",
    "SHAPE UP THE EYE BROWS .mp3",
    "I love this.mp3",
    "IT'S SO SHINY .mp3",
    "remove the dark circles.mp3",
}};

// Each row pairs an emitter member of SpaView with its particle file, so emitters can be handled
// in a loop instead of one by one.
const std::array<EmitterRow, kEmitterCount> kEmitters = {{
    {&V::showerParticle, "shower_view1_particle.plist", 30},
    {&V::steamParticle, "steamParticle.plist", 5000},
    {&V::talcParticle, "talkemsp.plist", 29},
    {&V::eyebrowParticle, "eyebrow_pra.plist", 29},
    {&V::pimpleParticle, "New_pimple.plist", 29},
    {&V::glowParticle, "Z_doorGlow.plist", 29},
}};

// One row longer than the number of parts, so that a part's number is its index; row 0 is blank.
const std::array<FacePartRow, kFacePartCount + 1> kFaceParts = {{
    {},
    {{393.98f, 526.98f}, 1, 1},
    {{315.11f, 526.98f}, 1, 1},
    {{471.86f, 526.98f}, 1, 1},
    {{394.98f, 441.12f}, 2, 2},
    {{393.98f, 524.98f}, 11, 11},
    {{392.98f, 535.96f}, 5, 11},
    {{393.0f, 577.0f}, 5, 5},
    {{394.0f, 531.0f}, 5, 20},
    {{378.01f, 661.76f}, 4, 10},
    {{390.98f, 404.18f}, 5, 5},
}};

// Entries 0 to 10 place the eleven pimples. The twelfth lies beyond kPimpleCount and has no pimple
// sprite.
const std::array<engine::Vec2, kPimplePositionCount> kPimplePositions = {{
    {329.09f, 619.82f},
    {390.99f, 605.85f},
    {440.91f, 614.83f},
    {390.99f, 537.96f},
    {286.16f, 454.06f},
    {474.85f, 464.08f},
    {342.07f, 449.1f},
    {447.89f, 439.12f},
    {337.08f, 381.21f},
    {451.89f, 383.21f},
    {499.81f, 438.12f},
    {499.81f, 0.0f},
}};

// Slot 0 is a filler here and in kDirtPositions, so masks and dirt are indexed by their own
// numbers 1 to 3.
const std::array<engine::Vec2, 4> kMaskPositions = {{{}, {395.98f, 499.02f}, {396.98f, 499.02f}, {395.98f, 499.02f}}};
const std::array<engine::Vec2, 4> kDirtPositions = {{{}, {396.98f, 500.02f}, {396.98f, 498.02f}, {392.98f, 522.98f}}};

// Four left hairs, then four right ones, each group running from right to left. Entries i and i +
// 4 are therefore not mirror images: entry 0 is the innermost left hair, entry 4 the outermost
// right one.
const std::array<engine::Vec2, 8> kEyebrowHairs = {{
    {350.06f, 565.91f},
    {338.08f, 578.89f},
    {307.13f, 587.88f},
    {284.16f, 592.87f},
    {521.77f, 588.87f},
    {490.82f, 589.87f},
    {467.86f, 584.88f},
    {436.91f, 571.9f},
}};

const std::array<engine::Vec2, 10> kDrops = {{
    {319.11f, 629.81f},
    {357.04f, 616.83f},
    {400.97f, 640.79f},
    {450.89f, 629.81f},
    {281.17f, 476.06f},
    {336.08f, 471.07f},
    {333.08f, 385.21f},
    {499.81f, 489.04f},
    {441.9f, 473.06f},
    {435.91f, 386.21f},
}};

// Points 0..5 at their design y; the tall layout lowers them by I5_Height.
const std::array<engine::Vec2, 40> kCheckPoints = {{
    {266, 641}, {283, 668}, {312, 685}, {409, 684}, {441, 674}, {493, 666}, {521, 637}, {308, 625},
    {344, 646}, {396, 531}, {397, 476}, {525, 493}, {499, 466}, {491, 427}, {476, 394}, {443, 370},
    {408, 353}, {367, 355}, {338, 378}, {317, 411}, {298, 442}, {281, 471}, {261, 497}, {312, 479},
    {326, 451}, {468, 471}, {459, 441}, {437, 464}, {402, 604}, {531, 605}, {514, 444}, {440, 500},
    {438, 544}, {297, 421}, {454, 411}, {388, 646}, {469, 622}, {357, 608}, {437, 638}, {341, 688},
}};

}  // namespace

// Tool 0, meaning nothing held, and numbers such as 28 get the blank row, so the result can be
// read without a check.
const ToolRow& toolRow(int tool) {
    // The range is tested before the cast; a negative number cast to size_t would become a huge
    // index.
    return kTools[tool >= 1 && tool <= SpaView::kToolCount ? static_cast<std::size_t>(tool) : 0];
}

const std::array<Made, kMadeCount>& madeOrder() { return kMade; }

const std::array<int, kChainLength>& iconChain() { return kChain; }

const PageRow& pageRow(int page) {
    // kPages has eight rows, so kLastPage may not exceed 7 unless a row is added.
    return kPages[page >= kFirstPage && page <= kLastPage ? static_cast<std::size_t>(page) : 0];
}

const std::array<WashSet, kWashSetCount>& washSets() { return kWashSets; }

// Finds the set from any of its three tools: 7 fails against 2, 4 and 3 in the first set, then
// matches the towel of the second. No tool is in two sets, so the first match is the only one. The
// bowls are not part of a set and give null, as do tools outside the masks.
const WashSet* washSetOf(int tool) {
    // The loop variable must be a reference, since its address is returned; the address of a copy
    // would dangle as soon as the function ends.
    for (const WashSet& set : kWashSets) {
        if (tool == set.maskTool || tool == set.showerTool || tool == set.towelTool) return &set;
    }
    return nullptr;
}

bool isShower(int tool) {
    const WashSet* set = washSetOf(tool);
    // Finding a set is not enough, because brushes and towels find one too: tool 3 gets the first
    // set, whose shower is 4, and is refused. The cucumber shower belongs to no set and needs its
    // own comparison.
    return (set && set->showerTool == tool) || tool == kCucumberShower;
}

// Gives null for every tool but brushes 2, 6 and 14.
const StrokeRow* strokeOf(int tool) {
    for (const StrokeRow& row : kStrokes) {
        if (row.tool == tool) return &row;
    }
    return nullptr;
}

const std::array<EyeRow, kEyeCount>& eyes() { return kEyes; }

// Gives null for every tool but sponge 24 and powder 26.
const RubRow* rubOf(int tool) {
    for (const RubRow& row : kRubs) {
        if (row.tool == tool) return &row;
    }
    return nullptr;
}

// Null for voice 0 and for anything outside 1 to 15, so the caller must check before playing the
// line.
const char* instructionLine(int voice) {
    return voice >= 1 && voice < static_cast<int>(kVoices.size()) ? kVoices[static_cast<std::size_t>(voice)] : nullptr;
}

const std::array<EmitterRow, kEmitterCount>& emitters() { return kEmitters; }

const FacePartRow& facePart(int part) {
    // Same guard as in toolRow: an unknown part yields blank row 0 instead of a read past the
    // table.
    return kFaceParts[part >= 1 && part <= static_cast<int>(kFacePartCount) ? static_cast<std::size_t>(part) : 0];
}

const std::array<engine::Vec2, kPimplePositionCount>& pimplePositions() { return kPimplePositions; }

const std::array<engine::Vec2, 4>& maskPositions() { return kMaskPositions; }

const std::array<engine::Vec2, 4>& dirtPositions() { return kDirtPositions; }

const std::array<engine::Vec2, 8>& eyebrowHairPositions() { return kEyebrowHairs; }

const std::array<engine::Vec2, 10>& dropPositions() { return kDrops; }

// Returns the design positions unshifted, so the caller has to lower points 0 to 5 itself on the
// tall layout. The order of the entries matters for that reason: a point inserted among the first
// six would change which ones are lowered.
const std::array<engine::Vec2, 40>& checkPointPositions() { return kCheckPoints; }

}  // namespace spa
