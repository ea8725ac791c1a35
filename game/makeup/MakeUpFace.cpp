
/*
 * Builds the face as a stack of sprites from FaceLayerTable and moves its eyes. CreateCharacter
 * makes one sprite per row and stores it in the member the row names, where faceLayerSprite finds
 * it for code that changes make-up. It also records where the eyeball rests; following the finger
 * and glancing aside are both offsets from that point, so the face has to be built first.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/allclasses/SpriteWithHue.h"
#include "game/makeup/MakeUp.h"
#include "game/makeup/MakeUpTables.h"
#include "game/state/AppFlags.h"

using namespace makeup;

namespace {

// The row's picture: its pattern with the look's item number, or its fixed name.
std::string pictureOf(const FaceLayerRow& row) {
    return row.item ? numberedPicture(row.picture, *row.item) : std::string(row.picture);
}

}  // namespace

// Follows the row's pointer-to-member on this object, so callers can change a layer's picture
// without knowing which kind of sprite it is.
engine::Sprite* MakeUp::faceLayerSprite(std::size_t row) const {
    const FaceLayerRow& layer = FaceLayerTable[row];
    return layer.plain ? this->*layer.plain : this->*layer.tinted;
}

void MakeUp::CreateCharacter() {
    faceLayer = engine::Layer::create();
    addChild(faceLayer, kFaceLayerZ);
    if (isIphone5) {
        faceLayer->setPositionY(-(yOffset + kFaceExtraDrop));
    }
    for (std::size_t k = 0; k < FaceLayerTable.size(); ++k) {
        const FaceLayerRow& row = FaceLayerTable[k];
        const std::string picture = pictureOf(row);
        engine::Sprite* sprite = nullptr;
        SpriteWithHue* tinted = nullptr;
        if (row.tinted) {
            tinted = SpriteWithHue::create(picture);
            sprite = tinted;
        } else {
            sprite = engine::Sprite::create(picture);
        }
        if (!sprite) {
            // A picture that cannot be loaded at all: an empty sprite keeps the face's members valid.
            engine::log("MakeUp: face layer \"%s\" could not be made", picture.c_str());
            tinted = row.tinted ? SpriteWithHue::createWithTexture(nullptr) : nullptr;
            sprite = tinted ? tinted : engine::Sprite::create();
        }
        sprite->setPosition(row.position.x * POSX(), row.position.y * POSY());
        sprite->setScale(POSX(), POSY());
        faceLayer->addChild(sprite, row.z);
        if (row.plain) {
            this->*row.plain = sprite;
        } else {
            this->*row.tinted = tinted;
        }
        if (k == kEyeBall) {
            eyeRestPoint = sprite->getPosition();
        }
        // In the table a hue comes only with a tinted member, so tinted is the sprite just made; a
        // row with a hue and a plain member would break this.
        if (row.hue && *row.hue != 0.0f) {
            tinted->setHue(*row.hue);
        }
    }
}

// Moves the eyeball by 0.85% of the finger's distance: a point 200 units right of the rest point
// shifts it by 1.7. The glance timer is dropped so that it starts no move against the finger.
void MakeUp::Eye_Rotate(const engine::Vec2& point) {
    unschedule("random_EyeAction");
    eyeBallSprite->setPosition(eyeRestPoint + (point - eyeRestPoint) * kEyeFollow);
}

void MakeUp::StopEyeRotation() { eyeBallSprite->setPosition(eyeRestPoint); }

// Picks left or right by the lowest random bit, then holds and returns: 0.5 + 3 + 0.5 makes 4
// seconds. The target is counted from the rest point, so repeated glances do not drift.
void MakeUp::random_EyeAction() {
    const float side = (engine::random32() & 1u) ? 1.0f : -1.0f;
    const engine::Vec2 glance(eyeRestPoint.x + side * kGlanceDistance * POSX(), eyeRestPoint.y);
    eyeBallSprite->runAction(engine::Sequence::create(engine::MoveTo::create(kGlanceMove, glance),
                                                      engine::DelayTime::create(kGlanceHold),
                                                      engine::MoveTo::create(kGlanceMove, eyeRestPoint)));
}
