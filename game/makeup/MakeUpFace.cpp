
/*
 * Builds the girl's face from FaceLayerTable and moves her eyeball. CreateCharacter has to run
 * first: it fills the sprite members and records the rest point from which the eye methods
 * measure.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/SpriteWithHue.h"
#include "game/makeup/MakeUp.h"
#include "game/makeup/MakeUpTables.h"
#include "game/state/AppFlags.h"

using namespace makeup;

engine::Sprite* MakeUp::faceLayerSprite(std::size_t row) const {
    const FaceLayerRow& layer = FaceLayerTable[row];
    // A table row sets either plain or tinted, so the null test on plain picks the member to read.
    return layer.plain ? this->*layer.plain : this->*layer.tinted;
}

void MakeUp::CreateCharacter() {
    faceLayer = engine::Layer::create();
    addChild(faceLayer, kFaceLayerZ);
    if (isIphone5) {
        faceLayer->setPositionY(-(yOffset + kFaceExtraDrop));
    }
    // A picture that cannot be loaded at all gets an empty sprite: the face's members stay valid.
    buildLookLayers(FaceLayerTable, faceLayer, *this, MissingLayer::StandIn, "MakeUp");
    // Read only after the layers are built, since eyeBallSprite is set there.
    eyeRestPoint = eyeBallSprite->getPosition();
}

void MakeUp::Eye_Rotate(const engine::Vec2& point) {
    unschedule("random_EyeAction");
    // Computed from the rest point, not the current position, so repeated moves do not add up: a
    // finger 200 to the right shifts the eyes by 1.7.
    eyeBallSprite->setPosition(eyeRestPoint + (point - eyeRestPoint) * kEyeFollow);
}

void MakeUp::StopEyeRotation() { eyeBallSprite->setPosition(eyeRestPoint); }

void MakeUp::random_EyeAction() {
    const float side = (engine::random32() & 1u) ? 1.0f : -1.0f;
    const engine::Vec2 glance(eyeRestPoint.x + side * kGlanceDistance * POSX(), eyeRestPoint.y);
    // Ends on the rest point after 0.5 + 3 + 0.5 = 4 s.
    eyeBallSprite->runAction(engine::Sequence::create(engine::MoveTo::create(kGlanceMove, glance),
                                                      engine::DelayTime::create(kGlanceHold),
                                                      engine::MoveTo::create(kGlanceMove, eyeRestPoint)));
}
