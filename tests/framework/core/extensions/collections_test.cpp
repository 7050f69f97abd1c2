/*
 * Runs the collection helpers on small inputs whose results can be worked out by hand. Two
 * families are covered: the framework's own extensions and those in `MyUtils`, which share some
 * names but differ over null keys and missing values. Many cases use one collection through
 * several calls, so a later expectation also shows whether an earlier call changed its argument or
 * returned a copy. The random helpers are repeated until the set of results must be complete, or
 * compared with a copy of a generator.
 */
#include "framework/core/extensions/collections.h"

#include <limits>
#include <list>
#include <map>
#include <set>

#include "framework/core/extensions/other.h"
#include "framework/core/my_utils/collections.h"
#include "framework/core/values/krandom.h"
#include "tests/framework/framework_test.h"

namespace {

using namespace Ondrix::Extensions;
using namespace ExtensionsIEnumerator;
using Ondrix::Utilities::KRandom;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAreArray;

using Words = std::vector<std::string>;

// Three levels, so that a search for the middle type has to accept the derived one and pass over
// the base.
struct Animal : Object {};
struct Cat : Animal {};
struct Kitten : Cat {};

std::size_t Length(const std::string& word) { return word.size(); }

TEST(CollectionHelpersTest, DictionariesKeepTheirOrderAndGiveDefaults) {
  // The repeated "c" keeps its first place, and later writes change values without moving keys,
  // which leaves c, a, b at the end.
  auto ages = ToDictionary(std::vector<std::pair<std::string, int>>{{"c", 1}, {"a", 2}, {"c", 3}});
  Set(ages, "a", 4);
  AddPairs(ages, std::map<std::string, int>{{"b", 4}, {"c", 5}});

  EXPECT_EQ(Get(ages, "a"), 4);
  EXPECT_EQ(Get(ages, "z"), 0);
  // Both "a" and "b" hold 4 by now, and the earlier one in the map's order is given.
  EXPECT_EQ(GetKey(ages, 4), "a");
  EXPECT_EQ(GetKey(ages, 9), "");
  // The result is a copy without "a"; the map itself still has all three, as the next line shows.
  EXPECT_THAT(RemoveAll(ages, [](const auto& pair) { return pair.first == "a"; }),
              ElementsAre(Pair("c", 5), Pair("b", 4)));
  EXPECT_THAT(ages, ElementsAre(Pair("c", 5), Pair("a", 4), Pair("b", 4)));
}

TEST(CollectionHelpersTest, OnlyTheFrameworkMakesTheTargetOfAMissingValue) {
  OrderedMap<int, std::shared_ptr<Words>> lists;
  // The first call creates the list and stores it, so the second adds to the same one.
  GetAndAdd(lists, 1)->push_back("a");
  GetAndAdd(lists, 1)->push_back("b");
  EXPECT_THAT(*Get(lists, 1), ElementsAre("a", "b"));

  // The other family adds the key too, but leaves the pointer null, so callers have to fill it
  // themselves.
  EXPECT_EQ(MyUtils::DictionaryExtensions::GetAndAdd(lists, 2), nullptr);
  EXPECT_TRUE(lists.contains(2));
}

TEST(CollectionHelpersTest, TheGamesDictionaryAccessPassesOverNullKeys) {
  namespace Access = MyUtils::DictionaryExtensions;
  Cat cat;
  std::unordered_map<Ref<Animal>, int> lives;
  Access::Set(lives, nullptr, 1);
  EXPECT_THAT(lives, IsEmpty());
  EXPECT_EQ(Access::Get(lives, cat, 7), 7);

  Access::Set(lives, cat, 9);
  Access::Set(lives, cat, 8);
  // Indexing goes around the helper and really stores a null key, yet `Get` below still answers
  // with the default.
  lives[nullptr] = 1;
  EXPECT_EQ(Access::Get(lives, cat, 7), 8);
  EXPECT_EQ(Access::Get(lives, nullptr), 0);
}

TEST(CollectionHelpersTest, ExtremesKeepTheFirstOfEqualKeysAndAskForEachKeyOnce) {
  const Words words{"bb", "a", "ccc", "d", "eee"};
  int asked = 0;
  // The count goes up inside the key function, so 5 for five words means that no key was worked
  // out twice.
  EXPECT_EQ(GetMax(words, [&](const std::string& word) { return ++asked, word.size(); }), "ccc");
  EXPECT_EQ(asked, 5);
  EXPECT_EQ(GetMin(words, Length), "a");
  EXPECT_EQ(GetMin(Words(), Length), "");
  EXPECT_THAT(GetAllMax(words, Length), ElementsAre("ccc", "eee"));
  EXPECT_THAT(GetAllMin(words, Length), ElementsAre("a", "d"));
  EXPECT_THAT(GetAllMax(std::vector{-3, -1, -2, -1}), ElementsAre(-1, -1));
  EXPECT_THAT(GetAllMin(Words()), IsEmpty());

  // Two equal values at different addresses: comparing pointers shows that the first was kept. The
  // key function dereferences its argument, so nulls have to be skipped before it is called.
  const int low = 1, high = 5, alsoHigh = 5;
  const std::vector<const int*> pointers{nullptr, &low, &high, nullptr, &alsoHigh};
  EXPECT_EQ(MyUtils::MyEnumerableExtension::GetMax(pointers, [](const int* value) { return *value; }), &high);
}

TEST(CollectionHelpersTest, ElementsAreFoundByTypeThroughAnyKindOfPointer) {
  Animal animal;
  Kitten kitten;
  Cat cat;
  const std::vector<Ref<Animal>> refs{nullptr, animal, kitten, cat};
  // The kitten counts as a cat, while the null and the plain animal are left out.
  EXPECT_THAT(CastIfPossible<Cat>(refs), ElementsAre(&kitten, &cat));
  EXPECT_THAT(ToList(NotNull(refs)), ElementsAre(&animal, &kitten, &cat));
  EXPECT_EQ(CastOne<Cat>(std::vector<Animal*>{&animal, nullptr, &cat}), &cat);

  const std::vector<std::shared_ptr<Animal>> shared{std::make_shared<Animal>(), std::make_shared<Kitten>()};
  EXPECT_EQ(GetElementOfType<Cat>(shared), shared[1]);

  std::vector<std::unique_ptr<Animal>> owned;
  owned.push_back(std::make_unique<Cat>());
  EXPECT_TRUE(ContainsType<Cat>(owned));
  // The list holds a cat, which is no kitten: the search goes by the object's real type, not by
  // the pointer's.
  EXPECT_FALSE(ContainsType<Kitten>(owned));
}

TEST(CollectionHelpersTest, ReadingForgivesABadPositionButSwappingDoesNot) {
  std::vector list{1, 2, 3, 2};
  EXPECT_EQ(Get(std::list{1, 2, 3}, 2), 3);
  // Position 4 is just past the end of four elements. Reading there gives the default, where
  // swapping throws.
  EXPECT_EQ(Get(list, 4), 0);
  EXPECT_EQ(Get(list, -1), 0);
  EXPECT_EQ(IndexOf(list, 2), 1);
  EXPECT_EQ(IndexOf(list, 9), -1);

  // The swap is made in a copy. Had the list itself changed, the last check would find 2, 2, 1, 3.
  EXPECT_THAT(Swap(list, 0, 2), ElementsAre(3, 2, 1, 2));
  EXPECT_THROW(std::ignore = Swap(list, 0, 4), std::out_of_range);
  EXPECT_THROW(SwapInside(list, -1, 0), std::out_of_range);
  SwapInside(list, 3, 0);
  EXPECT_THAT(list, ElementsAre(2, 2, 3, 1));
}

TEST(CollectionHelpersTest, EditsTouchOnlyTheFirstMatch) {
  Words words{"a", "bb", "a", "cc"};
  // Only the first "a" becomes "ddd", and replacing the absent "z" adds nothing.
  Replace(words, "a", "ddd");
  Replace(words, "z", "never");
  // Takes the element out of the list. "cc" fits as well but stays, and when nothing fits the
  // result is the default.
  EXPECT_EQ(Grab(words, [](const std::string& word) { return word.size() == 2; }), "bb");
  EXPECT_EQ(Grab(words, &std::string::empty), "");
  EXPECT_THAT(words, ElementsAre("ddd", "a", "cc"));

  Sort(words, Length);
  EXPECT_THAT(words, ElementsAre("a", "cc", "ddd"));
  SortDescending(words, Length);
  // Without a condition the first element is taken, here the longest after the descending sort.
  EXPECT_EQ(Grab(words), "ddd");
  EXPECT_THAT(words, ElementsAre("cc", "a"));
}

TEST(CollectionHelpersTest, WalksGoInOrderAndNoFurtherThanAsked) {
  const Words words{"a", "b", "c"};
  std::string seen;
  const auto note = [&](const std::string& word) { seen += word; };

  // The first action goes through all words before the second begins.
  ForEachConsistently(words, note, [&](const std::string& word) { seen += "-" + word; });
  EXPECT_EQ(std::exchange(seen, ""), "abc-a-b-c");
  ForEachPair(words, [&](const std::string& first, const std::string& second) { seen += first + second + " "; });
  EXPECT_EQ(std::exchange(seen, ""), "ab ac bc ");
  // `Initialize` calls `note` as each word is drawn, and the search stops at "b", so "c" is never
  // seen.
  EXPECT_TRUE(MyUtils::MyEnumerableExtension::Contains(Initialize(words, note),
                                                       [](const std::string& word) { return word == "b"; }));
  EXPECT_EQ(seen, "ab");

  // Starts from the first element: 10 - 3 - 2 is 5, where starting from 0 would give -15.
  EXPECT_EQ(Sum(std::vector{10, 3, 2}, std::minus()), 5);
  EXPECT_EQ(Sum(std::vector<int>(), std::minus()), 0);
  // The even ones are -2 and 0; the negative odd number must not be miscounted, as its remainder
  // is -1 and not 1.
  EXPECT_EQ(Count(std::vector{-2, -1, 0, 3}, ExtensionsOther::IsEven), 2);
  EXPECT_THAT(ToList([] { return std::set{2, 1}; }), ElementsAre(1, 2));
}

TEST(CollectionHelpersTest, NumberRangesIncludeTheirEndAndAlwaysStop) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  EXPECT_THAT(Enumerator::For(0.0f, 1.0f, 0.25f), ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
  EXPECT_THAT(Enumerator::For(5, 4, 1), IsEmpty());
  // The last value is the largest int, so stepping once more to see that the range is over would
  // overflow.
  EXPECT_THAT(Enumerator::For(kLargest - 2, kLargest, 2), ElementsAre(kLargest - 2, kLargest));
  EXPECT_THROW(Enumerator::For(0, 1, 0), std::invalid_argument);
  // Floats near 1e9 lie 64 apart, so adding 1 gives the same number again and the range would
  // never advance.
  EXPECT_THROW(Enumerator::For(1e9f, 2e9f, 1.0f), std::invalid_argument);
  EXPECT_TRUE(ExtensionsOther::InRange(5, 5, 5));
  EXPECT_FALSE(ExtensionsOther::InRange(6, 4, 5));
}

TEST(CollectionHelpersTest, UnsortLeavesNoElementInItsPlace) {
  random::Seed(1);
  KRandom generator(7);
  for (KRandom* source : {&generator, static_cast<KRandom*>(nullptr)}) {
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 50; ++round) orders.insert(Unsort(std::list{1, 2, 3}, source));
    // Of the six orders of three elements only these two move every one, and 50 rounds have to
    // find both, with a generator and with null.
    EXPECT_THAT(orders, ElementsAre(ElementsAre(2, 3, 1), ElementsAre(3, 1, 2)));
  }
  EXPECT_THAT(Unsort(Words()), IsEmpty());
  // A single element has nowhere else to go and stays.
  EXPECT_THAT(Unsort(Words{"a"}), ElementsAre("a"));
  EXPECT_THAT(Unsort(OrderedMap<int, int>{{1, 10}, {2, 20}}), ElementsAre(Pair(2, 20), Pair(1, 10)));

  const std::vector<int> numbers = Enumerator::For(1, 20, 1);
  // The same generator is used twice in a row, so equal results mean that the key fixes the order
  // whatever was drawn before.
  EXPECT_EQ(Unsort(numbers, &generator, "key"), Unsort(numbers, &generator, "key"));
}

TEST(CollectionHelpersTest, ShufflesReachEveryOrderAndLeaveTheGamesDrawsAlone) {
  using namespace MyUtils::MyEnumerableExtension;
  random::Seed(1);
  // A copy taken before any shuffle. If both give the same bits at the end, nothing in between has
  // drawn from the global generator.
  random::Generator untouched = random::global();
  const std::vector numbers{1, 2, 3};
  std::set<std::vector<int>> inPlace, copied, pairs;
  std::set<int> picked;
  for (int round = 0; round < 200; ++round) {
    std::vector list = numbers;
    Shuffle(list);
    inPlace.insert(list);
    copied.insert(Shuffle(numbers));
    pairs.insert(PickRandom(numbers, 2));
    picked.insert(PickRandom(numbers));
  }
  // Three elements have 3 * 2 * 1 = 6 orders, and 200 rounds leave practically no chance of
  // missing one.
  EXPECT_EQ(inPlace.size(), 6u);
  EXPECT_THAT(inPlace, testing::Each(UnorderedElementsAreArray(numbers)));
  EXPECT_EQ(copied, inPlace);
  // Picking two of three also gives 3 * 2 = 6 results, because the order of the picks counts.
  EXPECT_THAT(pairs, testing::AllOf(testing::SizeIs(6), testing::Each(testing::SizeIs(2))));
  EXPECT_THAT(picked, ElementsAre(1, 2, 3));
  // A count above the size gives every element once, and a negative one gives none, but picking
  // one element from an empty list throws.
  EXPECT_THAT(PickRandom(numbers, 9), UnorderedElementsAreArray(numbers));
  EXPECT_THAT(PickRandom(numbers, -1), IsEmpty());
  EXPECT_THROW(PickRandom(Words()), std::out_of_range);
  EXPECT_EQ(random::global().NextBits(), untouched.NextBits());

  const random::Generator before = random::general();
  std::vector single{7};
  Shuffle(single);
  EXPECT_THAT(single, ElementsAre(7));
  // With one element there is nothing to choose, so the general generator must not have moved
  // either. The copy is needed because `before` is const.
  EXPECT_EQ(random::general().NextBits(), random::Generator(before).NextBits());
}

}  // namespace
