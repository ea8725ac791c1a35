#pragma once
#include <jni.h>

#include <utility>

namespace engine {

// Owns one JNI local reference and deletes it when it goes out of scope: the desktop loop never returns to Java,
// so nothing else would ever free it.
template <typename T>
class JniLocalRef {
public:
    JniLocalRef() = default;
    JniLocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    JniLocalRef(const JniLocalRef&) = delete;
    JniLocalRef& operator=(const JniLocalRef&) = delete;
    JniLocalRef(JniLocalRef&& o) noexcept : env_(o.env_), ref_(std::exchange(o.ref_, nullptr)) {}
    JniLocalRef& operator=(JniLocalRef&& o) noexcept {
        if (this != &o) {
            reset();
            env_ = o.env_;
            ref_ = std::exchange(o.ref_, nullptr);
        }
        return *this;
    }
    ~JniLocalRef() { reset(); }

    // The reference (null when none is held).
    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }
    // Deletes the held reference now.
    void reset() {
        if (ref_ != nullptr && env_ != nullptr) {
            env_->DeleteLocalRef(ref_);
        }
        ref_ = nullptr;
    }

private:
    JNIEnv* env_ = nullptr;
    T ref_ = nullptr;
};

}  // namespace engine
