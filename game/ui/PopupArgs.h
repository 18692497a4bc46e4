#pragma once

// What the openers of `GamePopupMgr` hand to their popups, which read it with `args<T>()`. They are
// plain data, so any popup can open any other without knowing its class.

#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "game/Engine.h"
#include "game/core/data/Kinds.h"

namespace shoalkin {

struct tagAQUARIUMBGDATA;
struct tagAQUARIUMDECODATA;
struct tagAQUARIUMFISHDATA;
struct tagEVENTINFO;
struct tagPUZZLEGAMEINFO;

enum eCREATURE_SHOP_OPEN : int {
    eCREATURE_SHOP_OPEN_FISH = 1,
    eCREATURE_SHOP_OPEN_DECO = 2,
    eCREATURE_SHOP_OPEN_EVENT = 3,
};

enum eCLOUD_SAVE_LOAD : int {
    eCLOUD_SAVE_LOAD_NONE = 0,
    eCLOUD_SAVE_LOAD_SAVE = 1,
    eCLOUD_SAVE_LOAD_LOAD = 2,
};

// The item and the page at which the creature list opens.
struct tagOpenInfo {
    int index = 0;
    eCREATURE_SHOP_OPEN tab = eCREATURE_SHOP_OPEN_FISH;
};

struct MessageArgs {  // message box, text popup
    std::string title;
    std::string text;
    float curtainOpacity = 127.5f;
    bool offersClose = false;
};

struct ThemeArgs {
    eAQUARIUM_THEME theme;
};

struct ThemeUnlockArgs {
    tagAQUARIUMBGDATA* theme;
};

struct CreatureListArgs {
    eCREATURE_SHOP_OPEN tab = eCREATURE_SHOP_OPEN_FISH;
    bool flag = false;
    std::optional<tagOpenInfo> scrollTo{};  // absent when only the red dots are refreshed
};

// Exactly one of the two is set: a `FishBase` or a `DecoBase`.
struct TankCreatureArgs {  // go to inventory, sell
    Ref<Node> fish;
    Ref<Node> deco;
    eWHERE_SELL_CREATURE where = eWHERE_SELL_CREATURE_NONE;
};

struct CreatureKindArgs {  // buy a fish, buy a decoration, collection complete, lack of event coins
    tagAQUARIUMFISHDATA* fish = nullptr;
    tagAQUARIUMDECODATA* deco = nullptr;
    eAQUARIUM_COLOR_KIND color = eAQUARIUM_COLOR_KIND_NONE;
    eAQUARIUM_FISH_SIZE_KIND size = eAQUARIUM_FISH_SIZE_KIND_NONE;
};

struct LockCreatureArgs {
    CreatureKindArgs creature;
    std::string title;
    std::string message;
    std::string subMessage;
    const tagPUZZLEGAMEINFO* game = nullptr;
};

struct CongratsArgs {
    std::string name;
    bool countdown = false;
};

struct TreasureArgs {
    int coins;
};

struct CloudArgs {
    eCLOUD_SAVE_LOAD kind;
};

struct EventArgs {
    const tagEVENTINFO* event;
};

struct FailArgs {  // out of moves, and its gift warning
    int loseCount;
};

struct ItemOfferArgs {  // buy an in-level item, buy a booster
    int index;          // 0 to 2
};

}  // namespace shoalkin
