/*
 * Makes a stage by drawing at random until a draw holds together. For each draw a new Composer
 * lays the outlines, chooses colours and toughness, furnishes the elements and checks the room
 * that is left. Pieces that do not go together throw a Misfit, which drawUntilFit catches before
 * it draws again; a finished stage must also pass the baker's rules. When all draws fail,
 * generateStage shortens the plan and starts over. One Dice runs through all of this, so adding,
 * removing or moving a roll changes the stages that come out.
 */
#include "tools/campaign/generator/Generator.h"

#include <algorithm>

#include <fmt/format.h>

#include "tools/bake/stages/StageRules.h"
#include "tools/campaign/generator/StageDraft.h"

namespace campaign {
namespace {

using namespace shoalkin;
using namespace shoalkin::map_value;

// Stages that are closer than this never share an outline.
constexpr int kOutlineGroups = 5;
constexpr int kDrawsPerOutline = 25;
// At 25 draws to an outline, this reaches 24 outline turns.
constexpr int kMostDraws = 600;
// Several takes try the same outline, so that the awkward ones get their chance.
constexpr int kTakesPerOutline = 3;
constexpr int kOutlineStride = 5;
constexpr int kTakesOfTheWholePlan = 45;
// The plain cells that must be left to make matches in.
constexpr int kElbowRoom = 40;
constexpr int kElbowRoomOfSeveralAreas = 24;

// Good for one draw only, since a Misfit leaves the draft half furnished. It keeps references to
// the plan and the dice, which must outlive it.
class Composer {
public:
    Composer(const Kit& kit, const StagePlan& plan, Dice& dice)
        : plan_(plan), dice_(dice), draft_{kit, dice, plan.number} {}

    bake::StageSource compose(int outlineTurn) {
        // All areas must be there before the colours are chosen, because chooseColours measures
        // the first one.
        for (int index = 0; index < plan_.areas; ++index) addArea(outline(outlineTurn + index), index);
        draft_.colours = chooseColours();
        draft_.toughness = plan_.areas > 1 ? dice_.between(1, 3) : dice_.between(3, 4);
        draft_.hardening = plan_.areas == 1 && dice_.chance(55);

        // Sorts a copy, because the plan's own order decides which elements generateStage drops.
        std::vector<const Element*> inOrder = plan_.elements;
        std::ranges::sort(inOrder, {}, &Element::family);
        for (const Element* element : inOrder) element->furnish(draft_);
        if (plan_.gifts) presetGifts();
        if (plan_.current == Current::Down) linkAreas();
        // Comes after all furnishing, as it counts the cells that were left plain.
        if (std::ranges::any_of(draft_.areas, [&](const AreaDraft& area) { return isCramped(area); })) throw Misfit{};

        bake::StageSource stage = draft_.finish();
        stage.remarks = {description()};
        return stage;
    }

private:
    const Stencil& outline(int turn) const {
        const Kit& kit = draft_.kit;
        if (plan_.areas > 1) return kit.rooms[(plan_.number + turn * 7) % kit.rooms.size()];
        if (needsTwoHalves(plan_.current)) return kit.twins[(plan_.number + turn) % kit.twins.size()];
        // The remainder by five picks a place within a group and the turn picks the group, so
        // stages less than five apart never meet. With 40 shapes, stage 13 gets shape 13 at turn 0
        // and 18 at turn 1. There must be at least five shapes, or groupSize is zero.
        const std::size_t groupSize = kit.shapes.size() / kOutlineGroups;
        return kit.shapes[(plan_.number / kOutlineGroups + turn) % groupSize * kOutlineGroups +
                          plan_.number % kOutlineGroups];
    }

    void addArea(const Stencil& shape, int index) {
        AreaDraft& area = draft_.areas.emplace_back(shape, plan_.current, index);
        if (dice_.chance(70)) area.bridgeHoles();
        outlineNames_.push_back(shape.name);
    }

    // Fewer colours make longer cascades, which a small board needs and a large one would drown in.
    int chooseColours() {
        const int cells = draft_.areas.front().freeCells();
        const bool needsBlasts =
            std::ranges::any_of(plan_.elements, [](auto* each) { return each->habits.needsBlasts; });
        int colours = 5;
        // Three areas give a chance of 45 percent for four colours, a single area only 6.
        if (dice_.chance(plan_.areas > 1 ? plan_.areas * 15 : 6)) colours = 4;
        if (cells > 56 && !needsBlasts && dice_.chance(25)) colours = 6;
        // Applied last, so that no roll above can exceed what an element allows.
        for (const Element* element : plan_.elements) colours = std::min(colours, element->habits.mostColours);
        return colours;
    }

    void presetGifts() {
        const int special = dice_.oneOf({kColumnLine, kRowLine, kBomb, kFish});
        const int column = dice_.between(1, 3);
        // Columns 1 to 3 are mirrored to 7 to 5, so the two never coincide.
        for (const int x : {column, kBoardSize - 1 - column}) {
            // Stops one short of the last colour, because the next colour is used too. A colour of
            // 3 gives 3, 4 and special + 2.
            const int colour = dice_.between(1, draft_.colours - 1);
            draft_.preset[x] = {colour, colour + 1, special + colour - 1};
        }
    }

    // Gates in the middle lane show that the stage goes on.
    void linkAreas() {
        // Picks the cell in column 4 of nine; an area without one there cannot be linked.
        const auto inMiddle = [](const std::vector<Cell>& cells) {
            const auto found = std::ranges::find(cells, kBoardSize / 2, &Cell::x);
            if (found == cells.end()) throw Misfit{};
            return *found;
        };
        for (int index = 0; index + 1 < plan_.areas; ++index) {
            const Cell entry = inMiddle(draft_.areas[index].mouths());
            const Cell exit = inMiddle(draft_.areas[index + 1].springs());
            draft_.areas[index].map.ConnectPointList.push_back({index, entry.x, entry.y, index + 1, exit.x, exit.y});
        }
    }

    bool isCramped(const AreaDraft& area) const {
        const auto plainCells = std::ranges::count_if(kAllCells, [&](Cell cell) {
            const int top = area.map.TopLayer[cell];
            // A covered cell does not count as plain, except under the mark of a statue, whose
            // block can still be matched.
            return area.map.BlockLayer[cell] == kRandomColour && (top == 0 || top >= kStatue);
        });
        return plainCells < (plan_.areas > 1 ? kElbowRoomOfSeveralAreas : kElbowRoom);
    }

    std::string description() const {
        std::vector<std::string_view> names;
        for (const Element* element : plan_.elements) names.push_back(element->name);
        return fmt::format("{}: {}.", fmt::join(outlineNames_, ", "), fmt::join(names, ", "));
    }

    const StagePlan& plan_;
    Dice& dice_;
    StageDraft draft_;
    std::vector<std::string> outlineNames_;
};

bool keepsTheRules(const bake::StageSource& stage, int number) {
    bake::Problems problems;
    bake::checkStage(stage, {number}, problems);
    return problems.lines().empty();
}

std::optional<bake::StageSource> drawUntilFit(const Kit& kit, const StagePlan& plan, int take, Dice& dice) {
    // Takes 1 to 3 start at outline turn 0, takes 4 to 6 at turn 5, and so on.
    const int firstOutline = (take - 1) / kTakesPerOutline * kOutlineStride;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        try {
            bake::StageSource stage = Composer(kit, plan, dice).compose(firstOutline + draw / kDrawsPerOutline);
            if (keepsTheRules(stage, plan.number)) return stage;
        } catch (const Misfit&) {
            continue;
        }
    }
    return std::nullopt;
}

}  // namespace

// A plan that is too crowded for every outline loses its last element. One that has failed many takes keeps only its
// first.
bake::StageSource generateStage(const Kit& kit, StagePlan plan, int take) {
    // Stage 12, take 3 gives the seed 12003; seeds stay apart as long as takes are below 1000.
    Dice dice(plan.number * 1000 + take);
    if (take > kTakesOfTheWholePlan) plan.elements.resize(1);
    for (; !plan.elements.empty(); plan.elements.pop_back()) {
        if (auto stage = drawUntilFit(kit, plan, take, dice)) {
            // The description that compose wrote is the first remark, so there is always one to
            // extend.
            stage->remarks.front().insert(0, fmt::format("Take {}, ", take));
            return *stage;
        }
    }
    throw std::runtime_error(fmt::format("nothing in the kit suits the plan of stage {}", plan.number));
}

}  // namespace campaign
