#pragma once

// The base of the popups that are a picture with bubbles rising through it, a sentence and one
// button: the heart popups, the coin shortage, the roulette invitation and the gift notice.

#include <optional>
#include <string>
#include <string_view>

#include "game/ui/GamePopupBase.h"

namespace shoalkin {

// Texts are given by id.
struct NoticeContent {
    int title;
    std::string_view picture;  // a sheet frame
    int message;
    int caption;
    float captionSize = 45.f;
    std::optional<std::string> price{};
    float messageSize = 30.f;
    std::string_view overlay{};  // a second frame, on the picture's middle and behind the bubbles
    ButtonRule okRule{};
};

class PictureNotice : public GamePopupBase {
protected:
    // Builds all but the curtain, and binds the close button and the OK button.
    void buildNotice(const NoticeContent& content);
    // What the OK button does; by default it closes the popup.
    virtual void onOk() { close(); }

    // A line of small print on a dark strip low on the picture. Null without the picture.
    Label* addPictureCaption(std::string_view text, float size = 20.f, Color outline = {28, 124, 205});
    Sprite* picture() const { return picture_; }

private:
    Sprite* picture_ = nullptr;
};

}  // namespace shoalkin
