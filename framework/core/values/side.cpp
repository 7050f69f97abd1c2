#include "framework/core/values/side.h"

namespace Ondrix::Utilities::Utils {
namespace {

constexpr int kSideCount = allSides.size();
using SideTable = std::array<int, kSideCount>;

int Lookup(const SideTable& table, Side side) {
  const int index = static_cast<int>(side);
  return index >= 0 && index < kSideCount ? table[index] : 0;
}

float AxisLength(Side side) { return IsStraight(side) ? 1 : sin45; }

Side BySign(int sign, Side positive) { return sign > 0 ? positive : sign < 0 ? MirrorSide(positive) : Side::Null; }

}  // namespace

Side RotateSide(Side side, int steps) {
  return static_cast<Side>((static_cast<int>(side) + steps % kSideCount + kSideCount) % kSideCount);
}

Side MirrorSide(Side side) { return RotateSide(side, kSideCount / 2); }

bool IsNotNull(Side side) { return side != Side::Null; }
bool IsStraight(Side side) { return side >= Side::Right && static_cast<int>(side) % 2 == 0; }

int X(Side side) { return Lookup({1, 1, 0, -1, -1, -1, 0, 1}, side); }
int Y(Side side) { return Lookup({0, 1, 1, 1, 0, -1, -1, -1}, side); }
float Cos(Side side) { return static_cast<float>(X(side)) * AxisLength(side); }
float Sin(Side side) { return static_cast<float>(Y(side)) * AxisLength(side); }
float ToAngle(Side side) { return IsNotNull(side) ? static_cast<float>(static_cast<int>(side) * 45) : 0; }

Side Horizontal(Side side) { return BySign(X(side), Side::Right); }
Side Vertical(Side side) { return BySign(Y(side), Side::Top); }

}  // namespace Ondrix::Utilities::Utils
