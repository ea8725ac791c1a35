/*
 * Keeps the salon's tool, page, bottle and praise data in constant arrays and gives the handlers
 * read-only access to it. Lookups go straight to a row by number minus one and do not search, so a
 * row's position has to agree with its number. Tool rows carry member pointers into HairSalon,
 * which lets the move handler test a mode and run its operation without a switch on the tool. Bad
 * numbers are met differently by each lookup: null, zero or the nearest page.
 */
#include "game/hair_salon/HairToolTables.h"

#include "game/hair_salon/HairSalon.h"

namespace hairtools {

namespace {

using H = HairSalon;
using enum StepOrder;

// The tool table, by tool number. The move handler tests the modes in this order; only one is ever set.
// tool, picture, page, slot, place, tall y, shadow x scale, own anchor, tap lift, mode, voice flag, voice, stops
// effects, voice locks praise, working sound, its id, step order, operation, before the operation, shampoo steps
const std::array<ToolRow, kColorTool> kTools = {{
    // clang-format off
    {H::kShampoo, "HV_Panel_ShampooBottle.png", 1, 0, {123, 160}, 160, 0.9f, {}, 1, &H::isShampoo, H::kVoiceShampoo, "SHAMPOO TIME .mp3", true, true, "shampoo rub.mp3", &H::loopSoundId, VOW, &H::Shampoo_Method, nullptr, true},
    {H::kTowel, "HV_Panel_Towel.png", 1, 1, {350, 120}, 120, 0.9f, {}, 1, &H::isTowel, H::kVoiceTowel, "WIPE IT PROPERLY .mp3", true, true, "towel RUB.mp3", &H::loopSoundId, VOW, &H::Towel_Method, nullptr, false},
    {H::kShower, "HV_Panel_Shower.png", 1, 2, {600, 253}, 233, 0.9f, engine::Vec2(0.7f, 0.85f), 35, &H::isShower, H::kVoiceShower, "COOL SHOWER .mp3", true, true, "Shower.mp3", &H::loopSoundId, VOW, &H::Shower_Method, &H::placeShowerHead, false},
    {H::kHairOil, "HV_Panel_Hairoil.png", 2, 0, {385, 157}, 157, 0.6f, {}, 1, &H::isHairOil, H::kVoiceHairOil, "this will grow my hair.mp3", false, true, "hair restoration.mp3", &H::loopSoundId, OWV, &H::HairOilMethod, nullptr, false},
    {H::kComb, "HV_Panel_Comb.png", 2, 1, {575, 140}, 140, 0.9f, {}, 1, &H::isComb, H::kVoiceComb, "COMB IT PROPERLY .mp3", true, true, "comb.mp3", &H::loopSoundId, OVW, &H::CombMethod, nullptr, false},
    {H::kDryer, "HV_Panel_Dryer.png", 2, 2, {200, 150}, 150, 0.9f, {}, 1, &H::isDryer, H::kVoiceDryer, "WOW HAIR DRYER .mp3", false, true, "hair dryer.mp3", &H::dryerSoundId, OVW, &H::BlowerMethod, &H::aimDryer, false},
    {H::kScissor, "HV_Panel_Scissor.png", 3, 0, {200, 95}, 95, 0.9f, {}, 1, &H::isScissor, H::kVoiceScissor, "THIS HAIR CUT LOOKS SO BEAUTIFUL .mp3", true, true, "scissor cut.mp3", &H::loopSoundId, OVW, &H::SccisorMethod, nullptr, false},
    {H::kTrimmer, "HV_Panel_Trimmer.png", 3, 1, {410, 115}, 115, 0.9f, {}, 1, &H::isTrimmer, H::kVoiceTrimmer, "TRIM IT CAREFULLY .mp3", true, true, "hair trimmer.mp3", &H::loopSoundId, OVW, &H::TrimmerMethod, nullptr, false},
    {H::kStraightener, "HV_Panel_Straightner.png", 4, 0, {385, 110}, 110, 0.9f, {}, 1, &H::isStraightener, H::kVoiceStraightener, "STRAIGHT HAIR LOOKS SO COOL .mp3", true, true, "hair straightener.mp3", &H::loopSoundId, OVW, &H::StraightMethod, nullptr, false},
    {H::kCurler, "HV_Panel_Curlytool.png", 4, 1, {195, 120}, 120, 0.9f, {}, 1, &H::isCurler, H::kVoiceCurler, "I LOVE CURLS .mp3", true, true, "hair curly machine sound.mp3", &H::loopSoundId, OVW, &H::CurlMethod, nullptr, false},
    {H::kSoftCurler, "HV_Panel_SoftCurly.png", 4, 2, {570, 115}, 115, 0.9f, {}, 1, &H::isSoftCurler, -1, nullptr, false, false, "hair design machine sound.mp3", &H::loopSoundId, OVW, &H::SoftCurlMethod, nullptr, false},
    {H::kRazor, "HV_ToolRazor.png", 3, 2, {600, 133}, 133, 0.9f, {}, 1, &H::isRazor, H::kVoiceRazor, "use the razor.mp3", true, true, "laser.mp3", &H::loopSoundId, OVW, &H::RazorMethod, nullptr, false},
    {kColorTool, nullptr, 0, 0, {}, 0, 0, {}, 0, &H::isColor, H::kVoiceColor, "apply the hair color .mp3", true, false, "spray.mp3", &H::loopSoundId, OVW, &H::ColorMethod, nullptr, false},
    // clang-format on
}};

// A flip passes the held number to findTool and dereferences the result unchecked, so it has to be
// a real tool or kColorTool. With kColorTool the second number is the bottle picked up and also
// the start of the six shown: 7 shows bottles 7 to 12. A 0 there keeps all bottles hidden.
const std::array<PageRow, kPageCount> kPages = {{
    {H::kShampoo, 0},
    {H::kDryer, 0},
    {H::kScissor, 0},
    {H::kCurler, 0},
    {kColorTool, 1},
    {kColorTool, 7},
}};

// Bottles 1..6 on page 5, 7..12 on page 6.
const std::array<BottleRow, kBottleCount> kBottles = {{
    // clang-format off
    {130, {135, 206, 250}}, {230, {184, 134, 111}}, {330, {138, 243, 26}},
    {430, {218, 112, 214}}, {530, {26, 159, 202}},  {630, {6, 68, 185}},
    {130, {255, 0, 0}},     {240, {0, 255, 0}},     {350, {0, 0, 255}},
    {460, {0, 0, 0}},       {570, {255, 255, 255}}, {680, {166, 166, 166}},
    // clang-format on
}};

// The touch handler uses index 8 as its silent praise, which works because it lies just past these
// seven lines. An eighth line would give that index a sound.
const std::array<const char*, 7> kPraise = {"AMAZING .mp3",   "BEAUTIFUL .mp3", "WOW .mp3",        "PERFECT.mp3",
                                            "WONDERFUL .mp3", "NICE 1.mp3",     "I LOVE THIS .mp3"};

}  // namespace

const std::array<ToolRow, kColorTool>& toolRows() { return kTools; }

// The colour row counts as in range, so 13 gives a row whose picture is null; callers that need a
// panel sprite have to test for that.
const ToolRow* findTool(int tool) {
    if (tool < 1 || tool > kColorTool) return nullptr;
    return &kTools[static_cast<std::size_t>(tool - 1)];
}

// Built on the first call and then reused. The razor is the twelfth row but sits on page 3, slot
// 2, so it comes out ninth, before the page 4 tools.
const std::array<int, kToolCount>& panelOrder() {
    static const std::array<int, kToolCount> order = [] {
        std::array<int, kToolCount> out{};
        std::size_t n = 0;
        // Each page and slot pair must belong to exactly one tool: a shared pair would write past
        // the end of the array, and an unfilled one would leave a 0 at the end. The colour row has
        // page 0 and never matches.
        for (int page = 1; page <= kToolPages; ++page)
            for (int slot = 0; slot < kToolsPerPage; ++slot)
                for (const ToolRow& row : kTools)
                    if (row.page == page && row.slot == slot) out[n++] = row.tool;
        return out;
    }();
    return order;
}

const PageRow& pageRow(int page) {
    // Clamping keeps the index inside the table: page 0 reads row 0 and page 9 reads row 5.
    if (page < 1) page = 1;
    if (page > kPageCount) page = kPageCount;
    return kPages[static_cast<std::size_t>(page - 1)];
}

const std::array<BottleRow, kBottleCount>& bottleRows() { return kBottles; }

engine::Vec2 toolRestingPlace(int tool, bool tall) {
    const ToolRow* row = findTool(tool);
    // Bottles have no single resting place, so kColorTool gets the same zero point as an unknown
    // number.
    if (!row || !row->picture) return {};
    // Only y depends on the layout, and only the shower's differs: 253 normally, 233 when tall.
    return {row->place.x, tall ? row->tallY : row->place.y};
}

float bottleRestingX(int bottle) {
    if (bottle < 1 || bottle > kBottleCount) return 0.0f;
    return kBottles[static_cast<std::size_t>(bottle - 1)].x;
}

const char* praiseLine(uint32_t index) {
    // The index is unsigned, so 0 has to be refused before the subtraction, where it would wrap to
    // a huge value.
    if (index < 1 || index > kPraise.size()) return nullptr;
    return kPraise[index - 1];
}

}  // namespace hairtools
