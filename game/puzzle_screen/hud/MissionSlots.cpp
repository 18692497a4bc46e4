/*
 * Shows a stage's missions as rows of an icon, a label and a check mark. Labels and checks are
 * made once and reused, while `setUp` replaces the icons for each stage through `fill`. `refresh`
 * then asks the board about each open slot and hands a met one to `complete`. A slot without an
 * icon takes no part in `pulseOpen`, `allChecked` or `copies`.
 */
#include "game/puzzle_screen/hud/MissionSlots.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "game/board/PuzzlePlay.h"
#include "game/core/services/GameSound.h"
#include "game/ui/Layout.h"
#include "game/ui/TextFormat.h"

namespace shoalkin {

namespace {

constexpr int kCheckFrameCount = 9;
constexpr float kCheckFrameSeconds = 0.03f;
constexpr int kLabelZ = 222;
constexpr int kCheckZ = 223;
constexpr Vec2 kLabelOffset{46.f, -2.f};
constexpr Vec2 kCoinIconOffset{8.f, 0.f};
constexpr Vec2 kCoinLabelOffset{34.f, -17.f};
// A score is too long to stand beside its icon, which moves to the middle and has it underneath.
constexpr Vec2 kScoreIconOffset{14.5f, 8.f};
constexpr Vec2 kScoreLabelOffset{14.5f, -28.f};
constexpr float kLabelSize = 25.f;
constexpr float kCountRoom = 40.f;
constexpr float kScoreRoom = 112.f;

void write(Label& label, int type, std::string_view text) {
    // Skips the fitting when the text has not changed, as `refresh` may pass the same one many
    // times.
    if (label.text() != text) fitText(label, text, kLabelSize, type == eMISSION_TYPE_SCORE ? kScoreRoom : kCountRoom);
}

Vec2 iconOffset(int type) {
    if (type == eMISSION_TYPE_COIN) return kCoinIconOffset;
    return type == eMISSION_TYPE_SCORE ? kScoreIconOffset : Vec2{};
}

}  // namespace

MissionSlots::MissionSlots() : Sprite(SpriteFrame::named("play_ui_01.png")) {
    for (int frame = 1; frame <= kCheckFrameCount; ++frame) {
        checkFrames_.push_back(SpriteFrame::named(formatText("mark_play_check00%02d.png", frame)));
    }
    for (Slot& slot : slots_) {
        slot.label = place(*this, makeLabel("", {.size = kLabelSize, .outline = Color{75, 149, 202}}), {}, kLabelZ);
        slot.check = place(*this, make<Sprite>(checkFrames_.front()), {}, kCheckZ);
        slot.check->setScale(0.8f);
        slot.check->setVisible(false);
    }
}

Vec2 MissionSlots::setting_Position(int count, int index) const {
    // Centres the rows on the panel's height. Three rows stand at 85, 0 and -85 from the middle,
    // and two, which are set further apart, at 60 and -60.
    const float aboveMiddle = static_cast<float>(count - 1) / 2 - static_cast<float>(index);
    return contentSize().centre() + Vec2{-14.5f, aboveMiddle * (count == 2 ? 120.f : 85.f)};
}

void MissionSlots::setUp(const MapDataLight& stage, const BoardAccessors& board) {
    count_ = missionCountOf(stage);
    for (int index = 0; index < kMissionSlots; ++index) {
        Slot& slot = slots_[index];
        // Done for every slot, so those past the count keep no icon, label or check on show from
        // the last stage.
        removeAndReset(slot.icon);
        slot.check->stopAllActions();
        slot.check->setVisible(false);
        slot.label->setVisible(index < count_);
        if (index < count_) fill(index, stage, board);
    }
}

void MissionSlots::fill(int index, const MapDataLight& stage, const BoardAccessors& board) {
    Slot& slot = slots_[index];
    slot.type = stage.typeAt(index);
    slot.target = stage.countAt(index);
    const MissionLook look = missionLookOf(slot.type, stage.Block_Kind_Count);
    slot.completion = look.completion;

    const bool coins = slot.type == eMISSION_TYPE_COIN;
    const Vec2 position = setting_Position(count_, index);
    slot.icon = addFrame(*this, look.icon, position + iconOffset(slot.type), look.hudZ);
    if (slot.icon) slot.icon->setScale(look.hudScale);
    slot.label->setPosition(position + (coins ? kCoinLabelOffset : kLabelOffset));
    // Taken before a score's label moves underneath, so the check keeps its place beside the icon.
    slot.check->setPosition(slot.label->position());
    if (slot.type == eMISSION_TYPE_SCORE) slot.label->setPosition(position + kScoreLabelOffset);
    // Without a start text, the label keeps what it had until `refresh` writes to it.
    if (const auto text = missionStartText(slot.type, slot.target, board)) write(*slot.label, slot.type, *text);
}

void MissionSlots::refresh(PuzzlePlay& board) {
    for (int index = 0; index < count_; ++index) {
        Slot& slot = slots_[index];
        if (!slot.isOpen()) continue;
        const MissionProgress progress = missionProgressOf(slot.type, slot.target, board);
        // A met mission's text is emptied because the check appears where the label stands, except
        // for a score.
        write(*slot.label, slot.type, progress.met ? "" : progress.text);
        if (progress.met) complete(slot, board);
    }
}

void MissionSlots::complete(Slot& slot, PuzzlePlay& board) {
    slot.check->setVisible(true);
    slot.check->run(animate(checkFrames_, kCheckFrameSeconds));

    GameSound& sound = GameSound::getShareGameSound();
    if (slot.completion == MissionCompletion::EffectAndResumeFall) {
        sound.PlaySound_Effect_Sound("sound/Accept Bubbles");
    } else {
        sound.PlaySound_Effect_Sound_For_MissionCompleted();
    }
    // Every completion but `Chime` also switches the board's moving tick on.
    if (slot.completion != MissionCompletion::Chime) board.Switch_Tick_Moving(true);
}

void MissionSlots::pulseOpen(int type) {
    for (const Slot& slot : slots_) {
        if (!slot.icon || slot.type != type || !slot.isOpen()) continue;
        pulse(*slot.icon, type == eMISSION_TYPE_STRONGBOX ? 0.72f : 0.9f);
    }
}

void MissionSlots::pulse(Node& icon, float restingScale) {
    // Set first, so that a pulse begun in the middle of another does not start from the swollen
    // size. An icon resting at 0.9 swells to 1.035 and comes back.
    icon.setScale(restingScale);
    icon.run(sequence(scaleTo(0.15f, 1.15f * restingScale), scaleTo(0.15f, restingScale)));
}

void MissionSlots::hideAll() {
    // This hides the icons too, and `allChecked` passes over hidden icons, so it answers true
    // afterwards.
    for (const Ref<Node>& part : children()) part->setVisible(false);
}

bool MissionSlots::allChecked() const {
    // Slots without an icon are passed over, so a panel with no missions also answers true.
    return std::ranges::none_of(slots_,
                                [](const Slot& slot) { return slot.icon && slot.icon->isVisible() && slot.isOpen(); });
}

std::vector<TagMissionInfo> MissionSlots::copies() const {
    std::vector<TagMissionInfo> missions;
    for (const Slot& slot : slots_) {
        // The text is whatever the label holds at this moment, so it is empty for a mission that
        // `refresh` has found met.
        if (slot.icon) missions.push_back({slot.icon->frame(), checkFrames_.back(), slot.label->text()});
    }
    return missions;
}

}  // namespace shoalkin
