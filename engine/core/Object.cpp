#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

std::vector<Object*> released;

}  // namespace

Object::~Object() {
    if (!witness_) return;
    witness_->object = nullptr;
    if (witness_->watchers == 0) delete witness_;
}

void Object::releaseReference() {
    if (--references_ > 0 || awaitingCollection_) return;
    awaitingCollection_ = true;
    released.push_back(this);
}

void Object::collectReleased() {
    // Destructors release more objects, so the list grows while it is walked.
    for (std::size_t next = 0; next < released.size(); ++next) {
        Object* object = released[next];
        if (object->references_ > 0) {
            object->awaitingCollection_ = false;
        } else {
            delete object;
        }
    }
    released.clear();
}

WeakLink::WeakLink(Object* object) {
    if (!object) return;
    if (!object->witness_) object->witness_ = new Object::Witness{object, 0};
    witness_ = object->witness_;
    ++witness_->watchers;
}

WeakLink::WeakLink(const WeakLink& other) : witness_(other.witness_) {
    if (witness_) ++witness_->watchers;
}

WeakLink& WeakLink::operator=(WeakLink other) noexcept {
    std::swap(witness_, other.witness_);
    return *this;
}

WeakLink::~WeakLink() {
    if (witness_ && --witness_->watchers == 0 && !witness_->object) delete witness_;
}

}  // namespace engine
