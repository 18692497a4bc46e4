#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

// Counted objects and their two handles. `Ref` keeps an object alive; `Weak` reads as null once the
// last `Ref` is gone. The memory itself goes at the end of the frame, so a plain reference that was
// good when a callback began stays good until the callback returns.
namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void addReference() { ++references_; }
    void releaseReference();

    // Destroys the objects that have lost their last reference.
    static void collectReleased();

private:
    friend class WeakLink;
    struct Witness {
        Object* object;
        int watchers;
    };

    // The first reference belongs to whoever makes the object, so a constructor may hand out handles.
    int references_ = 1;
    bool awaitingCollection_ = false;
    Witness* witness_ = nullptr;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* object) : target_(object), counted_(object) { hold(); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref(const Ref& other) : target_(other.target_), counted_(other.counted_) { hold(); }
    Ref(Ref&& other) noexcept { swap(other); }
    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }
    ~Ref() {
        if (counted_) counted_->releaseReference();
    }

    T* get() const { return target_; }
    T* operator->() const { return target_; }
    T& operator*() const { return *target_; }
    explicit operator bool() const { return target_ != nullptr; }
    bool operator==(const Ref& other) const { return target_ == other.target_; }
    bool operator==(const T* other) const { return target_ == other; }
    void reset() { *this = nullptr; }

private:
    void hold() {
        if (counted_) counted_->addReference();
    }
    void swap(Ref& other) noexcept {
        std::swap(target_, other.target_);
        std::swap(counted_, other.counted_);
    }

    T* target_ = nullptr;
    // Kept apart so that a member `Ref<T>` needs only a forward declaration of T.
    Object* counted_ = nullptr;
};

// The untyped half of `Weak`.
class WeakLink {
public:
    WeakLink() = default;
    explicit WeakLink(Object* object);
    WeakLink(const WeakLink& other);
    WeakLink& operator=(WeakLink other) noexcept;
    ~WeakLink();

    bool alive() const { return witness_ && witness_->object && witness_->object->references_ > 0; }

private:
    Object::Witness* witness_ = nullptr;
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(U* object) : target_(object), link_(object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(U& object) : Weak(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(const Ref<U>& other) : Weak(other.get()) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Weak(const Weak<U>& other) : Weak(other.get()) {}

    T* get() const { return link_.alive() ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return link_.alive(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = nullptr; }

private:
    T* target_ = nullptr;
    WeakLink link_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Weak(T*) -> Weak<T>;
template <class T>
Weak(const Ref<T>&) -> Weak<T>;

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    Ref<T> made(new T(std::forward<Arguments>(arguments)...));
    made->releaseReference();
    return made;
}

// Wraps a deferred call so that it is dropped once `target` is gone.
template <class Function>
auto whileAlive(Object& target, Function function) {
    return [link = WeakLink(&target), function = std::move(function)](auto&&... arguments) mutable {
        if (link.alive()) function(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace engine
