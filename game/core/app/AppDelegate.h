#pragma once

#include <cstdint>

#include "engine/core/Application.h"

namespace shoalkin {

// Starts the game, and pauses and resumes it as it leaves and returns to the foreground. A player
// who comes back after a real break is shown a resume ad.
class AppDelegate : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    void offerResumeAd();

    // Both in seconds since the epoch.
    std::int64_t nPauseTime = 0;
    std::int64_t tResumeADSTime = 0;
    // False when it was an ad or a page of the host that took the game to the background.
    bool bResume = true;
};

}  // namespace shoalkin
