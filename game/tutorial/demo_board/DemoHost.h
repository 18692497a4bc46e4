// What lies outside a demonstration board: the tutorial map, and the HUD of the level beneath the popup.
//
// A collected object only swells where it stood. The level's counts, its HUD's mode and the player's
// state are never touched; the most that a demonstration does is to pulse a target's icon.
#pragma once

#include <optional>

#include "game/board/stage/StageHost.h"
#include "game/puzzle_screen/hud/HudFlights.h"

namespace shoalkin {

class DemoHost final : public BoardHost {
public:
    // The board that the collected objects are shown on. It owns this host.
    void showFlightsOn(Node& board);
    void loadMap(int number);
    int firstUnclearedMap() const { return level_.firstUnclearedMap(); }

    const MapDataLight* header() const override;
    const MapData* area(int index) const override;
    void setBusy(PlayAction /*action*/, bool /*busy*/) override {}
    float collect(const HudFlight& flight) override;
    std::optional<Vec2> missionIconPosition(int type) const override { return level_.missionIconPosition(type); }
    void missionIconReached(int /*type*/, Node& /*flownIcon*/) override {}
    void missionChanged(int type) override;
    void recountMissions() override { level_.recountMissions(); }
    void feedGauge(Vec2 /*from*/) override {}

    // A snack is the level HUD's to show: one that a match has reached stays where it is, and one
    // that a blast has taken flies to its slot.
    void showSnackInPlace(Vec2 from);
    void flySnackToSlot(Vec2 from);
    Vec2 movesCounterPosition() const { return level_.movesCounterPosition(); }
    void putAwayItem();

    // While set, a collected icon flies a loop before it vanishes.
    bool iconsLoop = false;

private:
    StageHost level_;
    Node* board_ = nullptr;
    std::optional<HudFlights> flights_;
};

}  // namespace shoalkin
