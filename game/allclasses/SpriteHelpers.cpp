/*
 * Makes sprites and particle systems from files and places them in a parent, with two small
 * helpers for the button sound and numbered file names. The four createSprite forms differ only in
 * how the position is written and whether a z order is given; they all pass through makeSprite, so
 * scaling and failure handling are the same for each.
 */
#include "game/allclasses/SpriteHelpers.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"

namespace {

// The shared steps; hasZ tells whether the caller gave a z order.
engine::Sprite* makeSprite(engine::Node* parent, const std::string& file, const engine::Vec2& position, bool hasZ,
                           int z) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) {
        engine::log("createSprite: cannot make a sprite of %s", file.c_str());
        return nullptr;
    }
    sprite->setPosition(position);
    // Only a screen layer carries no canvas scale yet; nodes inside it already do.
    if (parent && engine::isLayer(parent)) {
        // The axes are scaled separately, so the picture stretches with the canvas when POSX and
        // POSY differ.
        sprite->setScaleX(POSX());
        sprite->setScaleY(POSY());
    }
    // Without a parent the sprite is returned unattached and unscaled.
    if (parent) {
        // A separate flag is needed because 0 is a z order a caller may really ask for.
        if (hasZ) {
            parent->addChild(sprite, z);
        } else {
            parent->addChild(sprite);
        }
    }
    return sprite;
}

}  // namespace

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y) {
    return makeSprite(parent, file, engine::Vec2(x, y), false, 0);
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, const engine::Vec2& position) {
    return makeSprite(parent, file, position, false, 0);
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, const engine::Vec2& position, int z) {
    return makeSprite(parent, file, position, true, z);
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y, int z) {
    return makeSprite(parent, file, engine::Vec2(x, y), true, z);
}

void TapSound() { engine::AudioEngine::getInstance().playEffect("Other button.mp3", false, 1.0f, 0.0f, 1.0f); }

engine::ParticleSystem* AddParticle(engine::Node* parent, const std::string& file, const engine::Vec2& position,
                                    bool stopAtOnce, bool removeWhenFinished, int z) {
    engine::ParticleSystem* system = engine::ParticleSystem::create(file);
    system->setPosition(position);
    if (parent) {
        parent->addChild(system, z);
    }
    system->setAutoRemoveOnFinish(removeWhenFinished);
    if (stopAtOnce) {
        system->stopSystem();
    }
    return system;
}

// The pattern must take one int, as %d does; a result longer than 127 characters is cut to fit the
// buffer.
std::string numberedPicture(const char* pattern, int32_t number) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, static_cast<int>(number));
    return name;
}
