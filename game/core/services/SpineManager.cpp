/*
 * Builds skeletal-animation nodes from a cache of loaded data and plays animations on them.
 * Requests for data go through dataFor(), which loads a name on first use. MakeSpine_Delay() puts
 * the new node under its parent, and start() then plays it, either at once or from an action of
 * the parent.
 */
#include "game/core/services/SpineManager.h"

#include "engine/actions/Actions.h"
#include "engine/core/Singleton.h"
#include "engine/skeleton/Skeleton.h"

namespace shoalkin {
namespace {

constexpr float kGrowSeconds = 0.1f;

// The wait is the animation's own length whatever the time scale, so a fast one holds its last pose for a while.
void start(Skeleton& node, const SpinePlay& play, bool loop) {
    // Without an entry there is nothing to set the speed on, hence the check.
    if (Skeleton::Entry* entry = node.setAnimation(0, play.animation, loop)) entry->timeScale = play.timeScale;
    const Action playing = spawn(scaleTo(kGrowSeconds, play.endScale), delay(node.animationDuration(play.animation)));
    // The spawned pair ends with its longer part: a 2 second animation leaves after 2 seconds, one
    // of 0.05 after the 0.1 of growing. A looping node is not removed here.
    node.run(loop ? playing : sequence(playing, removeSelf()));
}

void Delay_Spine_Action(Skeleton& node, const SpinePlay& play) {
    node.setVisible(true);
    start(node, play, /*loop=*/false);
}

}  // namespace

SpineManager& SpineManager::getShareSpineManager() {
    return singleton<SpineManager>();
}

void SpineManager::Read_SpineData(std::string_view folder, std::string_view name) {
    dataFor(folder, name);
}

Ref<Skeleton> SpineManager::MakeSpine(std::string_view folder, std::string_view name) {
    return make<Skeleton>(dataFor(folder, name));
}

Skeleton& SpineManager::MakeSpine_Delay(std::string_view folder, std::string_view name, Node& parent,
                                        const SpinePlay& play) {
    const Ref<Skeleton> made = MakeSpine(folder, name);
    Skeleton& node = *made;
    node.setPosition(play.position);
    node.setScale(play.startScale);
    node.setAnchor(anchor::kMiddle);
    parent.addChild(made, play.z);

    if (play.delay > 0.f) {
        node.setVisible(false);
        // The node may be gone when the delay ends, so the call is guarded, and `play` is copied
        // because the caller's object may not last that long.
        parent.run(after(play.delay, whileAlive(node, [&node, play] { Delay_Spine_Action(node, play); })));
    } else {
        start(node, play, play.loop);
    }
    return node;
}

// A failed load is remembered too, so that it is logged only once.
const std::shared_ptr<const SkeletonData>& SpineManager::dataFor(std::string_view folder, std::string_view name) {
    if (const auto cached = skeletons_.find(name); cached != skeletons_.end()) return cached->second;
    const std::string stem = std::string(folder).append(name);
    // Map entries stay where they are, so the returned reference survives later loads.
    return skeletons_.emplace(name, loadSkeletonData(stem + ".json", stem + ".atlas")).first->second;
}

}  // namespace shoalkin
