/*
 * Checks the small value types and the functions around them: sides, cells, areas, ranges, their
 * text and YAML forms, rectangles, point sets and assorted utilities. Most tests construct a value
 * and compare the result exactly, and a tolerance appears just where trigonometry is involved.
 * Several types have a null or empty state, and the tests fix what equality, hashing, printing and
 * access do with it. Text and content forms are checked in both directions, so a change in writing
 * needs the matching change in reading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "framework/core/point_space_generator.h"
#include "framework/core/values/area.h"
#include "framework/core/values/enumerator_extensions.h"
#include "framework/core/values/geometry_utils.h"
#include "framework/core/values/pair.h"
#include "framework/core/values/ranges.h"
#include "framework/core/values/value_utils.h"
#include "framework/serialization/serializator.h"
#include "framework/serialization/shape_2d.h"
#include "platform/content/value_traits.h"
#include "platform/data/format.h"

namespace Ondrix::Utilities {
namespace {

using namespace Helpers::PointSpaceGenerator;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using Points = std::vector<Vector2>;

// Pointwise hands over each pair as a tuple, and the tolerance absorbs the rounding of a rotation.
MATCHER(IsNear, "") { return glm::distance(std::get<0>(arg), std::get<1>(arg)) < 1e-4f; }

template <class T>
T FromYaml(const std::string& text) {
  return ReadAs<T>(ParseYaml(text, "values.yaml"));
}

// Takes anything that can be iterated, including sequences that are used up by reading them.
std::vector<int> Collect(auto&& items) {
  std::vector<int> collected;
  for (const int item : items) collected.push_back(item);
  return collected;
}

TEST(SideTest, TurnsAroundTheCircle) {
  EXPECT_EQ(Utils::RotateSide(Side::BottomRight, 1), Side::Right);
  EXPECT_EQ(Utils::RotateSide(Side::Right, -1), Side::BottomRight);
  // Eight steps make a full turn, so -17 is two turns and one step back.
  EXPECT_EQ(Utils::RotateSide(Side::Right, -17), Side::BottomRight);
  // Null takes the place just before Right, so no turn gives BottomRight, and the mirror image
  // four steps on is TopLeft.
  EXPECT_EQ(Utils::RotateSide(Side::Null, 0), Side::BottomRight);
  EXPECT_EQ(Utils::MirrorSide(Side::TopRight), Side::BottomLeft);
  EXPECT_EQ(Utils::MirrorSide(Side::Null), Side::TopLeft);
}

TEST(SideTest, EveryFormAgreesWithTheAngle) {
  for (const Side side : Utils::allSides) {
    SCOPED_TRACE(EnumName(side));
    const float radians = Utils::ToAngle(side) * kDegreesToRadians;
    // The diagonal value is stored as 0.7071, so the comparison cannot be tighter than about 1e-4.
    EXPECT_NEAR(Utils::Cos(side), std::cos(radians), 1e-4);
    EXPECT_NEAR(Utils::Sin(side), std::sin(radians), 1e-4);
    EXPECT_EQ(Utils::ToInt2(Utils::Horizontal(side)), int2(Utils::X(side), 0));
    EXPECT_EQ(Utils::ToInt2(Utils::Vertical(side)), int2(0, Utils::Y(side)));
  }
  EXPECT_EQ(Utils::Cos(Side::TopRight), 0.7071f);
  EXPECT_EQ(Utils::ToAngle(Side::BottomRight), 315);
  EXPECT_EQ(Utils::ToAngle(Side::Null), 0);
  EXPECT_EQ(Utils::Horizontal(Side::Top), Side::Null);
  EXPECT_EQ(Utils::Vertical(Side::Left), Side::Null);
  EXPECT_FALSE(Utils::IsStraight(Side::Null));
}

TEST(Int2Test, MeasuresAndMapsCells) {
  EXPECT_EQ(int2::right - Side::Top, int2(1, -1));
  EXPECT_EQ(2 * (int2::zero + Side::TopRight), int2(2, 2));
  const int2 cell(1, 2);
  // Moving along the axes costs 3 + 4 = 7 steps. With diagonal steps the longer of the two
  // distances, 4, is enough.
  EXPECT_EQ(cell.FourSideDistanceTo({4, -2}), 7);
  EXPECT_EQ(cell.EightSideDistanceTo({4, -2}), 4);
  EXPECT_EQ(cell.ToVector3(Asix2::XY), Vector3(1, 2, 0));
  EXPECT_EQ(cell.ToVector3(Asix2::XZ), Vector3(1, 0, 2));
  EXPECT_EQ(cell.ToVector3(Asix2::YZ), Vector3(0, 1, 2));
  EXPECT_EQ(cell.ToVector3(Asix2::YZ, true), Vector3(0, 2, 1));
  // The number is built from the coordinates as 637 + 7 * 1 + 2.
  EXPECT_EQ(cell.GetHashCode(), 646);
}

TEST(Int2Test, ANullValueHasNoCoordinates) {
  EXPECT_EQ(int2::Null, int2::Null);
  // The third argument makes the value null whatever the coordinates are, and all null values are
  // equal and hash to 0.
  EXPECT_EQ(int2(5, 5, true), int2::Null);
  EXPECT_NE(int2::Null, int2::zero);
  EXPECT_EQ(int2(5, 5, true).GetHashCode(), 0);
  EXPECT_THROW(int2::Null.X(), NullReferenceError);
  // Setting a coordinate throws too, so a null value cannot be filled in piece by piece.
  EXPECT_THROW(int2(int2::Null).set_Y(1), NullReferenceError);

  // A null size alone makes the whole area null.
  const area sizeless(int2::one, int2::Null);
  EXPECT_EQ(sizeless, area::Null);
  EXPECT_EQ(sizeless.ToString(), "null");
  EXPECT_THROW(sizeless.right(), NullReferenceError);
}

TEST(AreaTest, EndsAtItsLastCell) {
  const area cells({0, 0}, {2, 3});
  // Size 2 by 3 covers x from 0 to 1 and y from 0 to 2, with y running fastest.
  EXPECT_EQ(cells.GetPoints(), (std::vector<int2>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
  EXPECT_TRUE(area(int2::zero, int2::zero).GetPoints().empty());
  EXPECT_TRUE(cells.IsItInclude(1, 2));
  EXPECT_FALSE(cells.IsItInclude(2, 0));
  EXPECT_TRUE(cells.IsItInclude(cells));
  EXPECT_FALSE(cells.IsItInclude(area({1, 1}, {2, 2})));
  EXPECT_TRUE(cells.IsItIntersect(area({1, 1}, {2, 2})));
  // This area starts at x = 2, one past the last column, so the two touch without sharing a cell.
  EXPECT_FALSE(cells.IsItIntersect(area({2, 0}, {1, 1})));
  EXPECT_EQ(cells.ToString(), "position:(0, 0) size:(2, 3)");
  // The recipe is that of int2 with hash codes in place of coordinates: 637 for the position (0,
  // 0) and 654 for the size (2, 3).
  EXPECT_EQ(cells.GetHashCode(), 7 * 637 + 637 + 654);
}

TEST(RangeTest, BoundsMayStandInEitherOrder) {
  const IntRange falls(5, 2);
  EXPECT_EQ(falls.Min(), 2);
  EXPECT_EQ(falls.Max(), 5);
  // Both ends belong to the range, so the count is one more than the interval.
  EXPECT_EQ(falls.Count(), 4);
  EXPECT_EQ(falls.Interval(), 3);
  EXPECT_THAT(Collect(falls), ElementsAre(2, 3, 4, 5));
  // 2.5 goes to the even 2, and the falling range below gives 7.5, which goes to 8. Interpolation
  // starts at the first bound, not the smaller one, and stops at the far end.
  EXPECT_EQ(IntRange(0, 10).Lerp(0.25f), 2);
  EXPECT_EQ(IntRange(10, 0).Lerp(0.25f), 8);
  EXPECT_EQ(IntRange(0, 10).Lerp(2), 10);

  const FloatRange falling(2, 1);
  EXPECT_TRUE(falling.IsInRange(1.5f));
  EXPECT_EQ(falling.Clamp(0), 2);
  EXPECT_EQ(falling.Clamp(3), 1);
  EXPECT_EQ(falling.GetTime(1.5f), 0.5f);
  // Time runs from the first bound to the second and is not clamped: (0 - 2) / (1 - 2) = 2. A
  // range without width gives 0, since there is nothing to divide by.
  EXPECT_EQ(falling.GetTime(0), 2);
  EXPECT_EQ(FloatRange(1).GetTime(5), 0);
}

TEST(ValueTextTest, ReadsBackWhatItWrites) {
  // Checks writing and reading against the same literal, so an error that cancels itself out over
  // a round trip is still noticed.
  const auto check = []<class T>(T value, std::string_view text) {
    EXPECT_EQ(value.ToString(), text);
    EXPECT_EQ(T::Parse(text), value) << text;
  };
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  check(int2(3, -4), "(3, -4)");
  check(int2::Null, "null");
  check(IntRange(5, 2), "(5;2)");
  // The digits 2147483648 fit into an int only once the minus sign is taken into account.
  check(IntRange(-1, std::numeric_limits<int>::min()), "(-1;-2147483648)");
  check(FloatRange(-0.5f, 1.5f), "(-0.5;1.5)");
  check(FloatRange(-1.23e-5f, 1e7f), "(-1.23E-05;1E+07)");
  check(FloatRange(std::numeric_limits<float>::denorm_min(), 0), "(1.401298E-45;0)");
  check(FloatRange(-kInfinity, kInfinity), "(-Infinity;Infinity)");
  // NaN is unequal to itself, so it cannot go through the helper above.
  EXPECT_TRUE(std::isnan(FloatRange::Parse(FloatRange(std::nanf("")).ToString()).max));
}

TEST(ValueTextTest, FindsItsPatternOrSaysWhatItExpected) {
  EXPECT_EQ(int2::Parse("(1,2)"), int2(1, 2));
  // The pattern may stand anywhere in the text, and for ranges the separator need not be a
  // semicolon.
  EXPECT_EQ(int2::Parse("at (1,2)!"), int2(1, 2));
  EXPECT_EQ(IntRange::Parse("(3x7)"), IntRange(3, 7));
  EXPECT_EQ(IntRange::Parse("(3,7)"), IntRange(3, 7));
  // Signed bounds and exponents are read, since that is how they are written.
  EXPECT_EQ(IntRange::Parse("(-1;5)"), IntRange(-1, 5));
  EXPECT_EQ(FloatRange::Parse("(0.5;1.5)"), FloatRange(0.5f, 1.5f));
  EXPECT_EQ(FloatRange::Parse("(.5,15)"), FloatRange(0.5f, 15));
  // An exponent is read in the form ToString writes, such as 1E-05; this spelling is refused.
  EXPECT_THROW(FloatRange::Parse("(1e-5;1)"), FormatError);

  // The message is compared word for word, so rewording it means changing this test as well.
  EXPECT_THAT([] { int2::Parse("( 1, 2)"); },
              ThrowsMessage<FormatError>(
                  StrEq("Can't to parse \"( 1, 2)\" to int2 format. It must have next format: (int,int)")));
  EXPECT_THROW(IntRange::Parse("(1; 2)"), FormatError);
  EXPECT_THROW(FloatRange::Parse("(5.;1)"), FormatError);
  // The text fits the pattern but the number does not fit an int, which is reported as an overflow
  // and not as a format error.
  EXPECT_THROW(IntRange::Parse("(1;2147483648)"), std::overflow_error);
}

TEST(ValueTextTest, ContentWritesTwoNumbers) {
  EXPECT_EQ(FromYaml<int2>("[3, -4]"), int2(3, -4));
  EXPECT_EQ(FromYaml<FloatRange>("[-0.5, 2]"), FloatRange(-0.5f, 2));
  // A single number serves as both bounds.
  EXPECT_EQ(FromYaml<IntRange>("7"), IntRange(7, 7));
  EXPECT_EQ(IntRange::FromNode(IntRange(5, 2).ToNode()), IntRange(5, 2));
  EXPECT_EQ(int2::FromNode(int2::Null.ToNode()), int2::Null);
  // A wrong count, a fraction for a whole number and a map are each refused.
  for (const char* bad : {"[1]", "[1, 2, 3]", "[1, 2.5]", "{min: 1}"})
    EXPECT_THROW(FromYaml<IntRange>(bad), ContentError);
}

TEST(GeometryUtilsTest, AnEqualLengthCountsAsLess) {
  // The length of (3, 4) is exactly 5, which decides the tie: equal counts as less and not as
  // greater.
  EXPECT_TRUE(Utils::MagnitudeIsLessThan({3, 4}, 5));
  EXPECT_FALSE(Utils::MagnitudeIsLessThan({3, 4}, 4.99f));
  // Comparing squares alone would accept a limit of -1, since 0 is below 1.
  EXPECT_FALSE(Utils::MagnitudeIsLessThan({0, 0}, -1));
  EXPECT_FALSE(Utils::MagnitudeIsGreaterThan({3, 4}, 5));
  EXPECT_TRUE(Utils::MagnitudeIsGreaterThan({0, 0}, 0));
}

TEST(GeometryUtilsTest, ARectanglesCornerAndSizeArriveTogether) {
  const Rect from{0, 0, 2, 2}, to{6, 8, 4, 10}, halfway{3, 4, 3, 6}, grown{0, 0, 9, 9};
  EXPECT_EQ(Utils::Lerp(from, to, 0.5f), halfway);
  EXPECT_EQ(Utils::Lerp(from, to, 2), to);
  EXPECT_EQ(Utils::Lerp(from, to, -1), from);
  // The corner has 10 to travel, so a step of 5 is half the way, and the size covers the same
  // half: 2 to 3 and 2 to 6.
  EXPECT_EQ(Utils::MoveTowards(from, to, 5), halfway);
  EXPECT_EQ(Utils::MoveTowards(from, to, 11), to);
  // The corner is already in place, so the size arrives at once, however small the step.
  EXPECT_EQ(Utils::MoveTowards(from, grown, 0.1f), grown);
}

TEST(PointSpaceTest, ScattersRepeatablyAndKeepsItsDistance) {
  const Points given{{10, 0}, {20, 0}};
  KRandom random(12);
  const Points points = GeneratePoints(given, 30, 2, 1, {1, 2}, random, "key");
  ASSERT_EQ(points.size(), 30);
  // The given points come first and count towards the 30.
  EXPECT_EQ(Points(points.begin(), points.begin() + 2), given);
  for (auto point = points.begin() + 2; point != points.end(); ++point) {
    float nearest = 100;
    // Comparing with earlier points is enough, because each new point had to keep its distance
    // from those already placed.
    for (auto earlier = points.begin(); earlier != point; ++earlier)
      nearest = std::min(nearest, glm::distance(*point, *earlier));
    EXPECT_TRUE(FloatRange(1, 2).IsInRange(nearest)) << nearest;
  }
  // Keyed draws do not advance the generator, so the same key gives the same points again.
  EXPECT_EQ(GeneratePoints(given, 30, 2, 1, {1, 2}, random, "key"), points);
  EXPECT_NE(GeneratePoints(given, 30, 0, 1, {1, 2}, random, "key"), points);

  // Without given points the first one is put at the origin, and a requested count of 0 returns
  // nothing even when points are given.
  EXPECT_EQ(GeneratePoints({}, 1, 0, 0, {1, 2}), Points(1));
  EXPECT_EQ(GeneratePoints(Points{{1, 1}, {2, 2}, {3, 3}}, 0, -1, 0, {1, 2}), Points());
  EXPECT_THROW(GeneratePoints({}, 2, 0, 0, 0), std::runtime_error);
}

TEST(PointSpaceTest, FitsAndTurnsASet) {
  const Points points{{0, 0}, {2, 2}, {8, 1}};
  // Width 8 is squeezed into 4, halving x. Height 2 already fits, so it keeps its scale and is
  // centred, running from 14 to 16.
  EXPECT_EQ(PutIntoRect(points, {10, 10, 4, 10}), (Points{{10, 14}, {11, 16}, {14, 15}}));
  EXPECT_EQ(AlignToVector(points, {0, 0}), points);
  // The set turns about its mean (1, 0) and keeps its distances: the point 2 to the right ends 2
  // below, at (1, -2). A zero direction, above, leaves the set as it is.
  EXPECT_THAT(AlignToVector(Points{{0, 0}, {0, 0}, {3, 0}}, {0, -5}),
              testing::Pointwise(IsNear(), Points{{1, 1}, {1, 1}, {1, -2}}));
}

TEST(Shape2DTest, KeepsItsPointsInOrder) {
  Shape2D written, read;
  written.points = {{1, 2}, {-0.5f, 0}};
  Serialization::Serializator::FromTextData(read, Serialization::Serializator::ToTextData(written));
  EXPECT_EQ(read.points, written.points);
  // The target still holds the points read before, so this shows that absent data clears them.
  Serialization::Serializator::FromTextData(read, "{ }");
  EXPECT_TRUE(read.points.empty());
}

TEST(ValueUtilsTest, APairHasNoOrder) {
  EXPECT_EQ(Pair("a", "b"), Pair("b", "a"));
  EXPECT_NE(Pair("a", "b"), Pair("a", "a"));
  EXPECT_EQ(Pair("a", "b").GetHashCode(), Pair("b", "a").GetHashCode());
  EXPECT_EQ(Pair(1, 2).GetAnother(1), 2);
  // A value that is not in the pair gets the first element.
  EXPECT_EQ(Pair(1, 2).GetAnother(3), 1);
}

TEST(ValueUtilsTest, WritesNumeralsSignsAndKeys) {
  // Subtractive pairs are treated as units: M, CM, XC and IV make 1000 + 900 + 90 + 4. Zero gives
  // empty text instead of an exception.
  EXPECT_EQ(Utils::ToRoman(1994), "MCMXCIV");
  EXPECT_EQ(Utils::ToRoman(3999), "MMMCMXCIX");
  EXPECT_EQ(Utils::ToRoman(4), "IV");
  EXPECT_EQ(Utils::ToRoman(0), "");
  for (const int number : {-1, 4000}) {
    EXPECT_THAT([=] { Utils::ToRoman(number); },
                ThrowsMessage<std::out_of_range>(StrEq("insert value betwheen 1 and 3999")));
  }
  // Zero counts as positive unless the flag asks for 0.
  EXPECT_EQ(Utils::Sign(0), 1);
  EXPECT_EQ(Utils::Sign(0, true), 0);
  EXPECT_THAT(Utils::GenerateKey(200), testing::MatchesRegex("[a-zA-Z0-9]{200}"));
  EXPECT_EQ(Utils::GenerateKey(-1), "");
}

TEST(ValueUtilsTest, ASequenceGoesOnWhereItsEnumeratorStopped) {
  const std::vector<std::vector<int>> groups{{1, 2}, {}, {3, 4, 5}};
  const auto items = Utils::ForEachCollection(groups);
  // The subrange holds just iterators into items, which is why items is a named variable that
  // outlives it.
  std::ranges::subrange enumerator(items);
  const auto sequence = EnumeratorExtensions::ToEnumerable(enumerator);
  for (const int item : sequence) {
    // The 2 has already been taken when the loop stops, so the second pass begins with 3 and steps
    // over the empty group.
    if (item == 2) break;
  }
  EXPECT_THAT(Collect(sequence), ElementsAre(3, 4, 5));
}

}  // namespace
}  // namespace Ondrix::Utilities
