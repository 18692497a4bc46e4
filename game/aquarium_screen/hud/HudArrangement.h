#pragma once

// Which parts of the aquarium HUD show in a given situation. While a popup is open nearly all of them
// hide, and the counter that the popup is about stays, above the dimmed tank. These are plain rules:
// `GameAquariumUI` describes the situation every frame and applies the answer.

#include <initializer_list>
#include <optional>

#include "game/ui/PopupNumber.h"

namespace shoalkin {

enum class HudPart {
    HeartBar,
    CoinBar,
    JewelBar,
    JewelPlus,
    EventBar,
    Themes,
    Options,
    Achievements,
    News,
    Feed,
    Roulette,
    StarterOffer,
    Skip,
    Shop,
    Play,
    Gift,
};
inline constexpr int kHudPartCount = static_cast<int>(HudPart::Gift) + 1;

class HudParts {
public:
    constexpr HudParts(std::initializer_list<HudPart> parts = {}) {
        for (const HudPart part : parts) bits_ |= bitOf(part);
    }

    constexpr bool contains(HudPart part) const { return (bits_ & bitOf(part)) != 0; }
    constexpr void add(HudParts others) { bits_ |= others.bits_; }
    constexpr void remove(HudParts others) { bits_ &= ~others.bits_; }

private:
    static constexpr unsigned bitOf(HudPart part) { return 1U << static_cast<unsigned>(part); }

    unsigned bits_ = 0;
};

struct HudSituation {
    bool popupOpen = false;  // also while the last one is closing, when none is on top
    ePOPUP_NUMBER topPopup = ePOPUP_NUMBER_NONE;
    bool attendanceOpen = false;
    bool listShowsEvent = false;
    bool goodsArriving = false;
    bool tutorialFinished = true;
    bool tutorialAsksForPlay = false;
    bool giftUnlocked = false;
    bool rouletteUnlocked = false;
    bool unreadNews = false;
    int stagesCleared = 0;
    int fishCount = 0;
};

// Where a counter bar stands: in its own place, or in the heart bar's at the start of the row.
enum class BarPlace { Own, First };

// A part that is neither shown nor hidden, and a bar without a place, stay as they are.
struct HudArrangement {
    HudParts shown;
    HudParts hidden;
    HudParts raised;
    std::optional<BarPlace> coinPlace;
    std::optional<BarPlace> jewelPlace;

    void show(HudParts parts);
    void hide(HudParts parts);
    void showIf(bool condition, HudParts parts) { condition ? show(parts) : hide(parts); }
};

HudArrangement arrangeHud(const HudSituation& situation);

// Whether the HUD dims the tank behind this popup, in place of the popup's own curtain.
bool hudDimsFor(ePOPUP_NUMBER popup);

}  // namespace shoalkin
