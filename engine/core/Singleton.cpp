#include "engine/core/Singleton.h"

#include <cassert>
#include <utility>
#include <vector>

namespace engine::singletons {
namespace {

struct Slot {
    const std::type_info* type;
    void* object = nullptr;
    Destroyer destroyer = nullptr;
};

std::vector<Slot> slots;
std::vector<std::size_t> creationOrder;

}  // namespace

std::size_t slotOf(const std::type_info& type) {
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (*slots[slot].type == type) return slot;
    }
    slots.push_back({&type});
    return slots.size() - 1;
}

void* find(std::size_t slot) {
    return slots[slot].object;
}

void keep(std::size_t slot, void* object, Destroyer destroyer) {
    assert(!slots[slot].object && "a singleton's constructor asked for the singleton");
    slots[slot].object = object;
    slots[slot].destroyer = destroyer;
    creationOrder.push_back(slot);
}

void destroy(std::size_t slot) {
    std::erase(creationOrder, slot);
    if (void* object = std::exchange(slots[slot].object, nullptr)) slots[slot].destroyer(object);
}

bool destroyNewest() {
    if (creationOrder.empty()) return false;
    destroy(creationOrder.back());
    return true;
}

}  // namespace engine::singletons
