// A device whose answers a test sets, and which remembers what it was asked to show.
#pragma once

#include <vector>

#include "engine/services/Device.h"

namespace engine {

class RecordedDevice final : public Device {
public:
    struct MessageBox {
        std::string message;
        std::string title;
    };

    std::string language() const override { return languageCode; }
    std::string appVersion() const override { return version; }

    void showMessageBox(std::string_view message, std::string_view title) override {
        messageBoxes.push_back({std::string(message), std::string(title)});
    }

    bool openUrl(std::string_view url) override {
        openedUrls.emplace_back(url);
        return true;
    }

    std::string languageCode = "en";
    std::string version = "1.0.0";
    std::vector<MessageBox> messageBoxes;
    std::vector<std::string> openedUrls;
};

}  // namespace engine
