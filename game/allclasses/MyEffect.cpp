/*
 * Plays a squash and stretch as one sequence of absolute scales, so repeated runs do not add up in
 * size.
 */
#include "game/allclasses/MyEffect.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"

void MyEffect::ShakingJelly(engine::Sprite* sprite, float step, float delay) {
    if (!sprite) {
        return;
    }
    const float x = POSX();
    const float y = POSY();
    // One scale for both axes, used by the swell and the finish: canvas scales 1.0 and 0.8 give
    // 0.9, so the swell reaches 1.08.
    const float mean = (x + y) / 2;
    // Always ends at the canvas scale, whatever the sprite's scale was before.
    sprite->runAction(engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
        engine::DelayTime::create(delay), engine::ScaleTo::create(step, 1.2f * mean),
        engine::ScaleTo::create(step, x, 1.2f * y), engine::ScaleTo::create(step, 1.2f * x, y),
        engine::ScaleTo::create(step, x, 1.2f * y), engine::ScaleTo::create(step, mean)}));
}
