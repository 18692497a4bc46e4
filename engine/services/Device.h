#pragma once

#include <string>
#include <string_view>

namespace engine {

// What the game may ask of the machine it runs on.
class Device {
public:
    virtual ~Device() = default;

    // A code such as "en" or "ko".
    virtual std::string language() const = 0;
    virtual std::string appVersion() const = 0;
    virtual void showMessageBox(std::string_view message, std::string_view title) = 0;
    virtual bool openUrl(std::string_view url) = 0;
};

Device& device();

}  // namespace engine
