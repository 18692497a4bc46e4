/*
 * Runs small scenario scripts against a shop built in code and checks either that they pass or
 * what their failure says. `play` writes the script to a temporary folder, puts the shop in front
 * of it and returns the message of a `Failure`. The shop counts coins in the store, so a script
 * can tell which button was hit and how often.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/playtest/scenario/Vocabulary.h"

namespace playtest {
namespace {

using namespace engine;
using testing::HasSubstr;

// Two "Buy now" buttons that pay 1 and 10 coins, and a "Thanks" that shows a second after either is tapped.
void openShop(Scenario& game, Step&) {
    Node& shop = game.scene().add<Node>();
    shop.setName("shop");
    auto& thanks = shop.add<Label>("Thanks", TextStyle{});
    thanks.setVisible(false);
    // The buttons lie at x 100 and x 1000. The one for 10 coins is added last and so lies on top,
    // which makes it the first choice when a name fits both.
    for (const int coins : {1, 10}) {
        auto& button = shop.add<Button>();
        button.setName("buy");
        button.setContentSize({80, 40});
        button.setPosition(100.f * static_cast<float>(coins), 300);
        button.setTitle("Buy\nnow", {});
        // `coins` is copied because the loop variable is gone when a tap arrives.
        button.onTouch([&, coins](Widget&, TouchPhase phase) {
            if (phase != TouchPhase::Ended) return;
            game.store().setInt("coins", game.store().getInt("coins") + coins);
            thanks.run(sequence(delay(1), show()));
        });
    }
}

const Verbs kVerbs{{"shop", "", openShop}, {"load", "", [](Scenario&, Step& step) { Sprite::fromFile(step.word()); }}};

// What went wrong; empty when the scenario passes.
std::string play(const std::string& steps) {
    const TemporaryFolder folder;
    folder.write("shop.steps", "launch empty\nshop\n");
    folder.write("test.play", "include shop.steps\n" + steps);
    try {
        Scenario({}).play(folder / "test.play");
        return "";
    } catch (const Failure& failure) {
        return failure.what();
    }
}

TEST(Scenario, TapsWhatItNamesAndWaitsForWhatFollows) {
    // The coins add up as 10 for the topmost button, 1 twice for the second and 10 for the tap at
    // 1000,300, which makes 22. The tap with an offset of 50 misses a button 40 high and the drag
    // does not count as a tap, so neither pays. "Thanks" is still hidden at that point, as its
    // delay of one second has not passed.
    EXPECT_EQ(play(R"(
        tap "Buy now"            # the topmost
        expect setting coins == 10
        repeat 2 tap shop/buy nth 2
        tap 1000 300
        tap "Buy*" offset 0 50
        drag buy by 0 200
        expect setting coins == 22
        expect not shown "Thanks"
        wait until text Label == Thanks within 1s
    )"),
              "");
}

TEST(Scenario, AFailureSaysWhereAndWhy) {
    // Each script runs in a new scenario with its own shop, so no case depends on the one before.
    const std::pair<const char*, const char*> cases[] = {
        {"\nexpect shown buy == 3", "test.play:3: expect shown buy == 3\n    found 2"},
        {"expect shown buy = 2", "did not understand '='"},
        {"wait until shown \"Thanks\" within 2", "after 2 s, found 0"},
        {"tap \"Thanks\"", "the screen shows 0 of the text \"Thanks\""},
        {"tap \"Buy", "a quote is not closed"},
        {"tap 10", "the line ends too soon"},
        {"wait soon", "wanted a duration"},
        {"dance", "there is no verb 'dance'"},
        {"include test.play", "includes itself"},
        {"quit\nwait 1", "not running"},
        {"load absent.png", "missing assets: absent.png"},
    };
    for (const auto& [steps, complaint] : cases) EXPECT_THAT(play(steps), HasSubstr(complaint));
}

}  // namespace
}  // namespace playtest
