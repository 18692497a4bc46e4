/*
 * Draws the free booster at random, records it, and then plays a spin that has no influence on the
 * result. The whole show is one sequence on picture_: Action_Random flicks through the boosters,
 * reveal stops on the drawn one, and Action_End closes the popup and starts the level.
 */
#include "game/puzzle_screen/popups/GamePopupFreeBooster.h"

#include "engine/actions/Actions.h"
#include "engine/particles/Particles.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameSound.h"
#include "game/core/user/GameUserData.h"
#include "game/puzzle_screen/Level.h"
#include "game/puzzle_screen/PuzzleTexts.h"
#include "game/puzzle_screen/popups/BoosterSlot.h"
#include "game/ui/Layout.h"
#include "game/ui/Texts.h"

namespace shoalkin {

namespace {

constexpr int kSpinSteps = 15;
constexpr float kSlowestHalfStep = 0.3f;
constexpr float kFastestHalfStep = 0.05f;
constexpr float kQuickening = 0.015f;
constexpr std::string_view kStepBurst = "Particles/ad_reward.plist";

Action shrink(float seconds) {
    return eased(ease::kSineIn, scaleTo(seconds, 0.5f));
}

}  // namespace

void GamePopupFreeBooster::fnInit() {
    addLabel(*this, textOf(text_id::kFreeBooster), screenPoint({640.f, 576.f}),
             {.size = 50.f, .color = {238, 128, 113}, .outline = kWhite, .outlineWidth = 4.f});
    picture_ = place(*this, make<Sprite>(SpriteFrame::named(boosterImage(1))), centreOnScreen(), 1);

    const int booster = GameMath::fnRandom(1, kBoosterCount);
    // Saved before the animation begins, so the reward does not depend on the spin reaching its
    // end.
    userData().SaveUserData_IsUsedStartItemAds(booster);
    picture_->run(sequence(Action_Random(), reveal(booster), call([this] { Action_End(); })));
}

Action GamePopupFreeBooster::Action_Random() {
    const Action tick = call([] { GameSound::getShareGameSound().PlaySound_Effect_Sound_For_FreeBooster(false); });
    std::vector<Action> steps;
    float seconds = kSlowestHalfStep;
    for (int step = 0; step < kSpinSteps; ++step) {
        // Boosters count from 1, hence the added one: steps 0, 1, 2, 3 show 1, 2, 3, 1.
        steps.push_back(sequence(burst(kStepBurst), shrink(seconds), showing(step % kBoosterCount + 1),
                                 eased(ease::kBackOut, scaleTo(seconds, 1.f)), tick));
        // The cut grows with the step, so the half steps run 0.3, 0.3, 0.285, 0.255, 0.21, 0.15,
        // 0.075. The next would be -0.015, so it and the rest are set to 0.05, which makes the
        // spin last about 3.95 seconds.
        seconds -= kQuickening * static_cast<float>(step);
        if (seconds < 0.f) seconds = kFastestHalfStep;
    }
    return sequence(std::move(steps));
}

Action GamePopupFreeBooster::reveal(int booster) {
    return sequence(showing(booster), burst(kStepBurst), shrink(0.3f), call([] { level::playSound("sound/Special"); }),
                    burst("Particles/Text_effect.plist"), eased(ease::kBackOut, scaleTo(1.5f, 1.5f)));
}

Action GamePopupFreeBooster::showing(int booster) {
    return call(
        [this, frame = SpriteFrame::fromFile("ui/ui02/" + boosterImage(booster))] { picture_->setFrame(frame); });
}

Action GamePopupFreeBooster::burst(std::string_view particleFile) {
    // The action keeps a view of the file name, not a copy, so the text must outlive it; the
    // callers here pass literals or a constant.
    return call([this, particleFile] {
        if (Particles* sparks = place(*this, Particles::fromFile(particleFile), picture_->position()))
            sparks->setAutoRemove(true);
    });
}

void GamePopupFreeBooster::Action_End() {
    close();
    level::start();
}

}  // namespace shoalkin
