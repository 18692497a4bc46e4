// The plumbing of a host: a table of static methods found by class, name and signature, and a queue of answers that
// reach the game at the start of a later frame. A host derives from it and defines its methods.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/services/HostBridge.h"

namespace engine {

class MethodTableHost : public HostBridge {
public:
    using Arguments = std::vector<HostValue>;
    using Method = std::function<HostValue(const Arguments&)>;

    // Replaces a method of the same class, name and signature.
    void define(std::string_view className, std::string_view method, std::string_view signature, Method body);
    // Answers that fall due together arrive in the order given. One frame is the least.
    void answerLater(std::function<void()> answer, int frames = 1);
    // For a game that has ended with requests still open.
    void dropAnswers() { answersByFrame_.clear(); }

    std::optional<HostValue> callStatic(std::string_view className, std::string_view method, std::string_view signature,
                                        const Arguments& arguments = {}) override;
    void deliverAnswers() override;

private:
    std::map<std::string, Method> methods_;
    std::multimap<std::uint64_t, std::function<void()>> answersByFrame_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
