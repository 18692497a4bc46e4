// A cell of the 9x9 board and the per-cell table that every board plane is made of.
// Column 0 is the left one and row 0 the bottom one.
#pragma once

#include <array>
#include <compare>

namespace shoalkin {

inline constexpr int kBoardSize = 9;
inline constexpr int kCellCount = kBoardSize * kBoardSize;

struct Cell {
    int x = 0;
    int y = 0;

    constexpr bool onGrid() const { return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize; }
    constexpr Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
    constexpr Cell operator-(Cell step) const { return {x - step.x, y - step.y}; }
    constexpr Cell operator-() const { return {-x, -y}; }
    constexpr Cell operator*(int times) const { return {x * times, y * times}; }
    constexpr bool operator==(const Cell&) const = default;
    // Written out as the defaulted one would be, which clang-tidy 14 mistakes for a literal 0 used as a pointer.
    constexpr std::strong_ordering operator<=>(const Cell& other) const {
        return x != other.x ? x <=> other.x : y <=> other.y;
    }
};

inline constexpr Cell kStepLeft{-1, 0};
inline constexpr Cell kStepRight{1, 0};
inline constexpr Cell kStepUp{0, 1};
inline constexpr Cell kStepDown{0, -1};

// The four neighbours, in the order in which a match hits them.
inline constexpr std::array kNeighbourSteps{kStepLeft, kStepRight, kStepUp, kStepDown};

enum class LineAxis { Row, Column };

constexpr LineAxis across(LineAxis axis) {
    return axis == LineAxis::Row ? LineAxis::Column : LineAxis::Row;
}
constexpr Cell stepAlong(LineAxis axis) {
    return axis == LineAxis::Row ? kStepRight : kStepUp;
}

// All cells in scan order: bottom row first, each row from the left.
inline constexpr auto kAllCells = [] {
    std::array<Cell, kCellCount> cells;
    for (int i = 0; i < kCellCount; ++i) cells[i] = {i % kBoardSize, i / kBoardSize};
    return cells;
}();

template <class T>
class Grid {
public:
    constexpr Grid() = default;
    constexpr explicit Grid(const T& value) { fill(value); }

    // The cell must be on the grid.
    constexpr T& operator[](Cell cell) { return values_[cell.y * kBoardSize + cell.x]; }
    constexpr const T& operator[](Cell cell) const { return values_[cell.y * kBoardSize + cell.x]; }

    constexpr void fill(const T& value) { values_.fill(value); }

    constexpr int count(const T& value) const {
        int total = 0;
        for (const T& each : values_) total += each == value;
        return total;
    }
    constexpr bool contains(const T& value) const { return count(value) > 0; }

    constexpr auto begin() { return values_.begin(); }
    constexpr auto end() { return values_.end(); }
    constexpr auto begin() const { return values_.begin(); }
    constexpr auto end() const { return values_.end(); }

private:
    std::array<T, kCellCount> values_{};
};

}  // namespace shoalkin
