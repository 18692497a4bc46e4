/*
 * Books mission objects as they leave the board and shows them on their way to the HUD. The
 * collecting methods read the cell, mark a departure on a tally in the shared counters and start
 * the show; a later callback books the arrival. Colour arrivals only move their tally, while the
 * other arrivals also have the HUD recount. Kind and sprite are read from the cell, so a caller
 * must ask before it changes the cell. Statues differ: their records are dropped from the state
 * once their sprites are hidden, which can restart the fall.
 */
#include "game/board/MissionCollector.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/board/fx/BlockAnimations.h"
#include "game/board/fx/EffectLayer.h"

namespace shoalkin {
namespace {

constexpr std::string_view kCollectSound = "sound/EFF_spec_bl_get";

// The trail behind a flying icon, for kinds 1 to 7.
constexpr Color kTrailTints[] = {{255, 107, 107}, {255, 201, 60}, {76, 201, 107}, {61, 169, 252},
                                 {182, 114, 242}, {255, 148, 64}, {255, 150, 200}};

constexpr const char* kDropObjectIcons[] = {"icon_object_mission_a.png", "icon_object_mission_a02.png",
                                            "icon_object_mission_a03.png"};

// One colour or balloon target in any slot switches the counting on for all matching kinds. A
// missing header gives false, and `collectColour` relies on that before it calls `slotNeeding`.
bool countsColours(const MapDataLight* header) {
    return header && std::ranges::any_of(header->TargetType, [](int type) {
               return isColourMission(type) || type == eMISSION_TYPE_BALLOON;
           });
}

}  // namespace

// Every block is counted, but only those that a target still needs are seen to fly.
void MissionCollector::collectColour(Cell cell, float delay) {
    const ENUM_BLOCK_TYPE kind = state_[cell].BlockKind;
    if (!kMatchingKinds.has(kind) || !countsColours(board_.header())) return;

    Tally& tally = state_.counters.colour(kind);
    const bool balloon = kind == BLOCK_TYPE_BALLOON;
    float flightSeconds = 0.f;
    // The comparison is with what has arrived, not with what is in the air. With 9 of 10 landed,
    // further blocks of that colour still send icons until the tenth lands.
    if (const auto slot = slotNeeding(kind, tally.arrived)) {
        tally.depart();
        // Kind 3 flies as icon_block0003.png with the third tint, at index 2; the balloon has an
        // icon name of its own.
        const std::string icon = balloon ? "icon_block_special_balloon.png" : stringf("icon_block%04d.png", kind);
        flightSeconds = ctx_.host.collect({HudFlight::Style::TintedIcon, icon, board_.conver_for_BlockPos(cell), *slot,
                                           kTrailTints[kind - 1], delay});
    } else if (balloon && slotNeeding(eMISSION_TYPE_BALLOON, tally.arrived)) {
        // A balloon that is wanted only under its mission type books a departure but sends no icon
        // from here.
        tally.depart();
    }
    // The arrival is booked even when no target needed the block. A delay of 0.2 and a flight of
    // 0.8 seconds book a colour after 1.0 second; without an icon the flight time stays 0, and a
    // balloon waits for the delay alone.
    timeline_.aside(balloon ? delay : delay + flightSeconds, [this, kind] { UpCount_BreakBlock(kind); });
}

void MissionCollector::collectDropObject(Cell cell) {
    const ENUM_BLOCK_TYPE kind = state_[cell].BlockKind;
    // The first object's kind is handled apart from the others, which count up from
    // `BLOCK_TYPE_MISSION_A2`: that one gives 1 and the next kind 2. The index picks the icon, the
    // tally and the target type alike, so the cell must hold one of these three kinds.
    const int index = kind == BLOCK_TYPE_MISSION_A ? 0 : kind - BLOCK_TYPE_MISSION_A2 + 1;
    const HudFlight flight{HudFlight::Style::DropObject, kDropObjectIcons[index], board_.conver_for_BlockPos(cell),
                           slotOf(eMISSION_TYPE_DROP_1 + index)};
    send(state_.counters.BreakDropObject[index], flight, [this, index] { UpCount_BreakClock(index); });
    playSound(kCollectSound);
}

void MissionCollector::collectSnack(Cell cell) {
    // Without a snack target nothing is counted or flown, and only the common sound is played.
    if (board_.header() && board_.header()->hasTarget(eMISSION_TYPE_PET_SNACK)) {
        const HudFlight flight{HudFlight::Style::Icon, "icon_block_special_cookie.png",
                               board_.conver_for_BlockPos(cell), slotOf(eMISSION_TYPE_PET_SNACK)};
        send(state_.counters.BreakPetSnackCount, flight, [this] { UpCount_PetSnack(); });
        playSound("sound/Bone_Remove");
    }
    playSound(kCollectSound);
}

void MissionCollector::breakPig(Cell cell) {
    // A pig has no flight and so no departure: its plain counter goes up when the break effect
    // starts.
    effectLayer().Make_Break_Effect({.at = board_.conver_for_BlockPos(cell),
                                     .format = "eff_special_pig_%02d.png",
                                     .pieces = 4,
                                     .delay = 0.1f,
                                     .scale = 0.5f,
                                     .onStart = timeline_.guard([this] { UpCount_SpecialPig(); })},
                                    1.f);
    playSound("sound/Vase_Remove");
}

void MissionCollector::sendLetters(Cell mailbox) {
    const MapDataLight* header = board_.header();
    if (!state_.bIsPlayGame || !header) return;
    Tally& letters = state_.counters.BreakMailBoxCount;
    for (int slot = 0; slot < kMissionSlots; ++slot) {
        // Each slot is weighed separately, so one hit on a mailbox can send several letters, all
        // booked on the same tally.
        if (header->typeAt(slot) != eMISSION_TYPE_MAILBOX || letters.total() >= header->countAt(slot)) continue;
        letters.depart();
        sendLetter(mailbox, timeline_.guard([this] { UpCount_MailBox(); }));
    }
}

void MissionCollector::sendLetter(Cell mailbox, Callback onArrive) {
    if (state_[mailbox].BlockSprite) bounceMailbox(*state_[mailbox].BlockSprite, state_.CellPos[mailbox]);
    effectLayer().MakeGetItem_Effect_Mail({.from = board_.conver_for_BlockPos(mailbox),
                                           .to = ctx_.host.missionIconPosition(eMISSION_TYPE_MAILBOX),
                                           .frame = "eff_special_postbox.png",
                                           .scale = 0.5f,
                                           .onArrive = std::move(onArrive)});
    playSound("sound/Bone_Remove");
}

void MissionCollector::collectCoin(Cell cell, float delay) {
    const Vec2 from = board_.conver_for_BlockPos(cell);
    effectLayer().MakeEffect_Particle(from, "Particles/result_action.plist", 0.5f);
    effectLayer().MakeBlock_Effect_Coin({.from = from,
                                         .to = ctx_.host.missionIconPosition(eMISSION_TYPE_COIN),
                                         .frame = "block_special_coin_01.png",
                                         .scale = board_.scale() * kBlockScale,
                                         .onArrive = timeline_.guard([this] { UpCount_BreakCoin(); })});
    // The cell's reference is needed to start this action, so it has to come before `clearCell`.
    // The picture stays for `delay` seconds although the cell counts as empty at once.
    if (const Ref<Sprite>& coin = state_[cell].BlockSprite) coin->run(sequence(engine::delay(delay), removeSelf()));
    state_.clearCell(cell);
    state_.counters.BreakCoinCount.depart();
    playSound(kCollectSound);
}

int MissionCollector::slotOf(int type) const {
    return board_.header() ? board_.header()->firstSlotOf(type).value_or(0) : 0;
}

// Needs a header, which it does not check. The first slot of that type that still wants more wins;
// a target of 10 with 10 collected wants none.
std::optional<int> MissionCollector::slotNeeding(int type, int collected) const {
    const MapDataLight& header = *board_.header();
    for (int slot = 0; slot < kMissionSlots; ++slot) {
        if (header.typeAt(slot) == type && header.countAt(slot) > collected) return slot;
    }
    return std::nullopt;
}

void MissionCollector::send(Tally& tally, const HudFlight& flight, Callback onArrive) {
    tally.depart();
    // The host answers how long the flight takes, and that is the wait before `onArrive`.
    timeline_.aside(ctx_.host.collect(flight), std::move(onArrive));
}

void MissionCollector::arrive(Tally& tally, int type) {
    tally.arrive();
    announce(type);
}

void MissionCollector::announce(int type) {
    ctx_.host.missionChanged(type);
    ctx_.host.recountMissions();
}

void MissionCollector::UpCount_BreakClock(int dropObject) {
    state_.counters.BreakDropObject[dropObject].arrive();
    // Only a recount is asked for here, without the `missionChanged` that `announce` sends first.
    ctx_.host.recountMissions();
}

void MissionCollector::UpCount_SpecialPig() {
    ++state_.counters.BreakSpecialPigCount;
    announce(eMISSION_TYPE_PIG);
}

// The record that moves up into a freed place is passed over: each statue's own arrival takes one out.
void MissionCollector::UpCount_Statue_Object() {
    std::vector<Object_Statue>& statues = state_.Statues;
    const std::size_t before = statues.size();
    for (std::size_t i = 0; i < statues.size(); ++i) {
        // Only a record whose sprite exists and has been hidden is taken as landed. With two
        // hidden ones at 0 and 1, the first is erased, the second moves to 0 while `i` goes on to
        // 1, and so it stays for the next call.
        if (!statues[i].sprite || statues[i].sprite->isVisible()) continue;
        statues[i].initObjectStatue();
        statues.erase(statues.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // One that was uncovered later in the same turn may still be flying, and may yet win the stage.
    state_.IsStatueAction = std::ranges::any_of(statues, &Object_Statue::collected);
    // The flag above is refreshed even when nothing was erased, but the recount and the restart of
    // the fall follow only a real removal.
    if (statues.size() == before) return;
    ctx_.host.recountMissions();
    // The flag has to be up to date by now, because `is_EndGame_Check` answers false for as long
    // as it is set.
    if (!state_.Moving) board_.Switch_Tick_Moving(true);
}

}  // namespace shoalkin
