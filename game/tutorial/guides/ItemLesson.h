#pragma once

// The three guides that teach one in-level item: the seagull comes, asks for a press on the item's button,
// and then for a tap on the board.

#include <string_view>

#include "game/board/map/Cell.h"
#include "game/tutorial/TutorialTexts.h"
#include "game/ui/popup/LimitNotice.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {

struct ItemLesson {
    // The lesson's stage must have a plain block here.
    static constexpr Cell kTarget{4, 4};

    int item;
    eGUIDE_KIND introduction;
    eGUIDE_KIND buttonPrompt;
    eGUIDE_KIND targetPrompt;
    GuideTarget button;
    float seagullY;
    int text;
    std::string_view icon;
    eLIMIT_TAG lockedNotice;

    constexpr bool includes(eGUIDE_KIND kind) const {
        return kind == introduction || kind == buttonPrompt || kind == targetPrompt;
    }
};

inline constexpr ItemLesson kItemLessons[] = {
    {1, eGUIDE_KIND_04, eGUIDE_KIND_05, eGUIDE_KIND_06, GuideTarget::ItemBtn_1, 504.f, text_id::kAboutItem1,
     "play_item_icon.png", eLIMIT_TAG_INGAME_ITEM_1},
    {2, eGUIDE_KIND_08, eGUIDE_KIND_09, eGUIDE_KIND_10, GuideTarget::ItemBtn_2, 432.f, text_id::kAboutItem2,
     "play_item_icon_2.png", eLIMIT_TAG_INGAME_ITEM_2},
    {3, eGUIDE_KIND_12, eGUIDE_KIND_13, eGUIDE_KIND_14, GuideTarget::ItemBtn_3, 360.f, text_id::kAboutItem3,
     "play_item_icon_3.png", eLIMIT_TAG_INGAME_ITEM_3},
};

// Null for a guide that teaches no item.
constexpr const ItemLesson* itemLessonOf(eGUIDE_KIND kind) {
    for (const ItemLesson& lesson : kItemLessons) {
        if (lesson.includes(kind)) return &lesson;
    }
    return nullptr;
}

}  // namespace shoalkin
