/*
 * Calls the static methods of the Java analytics class. The functions share one path: find fills a
 * JniMethodInfo with the environment, class and method, the arguments become Java values, the call
 * is made, and a pending Java exception is cleared. A failed lookup or string conversion ends the
 * function before the call, so analytics trouble does not reach the game.
 */
#include "game/bridge/GoogleAnalyticsJni.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/JniHelper.h"

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

constexpr const char* TAG = "GoogleAnalyticsJni";
constexpr const char* BRIDGE = "AnalyticsBridge";

// Looks the method up; on failure writes the layer's own line and gives false.
bool find(JniMethodInfo& mi, const char* method, const char* signature) {
    // On success mi holds the env, classID and methodID that the caller uses next; on failure the
    // caller must not use them.
    if (JniHelper::getStaticMethodInfo(mi, BRIDGE, method, signature)) return true;
    engine::syslog(engine::LOG_DEBUG, TAG, "Failed to find static method of %s", method);
    return false;
}

// Builds the label for the exception check, for example "AnalyticsBridge.sendScreen".
std::string what(const char* method) { return std::string(BRIDGE) + "." + method; }

// Constructing a std::string from a null pointer is undefined, so null is turned into an empty
// string and Java receives an empty String rather than null.
std::string text(const char* s) { return s != nullptr ? std::string(s) : std::string(); }

}  // namespace

void setTrackerWithTrackingIdJni(const char* trackingId) {
    JniMethodInfo mi;
    if (!find(mi, "setTrackerWithTrackingId", "(Ljava/lang/String;)V")) return;
    jstring id = JniHelper::newString(mi.env, text(trackingId));
    if (id == nullptr) return;
    mi.env->CallStaticVoidMethod(mi.classID, mi.methodID, id);
    // A pending exception has to be cleared before other JNI work, since most JNI functions may
    // not be called while one is outstanding.
    JniHelper::clearException(mi.env, what("setTrackerWithTrackingId").c_str());
    // Native code that stays on the engine's thread may not return to Java for a long time, so the
    // reference is deleted here instead of piling up.
    mi.env->DeleteLocalRef(id);
}

void sendScreenJni(const char* screenName) {
    engine::syslog(engine::LOG_DEBUG, TAG, "called");
    JniMethodInfo mi;
    if (!find(mi, "sendScreen", "(Ljava/lang/String;)V")) return;
    jstring name = JniHelper::newString(mi.env, text(screenName));
    if (name == nullptr) return;
    mi.env->CallStaticVoidMethod(mi.classID, mi.methodID, name);
    JniHelper::clearException(mi.env, what("sendScreen").c_str());
    mi.env->DeleteLocalRef(name);
}

void sendEventJni(const char* category, const char* action, const char* label, int value) {
    JniMethodInfo mi;
    if (!find(mi, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V")) return;
    // The three wrappers own their references and release them on scope exit, which also covers
    // the early return when only some of the strings could be made.
    engine::JniLocalRef<jstring> c(mi.env, JniHelper::newString(mi.env, text(category)));
    engine::JniLocalRef<jstring> a(mi.env, JniHelper::newString(mi.env, text(action)));
    engine::JniLocalRef<jstring> l(mi.env, JniHelper::newString(mi.env, text(label)));
    if (!c || !a || !l) return;
    // The call is variadic, so argument order and types must follow the signature above: three
    // strings, then an int.
    mi.env->CallStaticVoidMethod(mi.classID, mi.methodID, c.get(), a.get(), l.get(), jint(value));
    JniHelper::clearException(mi.env, what("sendEvent").c_str());
}

void setDispatchIntervalJni(int seconds) {
    JniMethodInfo mi;
    if (!find(mi, "setDispatchInterval", "(I)V")) return;
    mi.env->CallStaticVoidMethod(mi.classID, mi.methodID, jint(seconds));
    JniHelper::clearException(mi.env, what("setDispatchInterval").c_str());
}

void setTrackUncaughtExceptionsJni(bool on) {
    JniMethodInfo mi;
    if (!find(mi, "setTrackUncaughtExceptions", "(Z)V")) return;
    // Maps the C++ bool to the JNI constants that the "(Z)V" signature expects.
    mi.env->CallStaticVoidMethod(mi.classID, mi.methodID, on ? JNI_TRUE : JNI_FALSE);
    JniHelper::clearException(mi.env, what("setTrackUncaughtExceptions").c_str());
}

void setCustomDimensionJni(int index, const char* value) {
    JniMethodInfo mi;
    if (!find(mi, "setCustomDimension", "(ILjava/lang/String;)V")) return;
    engine::JniLocalRef<jstring> v(mi.env, JniHelper::newString(mi.env, text(value)));
    if (!v) return;
    // The int goes first, as in the signature; v keeps its reference until after the exception
    // check.
    mi.env->CallStaticVoidMethod(mi.classID, mi.methodID, jint(index), v.get());
    JniHelper::clearException(mi.env, what("setCustomDimension").c_str());
}
