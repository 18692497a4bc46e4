#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// An argument or a result. The empty state is the result of a method that returns nothing.
using HostValue = std::variant<std::monostate, bool, int, float, std::string>;

// Calls the static methods of the program that hosts the game. Apart from a plain return value,
// the host never answers from inside the call.
class HostBridge {
public:
    virtual ~HostBridge() = default;

    // Gives nothing when the host has no such method.
    virtual std::optional<HostValue> callStatic(std::string_view className, std::string_view method,
                                                std::string_view signature,
                                                const std::vector<HostValue>& arguments = {}) = 0;
    // Lets the host call back into the game. The engine calls this at the start of each frame.
    virtual void deliverAnswers() = 0;
};

HostBridge& hostBridge();

}  // namespace engine
