/*
 * Decides which language the game shows and looks its texts up by id in the CSV column headed by
 * the language's code. Construction only chooses a code; the texts are loaded by read(), which
 * find() calls first. change() switches the code, stores it as the player's pick and reloads the
 * texts. Both paths set the code through choose(), so the listener port hears of each choice.
 */
#include "game/core/data/LanguageTable.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/Device.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "game/core/data/CCSVReader.h"
#include "game/core/data/DataPorts.h"
#include "game/core/data/Languages.h"

namespace shoalkin {
namespace {

constexpr const char* kLanguageKey = "Language";
constexpr const char* kPath = "language/Language.csv";
constexpr const char* kFallbackCode = "en";

// A language that is written differently outside its home country.
struct RegionalVariant {
    std::string_view language;
    std::string_view homeCountry;
    std::string_view codeElsewhere;
};

// With a device set to "es", the country "ES" keeps "es", and another country gives "es_419".
constexpr RegionalVariant kRegionalVariants[] = {{"es", "ES", "es_419"}, {"pt", "PT", "pt_BR"}, {"zh", "CN", "zt"}};

bool isKnown(std::string_view code) {
    return std::ranges::find(kLanguageCodes, code) != kLanguageCodes.end();
}

std::string deviceLanguage() {
    std::string code = device().language();
    const auto* variant = std::ranges::find(kRegionalVariants, code, &RegionalVariant::language);
    if (variant != std::end(kRegionalVariants) && port<DataHost>().fnCurrentCountry() != variant->homeCountry) {
        code = variant->codeElsewhere;
    }
    logInfo("### language = %s ###", code.c_str());
    if (isKnown(code)) logInfo("### language = OK %s ###", code.c_str());
    return code;
}

std::string fnCurrentLanguageInit() {
    const std::string picked = settings().getString(kLanguageKey);
    const std::string code = picked.empty() ? deviceLanguage() : picked;
    // A stored code that is not in the known list falls back to "en", not to the device's
    // language.
    return isKnown(code) ? code : kFallbackCode;
}

}  // namespace

LanguageTable::LanguageTable() {
    choose(fnCurrentLanguageInit());
}

void LanguageTable::change(const std::string& code) {
    choose(code);
    settings().setString(kLanguageKey, code_);
    settings().flush();
    // read() returns at once while texts remain, so without this the old language would stay
    // loaded.
    texts_.clear();
    read();
}

void LanguageTable::read() {
    if (!texts_.empty()) return;
    logInfo("### fnReadLanguageData read file 1 %s ###", kPath);
    const CCSVReader file = readCsv(kPath);
    if (file.rowCount() == 0) return logError("### fnReadLanguageData read file FAIL ###");

    logInfo("### fnReadLanguageData CurLANG %s ###", code_.c_str());
    for (const CsvRow& row : file.dataRows()) {
        std::string text = row.text(code_);
        // An empty cell is left out, so find() reports that id as missing. Where an Index repeats,
        // emplace keeps the first text.
        if (!text.empty()) texts_.emplace(row.integer("Index"), std::move(text));
    }
}

std::string LanguageTable::find(int id) {
    read();
    if (const auto found = texts_.find(id); found != texts_.end()) return found->second;
    files().reportMissing(stringf("text %d", id));
    return {};
}

void LanguageTable::choose(const std::string& code) {
    code_ = code;
    port<LanguageListener>().fnSetCurrentLanguage(code_);
}

}  // namespace shoalkin
