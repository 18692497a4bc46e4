/*
 * Builds the parts that popups share: curtain, frame, inner panel, title, close button, button row
 * and lists. Each frame builder first passes its picture to `adoptFrame`, which sets PopupBG; the
 * title, header and close button helpers use PopupBG unchecked, so a builder stops when that step
 * fails. Buttons come afterwards, since they are placed on the content panel and are left out when
 * there is none. Parts that were not built stay null, and the methods that change them later check
 * for that.
 */
#include "game/ui/popup/FramedPopup.h"

#include <algorithm>

#include "game/core/services/GameMath.h"
#include "game/ui/Layout.h"

namespace shoalkin {

namespace {

// The curtain lies behind the frame, and both lie behind children added at the default z of 0.
constexpr int kCurtainZ = -2;
constexpr int kFrameZ = -1;
constexpr int kCloseButtonZ = 100;

constexpr std::string_view kFrameImage = "popup_bg_00.png";
constexpr std::string_view kCardImage = "popup_bg_01.png";
constexpr std::string_view kInnerImage = "popup_bg_02.png";
constexpr std::string_view kColorImage = "bg_color.png";
constexpr std::string_view kCloseImage = "popup/common/close.png";
constexpr Rect kPlainFrameInsets{{30.f, 36.f}, {67.f, 60.f}};
constexpr Rect kBottomBandInsets{{37.f, 41.f}, {42.f, 41.f}};

constexpr float kLargeTitleSize = 44.f;
// The title is centred, so this leaves 80 units free on either side, which keeps a long title off
// the close button.
constexpr float kRoomBesideTitle = 160.f;
constexpr Vec2 kCornerClose{30.f, 30.f};
constexpr float kButtonRowMargin = 25.f;

Ref<NineSlice> makePanel(std::string_view frameName, const Rect& insets = kPanelInsets) {
    return GameImageMgr::fnScale9SpriteCreateImgAtCash(frameName, insets);
}

// `kind` counts just for rounded panels and is held to 0 to 3: a kind of 7 gives the last picture,
// a negative one the usual picture.
Ref<NineSlice> makeFlatPanel(bool rounded, int kind, std::string_view usualImage) {
    if (!rounded) return makePanel(kColorImage, {{}, {1.f, 1.f}});
    const std::array<std::string_view, 4> images{usualImage, "popup_bg_03.png", "popup_bg_04.png", "popup_bg_05.png"};
    return makePanel(images[static_cast<std::size_t>(std::clamp(kind, 0, 3))]);
}

// `area` is measured from the frame's bottom left corner. Gives null when there is no panel to
// attach.
NineSlice* attachPanel(Node& frame, const Ref<NineSlice>& panel, const Rect& area, Color color) {
    if (!panel) return nullptr;
    panel->setContentSize(area.size);
    panel->setColor(color);
    return place(frame, panel, area.centre());
}

void castShadow(Node& frame) {
    const Size size = frame.contentSize();
    // The shadow is 40 units larger than the frame and sits 8 lower, so it shows 28 units below,
    // 12 above and 20 at each side.
    Node* shadow = addPanel(frame, "popup_shadow.png", size + Size{40.f, 40.f}, size.centre() + Vec2{0.f, -8.f});
    // `addPanel` takes no z, so the shadow is moved behind the frame afterwards.
    if (shadow) shadow->setLocalZ(-1);
}

// A tint can only darken, so the light on the title band is laid over the frame.
void lightTitleBand(Node& frame) {
    const Vec2 topLeft = frame.contentSize().at(0.f, 1.f);
    if (NineSlice* sheen = place(frame, makePanel("popup_sheen.png", {{40.f, 40.f}, {120.f, 20.f}}), topLeft)) {
        sheen->setAnchor(anchor::kTopLeft);
        // Stretches the sheen across the frame but keeps its own height.
        sheen->setContentSize({frame.width(), sheen->height()});
    }
    if (Sprite* trim = addFrame(frame, "popup_trim.png", topLeft)) trim->setAnchor(anchor::kTopLeft);
}

ListView& addList(Node& parent, const ListStyle& style, float barMargin) {
    auto& list = parent.add<ListView>(style.direction);
    list.setBounce(true);
    list.setItemMargin(style.itemMargin);
    list.setScrollBar({.autoHide = false, .color = kWhite, .thickness = 7.f, .margin = barMargin});
    list.setAnchor(anchor::kMiddle);
    // The list is centred, so half of the inset is left free on each side.
    list.setContentSize(parent.contentSize() - style.inset);
    list.setPosition(parent.contentSize().centre());
    return list;
}

}  // namespace

void FramedPopup::fnCurtainVisible(bool visible) {
    if (!Curtain) return;
    // Ends any action on the curtain, so that none can change it after this call.
    Curtain->stopAllActions();
    Curtain->setVisible(visible);
}

void FramedPopup::fnADSActivity(bool adReady) {
    if (ADSBtn) ADSBtn->setVisible(adReady);
}

Rect FramedPopup::fnGetPopupRect() const {
    // Gives an empty rect while there is no frame.
    return PopupBG ? PopupBG->boundingBox() : Rect{};
}

// Makes one of two curtains. The full-screen one is black and visible but starts at opacity 0, so
// nothing is seen until its opacity is raised. The other is dark grey, already at opacity 178, but
// hidden until it is made visible.
void FramedPopup::fnCreateCurtain(bool fullScreen) {
    Curtain =
        addFrame(*this, kColorImage, fullScreen ? screenPoint(kDesignSize.centre()) : centreOnScreen(), kCurtainZ);
    if (!Curtain) return;
    Curtain->setContentSize(contentSize());
    Curtain->setColor(fullScreen ? kBlack : Color{51, 51, 51});
    Curtain->setOpacity(fullScreen ? 0 : 178);
    Curtain->setVisible(fullScreen);
}

void FramedPopup::fnCreatePopupBase(std::string_view title, const FrameStyle& style) {
    if (!adoptFrame(makePanel(kFrameImage), style.size, style.color)) return;
    castShadow(*PopupBG);
    if (style.bandHeight > 0.f) lightTitleBand(*PopupBG);

    const Vec2 corner = style.innerMargin.centre();
    // The title band takes the place of the upper margin. With an inner margin of 40 by 60 and no
    // band, the panel is 40 narrower and 60 lower than the frame; with a band of 90 it is 120
    // lower.
    const float topMargin = style.bandHeight != 0.f ? style.bandHeight : corner.y;
    const Rect inner{corner, style.size - Size{style.innerMargin.width, corner.y + topMargin}};
    PopupInBG = attachPanel(*PopupBG, makePanel(kInnerImage), inner, style.innerColor);
    InnerMarginH = style.innerMargin.height;

    addCloseButton({45.f, 40.f}, kCloseButtonZ);
    CloseBtn->setColor(style.closeColor);
    CloseBtn->setOpacity(100);
    // Tinted, the button is only the shadow of the key that lies on it.
    addFrame(*CloseBtn, "close.png", CloseBtn->contentSize().centre() + Vec2{0.f, 3.f});
    // Half the band's height below the top edge puts the title on the band's middle line.
    addTitle(title, style.titleSize, style.bandHeight / 2, kWhite);
    if (TitleLB) TitleLB->setShadow(kBlack.withAlpha(60), {0.f, -2.f});
}

void FramedPopup::fnCreatePopupBG(std::string_view title, const PlainFrameStyle& style) {
    if (!adoptFrame(makePanel("common_bg.png", kPlainFrameInsets), style.size, style.color)) return;
    if (style.bottomHeight > 0.f) {
        // Spans the full width, from the bottom edge upwards.
        const Rect band{{}, {style.size.width, style.bottomHeight}};
        PopupBottomBG =
            attachPanel(*PopupBG, makePanel("popup_bottom_bg.png", kBottomBandInsets), band, style.bottomColor);
    }
    addPlainHeader(title, style.titleLine, kCloseButtonZ);
}

void FramedPopup::fnCreatePopupBGForOther(const Ref<NineSlice>& frame, std::string_view title,
                                          const PlainFrameStyle& style) {
    // The caller brings the picture. There is no bottom band, and the close button stays at z 0,
    // so children added with a higher z cover it.
    if (adoptFrame(frame, style.size, style.color)) addPlainHeader(title, style.titleLine, 0);
}

// Builds just the frame and its inner panel, without title, close button or shadow.
void FramedPopup::fnCreatePopupFlat(const FlatFrameStyle& style) {
    if (!adoptFrame(makeFlatPanel(style.rounded, style.frameKind, kFrameImage), style.size, style.color)) return;
    const Rect inner{style.innerMargin.centre(), style.size - style.innerMargin};
    PopupInBG =
        attachPanel(*PopupBG, makeFlatPanel(style.rounded, style.innerKind, kInnerImage), inner, style.innerColor);
    InnerMarginH = style.innerMargin.height;
}

void FramedPopup::fnCreatePopupBGForUpper(std::string_view title, const UpperFrameStyle& style) {
    // Without a footer the inner panel reaches down to its usual margin.
    fnCreatePopupBGForUpperFixCenterSize(title, style, 0.f);
}

void FramedPopup::fnCreatePopupBGForUpperFixCenterSize(std::string_view title, const UpperFrameStyle& style,
                                                       float footerHeight) {
    if (!adoptFrame(makePanel(kFrameImage), style.size, style.color)) return;
    if (style.bandHeight > 0.f) {
        // Here the band lies along the top of the frame, although it is kept in PopupBottomBG.
        const Rect band{{0.f, style.size.height - style.bandHeight}, {style.size.width, style.bandHeight}};
        PopupBottomBG = attachPanel(*PopupBG, makePanel(kInnerImage), band, style.bandColor);
    }
    if (style.innerPanel) {
        constexpr Size kMargin{47.f, 47.f};
        // The footer raises the panel's bottom edge and shortens the panel by the same amount, so
        // its top edge stays put. With a height of 1000, a band of 100 and a footer of 80, the
        // panel runs from 103.5 to 876.5, which is 23.5 below the band.
        const Rect inner{kMargin.centre() + Vec2{0.f, footerHeight},
                         style.size - kMargin - Size{0.f, style.bandHeight + footerHeight}};
        PopupInBG = attachPanel(*PopupBG, makePanel(kCardImage), inner, kWhite);
    }
    addCloseButton(kCornerClose, kCloseButtonZ);
    addTitle(title, kLargeTitleSize, style.bandHeight / 2, kWhite);
}

void FramedPopup::fnCreatePopupBGForNotClose(std::string_view title, Size size, float titleOffset, Color color) {
    if (adoptFrame(makePanel(kFrameImage), size, color)) addTitle(title, kLargeTitleSize, titleOffset, kWhite);
}

void FramedPopup::setTitle(std::string_view title) {
    // Fits from the size first asked for and not from the size now shown, so a short title can
    // follow a long one at full size. Does nothing for a popup that was built without a title.
    if (TitleLB) fitText(*TitleLB, title, titleSize_, PopupBG->width() - kRoomBesideTitle);
}

void FramedPopup::fnOneBtnBGCreate(std::string_view caption, const ButtonStyle& style,
                                   const std::optional<std::string>& price) {
    OKBtn = addRowButton(0.5f, style);
    if (OKBtn) OneBtnLB = addRowCaption(*OKBtn, caption, style, price);
}

void FramedPopup::fnTwoBtnCreate(std::string_view leftCaption, std::string_view rightCaption,
                                 const std::optional<std::string>& price, const ButtonStyle& leftStyle,
                                 const ButtonStyle& rightStyle) {
    // The two places mirror each other about the middle: on a panel 600 wide the centres are at
    // 441 and 159. The price, if there is one, goes on the right button.
    RightBtn = addRowButton(0.735f, rightStyle);
    LeftBtn = addRowButton(0.265f, leftStyle);
    if (RightBtn) RightBtnLB = addRowCaption(*RightBtn, rightCaption, rightStyle, price);
    if (LeftBtn) LeftBtnLB = &addCaption(*LeftBtn, leftCaption, leftStyle);
}

void FramedPopup::fnADSBtnCreate(std::string_view caption, const ButtonStyle& style) {
    // Uses the same middle place as the single button of `fnOneBtnBGCreate`.
    ADSBtn = addRowButton(0.5f, style);
    if (!ADSBtn) return;
    const CaptionParts parts = addAdCaption(*ADSBtn, caption, style);
    ADSBtnLB = parts.caption;
    ADSIcon = parts.icon;
}

ListView* FramedPopup::fnCreateScroll(Node* parent, const ListStyle& style) {
    if (!parent) return nullptr;
    ListView& list = addList(*parent, style, 7.f);
    // Keeps the list where `setListsTouchable` finds it. A second call takes over this slot.
    ScrollViews[0] = &list;
    return &list;
}

// Unlike the other overload, this one does not enter the list in ScrollViews, so
// `setListsTouchable` does not reach it through this call and the caller has to keep the pointer.
ListView* FramedPopup::fnCreateScroll(Node* parent, const ListStyle& style, const ListPlacement& placement) {
    if (!parent) return nullptr;
    ListView& list = addList(*parent, style, 10.f);
    const Vec2 raise{0.f, placement.raisedBy};
    if (placement.onScreenCentre) {
        // Replaces the place in the middle of the parent that `addList` gave: the raised design
        // centre is converted into the parent's coordinates.
        list.setPosition(GameMath::fnDisPlaySizeToPos(parent->contentSize(), kDesignSize.centre() + raise));
        if (!placement.keepScale) list.setScale(GameMath::fnScreenViewSizeScale());
    } else {
        // Here the raise is counted from the parent's own centre, and the list is not scaled.
        list.setPosition(list.position() + raise);
    }
    return &list;
}

Vec2 FramedPopup::centreOnScreen() const {
    return GameMath::fnDisPlaySizeToPos(contentSize(), PopupCenter);
}

// Sizes, scales and tints the frame, centres it and makes it PopupBG. For a null frame it returns
// false and leaves PopupBG as it was.
bool FramedPopup::adoptFrame(const Ref<NineSlice>& frame, Size size, Color color) {
    if (!frame) return false;
    frame->setAnchor(anchor::kMiddle);
    frame->setContentSize(size);
    // The size is set in design units and the scale fits it to the screen, so children of the
    // frame can be placed in design units too.
    frame->setScale(GameMath::fnScreenViewSizeScale());
    frame->setColor(color);
    PopupBG = place(*this, frame, centreOnScreen(), kFrameZ);
    return true;
}

void FramedPopup::addTitle(std::string_view title, float size, float belowTop, Color color) {
    // An empty title makes no label, so TitleLB can be null even on a finished frame.
    if (title.empty()) return;
    // Must be set before `setTitle` below, which fits the text from this size.
    titleSize_ = size;
    TitleLB = &addLabel(*PopupBG, title, {PopupBG->width() / 2, PopupBG->height() - belowTop},
                        {.size = size, .color = color});
    setTitle(title);
}

void FramedPopup::addCloseButton(Vec2 fromTopRight, int localZ) {
    // The offset is measured inwards from the corner: on a frame of 600 by 800, an offset of 30
    // and 30 gives (570, 770).
    const Vec2 position = PopupBG->contentSize().at(1.f, 1.f) - fromTopRight;
    CloseBtn = place(*PopupBG, GameButtonMgr::fnCreateBtn({kCloseImage, kCloseImage}), position, localZ);
}

void FramedPopup::addPlainHeader(std::string_view title, bool titleLine, int closeZ) {
    if (titleLine) TitleLine = addFrame(*PopupBG, kColorImage, {PopupBG->width() / 2, PopupBG->height() - 99.f});
    // Null either because no line was asked for or because its picture is missing; the rest of the
    // header is built all the same.
    if (TitleLine) {
        TitleLine->setAnchor(anchor::kBottom);
        TitleLine->setContentSize({PopupBG->width() * 0.825f, 2.f});
        TitleLine->setColor({81, 159, 165});
    }
    addCloseButton(kCornerClose, closeZ);
    addTitle(title, kLargeTitleSize, 47.f, GameLabelMgr::kDefaultTextColor);
}

// Gives null without a content panel, and the callers then leave out the caption as well.
Button* FramedPopup::addRowButton(float across, const ButtonStyle& style) {
    Node* panel = contentPanel();
    if (!panel) return nullptr;
    // Adding half the height keeps the lower edge 25 units above the panel's bottom for any button
    // size: a button 100 high has its centre at 75.
    return &addTintedButton(*panel, style, {panel->width() * across, kButtonRowMargin + style.size.height / 2});
}

Label* FramedPopup::addRowCaption(Button& button, std::string_view caption, const ButtonStyle& style,
                                  const std::optional<std::string>& price) {
    // Without a price this returns early and IconCountLB keeps its value.
    if (!price) return &addCaption(button, caption, style);
    const CaptionParts parts = addPricedCaption(button, caption, *price, style);
    IconCountLB = parts.count;
    return parts.caption;
}

void FramedPopup::setListsTouchable(bool touchable) {
    for (ScrollView* list : ScrollViews) {
        // Slots that no list has filled are null.
        if (list) list->setTouchEnabled(touchable);
    }
}

}  // namespace shoalkin
