/*
 * Runs a change of screens behind a picture. A request fades the picture in and moves the game to
 * an in-between state; the end of the fade-in calls the midpoint, which starts the fade-out and
 * then enters the target state. `viewChangeDone_` lets the midpoint act once per request, and
 * `pendingViewState_` holds the target until then.
 */
#include "game/core/app/ScreenCover.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GameImageMgr.h"

namespace shoalkin {
namespace {

constexpr float kPauseSeconds = 0.3f;
constexpr float kFadeSeconds = 1.f;
constexpr float kGlobalZ = 100.f;
constexpr int kFadeOutTag = 1;

// Leaving the state entered here is what takes the old screen and its HUD down.
void setOutFor(eGAME_STATE target) {
    // `StateMachine` ignores a change to the current state, so going from tank to tank needs a
    // state in between. The reload state removes the tank when it is left; the ordinary one keeps
    // it.
    const bool reloadsTank = target == eGAME_STATE_AQUARIUM && runState().geteGameState() == eGAME_STATE_AQUARIUM;
    gameRoot().fnChangeState(reloadsTank ? eGAME_STATE_AQUARIUM_RELOAD : eGAME_STATE_CHANGE_SCREEN);
}

void changeUncovered(eGAME_STATE target) {
    setOutFor(target);
    gameRoot().fnChangeState(target);
}

}  // namespace

// With a kind other than `eCHANGE_SCREEN_CHANGE` the picture fades in and out, but no state is
// changed.
void ScreenCover::fnViewChangeCreate(eGAME_STATE target, eCHANGE_SCREEN kind) {
    const bool changesState = kind == eCHANGE_SCREEN_CHANGE;
    if (!preparePicture()) {
        if (changesState) changeUncovered(target);
        return;
    }
    // A second request for the target already on its way would start the fade over again.
    if (target == pendingViewState_) return;

    viewChangeKind_ = kind;
    viewChangeDone_ = false;
    fadePictureIn();
    GameSound::getShareGameSound().fnPlaySoundEffect("sound/Wave");
    if (!changesState) return;

    setOutFor(target);
    pendingViewState_ = target;
}

bool ScreenCover::preparePicture() {
    const eAQUARIUM_THEME theme = userData().getAquariumTheme();
    if (!gameData().fnFindAquariumBGDataAtIndex(theme)) return false;
    // A picture that exists is used as it is, whatever the theme is now. It has to be dropped
    // before another theme's image can be loaded.
    if (picture_) return true;

    picture_ = GameImageMgr::fnCreateImg(stringf("title/%d.png", theme));
    if (!picture_) return false;
    picture_->setPosition(GameMath::fnDisPlaySizeToPos(root_.contentSize(), kDesignSize.centre()));
    picture_->setContentSize(root_.contentSize());
    picture_->setGlobalZ(kGlobalZ);
    root_.addChild(picture_, root_z::kCover);
    runState().setViewChange(picture_.get());
    return true;
}

void ScreenCover::fadePictureIn() {
    // The last change's fade-out would otherwise hide the picture halfway through this one.
    picture_->stopActions(kFadeOutTag);
    picture_->setVisible(true);
    picture_->setOpacity(0);
    // The midpoint comes 0.3 + 1 = 1.3 s after the request.
    picture_->run(sequence(delay(kPauseSeconds), eased(ease::kSineOut, fadeIn(kFadeSeconds)),
                           call([this] { fnViewChangeStateChange(); })));
}

void ScreenCover::fnViewChangeStateChange() {
    // The flag is set before anything else, so a second call for the same request returns here.
    if (std::exchange(viewChangeDone_, true)) return;

    // This change is wound up first, so that the screen being entered may start another.
    const eGAME_STATE target = std::exchange(pendingViewState_, eGAME_STATE_INIT);
    fnViewChangeEnd();
    if (viewChangeKind_ == eCHANGE_SCREEN_CHANGE) gameRoot().fnChangeState(target);
    runState().setDisCountAction(true);
}

// Also ends a fade-in that is still running when the midpoint is called early. The tag lets the
// next request stop this fade-out by itself.
void ScreenCover::fnViewChangeEnd() {
    picture_->stopAllActions();
    picture_->run(sequence(eased(ease::kSineIn, fadeOut(kFadeSeconds)), hide()), kFadeOutTag);
}

void ScreenCover::fnViewChangeDestroy() {
    // When no change is running this returns at once, and only the picture is dropped.
    fnViewChangeStateChange();
    abandon();
}

void ScreenCover::abandon() {
    // Set so that a later call of the midpoint returns before it touches the picture dropped here.
    viewChangeDone_ = true;
    pendingViewState_ = eGAME_STATE_INIT;
    removeAndReset(picture_);
    runState().setViewChange(nullptr);
}

}  // namespace shoalkin
