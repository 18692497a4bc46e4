#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "game/core/data/GameData.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "tests/support/ReturningPlayerTest.h"

namespace shoalkin {

// The whole game on the aquarium screen, with tables of the test's own where it gives some.
class MetaTest : public ReturningPlayerTest {
protected:
    using Query = playtest::NodeQuery;

    void TearDown() override { EXPECT_THAT(missingAssets(), testing::IsEmpty()); }

    // Before the launch.
    void table(const std::string& name, std::initializer_list<std::string> lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        assets().substitute("data/" + name + ".csv", text);
    }

    void arrive() {
        if (isRunning()) quit();
        launchToAquarium();
        wait(1.5);
        host().calls.clear();
        sounds().forget();
    }

    // Returns once the popup has come to rest.
    void open(ePOPUP_NUMBER number) {
        popups().openByNumber(number);
        wait(1.5);
    }

    static ePOPUP_NUMBER top() { return popups().fnGetTopPopupKind(); }
    static bool hudButtonsHidden() { return uiMgr().getGameAquariumUI()->getisInAppCurtain(); }

    int called(std::string_view method) { return static_cast<int>(host().callsTo(method).size()); }
    int countOf(const Query& query) const { return static_cast<int>(query.matches(scene()).size()); }

    // Items 1 to 3 and then boosters 1 to 3, as stored.
    std::vector<int> supplies() {
        std::vector<int> counts;
        for (const std::string key : {"ItemCount", "StartItemCount"}) {
            for (const char* number : {"1", "2", "3"}) counts.push_back(store().getInt(key + number));
        }
        return counts;
    }
};

}  // namespace shoalkin
