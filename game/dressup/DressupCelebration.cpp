/*
 * Celebrates once, when every category has been used: a pending compliment is cancelled, the done
 * button starts an endless pulse and the thank-you voice plays.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/dressup/DressupNew.h"
#include "game/dressup/DressupTables.h"

using namespace dressup;

void DressupNew::CheckPArticle() {
    // A single entry other than 1 holds the celebration back.
    const bool allWorn = std::all_of(categoryUsed.begin(), categoryUsed.end(), [](int32_t used) { return used == 1; });
    if (!allWorn || celebrated) {
        return;
    }
    // The thank-you line takes the place of a compliment still on its way.
    unschedule("randum_Appreciation");
    // Without this flag, later calls would stack further endless pulses on the button and repeat
    // the voice.
    celebrated = true;
    const float s = canvasMeanScale();
    doneButton->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(kCelebrationPulseHalfSeconds, kPressScale * s),
                                 engine::ScaleTo::create(kCelebrationPulseHalfSeconds, s))));
    playOnce(kCelebrationVoice);
}
