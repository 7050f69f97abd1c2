#pragma once

#include <array>

namespace Ondrix::Utilities {

// Counter-clockwise from +X, 45 degrees apart.
enum class Side { Null = -1, Right, TopRight, Top, TopLeft, Left, BottomLeft, Bottom, BottomRight };

// A plane of 3D space.
enum class Asix2 { XY, XZ, YZ };

namespace Utils {

inline constexpr std::array allSides{Side::Right, Side::TopRight,   Side::Top,    Side::TopLeft,
                                     Side::Left,  Side::BottomLeft, Side::Bottom, Side::BottomRight};
inline constexpr std::array straightSides{Side::Right, Side::Top, Side::Left, Side::Bottom};
inline constexpr std::array slantedSides{Side::TopRight, Side::TopLeft, Side::BottomLeft, Side::BottomRight};
inline constexpr float sin45 = 0.7071f;

// Both treat `Null` as the side before `Right`.
Side RotateSide(Side side, int steps);
Side MirrorSide(Side side);

bool IsNotNull(Side side);
bool IsStraight(Side side);

// The step to the neighbouring cell, and the same direction at length 1. All are 0 for `Null`.
int X(Side side);
int Y(Side side);
float Cos(Side side);
float Sin(Side side);
// In degrees; 0 for `Null`.
float ToAngle(Side side);

// The side's share along one axis; `Null` when it has none.
Side Horizontal(Side side);
Side Vertical(Side side);

}  // namespace Utils
}  // namespace Ondrix::Utilities
