#pragma once

#include <cassert>

#include "engine/core/Singleton.h"
#include "game/Engine.h"

// Where lower code must call upward it declares a small interface, a port, and calls
// `port<Interface>()`. The top of the game says which object answers, in core/app/Wiring.cpp.
namespace shoalkin {

template <class Interface>
struct PortSocket {
    Interface& (*find)() = nullptr;
};

// `find` is asked on every call, so the object behind a port may be made late or replaced.
template <class Interface>
void connectPort(Interface& (*find)()) {
    singleton<PortSocket<Interface>>().find = find;
}

// For a port that a singleton answers.
template <class Interface, class Answer>
void connectSingleton() {
    connectPort<Interface>([]() -> Interface& { return singleton<Answer>(); });
}

template <class Interface>
Interface& port() {
    const auto find = singleton<PortSocket<Interface>>().find;
    assert(find && "this port is not connected");
    return find();
}

}  // namespace shoalkin
