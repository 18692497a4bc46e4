/*
 * Puts up two clauses, each with a button that opens its web page and a box that flips a tick. The
 * visibility of the ticks is the only record of what was accepted, and fnNextStep checks it after
 * every flip. Once both show, finished_ locks the boxes, and after a short pause CBNextStep stores
 * the consent, closes the popup and moves the game on to the login state.
 */
#include "game/meta/notices/GamePopupTerms.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/services/Device.h"
#include "engine/services/Settings.h"
#include "game/core/host/GameJniHelper.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/RunState.h"
#include "game/core/user/SettingsKeys.h"
#include "game/meta/MetaTexts.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr std::string_view kServicePage = "/conf/Terms_of_Service.html";
constexpr std::string_view kPrivacyPage = "/conf/Privacy_Agreement.html";
constexpr float kPauseBeforeStart = 0.3f;
const ButtonRule kUngated{.onTop = false, .afterTutorial = false, .sound = kSilent};

void openPage(std::string_view path) {
    runState().setADSInAppPuase(true);
    const std::string site = settings().getString(key::kTermsSite);
    // The paths bring their own leading slash, so the stored site needs none at its end.
    const std::string address = site + std::string(path);
    // Any other scheme could have the device run a program or open a file.
    if (!site.starts_with("https://") && !site.starts_with("http://")) {
        return logInfo("### no web site is set for %s ###", std::string(path).c_str());
    }
    device().openUrl(address);
}

}  // namespace

void GamePopupTerms::fnInit() {
    fnCreateCurtain();
    fnCreatePopupBase(textOf(text_id::kTermsTitle));
    if (!PopupInBG) return;
    CloseBtn->setVisible(false);
    // The page buttons need nothing from the popup and get static functions, while the boxes need
    // its ticks and capture it.
    serviceTick_ = addClause("kor_clause_04.png", 0.8f, CBServiceShowBtn, [this] { CBServiceCheckBoxBtn(); });
    privacyTick_ = addClause("kor_clause_03.png", 0.35f, CBTermsShowBtn, [this] { CBTermsCheckBoxBtn(); });
}

Sprite* GamePopupTerms::addClause(std::string_view picture, float up, std::function<void()> onShow,
                                  std::function<void()> onTick) {
    Sprite* clause = addFrame(*PopupInBG, picture, PopupInBG->contentSize().at(0.5f, up));
    if (!clause) return nullptr;
    Button& showButton = addFrameButton(*clause, "kor_clause_02.png", clause->contentSize().at(0.8f, 0.5f));
    bindButton(&showButton, std::move(onShow), kUngated);

    Button& box = addFrameButton(*clause, "kor_clause_05.png", {});
    // Placed in a second step because the offset depends on the button's own height: a box 50 high
    // goes to 30 below the clause's lower edge.
    box.setPosition(0.8f * clause->width(), -0.6f * box.height());
    Sprite* tick = addFrame(box, "kor_clause_01.png", box.contentSize().at(0.85f, 0.7f));
    // Leaves the box unbound, so the handlers never dereference a null tick.
    if (!tick) return nullptr;
    tick->setVisible(false);
    bindButton(&box, std::move(onTick), kUngated);
    return tick;
}

void GamePopupTerms::CBServiceShowBtn() {
    openPage(kServicePage);
}

void GamePopupTerms::CBTermsShowBtn() {
    openPage(kPrivacyPage);
}

void GamePopupTerms::toggle(Sprite& tick) {
    // Taps during the pause must neither take a tick back nor schedule CBNextStep a second time.
    if (finished_) return;
    tick.setVisible(!tick.isVisible());
    fnNextStep();
}

void GamePopupTerms::fnNextStep() {
    // A missing tick counts as not set, so the popup cannot finish without both clauses.
    finished_ = serviceTick_ && serviceTick_->isVisible() && privacyTick_ && privacyTick_->isVisible();
    if (finished_) run(after(kPauseBeforeStart, [this] { CBNextStep(); }));
}

void GamePopupTerms::CBNextStep() {
    // Written and flushed before the state changes, so the consent is already stored if the game
    // ends during the login.
    settings().setBool(key::kTermsAccepted, true);
    settings().flush();
    setCloseNoAction(true);
    close();
    GameJniHelper::getShareGameJniHelper().fnProgressSetting(true);
    gameRoot().fnChangeState(eGAME_STATE_GOOGLE_LOGIN);
}

}  // namespace shoalkin
