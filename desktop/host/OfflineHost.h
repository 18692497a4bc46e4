#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/host/MethodTableHost.h"

namespace shoalkin {

// How a host answers a request that can go wrong.
struct HostReply {
    enum class Outcome { Succeed, Fail, Silent };

    Outcome outcome = Outcome::Succeed;
    int frames = 1;
};

// What a host says of the machine.
struct HostFacts {
    engine::Size displaySize{1280.f, 720.f};
    std::string country;
    std::string systemVersion = "desktop";
    // In gigabytes. The game leaves out its optional effects at 2 or less.
    int memory = 8;
};

// Every static method that the game calls, for a host with no network behind it. A rewarded video
// completes at once and sign-in succeeds; analytics, notifications, achievements and mail go to the
// log. A derived class keeps the saved game, and may make requests go wrong.
class OfflineHost : public engine::MethodTableHost {
public:
    enum class Request { SignIn, CloudLoad, CloudSave, Video };

    OfflineHost(const OfflineHost&) = delete;
    OfflineHost& operator=(const OfflineHost&) = delete;

    HostFacts facts;

protected:
    OfflineHost();

    // An empty text when nothing has been saved; nothing when the saved game cannot be read.
    virtual std::optional<std::string> readSavedGame() = 0;
    virtual bool writeSavedGame(const std::string& text) = 0;
    virtual void quit() = 0;

    virtual HostReply replyTo(Request /*request*/) { return {}; }
    virtual int videoState();

private:
    void defineAds();
    void defineAccount();
    void defineMail();
    void defineDevice();

    // A method that returns nothing. Its call is logged before `body`, which may be empty, runs.
    void onCall(const char* method, const std::string& parameters, std::function<void(const Arguments&)> body = {});
    void onQuestion(const char* method, const char* signature, std::function<engine::HostValue()> answer);
    // `answer` is told whether the request succeeded.
    void reply(Request request, std::function<void(bool)> answer);

    void signInOrOut(bool signIn, bool thenLoad);
    void loadGame();
    void saveGame(const std::string& text);
    void showVideo();
    void announceVideo();
};

}  // namespace shoalkin
