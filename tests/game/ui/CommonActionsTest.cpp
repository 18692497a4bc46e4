/*
 * Runs the shared bubble, coin and heart animations in a test scene and checks where their nodes
 * are after a given time. The fast bubbles are driven by tickedFrames, which steps the frames and
 * the action manager's own tick together. The repeating bubble, coin badge and heart are driven by
 * wait alone.
 */
#include "game/ui/GameCommonActionMgr.h"
#include "tests/support/UiTest.h"

namespace shoalkin {
namespace {

class CommonActionsTest : public UiTest {
protected:
    // The tick is given zero seconds, so elapsed time comes from frames() alone and the tick
    // serves as a once-per-frame update.
    void tickedFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            frames();
            commonActions().fnTick(0.f);
        }
    }

    // The bubble is looked up by name straight after the call, so it must already be a child of
    // the parent by then.
    static Node& riseFrom(Node& parent, const RisingBubble& rise) {
        commonActions().fnFastUpBubble(&parent, {100.f, 0.f}, rise);
        return *parent.childByName("Name_Bubble");
    }
};

TEST_F(CommonActionsTest, AFastBubbleSwaysUpThroughTheScreenAndGoes) {
    // The strong reference keeps the node readable after it has left the scene; the last two
    // checks depend on that.
    const Ref<Node> bubble = riseFrom(scene(), {.seconds = 1.f, .reversed = true});
    tickedFrames(10);
    EXPECT_LT(bubble->position().x, 100.f);
    tickedFrames(52);
    EXPECT_NEAR(bubble->position().y, 770.f, 0.1f);
    EXPECT_EQ(bubble->parent(), nullptr);
}

TEST_F(CommonActionsTest, ABubbleMayDieWithItsParentWhileOthersRiseOn) {
    Node& fish = scene().add<Node>();
    // Weak references, so that the test itself does not keep either bubble alive.
    const Weak<Node> doomed = riseFrom(fish, {});
    const Weak<Node> other = riseFrom(scene(), {});
    fish.removeFromParent();
    tickedFrames(10);
    EXPECT_FALSE(doomed);
    EXPECT_GT(other->position().x, 100.f);
}

TEST_F(CommonActionsTest, TheGuideCharactersBubblesAreLiftedWhileItShows) {
    const Node& bubble = riseFrom(guide().layer(), {});
    // The character arrives after the bubble was made, so the lift has to come from the tick and
    // not from creation.
    guide().stage.character = make<Node>();
    tickedFrames(1);
    EXPECT_EQ(bubble.globalZ(), 10000.f);
    guide().stage.character->setVisible(false);
    tickedFrames(1);
    EXPECT_LT(bubble.globalZ(), 0.f);
}

TEST_F(CommonActionsTest, ARepeatingBubbleRestsOnLowSpecAndResumesWithinASecond) {
    Node& picture = scene().add<Node>();
    picture.setContentSize({200.f, 194.f});
    Node& bubble = picture.add<Node>();
    userData().fnLowSpecificationOnOff(true);
    GameCommonActionMgr::fnCreateRepeatBubbleAction(&bubble);
    wait(2.5);
    EXPECT_FALSE(bubble.isVisible());
    userData().fnLowSpecificationOnOff(false);
    wait(1.0);
    EXPECT_TRUE(bubble.isVisible());
    wait(20.0);
    // A single action after 20 more seconds shows that the loops do not pile up.
    EXPECT_EQ(bubble.actionCount(), 1);
    EXPECT_TRUE((Rect{{}, picture.contentSize()}.contains(bubble.position())));
}

TEST_F(CommonActionsTest, TheCoinBadgeAndTheHeartRemoveThemselves) {
    GameCommonActionMgr::fnGetCoinAction(&scene(), {300.f, 300.f}, 25);
    commonActions().fnFastUpHeart(&scene(), {500.f, 300.f}, false);
    wait(0.3);
    EXPECT_TRUE(showsText("+25") && showsPicture("heart.png"));
    EXPECT_EQ(sounds().count("sound/Coins"), 1);
    wait(0.8);
    EXPECT_FALSE(showsText("+25") || showsPicture("heart.png"));
}

}  // namespace
}  // namespace shoalkin
