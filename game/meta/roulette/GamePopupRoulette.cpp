/*
 * Runs a single spin from the press to the prize. CBRouletteStart draws and pays the prize and
 * puts a chain of actions on the plate: the zoom, the turn, a pause and CBRouletteRewardShow. That
 * last step puts a second chain on the stage's black plate, which shows the prize, closes the
 * popup and starts the HUD's result action. Meanwhile fnTick follows the plate's rotation to flick
 * the arrow.
 */
#include "game/meta/roulette/GamePopupRoulette.h"

#include "engine/actions/Actions.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameSound.h"
#include "game/core/user/GameUserData.h"
#include "game/meta/MetaTexts.h"
#include "game/meta/roulette/RoulettePrize.h"
#include "game/meta/roulette/RouletteSpin.h"
#include "game/ui/GameUIMgr.h"

namespace shoalkin {
namespace {

// Matches the 1 s that the stage's zoom takes, so that the plate turns only at its full size.
constexpr float kZoomSeconds = 1.f;
constexpr float kPauseOnPrizeSeconds = 1.f;
constexpr float kPrizeShowSeconds = 2.3f;
// As long as vanish takes, 0.15 s of waiting and 0.1 s of shrinking; a shorter time would hide the
// popup with its parts still in view.
constexpr float kCloseSeconds = 0.25f;

void play(std::string_view sound) {
    GameSound::getShareGameSound().fnPlaySoundEffect(sound);
}

void vanish(Node& part) {
    part.run(sequence(delay(0.15f), scaleTo(0.1f, 0.f)));
}

}  // namespace

void GamePopupRoulette::fnInit() {
    Init_StartBtn();
    stage_.build(*this);
    userData().fnAquariumRouletteActionUpdate();
}

void GamePopupRoulette::Init_StartBtn() {
    constexpr ButtonStyle kStyle = kGreenButton.narrow();
    OKBtn = &addTintedButton(*this, kStyle, RouletteStage::pointOnScreen({640.f, 120.f}));
    OKBtn->setName("spin");
    OKBtn->setScale(GameMath::fnScreenViewSizeScale());
    OneBtnLB = &addCaption(*OKBtn, textOf(text_id::kSpin), kStyle);
    // Silent, because CBRouletteStart plays the sound itself, and only for a press that it
    // accepts.
    bindButton(OKBtn, [this] { CBRouletteStart(); }, {.sound = kSilent});
}

void GamePopupRoulette::setVisible(bool visible) {
    if (!beginFramelessChange(visible)) return;
    if (visible) {
        playOpening();
    } else {
        playClosing();
    }
}

void GamePopupRoulette::playOpening() {
    run(after(0.f, [] { GameSound::getShareGameSound().PlaySound_Effect_Sound("sound/RouletteFall"); }));
    stage_.dropIn();
    OKBtn->setScale(0.f);
    // The wheel needs 0.5 s to fall and 0.34 s to wobble, so the button grows once it stands
    // still.
    OKBtn->run(sequence(delay(1.f), eased(ease::kSineOut, scaleTo(0.3f, GameMath::fnScreenViewSizeScale()))));
    setVisibleAtOnce(true);
}

void GamePopupRoulette::playClosing() {
    setCloseAction(true);
    for (const Ref<Node>& part : children()) vanish(*part);
    run(after(kCloseSeconds, [this] { fnHideAction(); }));
}

void GamePopupRoulette::CBRouletteStart() {
    const Node* plate = stage_.plate();
    // The plate also has actions while it drops in, so a press then is ignored like one during the
    // spin.
    if (!plate || startLocked_ || plate->actionCount() > 0) return;
    const tagROULETTE_DATA* prize = gameData().fnRouletteRandonRewardInfo();
    if (!prize) return;

    // Copied, since the payment now and the show seconds later must agree on the row.
    prize_ = *prize;
    // The back key can start the spin while the button is still waiting to grow.
    OKBtn->stopAllActions();
    OKBtn->run(scaleTo(0.5f, 0.f));
    play(kButtonSound);
    spinToPrize();
    payRouletteSpin(prize_);
    play("sound/roulette_rolling");
    startLocked_ = true;
}

void GamePopupRoulette::spinToPrize() {
    Node& plate = *stage_.plate();
    const int depth = GameMath::fnRandom(RouletteSpin::kLeastDepth, RouletteSpin::kGreatestDepth);
    const RouletteSpin spin = RouletteSpin::toSector(plate.rotation(), prize_.index, depth);
    plate.setRotation(spin.startRotation);
    // Counted from the rotation just set; an old count could make the next fnTick flick the arrow
    // at once.
    bordersPassed_ = RouletteSpin::bordersPassed(spin.startRotation);
    plate.run(sequence(call([this] { stage_.Action_Make_Big(); }), delay(kZoomSeconds),
                       eased(ease::kSineOut, rotateBy(spin.seconds, spin.degrees)),
                       after(kPauseOnPrizeSeconds, [this] { CBRouletteRewardShow(); })));
}

// Borders that pass while the arrow still swings merge into its next tick.
void GamePopupRoulette::fnTick(float) {
    const Node* plate = stage_.plate();
    // isArrowAtRest is false without an arrow too, which flickArrow relies on.
    if (!plate || plate->actionCount() == 0 || !stage_.isArrowAtRest()) return;
    const int passed = RouletteSpin::bordersPassed(plate->rotation());
    if (passed == bordersPassed_) return;
    bordersPassed_ = passed;
    stage_.flickArrow();
    play("sound/roulette_hitch");
}

void GamePopupRoulette::CBRouletteRewardShow() {
    play("sound/roulette_select");
    // Even with no plate to show the prize on, the popup must find its way out.
    Node& bearer = stage_.blackPlate() ? *stage_.blackPlate() : add<Node>();
    bearer.run(sequence(call([this] { Action_Hide_All(); }), show(), after(kPrizeShowSeconds, [this] { close(); }),
                        call([] { Action_ChangeScene(); }), hide()));
    stage_.showPrize(prize_);
}

void GamePopupRoulette::Action_Hide_All() {
    for (const Ref<Node>& part : children()) {
        // The black plate must keep its size, as it carries the prize.
        if (part.get() != stage_.blackPlate()) vanish(*part);
    }
}

void GamePopupRoulette::Action_ChangeScene() {
    // Without a HUD nothing is flown in, but the prize has been stored since the press.
    if (AquariumHud* hud = uiMgr().getGameAquariumUI()) hud->fnResult_Action();
}

}  // namespace shoalkin
