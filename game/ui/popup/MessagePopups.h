#pragma once

// The two popups that only say something: a title, a text and an OK button. The message box explains
// why no video can be shown; the text popup reports how a cloud save or load went.

#include "game/ui/GamePopupBase.h"
#include "game/ui/PopupArgs.h"

namespace shoalkin {

class GamePopupMessageBox : public GamePopupBase {
public:
    void fnInit() override { initUI(); }
    void fnFill() override { fnBluePopupShow(args<MessageArgs>()); }

private:
    void initUI();
    void fnBluePopupShow(const MessageArgs& message);

    Label* message_ = nullptr;
};

class GamePopupTextPopup : public GamePopupBase {
public:
    void fnInit() override;
    void fnFill() override { fnUpdate(args<MessageArgs>()); }

private:
    void fnUpdate(const MessageArgs& message);

    Label* message_ = nullptr;
};

}  // namespace shoalkin
