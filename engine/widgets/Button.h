#pragma once

#include <array>
#include <string_view>

#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"

namespace engine {

// A widget with a picture for each of its states, or none, and a title. Pictures and title are its own
// parts, not its children, and follow its colour, opacity and global z.
class Button : public Widget {
public:
    // A state without a picture shows the normal one; dimmed, when the button is not bright.
    explicit Button(SpriteFrame normal = {}, SpriteFrame pressed = {}, SpriteFrame disabled = {});

    // Each can be tinted or given another frame. They are always drawn over the whole button.
    Sprite& normalImage() const { return *images_[kNormal]; }
    Sprite& pressedImage() const { return *images_[kPressed]; }
    Sprite& disabledImage() const { return *images_[kDisabled]; }

    bool isNineSlice() const { return nineSlice_; }
    // `centre` is as for `NineSlice`.
    void setNineSlice(const Rect& centre = {});

    // Whether the picture and the title grow by a tenth under the finger.
    void setZoomOnPress(bool zoom) { zoomsOnPress_ = zoom; }

    // Null until a title is set. It starts in the middle of the button.
    Label* titleLabel() const { return title_.get(); }
    Label& setTitle(std::string_view text, const TextStyle& style);

    void setContentSize(Size size) override;
    void setHighlighted(bool highlighted) override;

protected:
    void draw(DrawList& list, const Affine& toWorld, Color tint) override;
    void onExit() override;
    // Draws one of the button's own parts.
    void drawPart(Node& part, DrawList& list, const Affine& toWorld, Color tint) const;

private:
    enum State { kNormal, kPressed, kDisabled, kStateCount };

    void stepZoom(float seconds);

    std::array<Ref<Sprite>, kStateCount> images_;
    Ref<Label> title_;
    bool nineSlice_ = false;
    bool zoomsOnPress_ = false;
    float zoom_ = 1.f;
};

}  // namespace engine
