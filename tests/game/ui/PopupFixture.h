// Registers, under every number that the UI layer has no class for, a plain popup that notes what the manager asks of
// it.
#pragma once

#include "tests/support/UiTest.h"

namespace shoalkin {

class ProbePopup : public GamePopupBase {
public:
    using GamePopupBase::ADSBtn;
    using GamePopupBase::Curtain;
    using GamePopupBase::PopupBG;
    using GamePopupBase::ScrollViews;

    void fnInit() override {
        fnCreateCurtain();
        fnCreatePopupBase("Probe");
        fnCreateScroll(PopupInBG, {.inset = {0.f, 300.f}});
        fnADSBtnCreate("Watch");
        fnOneBtnBGCreate("Fine");
        bindButton(OKBtn, [this] { note("ok"); });
        bindButton(CloseBtn, [this] { note("close button"); });
    }
    void fnFill() override { ++fills; }
    void fnTick(float) override { note("tick"); }
    void fnCompleteWatchRewardADS() override { note("reward"); }
    void fnUpdateHeartAction(bool) override { note("heart"); }
    void onDismissed() override { dismissed = true; }

    int fills = 0;
    bool dismissed = false;

private:
    void note(const std::string& what) const { noteCall(what + " " + std::to_string(getPopupNumber())); }
};

class PopupTest : public UiTest {
protected:
    static constexpr Vec2 kInside{640.f, 400.f};
    static constexpr Vec2 kOutside{20.f, 20.f};

    PopupTest() {
        for (int number = 1; number < kPopupNumberCount; ++number) {
            if (!singleton<PopupMakers>().byNumber[number]) registerPopup<ProbePopup>(ePOPUP_NUMBER(number));
        }
    }

    static ProbePopup* probe(int number) { return popups().find<ProbePopup>(ePOPUP_NUMBER(number)); }
    static std::vector<int> stack() { return {popups().openPopups().begin(), popups().openPopups().end()}; }

    // Opens them in turn and lets them come to rest.
    void openAll(std::initializer_list<int> numbers) {
        for (const int number : numbers) popups().openByNumber(ePOPUP_NUMBER(number));
        wait(0.6);
    }
};

}  // namespace shoalkin
