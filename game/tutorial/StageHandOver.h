#pragma once

// Gives a stage to the player, after a demonstration or a lesson has held it back.

namespace shoalkin {

class PuzzlePlay;

// The guided first swap on a stage that has one, or else the lesson that is due. Without either, or when the
// guide is refused, play begins.
void startStageOrLesson();

void beginPlay(PuzzlePlay& board);

}  // namespace shoalkin
