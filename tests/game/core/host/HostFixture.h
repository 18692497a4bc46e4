#pragma once

#include "desktop/host/StandInHost.h"
#include "game/core/host/GameJniHelper.h"
#include "game/core/host/HostPorts.h"
#include "game/core/services/RunState.h"
#include "tests/support/GameTest.h"

namespace shoalkin {

struct MockPlayer : HostPlayer {
    virtual ~MockPlayer() = default;
    MOCK_METHOD(bool, hasLaunchedBefore, (), (override));
    MOCK_METHOD(int, clearedStages, (), (override));
    MOCK_METHOD(void, forceLowSpecification, (), (override));
    MOCK_METHOD(void, markReviewed, (), (override));
    MOCK_METHOD(void, takeAchievementStates, (const std::string&), (override));
    MOCK_METHOD(void, rememberSignIn, (bool), (override));
    MOCK_METHOD(std::string, buildCloudText, (), (override));
    MOCK_METHOD(void, storeCloudText, (const std::string&), (override));
    MOCK_METHOD(void, mergeCloudText, (const std::string&), (override));
    MOCK_METHOD(bool, isCloudTextAhead, (const std::string&), (override));
};

struct MockPopups : HostPopups {
    virtual ~MockPopups() = default;
    MOCK_METHOD(void, showMessage, (int, int), (override));
    MOCK_METHOD(void, enableAdButtons, (bool), (override));
    MOCK_METHOD(void, grantAdReward, (ePOPUP_NUMBER), (override));
    MOCK_METHOD(void, refreshSignInRow, (), (override));
};

// The bridge between the stand-in host on one side and mocks of the game on the other.
class HostFixture : public EngineTest {
protected:
    using Player = testing::NiceMock<MockPlayer>;
    using Popups = testing::NiceMock<MockPopups>;

    // The member references below are initialised before this body runs, in the order of their
    // declaration. Their initialisers must therefore not rely on the connections made here.
    HostFixture() {
        standIn();
        connectSingleton<RunState, RunState>();
        connectSingleton<HostPlayer, Player>();
        connectSingleton<HostPopups, Popups>();
    }

    // The arguments of every call of a host method so far.
    std::vector<std::vector<std::string>> sentTo(std::string_view method) {
        // The result is a copy of the calls so far, so a test has to ask again after further
        // requests.
        std::vector<std::vector<std::string>> sent;
        for (const auto& call : host().callsTo(method)) sent.push_back(call.texts());
        return sent;
    }

    // Replaces the reply for one kind of request and leaves the others as they are. It has to be
    // set before the request is answered.
    void script(StandInHost::Request request, HostReply::Outcome outcome) {
        standIn().script.replies[request] = {outcome};
    }

    Player& player = singleton<Player>();
    Popups& popups = singleton<Popups>();
    RunState& run = singleton<RunState>();
    GameJniHelper& bridge = GameJniHelper::getShareGameJniHelper();
};

}  // namespace shoalkin
