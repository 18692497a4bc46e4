/*
 * Puts the shipped decorations into a running tank to show that they load, have an icon, cost the
 * same in their colours and fit a wide window. The launch is left to the tests, because one of
 * them must set the window size before it. Both then go through restore(), which adds to the one
 * tank of the running game.
 */
#include "engine/core/View.h"
#include "game/aquarium/Aquarium.h"
#include "game/aquarium/CreatureAssets.h"
#include "game/aquarium/DecoBase.h"
#include "game/core/data/GameData.h"
#include "game/ui/GameImageMgr.h"
#include "tests/support/ReturningPlayerTest.h"

namespace shoalkin {
namespace {

class ShippedSceneryTest : public ReturningPlayerTest {
protected:
    static Aquarium& tank() { return *runState().getAquarium(); }

    // Takes the path of a decoration that is loaded, not bought. The place is fixed, and the
    // result tells whether the tank accepted it.
    static bool restore(tagAQUARIUMDECODATA& deco, eAQUARIUM_COLOR_KIND color) {
        return tank().fnDecoLoading(&deco, color, {780.f, 100.f}, eWHERE_ADD_CREATURE_LOAD);
    }
};

TEST_F(ShippedSceneryTest, EveryDecorationHasABodyAnIconAndOnePriceInAllColours) {
    launchToAquarium();
    // Sort places count from 1, so the loop includes the size itself.
    for (int place = 1; place <= gameData().fnAquariumDecoDataSize(); ++place) {
        tagAQUARIUMDECODATA& deco = *gameData().fnFindAquariumDecoDataAtSortIndex(place);
        for (const auto& cell : deco.cells) {
            const std::string icon = decoIconPath(deco, cell.color);
            EXPECT_TRUE(GameImageMgr::fnCreateImg(icon)) << icon;
            EXPECT_TRUE(restore(deco, cell.color)) << icon;
            // Every card shows the second colour's price, and a sale pays half of that.
            EXPECT_EQ(cell.price, deco.cells[1].price) << icon;
        }
    }
}

TEST_F(ShippedSceneryTest, AHangingDecorationReachesTheTopOfAWideWindow) {
    constexpr int kGlassFloats = 28;
    // The size has to be set before the launch, so that the tank is laid out for the wide window.
    setWindowSize({1560, 720});
    launchToAquarium();

    ASSERT_TRUE(restore(*gameData().fnFindAquariumDecoDataAtKind(static_cast<eAQUARIUM_DECO_KIND>(kGlassFloats)),
                        eAQUARIUM_COLOR_KIND_02));

    // The decoration just restored is the last in the list. The top edge is the visible origin
    // plus the visible height, since the origin need not be zero.
    EXPECT_GE(tank().getDecos().back()->worldPosition().y, view().visibleOrigin().y + view().visibleSize().height);
}

}  // namespace
}  // namespace shoalkin
