#pragma once

// How the managers come to make popups and HUDs whose classes lie above them. Each folder registers
// its own while the game is wired together:
//
//     registerPopup<GamePopupExit>(ePOPUP_NUMBER_EXIT);
//     registerHud<AquariumHud, GameAquariumUI>();

#include <array>

#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "game/Engine.h"
#include "game/ui/PopupNumber.h"

namespace shoalkin {

class GamePopupBase;

struct PopupMakers {
    std::array<Ref<GamePopupBase> (*)(), kPopupNumberCount> byNumber{};
};

template <class Popup>
void registerPopup(ePOPUP_NUMBER number) {
    singleton<PopupMakers>().byNumber.at(number) = []() -> Ref<GamePopupBase> { return make<Popup>(); };
}

// `Base` is `AquariumHud`, `PuzzleHud` or `OptionPanel`.
template <class Base>
struct HudMaker {
    Ref<Base> (*make)() = nullptr;
};

template <class Base, class Hud>
void registerHud() {
    singleton<HudMaker<Base>>().make = []() -> Ref<Base> { return make<Hud>(); };
}

}  // namespace shoalkin
