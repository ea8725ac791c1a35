#include "harness/Environment.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/JavaCallbacks.h"
#include "engine/platform/JavaRuntime.h"
#include "engine/runtime/Director.h"
#include "harness/Harness.h"
#include "harness/JavaSide.h"
#ifdef MAKEOVER_HAS_GAME
#include "game/bridge/AndroidJNI.h"
#endif

namespace harness {

namespace {
class GlobalEnvironment : public testing::Environment {
public:
    void SetUp() override {
        engine::LogRecord::setQuiet(true);
        engine::Random::shared().seed(12345);

        // One VM per process, with the Java side's jar; -Xcheck:jni reports any JNI misuse on stdout.
        engine::JavaRuntime::Options java;
        java.checkJni = true;
        engine::JavaRuntime::start(java);
        // Java callbacks made off the engine's thread run at the start of the next frame.
        engine::Director::getInstance()->setFrameStartHook(engine::JavaCallbacks::drain);
#ifdef MAKEOVER_HAS_GAME
        AndroidJNI::registerNatives();
#endif
        // Every harness starts with a fresh Java side.
        Harness::addSetUpHook([](Harness&) { JavaSide::reset(); });
    }
};
}  // namespace

testing::Environment* makeGlobalEnvironment() { return new GlobalEnvironment; }

}  // namespace harness
