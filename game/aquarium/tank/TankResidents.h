#pragma once

#include <vector>

#include "game/aquarium/DecoBase.h"
#include "game/aquarium/FishBase.h"

namespace shoalkin {

// The fish or the decorations that live in a tank, in the order in which they came. One that is on its
// way out is no longer listed, though it may still be seen.
template <class Creature>
class Roster {
public:
    using List = std::vector<Ref<Creature>>;

    const List& list() const { return list_; }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }
    int count() const { return static_cast<int>(list_.size()); }

    // Gives the creature an id that no other has had.
    void add(Creature& creature) {
        creature.setID(++lastId_);
        list_.emplace_back(creature);
    }
    // False for one that is not listed.
    bool remove(const Creature* creature) { return std::erase(list_, creature) > 0; }

    template <class Test>
    std::vector<Creature*> where(Test test) const {
        std::vector<Creature*> found;
        for (const Ref<Creature>& creature : list_) {
            if (test(*creature)) found.push_back(creature.get());
        }
        return found;
    }

private:
    List list_;
    int lastId_ = 0;
};

struct TankResidents {
    Roster<FishBase> fish;
    Roster<DecoBase> decos;

    std::vector<FishBase*> fishIn(eFISH_ACTION_STATE state) const {
        return fish.where([state](const FishBase& one) { return one.getActionState() == state; });
    }
    // Those of the same kind and colour, which are listed in the order of their record's entries.
    std::vector<DecoBase*> decosLike(const DecoBase& deco) const {
        return decos.where([&deco](const DecoBase& other) {
            return other.getDecoData() == deco.getDecoData() && other.getColorKind() == deco.getColorKind();
        });
    }
};

}  // namespace shoalkin
