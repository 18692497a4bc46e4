/*
 * Loads the clear counts and the map digits, and writes the counts back when a change is accepted.
 * The map digits are only read.
 */
#include "game/core/user/StageProgress.h"

#include "game/core/data/Tokens.h"

namespace shoalkin {
namespace {

constexpr int kMapCount = 1200;

}  // namespace

void StageProgress::load() {
    const std::string stored = settings().getString(key::kGameClears);
    clears_ = GameClearData(stored);
    // Gives an empty store the text form of the fresh counts.
    if (stored.empty()) save();
    mapDigits_.load();
}

void StageProgress::setClears(eGAME_NAME game, int count) {
    if (clears_.setClears(game, count)) save();
}

void StageProgress::save() const {
    settings().setString(key::kGameClears, clears_.toText());
    settings().flush();
}

int StageProgress::mapDigit(int map) const {
    const std::string_view digits = mapDigits_.get();
    if (map < 1 || map > kMapCount || map > std::ssize(digits)) return 0;
    return leadingInt(digits.substr(static_cast<std::size_t>(map - 1), 1));
}

int StageProgress::firstUnclearedMapIndex() const {
    // Digits "120" give index 2. The search stops at 1199, even when every map has a digit other
    // than 0.
    int index = 0;
    while (index < kMapCount - 1 && mapDigit(index + 1) != 0) ++index;
    return index;
}

}  // namespace shoalkin
