/*
 * Describes each play mode of the HUD as data, and plays a single motion on a single part.
 * `hudModeOf` puts a HudMode together from a few shared motions, and `HudMotion::play` turns one
 * of them into a tagged action on a node. Sizes are shares of `fullScale`, so one motion serves
 * parts of different scales.
 */
#include "game/puzzle_screen/hud/HudModes.h"

#include "engine/actions/Actions.h"

namespace shoalkin {

namespace {

using enum HudMode::Showing;
using enum HudMotion::Then;

// Lets `play` stop a part's earlier motion without stopping its other actions.
constexpr int kMotionTag = 2;
constexpr float kItemStagger = 0.1f;

constexpr HudMotion popIn(float wait, float stagger = 0.f) {
    return {.from = 0.f, .wait = wait, .stagger = stagger};
}

constexpr HudMotion popOut(float wait, HudMotion::Then then) {
    return {.wait = wait, .to = 0.f, .easing = ease::kBackIn, .then = then};
}

// Starts from full size whatever the items were doing, where `popOut` goes on from the current
// size.
constexpr HudMotion kItemsLeave{
    .from = 1.f, .wait = 0.3f, .to = 0.f, .easing = ease::kBackIn, .then = Hide, .stagger = kItemStagger};
constexpr HudMotion kGrow{};
constexpr HudMotion kShrink{.to = 0.f};
constexpr HudMotion kShrinkLater{.wait = 0.5f, .to = 0.f};
constexpr HudMotion kDuck{.to = 0.f, .seconds = 0.1f, .easing = ease::kLinear};

Action finish(HudMotion::Then then, float fullScale) {
    // After the exit's wait of 0.5 and shrink of 0.5, this brings a part back to full size 2.5
    // seconds from the start.
    if (then == GrowBack) return sequence(delay(1.f), eased(ease::kSineOut, scaleTo(0.5f, fullScale)));
    return then == Hide ? hide() : Action();
}

}  // namespace

void HudMotion::play(Node& part, float fullScale, int turn) const {
    part.stopActions(kMotionTag);
    // Set at once and not after the delay, so a part that pops in has no size while it waits.
    // Without `from`, a part whose motion was cut short goes on from the size it had reached.
    if (from) part.setScale(*from * fullScale);
    // With a wait of 0.7 and a stagger of 0.1, the third item, at turn 2, starts after 0.9
    // seconds.
    part.run(sequence(delay(wait + stagger * static_cast<float>(turn)), eased(easing, scaleTo(seconds, to * fullScale)),
                      finish(then, fullScale)),
             kMotionTag);
}

HudMode hudModeOf(ePLAY_UI_MODE mode) {
    switch (mode) {
        case ePLAY_UI_MODE_INIT: return {.showing = Nothing, .emptiesGauge = true};
        case ePLAY_UI_MODE_EXIT:
            return {.showing = NoCornerButtons,
                    .stagePanel = popOut(0.2f, Hide),
                    .itemBar = popOut(0.2f, Hide),
                    .items = kItemsLeave,
                    .optionButton = popOut(0.5f, GrowBack),
                    .gauge = popOut(0.5f, GrowBack),
                    .emptiesGauge = true};
        case ePLAY_UI_MODE_STAGE_START:
            return {.showing = AllUnlocked,
                    .stagePanel = popIn(1.f),
                    .itemBar = popIn(1.f),
                    .items = popIn(0.7f, kItemStagger),
                    .optionButton = popIn(1.f),
                    .gauge = popIn(1.1f),
                    .emptiesGauge = true,
                    .live = true};
        case ePLAY_UI_MODE_PLAY: return {.showing = AllUnlocked, .live = true};
        case ePLAY_UI_MODE_ENDING:
            return {.showing = AllUnlocked,
                    .stagePanel = kShrinkLater,
                    .itemBar = kShrinkLater,
                    .items = kItemsLeave,
                    .optionButton = popOut(0.5f, Stay),
                    .gauge = popOut(0.5f, Stay)};
        case ePLAY_UI_MODE_RESTART:
            return {.showing = AllUnlocked,
                    .stagePanel = popIn(0.5f),
                    .itemBar = popIn(0.5f),
                    .items = popIn(0.2f, kItemStagger),
                    .optionButton = popIn(1.f),
                    .gauge = popIn(1.f),
                    .emptiesGauge = true,
                    .live = true};
        case ePLAY_UI_MODE_SLIDE_OUT:
            return {.stagePanel = kShrink, .itemBar = kShrink, .items = kShrink, .endsItemUse = false};
        case ePLAY_UI_MODE_SLIDE_IN:
            return {.stagePanel = kGrow, .itemBar = kGrow, .items = kGrow, .endsItemUse = false};
        case ePLAY_UI_MODE_ITEM_USE: return {.stagePanel = kDuck, .gauge = kDuck, .endsItemUse = false, .live = true};
        case ePLAY_UI_MODE_ITEM_CANCEL:
            return {.stagePanel = kGrow, .gauge = kGrow, .endsItemUse = false, .live = true};
    }
    // A mode without a case leaves what shows as it is and moves no part, but by the default of
    // `endsItemUse` it still ends item use.
    return {};
}

}  // namespace shoalkin
