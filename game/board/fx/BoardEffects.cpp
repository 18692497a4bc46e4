/*
 * Plays the praise, the dimming and the light streaks on the board node. What it makes is added as
 * a child of the board or of one of those children, and places are in the board's space. The
 * praise removes itself, the dark background is kept under a name and used again, and a streak is
 * handed back for the caller to start.
 */
#include "game/board/fx/BoardEffects.h"

#include <algorithm>
#include <array>

#include "engine/core/View.h"
#include "game/board/rules/Chance.h"

namespace shoalkin {
namespace {

constexpr std::array kPhrases{"phrase_bravo.png", "phrase_good.png", "phrase_nice.png", "phrase_perfact.png"};
constexpr std::string_view kDarkBackName = "tag_back";
constexpr int kDarkBackOpacity = 180;
constexpr float kStreakGlobalZ = 1000.f;

// rotationAlong cannot tell up from down, so a slanting heading that points up is reversed; a line
// looks the same after half a turn. From (0, 0) to (10, 10) this measures (-10, -10) and gives
// 135. Straight up needs no reversal, as both ways give 90.
float streakRotation(Vec2 from, Vec2 to) {
    return rotationAlong(to.y > from.y && to.x != from.x ? from - to : to - from);
}

// The first control point lies in the upper half of the drop and the second in the lower: for a
// drop of 400, 0 to 200 and 200 to 400 below the start. The max calls keep each range in order
// when the target is level with the start or above it.
Bezier streakCurve(Vec2 from, Vec2 to) {
    const auto roll = [](int low, int high) { return static_cast<float>(cosmeticRng().between(low, high)); };
    const int drop = static_cast<int>(from.y - to.y);
    const int halfDrop = drop / 2;
    const Vec2 first{from.x + roll(-10, 80), from.y - roll(0, std::max(halfDrop, 1))};
    const Vec2 second{first.x + roll(-10, 90), from.y - roll(halfDrop, std::max(drop, halfDrop + 1))};
    return {first, second, to};
}

}  // namespace

void showPraise(Node& board) {
    // The screen's middle is turned into board space, because the phrase is a child of the board.
    const Vec2 middle = board.toLocal(view().visibleRect().centre());
    Sprite& phrase = addSprite(board, kPhrases[randomIndex(kPhrases, cosmeticRng())], middle, kOverBoardZ);
    phrase.setScale(0.f);
    phrase.setOpacity(0);
    addParticles(phrase, "Particles/Text_effect.plist", phrase.contentSize().centre(), 2);
    phrase.run(sequence(spawn(eased(ease::kBackOut, scaleTo(0.6f, 1.5f)), fadeIn(0.5f)), delay(0.3f),
                        eased(ease::kBackIn, scaleTo(0.3f, 0.2f)), removeSelf()));
    playSound("sound/Text_Sound");
}

Sprite& addVeil(Node& board, int z) {
    Sprite& veil = addSprite(board, "back_white.png", {}, z);
    veil.setScale(300.f);
    veil.setColor(kBlack);
    veil.setVisible(false);
    return veil;
}

void setting_Dark_BackGround(Node& board, bool on, float seconds, float wait) {
    Node* veil = board.childByName(kDarkBackName);
    if (!veil) {
        veil = &addVeil(board, 0);
        veil->setName(kDarkBackName);
    }
    // A hidden veil has nothing to lift, and going on would show it at full darkness before fading
    // it out.
    if (!on && !veil->isVisible()) return;

    veil->stopAllActions();
    // Dimming starts hidden and clear, and shows only after the wait. Lifting starts at once from
    // the full 180, even if an earlier fade had not got that far.
    veil->setVisible(!on);
    veil->setOpacity(on ? 0 : kDarkBackOpacity);
    veil->run(on ? sequence(delay(wait), show(), fadeTo(seconds, kDarkBackOpacity))
                 : sequence(delay(wait), fadeTo(seconds, 0), hide()));
}

BonusStreak addStreak(Node& board, Vec2 from, Vec2 to) {
    Sprite& streak = addSprite(board, "eff_line4px.png", from, kOverBoardZ + 1);
    streak.setBlend(kGlowBlend);
    streak.setGlobalZ(kStreakGlobalZ);
    streak.setVisible(false);
    streak.setRotation(streakRotation(from, to));
    // The flight begins with show(), so the streak stays unseen until it is run. It does not
    // remove the sprite at its end; that is left to the caller.
    return {streak, sequence(show(), eased(ease::kSineOut, bezierTo(0.6f, streakCurve(from, to))))};
}

BonusStreak addBonusStreak(Node& board, Vec2 from, Vec2 to) {
    BonusStreak streak = addStreak(board, from, to);
    addParticles(streak.sprite, "Particles/missile_gun.plist", streak.sprite.contentSize().centre(), -1)
        .setGlobalZ(kStreakGlobalZ);
    return streak;
}

}  // namespace shoalkin
