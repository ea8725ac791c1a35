#pragma once
#include <jni.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <tuple>

#include "engine/platform/JniLocalRef.h"

namespace engine {

// A looked-up Java method: this thread's environment, the class and the method id. The class is a global
// reference that the helper keeps for the whole run: callers never delete it.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// The one way into Java: environments, class and method look-up through the app's class loader and a table of
// class paths, text conversion, and exception and local-reference hygiene around every look-up and call. A missing
// class or method logs one line, clears the pending Java exception and reports failure, so the caller skips the
// call; an exception thrown by a called method is logged and cleared.
class JniHelper {
public:
    // The VM of this process (set once it is created).
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The environment of the calling thread, attaching the thread when needed; null without a VM.
    static JNIEnv* getEnv();

    // The class loader that finds the app's classes (the helper keeps a global reference); null uses FindClass.
    static void setClassLoader(jobject loader);

    // Class paths by role ("HostActivity" -> "<package>/HostActivity"): a Java-side setting, kept in one table.
    // Changing it forgets the cached look-ups.
    static void setClassPath(const std::string& role, const std::string& path);
    // The slash-form path of a role; a name holding a '/' is already a path and comes back as it is.
    static std::string classPath(const std::string& role);
    // "L<path>;", the type of a role's objects in a signature.
    static std::string classSignature(const std::string& role);
    // Back to the default table: every role in the build's Java package.
    static void resetClassPaths();

    // The class of a role or path as a global reference the helper keeps; null, with one log line, when missing.
    static jclass getClassID(const char* className);

    // Looks up a static method by class (role or path), name and signature. Method ids are cached, so a call that
    // repeats every frame costs no look-up after the first.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    // The same for an instance method.
    static bool getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature);

    // A Java string of UTF-8 text (a local reference the caller owns); null, logged, when it cannot be made.
    static jstring newString(JNIEnv* env, const std::string& text);
    // UTF-8 text of a Java string; "" for null.
    static std::string jstring2string(JNIEnv* env, jstring text);
    static std::string jstring2string(jstring text);

    // When an exception is pending: logs it as thrown by `what`, clears it and returns true.
    static bool clearException(JNIEnv* env, const char* what);

    // Calls a static method with text (std::string, const char*), int, long long, bool or float arguments; every
    // local reference made is deleted. Each is false / empty / 0 when the method is missing or threw.
    template <typename... A>
    static bool callStaticVoidMethod(const char* cls, const char* method, const char* sig, const A&... args);
    template <typename... A>
    static JniLocalRef<jobject> callStaticObjectMethod(const char* cls, const char* method, const char* sig,
                                                       const A&... args);
    template <typename... A>
    static std::string callStaticStringMethod(const char* cls, const char* method, const char* sig, const A&... args);
    template <typename... A>
    static bool callStaticBooleanMethod(const char* cls, const char* method, const char* sig, const A&... args);
    template <typename... A>
    static int callStaticIntMethod(const char* cls, const char* method, const char* sig, const A&... args);
    // Calls an instance method "()V" of obj, looked up on the class of the role or path.
    static bool callVoidMethod(jobject obj, const char* cls, const char* method, const char* sig);

    // A look-up that failed (the call it served was skipped).
    struct LookupFailure {
        std::string className;  // the slash-form path
        std::string method;
        std::string signature;
        bool isStatic = true;
    };
    // Told of every failed look-up (the host's trace).
    static void setLookupFailureObserver(std::function<void(const LookupFailure&)> fn);
    // Failed look-ups since the start.
    static std::size_t lookupFailureCount();
    // Forgets cached classes and method ids.
    static void clearCache();

private:
    static bool lookUp(JniMethodInfo& info, const char* className, const char* methodName, const char* signature,
                       bool isStatic);
    template <typename R, typename Call, typename... A>
    static R callStatic(R failed, const char* cls, const char* method, const char* sig, Call call, const A&... args);
};

namespace jni_detail {

// The local references made for one call's arguments, deleted when the call is over.
template <std::size_t N>
struct ArgLocals {
    JNIEnv* env = nullptr;
    std::array<jobject, N + 1> refs{};
    std::size_t count = 0;
    bool failed = false;
    explicit ArgLocals(JNIEnv* e) : env(e) {}
    ArgLocals(const ArgLocals&) = delete;
    ArgLocals& operator=(const ArgLocals&) = delete;
    ~ArgLocals() {
        for (std::size_t i = 0; i < count; ++i) env->DeleteLocalRef(refs[i]);
    }
    jstring text(const std::string& s) {
        jstring j = JniHelper::newString(env, s);
        if (j == nullptr) {
            failed = true;
        } else {
            refs[count++] = j;
        }
        return j;
    }
};

template <std::size_t N>
jstring toJava(ArgLocals<N>& l, const std::string& s) {
    return l.text(s);
}
template <std::size_t N>
jstring toJava(ArgLocals<N>& l, const char* s) {
    return l.text(s != nullptr ? std::string(s) : std::string());
}
template <std::size_t N>
jint toJava(ArgLocals<N>&, int v) {
    return jint(v);
}
template <std::size_t N>
jlong toJava(ArgLocals<N>&, long long v) {
    return jlong(v);
}
template <std::size_t N>
jboolean toJava(ArgLocals<N>&, bool v) {
    return v ? JNI_TRUE : JNI_FALSE;
}
// Floats travel through C varargs as doubles, which is what the VM reads for 'F'.
template <std::size_t N>
double toJava(ArgLocals<N>&, float v) {
    return double(v);
}

}  // namespace jni_detail

template <typename R, typename Call, typename... A>
R JniHelper::callStatic(R failed, const char* cls, const char* method, const char* sig, Call call, const A&... args) {
    JniMethodInfo mi;
    if (!getStaticMethodInfo(mi, cls, method, sig)) return failed;
    jni_detail::ArgLocals<sizeof...(A)> locals(mi.env);
    // Braced initialisation converts the arguments left to right.
    auto converted = std::tuple{jni_detail::toJava(locals, args)...};
    if (locals.failed) return failed;
    std::string what = classPath(cls) + "." + method;
    return std::apply([&](auto... j) { return call(mi, what.c_str(), j...); }, converted);
}

template <typename... A>
bool JniHelper::callStaticVoidMethod(const char* cls, const char* method, const char* sig, const A&... args) {
    return callStatic(
        false, cls, method, sig,
        [](JniMethodInfo& mi, const char* what, auto... j) {
            mi.env->CallStaticVoidMethod(mi.classID, mi.methodID, j...);
            return !clearException(mi.env, what);
        },
        args...);
}

template <typename... A>
JniLocalRef<jobject> JniHelper::callStaticObjectMethod(const char* cls, const char* method, const char* sig,
                                                       const A&... args) {
    return callStatic(
        JniLocalRef<jobject>(), cls, method, sig,
        [](JniMethodInfo& mi, const char* what, auto... j) {
            JniLocalRef<jobject> r(mi.env, mi.env->CallStaticObjectMethod(mi.classID, mi.methodID, j...));
            if (clearException(mi.env, what)) return JniLocalRef<jobject>();
            return r;
        },
        args...);
}

template <typename... A>
std::string JniHelper::callStaticStringMethod(const char* cls, const char* method, const char* sig, const A&... args) {
    return callStatic(
        std::string(), cls, method, sig,
        [](JniMethodInfo& mi, const char* what, auto... j) {
            JniLocalRef<jobject> r(mi.env, mi.env->CallStaticObjectMethod(mi.classID, mi.methodID, j...));
            if (clearException(mi.env, what)) return std::string();
            return jstring2string(mi.env, static_cast<jstring>(r.get()));
        },
        args...);
}

template <typename... A>
bool JniHelper::callStaticBooleanMethod(const char* cls, const char* method, const char* sig, const A&... args) {
    return callStatic(
        false, cls, method, sig,
        [](JniMethodInfo& mi, const char* what, auto... j) {
            jboolean r = mi.env->CallStaticBooleanMethod(mi.classID, mi.methodID, j...);
            if (clearException(mi.env, what)) return false;
            return r == JNI_TRUE;
        },
        args...);
}

template <typename... A>
int JniHelper::callStaticIntMethod(const char* cls, const char* method, const char* sig, const A&... args) {
    return callStatic(
        0, cls, method, sig,
        [](JniMethodInfo& mi, const char* what, auto... j) {
            jint r = mi.env->CallStaticIntMethod(mi.classID, mi.methodID, j...);
            if (clearException(mi.env, what)) return 0;
            return int(r);
        },
        args...);
}

}  // namespace engine
