#pragma once

// The strip that unrolls from the HUD's option button: home, music, sound and close, over a cover
// that dims the level. It builds itself when first opened or closed, and outlives the HUD.

#include <array>

#include "engine/widgets/Button.h"
#include "game/ui/ports/OptionPanel.h"

namespace shoalkin {

class UIOptions final : public OptionPanel {
public:
    // Closing a closed panel is harmless.
    void setShow_InGameOptionUI(bool show) override;
    bool getActionPlay() const override { return sliding_; }
    void setActionPlay(bool sliding) { sliding_ = sliding; }
    // Kept for others; the panel does not act on it.
    bool getIsShow() const { return isShow_; }
    void setIsShow(bool value) { isShow_ = value; }

    bool UITouchBegan(const Touch&) override { return false; }
    void touchEvent(Widget& sender, TouchPhase phase);

private:
    // From the strip's far end to the corner.
    enum Key { kHome, kMusic, kSound, kClose, kKeyCount };

    struct Toggle {
        Sprite* on = nullptr;
        Sprite* off = nullptr;

        void show(bool isOn) const;
        void flipTo(bool isOn) const;
        void fade(bool in) const;
    };

    void initUI();
    void Init_OptionBG();
    Button& addKey(Key key, const Ref<Button>& button);
    Toggle addToggle(Key key, std::string_view onImage, std::string_view offImage, float shift);
    void addCover();
    void listenTo(Button& button);
    // The point `offset` design units right of the strip's right end.
    Vec2 alongStrip(float offset) const;

    void setting_InGameOption();
    void rollUp();
    void press(const Widget& sender);

    Button* cover_ = nullptr;
    Button* strip_ = nullptr;
    std::array<Button*, kKeyCount> keys_{};
    Toggle music_;
    Toggle sound_;
    Vec2 stripEnd_;
    bool sliding_ = false;
    bool isShow_ = false;
};

}  // namespace shoalkin
