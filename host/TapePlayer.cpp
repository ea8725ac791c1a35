/*
 * Plays a tape into the running game. The constructor makes its own list in which each tap is a
 * press and a release, and delivery walks that list with an index that only moves forward, so an
 * event is handed over once. Touches and back keys wait in the dispatcher's queue, callbacks,
 * camera answers and lifecycle changes are called directly, and shot names are collected for the
 * caller.
 */
#include "host/TapePlayer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/EventDispatcher.h"
#include "game/allclasses/Canvas.h"
#include "game/app/AppLaunch.h"

namespace {

constexpr int kBackKey = engine::kKeyBack;
// The tape's finger (the window's mouse is finger 0).
constexpr int kTapeFinger = 1;

// Design units (origin bottom left) to view units (y down).
engine::Vec2 designToView(float x, float y) { return engine::Vec2(x, kDesignHeight - y); }

}  // namespace

TapePlayer::TapePlayer(const Tape& tape) : name_(tape.name()) {
    for (const auto& e : tape.events()) {
        if (e.kind != TapeEvent::Kind::TAP) {
            events_.push_back(e);
            continue;
        }
        TapeEvent down = e, up = e;
        down.kind = TapeEvent::Kind::DOWN;
        up.kind = TapeEvent::Kind::UP;
        up.frame = e.frame + 1;
        events_.push_back(down);
        events_.push_back(up);
    }
    // Splitting a tap can leave the list out of order: a tap and then a shot on frame 5 become
    // down 5, up 6, shot 5. The stable sort makes that down 5, shot 5, up 6, and keeps the up
    // ahead of frame 6 events written after the tap.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const TapeEvent& a, const TapeEvent& b) { return a.frame < b.frame; });
}

void TapePlayer::deliver(long frame, std::vector<std::string>& shots) {
    // Compares with <=, so events of frames the caller jumped over are delivered late instead of
    // blocking those behind them.
    for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) deliverOne(events_[next_], shots);
}

void TapePlayer::deliverOne(const TapeEvent& e, std::vector<std::string>& shots) {
    auto& input = engine::EventDispatcher::instance();
    switch (e.kind) {
    case TapeEvent::Kind::DOWN:
        input.queueTouchBegan(kTapeFinger, designToView(e.x, e.y));
        break;
    case TapeEvent::Kind::MOVE:
        input.queueTouchMoved(kTapeFinger, designToView(e.x, e.y));
        break;
    case TapeEvent::Kind::UP:
        input.queueTouchEnded(kTapeFinger, designToView(e.x, e.y));
        break;
    case TapeEvent::Kind::CANCEL:
        input.queueTouchCancelled(kTapeFinger, designToView(e.x, e.y));
        break;
    case TapeEvent::Kind::TAP:
        // The constructor has replaced every tap, so there is nothing to send here.
        break;
    case TapeEvent::Kind::BACK:
        input.queueKeyPressed(kBackKey);
        input.queueKeyReleased(kBackKey);
        break;
    case TapeEvent::Kind::BACKGROUND:
        appEnterBackground();
        break;
    case TapeEvent::Kind::FOREGROUND:
        appEnterForeground();
        break;
    case TapeEvent::Kind::CALLBACK:
        // An unknown callback is logged with its tape line and playback goes on.
        if (!fireJavaCallback(e.name, e.text))
            engine::log("%s:%d: AndroidJNI has no callback %s", name_.c_str(), e.line, e.name.c_str());
        break;
    case TapeEvent::Kind::CAMERA:
        if (!(e.name == "take" ? desktopCameraTake() : desktopCameraEmpty()))
            engine::log("%s:%d: camera %s, but no camera is waiting", name_.c_str(), e.line, e.name.c_str());
        break;
    case TapeEvent::Kind::SHOT:
        shots.push_back(e.name);
        break;
    }
}
