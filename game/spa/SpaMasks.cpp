// The scratch-reveal masks: the photograph of the bare face that lies over the masks, the erase brush that wipes
// it along the finger, and the check points that count the coverage.
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/spa/SpaView.h"
#include "game/spa/SpaViewTables.h"

using namespace spa;

namespace {

// Lets the renderer draw what it holds pending.
void drawPending() {
    if (engine::Renderer* renderer = engine::Director::getInstance()->getRenderer()) renderer->flush();
}

}  // namespace

void SpaView::reset() {
    if (!inState(revealTexture, PhotoState::Due)) {
        return;
    }
    maskOnFace = 0;
    dotCounter = 0;
    for (engine::Sprite* point : checkPoint) {
        setState(point, PointState::Counts);
    }
    for (std::size_t k = 1; k < kMaskSlots; ++k) {
        setState(mask[k], MaskState::Off);
        mask[k]->setOpacity(255);
    }
    setState(revealTexture, PhotoState::Fresh);
    revealTexture->clear(0, 0, 0, 0);
    // The banner squeeze must not reach the photograph.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    const float squeeze = scene ? scene->getScaleY() : 1.0f;
    if (scene) scene->setScaleY(1.0f);
    drawPending();
    revealTexture->begin();
    revealTexture->visitNode(background);
    for (const int part : kPhotographParts) {
        revealTexture->visitNode(part == 0 ? bodyMask : characterPart[static_cast<std::size_t>(part)]);
    }
    revealTexture->end();
    drawPending();
    drawPending();
    if (scene) scene->setScaleY(squeeze);
}

void SpaView::Draw_Render() {
    const engine::Vec2 path = drawPos - lastDrawPos;
    const float d = std::sqrt(path.x * path.x + path.y * path.y);
    if (d > 1.0f) {
        const int n = static_cast<int>(d);
        revealTexture->begin();
        // One stamp a unit; the brush itself is stamped, so nothing is made per stamp.
        for (int i = 0; i < n; ++i) {
            brush->setPosition(lastDrawPos + path * (static_cast<float>(i) / d));
            revealTexture->visitNode(brush);
        }
        revealTexture->end();
        drawPending();
        lastDrawPos = drawPos;
    }
    const engine::Rect brushBox = brush->getBoundingBox();
    engine::Sprite* covered = nullptr;
    for (engine::Sprite* point : checkPoint) {
        if (inState(point, PointState::Counts) && brushBox.intersectsRect(point->getBoundingBox())) {
            covered = point;
            break;
        }
    }
    if (!covered) {
        return;
    }
    if (runsNoAction(background)) {
        toolSoundId = playOnce(kMaskSpreadSound);
        background->stopAllActions();
        background->runAction(engine::DelayTime::create(kSpreadSoundRest));
    }
    if (const WashSet* set = washSetOf(selectedTool)) {
        setState(mask[static_cast<std::size_t>(set->maskIndex)], MaskState::On);
    }
    setState(covered, PointState::Covered);
    ++dotCounter;
}

void SpaView::clear() {
    dotCounter = 0;
    unscheduleUpdate();
    revealTexture->clear(0, 0, 0, 0);
}
