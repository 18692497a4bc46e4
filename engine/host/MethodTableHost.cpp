#include "engine/host/MethodTableHost.h"

#include <algorithm>

namespace engine {
namespace {

std::string fullName(std::string_view className, std::string_view method, std::string_view signature) {
    return std::string(className).append(".").append(method).append(signature);
}

}  // namespace

void MethodTableHost::define(std::string_view className, std::string_view method, std::string_view signature,
                             Method body) {
    methods_[fullName(className, method, signature)] = std::move(body);
}

void MethodTableHost::answerLater(std::function<void()> answer, int frames) {
    answersByFrame_.emplace(frame_ + static_cast<std::uint64_t>(std::max(frames, 1)), std::move(answer));
}

std::optional<HostValue> MethodTableHost::callStatic(std::string_view className, std::string_view method,
                                                     std::string_view signature, const Arguments& arguments) {
    const auto found = methods_.find(fullName(className, method, signature));
    if (found == methods_.end()) return std::nullopt;
    return found->second(arguments);
}

void MethodTableHost::deliverAnswers() {
    ++frame_;
    while (!answersByFrame_.empty() && answersByFrame_.begin()->first <= frame_) {
        answersByFrame_.extract(answersByFrame_.begin()).mapped()();
    }
}

}  // namespace engine
