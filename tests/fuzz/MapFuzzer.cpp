// Reads the input as each of a stage's files, and then builds and plays whatever stage came of it.
#include "game/board/map/TovinXMLEncryptHelper.h"
#include "tests/fuzz/Fuzzer.h"
#include "tools/playtest/bots/BoardMoves.h"
#include "tools/playtest/bots/LoneBoard.h"
#include "tools/playtest/driver/Session.h"

namespace {

using namespace shoalkin;

constexpr int kMoves = 2;

// The same text goes through each reader in turn, and they all fill the one map that the reader
// was given.
playtest::LoneStage readStage(std::string_view text) {
    playtest::LoneStage stage{.preset = MapFileReader::readPreset(text)};
    MapFileReader reader(stage.map);
    reader.readMid(text);
    reader.readTop(text);
    reader.readBot(text);
    require(stage.map.header.TargetType.size() == stage.map.header.TargetCount.size(), "every target has a count");
    return stage;
}

void play(playtest::LoneStage stage) {
    // Built once and used for all inputs, so each run has to start empty and clean up after
    // itself. The inner block destroys the board before the game is killed.
    static playtest::Session game;
    game.startEmpty();
    {
        playtest::LoneBoard lone(game, std::move(stage));
        lone.finishIntro();
        for (int move = 0; move < kMoves; ++move) {
            const auto moves = playtest::legalMoves(lone.board().state());
            // Asked again for each move, since the last one changed the board. Without a legal
            // move, a fixed swap is tried all the same.
            playtest::perform(game, lone.board(), moves.empty() ? playtest::Move{{4, 4}, {4, 5}} : moves.front());
            game.wait(1.5);
        }
    }
    game.kill();
    game.sounds().forget();
}

}  // namespace

void fuzz(std::string_view input) {
    require(TovinXMLEncryptHelper().decodeBuffer(input).size() <= input.size(), "decrypting adds nothing");
    playtest::LoneStage stage = readStage(input);
    // A map without areas has no board to play.
    if (!stage.map.areas.empty()) play(std::move(stage));
}
