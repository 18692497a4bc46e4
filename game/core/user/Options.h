#pragma once

#include "game/core/user/Setting.h"

namespace shoalkin {

// The switches of the options screens. Turning one also does what it stands for.
struct Options {
    Setting<bool> sound{key::kSound};
    Setting<bool> music{key::kMusic};
    Setting<bool> notice{key::kNotice};
    Setting<bool> lowSpecification{key::kLowSpecification};
    Setting<bool> colorBlindness{key::kColorBlindness};
    Setting<bool> signIn{key::kSignIn};

    void load() { loadAll(sound, music, notice, lowSpecification, colorBlindness, signIn); }

    void switchSound(bool on);
    void switchMusic(bool on, bool inAquarium);
    void switchNotice(bool on);
    // Only a sign-in or sign-out on a screen where the player can have asked for it counts, from the next launch on.
    void rememberSignIn(bool on) const;
    // Ads are audible only while both sound and music are on.
    void tellAdsWhetherAudible() const;
};

}  // namespace shoalkin
