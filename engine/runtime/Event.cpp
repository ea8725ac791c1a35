/*
 * Converts the view points stored in a touch to design points on each request, so the result
 * follows the director's current view settings. The listener factories return autoreleased
 * objects, which need another owner to outlive the pool drain.
 */
#include "engine/runtime/Event.h"

#include "engine/runtime/Director.h"

namespace engine {

namespace {
// Frame point (y down) to design GL point (y up).
Vec2 viewToGL(const Vec2& view) {
    Director* d = Director::getInstance();
    const GLView* glView = d->getOpenGLView();
    // Scaling comes before the flip, since the flip uses the design height: (100, 50) in a 384 x
    // 512 frame becomes (200, 100), then (200, 924) for a 768 x 1024 design.
    return d->convertToGL(glView ? glView->frameToDesign(view) : view);
}
}  // namespace

Vec2 Touch::getLocation() const { return viewToGL(view_); }
Vec2 Touch::getPreviousLocation() const { return viewToGL(prevView_); }
Vec2 Touch::getStartLocation() const { return viewToGL(startView_); }

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* l = new EventListenerTouchOneByOne();
    l->autorelease();
    return l;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    auto* l = new EventListenerTouchAllAtOnce();
    l->autorelease();
    return l;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* l = new EventListenerKeyboard();
    l->autorelease();
    return l;
}

}  // namespace engine
