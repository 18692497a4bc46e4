/*
 * Links a demonstration board to two things outside it: the shared parser that holds the tutorial
 * map, and the level's HUD. Map queries go to the parser, while collected objects go through the
 * flight effects and land on the spot they left. showFlightsOn has to run before the first
 * collect, which uses both the board pointer and the flights it sets up.
 */
#include "game/tutorial/demo_board/DemoHost.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "game/board/fx/Debris.h"
#include "game/board/map/CMapParser.h"
#include "game/board/map/MissionType.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/ports/PuzzleHud.h"

namespace shoalkin {
namespace {

constexpr const char* kSnackIcon = "icon_block_special_cookie.png";

constexpr int kPulsedTargets[] = {eMISSION_TYPE_ICE, eMISSION_TYPE_ICE_INFECTION, eMISSION_TYPE_STONE_INFECTION,
                                  eMISSION_TYPE_FILL_INFECTION};

Action loopToTheRight(float seconds, Vec2 from, Vec2 to) {
    // Only x moves here, so the icon leaves level and then climbs. From (0, 0), draws of 100, 80
    // and 150 give control points (100, 0) and (180, 150) before the curve returns to the end
    // point.
    const Vec2 first = from + Vec2{wholeBetween(60, 200), 0.f};
    const Vec2 second = first + Vec2{wholeBetween(50, 150), wholeBetween(100, 250)};
    return eased(ease::kSineOut, bezierTo(seconds, {first, second, to}));
}

void Effect_ActionImage(Node& flyer) {
    flyer.setScale(1.4f);
    flyer.run(removeSelf());
}

CMapParser& maps() {
    return CMapParser::getShareMapParser();
}

}  // namespace

void DemoHost::showFlightsOn(Node& board) {
    board_ = &board;
    flights_.emplace(board, FlightLook{.globalZ = 1001.f, .butterflyShrinkSeconds = 0.8f, .swing = loopToTheRight});
}

void DemoHost::loadMap(int number) {
    maps().Parser_map_tuto(number);
}

const MapDataLight* DemoHost::header() const {
    return maps().TutoMapDataHeader();
}

const MapData* DemoHost::area(int index) const {
    return maps().getMapData_tuto(index);
}

float DemoHost::collect(const HudFlight& flight) {
    const Vec2 at = board_->toLocal(flight.from);
    // The target is the starting point itself, in board space, so a flight with iconsLoop set ends
    // where it began.
    const FlightTarget home{.point = at, .arrive = Effect_ActionImage, .inPlace = !iconsLoop};
    switch (flight.style) {
        case HudFlight::Style::Statue: return flights_->statue(flight.image, at, home, 1, flight.delay);
        case HudFlight::Style::Butterfly: return flights_->butterfly(at, home, flight.delay);
        default: return flights_->toss(HudFlights::Toss::Usual, flight.image, at, home);
    }
}

void DemoHost::missionChanged(int type) {
    // Types outside the list are dropped, so their changes do not reach the level.
    if (std::ranges::count(kPulsedTargets, type) > 0) level_.missionChanged(type);
}

void DemoHost::showSnackInPlace(Vec2 from) {
    uiMgr().Make_Get_Action(kSnackIcon, from, ePLAY_UI_FLY_TARGET_IN_PLACE, 1);
}

void DemoHost::flySnackToSlot(Vec2 from) {
    const MapDataLight* stage = level_.header();
    // The slot is looked up in the level's own map, not the tutorial's, because the HUD shows the
    // level's targets. Without a header or a snack target it falls back to slot 0.
    level_.collect({.image = kSnackIcon,
                    .from = from,
                    .slot = stage ? stage->firstSlotOf(eMISSION_TYPE_PET_SNACK).value_or(0) : 0});
}

void DemoHost::putAwayItem() {
    if (PuzzleHud* hud = uiMgr().getGamePlayUI()) hud->setting_ItemUse(0);
}

}  // namespace shoalkin
