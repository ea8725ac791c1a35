#pragma once
#include <jni.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The embedded Java VM of this process with the Java side's jar on its class path: made once, it registers the
// natives through which the Java side reaches the engine (the key-value store, the frame counter) and reads back
// the record of the calls the Java side received.
class JavaRuntime {
public:
    struct Options {
        std::string classPath = MAKEOVER_JAR;   // the Java side's jar
        bool checkJni = false;                  // -Xcheck:jni (the tests)
        std::vector<std::string> extraOptions;  // further VM options
    };

    // Creates the VM (at most once per process), names the calling thread the engine's thread and registers the
    // engine's natives; true when a VM runs afterwards. A later call keeps the running VM and its options.
    static bool start(const Options& options);
    static bool start() { return start(Options{}); }
    static bool isRunning();

    // Registers natives of a class (a role of the class path table or a path); false, with one log line, when the
    // class or a method is missing.
    static bool registerNatives(const char* className, const JNINativeMethod* methods, int count);

    // One call recorded by the Java side.
    struct Call {
        int64_t seq = 0;
        int64_t frame = 0;      // the engine's frame when it arrived (-1 when unknown)
        std::string kind;       // "static", "instance" or "callback"
        std::string className;  // simple name, "throwing.HostActivity" for the test variants
        std::string method;
        std::string signature;
        std::vector<std::string> args;
    };
    // Calls recorded after sequence number afterSeq, oldest first.
    static std::vector<Call> calls(int64_t afterSeq = 0);
    // Sequence number of the latest recorded call (0 before any).
    static int64_t lastCallSeq();
    // Forgets the recorded calls.
    static void clearCalls();

    // The device language the Java side reports.
    static void setDeviceLanguage(const std::string& code);

    // Live JNI local references of every thread, counted through the VM's tool interface; -1 when it cannot tell.
    static int localReferenceCount();
};

}  // namespace engine
