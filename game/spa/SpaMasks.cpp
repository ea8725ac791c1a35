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
    if (revealTexture->getTag() != kPhotoDue) {
        return;
    }
    maskOnFace = 0;
    dotCounter = 0;
    for (engine::Sprite* point : checkPoint) {
        point->setTag(kPointCounts);
    }
    for (std::size_t k = 1; k < kMaskSlots; ++k) {
        mask[k]->setTag(kMaskOff);
        mask[k]->setOpacity(255);
    }
    revealTexture->setTag(kPhotoFresh);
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
        if (point->getTag() == kPointCounts && brushBox.intersectsRect(point->getBoundingBox())) {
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
        mask[static_cast<std::size_t>(set->maskIndex)]->setTag(kMaskOn);
    }
    covered->setTag(kPointCovered);
    ++dotCounter;
}

void SpaView::clear() {
    dotCounter = 0;
    unscheduleUpdate();
    revealTexture->clear(0, 0, 0, 0);
}
