#include "game/ui/widgets/CaptionButton.h"

#include "game/ui/Layout.h"

namespace shoalkin {

namespace {

constexpr std::string_view kButtonImage = "ui/ui01/popup_bt.png";
constexpr float kSideMargins = 36.f;
constexpr float kCaptionLift = 3.f;

constexpr float kJewelWidth = 44.f;
constexpr float kPriceSize = 31.f;
constexpr Rect kPriceWellInsets{{22.f, 20.f}, {4.f, 4.f}};

struct IconRow {
    float gap;       // between the icon and the caption
    float lift;      // of the row above the button's middle
    float iconLift;  // of the icon within the row
};
constexpr IconRow kPriceRow{8.f, kCaptionLift, 0.f};
constexpr IconRow kAdRow{15.f, 5.f, -2.f};

// The gloss is drawn as a part of the button, since a child would swell with the press feedback and a
// highlight in the picture itself would take the tint.
class GlossyButton : public Button {
public:
    explicit GlossyButton(const SpriteFrame& face) : Button(face, face, face) { setNineSlice(); }

protected:
    void draw(DrawList& list, const Affine& toWorld, Color tint) override {
        Button::draw(list, toWorld, tint);
        gloss_->setContentSize(contentSize());
        gloss_->setPosition(contentSize().centre());
        drawPart(*gloss_, list, toWorld, kWhite.withAlpha(tint.a));
    }

private:
    Ref<NineSlice> gloss_ = make<NineSlice>(SpriteFrame::named("popup_bt_gloss.png"));
};

Ref<Label> makeCaption(std::string_view text, const ButtonStyle& style, float widthTaken) {
    return makeLabel(text, {.size = style.captionSize,
                            .outline = style.outline,
                            .maxWidth = style.size.width - kSideMargins - widthTaken});
}

// The two share a node, so that the press feedback scales them about their common middle.
Label& addIconAndCaption(Button& button, const Ref<Node>& icon, std::string_view text, const ButtonStyle& style,
                         const IconRow& layout) {
    const float iconWidth = icon ? icon->boundingBox().size.width : 0.f;
    const float captionStart = iconWidth + layout.gap;
    const Ref<Label> caption = makeCaption(text, style, captionStart);

    Node& row = *place(button, make<Node>(), button.contentSize().centre() + Vec2{0.f, layout.lift});
    row.setAnchor(anchor::kMiddle);
    row.setContentSize({captionStart + caption->width(), 0.f});
    place(row, icon, {iconWidth / 2, layout.iconLift});
    place(row, caption, {captionStart + caption->width() / 2, 0.f});
    return *caption;
}

// White digits need darker ground than a button's face. The jewel covers the well's left end.
Ref<Node> makePriceWell(const Ref<Sprite>& jewel, const Ref<Label>& count) {
    constexpr float kRightPadding = 10.f;
    const Ref<NineSlice> well = make<NineSlice>(SpriteFrame::named("price_well.png"), kPriceWellInsets);
    well->setContentSize({kJewelWidth + count->width() + kRightPadding, well->height()});
    well->setCascadeOpacity(true);
    place(*well, jewel, {kJewelWidth / 2 - 2.f, well->height() / 2});
    place(*well, count, {kJewelWidth - 1.f, well->height() / 2});
    return well;
}

}  // namespace

Button& addTintedButton(Node& parent, const ButtonStyle& style, Vec2 position) {
    auto& button = parent.add<GlossyButton>(SpriteFrame::fromFile(kButtonImage));
    button.setContentSize(style.size);
    button.setPosition(position);
    tintButton(button, style.color, style.disabledColor.value_or(style.color));
    return button;
}

void tintButton(Button& button, Color color, Color disabledColor) {
    button.normalImage().setColor(color);
    button.pressedImage().setColor(color);
    button.disabledImage().setColor(disabledColor);
}

Label& addCaption(Button& button, std::string_view text, const ButtonStyle& style) {
    return *place(button, makeCaption(text, style, 0.f), button.contentSize().centre() + Vec2{0.f, kCaptionLift});
}

CaptionParts addPricedCaption(Button& button, std::string_view text, std::string_view price, const ButtonStyle& style) {
    const Ref<Sprite> jewel = GameImageMgr::fnCreateImgAtCash("goods_01.png");
    if (!jewel) return {};
    scaleToWidth(*jewel, kJewelWidth);
    const Ref<Label> count = makeLabel(price, {.size = kPriceSize, .anchor = anchor::kLeft});
    Label& caption = addIconAndCaption(button, makePriceWell(jewel, count), text, style, kPriceRow);
    return {&caption, jewel.get(), count.get()};
}

CaptionParts addAdCaption(Button& button, std::string_view text, const ButtonStyle& style) {
    const Ref<Sprite> mark = GameImageMgr::fnCreateImg("common/ad_btn.png", {.skipPopupFolder = true});
    return {&addIconAndCaption(button, mark, text, style, kAdRow), mark.get()};
}

}  // namespace shoalkin
