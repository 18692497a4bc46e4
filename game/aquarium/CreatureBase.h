#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"
#include "game/Engine.h"
#include "game/core/data/Kinds.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace shoalkin {

// Whether a creature is new to its tank, as opposed to restored from the save or shown elsewhere.
constexpr bool isNewArrival(eWHERE_ADD_CREATURE mode) {
    return mode == eWHERE_ADD_CREATURE_BUY || mode == eWHERE_ADD_CREATURE_INVEN;
}

// What fish and decorations have in common: an id, a colour, and what the player sees on picking one,
// which is a panel of three buttons and its name. Panel and name keep their size on the screen
// whatever the creature's scale.
class CreatureBase : public Node {
public:
    // Unique among the fish, or among the decorations, of one tank.
    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    eAQUARIUM_COLOR_KIND getColorKind() const { return color_; }
    // A sale takes a moment, during which the creature can no longer be picked.
    bool isSold() const { return sold_; }
    void markSold() { sold_ = true; }

    // The band of the tank that is meant for this kind of creature.
    const Rect& area() const { return area_; }
    void fnSetRect(const Rect& area) { area_ = area; }

    // Opening stops the creature and turns it upright first. It does not show the name.
    void fnUIVIsible(bool show);
    // Also true while the panel waits for the creature to turn upright.
    bool fnGetUIVisible() const;
    // Holds the panel at its place on the screen, and the name level.
    void fnUIPosition();
    void showName();

    // A bubble around the creature that pops after `wait` seconds. Returns the time until it is gone.
    float fnBubbleCreate(float wait = 0.f);
    float fnReverseBubbleCreate(float wait = 0.f) { return fnBubbleCreate(wait); }

protected:
    enum class Type { Fish = 1, Deco = 2 };

    // An option without a handler is greyed out.
    struct Options {
        std::function<void()> info;
        std::function<void()> gotoInven;
        std::function<void()> sell;
    };

    explicit CreatureBase(Type type);

    void setColorKind(eAQUARIUM_COLOR_KIND color) { color_ = color; }
    void fnUICreate(std::string_view name, const Options& options);
    void fnUICreatureNameChange(std::string_view name);
    // Null for a creature that is only on display.
    Label* nameLabel() const { return name_.get(); }

private:
    void addOption(std::string_view picture, float x, std::function<void()> handler, std::string_view sound);
    void createName(std::string_view name);
    void placeNameBelow();
    void openPanel();
    void closePanel();

    Type type_;
    int id_ = 0;
    eAQUARIUM_COLOR_KIND color_ = eAQUARIUM_COLOR_KIND_NONE;
    Rect area_;
    Ref<Sprite> panel_;
    Ref<Label> name_;
    bool opening_ = false;
    bool sold_ = false;
};

}  // namespace shoalkin
