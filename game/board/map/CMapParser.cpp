/*
 * Turns a stage or tutorial number into file paths, decodes each file's text and feeds it to a
 * MapFileReader that fills a StageMap. The mid, top and bottom files go through one reader in that
 * order. Presets take a separate path into queues, one for each column, which are emptied from the
 * front.
 */
#include "game/board/map/CMapParser.h"

#include "engine/core/Log.h"
#include "engine/services/Device.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "game/board/map/TovinXMLEncryptHelper.h"

namespace shoalkin {
namespace {

constexpr const char* kMidSuffix = "_mid.txt";
constexpr const char* kTopSuffix = "_top.txt";
constexpr const char* kBotSuffix = "_bot.txt";

std::string stageStem(int stage) {
    return stringf("maps/%03d", stage);
}

std::optional<std::string> readMapText(const std::string& path) {
    logInfo("flatGame name = %s", path.c_str());
    const auto file = files().exists(path) ? files().read(path) : std::nullopt;
    if (!file) return std::nullopt;
    // A key stored in the settings takes precedence over the built-in one.
    const std::string key = settings().getString(kMapKeySetting);
    return TovinXMLEncryptHelper(key.empty() ? kDefaultMapKey : key).decodeBuffer(*file);
}

// Stops at the first file that is missing.
bool readMapFiles(const std::string& stem, StageMap& stage) {
    using Read = void (MapFileReader::*)(std::string_view);
    constexpr std::pair<const char*, Read> kFiles[] = {{kMidSuffix, &MapFileReader::readMid},
                                                       {kTopSuffix, &MapFileReader::readTop},
                                                       {kBotSuffix, &MapFileReader::readBot}};
    MapFileReader reader(stage);
    for (const auto& [suffix, read] : kFiles) {
        const auto text = readMapText(stem + suffix);
        if (!text) {
            device().showMessageBox("Name fail", "file name error");
            return false;
        }
        (reader.*read)(*text);
    }
    // Problems in the content are logged and the load still counts as done. A missing or
    // unreadable file makes it fail.
    for (const std::string& problem : reader.problems()) logError("### %s: %s ###", stem.c_str(), problem.c_str());
    return true;
}

}  // namespace

bool CMapParser::hasStage(int stage) {
    return files().exists(stageStem(stage) + kMidSuffix);
}

void CMapParser::Parser_map(int stage) {
    // The old stage is gone before reading starts, so a failed load does not bring it back. The
    // targets are counted after all three files are in, since the count covers the whole map.
    if (readMapFiles(stageStem(stage), stage_.emplace())) setting_ClearCount();
}

void CMapParser::Parser_map_tuto(int number) {
    Delete_Data_tuto();
    const std::string stem = stringf("maps/tuto_%d", number);
    // A tutorial without a mid file is skipped quietly and its header stays null, whereas
    // Parser_map would show the message box.
    if (files().exists(stem + kMidSuffix)) readMapFiles(stem, tutorial_.emplace());
}

void CMapParser::Parser_map_preset(int stage) {
    // A missing preset is read as empty text and still replaces the queues of the stage before.
    PresetDeque = MapFileReader::readPreset(readMapText(stringf("maps/preset_%03d_top.txt", stage)).value_or(""));
}

int CMapParser::Get_BlockFromPreset(int column) {
    // Copied out first, because the pop destroys the front element. Neither the column nor an
    // empty queue is checked here.
    const int value = PresetDeque[column].front();
    PresetDeque[column].pop_front();
    return value;
}

}  // namespace shoalkin
