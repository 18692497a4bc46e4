// How each element is laid out on a draft, and what target it sets. Any of these may throw a Misfit.
#pragma once

namespace campaign {
struct StageDraft;
}

namespace campaign::furnish {

// What stands still: Fixtures.cpp.
void cupboards(StageDraft& stage);
void chests(StageDraft& stage);
void tubs(StageDraft& stage);
void cakes(StageDraft& stage);
void seaweedBoxes(StageDraft& stage);
void mailboxes(StageDraft& stage);
void pinwheels(StageDraft& stage);
void keys(StageDraft& stage);
void hats(StageDraft& stage);
void stones(StageDraft& stage);
void butterflies(StageDraft& stage);
void chocolate(StageDraft& stage);
void urchins(StageDraft& stage);
void boulders(StageDraft& stage);
void nets(StageDraft& stage);
void crates(StageDraft& stage);

// What lies under the blocks: Floors.cpp.
void ice(StageDraft& stage);
void weeds(StageDraft& stage);
void ink(StageDraft& stage);
void gold(StageDraft& stage);
void statues(StageDraft& stage);

// What falls with the blocks, and what is only counted: Collectables.cpp.
void dropObjects(StageDraft& stage);
void snacks(StageDraft& stage);
void pigs(StageDraft& stage);
void vases(StageDraft& stage);
void balloons(StageDraft& stage);
void coins(StageDraft& stage);
void colourTargets(StageDraft& stage);
void rocketTargets(StageDraft& stage);
void bombTarget(StageDraft& stage);
void rainbowTarget(StageDraft& stage);
void scoreTarget(StageDraft& stage);

}  // namespace campaign::furnish
