#pragma once

// What each type of stage target looks like and how far along it is: the one table behind the HUD's
// mission slots and the popups that list the targets. The board decides when a stage is won; this
// only says what to show.

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/SpriteFrame.h"
#include "game/Engine.h"

namespace shoalkin {

class BoardAccessors;
struct MapDataLight;

// What happens, besides the check mark, when a target is met.
enum class MissionCompletion { Chime, ChimeAndResumeFall, EffectAndResumeFall };

struct MissionLook {
    std::string_view icon{};  // empty for a type that has none
    int hudZ = 220;
    float hudScale = 0.9f;
    float noticeGlobalZ = 222.f;
    MissionCompletion completion = MissionCompletion::Chime;
};

struct MissionProgress {
    std::string text;
    bool met = false;
};

// A HUD slot as a popup copies it. The text is empty once the target is met.
struct TagMissionInfo {
    SpriteFrame icon;
    SpriteFrame check;
    std::string countText;
};

// The targets fill the first so many slots.
int missionCountOf(const MapDataLight& stage);
// A pinwheel has a wing for each of the stage's colours.
MissionLook missionLookOf(int type, int colourCount);
// What the slot reads before its first refresh; nothing for a type without an icon.
std::optional<std::string> missionStartText(int type, int target, const BoardAccessors& board);
MissionProgress missionProgressOf(int type, int target, const BoardAccessors& board);

}  // namespace shoalkin
