// The blast of a bomb, which hits a whole square of cells in one go and shoves the blocks just
// outside it. A balloon's burst is the same blast without the show.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

inline constexpr int kBombRadius = 2;
inline constexpr int kDoubleBombRadius = 4;

struct SquareBlast {
    Cell centre;
    int radius = kBombRadius;
    float delay = 0.f;  // before the blocks are seen to go
    bool shoves = false;
};

class BombBlast : public BoardPart {
public:
    using BoardPart::BoardPart;

    enum class Centre { Remove, Leave };
    void Boom_Crash_Part1(Cell centre, int radius, float delay = 0.f, Centre block = Centre::Remove);
    // The second blast of every bomb that waits for one of this radius.
    void Boom_Crash_Part2(int radius);

    // Hits the floor and any stone at the centre and every other cell of the square, and restarts the fall.
    void blastSquare(const SquareBlast& blast);

private:
    bool reachesBlock(Cell cell);
    void hit(Cell cell, const SquareBlast& blast);
    void blastAgain(const SquareBlast& blast);
    void shoveOutward(Cell rim, const SquareBlast& blast);
    void Boom_Crash_ShockWaveAction(Cell cell, Vec2 offset);
    void quake();
};

}  // namespace shoalkin
