/*
 * Stages tanks for pictures of the fish and decorations themselves. A stocked tank deals out its
 * contents by index arithmetic over the game's lists, while the other stagings mostly place single
 * fish that are halted at a chosen point on the screen, so that each picture has a known layout.
 * Both ways add fish through restore(), which needs the aquarium to have been entered. A fish just
 * restored is then taken from the end of the tank's list.
 */
#include <algorithm>

#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Button.h"
#include "game/aquarium/Aquarium.h"
#include "game/aquarium/DecoBase.h"
#include "game/aquarium/FishBase.h"
#include "game/aquarium/fish/FishBody.h"
#include "game/aquarium/fish/FishMoods.h"
#include "game/aquarium/fish/FishSwim.h"
#include "game/core/data/GameData.h"
#include "game/core/services/RunState.h"
#include "tools/playtest/gallery/Shot.h"

namespace playtest {
namespace {

using namespace shoalkin;

constexpr std::size_t kThemeCount = 6;
constexpr std::size_t kFishPerTank = 14;
constexpr eAQUARIUM_FISH_KIND kFirstFishKind = 4;
constexpr Vec2 kDecoPlaces[] = {{330, 60}, {1230, 70}, {560, 175}, {1010, 165}, {790, 50}, {160, 150}};

Aquarium& tank() {
    return *runState().getAquarium();
}

void restore(tagAQUARIUMFISHDATA* kind, eAQUARIUM_FISH_SIZE_KIND size) {
    // A kind marked `only` is restored in the medium size, whatever size was asked for.
    tank().fnFishLoading(kind, eAQUARIUM_COLOR_KIND_AD, kind->only ? eAQUARIUM_FISH_SIZE_KIND_M : size,
                         eWHERE_ADD_CREATURE_LOAD);
}

// Between them, the six tanks show every kind of fish and decoration.
void stockedTank(Scenario& game, std::size_t theme) {
    // Set before the aquarium is entered, so that it opens with this theme.
    game.store().setInt("AquariumTheme", static_cast<int>(theme));
    enterAquarium(game);
    const auto fishKinds = gameData().allFish();
    for (std::size_t i = 0; i < kFishPerTank; ++i) {
        // The tanks start at evenly spaced points of the list and wrap at its end. With 30 kinds,
        // theme 2 starts at 5 and takes 5 to 18, and theme 6 takes 25 to 29 and then 0 to 8. Six
        // tanks of 14 leave no gap up to 84 kinds; beyond that, kFishPerTank has to grow. The size
        // cycles with the index and starts from 1, so the value 0 is never used.
        restore(fishKinds[((theme - 1) * fishKinds.size() / kThemeCount + i) % fishKinds.size()],
                static_cast<eAQUARIUM_FISH_SIZE_KIND>(1 + (i + theme) % kFishSizeCount));
    }
    const auto decoKinds = gameData().allDecos();
    // Each tank takes every sixth decoration, so that no two share one: theme 2 gets the indices
    // 1, 7, 13 and so on.
    for (std::size_t i = theme - 1; i < decoKinds.size(); i += kThemeCount) {
        const auto color = decoKinds[i]->only
                               ? eAQUARIUM_COLOR_KIND_02
                               : static_cast<eAQUARIUM_COLOR_KIND>(1 + i / kThemeCount % kColorKindCount);
        // i / kThemeCount is the decoration's rank within its tank: the first goes to the first
        // place, and a seventh would land on the first place again.
        tank().fnDecoLoading(decoKinds[i], color, kDecoPlaces[i / kThemeCount % std::size(kDecoPlaces)],
                             eWHERE_ADD_CREATURE_LOAD);
    }
}

Shot themeShot(std::size_t theme) {
    return {"aquarium-theme-" + std::to_string(theme), [theme](Scenario& game) { stockedTank(game, theme); }, 6.5};
}

FishBase& addStillFish(Vec2 screenPoint) {
    restore(gameData().fnFindAquariumFishDataAtKind(kFirstFishKind), eAQUARIUM_FISH_SIZE_KIND_L);
    // Relies on restore() having put the new fish last.
    FishBase& fish = *tank().getFishs().back();
    fish.setisAllStop(true);
    fish.stopAllActions();
    fish.body().finishTurn();
    // Checked after the turn is finished, when the flip value is settled, so that all fish face
    // the same way.
    if (fish.body().getFlipValue() < 0.f) fish.body().flipAtOnce();
    fish.setPosition(fish.parent()->toLocal(screenPoint));
    fish.swim().setGlidePoint(fish.position());
    return fish;
}

// Each fish of a row starts a few frames after its right-hand neighbour.
void swimAndTurn(Scenario& game) {
    constexpr int kColumns = 8;
    constexpr int kFramesApart = 8;
    // Comes to 5 * 8 * 8 = 320 frames. The right-hand fish has run 7 * 8 + 1 = 57 of them when the
    // staging ends, so no move is over by then.
    constexpr float kTurningMoveSeconds = 5.f * kColumns * kFramesApart / Scenario::kFramesPerSecond;
    enterAquarium(game);
    runState().setEMotionLockTimer(60.f);
    // Goes from right to left, because the fish added first is the furthest along. The last one
    // gets a single frame.
    for (int column = kColumns - 1; column >= 0; --column) {
        const float x = 115.f + 150.f * static_cast<float>(column);
        addStillFish({x, 480.f}).body().restartSwimLoop();
        addStillFish({x, 320.f}).body().fnFlipX(kTurningMoveSeconds);
        game.frames(column > 0 ? kFramesApart : 1);
    }
}

void moods(Scenario& game) {
    enterAquarium(game);
    runState().setFeedAction(true);
    addStillFish({250, 340}).setMotion(eFISH_MOTION_HUNGRY);
    addStillFish({480, 340}).setMotion(eFISH_MOTION_WISH);
    FishBase& sleeper = addStillFish({720, 340});
    sleeper.setMotion(eFISH_MOTION_SLEEP);
    sleeper.moods().fallAsleep();
    FishBase& lover = addStillFish({900, 340});
    lover.setMotion(eFISH_MOTION_LOVE);
    lover.moods().setMotionHeartInitTime(5.f);
    FishBase& startled = addStillFish({1080, 340});
    // Added with the others but startled only after the wait, so the mark is fresh in the picture
    // while the other moods have had three seconds to develop.
    game.wait(3);
    startled.moods().fnExclamationMark();
}

void feeding(Scenario& game) {
    stockedTank(game, 1);
    const auto button = make<Button>();
    button->setPosition(100.f, 100.f);
    tank().fnFishFeeding(button.get());
}

void pickedFish(Scenario& game) {
    enterAquarium(game);
    // The fish is held still for the tap, which aims at the middle of the node.
    game.tap(addStillFish({500, 420}));
    // The same fish, still the last in the list, is released once it has been picked.
    tank().getFishs().back()->setisAllStop(false);
}

void arrival(Scenario& game) {
    enterAquarium(game);
    game.perform("admit fish " + std::to_string(kFirstFishKind));
}

// The two arrival shots run the same staging and differ only in the moment of the picture.
const Shots kShots{
    themeShot(1),
    themeShot(2),
    themeShot(3),
    themeShot(4),
    themeShot(5),
    themeShot(6),
    {"aquarium-swim-and-turn", swimAndTurn, 0},
    {"aquarium-moods", moods, 0.8},
    {"aquarium-feeding", feeding, 1.85},
    {"aquarium-picked-fish", pickedFish, 3},
    {"aquarium-arrival-light", arrival, 1.7},
    {"aquarium-arrival-bubble", arrival, 4},
};

}  // namespace
}  // namespace playtest
