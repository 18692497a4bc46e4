#pragma once

#include <map>

#include "desktop/host/OfflineHost.h"

namespace shoalkin {

// The host of headless runs. Left alone it behaves as the desktop's does, with its saved game in
// memory; a test or a scenario may script it to fail, to be slow or to stay silent.
class StandInHost : public OfflineHost {
public:
    struct Script {
        // A request that has no entry succeeds on the next frame. A video that fails is closed early.
        std::map<Request, HostReply> replies;
        // 0 ready, 1 loading, anything else unavailable.
        int videoState = 0;
    };

    Script script;
    std::string savedGame;

    bool wasAskedToQuit() const { return askedToQuit_; }

private:
    std::optional<std::string> readSavedGame() override { return savedGame; }
    bool writeSavedGame(const std::string& text) override;
    void quit() override { askedToQuit_ = true; }
    HostReply replyTo(Request request) override { return script.replies[request]; }
    int videoState() override { return script.videoState; }

    bool askedToQuit_ = false;
};

}  // namespace shoalkin
