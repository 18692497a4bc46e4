/*
 * Checks the fish, decorations and themes that the game really loads, so that a wrong entry or a
 * lost picture fails here. The fixture's constructor launches the game, so the data and the image
 * manager are ready before a test body runs. The tests then walk the loaded lists and, for fish,
 * look up the cell of one colour in the sizes that the fish comes in.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "engine/services/Files.h"
#include "engine/skeleton/Skeleton.h"
#include "game/aquarium/CreatureAssets.h"
#include "game/core/data/GameData.h"
#include "game/ui/GameImageMgr.h"
#include "tests/support/ReturningPlayerTest.h"

namespace shoalkin {
namespace {

constexpr auto kColor = eAQUARIUM_COLOR_KIND_AD;

class ShippedFishTest : public ReturningPlayerTest {
protected:
    ShippedFishTest() { launchToAquarium(); }

    // A fish marked only is checked in medium alone, so it needs no pictures or prices for small
    // and large.
    static std::vector<eAQUARIUM_FISH_SIZE_KIND> sizesOf(const tagAQUARIUMFISHDATA& fish) {
        if (fish.only) return {eAQUARIUM_FISH_SIZE_KIND_M};
        return {eAQUARIUM_FISH_SIZE_KIND_S, eAQUARIUM_FISH_SIZE_KIND_M, eAQUARIUM_FISH_SIZE_KIND_L};
    }

    // Takes the pivot straight from the skeleton's JSON. An unreadable file throws at value(), and
    // a skeleton without an eye bone yields the origin.
    static Vec2 eyeSocket(const SkeletonFiles& skeleton) {
        const auto description = nlohmann::json::parse(files().read(skeleton.description).value().c_str());
        for (const auto& bone : description.at("bones")) {
            if (bone.at("name") == "eye") return {bone.at("pivot")[0].get<float>(), bone.at("pivot")[1].get<float>()};
        }
        return {};
    }

    // Reading a file needs the img/ folder in front, while fnCreateSpine takes the same path
    // without it.
    static SkeletonFiles underImg(const SkeletonFiles& skeleton) {
        return {"img/" + skeleton.description, "img/" + skeleton.atlas};
    }
};

TEST_F(ShippedFishTest, EverySizeHasItsPicturesAndAnimationsAndItsEyeInTheSocket) {
    for (const auto* fish : gameData().allFish()) {
        for (const auto size : sizesOf(*fish)) {
            const SkeletonFiles swim = fishSwimFiles(*fish, kColor, size);
            const SkeletonFiles turn = fishTurnFiles(*fish, kColor, size);
            SCOPED_TRACE(swim.description);
            EXPECT_TRUE(GameImageMgr::fnCreateImg(fishIconPath(*fish, kColor, size)));
            EXPECT_TRUE(GameImageMgr::fnCreateImg(fishEyePath(*fish, kColor, size)));
            for (const auto animation : fish->animations) {
                // The turn has a skeleton of its own; the other animations are looked for in the
                // swim skeleton.
                const SkeletonFiles& owner = animation == eFISH_ANIMATION_TURN ? turn : swim;
                const auto skeleton = GameImageMgr::fnCreateSpine(owner.description, owner.atlas);
                ASSERT_TRUE(skeleton);
                EXPECT_GT(skeleton->animationDuration(GameData::fnGetAquariumFishAnimationName(animation)), 0.f);
            }
            EXPECT_LT(fish->cell(kColor, size)->eyeOffset.distanceTo(eyeSocket(underImg(swim))), 1.f);
        }
    }
}

TEST_F(ShippedFishTest, EverySizeCostsTheMediumPriceThatItsCardShows) {
    for (const auto* fish : gameData().allFish()) {
        const int shown = fish->cell(kColor, eAQUARIUM_FISH_SIZE_KIND_M)->price;
        for (const auto size : sizesOf(*fish)) EXPECT_EQ(fish->cell(kColor, size)->price, shown) << fish->fileName;
    }
}

TEST_F(ShippedFishTest, SomethingUnlocksAtLeastEveryTenStages) {
    constexpr int kStageCount = 400;
    // The set sorts the stages and drops duplicates. Seeding it with 400 also checks the gap after
    // the last unlock: if nothing came after 380, the step to 400 would be 20 and fail.
    std::set<int> stages{kStageCount};
    for (const auto* fish : gameData().allFish()) stages.insert(fish->unlockStage);
    for (const auto* deco : gameData().allDecos()) stages.insert(deco->unlockStage);
    for (const auto* theme : gameData().fnGetAquariumThemeData()) stages.insert(theme->limitLevel);

    int previous = 0;
    // The exchange hands back the previous stage while storing this one: 5 then 12 gives 5 - 0 and
    // 12 - 5. Starting from 0 means the first unlock must come by stage 10.
    for (const int stage : stages) EXPECT_LE(stage - std::exchange(previous, stage), 10) << "before " << stage;
}

}  // namespace
}  // namespace shoalkin
