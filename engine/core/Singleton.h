#pragma once

#include <cstddef>
#include <typeinfo>

// One object of a type for each run of the game, made on first use. The engine destroys them all,
// newest first, when it stops, so one process can play many games in turn.
//
// A constructor must not ask for its own singleton. A type that needs set-up which does so gives
// itself a public `onSingletonCreated()`, which is called once the object can be found.
namespace engine {
namespace singletons {

using Destroyer = void (*)(void*);

std::size_t slotOf(const std::type_info& type);
void* find(std::size_t slot);
void keep(std::size_t slot, void* object, Destroyer destroyer);
void destroy(std::size_t slot);
// False when none is left.
bool destroyNewest();

template <class T>
std::size_t slot() {
    static const std::size_t index = slotOf(typeid(T));
    return index;
}

}  // namespace singletons

// Null until the singleton is first used.
template <class T>
T* findSingleton() {
    return static_cast<T*>(singletons::find(singletons::slot<T>()));
}

// Also serves for nodes: the registry then holds one reference.
template <class T>
T& singleton() {
    if (T* existing = findSingleton<T>()) return *existing;
    T* made = new T();
    singletons::keep(singletons::slot<T>(), made, [](void* object) {
        if constexpr (requires(T & counted) { counted.releaseReference(); }) {
            static_cast<T*>(object)->releaseReference();
        } else {
            delete static_cast<T*>(object);
        }
    });
    if constexpr (requires { made->onSingletonCreated(); }) made->onSingletonCreated();
    return *made;
}

// The next use makes a new one.
template <class T>
void destroySingleton() {
    singletons::destroy(singletons::slot<T>());
}

}  // namespace engine
