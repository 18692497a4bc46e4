#pragma once

#include "engine/widgets/Button.h"

namespace engine {

// A button that a click ticks or unticks. Its callback sees the new state.
class CheckBox : public Button {
public:
    CheckBox(SpriteFrame box, SpriteFrame tick) : Button(std::move(box)), tick_(make<Sprite>(std::move(tick))) {}

    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }

protected:
    void onClicked() override { selected_ = !selected_; }

    void draw(DrawList& list, const Affine& toWorld, Color tint) override {
        Button::draw(list, toWorld, tint);
        tick_->setPosition(contentSize().centre());
        if (selected_) drawPart(*tick_, list, toWorld, tint);
    }

private:
    Ref<Sprite> tick_;
    bool selected_ = false;
};

}  // namespace engine
