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

constexpr LabelLook kCountLook{.size = 30.f, .outline = Color{75, 149, 202}};
constexpr Vec2 kRoomForCounts{-15.f, 0.f};
constexpr float kPairSpacing = 160.f;
constexpr float kTripleSpacing = 130.f;
constexpr int kIconZ = 2;
constexpr int kCountZ = 4;
constexpr float kNoticeCountGlobalZ = 222.f;
constexpr Color kReportColor{255, 146, 53};

// The count moves closer to a narrow icon.
Vec2 countOffset(int type, Listing listing) {
    const bool notice = listing == Listing::Notice;
    const Vec2 usual{notice ? 47.f : 57.f, -1.f};
    if (type == eMISSION_TYPE_HIDDEN_1X2) return usual * 0.8f;
    if (type == eMISSION_TYPE_CABINET) return usual * (notice ? 0.8f : 0.9f);
    return usual;
}

void addRainbowGleam(Node& icon) {
    Sprite* gleam = addFrame(icon, "eff_block_spe_front.png", icon.contentSize().centre(), 10000);
    if (!gleam) return;
    scaleToWidth(*gleam, icon.width());
    gleam->setGlobalZ(icon.globalZ());
    gleam->run(forever(sequence(fadeOut(0.3f), delay(0.5f), fadeIn(0.2f), delay(0.2f))));
    icon.setCascadeOpacity(true);
}

void addVerdict(Sprite& icon, const TagMissionInfo& mission, MissionStrip::OpenTarget open) {
    const Vec2 beside = icon.contentSize().at(1.f, 0.5f);
    if (mission.countText.empty()) {
        place(icon, spriteOf(mission.check), beside + Vec2{20.f, -6.f});
    } else if (open == MissionStrip::OpenTarget::ShowsCount) {
        addLabel(icon, mission.countText, beside + Vec2{20.f, 0.f}, kCountLook);
    } else {
        addFrame(icon, "ico_x.png", beside + Vec2{23.f, -6.f});
    }
}

}  // namespace

MissionStrip::MissionStrip(std::string_view frameName, Size size)
    : NineSlice(SpriteFrame::named(frameName), kPanelInsets) {
    setContentSize(size);
}

Vec2 MissionStrip::setting_Position(int count, int index) const {
    const float fromMiddle = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    const float spacing = count == 2 ? kPairSpacing : kTripleSpacing;
    return contentSize().centre() + kRoomForCounts + Vec2{fromMiddle * spacing, 0.f};
}

void MissionStrip::showTargets(const MapDataLight& stage, Listing listing) {
    for (int slot = 0; slot < missionCountOf(stage); ++slot) addTarget(stage, slot, listing);
}

void MissionStrip::addTarget(const MapDataLight& stage, int slot, Listing listing) {
    const bool notice = listing == Listing::Notice;
    int type = stage.typeAt(slot);
    if (type == eMISSION_TYPE_BLOCK_7 && !notice) type = eMISSION_TYPE_BALLOON;

    const MissionLook look = missionLookOf(type, stage.Block_Kind_Count);
    const Vec2 position = setting_Position(missionCountOf(stage), slot);
    Sprite* icon = addFrame(*this, look.icon, position, kIconZ);
    if (!icon) return;
    if (notice) icon->setGlobalZ(look.noticeGlobalZ);
    if (type == eMISSION_TYPE_SPECIAL_FIVE) addRainbowGleam(*icon);
    // Coins are gathered for as long as the moves last, so there is no amount to show.
    if (type == eMISSION_TYPE_COIN) return icon->setPosition(position - kRoomForCounts);

    Label& count =
        addLabel(*this, std::to_string(stage.countAt(slot)), position + countOffset(type, listing), kCountLook);
    count.setLocalZ(kCountZ);
    if (!notice) return;
    count.setAnchor(anchor::kLeft);
    count.setGlobalZ(kNoticeCountGlobalZ);
}

void MissionStrip::showProgress(const std::vector<TagMissionInfo>& missions, OpenTarget open) {
    const int count = static_cast<int>(missions.size());
    for (int index = 0; index < count; ++index) {
        const TagMissionInfo& mission = missions[index];
        Sprite* icon = place(*this, spriteOf(mission.icon), setting_Position(count, index));
        if (!icon) continue;
        if (mission.icon.name.starts_with("icon_block_special_")) icon->setScale(0.85f);
        addVerdict(*icon, mission, open);
    }
}

bool addMissionReport(Node& panel, MissionStrip::OpenTarget open) {
    addRuledCaption(
        panel, textOf(text_id::kGoalsLeft), 0.925f,
        {.size = 25.f, .color = kReportColor, .ruleColor = kReportColor, .ruleWidth = 10.f, .ruleDistance = 10.f});
    auto& strip = panel.add<MissionStrip>();
    strip.setPosition(panel.contentSize().at(0.5f, 0.75f));

    const GamePlayUI* hud = level::hud();
    const std::vector<TagMissionInfo> missions = hud ? hud->Get_MissionsInfo() : std::vector<TagMissionInfo>{};
    strip.showProgress(missions, open);
    return !missions.empty();
}

}  // namespace shoalkin
