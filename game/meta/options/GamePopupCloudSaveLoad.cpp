/*
 * One popup serves both directions. fnInit builds it with the save title, then fnFill hands over
 * the kind, which sets the texts and is kept until the confirm button acts on it.
 */
#include "game/meta/options/GamePopupCloudSaveLoad.h"

#include "game/core/host/GameJniHelper.h"
#include "game/meta/MetaTexts.h"

namespace shoalkin {
namespace {

constexpr float kQuestionSize = 30.f;

}  // namespace

void GamePopupCloudSaveLoad::fnInit() {
    buildQuestion(text_id::kSaveQuestionTitle, text_id::kCancel, text_id::kOk);
    bindAnswers([this] { CBSaveORLoad(); });
}

void GamePopupCloudSaveLoad::fnUpdate(eCLOUD_SAVE_LOAD kind) {
    kind_ = kind;
    // Another kind leaves the texts alone but is already stored, so confirming it just closes the
    // popup.
    if (kind != eCLOUD_SAVE_LOAD_SAVE && kind != eCLOUD_SAVE_LOAD_LOAD) return;
    const bool saves = kind == eCLOUD_SAVE_LOAD_SAVE;
    setTitle(textOf(saves ? text_id::kSaveQuestionTitle : text_id::kLoadQuestionTitle));
    ask(saves ? text_id::kSaveQuestion : text_id::kLoadQuestion, kQuestionSize);
}

void GamePopupCloudSaveLoad::CBSaveORLoad() {
    close();
    GameJniHelper& host = GameJniHelper::getShareGameJniHelper();
    if (kind_ == eCLOUD_SAVE_LOAD_SAVE) host.fnCloudSave();
    if (kind_ == eCLOUD_SAVE_LOAD_LOAD) host.fnCloudLoadStart();
}

}  // namespace shoalkin
