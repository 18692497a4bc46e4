#pragma once

// The furniture of a popup: the curtain behind it, a frame of one of several makes, a row of buttons
// and lists. A popup calls `fnCreateCurtain`, one frame builder and one button row, and then hangs its
// own content on `PopupInBG`. A part whose picture is missing stays null, and so does all that would
// have stood on it. How a popup opens and closes is `GamePopupBase`'s business.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/widgets/ListView.h"
#include "game/ui/widgets/CaptionButton.h"

namespace shoalkin {

// The defaults make the blue frame with a white panel that most popups have.
struct FrameStyle {
    Size size{642.f, 535.f};
    Color color{105, 135, 206};
    Color innerColor = kWhite;
    float titleSize = 33.f;
    float bandHeight = 73.f;
    Color closeColor = kBlack;
    Size innerMargin{20.f, 20.f};
};

// The frame of the settings popups.
constexpr FrameStyle darkFrame(Size size) {
    return {.size = size, .color = {75, 75, 75}, .innerColor = {240, 240, 240}};
}

struct PlainFrameStyle {
    Size size;
    Color color = kWhite;
    bool titleLine = true;
    float bottomHeight = 0.f;
    Color bottomColor = kWhite;
};

struct FlatFrameStyle {
    Size size;
    Color color;
    Color innerColor;
    Size innerMargin{20.f, 20.f};
    bool rounded = true;
    // 0 is the usual picture; 1 to 3 are "popup_bg_03.png" to "popup_bg_05.png".
    int frameKind = 0;
    int innerKind = 0;
};

struct UpperFrameStyle {
    Size size;
    Color color;
    float bandHeight;
    Color bandColor;
    bool innerPanel = true;
};

struct ListStyle {
    float itemMargin = 10.f;
    Axis direction = Axis::Vertical;
    Size inset{};  // how much smaller than its parent the list is
};

struct ListPlacement {
    float raisedBy = 0.f;
    bool onScreenCentre = false;  // for a parent as large as the screen
    bool keepScale = false;       // otherwise such a list takes the screen's scale
};

class FramedPopup : public Layer {
public:
    void fnCurtainVisible(bool visible);
    void fnADSActivity(bool adReady);
    // Lets the lists scroll if the popup itself takes touches.
    void fnScrollEnable() { setListsTouchable(isTouchEnabled()); }
    void fnScrollDisable() { setListsTouchable(false); }
    // The frame on screen; empty without a frame.
    virtual Rect fnGetPopupRect() const;

    Button* getOKBtn() const { return OKBtn; }
    void setOKBtn(Button* button) { OKBtn = button; }

protected:
    // Full screen, it is black and starts transparent; otherwise it is grey and starts hidden.
    void fnCreateCurtain(bool fullScreen = false);

    // A title band with the close button above an inner panel.
    void fnCreatePopupBase(std::string_view title, const FrameStyle& style = {});
    // One light panel with a dark title and the close button.
    void fnCreatePopupBG(std::string_view title, const PlainFrameStyle& style);
    // The same around a frame of the caller's making, without the bottom band.
    void fnCreatePopupBGForOther(const Ref<NineSlice>& frame, std::string_view title, const PlainFrameStyle& style);
    // A frame and an inner panel, and nothing else.
    void fnCreatePopupFlat(const FlatFrameStyle& style);
    // A title band in a colour of its own, with the close button.
    void fnCreatePopupBGForUpper(std::string_view title, const UpperFrameStyle& style);
    // The same with `footerHeight` left free below the inner panel.
    void fnCreatePopupBGForUpperFixCenterSize(std::string_view title, const UpperFrameStyle& style, float footerHeight);
    void fnCreatePopupBGForNotClose(std::string_view title, Size size, float titleOffset, Color color = kWhite);

    // Replaces the title, which is set smaller if it would reach the close button.
    void setTitle(std::string_view title);

    // The button rows stand at the bottom of `contentPanel()`. With a price, the OK button or the
    // right one shows it beside a jewel.
    void fnOneBtnBGCreate(std::string_view caption, const ButtonStyle& style = kGreenButton,
                          const std::optional<std::string>& price = {});
    void fnTwoBtnCreate(std::string_view leftCaption, std::string_view rightCaption,
                        const std::optional<std::string>& price = {},
                        const ButtonStyle& leftStyle = kRedButton.narrow(),
                        const ButtonStyle& rightStyle = kGreenButton.narrow());
    void fnADSBtnCreate(std::string_view caption, const ButtonStyle& style = kAdButton);

    // Fills `ScrollViews[0]`.
    ListView* fnCreateScroll(Node* parent, const ListStyle& style);
    // The caller puts this one into `ScrollViews` if only the top popup is to scroll it.
    static ListView* fnCreateScroll(Node* parent, const ListStyle& style, const ListPlacement& placement);

    // The inner panel, or the frame where there is none.
    Node* contentPanel() const { return PopupInBG ? PopupInBG : PopupBG; }
    // `PopupCenter` on this screen.
    Vec2 centreOnScreen() const;

    Vec2 PopupCenter{640.f, 360.f};
    float InnerMarginH = 0.f;

    // All of these are owned by the popup's own tree.
    Sprite* Curtain = nullptr;
    NineSlice* PopupBG = nullptr;
    NineSlice* PopupInBG = nullptr;
    NineSlice* PopupBottomBG = nullptr;  // the bottom band, or the upper frame's title band
    Sprite* TitleLine = nullptr;
    Label* TitleLB = nullptr;
    Button* CloseBtn = nullptr;
    Button* OKBtn = nullptr;
    Button* LeftBtn = nullptr;
    Button* RightBtn = nullptr;
    Button* ADSBtn = nullptr;
    Label* OneBtnLB = nullptr;
    Label* LeftBtnLB = nullptr;
    Label* RightBtnLB = nullptr;
    Label* ADSBtnLB = nullptr;
    Label* IconCountLB = nullptr;
    Sprite* ADSIcon = nullptr;
    std::array<ScrollView*, 4> ScrollViews{};

private:
    bool adoptFrame(const Ref<NineSlice>& frame, Size size, Color color);
    void addTitle(std::string_view title, float size, float belowTop, Color color);
    void addCloseButton(Vec2 fromTopRight, int localZ);
    void addPlainHeader(std::string_view title, bool titleLine, int closeZ);
    Button* addRowButton(float across, const ButtonStyle& style);
    Label* addRowCaption(Button& button, std::string_view caption, const ButtonStyle& style,
                         const std::optional<std::string>& price);
    void setListsTouchable(bool touchable);

    float titleSize_ = 0.f;
};

}  // namespace shoalkin
