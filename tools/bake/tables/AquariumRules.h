#pragma once

#include "tools/bake/tables/TableCheck.h"

// The rules for the tables of the tank.
namespace bake {

inline constexpr std::string_view kFishTable = "data/aquarium_fish.csv";
inline constexpr std::string_view kDecorationTable = "data/aquarium_deco.csv";
inline constexpr std::string_view kThemeTable = "data/aquarium_theme.csv";
inline constexpr std::string_view kThemeDecorationTable = "data/aquarium_theme_deco.csv";

void checkFish(const TableCheck& table);
void checkDecorations(const TableCheck& table);
void checkThemes(const TableCheck& table);
void checkThemeDecorations(const TableCheck& table);
void checkCreatureEvents(const TableCheck& table);

}  // namespace bake
