// Starts a stage and each of its later areas. A second after the start the board is built, with
// every area side by side; the view then slides from the last area to the first while the mission
// notice shows, and play begins when the notice closes.
#pragma once

#include <vector>

#include "game/board/play/PlayContext.h"

namespace shoalkin {

class StageIntro : public PlayPart {
public:
    using PlayPart::PlayPart;

    void Start_SelectStage(int stage);
    void CreateAction2_End();
    void playOnAfterGuidedSwap();
    bool Skip_tutorial();
    void removePreviews();

    bool hasNextArea() const;
    // Sweeps this area away and builds the next.
    void changeArea();

private:
    int areaCount() const;
    void run_Go_InGame() { CreateAction_Start(); }
    void CreateAction_Start();
    void buildPreview(int area);
    Vec2 centredPosition() const;
    void CreateAction_Step1(Vec2 home);
    void Remake_Game();

    // The later areas as the intro shows them. They are built again when play reaches them.
    std::vector<Ref<Node>> IntroSprites;
};

}  // namespace shoalkin
