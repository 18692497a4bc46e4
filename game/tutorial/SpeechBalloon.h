#pragma once

// The balloon over the seagull's head. It takes the size of its text, and slides along its tail to stay
// on the screen. Its font and spacing are those of the language in which it was made.

#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace engine {
class Label;
class NineSlice;
class Sprite;
}  // namespace engine

namespace shoalkin {

class SpeechBalloon final : public Node {
public:
    static constexpr float kPopSeconds = 0.6f;

    // Hangs a hidden balloon on the speaker.
    static SpeechBalloon& hangOn(Node& speaker, float globalZ);

    void say(int textId);
    // Opens with a bounce after `wait`, and returns the seconds until it is at rest.
    float pop(float wait);
    void close();

private:
    void build(float globalZ);
    void fitToText();
    void keepOnScreen();
    static void fnBallonOpenSound();

    NineSlice* body_ = nullptr;
    Label* label_ = nullptr;
    Sprite* tail_ = nullptr;
};

}  // namespace shoalkin
