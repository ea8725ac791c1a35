/*
 * Finds Java classes and methods for native code, and converts strings and exceptions from Java to
 * C++ and back. A look-up turns a role into a path, finds the class through the class loader or
 * FindClass, then the method ID, and keeps the results, misses included, in maps under one mutex.
 * Changing the loader or a path empties those maps. The mutex is not recursive, so observers are
 * called, and clearException must be called, without holding it.
 */
#include "engine/platform/JniHelper.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/platform/JniText.h"

namespace engine {

namespace {

constexpr const char* TAG = "JniHelper";
constexpr jint JNI_VERSION = JNI_VERSION_1_8;

struct CachedClass {
    jclass global = nullptr;  // null: known to be missing
};

// global is borrowed from the class cache and not owned, so only the entries of classes are
// deleted. The two maps are cleared together, or entries here would keep deleted references.
struct CachedMethod {
    jclass global = nullptr;
    jmethodID id = nullptr;  // null: known to be missing
};

struct State {
    std::mutex mutex;
    std::atomic<JavaVM*> vm{nullptr};  // read without the lock: natives run inside look-ups (class initialisers)
    jobject loader = nullptr;          // global reference, or null for FindClass
    jmethodID loadClass = nullptr;     // ClassLoader.loadClass
    std::map<std::string, std::string> paths;
    std::unordered_map<std::string, CachedClass> classes;
    std::unordered_map<std::string, CachedMethod> methods;
    std::function<void(const JniHelper::LookupFailure&)> observer;
    std::size_t failures = 0;
    jclass throwable = nullptr;  // global reference to java/lang/Throwable
    jmethodID throwableToString = nullptr;
};

State& state() {
    static State s;
    return s;
}

// Threads that the helper attached are detached when they end, so the VM can shut down.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm != nullptr) vm->DetachCurrentThread();
    }
};
// getEnv fills this in only for a thread it attached itself. In a thread attached elsewhere vm
// stays null, and the destructor leaves that thread alone.
thread_local AttachedThread attached;

std::string defaultPath(const std::string& role) { return std::string(MAKEOVER_JAVA_PACKAGE) + "/" + role; }

// ClassLoader.loadClass expects "java.lang.String" where JNI paths say "java/lang/String".
std::string dotted(std::string path) {
    for (char& c : path) {
        if (c == '/') c = '.';
    }
    return path;
}

// Must hold the mutex. Finds a class (global reference) through the loader or FindClass; null when missing, with
// the pending exception cleared.
jclass findClass(State& s, JNIEnv* env, const std::string& path) {
    auto it = s.classes.find(path);
    // A stored null is returned too, so a missing class is searched for once and stays missing
    // until the cache is cleared.
    if (it != s.classes.end()) return it->second.global;
    jclass local = nullptr;
    if (s.loader != nullptr && s.loadClass != nullptr) {
        jstring name = env->NewStringUTF(dotted(path).c_str());
        if (name != nullptr) {
            local = static_cast<jclass>(env->CallObjectMethod(s.loader, s.loadClass, name));
            env->DeleteLocalRef(name);
        }
    } else {
        local = env->FindClass(path.c_str());
    }
    // Cleared by hand, because clearException would lock the mutex that the caller already holds.
    if (env->ExceptionCheck()) {
        // ClassNotFoundException or NoClassDefFoundError: the class is simply not there.
        env->ExceptionClear();
        if (local != nullptr) env->DeleteLocalRef(local);
        local = nullptr;
    }
    jclass global = nullptr;
    if (local != nullptr) {
        // A local reference is valid only in this thread and until the native returns, while the
        // cache is shared between threads and calls; hence the global one.
        global = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
    }
    s.classes[path].global = global;
    return global;
}

// Releases the caller's lock before it logs and calls the observer, so an observer may use
// JniHelper itself. The observer is copied first, while the lock still guards it. Callers must not
// touch the state after this returns.
void reportFailure(State& s, std::unique_lock<std::mutex>& lock, JniHelper::LookupFailure failure, bool noClass) {
    ++s.failures;
    auto observer = s.observer;
    lock.unlock();
    if (noClass) {
        if (failure.method.empty()) {
            syslog(LOG_ERROR, TAG, "Failed to find class %s", failure.className.c_str());
        } else {
            syslog(LOG_ERROR, TAG, "Failed to find class %s (for %s %s)", failure.className.c_str(),
                   failure.method.c_str(), failure.signature.c_str());
        }
    } else {
        syslog(LOG_ERROR, TAG, "Failed to find %s method id of %s.%s %s", failure.isStatic ? "static" : "instance",
               failure.className.c_str(), failure.method.c_str(), failure.signature.c_str());
    }
    if (observer) observer(failure);
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) { state().vm.store(vm); }

JavaVM* JniHelper::getJavaVM() { return state().vm.load(); }

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = getJavaVM();
    if (vm == nullptr) return nullptr;
    JNIEnv* env = nullptr;
    // An environment belongs to one thread, so it is asked for on each call and not stored.
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION);
    if (rc == JNI_OK) return env;
    if (rc == JNI_EDETACHED) {
        // A daemon thread does not keep the VM from shutting down at process exit.
        if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) {
            // Marks the thread as attached here, so that it is detached when it ends.
            attached.vm = vm;
            return env;
        }
    }
    syslog(LOG_ERROR, TAG, "Failed to get the JNI environment of this thread (%d)", int(rc));
    return nullptr;
}

void JniHelper::setClassLoader(jobject loader) {
    JNIEnv* env = getEnv();
    if (env == nullptr) return;
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.loader != nullptr) env->DeleteGlobalRef(s.loader);
    s.loader = nullptr;
    s.loadClass = nullptr;
    if (loader != nullptr) {
        jclass loaderClass = env->FindClass("java/lang/ClassLoader");
        if (loaderClass != nullptr) {
            s.loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
            env->DeleteLocalRef(loaderClass);
        }
        if (env->ExceptionCheck()) env->ExceptionClear();
        // findClass needs both the loader and the method ID. Without the ID the loader stays null
        // and look-ups fall back to FindClass.
        if (s.loadClass != nullptr) s.loader = env->NewGlobalRef(loader);
    }
    // The cached classes came through the former loader, so they are dropped with their method
    // IDs. A classID handed out earlier must not be used after this.
    for (auto& [path, c] : s.classes) {
        if (c.global != nullptr) env->DeleteGlobalRef(c.global);
    }
    s.classes.clear();
    s.methods.clear();
}

void JniHelper::setClassPath(const std::string& role, const std::string& path) {
    {
        State& s = state();
        // The inner scope ends the lock before clearCache, which takes the same mutex.
        std::lock_guard<std::mutex> lock(s.mutex);
        s.paths[role] = path;
    }
    clearCache();
}

std::string JniHelper::classPath(const std::string& role) {
    // A name with a slash is already a path: "java/lang/String" comes back as it is, while
    // "CallLog" is looked up in paths and, if not set there, gets the default package in front.
    if (role.find('/') != std::string::npos) return role;
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.paths.find(role);
    return it != s.paths.end() ? it->second : defaultPath(role);
}

std::string JniHelper::classSignature(const std::string& role) { return "L" + classPath(role) + ";"; }

void JniHelper::resetClassPaths() {
    {
        State& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.paths.clear();
    }
    clearCache();
}

jclass JniHelper::getClassID(const char* className) {
    const std::string path = classPath(className != nullptr ? className : "");
    JNIEnv* env = getEnv();
    State& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    jclass cls = env != nullptr ? findClass(s, env, path) : nullptr;
    if (cls == nullptr) reportFailure(s, lock, {path, "", "", true}, true);
    // The reference stays owned by the cache: callers must not delete it, and it ends when the
    // cache is cleared.
    return cls;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    return lookUp(info, className, methodName, signature, true);
}

bool JniHelper::getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature) {
    return lookUp(info, className, methodName, signature, false);
}

bool JniHelper::lookUp(JniMethodInfo& info, const char* className, const char* methodName, const char* signature,
                       bool isStatic) {
    // Reset first, so a failed look-up leaves nothing from an earlier one in info.
    info = JniMethodInfo{};
    const std::string path = classPath(className != nullptr ? className : "");
    const std::string method = methodName != nullptr ? methodName : "";
    const std::string sig = signature != nullptr ? signature : "";
    JNIEnv* env = getEnv();
    State& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    // Nothing is cached in this case, so the same look-up can succeed once there is a VM.
    if (env == nullptr) {
        ++s.failures;
        auto observer = s.observer;
        lock.unlock();
        syslog(LOG_ERROR, TAG, "No Java VM: %s.%s skipped", path.c_str(), method.c_str());
        if (observer) observer({path, method, sig, isStatic});
        return false;
    }
    std::string key = path;
    // The NULs keep path, method and signature apart. The length 2 makes append take the suffix's
    // own leading NUL, and its s or i separates a static method from an instance method of the
    // same name and signature.
    key.append(1, '\0').append(method).append(1, '\0').append(sig).append(isStatic ? "\0s" : "\0i", 2);
    auto it = s.methods.find(key);
    if (it == s.methods.end()) {
        CachedMethod m;
        m.global = findClass(s, env, path);
        if (m.global != nullptr) {
            // Getting a method ID initialises the class, so Java static initialisers can run here
            // while the mutex is held; a native they call must not take it.
            m.id = isStatic ? env->GetStaticMethodID(m.global, method.c_str(), sig.c_str())
                            : env->GetMethodID(m.global, method.c_str(), sig.c_str());
            if (env->ExceptionCheck()) {
                // NoSuchMethodError: the Java side lacks this method (or has it with another signature).
                env->ExceptionClear();
                m.id = nullptr;
            }
        }
        it = s.methods.emplace(std::move(key), m).first;
    }
    const CachedMethod& m = it->second;
    // Cached misses come through here as well, so each failing look-up is counted and reported
    // although Java was asked only once.
    if (m.global == nullptr || m.id == nullptr) {
        reportFailure(s, lock, {path, method, sig, isStatic}, m.global == nullptr);
        return false;
    }
    info.env = env;
    info.classID = m.global;
    info.methodID = m.id;
    return true;
}

jstring JniHelper::newString(JNIEnv* env, const std::string& text) {
    if (env == nullptr) return nullptr;
    bool ascii = true;
    for (char c : text) {
        // Plain ASCII is the same in both encodings and takes the short way. "é" is the bytes C3
        // A9 in UTF-8, so its first byte fails the test and the text is sent as one UTF-16 unit.
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\0') {
            ascii = false;
            break;
        }
    }
    jstring j = nullptr;
    if (ascii) {
        j = env->NewStringUTF(text.c_str());
    } else {
        // The VM's "UTF" is modified UTF-8; real UTF-8 (and NULs) go through UTF-16.
        std::u16string u = utf8ToUtf16(text);
        j = env->NewString(reinterpret_cast<const jchar*>(u.data()), jsize(u.size()));
    }
    if (clearException(env, "NewString")) {
        if (j != nullptr) env->DeleteLocalRef(j);
        return nullptr;
    }
    return j;
}

std::string JniHelper::jstring2string(JNIEnv* env, jstring text) {
    if (env == nullptr || text == nullptr) return "";
    // The length is in UTF-16 units, so a character outside the basic plane counts as two.
    // GetStringRegion copies into our own buffer, which leaves nothing to release.
    jsize n = env->GetStringLength(text);
    std::u16string u(std::size_t(n), u'\0');
    if (n > 0) env->GetStringRegion(text, 0, n, reinterpret_cast<jchar*>(u.data()));
    if (clearException(env, "GetStringRegion")) return "";
    return utf16ToUtf8(u);
}

std::string JniHelper::jstring2string(jstring text) { return jstring2string(getEnv(), text); }

bool JniHelper::clearException(JNIEnv* env, const char* what) {
    if (env == nullptr || !env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before the look-ups below, which may not run with an exception pending; thrown keeps
    // the object for its message.
    env->ExceptionClear();
    std::string text = "an exception";
    if (thrown != nullptr) {
        State& s = state();
        jmethodID toString = nullptr;
        {
            // The lock covers only the one-time look-up of Throwable.toString. The call itself
            // comes after it, as toString is Java code that may throw or enter a native.
            std::lock_guard<std::mutex> lock(s.mutex);
            if (s.throwable == nullptr) {
                jclass local = env->FindClass("java/lang/Throwable");
                if (local != nullptr) {
                    s.throwable = static_cast<jclass>(env->NewGlobalRef(local));
                    s.throwableToString = env->GetMethodID(local, "toString", "()Ljava/lang/String;");
                    env->DeleteLocalRef(local);
                }
                if (env->ExceptionCheck()) env->ExceptionClear();
            }
            toString = s.throwableToString;
        }
        if (toString != nullptr) {
            auto message = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
            // If toString throws as well, that exception is dropped and the general wording stays
            // in the log line.
            if (env->ExceptionCheck()) {
                env->ExceptionClear();
            } else if (message != nullptr) {
                text = jstring2string(env, message);
            }
            if (message != nullptr) env->DeleteLocalRef(message);
        }
        env->DeleteLocalRef(thrown);
    }
    syslog(LOG_ERROR, TAG, "%s threw %s; cleared", what != nullptr ? what : "a Java call", text.c_str());
    return true;
}

bool JniHelper::callVoidMethod(jobject obj, const char* cls, const char* method, const char* sig) {
    if (obj == nullptr) return false;
    JniMethodInfo mi;
    if (!getMethodInfo(mi, cls, method, sig)) return false;
    // No arguments are passed, so sig must have an empty parameter list, such as "()V", and obj
    // must be an instance of cls.
    mi.env->CallVoidMethod(obj, mi.methodID);
    std::string what = classPath(cls) + "." + method;
    return !clearException(mi.env, what.c_str());
}

void JniHelper::setLookupFailureObserver(std::function<void(const LookupFailure&)> fn) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.observer = std::move(fn);
}

std::size_t JniHelper::lookupFailureCount() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.failures;
}

void JniHelper::clearCache() {
    JNIEnv* env = getEnv();
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // References can be deleted only through an environment; without one just the maps are
    // emptied. The failure count is kept either way.
    if (env != nullptr) {
        for (auto& [path, c] : s.classes) {
            if (c.global != nullptr) env->DeleteGlobalRef(c.global);
        }
    }
    s.classes.clear();
    s.methods.clear();
}

}  // namespace engine
