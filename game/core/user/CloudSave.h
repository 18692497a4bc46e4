#pragma once

#include <string>
#include <string_view>

// The cloud-save string: the player's progress as a run of tokens "(Key_value". Hearts, the theme, red dots and
// theme-fixed decorations are not part of it.
namespace shoalkin {

class GameUserData;

std::string writeCloudSave(const GameUserData& player);

// Writes the tokens that it knows into the settings store and skips the rest. The state in memory is left behind,
// jewels apart, so the caller has to rebuild it.
void restoreCloudSave(std::string_view text, GameUserData& player);

// The two measures by which a cloud copy and the local data are compared.
struct CloudProgress {
    int stagesCleared = 0;
    int attendanceGifts = 0;

    static CloudProgress of(std::string_view cloudText);

    bool isAheadOf(CloudProgress other) const {
        return stagesCleared > other.stagesCleared || attendanceGifts > other.attendanceGifts;
    }
};

}  // namespace shoalkin
