#pragma once
// Intrusive reference counting with an autorelease pool.
//
// Every engine object starts with one reference owned by its creator.
// autorelease() hands that reference to the current engine's pool, which
// drops it once per frame (after actions and timers ran). Adding a node to a
// parent, running an action or storing an object in a RefPtr retains it.

#include <cstddef>
#include <new>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Drops one reference; the object is deleted when none is left.
    void release();
    // Moves the creator's reference to the current autorelease pool.
    Ref* autorelease();
    unsigned referenceCount() const { return refs_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned refs_ = 1;
};

// Two-phase creation: allocate without throwing, construct (fields start at
// zero through their initialisers), run init(args...), autorelease.
// Returns null, having freed the object, if allocation or init() fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* obj = new (std::nothrow) T();
    if (obj == nullptr) return nullptr;
    if (!obj->init(std::forward<Args>(args)...)) {
        obj->release();
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

// The same, with a chosen initialiser: init(T&) returns success. For the
// classes whose factories pick among several init forms.
template <class T, class Init>
T* createInitialised(Init&& init) {
    T* obj = new (std::nothrow) T();
    if (obj == nullptr) return nullptr;
    if (!init(*obj)) {
        obj->release();
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

// Owning smart pointer over the intrusive count.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Retains p.
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
    RefPtr(const RefPtr& o) : p_(o.p_) { if (p_) p_->retain(); }
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : p_(o.get()) { if (p_) p_->retain(); }
    ~RefPtr() { if (p_) p_->release(); }

    RefPtr& operator=(const RefPtr& o) { reset(o.p_); return *this; }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            T* old = std::exchange(p_, std::exchange(o.p_, nullptr));
            if (old) old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* p) { reset(p); return *this; }

    void reset(T* p = nullptr) {
        if (p) p->retain();
        T* old = std::exchange(p_, p);
        if (old) old->release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.p_ == b.p_; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.p_ == b; }

private:
    T* p_ = nullptr;
};

// A new object, not autoreleased: the returned pointer holds its only
// reference (for factories that hand the caller one reference). Null when
// allocation fails.
template <class T>
RefPtr<T> makeOwned() {
    RefPtr<T> owned;
    if (T* obj = new (std::nothrow) T()) {
        owned = obj;
        obj->release();  // the creator's reference; the pointer keeps its own
    }
    return owned;
}

}  // namespace engine
