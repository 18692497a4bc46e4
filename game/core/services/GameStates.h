#pragma once

// The states that the game as a whole moves through, and the phases of the cloud-save check that
// runs alongside start-up.
namespace shoalkin {

enum eGAME_STATE : int {
    eGAME_STATE_INIT = 0,
    eGAME_STATE_TERMS = 1,
    eGAME_STATE_GOOGLE_LOGIN = 2,
    eGAME_STATE_MEMORY_CHECK = 3,
    eGAME_STATE_SOUND = 5,
    eGAME_STATE_DATA_LOADING = 6,
    eGAME_STATE_AD_LOADING = 7,
    eGAME_STATE_UI_LOADING = 8,
    eGAME_STATE_LOCAL_PUSH = 9,
    eGAME_STATE_TITLE = 10,
    eGAME_STATE_AQUARIUM = 11,
    eGAME_STATE_PUZZLE = 12,
    eGAME_STATE_CHANGE_SCREEN = 13,    // the cover is fading in over the old screen
    eGAME_STATE_AQUARIUM_RELOAD = 14,  // the same, from the aquarium to the aquarium
    eGAME_STATE_CONGRATS = 15,
};

// Whether a screen change enters its target behind the cover, or only shows the cover.
enum eCHANGE_SCREEN : int {
    eCHANGE_SCREEN_NONE = 0,
    eCHANGE_SCREEN_CHANGE = 1,
};

enum eCLOUD_DATA_KIND : int {
    eCLOUD_DATA_KIND_NONE = 0,
    eCLOUD_DATA_KIND_START_CHECK = 1,   // start-up awaits the sign-in
    eCLOUD_DATA_KIND_FIRST_LOAD = 2,    // first launch: a cloud copy replaces the local data
    eCLOUD_DATA_KIND_COMPARE = 3,       // later launch: the two copies are compared
    eCLOUD_DATA_KIND_LOCAL_UPLOAD = 4,  // the local data is being uploaded
    eCLOUD_DATA_KIND_DONE = 5,          // from here on the player is shown save results
};

// The load that start-up asks for once signed in.
enum eCLOUD_LODING_STAT : int {
    eCLOUD_LODING_STAT_NONE = 0,
    eCLOUD_LODING_STAT_LOADING = 1,
    eCLOUD_LODING_STAT_DONE = 2,
};

enum ePUZZLE_IN_STATE : int {
    ePUZZLE_IN_STATE_NORMAL = 0,
    ePUZZLE_IN_STATE_LOCK_CREATURE = 1,
};

}  // namespace shoalkin
