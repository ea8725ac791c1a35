#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Intrusive reference count shared by every engine object; create() functions hand out autoreleased objects.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    // Takes one more reference.
    void retain();
    // Gives one reference back; the object is destroyed when none is left.
    void release();
    // Puts the object into the current autorelease pool, which releases it at the end of the frame.
    Ref* autorelease();
    // Number of references currently held.
    unsigned getReferenceCount() const { return refCount_; }

private:
    unsigned refCount_ = 1;
};

// The pool drained at the end of every frame.
class AutoreleasePool {
public:
    // The single process-wide pool.
    static AutoreleasePool& instance();
    // Adds an object; it is released once per add at the next drain.
    void add(Ref* object);
    // Releases everything added so far (objects added while draining are kept for the next drain).
    void drain();
    // How many objects wait for the next drain.
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Puts a freshly made object into the pool and hands it back with its own type (create() functions end so).
template <typename T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// Retaining handle for objects kept beyond the frame in which they were created.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }  // NOLINT(google-explicit-constructor)
    RefPtr(const RefPtr& o) : p_(o.p_) {
        if (p_) p_->retain();
    }
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() {
        if (p_) p_->release();
    }
    RefPtr& operator=(const RefPtr& o) {
        RefPtr(o).swap(*this);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        RefPtr(std::move(o)).swap(*this);
        return *this;
    }
    RefPtr& operator=(T* p) {
        RefPtr(p).swap(*this);
        return *this;
    }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }  // NOLINT(google-explicit-constructor)
    void reset() { RefPtr().swap(*this); }

private:
    T* p_ = nullptr;
};

}  // namespace engine
