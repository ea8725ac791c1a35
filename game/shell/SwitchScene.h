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

// The banner squeeze: anchors the running scene at its top centre and scales it vertically to ScalePixels / 100
// over 0.5 s, storing the target in "Scale_Ratio". With the value already in force nothing happens; with no
// running scene only the value is stored.
void applyBannerSqueeze();
