#pragma once

namespace engine {
class Scene;
}

// The last banner squeeze received from the Java side: n + 1 for the whole number n it sent.
extern float ScalePixels;

// Every scene change: replaces the running scene (nothing is pushed), stops the outgoing scene's own actions,
// puts its vertical scale back to 1 and gives the new scene the stored "Scale_Ratio". A null scene is logged and
// ignored.
void switchScene(engine::Scene* scene);

// Makes switchScene the director's replace hook, so the first scene and every transition's finish go through it.
void installSwitchHook();
