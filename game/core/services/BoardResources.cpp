/*
 * Holds the board's script texts and the hard-stage flags, each filled from its CSV file by its
 * own load call. The lookups count from 1 and check their range, so they can be called before
 * loading and then find nothing. The font follows the script language, which is empty until the
 * script is loaded.
 */
#include "game/core/services/BoardResources.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "game/Engine.h"
#include "game/core/data/CCSVReader.h"

namespace shoalkin {
namespace {

constexpr const char* kKoreanBoldFont = "fonts/NotoSansKR-Medium.otf";
constexpr const char* kLatinBoldFont = "fonts/FredokaOne-Regular.otf";

}  // namespace

BoardResources& BoardResources::getShareBoardResources() {
    return singleton<BoardResources>();
}

void BoardResources::InitForPuzzlePlay_Language(bool load) {
    // Happens even when nothing is loaded: with no language set, getBold_Font gives the Latin
    // font. Texts read earlier stay.
    scriptLanguage_.clear();
    if (!load) return;

    scriptLanguage_ = "ko";
    scriptTexts_.clear();
    const CCSVReader table = readCsv("Language_ko.csv");
    for (int row = 1; row < table.rowCount(); ++row) {
        // A row without a text is skipped and leaves no gap, so the texts after it move down by
        // one index.
        if (const char* text = table.getDataChar(row, "Text")) scriptTexts_.emplace_back(text);
    }
}

bool BoardResources::CSV_ReadScriptInfo_Map(const std::string& path) {
    hardStages_.clear();
    const CCSVReader table = readCsv(path);
    for (const CsvRow& row : table.dataRows()) hardStages_.push_back(row.flag("IsHard"));
    return table.rowCount() > 0;
}

const char* BoardResources::getBold_Font() const {
    if (scriptLanguage_.empty()) return kLatinBoldFont;
    const bool korean = scriptLanguage_ == "ko";
    logInfo("GameManager::getBold_Font() = %s", korean ? "ko" : "en");
    return korean ? kKoreanBoldFont : kLatinBoldFont;
}

const char* BoardResources::getText_at_Index(int index) const {
    // The pointer refers into scriptTexts_, so loading the script again invalidates it.
    return index >= 1 && index <= std::ssize(scriptTexts_) ? scriptTexts_[index - 1].c_str() : nullptr;
}

bool BoardResources::getMapIndex_Hard(int stage) const {
    return stage >= 1 && stage <= std::ssize(hardStages_) && hardStages_[stage - 1];
}

}  // namespace shoalkin
