/*
 * Starts or adopts the process's one Java VM and joins it to the engine in both directions. start
 * keeps the VM in a mutex-guarded state object, hands it and the system class loader to JniHelper,
 * names the engine's thread, and then registers natives through which Java code reads the frame
 * count and uses the key-value store. Store writes pass through JavaCallbacks to the engine's
 * thread. In the other direction, the record of calls is fetched from Java as one text and split
 * into fields, so start has to come before those queries.
 */
#include "engine/platform/JavaRuntime.h"

#include <jvmti.h>

#include <cstdlib>
#include <iterator>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JavaCallbacks.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Director.h"

namespace engine {

namespace {

constexpr const char* TAG = "JavaRuntime";

// The mutex guards the three fields below it. A non-null vm means a VM was created or adopted, and
// nothing here sets it back to null after that.
struct Runtime {
    std::mutex mutex;
    JavaVM* vm = nullptr;
    jvmtiEnv* jvmti = nullptr;
    // Set at the first attempt to get the tool interface, whether it succeeds or not, so a failure
    // is not retried.
    bool jvmtiTried = false;
};

// A function-local static is built on first use, and C++ makes that safe when several threads
// arrive together.
Runtime& runtime() {
    static Runtime r;
    return r;
}

std::string text(JNIEnv* env, jstring s) { return JniHelper::jstring2string(env, s); }

// ---- CallLog natives ----

jlong JNICALL callLogFrame(JNIEnv*, jclass) { return jlong(Director::getInstance()->getTotalFrames()); }

// ---- StoreBridge natives: the phone's store is one store for both sides ----
// Writes from another thread are handed to the engine's thread; reads are made where they are asked.

jboolean JNICALL storeGetBool(JNIEnv* env, jclass, jstring key) {
    return KeyValueStore::getInstance().getBoolForKey(text(env, key)) ? JNI_TRUE : JNI_FALSE;
}
// On a thread other than the engine's, a set followed at once by a get can still return the old
// value, because the set waits for the next drain.
jint JNICALL storeGetInt(JNIEnv* env, jclass, jstring key) {
    return KeyValueStore::getInstance().getIntegerForKey(text(env, key));
}
jfloat JNICALL storeGetFloat(JNIEnv* env, jclass, jstring key) {
    return KeyValueStore::getInstance().getFloatForKey(text(env, key));
}
jstring JNICALL storeGetString(JNIEnv* env, jclass, jstring key) {
    return JniHelper::newString(env, KeyValueStore::getInstance().getStringForKey(text(env, key)));
}
void JNICALL storeSetBool(JNIEnv* env, jclass, jstring key, jboolean v) {
    // The key is turned into a std::string before queuing: a jstring argument is valid only until
    // this native returns, while the lambda may run a frame later. The other setters do the same.
    JavaCallbacks::runOnEngineThread(
        [k = text(env, key), b = v == JNI_TRUE] { KeyValueStore::getInstance().setBoolForKey(k, b); });
}
void JNICALL storeSetInt(JNIEnv* env, jclass, jstring key, jint v) {
    JavaCallbacks::runOnEngineThread(
        [k = text(env, key), i = int(v)] { KeyValueStore::getInstance().setIntegerForKey(k, i); });
}
void JNICALL storeSetFloat(JNIEnv* env, jclass, jstring key, jfloat v) {
    JavaCallbacks::runOnEngineThread(
        [k = text(env, key), f = float(v)] { KeyValueStore::getInstance().setFloatForKey(k, f); });
}
void JNICALL storeSetString(JNIEnv* env, jclass, jstring key, jstring v) {
    JavaCallbacks::runOnEngineThread(
        [k = text(env, key), t = text(env, v)] { KeyValueStore::getInstance().setStringForKey(k, t); });
}
void JNICALL storeFlush(JNIEnv*, jclass) {
    // Queued like the writes, so a flush runs after the sets that the same thread posted before
    // it.
    JavaCallbacks::runOnEngineThread([] { KeyValueStore::getInstance().flush(); });
}
jstring JNICALL storeWritablePath(JNIEnv* env, jclass) {
    return JniHelper::newString(env, FileUtils::getInstance().getWritablePath());
}

// Each row ties a Java method name and JNI signature to a function above. The signature must agree
// with that function's parameters after the class argument, since the cast to void* hides a
// mismatch from the compiler.
void registerEngineNatives() {
    static const JNINativeMethod callLog[] = {
        {const_cast<char*>("frame"), const_cast<char*>("()J"), reinterpret_cast<void*>(callLogFrame)},
    };
    static const JNINativeMethod store[] = {
        {const_cast<char*>("getBoolForKey"), const_cast<char*>("(Ljava/lang/String;)Z"),
         reinterpret_cast<void*>(storeGetBool)},
        {const_cast<char*>("getIntegerForKey"), const_cast<char*>("(Ljava/lang/String;)I"),
         reinterpret_cast<void*>(storeGetInt)},
        {const_cast<char*>("getFloatForKey"), const_cast<char*>("(Ljava/lang/String;)F"),
         reinterpret_cast<void*>(storeGetFloat)},
        {const_cast<char*>("getStringForKey"), const_cast<char*>("(Ljava/lang/String;)Ljava/lang/String;"),
         reinterpret_cast<void*>(storeGetString)},
        {const_cast<char*>("setBoolForKey"), const_cast<char*>("(Ljava/lang/String;Z)V"),
         reinterpret_cast<void*>(storeSetBool)},
        {const_cast<char*>("setIntegerForKey"), const_cast<char*>("(Ljava/lang/String;I)V"),
         reinterpret_cast<void*>(storeSetInt)},
        {const_cast<char*>("setFloatForKey"), const_cast<char*>("(Ljava/lang/String;F)V"),
         reinterpret_cast<void*>(storeSetFloat)},
        {const_cast<char*>("setStringForKey"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(storeSetString)},
        {const_cast<char*>("flush"), const_cast<char*>("()V"), reinterpret_cast<void*>(storeFlush)},
        {const_cast<char*>("writablePath"), const_cast<char*>("()Ljava/lang/String;"),
         reinterpret_cast<void*>(storeWritablePath)},
    };
    JavaRuntime::registerNatives("CallLog", callLog, int(std::size(callLog)));
    JavaRuntime::registerNatives("StoreBridge", store, int(std::size(store)));
}

// Splits on one separator, keeping empty fields.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        std::size_t at = s.find(sep, from);
        // With ',' as separator, "a,,b" gives "a", "", "b", and an empty text gives one empty
        // field, never an empty list. Callers have to allow for that.
        out.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

// Called by the VM for each root reference that FollowReferences reports; user points to the int
// that localReferenceCount passes in.
jint JNICALL countLocalRoot(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong, jlong, jlong*,
                            jlong*, jint, void* user) {
    if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL) ++*static_cast<int*>(user);
    return 0;  // roots only: do not walk on into the heap
}

}  // namespace

bool JavaRuntime::start(const Options& options) {
    Runtime& r = runtime();
    // Held across the check and the creation, so two threads cannot both try to make a VM. It is a
    // unique_lock because it is released before the function ends.
    std::unique_lock<std::mutex> lock(r.mutex);
    // A repeated call stops here, so it does not rename the engine's thread, even when it comes
    // from another one.
    if (r.vm != nullptr) return true;

    JavaVM* existing = nullptr;
    jsize found = 0;
    // A VM that other code in the process already made is adopted, as JNI allows no second one;
    // the options passed in then have no effect.
    if (JNI_GetCreatedJavaVMs(&existing, 1, &found) == JNI_OK && found > 0) {
        r.vm = existing;
    } else {
        std::vector<std::string> texts = {
            "-Djava.class.path=" + options.classPath,
            "-Djava.awt.headless=true",
            "-Xrs",  // leave the process's signals (Ctrl-C) to the host
            // -Xrs starts the attach listener at once, and its /tmp/.java_pid<PID> socket outlives a process that
            // ends without the VM's shutdown; nothing here attaches to the VM.
            "-XX:+DisableAttachMechanism",
            "-XX:+UseSerialGC",  // one small heap: many test processes run side by side
            "-Xms8m",
            "-Xmx96m",
            "-XX:TieredStopAtLevel=1",  // quick start; the Java side does little work
            "-XX:-UsePerfData",         // no shared-memory file per process
            // The VM's own messages (-Xcheck:jni's signal-handler warnings among them) go to standard error, leaving
            // standard output to the program.
            "-XX:+DisplayVMOutputToStderr",
        };
        if (options.checkJni) texts.emplace_back("-Xcheck:jni");
        // The caller's options come last, so a repeated setting such as -Xmx256m takes the place
        // of the -Xmx96m above.
        texts.insert(texts.end(), options.extraOptions.begin(), options.extraOptions.end());
        std::vector<JavaVMOption> vmOptions(texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // These pointers lead into the strings of texts, so texts must not grow or change
            // between here and JNI_CreateJavaVM.
            vmOptions[i].optionString = texts[i].data();
            vmOptions[i].extraInfo = nullptr;
        }
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = jint(vmOptions.size());
        args.options = vmOptions.data();
        // An option the VM does not know makes creation fail instead of being skipped,
        // extraOptions included.
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* env = nullptr;
        jint rc = JNI_CreateJavaVM(&r.vm, reinterpret_cast<void**>(&env), &args);
        if (rc != JNI_OK) {
            // Back to null, so isRunning stays false and a later start can try again.
            r.vm = nullptr;
            lock.unlock();
            syslog(LOG_ERROR, TAG, "Failed to create the Java VM (%d); Java calls will be skipped", int(rc));
            return false;
        }
    }
    // The mutex is not recursive, so it is released before the class loading and registration
    // below; code reached from there can call isRunning without blocking on this thread.
    lock.unlock();

    JniHelper::setJavaVM(r.vm);
    JavaCallbacks::setEngineThread();
    JNIEnv* env = JniHelper::getEnv();
    if (env == nullptr) return false;

    // The app's classes come through a class loader, as on the phone, where FindClass from a native thread fails.
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    if (loaderClass != nullptr) {
        jmethodID system = env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
        if (system != nullptr) {
            jobject loader = env->CallStaticObjectMethod(loaderClass, system);
            // A pending Java exception has to be cleared before most further JNI calls may be
            // made, so this check comes before the loader is used.
            if (!JniHelper::clearException(env, "ClassLoader.getSystemClassLoader") && loader != nullptr) {
                JniHelper::setClassLoader(loader);
            }
            // On a native thread no return to Java frees local references, so they are deleted by
            // hand; left alone they would also add to localReferenceCount.
            if (loader != nullptr) env->DeleteLocalRef(loader);
        }
        env->DeleteLocalRef(loaderClass);
    }
    // A failed FindClass or GetStaticMethodID above returns null and leaves an exception pending,
    // which is cleared here before the natives are registered.
    JniHelper::clearException(env, "ClassLoader");
    // Comes after the class loader is set, because registering looks up the app's own classes.
    registerEngineNatives();
    return true;
}

bool JavaRuntime::isRunning() {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.vm != nullptr;
}

bool JavaRuntime::registerNatives(const char* className, const JNINativeMethod* methods, int count) {
    JNIEnv* env = JniHelper::getEnv();
    const std::string path = JniHelper::classPath(className != nullptr ? className : "");
    if (env == nullptr) {
        syslog(LOG_ERROR, TAG, "No Java VM to register the natives of %s", path.c_str());
        return false;
    }
    jclass cls = JniHelper::getClassID(path.c_str());
    if (cls == nullptr) return false;
    if (env->RegisterNatives(cls, methods, count) != JNI_OK || JniHelper::clearException(env, "RegisterNatives")) {
        // When RegisterNatives returns an error, the || skips clearException, so the exception it
        // raised is still pending and is cleared here.
        env->ExceptionClear();
        syslog(LOG_ERROR, TAG, "Natives of %s not registered", path.c_str());
        return false;
    }
    return true;
}

std::vector<JavaRuntime::Call> JavaRuntime::calls(int64_t afterSeq) {
    std::vector<Call> out;
    // The text holds one call per line, with fields separated by 0x1f and the arguments inside the
    // seventh field by 0x1e.
    std::string dump = JniHelper::callStaticStringMethod("CallLog", "since", "(J)Ljava/lang/String;",
                                                         static_cast<long long>(afterSeq));
    for (const std::string& line : split(dump, '\n')) {
        if (line.empty()) continue;
        std::vector<std::string> f = split(line, '\x1f');
        // The eighth field, the argument count, is read below, so a shorter line is dropped whole.
        if (f.size() < 8) continue;
        Call c;
        c.seq = std::strtoll(f[0].c_str(), nullptr, 10);
        c.frame = std::strtoll(f[1].c_str(), nullptr, 10);
        c.kind = f[2];
        c.className = f[3];
        c.method = f[4];
        c.signature = f[5];
        // The count tells no arguments from one empty argument, as the seventh field is empty in
        // both cases: count 0 leaves args empty, while count 1 makes split return a single "".
        if (std::strtol(f[7].c_str(), nullptr, 10) > 0) c.args = split(f[6], '\x1e');
        out.push_back(std::move(c));
    }
    return out;
}

// Passing the result to calls later returns just the calls recorded after this moment. A failed
// lookup or a Java exception also gives 0, the same as an empty record.
int64_t JavaRuntime::lastCallSeq() {
    JniMethodInfo mi;
    if (!JniHelper::getStaticMethodInfo(mi, "CallLog", "lastSeq", "()J")) return 0;
    jlong seq = mi.env->CallStaticLongMethod(mi.classID, mi.methodID);
    if (JniHelper::clearException(mi.env, "CallLog.lastSeq")) return 0;
    return int64_t(seq);
}

void JavaRuntime::clearCalls() { JniHelper::callStaticVoidMethod("CallLog", "clear", "()V"); }

void JavaRuntime::setDeviceLanguage(const std::string& code) {
    JniHelper::callStaticVoidMethod("PlatformUtils", "setDeviceLanguage", "(Ljava/lang/String;)V", code);
}

int JavaRuntime::localReferenceCount() {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Returns before jvmtiTried is set, so asking before start does not use up the single attempt.
    if (r.vm == nullptr) return -1;
    if (!r.jvmtiTried) {
        r.jvmtiTried = true;
        jvmtiEnv* jvmti = nullptr;
        if (r.vm->GetEnv(reinterpret_cast<void**>(&jvmti), JVMTI_VERSION_1_2) == JNI_OK) {
            jvmtiCapabilities caps{};
            // FollowReferences may be used only by an environment that holds this capability.
            caps.can_tag_objects = 1;
            if (jvmti->AddCapabilities(&caps) == JVMTI_ERROR_NONE) r.jvmti = jvmti;
        }
    }
    if (r.jvmti == nullptr) return -1;
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = countLocalRoot;
    int count = 0;
    // The null class means no class filter, and the null start object makes the walk begin at the
    // heap roots, where the local references of all threads are reported.
    if (r.jvmti->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE) return -1;
    return count;
}

}  // namespace engine
