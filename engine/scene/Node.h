#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class DrawList;
class RunningActions;
class Ticks;

// A place in the scene tree. A node owns its children, which are laid out from its bottom-left corner
// in its unscaled content size. Y is up and rotation is clockwise, in degrees. Its actions and ticks
// run while it is in the scene, hidden or not.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // Makes a child: `auto& icon = panel.add<Sprite>(frame)`.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        const Ref<T> child = make<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return *child;
    }
    // A null child is ignored. A child that has a parent is moved here, and keeps its actions.
    void addChild(const Ref<Node>& child);
    void addChild(const Ref<Node>& child, int localZ);
    void addChild(const Ref<Node>& child, int localZ, int tag);
    void addChild(const Ref<Node>& child, int localZ, std::string_view name);
    // Removal cancels the actions and ticks of the whole subtree. A second removal is harmless.
    void removeFromParent();
    void removeAllChildren();
    void removeChildByTag(int tag);
    void removeChildByName(std::string_view name);
    // Leaves the parent but keeps actions and ticks, which wait until the node is in the scene again.
    void detach();

    Node* parent() const { return parent_; }
    bool isInScene() const { return inScene_; }
    // In drawing order. Walk a copy if the loop adds, removes or reorders children.
    const std::vector<Ref<Node>>& children() const;
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    // Null too when the child is of another type.
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    template <class T>
    T* childByName(std::string_view name) const {
        return dynamic_cast<T*>(childByName(name));
    }
    // Visits this node and all below it, parents first.
    void forEachInTree(const std::function<void(Node&)>& visitor);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    // Where the anchor lies in the parent.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    // The point about which the node turns and scales, in fractions of its content size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    float width() const { return contentSize_.width; }
    float height() const { return contentSize_.height; }
    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Affine toParentTransform() const;
    Affine toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    // Where the anchor lies in the world.
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    // The upright box around the node, in its parent's space.
    virtual Rect boundingBox() const;
    Rect worldBoundingBox() const;
    // Whether a world point lies in the content rectangle. Nothing lies in a node of scale 0.
    bool containsWorldPoint(Vec2 world) const;

    // Among siblings: ties keep the order of adding, and a negative z draws behind the parent.
    int localZ() const { return localZ_; }
    void setLocalZ(int z);
    // Sorts across the whole scene before local z does. Children do not inherit it.
    float globalZ() const { return globalZ_; }
    virtual void setGlobalZ(float z) { globalZ_ = z; }

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // Whether this node and all above it are visible.
    bool isShown() const;
    int opacity() const { return tint_.a; }
    void setOpacity(int opacity);
    Color color() const { return tint_.withAlpha(255); }
    void setColor(Color color) { tint_ = color.withAlpha(tint_.a); }
    // Opacity and colour pass on to the children only when switched on.
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }

    // Nothing fires inside `run`. Tags may repeat and be negative.
    void run(Action action);
    void run(Action action, int tag);
    // Stops the first action with this tag.
    void stopAction(int tag);
    // Stops every action with this tag.
    void stopActions(int tag);
    // Spares the children's actions and this node's ticks.
    void stopAllActions();
    int actionCount() const;
    int actionCount(int tag) const;
    bool hasAction(int tag) const { return actionCount(tag) > 0; }

    // Has `update` called every frame, after all actions.
    void scheduleUpdate();
    // Calls `tick` with the time passed, every frame or every `interval` seconds, after all updates and
    // in the order of scheduling. Scheduling a name that is already ticking changes nothing.
    void schedule(std::string_view name, std::function<void(float)> tick, float interval = 0.f);
    void unschedule(std::string_view name);
    virtual void update(float /*seconds*/) {}

    // Draws the subtree. `inherited` is the tint that cascades from above.
    void visit(DrawList& list, const Affine& parentToWorld, Color inherited);

protected:
    virtual void onEnter() {}
    // Called at once when the node leaves the scene, after its children's.
    virtual void onExit() {}
    // Draws the node alone. `tint` holds its colour and opacity as displayed, not premultiplied.
    virtual void draw(DrawList& /*list*/, const Affine& /*toWorld*/, Color /*tint*/) {}
    // Draws the node between its children behind and in front; a clipping node wraps this.
    virtual void drawWithChildren(DrawList& list, const Affine& toWorld, Color tint);

private:
    friend class Engine;

    void enterScene();
    void exitScene();
    void cancelActionsAndTicks();
    RunningActions& actions();
    Ticks& ticks();

    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    mutable bool childrenSorted_ = true;
    std::uint64_t childrenAdded_ = 0;
    std::uint64_t arrival_ = 0;
    bool inScene_ = false;

    int tag_ = kNoTag;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    Vec2 scale_{1.f, 1.f};
    float rotation_ = 0.f;
    int localZ_ = 0;
    float globalZ_ = 0.f;

    Color tint_;
    bool visible_ = true;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    std::unique_ptr<RunningActions> actions_;
    std::unique_ptr<Ticks> ticks_;
};

// Removes the node that a `Ref` or a `Weak` holds, if any, and empties the handle.
template <class Handle>
void removeAndReset(Handle& handle) {
    if (handle) handle->removeFromParent();
    handle.reset();
}

}  // namespace engine
