/*
 * Lays out the targets in a row of icons, each with a count or a mark beside it. Before play the
 * data comes from the stage through showTargets, and afterwards from the HUD's copies through
 * showProgress. Both take their places from setting_Position, so a target without an icon leaves a
 * gap and does not move its neighbours. addMissionReport wraps the second way for popups.
 */
#include "game/puzzle_screen/missions/MissionStrip.h"

#include "engine/actions/Actions.h"
#include "game/board/map/MapData.h"
#include "game/puzzle_screen/GamePlayUI.h"
#include "game/puzzle_screen/Level.h"
#include "game/puzzle_screen/PuzzleTexts.h"
#include "game/puzzle_screen/popups/RuledCaption.h"
#include "game/ui/Layout.h"
#include "game/ui/Texts.h"

namespace shoalkin {

namespace {

using Listing = MissionStrip::Listing;

constexpr Vec2 kRoomForCounts{-22.f, 0.f};
constexpr float kPairSpacing = 180.f;
constexpr float kTripleSpacing = 145.f;
// From an icon's middle to the start of its count, and from there to where the next icon begins.
constexpr float kCountStart = 37.f;
constexpr float kNextIconReach = 40.f;
constexpr int kIconZ = 2;
constexpr int kCountZ = 4;
constexpr float kNoticeCountGlobalZ = 222.f;
constexpr Color kReportColor{255, 146, 53};

// A single target stands in the middle whatever the spacing, which then only sets the room for its
// count.
float spacingOf(int count) {
    return count == kMissionSlots ? kTripleSpacing : kPairSpacing;
}

// It starts beside its icon and is set smaller rather than reach the next one, as a score might.
Label& addCount(Node& strip, std::string_view text, Vec2 iconPosition, int missionCount) {
    // This leaves 180 - 37 - 40 = 103 for one or two targets, and 145 - 37 - 40 = 68 for three.
    const float room = spacingOf(missionCount) - kCountStart - kNextIconReach;
    const Ref<Label> count =
        makeLabel(text, {.size = 30.f, .outline = Color{75, 149, 202}, .anchor = anchor::kLeft, .maxWidth = room});
    return *place(strip, count, iconPosition + Vec2{kCountStart, -1.f}, kCountZ);
}

// Beside an icon there is room for a score's "reached / target" only on two lines.
std::string stacked(std::string text) {
    // Only the space is replaced: "300 / 5000" becomes "300" above "/ 5000". A plain count has no
    // slash and passes unchanged.
    const std::size_t slash = text.find(" /");
    if (slash != std::string::npos) text[slash] = '\n';
    return text;
}

void addRainbowGleam(Node& icon) {
    Sprite* gleam = addFrame(icon, "eff_block_spe_front.png", icon.contentSize().centre(), 10000);
    if (!gleam) return;
    scaleToWidth(*gleam, icon.width());
    // Copies the global z of this moment, so the icon's own must be set before the call, as
    // addTarget does.
    gleam->setGlobalZ(icon.globalZ());
    gleam->run(forever(sequence(fadeOut(0.3f), delay(0.5f), fadeIn(0.2f), delay(0.2f))));
    icon.setCascadeOpacity(true);
}

void addMark(Sprite& icon, SpriteFrame mark) {
    place(icon, spriteOf(std::move(mark)), icon.contentSize().at(1.f, 0.5f) + Vec2{23.f, -6.f});
}

}  // namespace

MissionStrip::MissionStrip(std::string_view frameName, Size size)
    : NineSlice(SpriteFrame::named(frameName), kPanelInsets) {
    setContentSize(size);
}

// Spreads the icons evenly about the middle: three stand at -145, 0 and 145, two at -90 and 90.
// Then all move 22 to the left, to make up for the counts on their right.
Vec2 MissionStrip::setting_Position(int count, int index) const {
    const float fromMiddle = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    return contentSize().centre() + kRoomForCounts + Vec2{fromMiddle * spacingOf(count), 0.f};
}

void MissionStrip::showTargets(const MapDataLight& stage, Listing listing) {
    for (int slot = 0; slot < missionCountOf(stage); ++slot) addTarget(stage, slot, listing);
}

void MissionStrip::addTarget(const MapDataLight& stage, int slot, Listing listing) {
    const bool notice = listing == Listing::Notice;
    int type = stage.typeAt(slot);
    // Both types read the same counter in the catalog, so only the look differs. The swap has to
    // come before the look is fetched.
    if (type == eMISSION_TYPE_BLOCK_7 && !notice) type = eMISSION_TYPE_BALLOON;

    const MissionLook look = missionLookOf(type, stage.Block_Kind_Count);
    const Vec2 position = setting_Position(missionCountOf(stage), slot);
    Sprite* icon = addFrame(*this, look.icon, position, kIconZ);
    if (!icon) return;
    if (notice) icon->setGlobalZ(look.noticeGlobalZ);
    if (type == eMISSION_TYPE_SPECIAL_FIVE) addRainbowGleam(*icon);
    // Coins are gathered for as long as the moves last, so there is no amount to show.
    if (type == eMISSION_TYPE_COIN) return icon->setPosition(position - kRoomForCounts);

    Label& count = addCount(*this, std::to_string(stage.countAt(slot)), position, missionCountOf(stage));
    if (notice) count.setGlobalZ(kNoticeCountGlobalZ);
}

void MissionStrip::showProgress(const std::vector<TagMissionInfo>& missions, OpenTarget open) {
    const int count = static_cast<int>(missions.size());
    for (int index = 0; index < count; ++index) {
        const TagMissionInfo& mission = missions[index];
        Sprite* icon = place(*this, spriteOf(mission.icon), setting_Position(count, index));
        if (!icon) continue;
        if (mission.icon.name.starts_with("icon_block_special_")) icon->setScale(0.85f);
        // An empty text is the sign of a met target, so it is tested before the choice between
        // cross and count.
        if (mission.countText.empty()) {
            addMark(*icon, mission.check);
        } else if (open == OpenTarget::ShowsCross) {
            addMark(*icon, SpriteFrame::named("ico_x.png"));
        } else {
            addCount(*this, stacked(mission.countText), icon->position(), count);
        }
    }
}

bool addMissionReport(Node& panel, MissionStrip::OpenTarget open) {
    addRuledCaption(
        panel, textOf(text_id::kGoalsLeft), 0.925f,
        {.size = 25.f, .color = kReportColor, .ruleColor = kReportColor, .ruleWidth = 10.f, .ruleDistance = 10.f});
    auto& strip = panel.add<MissionStrip>();
    strip.setPosition(panel.contentSize().at(0.5f, 0.75f));

    const GamePlayUI* hud = level::hud();
    // Without a HUD the list is empty. The caption and a blank strip are still added, and the
    // false result tells the caller.
    const std::vector<TagMissionInfo> missions = hud ? hud->Get_MissionsInfo() : std::vector<TagMissionInfo>{};
    strip.showProgress(missions, open);
    return !missions.empty();
}

}  // namespace shoalkin
