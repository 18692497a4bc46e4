/*
 * Lists each static call with copies of its names and arguments, then lets the target answer if
 * there is one. The list can be searched by method, and a call's arguments turned into text for
 * comparison.
 */
#include "engine/backends/headless/RecordedHost.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct AsText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int value) const { return std::to_string(value); }
    // %g drops trailing zeros and keeps six significant digits, so 1.5f gives "1.5" and 2.f gives
    // "2".
    std::string operator()(float value) const { return stringf("%g", value); }
    std::string operator()(const std::string& value) const { return value; }
};

}  // namespace

std::vector<std::string> RecordedHost::Call::texts() const {
    std::vector<std::string> texts;
    for (const HostValue& argument : arguments) texts.push_back(std::visit(AsText(), argument));
    return texts;
}

std::optional<HostValue> RecordedHost::callStatic(std::string_view className, std::string_view method,
                                                  std::string_view signature, const std::vector<HostValue>& arguments) {
    // Recorded before it is passed on, so the call is listed even if the target throws.
    calls.push_back({std::string(className), std::string(method), std::string(signature), arguments});
    return target ? target->callStatic(className, method, signature, arguments) : std::nullopt;
}

void RecordedHost::deliverAnswers() {
    if (target) target->deliverAnswers();
}

std::vector<RecordedHost::Call> RecordedHost::callsTo(std::string_view method) const {
    // These are copies, so they stay valid when later calls make the list grow.
    std::vector<Call> found;
    std::ranges::copy_if(calls, std::back_inserter(found),
                         [method](const Call& call) { return call.method == method; });
    return found;
}

}  // namespace engine
