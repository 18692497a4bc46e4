#include "engine/skeleton/Skeleton.h"

// PENDING
namespace engine {

std::shared_ptr<const SkeletonData> loadSkeletonData(std::string_view, std::string_view) {
    return nullptr;
}
Skeleton::Skeleton(std::shared_ptr<const SkeletonData>, float) {}
Ref<Skeleton> Skeleton::fromFiles(std::string_view, std::string_view, float) {
    return nullptr;
}
Skeleton::Entry* Skeleton::setAnimation(int, std::string_view, bool) {
    return nullptr;
}
Skeleton::Entry* Skeleton::addAnimation(int, std::string_view, bool) {
    return nullptr;
}
Skeleton::Entry* Skeleton::currentEntry(int) {
    return nullptr;
}
void Skeleton::clearTracks() {}
float Skeleton::animationDuration(std::string_view) const {
    return 0.f;
}
void Skeleton::setMix(std::string_view, std::string_view, float) {}
void Skeleton::setTimeScale(float) {}
Rect Skeleton::boundingBox() const {
    return {};
}

}  // namespace engine
