#pragma once

// The panel on which a popup lists a stage's one to three targets side by side: before play with
// their amounts, and afterwards with how far they have come.

#include <string_view>
#include <vector>

#include "engine/scene/NineSlice.h"
#include "game/puzzle_screen/missions/MissionCatalog.h"

namespace shoalkin {

class MissionStrip : public NineSlice {
public:
    enum class Listing { StartPopup, Notice };
    enum class OpenTarget { ShowsCount, ShowsCross };

    explicit MissionStrip(std::string_view frameName = "ui_item_01.png", Size size = {474.f, 109.f});

    void showTargets(const MapDataLight& stage, Listing listing);
    // A target that is met shows a check mark.
    void showProgress(const std::vector<TagMissionInfo>& missions, OpenTarget open);

    Vec2 setting_Position(int count, int index) const;

private:
    void addTarget(const MapDataLight& stage, int slot, Listing listing);
};

// The body that the give-up and out-of-moves popups share: a caption over the HUD's missions.
// False when the HUD has none.
bool addMissionReport(Node& panel, MissionStrip::OpenTarget open);

}  // namespace shoalkin
