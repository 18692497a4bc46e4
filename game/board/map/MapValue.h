// Names for the numbers that stand in the layers of a map file. Where a family of values
// counts colours or hit points, the name is that of its first member.
#pragma once

namespace shoalkin::map_value {

// Block layer. 1-6 are the colours; a value without a meaning makes a random colour.
inline constexpr int kRandomColour = 0;
inline constexpr int kBalloon = 7;
inline constexpr int kNoBlock = 9;
inline constexpr int kStone = 10;       // 10-13: one to four hit points
inline constexpr int kDropObject = 30;  // 30-32
inline constexpr int kColumnLine = 50;  // 50-55 by colour
inline constexpr int kRowLine = 60;     // 60-65
inline constexpr int kBomb = 70;        // 70-75
inline constexpr int kRainbow = 80;
inline constexpr int kFish = 81;  // 81-86
inline constexpr int kStoneInfection = 90;
inline constexpr int kBoxedObject = 100;
inline constexpr int kButterflyStone = 150;  // 150-153: one to four hit points
inline constexpr int kPetSnack = 160;
inline constexpr int kPinwheel = 161;
inline constexpr int kMailbox = 162;
inline constexpr int kPig = 163;
inline constexpr int kStrongbox = 164;
inline constexpr int kCookieOven = 166;
inline constexpr int kMagicHat = 168;
inline constexpr int kWhiteChoco3 = 169;
inline constexpr int kPinkBox = 171;
inline constexpr int kDoughnutOven = 173;
inline constexpr int kWhiteChoco2 = 175;
inline constexpr int kWhiteChoco1 = 176;
inline constexpr int kCoin = 177;
inline constexpr int kCake = 178;
inline constexpr int kVase = 180;

// Bottom layer.
inline constexpr int kIce = 20;  // 20-22: one to three hit points
inline constexpr int kBadInfection = 40;
inline constexpr int kHiddenTile = 70;  // 70-71
inline constexpr int kCleaned = 130;
inline constexpr int kWeeds = 181;  // 181-183

// Top layer.
inline constexpr int kBox = 110;  // 110-113: one to four parts
inline constexpr int kWeb = 120;
inline constexpr int kStatue = 140;  // 140-142: 1x2, 2x2, 2x3

// Direction layer: where a block standing in the cell falls to.
inline constexpr int kFlowLeft = 201;
inline constexpr int kFlowRight = 202;
inline constexpr int kFlowUp = 203;
inline constexpr int kFlowDown = 204;

}  // namespace shoalkin::map_value
