// The styling tools and the colour bottles: a new picture and style code, or a tint with a puff, for every present
// strand under the finger. Length and direction stay as they are.
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/hair_salon/HairSalon.h"
#include "game/hair_salon/HairSalonTables.h"

void HairSalon::swapStyle(const engine::Vec2& point, int32_t code) {
    const engine::Vec2 world = convertToWorldSpace(point);
    // Only the texture changes: the strand keeps its rect, scales, rotation and tint.
    engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(hairsalon::stylePicture(code));
    forEachStrand([&](const Strand& s) {
        if (!isPresent(s.sprite) || !pictureTest(s.sprite, world)) return;
        s.sprite->setTexture(texture);
        s.style = code;
    });
}

void HairSalon::StraightMethod(const engine::Vec2& point) { swapStyle(point, kStraight); }

void HairSalon::CurlMethod(const engine::Vec2& point) { swapStyle(point, kCurl); }

void HairSalon::SoftCurlMethod(const engine::Vec2& point) { swapStyle(point, kSoftCurl); }

void HairSalon::ColorMethod(const engine::Vec2& point) {
    const engine::Vec2 world = convertToWorldSpace(point);
    const engine::Color3B tint(static_cast<uint8_t>(selectedColor[0] & 0xFFu),
                               static_cast<uint8_t>(selectedColor[1] & 0xFFu),
                               static_cast<uint8_t>(selectedColor[2] & 0xFFu));
    auto paint = [&](engine::Sprite* strand) {
        if (!isPresent(strand) || !pictureTest(strand, world)) return;
        strand->setColor(tint);
        // One puff per tinted strand, even when the tint does not change.
        engine::Sprite* puff = engine::Sprite::create("HV_HairParticleImage.png");
        puff->setPosition(point);
        puff->setScale(canvasMeanScale());
        puff->setColor(strand->getColor());
        addChild(puff, strand->getLocalZOrder() + 1);
        puff->runAction(engine::FadeOut::create(0.15f));
        puff->runAction(engine::Sequence::create(engine::DelayTime::create(0.15f),
                                                 engine::CallFunc::create([this, puff] { RemoveChildSeq(puff); })));
    };
    forEachStrand([&](const Strand& s) { paint(s.sprite); });
}
