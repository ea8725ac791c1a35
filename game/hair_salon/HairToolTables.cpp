#include "game/hair_salon/HairToolTables.h"

#include "game/hair_salon/HairSalon.h"

namespace hairtools {

namespace {

using T = HairSalon::Tool;
using V = HairSalon::Voice;
constexpr int kShampoo = T::kShampoo, kTowel = T::kTowel, kShower = T::kShower, kHairOil = T::kHairOil,
              kComb = T::kComb, kDryer = T::kDryer, kScissor = T::kScissor, kTrimmer = T::kTrimmer,
              kStraightener = T::kStraightener, kCurler = T::kCurler, kSoftCurler = T::kSoftCurler, kRazor = T::kRazor;

const std::array<PageRow, kPageCount> kPages = {{
    {{kShampoo, kTowel, kShower}, 0, kShampoo},
    {{kHairOil, kComb, kDryer}, 0, kDryer},
    {{kScissor, kTrimmer, kRazor}, 0, kScissor},
    {{kStraightener, kCurler, kSoftCurler}, 0, kCurler},
    {{0, 0, 0}, 1, kColorTool},
    {{0, 0, 0}, 7, kColorTool},
}};

struct Place {
    float x, y, tallY;
};
// Index tool - 1; only the shower sits lower with the tall-screen layout.
const std::array<Place, kToolCount> kToolPlaces = {{
    {123, 160, 160},
    {350, 120, 120},
    {600, 253, 233},
    {385, 157, 157},
    {575, 140, 140},
    {200, 150, 150},
    {200, 95, 95},
    {410, 115, 115},
    {385, 110, 110},
    {195, 120, 120},
    {570, 115, 115},
    {600, 133, 133},
}};

const std::array<float, kBottleCount> kBottleX = {130, 230, 330, 430, 530, 630, 130, 240, 350, 460, 570, 680};

const std::array<Feedback, 13> kFeedback = {{
    {kShampoo, V::kVoiceShampoo, "SHAMPOO TIME .mp3", true, true, "shampoo rub.mp3", StepOrder::VOW},
    {kTowel, V::kVoiceTowel, "WIPE IT PROPERLY .mp3", true, true, "towel RUB.mp3", StepOrder::VOW},
    {kShower, V::kVoiceShower, "COOL SHOWER .mp3", true, true, "Shower.mp3", StepOrder::VOW},
    {kComb, V::kVoiceComb, "COMB IT PROPERLY .mp3", true, true, "comb.mp3", StepOrder::OVW},
    {kDryer, V::kVoiceDryer, "WOW HAIR DRYER .mp3", false, true, "hair dryer.mp3", StepOrder::OVW},
    {kScissor, V::kVoiceScissor, "THIS HAIR CUT LOOKS SO BEAUTIFUL .mp3", true, true, "scissor cut.mp3",
     StepOrder::OVW},
    {kTrimmer, V::kVoiceTrimmer, "TRIM IT CAREFULLY .mp3", true, true, "hair trimmer.mp3", StepOrder::OVW},
    {kHairOil, V::kVoiceHairOil, "this will grow my hair.mp3", false, true, "hair restoration.mp3", StepOrder::OWV},
    {kStraightener, V::kVoiceStraightener, "STRAIGHT HAIR LOOKS SO COOL .mp3", true, true, "hair straightener.mp3",
     StepOrder::OVW},
    {kCurler, V::kVoiceCurler, "I LOVE CURLS .mp3", true, true, "hair curly machine sound.mp3", StepOrder::OVW},
    {kSoftCurler, -1, nullptr, false, false, "hair design machine sound.mp3", StepOrder::OVW},
    {kColorTool, V::kVoiceColor, "apply the hair color .mp3", true, false, "spray.mp3", StepOrder::OVW},
    {kRazor, V::kVoiceRazor, "use the razor.mp3", true, true, "laser.mp3", StepOrder::OVW},
}};

const std::array<const char*, 7> kPraise = {"AMAZING .mp3",   "BEAUTIFUL .mp3", "WOW .mp3",        "PERFECT.mp3",
                                            "WONDERFUL .mp3", "NICE 1.mp3",     "I LOVE THIS .mp3"};

}  // namespace

const PageRow& pageRow(int page) {
    if (page < 1) page = 1;
    if (page > kPageCount) page = kPageCount;
    return kPages[static_cast<std::size_t>(page - 1)];
}

int pageOfTool(int tool) {
    for (int p = 1; p <= 4; ++p)
        for (int t : kPages[static_cast<std::size_t>(p - 1)].tools)
            if (t == tool) return p;
    return 0;
}

engine::Vec2 toolRestingPlace(int tool, bool tall) {
    if (tool < 1 || tool > kToolCount) return {};
    const Place& p = kToolPlaces[static_cast<std::size_t>(tool - 1)];
    return {p.x, tall ? p.tallY : p.y};
}

float bottleRestingX(int bottle) {
    if (bottle < 1 || bottle > kBottleCount) return 0.0f;
    return kBottleX[static_cast<std::size_t>(bottle - 1)];
}

float toolShadowScaleX(int tool) { return tool == HairSalon::kHairOil ? 0.6f : 0.9f; }

const std::array<Feedback, 13>& feedbackRows() { return kFeedback; }

const Feedback* feedbackOf(int tool) {
    for (const Feedback& f : kFeedback)
        if (f.tool == tool) return &f;
    return nullptr;
}

const char* praiseLine(uint32_t index) {
    if (index < 1 || index > kPraise.size()) return nullptr;
    return kPraise[index - 1];
}

}  // namespace hairtools
