#pragma once

// The level that is on screen or about to be, and the ways into and out of it that its HUD, its
// popups and the back key share.

#include <string_view>

namespace shoalkin {

class GamePlayUI;
class PuzzlePlay;

namespace level {

// Both are null away from the puzzle screen.
PuzzlePlay* board();
GamePlayUI* hud();

int clears();
inline int upcomingStage() {
    return clears() + 1;
}
bool isHard(int stage);
// Whether the player has a heart, or needs none.
bool canStart();
// Whether giving up would cost a win-streak gift.
bool isGiftAtStake();

// Begins the upcoming stage: on the board that is there, or behind a change of screen.
void start();
// The home button and the back key. Once a move is made the player is first warned of what leaving
// would cost; before that the level is left at once and its heart comes back.
void offerToLeave();
void returnToAquarium();
// Does nothing after a start that cost no heart.
void returnSpentHeart();

void playSound(std::string_view name);
void restartMusic();
void stopMusic();

}  // namespace level
}  // namespace shoalkin
