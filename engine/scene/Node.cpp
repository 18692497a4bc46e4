/*
 * Keeps the scene tree, with owning references down to the children and a bare pointer up to the
 * parent, which `addChild` and `detach` change together. Entering and leaving the scene spreads
 * from there through the subtree. Children are sorted only when they are asked for in order.
 * Drawing walks down from `visit`, multiplying transforms and tints on the way, while the helpers
 * for actions and ticks are made when first needed.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <tuple>

#include "engine/actions/ActionRunner.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scheduler.h"

namespace engine {

// Defined here because the header only declares RunningActions and Ticks, and the unique_ptr
// members need the full types.
Node::Node() = default;

// A child that is also held elsewhere can outlive this node and must not keep a pointer to it.
Node::~Node() {
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

void Node::addChild(const Ref<Node>& child) {
    if (!child) return;
    assert(child != this);
    // The argument may be the old parent's own entry, which detaching erases.
    const Ref<Node> held = child.get();
    held->detach();
    // The list stays sorted if the newcomer's z is not below the last one's, since its later
    // arrival settles a tie: after 0 and 2, another 2 fits but a 1 does not.
    if (!children_.empty() && held->localZ_ < children_.back()->localZ_) childrenSorted_ = false;
    children_.push_back(held);
    held->parent_ = this;
    held->arrival_ = ++childrenAdded_;
    if (inScene_) held->enterScene();
}

void Node::addChild(const Ref<Node>& child, int localZ) {
    // The z must be set first, because `addChild` compares it with the last sibling's.
    if (child) child->setLocalZ(localZ);
    addChild(child);
}

void Node::addChild(const Ref<Node>& child, int localZ, int tag) {
    if (child) child->setTag(tag);
    addChild(child, localZ);
}

void Node::addChild(const Ref<Node>& child, int localZ, std::string_view name) {
    if (child) child->setName(name);
    addChild(child, localZ);
}

void Node::removeFromParent() {
    if (!parent_) return;
    detach();
    cancelActionsAndTicks();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag)) child->removeFromParent();
}

void Node::removeChildByName(std::string_view name) {
    if (Node* child = childByName(name)) child->removeFromParent();
}

void Node::detach() {
    // The exit hooks run while the parent is still set, so they can reach it.
    if (inScene_ && parent_) exitScene();
    // An exit hook may already have taken the node away.
    if (!parent_) return;
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    // Searches from the back; a reverse iterator's base lies one past its element, hence the - 1.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

const std::vector<Ref<Node>>& Node::children() const {
    if (!childrenSorted_) {
        std::ranges::sort(children_, {},
                          [](const Ref<Node>& child) { return std::pair(child->localZ_, child->arrival_); });
        childrenSorted_ = true;
    }
    return children_;
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const Ref<Node>& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childByName(std::string_view name) const {
    const auto found = std::ranges::find_if(children_, [name](const Ref<Node>& child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

// The copy is taken after the visitor has seen this node, so children added by then are visited
// too. One that is removed while its siblings are walked is still visited.
void Node::forEachInTree(const std::function<void(Node&)>& visitor) {
    visitor(*this);
    for (const Ref<Node>& child : std::vector(children())) child->forEachInTree(visitor);
}

// The translation is where the bottom-left corner lands once the anchor sits at the position:
// unrotated at (100, 50), with size 40 by 20, anchor (0.5, 0.5) and scale 2, that is (60, 30).
Affine Node::toParentTransform() const {
    Affine transform = Affine::place(position_, rotation_, scale_);
    const Vec2 corner = transform.apply(-contentSize_.at(anchor_.x, anchor_.y));
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Affine Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Rect Node::boundingBox() const {
    return toParentTransform().bounds({{}, contentSize_});
}

Rect Node::worldBoundingBox() const {
    return parent_ ? parent_->toWorldTransform().bounds(boundingBox()) : boundingBox();
}

bool Node::containsWorldPoint(Vec2 world) const {
    const Affine transform = toWorldTransform();
    return transform.invertible() && !contentSize_.empty() &&
           Rect{{}, contentSize_}.contains(transform.inverse().apply(world));
}

void Node::setLocalZ(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    if (parent_) parent_->childrenSorted_ = false;
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    // Unclamped, 300 would wrap to 44.
    tint_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::run(Action action) {
    actions().start(std::move(action), std::nullopt);
}

void Node::run(Action action, int tag) {
    actions().start(std::move(action), tag);
}

void Node::stopAction(int tag) {
    if (actions_) actions_->stopFirst(tag);
}

void Node::stopActions(int tag) {
    if (actions_) actions_->stopAll(tag);
}

void Node::stopAllActions() {
    if (actions_) actions_->stopAll();
}

int Node::actionCount() const {
    return actions_ ? actions_->count() : 0;
}

int Node::actionCount(int tag) const {
    return actions_ ? actions_->count(tag) : 0;
}

void Node::scheduleUpdate() {
    ticks().startUpdate();
}

void Node::schedule(std::string_view name, std::function<void(float)> tick, float interval) {
    ticks().start(name, std::move(tick), interval);
}

void Node::unschedule(std::string_view name) {
    ticks().stop(name);
}

void Node::visit(DrawList& list, const Affine& parentToWorld, Color inherited) {
    if (!visible_ || scale_.x == 0.f || scale_.y == 0.f) return;
    drawWithChildren(list, parentToWorld * toParentTransform(), tint_ * inherited);
}

void Node::drawWithChildren(DrawList& list, const Affine& toWorld, Color tint) {
    // Colour and opacity cascade separately; with neither switched on, the children get opaque
    // white whatever this node's tint.
    const Color passedOn = (cascadeColor_ ? tint : kWhite).withAlpha(cascadeOpacity_ ? tint.a : 255);
    auto child = children().begin();
    for (; child != children_.end() && (*child)->localZ_ < 0; ++child) (*child)->visit(list, toWorld, passedOn);
    // Set only now, because the children behind have set their own in the meantime.
    list.setGlobalZ(globalZ_);
    // Opacity 0 skips only the node's own drawing; children that do not inherit it may still show.
    if (tint.a > 0) draw(list, toWorld, tint);
    for (; child != children_.end(); ++child) (*child)->visit(list, toWorld, passedOn);
}

// The hooks may add and remove children, so both walks go over a copy.
void Node::enterScene() {
    inScene_ = true;
    for (const Ref<Node>& child : std::vector(children_)) {
        // A hook may have taken this child away, or out and back again, in which case `addChild`
        // has already entered it.
        if (child->parent_ == this && !child->inScene_) child->enterScene();
    }
    onEnter();
}

void Node::exitScene() {
    inScene_ = false;
    for (const Ref<Node>& child : std::vector(children_)) {
        if (child->parent_ == this && child->inScene_) child->exitScene();
    }
    onExit();
}

void Node::cancelActionsAndTicks() {
    if (actions_) actions_->cancel();
    if (ticks_) ticks_->stopAll();
    for (const Ref<Node>& child : children_) child->cancelActionsAndTicks();
}

RunningActions& Node::actions() {
    if (!actions_) actions_ = std::make_unique<RunningActions>(*this);
    return *actions_;
}

Ticks& Node::ticks() {
    if (!ticks_) ticks_ = std::make_unique<Ticks>(*this);
    return *ticks_;
}

}  // namespace engine
