#pragma once

// The geometry of one spin. The plate turns clockwise under an arrow at its top, so sector k, counted
// from 0, is under the arrow while the plate's rotation lies between 45 k and 45 (k + 1) degrees.

namespace shoalkin {

struct RouletteSpin {
    static constexpr int kSectorCount = 8;
    static constexpr float kSectorDegrees = 360.f / kSectorCount;
    // How far inside its sector the arrow may stop, which keeps it clear of the borders.
    static constexpr int kLeastDepth = 10;
    static constexpr int kGreatestDepth = 35;

    // The spin from `rotation` to `depth` degrees inside the sector of that table index, 1 to 8.
    static RouletteSpin toSector(float rotation, int tableIndex, int depth);
    // How many sector borders a plate at this rotation has passed.
    static int bordersPassed(float rotation) { return static_cast<int>(rotation / kSectorDegrees); }

    float startRotation = 0.f;  // less its whole turns
    float degrees = 0.f;
    float seconds = 0.f;
};

}  // namespace shoalkin
