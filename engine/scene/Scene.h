#pragma once
#include "engine/scene/Node.h"

namespace engine {

// A screen's root: content size = window, anchor (0.5,0.5) used only as the pivot of scale and rotation.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    // True for transition scenes (the director asks when swapping).
    virtual bool isTransition() const { return false; }
};

}  // namespace engine
