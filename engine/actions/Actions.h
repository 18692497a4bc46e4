#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

// Builds actions: `node.run(sequence(delay(0.3f), eased(ease::kBackOut, scaleTo(0.2f, 1.f)), call(step)))`.
// Times are in seconds, and a negative one counts as zero. A to-action reads its start when it begins
// and ends exactly on its target. Moves on one node add up; for other properties the later action wins.
namespace engine {

class Node;
struct SpriteFrame;

Action delay(float seconds);
Action call(std::function<void()> function);
// Passes the node that runs the action.
Action call(std::function<void(Node&)> function);
// A delay and then a call.
Action after(float seconds, std::function<void()> function);
Action show();
Action hide();
// Instant steps that directly follow in the same sequence still run.
Action removeSelf();

// Left-over time carries into the next step.
Action sequence(std::vector<Action> steps);
// Lasts as long as its longest part; calls in it fire at its start.
Action spawn(std::vector<Action> parts);
Action repeat(Action body, int times);
Action forever(Action body);
Action eased(Easing easing, Action body);

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);

// A cubic curve that starts where the node is.
struct Bezier {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};
Action bezierTo(float seconds, const Bezier& curve);
Action bezierBy(float seconds, const Bezier& offsets);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float x, float y);
// Takes the short way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);

// For a sprite. The last frame stays.
Action animate(const std::vector<SpriteFrame>& frames, float secondsPerFrame);
// For a progress timer; in percent.
Action progressTo(float seconds, float percent);
Action progressFromTo(float seconds, float from, float to);
// Calls `apply` with a progress that runs from 0 to 1.
Action tween(float seconds, std::function<void(Node&, float)> apply);

template <class... Rest>
std::vector<Action> actionList(Action first, Rest... rest) {
    std::vector<Action> list;
    list.reserve(1 + sizeof...(rest));
    list.push_back(std::move(first));
    (list.push_back(std::move(rest)), ...);
    return list;
}

template <class... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(actionList(std::move(first), std::move(rest)...));
}

template <class... Rest>
Action spawn(Action first, Rest... rest) {
    return spawn(actionList(std::move(first), std::move(rest)...));
}

}  // namespace engine
