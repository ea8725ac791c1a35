/*
 * Receives the Java side's calls and turns them into changes of game state. Each JNI entry point
 * hands its work to runOnEngineThread, so the store, the scene and the message boxes are not
 * touched from a Java thread. Results reach the rest of the game through ScalePixels and flushed
 * keys of the key-value store. registerNatives has to run before Java can make these calls.
 */
#include "game/bridge/AndroidJNI.h"

#include <jni.h>

#include <charconv>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/platform/JavaCallbacks.h"
#include "engine/platform/JavaRuntime.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/MessageBox.h"
#include "game/bridge/demoClass.h"

using engine::JavaCallbacks;
using engine::JniHelper;

namespace {

// The JNI entry points: copy the arguments out of Java, then act on the engine's thread.
void JNICALL nativeScaleMyView(JNIEnv* env, jclass, jstring text) {
    // The jstring is a local reference, valid only during this call and on this thread, so its
    // text is copied into the lambda now; the lambda may run as late as the next frame.
    JavaCallbacks::runOnEngineThread([t = JniHelper::jstring2string(env, text)] { AndroidJNI::ScaleMyView(t); });
}
void JNICALL nativeCamaraCallback(JNIEnv*, jclass) { JavaCallbacks::runOnEngineThread(AndroidJNI::CamaraCallback); }
void JNICALL nativeAdAvailable(JNIEnv*, jclass) { JavaCallbacks::runOnEngineThread(AndroidJNI::isAdColonyAdAvailable); }
void JNICALL nativeVideoShown(JNIEnv*, jclass) { JavaCallbacks::runOnEngineThread(AndroidJNI::AdColonyVideoShown); }
void JNICALL nativeShareDone(JNIEnv*, jclass) { JavaCallbacks::runOnEngineThread(AndroidJNI::saveShareCallback); }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

// Trims the blanks, allows one '+' and demands that from_chars use up all that remains: " +42 "
// gives 42, while "12.5" stops at the dot and fails. On failure n keeps its value.
bool AndroidJNI::parseSqueeze(const std::string& text, int& n) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && isSpace(*first)) ++first;
    while (last > first && isSpace(last[-1])) --last;
    // from_chars takes a minus sign but no plus, so the plus is skipped by hand. "+-5" then parses
    // as -5 and falls to the range test.
    if (first < last && *first == '+') ++first;
    long long value = -1;
    auto [end, err] = std::from_chars(first, last, value);
    // A number too large for long long is reported in err, so it is refused rather than wrapped.
    if (err != std::errc() || end != last || first == last || value < 0 || value > 99) return false;
    n = int(value);
    return true;
}

void AndroidJNI::ScaleMyView(const std::string& text) {
    int n = 0;
    if (!parseSqueeze(text, n)) {
        // The precision caps the echoed text at 40 bytes.
        engine::log("ScaleMyView ignored \"%.40s\": not a whole number from 0 to 99", text.c_str());
        return;
    }
    // The added 1 keeps the scale above zero: 0 becomes 1, a scale of 0.01, and 99 becomes 100,
    // full height. ScaleMyView_Global takes no argument and reads this variable, so it is set
    // first.
    ScalePixels = float(n + 1);
    demoClass::ScaleMyView_Global();
    engine::log("%d View Scale", n);
}

void AndroidJNI::CamaraCallback() {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    store.setIntegerForKey("Photo_Take", 1);
    store.flush();
    engine::log("camara final redirect");
    engine::log("IMAGE CAPTURED");
}

void AndroidJNI::isAdColonyAdAvailable() {
    engine::MessageBox("AdColony ad Available", "AdColony ad Available");
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    store.setBoolForKey("isAdColonyAdAvailable", true);
    store.flush();
}

void AndroidJNI::AdColonyVideoShown() {
    engine::MessageBox("AdColony Video Compelte", "AdColony Video Compelte");
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    store.setBoolForKey("isAdColonyAdAvailable", false);
    store.flush();
}

void AndroidJNI::saveShareCallback() { engine::log("Sharing Done"); }

bool AndroidJNI::registerNatives() {
    // Names and signatures must match the static native methods declared in Java, or registration
    // fails. The const_casts serve JNI headers that declare these fields as plain char*.
    static const JNINativeMethod methods[] = {
        {const_cast<char*>("ScaleMyView"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(nativeScaleMyView)},
        {const_cast<char*>("CamaraCallback"), const_cast<char*>("()V"), reinterpret_cast<void*>(nativeCamaraCallback)},
        {const_cast<char*>("isAdColonyAdAvailable"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(nativeAdAvailable)},
        {const_cast<char*>("AdColonyVideoShown"), const_cast<char*>("()V"), reinterpret_cast<void*>(nativeVideoShown)},
        {const_cast<char*>("saveShareCallback"), const_cast<char*>("()V"), reinterpret_cast<void*>(nativeShareDone)},
    };
    return engine::JavaRuntime::registerNatives("AndroidJNI", methods, int(std::size(methods)));
}
