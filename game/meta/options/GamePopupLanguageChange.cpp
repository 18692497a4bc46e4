/*
 * Lists the offered languages two to a row and tints the current one. Each button is known by its
 * index in kLanguageCodes, which gives its name, its caption and the code that a press applies. A
 * press changes the language first and then has everything that shows text renewed, this popup
 * being destroyed on the way.
 */
#include "game/meta/options/GamePopupLanguageChange.h"

#include <algorithm>

#include "game/core/data/GameData.h"
#include "game/core/data/Languages.h"
#include "game/core/services/TankAccess.h"
#include "game/meta/MetaLayout.h"
#include "game/meta/MetaTexts.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {
namespace {

// The other languages are spoken on a device that is set to them, but cannot be chosen here.
constexpr std::string_view kOffered[] = {"en", "ko", "ja", "es", "es_419", "pt", "pt_BR", "zh", "zt"};
constexpr float kRowHeight = 82.f;
constexpr ButtonStyle kLanguageButton{.color = kWhite, .size = {335.f, 80.f}};
constexpr Color kCurrentTint{233, 106, 160};

// A code that the table lacks counts as its first.
std::size_t indexOf(std::string_view code) {
    const auto found = std::ranges::find(kLanguageCodes, code);
    return found == kLanguageCodes.end() ? 0 : static_cast<std::size_t>(found - kLanguageCodes.begin());
}

}  // namespace

void GamePopupLanguageChange::fnInit() {
    fnCreateCurtain();
    fnCreatePopupBase(textOf(text_id::kLanguage), darkFrame({810.f, 521.f}));
    bindClose(CloseBtn);
    ListView* list = fnCreateScroll(PopupInBG, {.inset = {0.f, 80.f}});
    if (!list) return;
    // The last row starts out of sight, and the usual white bar would not tell of it on this panel.
    list->setScrollBar({.autoHide = false});

    for (const std::string_view code : kOffered) {
        // Counts the buttons made so far, so addLanguageButton must add exactly one each time.
        // Nine languages give five rows, the last with a single button.
        const bool startsRow = buttons_.size() % 2 == 0;
        if (startsRow) {
            const Ref<Widget> row = make<Widget>();
            row->setContentSize({PopupInBG->width(), kRowHeight});
            list->pushItem(row);
        }
        // The last item is the row just pushed or, for a right-hand button, the one its left
        // neighbour began.
        addLanguageButton(*list->items().back(), startsRow ? 0.26f : 0.74f, indexOf(code));
    }
    // A language that is in the table but not offered matches no button, and then none is tinted.
    current_ = indexOf(gameData().currentLanguage());
}

void GamePopupLanguageChange::addLanguageButton(Node& row, float across, std::size_t index) {
    Button& button = addTintedButton(row, kLanguageButton, row.contentSize().at(across, 0.5f));
    button.setName(kLanguageCodes[index]);
    const float middle = button.height() / 2;
    addDiamond(button, {40.f, middle}, 14.f, {75, 75, 75});
    // The names must follow kFirstLanguageName in the order of kLanguageCodes: index 3 reads the
    // fourth name.
    addLabel(button, textOf(text_id::kFirstLanguageName + static_cast<int>(index)), {80.f, middle},
             {.size = 20.f, .color = GameLabelMgr::kDefaultTextColor, .anchor = anchor::kLeft, .maxWidth = 240.f});
    bindButton(&button, [index] { CBBtn(index); }, {.onTop = false});
    buttons_.push_back({&button, index});
}

void GamePopupLanguageChange::fnUpdate() {
    for (const auto& [button, index] : buttons_) {
        const Color color = index == current_ ? kCurrentTint : kWhite;
        tintButton(*button, color, color);
    }
}

void GamePopupLanguageChange::CBBtn(std::size_t index) {
    // The language has to change first, as the calls below renew texts from it. After
    // fnPopupDestroy the popup may be gone, so this function is static and works from its own copy
    // of the index.
    gameData().fnChangeLanguage(std::string(kLanguageCodes[index]));
    popups().fnPopupDestroy();
    uiMgr().fnReOpenUI();
    tutorial().fnChangeLanguage();
    guides().fnChangeLanguage();
    tankAccess().fnCreatureNameChange();
}

}  // namespace shoalkin
