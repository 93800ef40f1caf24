#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// The base of objects that are shared by counting references. Only RefPtr touches the count.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    int referenceCount() const { return references_; }

private:
    template <class T>
    friend class RefPtr;

    void retain() { ++references_; }
    void release();

    int references_ = 0;
};

/// Keeps a Ref alive. The count lives in the object, so a RefPtr can be made from a plain pointer.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    explicit RefPtr(T* object) : object_(object) {
        if (object_) static_cast<Ref*>(object_)->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <std::derived_from<T> U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (object_) static_cast<Ref*>(object_)->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    friend bool operator==(const RefPtr&, const RefPtr&) = default;

private:
    T* object_ = nullptr;
};

/// What every `create()` does: a new T on which `init(args...)` has run, or null when that failed.
template <class T, class... Args>
RefPtr<T> make(Args&&... args) {
    RefPtr<T> object(new T);
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace engine
