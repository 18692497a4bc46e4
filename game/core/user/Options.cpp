/*
 * Each switch is first stored and then acted on through the music player, the game root or the ad
 * layer. Sound and music both finish by reporting their combined state to the ad layer.
 */
#include "game/core/user/Options.h"

#include "game/core/host/GameJniHelper.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/RunState.h"

namespace shoalkin {

void Options::switchSound(bool on) {
    sound.store(on);
    // Must follow the store, because the report reads the copies in memory.
    tellAdsWhetherAudible();
}

void Options::switchMusic(bool on, bool inAquarium) {
    music.store(on);
    if (on) {
        GameSound::getShareGameSound().fnBGMPlay(inAquarium ? "sound/BGM" : "sound/BGM_play");
    } else {
        GameSound::getShareGameSound().fnBGMStop();
    }
    tellAdsWhetherAudible();
}

void Options::switchNotice(bool on) {
    notice.store(on);
    if (on) {
        gameRoot().fnNotificationSetting();
    } else {
        gameRoot().fnNotificationCancel();
    }
}

void Options::rememberSignIn(bool on) const {
    switch (runState().geteGameState()) {
        case eGAME_STATE_TITLE:
        case eGAME_STATE_AQUARIUM:
        case eGAME_STATE_CHANGE_SCREEN:
        case eGAME_STATE_AQUARIUM_RELOAD:
        // `storeOnly` leaves the copy in memory alone, so `signIn.get()` keeps its old value until
        // the settings are loaded again.
        case eGAME_STATE_CONGRATS: signIn.storeOnly(on); break;
        default: break;
    }
}

void Options::tellAdsWhetherAudible() const {
    jniHelper().fnGoogleADMobSoundControll(sound.get() && music.get());
}

}  // namespace shoalkin
