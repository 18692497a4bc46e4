// A stage's board on its own, set up from a drawing:
//
//     play({.blocks = "1 1 2 1", .lines = "target colour1 30"});
//     swap({5, 4}, {4, 4});
//     settle();
//     EXPECT_EQ(board().getScore(), 30);
//
// The drawing uses the words of a stage source (docs/content.md) and stands with its bottom left cell on `at`. Every
// "." and every cell around the drawing gets one of the colours 4 to 6, in a pattern that holds no match and no move
// but a spare one in the bottom left corner. The board is dealt exactly as drawn, ready matches and all. No new blocks
// enter unless `lines` has a "spawn" line, and the stage cannot be won unless it has a "target" line.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/board/BoardBuilder.h"
#include "tests/support/GameTest.h"
#include "tools/bake/stages/StageSource.h"
#include "tools/playtest/bots/BoardMoves.h"
#include "tools/playtest/bots/Invariants.h"
#include "tools/playtest/bots/LoneBoard.h"

namespace shoalkin {

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << cell.x << ',' << cell.y;
}

struct Drawing {
    std::string blocks;
    std::string bottom;
    std::string top;
    std::string flow;
    Cell at{2, 4};
    // Lines of a stage source, such as "moves 1\ntarget ice".
    std::string lines;
    // Leaves the cells around the drawing off the board.
    bool alone = false;

    // One area of a stage source.
    std::string areaText() const {
        const bool spawns = lines.find("spawn") != std::string::npos;
        return layerText("blocks", blocks) + layerText("bottom", bottom) + layerText("top", top) +
               layerText("flow", flow) + (spawns ? "" : "spawn none\n");
    }

    std::string stageText() const {
        std::string text;
        for (const std::string usual : {"moves 20", "colours 6", "stars 100 200 300", "target score 1000000"}) {
            if (lines.find(usual.substr(0, usual.find(' '))) == std::string::npos) text += usual + "\n";
        }
        return text + areaText() + lines + "\n";
    }

private:
    Grid<std::string> wordsOf(const std::string& picture) const {
        std::vector<std::vector<std::string>> rows;
        std::istringstream text(picture);
        for (std::string line; std::getline(text, line);) {
            std::istringstream words(line);
            std::vector<std::string> row(std::istream_iterator<std::string>(words), {});
            if (!row.empty()) rows.insert(rows.begin(), row);
        }
        Grid<std::string> grid;
        for (int y = 0; y < std::ssize(rows); ++y) {
            for (int x = 0; x < std::ssize(rows[y]); ++x) grid[at + Cell{x, y}] = rows[y][x];
        }
        return grid;
    }

    std::string layerText(const std::string& name, const std::string& picture) const {
        const Grid<std::string> drawn = wordsOf(picture);
        const Grid<std::string> outline = wordsOf(blocks);
        std::string text = name + "\n";
        for (int y = kBoardSize - 1; y >= 0; --y) {
            for (int x = 0; x < kBoardSize; ++x) {
                const Cell cell{x, y};
                std::string word = drawn[cell].empty() ? "." : drawn[cell];
                if (word == "." && name == "blocks")
                    word = std::to_string(cell == Cell{1, 0} ? 4 : 4 + (x + 2 * y) % 3);
                text += (outline[cell] == "-" || (alone && outline[cell].empty()) ? "-" : word) + " ";
            }
            text += "\n";
        }
        return text;
    }
};

class BoardTest : public EngineTest {
protected:
    // Returns with the player to move.
    void play(const Drawing& drawing) {
        start(drawing.stageText());
        lone_->finishIntro();
        board().context().builder.rebuildBlocks();
    }

    // Starts a whole stage source, with its intro still to come. A stage that was started before is taken away.
    void start(const std::string& stageSource) {
        if (lone_) board().removeFromParent();
        const bake::StageSource source = bake::readStage({"test.stage", "test.stage", stageSource});
        lone_.emplace(*this, playtest::LoneStage{source.map, source.preset});
    }
    void finishIntro() { lone_->finishIntro(); }

    PuzzlePlay& board() const { return lone_->board(); }
    BoardState& cells() const { return board().state(); }
    BlockType& block(int x, int y) const { return cells()[{x, y}]; }
    // What the board has told the game around it.
    playtest::LoneHost& outside() const { return lone_->host(); }

    // Real touches. A swap has just begun when this returns.
    void swap(Cell from, Cell to) { playtest::perform(*this, board(), {from, to}); }
    void tapCell(Cell cell) { swap(cell, cell); }

    // Plays on until nothing has happened for half a second.
    void settle() {
        if (!playtest::waitForQuiet(*this, board())) throw playtest::Failure("the board does not come to rest");
    }

    // Everything that must hold of a board that waits for the player.
    void expectSoundBoard() {
        EXPECT_EQ(playtest::checkCells(board()), std::nullopt);
        wait(2);
        EXPECT_EQ(playtest::checkSprites(board()), std::nullopt);
    }

private:
    std::optional<playtest::LoneBoard> lone_;
};

}  // namespace shoalkin
