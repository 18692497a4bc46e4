#pragma once

// The base of every popup: its number, its open and close animations, and the hooks through which
// `GamePopupMgr` steers it without knowing its class.
//
// The manager makes a popup, hands it the opener's arguments and calls `fnInit` once; then `fnFill`
// at every opening. `setVisible(false)` plays the close animation, at whose end the popup is released,
// so the next opening builds a new one.

#include <any>

#include "game/ui/ButtonBinding.h"
#include "game/ui/PopupNumber.h"
#include "game/ui/popup/FramedPopup.h"

namespace shoalkin {

class GamePopupBase : public FramedPopup {
public:
    virtual void fnInit() {}
    // False after `fnInit` calls the opening off.
    virtual bool hasContent() const { return true; }
    // Shows what `args()` now holds.
    virtual void fnFill() {}
    // Called while the popup is visible, if its number is among `tickedPopups()`.
    virtual void fnTick(float /*dt*/) {}

    // Opens or closes with sound and animation. Ignored while the popup is closing.
    void setVisible(bool visible) override;
    // Shrinks the popup out of another's way, or brings it back.
    virtual void Action_Restoration(bool show);
    // Shows the curtain after the open delay.
    virtual void Action_Curtain(bool fade);

    virtual void fnCompleteWatchRewardADS() {}
    // A flying coin, or heart, has landed.
    virtual void fnUpdateCointAction() {}
    virtual void fnUpdateHeartAction(bool /*flag*/) {}
    // For the kinds that answer the back key with a button of their own: by default, the close button.
    virtual void pressOwnButton();
    // The back key or a touch outside is about to close the popup: the sell popup lets its fish swim
    // on, and the element demonstration starts the stage or its lesson.
    virtual void onDismissed() {}
    // For the creature list: the page that it shows.
    virtual int get_Current_CreatureListType() const { return 0; }

    // The struct of PopupArgs.h that belongs to this popup's opener.
    template <class Args>
    const Args& args() const {
        return std::any_cast<const Args&>(args_);
    }
    void setArgs(std::any args) { args_ = std::move(args); }

    bool isOnTop() const;
    // Closes the popup through the manager.
    void close();

    ePOPUP_NUMBER getPopupNumber() const { return number_; }
    void setPopupNumber(ePOPUP_NUMBER number) { number_ = number; }
    float getPopupOpenDelayTime() const { return openDelay_; }
    void setPopupOpenDelayTime(float seconds) { openDelay_ = seconds; }
    // Whether the close animation is running.
    bool getCloseAction() const { return closing_; }
    void setCloseAction(bool closing) { closing_ = closing; }
    // Makes the next `setVisible` silent and instant; hiding then does not release the popup.
    bool getCloseNoAction() const { return skipNextAnimation_; }
    void setCloseNoAction(bool skip) { skipNextAnimation_ = skip; }

    // Set by openers, for the popups that care.
    bool getNotGuidePlay() const { return notGuidePlay_; }
    void setNotGuidePlay(bool value) { notGuidePlay_ = value; }
    bool getNotAlphaAction() const { return notAlphaAction_; }
    void setNotAlphaAction(bool value) { notAlphaAction_ = value; }
    // Whether a purchase popup was opened from the creature list.
    bool getFromInfo() const { return fromList_; }
    void setFromInfo(bool value) { fromList_ = value; }

protected:
    // Makes a button close the popup.
    void bindClose(Button* button, const ButtonRule& rule = {});

    // The pieces of `setVisible`, for a popup with animations of its own. The first does all that
    // comes before an animation, sound included, and is false when none is to follow.
    bool beginVisibilityChange(bool visible);
    // The same for a popup that animates without a frame.
    bool beginFramelessChange(bool visible);
    void playOpenAnimation();
    void playCloseAnimation();
    void setVisibleAtOnce(bool visible) { Node::setVisible(visible); }

    // The open delay and then the bounce to `scale`; and the swell and shrink to nothing.
    Action bounceIn(float scale) const;
    static Action shrinkAway(float scale);
    // Fade a node and all below it out: in step with `shrinkAway`, or at once.
    static void fnPopupCloseAction(Node& node);
    static void fnSpeedPopupCloseAction(Node& node);
    // The last step of a close: both hide and release the popup.
    void fnHideAction();
    void fnSpeedHideAction();

    // A counter in the screen's corner, if the popup has one. It leaves and comes back with the frame.
    Node* CornerBar = nullptr;

private:
    void animateFrame(Action action);

    std::any args_;
    ePOPUP_NUMBER number_ = ePOPUP_NUMBER_NONE;
    float openDelay_ = 0.f;
    bool closing_ = false;
    bool skipNextAnimation_ = false;
    bool notGuidePlay_ = false;
    bool notAlphaAction_ = false;
    bool fromList_ = false;
};

}  // namespace shoalkin
