/*
 * Builds a pinwheel's white wings, colours them one at a time and reports the finished pinwheel to
 * the mission. The wings are child sprites found by name, while the mask in the hit points decides
 * which are done. Each newly coloured wing goes through the board's hook, which on a stage leads
 * back here for the sound and, on completion, the flight to the mission icon.
 */
#include "game/board/specials/Pinwheels.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "game/board/MissionCollector.h"
#include "game/board/fx/EffectLayer.h"

namespace shoalkin {
namespace {

std::string wingName(int colour) {
    return stringf("tag_wing_%d", colour);
}

}  // namespace

void Pinwheels::Make_PinWheel_Wing_setting(Node& pinwheel) {
    const int wings = state_.BlockColorCount;
    for (int colour = 1; colour <= wings; ++colour) {
        // Makes the call repeatable: wings that are already there are kept.
        if (pinwheel.childByName(wingName(colour))) continue;
        Sprite& wing =
            addSpriteAtCentre(pinwheel, stringf("block_special_pinwheel_white%02d.png", colour), colour - 10);
        wing.setName(wingName(colour));
        wing.setAnchor({0.37f, 0.05f});
        // Spreads the wings evenly round the circle. With 5 colours the step is 72 degrees, so
        // colour 1 stands at 0 and colour 3 at 144.
        wing.setRotation(360.f / static_cast<float>(wings) * static_cast<float>(colour - 1));
    }
}

bool Pinwheels::Update_PinWheel_Wing_setting(Cell cell, std::optional<int> colour) {
    BlockType& pinwheel = state_[cell];
    // A reference into the block, so the change to the mask below is stored in its hit points.
    int& mask = pinwheel.BlockHp;
    if (!colour) colour = drawWhiteWing(mask);
    // IsColor_Fill answers true while the wing is still white. A colour that is already in, or a
    // pinwheel with no white wing left, ends here without spin, sound or hook.
    if (!colour || !state_.IsColor_Fill(*colour, mask)) return false;

    mask |= calculator_Temp_Bin_to_Dex(*colour);
    if (auto* wing = pinwheel.BlockSprite->childByName<Sprite>(wingName(*colour))) {
        wing->setFrame(SpriteFrame::named(stringf("block_special_pinwheel_color%02d.png", *colour)));
    }
    pinwheel.BlockSprite->run(eased(ease::kSineInOut, rotateBy(1.f, 360.f)));
    effectLayer().Particle_Pinwheel_small(board_.conver_for_BlockPos(cell));

    // Compared after the new wing has been added. The hook runs before the caller learns the
    // result, so the pinwheel is still in its cell at that point.
    const bool complete = mask == calculator_Bin_to_Dex(state_.BlockColorCount);
    board_.onPinwheelWing(cell, complete);
    return complete;
}

std::optional<int> Pinwheels::drawWhiteWing(int mask) const {
    std::vector<int> colours(state_.BlockColorCount);
    std::iota(colours.begin(), colours.end(), 1);
    // Shuffling and taking the first white wing gives a random choice. If the order is 3, 1, 4, 2
    // and wing 3 is coloured, wing 1 is taken.
    shuffleHalves100(colours);
    const auto white = std::ranges::find_if(colours, [&](int colour) { return state_.IsColor_Fill(colour, mask); });
    return white == colours.end() ? std::nullopt : std::optional(*white);
}

void Pinwheels::onPinwheelWing(Cell cell, bool complete) {
    if (!complete) return playSound("sound/Propeller_Match");
    // The count is kept in two steps: the departure is noted now, the arrival when the icon lands,
    // in UpCount_PinWheel.
    state_.counters.BreakPinWheelCount.depart();
    effectLayer().Effect_for_GetPinWheel({.from = board_.conver_for_BlockPos(cell),
                                          .to = ctx_.host.missionIconPosition(eMISSION_TYPE_PINWHEEL),
                                          .colourCount = state_.BlockColorCount,
                                          .onArrive = timeline_.guard([this](Node& icon) {
                                              UpCount_PinWheel();
                                              ctx_.host.missionIconReached(eMISSION_TYPE_PINWHEEL, icon);
                                          })});
    playSound("sound/Propeller_Get");
}

void Pinwheels::UpCount_PinWheel() {
    ctx_.collector.arrive(state_.counters.BreakPinWheelCount, eMISSION_TYPE_PINWHEEL);
}

}  // namespace shoalkin
