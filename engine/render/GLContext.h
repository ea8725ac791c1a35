#pragma once

namespace engine {

class GLProgram;

// The one GL ES 2 context of the process: the host's window context, or a headless EGL one made on demand.
// Every texture, program and framebuffer lives in it, so render textures work with or without a renderer.
class GLContext {
public:
    static GLContext& shared();
    // Makes sure a context is current: the adopted one, or a new surfaceless EGL context. False (one log line) when
    // none can be made.
    bool ensure();
    // Takes the context current on this thread (made by the host) as the process's context.
    void adoptCurrent();
    // True once a context exists and until the process starts to exit.
    bool isAlive() const { return ready_ && !exiting_; }
    bool isHeadless() const { return headless_; }
    // The plain sprite program (compiled on first use).
    GLProgram* defaultProgram();
    // A 1x1 white texture for untextured quads.
    unsigned whiteTexture();
    // Index buffer for up to maxQuads quads (two triangles each).
    unsigned quadIndexBuffer(unsigned maxQuads);
    // Called once at exit: GL objects are no longer deleted.
    void markExiting() { exiting_ = true; }

private:
    GLContext() = default;
    bool createHeadless();

    void* display_ = nullptr;
    void* context_ = nullptr;
    bool ready_ = false;
    bool failed_ = false;
    bool headless_ = false;
    bool exiting_ = false;
    GLProgram* defaultProgram_ = nullptr;  // retained for the process
    unsigned white_ = 0;
    unsigned indices_ = 0;
    unsigned indexCapacity_ = 0;
};

}  // namespace engine
