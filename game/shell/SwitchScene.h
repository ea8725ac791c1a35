#pragma once

namespace engine {
class Scene;
}

// Every scene change: replaces the running scene (nothing is pushed), stops the outgoing scene's own actions,
// puts its vertical scale back to 1 and gives the new scene the stored "Scale_Ratio". A null scene is logged and
// ignored.
void switchScene(engine::Scene* scene);

// Makes switchScene the director's replace hook, so the first scene and every transition's finish go through it.
void installSwitchHook();
