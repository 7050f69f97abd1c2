/*
 * Fixes the exact sequences, hashes and picks of the seeded generator, so any change to its
 * arithmetic shows up as a different number. Plain draws advance a running state, whereas keyed
 * draws derive their result from the seed and a hash of the key and leave that state alone.
 * Ranges, weighted choices and collection picks are all built on the same fraction, which is why
 * the three values drawn from seed 12 explain most expected results.
 */
#include "framework/core/values/krandom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "framework/core/extensions/strings.h"
#include "framework/core/values/krandom_extensions.h"

namespace Ondrix::Utilities {
namespace {

using Extensions::ExtensionString::CheckSum;
using KRandomExtensions::GetRandom;
using KRandomExtensions::GrabRandom;
using testing::ElementsAre;

// Each call starts a new generator, so the expectations do not depend on one another.
template <class Draw>
auto Draws(std::int64_t seed, int count, Draw draw) {
  KRandom random(seed);
  std::vector<decltype(draw(random))> results;
  while (std::ssize(results) < count) results.push_back(draw(random));
  return results;
}

TEST(KRandomTest, RepeatsItsSequenceFromASeed) {
  const auto step = [](KRandom& random) { return random.Seed(); };
  EXPECT_THAT(Draws(0, 1, step), ElementsAre(12345));
  EXPECT_THAT(Draws(1, 1, step), ElementsAre(29183));
  EXPECT_THAT(Draws(12, 5, step), ElementsAre(17796, 3484, 22284, 10795, 17766));
  EXPECT_THAT(Draws(-1, 3, step), ElementsAre(-4493, -13621, -31761));

  const auto value = [](KRandom& random) { return random.Value(); };
  // A value is the new state divided by 32768: 17796 / 32768 = 0.5430908203125. A negative state
  // loses its sign, so -4493 gives 0.1371.
  EXPECT_THAT(Draws(12, 3, value), ElementsAre(0.5430908203125f, 0.1063232421875f, 0.6800537109375f));
  EXPECT_THAT(Draws(-1, 1, value), ElementsAre(0.137115478515625f));
  EXPECT_THAT(Draws(12, 3, [](KRandom& random) { return random.Sign(); }), ElementsAre(1, -1, 1));
  EXPECT_THAT(Draws(12, 3, [](KRandom& random) { return random.Chance(0.6f); }), ElementsAre(true, true, false));
}

TEST(KRandomTest, HashesCodeUnits) {
  EXPECT_EQ(CheckSum(""), 12345);
  EXPECT_EQ(CheckSum("a"), 30347);
  EXPECT_EQ(CheckSum("abc"), 32569);
  // The hash starts at 12345, multiplies by each code unit and takes one generator step. A zero
  // unit acts as a factor of -1, since multiplying by 0 would erase what came before.
  EXPECT_EQ(CheckSum(std::string(1, '\0')), KRandom(-12345).Seed());
  // A character outside the basic plane counts as its two UTF-16 surrogates, although the source
  // text is UTF-8.
  EXPECT_EQ(CheckSum("😀"), KRandom(KRandom(12345 * 0xD83D).Seed() * 0xDE00).Seed());
}

TEST(KRandomTest, AKeyedDrawIgnoresAndKeepsTheState) {
  // The seed is 12 and the running state 99. Keyed draws use the 12, and the plain Seed() further
  // down continues from 99 as if they had not happened.
  KRandom random(12, 99);
  EXPECT_EQ(random.Value("abc"), 0.944915771484375f);
  EXPECT_EQ(random.NewRandom("abc"), KRandom(30963, 30963));
  EXPECT_EQ(random.Seed(""), KRandom(12 * 12345).Seed());
  EXPECT_EQ(random.Seed(), 8169);
  EXPECT_EQ(random.Seed("abc"), 30963);

  // Both factors are odd, so both products wrap back to the seed.
  EXPECT_EQ(KRandom(std::numeric_limits<std::int64_t>::min()).Seed("a"), 12345 - 32768);
}

TEST(KRandomTest, RangesTakeTheirBoundsInEitherOrder) {
  // Both ends can be drawn, so the fraction is multiplied by 10: 0.543 gives 5, 0.106 gives 1 and
  // 0.680 gives 6.
  EXPECT_THAT(Draws(12, 5, [](KRandom& random) { return random.Range(0, 9); }), ElementsAre(5, 1, 6, 3, 5));
  EXPECT_THAT(Draws(12, 5, [](KRandom& random) { return random.Range(IntRange(9, 0)); }), ElementsAre(5, 1, 6, 3, 5));
  EXPECT_THAT(Draws(12, 3, [](KRandom& random) { return random.Range(-10, -1); }), ElementsAre(-5, -9, -4));
  EXPECT_EQ(KRandom(12).Range(FloatRange(2, 1)), 1.5430908203125f);
  // Equal bounds have to come back exactly, even where a float cannot hold the number or where
  // adding 1 to the upper bound would overflow an int.
  for (const int bound : {5, 100'000'001, std::numeric_limits<int>::max()}) {
    EXPECT_EQ(KRandom(12).Range(bound, bound), bound);
  }
}

TEST(KRandomTest, PicksByWeight) {
  const std::vector<KRandom::Event<char>> events{{'a', 2}, {'b', 4}, {'c', 4}};
  // The weights add up to 10, so 5.43 falls into b's stretch from 2 to 6, 1.06 into a's and 6.80
  // into c's.
  EXPECT_THAT(Draws(12, 3, [&](KRandom& random) { return random.ValueByProbability(events); }),
              ElementsAre('b', 'a', 'c'));
  const auto byOwnValue = [](KRandom& random) {
    return random.ValueByWeight(std::vector{2.f, 4.5f, 3.5f}, std::identity());
  };
  EXPECT_THAT(Draws(12, 3, byOwnValue), ElementsAre(4.5f, 2.f, 3.5f));

  std::string ran;
  const auto run = [&](char name) { return Callback<>::Unowned([&ran, name] { ran += name; }); };
  KRandom(12).InvokeCase({{run('a'), 1}, {run('b'), 1}});
  EXPECT_EQ(ran, "b");
}

TEST(KRandomTest, DrawsNothingWithoutAChoice) {
  KRandom random(12);
  std::vector<int> none;
  EXPECT_EQ(random.ValueByProbability<int>({{7, 0}}), 7);
  EXPECT_EQ(random.ValueByProbability<int>({}), 0);
  EXPECT_EQ(random.ValueByWeight(none, [](int) { return 1.f; }), 0);
  EXPECT_EQ(random.ValueRange<int>({}, {}), 0);
  EXPECT_EQ(GetRandom(none, random), 0);
  EXPECT_EQ(GrabRandom(none, random), 0);
  random.InvokeCase({});
  // Empty input yields a default value and a lone event is returned even with weight 0. None of
  // these consume a draw, so the state is still the seed.
  EXPECT_EQ(random.last(), 12);
}

TEST(KRandomTest, PicksFromCollections) {
  std::vector items{7, 8, 7, 9};
  KRandom random(12);
  EXPECT_EQ(GetRandom(items, random, "abc"), 9);
  EXPECT_EQ(random.ValueRange("abc", {1, 2, 3}), 3);
  // The keyed picks above left the state at 12, so this draw lands on index 2, a 7. The first
  // element equal to it is the one that leaves the list.
  EXPECT_EQ(GrabRandom(items, random), 7);
  EXPECT_THAT(items, ElementsAre(8, 7, 9));

  // Overloads without a generator draw from this shared one, so it is replaced to make them
  // repeatable.
  KRandom::main() = KRandom(12);
  EXPECT_EQ(GetRandom(IntRange(0, 9)), 5);
  EXPECT_THAT(GetRandom(IntRange(0, 9), 1), ElementsAre(1));
}

TEST(KRandomTest, PicksSeveralDifferentElementsInOrder) {
  const std::vector items{1, 2, 3, 4};
  EXPECT_THAT(GetRandom(items, 0), ElementsAre());
  EXPECT_EQ(GetRandom(items, 4), items);
  EXPECT_EQ(GetRandom(items, 5), items);

  // Picking several elements uses the platform's generator, not KRandom, so that is the one to
  // seed. A hundred rounds are enough to meet all four ordered triples.
  platform::random::Seed(1);
  std::set<std::vector<int>> seen;
  for (int round = 0; round < 100; ++round) seen.insert(GetRandom(items, 3));
  EXPECT_EQ(seen, (std::set<std::vector<int>>{{1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}}));
}

}  // namespace
}  // namespace Ondrix::Utilities
