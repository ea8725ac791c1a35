#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

// A sprite of a picture at a design position, scaled to the canvas when the parent is a layer, added to the parent.
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, const engine::Vec2& position);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, const engine::Vec2& position, int z);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y, int z);

// A picture name from a pattern with a number put in ("DressShoesUse%d.png", 3 -> "DressShoesUse3.png").
std::string numberedPicture(const char* pattern, int32_t number);

// A particle system from a definition file, placed (not scaled), added at z, optionally stopped at once.
engine::ParticleSystem* AddParticle(engine::Node* parent, const std::string& file, const engine::Vec2& position,
                                    bool stopAtOnce, bool removeWhenFinished, int z);

// Plays the button sound once.
void TapSound();
