// The pointing hand that acts out a script's moves. It only shows them; the script makes them.
#pragma once

#include "game/tutorial/demo_board/DemoContext.h"

namespace shoalkin {

class DemoHand : public DemoPart {
public:
    using DemoPart::DemoPart;

    // The hand's node, in place of the board; it shares the board's coordinates.
    void showOn(Node& layer) { layer_ = &layer; }
    void drag(Cell from, Cell to);
    void press(Cell cell);

private:
    Sprite& appearAt(Cell cell);
    // Where the hand stands when its fingertip is on the cell.
    Vec2 placeFor(Cell cell) const;

    Node* layer_ = nullptr;
    Ref<Sprite> HandSprite;
};

}  // namespace shoalkin
