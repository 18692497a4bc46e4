#pragma once

// The layer that owns the popups, with the bookkeeping that is the same for every kind: one slot per
// number, the stack of open numbers whose top takes the input, and the stack of popups that have
// shrunk out of another's way. `GamePopupMgr` adds what is particular to each kind.

#include <any>
#include <array>
#include <functional>
#include <vector>

#include "game/ui/GamePopupBase.h"

namespace shoalkin {

enum class StackEntries { Remove, Keep };

class PopupLayer : public Layer {
public:
    // Bottom first. A number that is opened again from below the top appears twice.
    const std::vector<ePOPUP_NUMBER>& openPopups() const { return open_; }
    ePOPUP_NUMBER fnGetTopPopupKind() const { return open_.empty() ? ePOPUP_NUMBER_NONE : open_.back(); }
    bool fnPopupCompareCheck(ePOPUP_NUMBER number) const { return !open_.empty() && open_.back() == number; }
    bool fnPopupOpenCheckAtIndex(ePOPUP_NUMBER number) const;
    // Also true while a popup is still closing, and while the feature-lock notice shows.
    bool fnPopupOpenCheck() const;

    // Null unless the popup is built, whether or not it is open.
    GamePopupBase* find(ePOPUP_NUMBER number) const;
    template <class Popup>
    Popup* find(ePOPUP_NUMBER number) const {
        return dynamic_cast<Popup*>(find(number));
    }
    // Null unless the popup is open.
    GamePopupBase* GetPopupAtIndex(ePOPUP_NUMBER number) const;

    // Orders the open popups as they are stacked and lets only the top one take touches and scroll.
    void fnZOrderValue();
    // Takes the popup out of the scene at once.
    void fnReleasePopup(ePOPUP_NUMBER number, StackEntries entries = StackEntries::Remove);
    void fnPopupDestroy();

    // Shrinks an open popup out of the way until some popup closes.
    void Insert_RestorationPopup(GamePopupBase* popup);
    GamePopupBase* Get_RestorationPopup() const;
    // Closes the shrunken popups instead of bringing them back.
    void Clear_RestorationPopup();
    void Action_RestorationPopup();
    void Action_RestorationPopupAll();

protected:
    enum class Showing { AfterFill, BeforeFill, AsBuilt };

    struct Opening {
        std::any args{};
        Showing showing = Showing::AfterFill;
        std::function<void(GamePopupBase&)> beforeInit{};
        bool evenOnTop = false;
    };

    // False when nothing was opened: the popup is on top already, is closing, or cannot be built.
    bool open(ePOPUP_NUMBER number, const Opening& opening);
    bool open(ePOPUP_NUMBER number) { return open(number, Opening{{}, Showing::AfterFill, {}, false}); }
    // Makes the popup and fills its slot, without showing or stacking it. Null if there can be none.
    GamePopupBase* build(ePOPUP_NUMBER number, const Opening& opening);

    // Both start the popup's close animation and take one entry off the stack.
    void hideLowest(ePOPUP_NUMBER number);
    void hideTop();
    // Brings back the popup that was shrunk last or, during the tutorial, all of them.
    void restoreHiddenPopups();

private:
    void hide(ePOPUP_NUMBER number);
    Ref<GamePopupBase> popHidden();

    std::array<Ref<GamePopupBase>, kPopupNumberCount> slots_;
    std::vector<ePOPUP_NUMBER> open_;
    std::vector<Ref<GamePopupBase>> hidden_;
};

}  // namespace shoalkin
