// Remembers every call that the game makes to its host, and passes it on to the real one if there is one.
#pragma once

#include <memory>

#include "engine/services/HostBridge.h"

namespace engine {

class RecordedHost final : public HostBridge {
public:
    struct Call {
        std::string className;
        std::string method;
        std::string signature;
        std::vector<HostValue> arguments;

        // Each argument as text: "true", "12", "1.5" or the string itself.
        std::vector<std::string> texts() const;
    };

    std::optional<HostValue> callStatic(std::string_view className, std::string_view method, std::string_view signature,
                                        const std::vector<HostValue>& arguments = {}) override;
    void deliverAnswers() override;

    std::vector<Call> callsTo(std::string_view method) const;

    std::vector<Call> calls;
    // While this is null, the host has no methods at all.
    std::unique_ptr<HostBridge> target;
};

}  // namespace engine
