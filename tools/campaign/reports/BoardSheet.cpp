/*
 * Shows each stage in the running game, photographs its opening board and pastes a reduced copy
 * into a grid of eight by five tiles, saving one PNG for each page. A single game session serves
 * all stages, so each photograph first ends the game left by the one before.
 */
#include "tools/campaign/reports/BoardSheet.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include <fmt/format.h>

#include "engine/assets/Png.h"
#include "engine/text/Label.h"
#include "tools/bake/stages/Legend.h"
#include "tools/playtest/bots/LoneBoard.h"
#include "tools/playtest/driver/Session.h"

namespace campaign {
namespace {

using engine::Image;

constexpr int kColumns = 8;
constexpr int kRows = 5;
constexpr int kChannels = 4;
// The square in the middle of the window is kept, at a third of its size.
constexpr int kWindowHeight = 720;
constexpr int kShrink = 3;
// 720 / 3 = 240 pixels, which makes a full sheet 1920 by 1200.
constexpr int kTile = kWindowHeight / kShrink;

std::string captionOf(int number, const shoalkin::MapDataLight& header) {
    std::string caption = std::to_string(number);
    for (const int type : header.TargetType) {
        // Slots without a target are skipped, as a finished header is padded with them.
        if (type != shoalkin::eMISSION_TYPE_NONE) caption += " " + bake::targetLegend().wordFor(type);
    }
    return header.Area_Total > 1 ? fmt::format("{} ×{}", caption, header.Area_Total) : caption;
}

Image photograph(playtest::Session& game, int number, const bake::StageSource& stage) {
    if (game.isRunning()) game.kill();
    game.startEmpty();
    playtest::LoneBoard(game, {stage.map, stage.preset}).finishIntro();
    // Added once the intro is over and before the wait, so that the caption is on the board when
    // it is captured.
    auto& caption =
        game.scene().add<engine::Label>(captionOf(number, stage.map.header), engine::TextStyle{.size = 38.f});
    caption.setPosition({640.f, 26.f});
    game.wait(2);
    return game.capture();
}

void paste(const Image& shot, Image& sheet, int tile) {
    // Cuts the same width from both sides: a shot of 1280 by 720 loses 280 columns left and right.
    const int margin = (shot.width - shot.height) / 2;
    for (int y = 0; y < kTile; ++y) {
        const int rowStart = ((tile / kColumns * kTile + y) * sheet.width + tile % kColumns * kTile) * kChannels;
        for (int byte = 0; byte < kTile * kChannels; ++byte) {
            int sum = 0;
            for (int sample = 0; sample < kShrink * kShrink; ++sample) {
                const int x = margin + byte / kChannels * kShrink + sample % kShrink;
                // Averages a block of three by three pixels for one channel at a time. byte %
                // kChannels keeps to the same channel in all nine samples.
                sum += shot.pixels[((y * kShrink + sample / kShrink) * shot.width + x) * kChannels + byte % kChannels];
            }
            sheet.pixels[rowStart + byte] = static_cast<std::uint8_t>(sum / (kShrink * kShrink));
        }
    }
}

}  // namespace

void saveBoardSheets(const Campaign& campaign, const std::vector<int>& numbers, const std::string& folder) {
    std::filesystem::create_directories(folder);
    playtest::Session game;
    // 45 stages make a page of forty and one of five, whose unused tiles stay zero.
    for (std::span<const int> left = numbers; !left.empty();) {
        const auto page = left.first(std::min<std::size_t>(left.size(), kColumns * kRows));
        left = left.subspan(page.size());
        Image sheet{kColumns * kTile, kRows * kTile, {}};
        sheet.pixels.resize(sheet.width * sheet.height * kChannels);
        for (int tile = 0; const int number : page)
            paste(photograph(game, number, campaign.stage(number)), sheet, tile++);

        // Named after the first stage on the page, padded to three digits so that the files sort
        // in order.
        const std::string path = fmt::format("{}/boards-{:03}.png", folder, page.front());
        if (!engine::png::save(sheet, path)) throw std::runtime_error("cannot write " + path);
        fmt::print("{}\n", path);
    }
}

}  // namespace campaign
