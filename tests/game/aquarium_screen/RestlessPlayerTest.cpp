/*
 * Touches the screen 500 times at random, then compares the tank with the one loaded from the save
 * after a new launch. For each touch temptingPlaces() gathers points from the scene as it is at
 * that moment, and touchSomething() picks one and makes a tap, a drag or a step back of it. Few
 * frames pass in between, so purchases, sales and popups overlap.
 */
#include "game/core/services/GameMath.h"
#include "tests/game/aquarium_screen/AquariumScreenTest.h"

namespace shoalkin {
namespace {

using playtest::NodeQuery;

// Buys, feeds, picks, stores, sells and moves house at random, without waiting for anything to finish.
class RestlessPlayerTest : public AquariumScreenTest {
protected:
    static constexpr int kTouches = 500;

    void touchSomething() {
        const std::vector<Vec2> places = temptingPlaces();
        const Vec2 place = places[static_cast<std::size_t>(draw(static_cast<int>(places.size())))];
        // Of twenty values, 0 goes back if a popup is open, 1 drags and the rest tap. A 0 without
        // a popup falls through to a tap.
        const int gesture = draw(20);
        if (gesture == 0 && popups().fnPopupOpenCheck()) return pressBack();
        gesture == 1 ? drag(place, place + Vec2{90.f, -20.f}) : tap(place);
    }

    // Gives an index from 0 to count - 1, so count must be at least one.
    static int draw(int count) { return GameMath::fnRandom(0, count - 1); }

private:
    std::vector<Vec2> temptingPlaces() {
        // One point anywhere from (200, 150) to (999, 599) comes first, so the list is never
        // empty.
        std::vector<Vec2> places{{static_cast<float>(200 + draw(800)), static_cast<float>(150 + draw(450))}};
        // Adds one of the matches, chosen by chance, as many times as its weight. At weight 8 a
        // place is eight times as likely to be drawn as at weight 1.
        const auto offer = [&](const NodeQuery& query, std::size_t weight) {
            const auto matches = query.matches(scene());
            if (matches.empty()) return;
            const Vec2 place =
                playtest::centreOf(*matches[static_cast<std::size_t>(draw(static_cast<int>(matches.size())))]);
            if (place.x > 0.f && place.x < kDesignSize.width) places.insert(places.end(), weight, place);
        };
        for (const char* picture :
             {"ui_shop.png", "theme.png", "food_bg.png", "bubble_ani_1.png", "info.png", "creature_shop_deco.png"})
            offer(NodeQuery::picture(picture), 1);
        for (const char* picture : {"fish_sell.png", "fish_inven.png", "popup_bt.png", "popup.png", "ico.png"})
            offer(NodeQuery::picture(picture), 8);
        if (popups().fnPopupOpenCheck() || !runState().getAquarium()) return places;
        for (const Ref<FishBase>& fish : tank().getFishs()) places.push_back(playtest::centreOf(*fish));
        for (const Ref<DecoBase>& deco : tank().getDecos()) places.push_back(playtest::centreOf(*deco));
        return places;
    }
};

TEST_F(RestlessPlayerTest, TheTankHoldsWhatTheSaveSays) {
    store().setInt("CoinCount", 1000000);
    enter(80);
    for (int i = 0; i < kTouches; ++i) {
        touchSomething();
        // From 0 to 39 frames, so a touch can land while the last one is still at work.
        frames(draw(40));
        guide().running = eGUIDE_KIND_NONE;
        // Five times in the run, ten minutes pass, the time a fed tank waits for its next feeding.
        if (i % 100 == 0) clock().advance(600);
    }
    closePopups();
    // Lets sales under way finish, since a fish in the net would still be counted.
    wait(5);
    const std::size_t fishes = tank().getFishs().size();
    const std::size_t decos = tank().getDecos().size();
    for (const Ref<FishBase>& fish : tank().getFishs()) EXPECT_FALSE(fish->isSold());
    // Coins must have been spent, or the comparison might be between two untouched tanks.
    EXPECT_LT(coins(), 1000000);

    quit();
    launchToAquarium();
    EXPECT_EQ(tank().getFishs().size(), fishes);
    EXPECT_EQ(tank().getDecos().size(), decos);
}

}  // namespace
}  // namespace shoalkin
