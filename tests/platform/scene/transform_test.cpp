/*
 * Pins down how Euler angles turn a vector and read back, how damped motion nears its target, how
 * enum names are looked up, and how a parent's pose reaches its children. The hierarchy test
 * changes one chain of three objects step by step, so its later checks rest on the state that
 * earlier steps left.
 */
#include "platform/base/enums.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace platform {
namespace {

using test::IsNear;

TEST(Rotation, IsLeftHandedAndAppliesZThenXThenY) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
  EXPECT_THAT(FromEuler({0, 0, 90}) * kRight, IsNear(kUp));
  // Z lifts right to up, X tips up to forward, and Y swings forward back to right; another order
  // would end elsewhere.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
  EXPECT_THAT(ToEuler(LookRotation({1, -1, 0})), IsNear({45, 90, 0}));
  EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp));
}

TEST(Rotation, AnglesReadBackFrom0To360) {
  const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                               {{-30, -120, -1}, {330, 240, 359}},
                                               {{0, 360, 200}, {0, 0, 200}},
                                               {{90, 50, 20}, {90, 30, 0}},
                                               {{180, 0, 0}, {0, 180, 180}}};
  for (const auto& [written, read] : cases) EXPECT_THAT(ToEuler(FromEuler(written)), IsNear(read, 0.05f));
}

TEST(SmoothDamp, ArrivesWithoutOvershootEvenAtSpeed) {
  Vector3 position, velocity{500, 0, 0};
  for (int frame = 0; frame < 120; ++frame) {
    position = SmoothDamp(position, {10, 0, 0}, velocity, 0.5f, test::kFrameSeconds);
    ASSERT_LE(position.x, 10);
  }
  EXPECT_NEAR(position.x, 10, 0.05f);
}

TEST(EnumNames, ComeFromTheDeclarationWithGapsAndNegatives) {
  enum class Item { None = -1, coin_1, Diamond = 200 };
  EXPECT_THAT(EnumValues<Item>(), testing::ElementsAre(Item::None, Item::coin_1, Item::Diamond));
  EXPECT_EQ(EnumName(Item::coin_1), "coin_1");
  EXPECT_EQ(EnumName(static_cast<Item>(7)), "7");
  EXPECT_EQ(ParseEnum<Item>("Diamond"), Item::Diamond);
  EXPECT_EQ(ParseEnum<Item>("diamond"), std::nullopt);
}

using TransformTest = test::EngineTest;

TEST_F(TransformTest, ChildrenFollowTheirParentsAndReparentingKeepsThePoseAskedFor) {
  Transform& root = SceneObject::Create("Root")->transform();
  Transform& arm = SceneObject::Create("Arm", root)->transform();
  Transform& hand = SceneObject::Create("Hand", arm)->transform();
  hand.set_localPosition({0, 0, 1});
  EXPECT_THAT(hand.position(), IsNear({0, 0, 1}));

  const std::uint32_t version = hand.version();
  root.set_position({10, 0, 0});
  root.set_localScale(Vector3(2));
  arm.set_localEulerAngles({0, 90, 0});
  EXPECT_NE(hand.version(), version);
  // The arm's turn points the hand's offset of 1 along x, and the root doubles and shifts it: 10 +
  // 2 * 1 = 12.
  EXPECT_THAT(root.Find("Arm/Hand")->position(), IsNear({12, 0, 0}));

  hand.SetParent(nullptr);
  EXPECT_THAT(hand.localPosition(), IsNear({12, 0, 0}));
  EXPECT_THAT(hand.localScale(), IsNear(Vector3(2)));
  EXPECT_THAT(hand.forward(), IsNear(kRight));

  // With false the local values stay and the world pose moves: 10 + 2 * 12 = 34.
  hand.SetParent(root, false);
  EXPECT_THAT(hand.position(), IsNear({34, 0, 0}));
  EXPECT_EQ(hand.siblingIndex(), 1);
  EXPECT_THROW(root.SetParent(hand), std::invalid_argument);

  // A scale of zero cannot be divided out, so the local position must come back as zero and not as
  // NaN.
  root.set_localScale(Vector3(0));
  hand.set_position({1, 2, 3});
  EXPECT_THAT(hand.localPosition(), IsNear(Vector3(0)));
}

}  // namespace
}  // namespace platform
