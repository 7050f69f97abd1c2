/*
 * Drives the hero through a small scene of its own: the part catalogue, the worn outfit, dances,
 * boosts, death and resurrection, touch input and the displays that copy the outfit. A test first
 * calls Begin, or BeginRun when it needs a running game, and only then uses the wardrobe and the
 * player. Values flow from the profile through CharacterManager into the player's body, and
 * purchases flow back into the profile as text. The checks therefore read both ends: the live
 * objects and the stored strings. Changes of the body are checked after a step.
 */
#include <algorithm>

#include "game/gameplay/player/character_displays.h"
#include "game/gameplay/player/my_player.h"
#include "game/gameplay/player/player_add_part.h"
#include "game/gameplay/player/player_body.h"
#include "game/gameplay/player/player_hand_control.h"
#include "game/meta/profile/current_user.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/system/journal.h"
#include "platform/system/preferences.h"
#include "platform/ui/widgets/slider.h"
#include "tests/game/game_test.h"

namespace {

using enum CharacterPartType;
using BoostType = FieldBoosItem::BoostType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// The outfit that is saved when the profile holds none that can be used. It is compared as exact
// text, so the order of its keys counts too.
constexpr char kFirstOutfit[] = R"({"Body":0,"Hair":0,"Head":0,"Weapon":0})";

// The tests lean on the sizes and abilities in this catalogue. There are two bodies, sixteen
// hairs, two shields and two dances, but one head, weapon, wing and head accessory. Index 99
// therefore names nothing, and neither does shield 2. The abilities 2.5, 1 and 3.5 differ so that
// a check can tell which part supplied the value.
constexpr char kScene[] = R"(
ProfileAssistant: {}
Project: {}
SessionAssistant: {}
MySpawnPool: {}
AudioSource: {}
AudioSource 2: {}
AudioAssistant: {sounds: [{name: boostdown, clips: [boostdown]}]}
CharacterManager:
  lBodyPartInfo: [&body {partTemplate: Hero/Bodies/Scout, initalPurchased: true}, *body]
  lHeadPartInfo: [{partTemplate: Hero/Heads/Kid}]
  lHairPartInfo: [&h {partTemplate: Hero/Hair/Tuft}, *h, *h, *h, *h, *h, *h, *h, *h, *h, *h, *h, *h, *h, *h, *h]
  lWeaponPartInfo: [{partTemplate: Hero/Weapons/Sword}]
  lHeadAccessoryPartInfo: [{partTemplate: Hero/Slots/HeadAccessory}]
  lShieldPartInfo: [{partTemplate: Hero/Slots/Shield, ability: 2.5}, {partTemplate: Hero/Slots/Shield, ability: 1}]
  wingPartInfo: [{partTemplate: Hero/Slots/Wing, ability: 3.5}]
  costType_Hair: coinB
  lDanceClips: [cheer, idle]
  lDanceIcon: [Ui/Star, Ui/Star]
children:
  - name: Player
    MyPlayer:
      {effectRoot: Effects, powerUpEffect: Flames, shieldEffect: Bubble, startEffect: Burst, camFollowRoot: Anchor,
       powwerUpBar: PowerBar, shieldBar: ShieldBar}
    children: [{name: Effects, children: [{name: Flames}, {name: Bubble}]}, {name: Burst}, {name: Anchor}]
  - {name: PowerBar, from: Ui/Bar}
  - {name: ShieldBar, from: Ui/Bar}
  - {name: Surface, PlayerHandControl: {}}
)";

std::string Stored(const std::string& key) { return CurrentUser::Instance()->Item(key); }

// The scene is spawned by Begin and not in SetUp, because a test may want values in the profile
// before the parts are loaded.
class HeroTest : public test::GameTest {
 protected:
  // With these values in the profile.
  void Begin(const OrderedMap<std::string, std::string>& stored = {}) {
    // The profile is reached through the spawned scene's objects, so the values can go in only
    // after the spawn. They must be there before LoadParts, which takes the ownership of the parts
    // from them.
    Spawn(kScene);
    for (const auto& [key, text] : stored) CurrentUser::Instance()->set_Item(key, text);
    wardrobe = CharacterManager::Instance();
    wardrobe->LoadParts();
    player = MyPlayer::Instance();
    // The body appears some steps later, and tests may use player->pBody only from then on.
    // ASSERT_TRUE returns from the function it stands in, which is why Begin has to stay void.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(player->pBody); }));
  }

  void BeginRun() {
    Begin();
    SessionAssistant::Instance()->set_mode(SessionAssistant::Mode::Playing);
    // One frame passes in the new mode before a test looks at the player.
    Step();
  }

  Ref<CharacterManager> wardrobe;
  Ref<MyPlayer> player;
};

TEST_F(HeroTest, AFirstStartSavesTheFirstOutfitAndDance) {
  Begin();

  EXPECT_EQ(Stored("CharacterSetInfo"), kFirstOutfit);
  EXPECT_EQ(Stored("purchasedDance"), "[0]");
  EXPECT_THAT(preferences::GetString("currentUser"), HasSubstr("purchasedDance"));
  // Body 0 counts as purchased although its stored record says false, since the catalogue marks it
  // with initalPurchased.
  EXPECT_TRUE(wardrobe->GetCharacterInfo(Body, 0)->IsPurchased());
  EXPECT_EQ(Stored("Body0"), R"({"IsPurchased":false})");
  // Hairs 14 and 15 are the same catalogue entry, so their different costs come from the index
  // alone.
  EXPECT_EQ(wardrobe->GetCharacterInfo(Hair, 14)->cost, 100);
  EXPECT_EQ(wardrobe->GetCharacterInfo(Hair, 15)->cost, 200);
  EXPECT_EQ(wardrobe->GetCharacterInfo(Hair, 15)->costType, ItemID::coinB);
}

TEST_F(HeroTest, AStoredOutfitIsWornWithoutThePartsThatNoLongerExist) {
  // The outfit names a head that the catalogue lacks. It is dropped, while the body and the shield
  // beside it are kept.
  Begin({{"CharacterSetInfo", R"({"Body":1,"Shield":0,"Head":99})"},
         {"Shield0", R"({"IsPurchased":true})"},
         {"purchasedDance", "[0,1]"},
         {"curDanceIndex", "1"}});

  // The shield is the one added part; the body itself is not counted in lAddPart.
  ASSERT_EQ(player->pBody->lAddPart.size(), 1u);
  EXPECT_TRUE(wardrobe->GetCharacterInfo(Shield, 0)->IsPurchased());
  // This is the ability of shield 0. Shield 1 would give 1.
  EXPECT_EQ(wardrobe->curLife, 2.5f);
  EXPECT_EQ(wardrobe->GetCurDanceAni(), "idle");
}

TEST_F(HeroTest, UnusableStoredValuesCountAsMissing) {
  // Wing0 is not among the keys overwritten below, so its purchase has to outlast each unusable
  // neighbour.
  Begin({{"Wing0", R"({"IsPurchased":true})"}});

  // Some of these are no JSON, others are valid JSON of the wrong kind or range. As a dance index,
  // 7 lies beyond the two clips; as an outfit, body 2 lies beyond the two bodies, and an outfit
  // with a head but no body is refused as well.
  for (const char* text : {"{broken", "7", "-1", "null", R"({"Body":2})", R"({"Body":-1})", R"({"Head":0})"}) {
    SCOPED_TRACE(text);
    for (const char* key : {"CharacterSetInfo", "purchasedDance", "curDanceIndex", "Head0"}) {
      CurrentUser::Instance()->set_Item(key, text);
    }
    // Parts and outfit are loaded again on the same manager, so nothing from the round before may
    // shine through.
    wardrobe->LoadParts();
    wardrobe->LoadOutfit();

    EXPECT_EQ(Stored("CharacterSetInfo"), kFirstOutfit);
    EXPECT_THAT(wardrobe->lPurchasedDanceAniIndex, ElementsAre(0));
    EXPECT_EQ(wardrobe->GetCurDanceAni(), "cheer");
    EXPECT_FALSE(wardrobe->GetCharacterInfo(Head, 0)->IsPurchased());
    EXPECT_TRUE(wardrobe->GetCharacterInfo(Wing, 0)->IsPurchased());
  }
}

TEST_F(HeroTest, BuyingAPartEquipsItOnANewHiddenBody) {
  Begin();
  // This Ref does not keep the body alive: it turns empty once the body is destroyed, which is
  // checked below.
  const Ref<PlayerBody> first = player->pBody;

  for (const CharacterPartType slot : {Shield, Wing, HeadAccessory}) {
    // Purchasing is enough to wear the part; SetActivePart is not called for index 0.
    wardrobe->GetCharacterInfo(slot, 0)->set_IsPurchased(true);
  }
  wardrobe->SetActivePart(Shield, 1);
  // There is no shield 2, so this call leaves shield 1 in place.
  wardrobe->SetActivePart(Shield, 2);
  Step();

  EXPECT_THAT(Stored("CharacterSetInfo"), HasSubstr(R"("Shield":1,"Wing":0)"));
  EXPECT_EQ(Stored("Wing0"), R"({"IsPurchased":true})");
  // Life now follows shield 1 with its ability of 1, and the combo follows the wing with 3.5.
  EXPECT_EQ(wardrobe->curLife, 1);
  EXPECT_EQ(wardrobe->maxCombo, 3.5f);
  EXPECT_FALSE(first);
  EXPECT_FALSE(player->pBody->object().activeSelf());
  // Both transforms began as children of Player. They have to move along to each new body, or they
  // would be lost with the old one.
  EXPECT_TRUE(player->camFollowRoot->IsUnder(*player->pBody->mTrans));
  EXPECT_TRUE(player->effectRoot->IsUnder(*player->pBody->bodyTrans));

  // A second hair replaces the first instead of joining it. The count stays at six: hair, head,
  // weapon, shield, wing and head accessory.
  player->pBody->AddPart(wardrobe->GetCharacterInfo(Hair, 3)->partTemplate, Hair);
  Step();
  EXPECT_EQ(player->object().GetComponentsInChildren<PlayerAddPart>(Inactive::Include).size(), 6u);
}

TEST_F(HeroTest, OnlyOwnedDancesAreSelected) {
  Begin();
  std::vector<int> announced;
  CharacterManager::OnChangeDanceIndex.Add(Callback<int>::Unowned([&](int index) { announced.push_back(index); }));

  // Dance 1 is not owned yet, so this selects and announces nothing.
  wardrobe->SetDanceIndex(1);
  // Of these, -1 and 2 lie outside the two clips, and the second 1 is owned already. One
  // announcement is left.
  for (const int index : {-1, 2, 1, 1}) wardrobe->PurchaseDanceAni(index);

  EXPECT_THAT(announced, ElementsAre(1));
  EXPECT_EQ(Stored("purchasedDance"), "[0,1]");
  EXPECT_EQ(Stored("curDanceIndex"), "1");
}

TEST_F(HeroTest, DancesUntilTheFirstStrike) {
  BeginRun();
  EXPECT_EQ(player->pBody->animator->currentClip(), "hero/cheer");

  player->AttackEffect({});
  StepSeconds(1);
  EXPECT_EQ(player->pBody->animator->currentClip(), "hero/idle");
}

TEST_F(HeroTest, BoostsRefillAndEndOnTheirOwnOrSilentlyAtADeath) {
  BeginRun();
  // Taking the journal empties it, so each call counts only the endings since the call before.
  const auto countEndings = [] { return std::ranges::count(journal::Take(), "sound:boostdown"); };

  player->SetBoost(BoostType::PowerUp);
  player->SetBoost(BoostType::Shield);
  StepSeconds(1);
  // The shield is filled up again after one second, while the power-up runs on untouched.
  player->SetBoost(BoostType::Shield);
  StepSeconds(1.5f);
  // Both bars meet at one half: the shield is 1.5 seconds into 3, the power-up 2.5 seconds into 5.
  EXPECT_NEAR(player->shieldBar->value(), 0.5f, 0.02f);
  EXPECT_NEAR(player->powwerUpBar->value(), 0.5f, 0.02f);
  EXPECT_TRUE(player->shieldEffect->activeInHierarchy());

  // The shield is now 3.1 seconds past its refill and over; the power-up is at 4.1 of its 5
  // seconds.
  StepSeconds(1.6f);
  EXPECT_FALSE(player->isShield());
  EXPECT_FALSE(player->shieldBar->object().activeSelf());
  EXPECT_TRUE(player->isPowerUp());
  EXPECT_EQ(countEndings(), 1);

  player->Die();
  EXPECT_FALSE(player->isPowerUp());
  EXPECT_FALSE(player->powerUpEffect->activeSelf());
  // This passes the moment at which the power-up would have run out, so a timer left running after
  // the death would be heard.
  StepSeconds(2);
  EXPECT_EQ(countEndings(), 0);
}

// The hero looks ready only when it is: the pieces gather hidden, and the body shows when it snaps whole.
TEST_F(HeroTest, AResurrectionGathersThePiecesOutOfSightAndShowsTheHeroWhole) {
  BeginRun();
  const Ref<PlayerBody> body = player->pBody;
  const Ref<PlayerAddPart> part = body->lAddPart.front();
  body->SetPosition({0, 0, 30}, true);
  // The x of 15 is not the one passed in. The distances of the thrown pieces are measured against
  // it below.
  EXPECT_EQ(body->bodyTrans->position(), Vector3(15, 0, 30));

  // Before and after the death's timer has hidden them.
  for (const float secondsDead : {1.0f, 3.0f}) {
    // The second round kills a hero who has already been put together once, so the effect must
    // leave a state that can die again.
    player->Die();
    StepSeconds(secondsDead);
    EXPECT_GT(part->partTrans->position().x, 15) << "thrown away from the target";

    Latch done;
    player->StartRoutine(body->IResurrectionEffect(done.Opener()));
    StepSeconds(1.5f);
    EXPECT_FALSE(part->object().activeInHierarchy());
    EXPECT_FALSE(done.isOpen());

    // StepUntil stops at the first step in which the piece is visible, so the following checks
    // describe that very frame.
    ASSERT_TRUE(StepUntil([&] { return part->object().activeInHierarchy(); }, 40));
    EXPECT_TRUE(done.isOpen()) << "shown in the frame it is whole";
    EXPECT_EQ(part->partTrans->localPosition(), Vector3());
    EXPECT_LT(glm::distance(part->partTrans->position(), Vector3(15, 9, 30)), 4);
    EXPECT_TRUE(part->rig->isKinematic());
  }
}

TEST_F(HeroTest, TheTouchSurfaceTakesOneFingerWhileARunGoesOn) {
  BeginRun();
  const Ref<PlayerHandControl> surface = PlayerHandControl::Instance();
  std::vector<bool> touches;
  surface->OnTouchDown.Add(Callback<bool>::Unowned([&](bool isDown) { touches.push_back(isDown); }));

  surface->OnPointerDown({});
  surface->OnPointerDown({});
  SessionAssistant::Instance()->isGameOver = true;
  // The lift during the game over is not announced but still frees the surface. Otherwise the
  // press after the game over would count as a second finger and be ignored.
  surface->OnPointerUp({});
  surface->OnPointerDown({});
  EXPECT_THAT(touches, ElementsAre(true));

  SessionAssistant::Instance()->isGameOver = false;
  surface->OnPointerDown({});
  surface->OnPointerUp({});
  EXPECT_THAT(touches, ElementsAre(true, true, false));
}

// Lists the slots of the added parts under a display, hidden ones included. A body is not an added
// part and so does not appear. The order is that of the hierarchy, which is why longer lists are
// compared unordered.
std::vector<CharacterPartType> SlotsWorn(Ref<Component> display) {
  std::vector<CharacterPartType> slots;
  for (const auto& part : display->object().GetComponentsInChildren<PlayerAddPart>(Inactive::Include)) {
    slots.push_back(part->partType);
  }
  return slots;
}

TEST_F(HeroTest, ALateDisplayShowsTheOutfitAndFollowsItWhileHidden) {
  Begin();
  const auto display = Spawn("{layer: UI, PlayerCharacterContainer: {}}")->GetComponent<PlayerCharacterContainer>();
  Step();
  EXPECT_THAT(SlotsWorn(display), UnorderedElementsAre(Hair, Head, Weapon));

  display->object().SetActive(false);
  wardrobe->SetActivePart(Wing, 0);
  // An outfit without a body is ignored: the four parts below are still those of the wardrobe.
  display->OnChangeCharacter({{Head, 0}});
  Step();
  EXPECT_THAT(SlotsWorn(display), UnorderedElementsAre(Hair, Head, Weapon, Wing));
  display->object().Visit(Inactive::Include, [](SceneObject& piece) { EXPECT_EQ(piece.layer, Layer::UI); });

  // Head 99 is skipped, and slots that are not named are taken off, which leaves the shield alone.
  display->OnChangeCharacter({{Body, 1}, {Head, 99}, {Shield, 1}});
  Step();
  EXPECT_THAT(SlotsWorn(display), ElementsAre(Shield));
  // Without an existing body there is nothing to hang parts on, so the display ends up empty.
  display->OnChangeCharacter({{Body, 99}});
  Step();
  EXPECT_TRUE(display->transform().children().empty());
}

TEST_F(HeroTest, ADummyWearsNothingThatThePlayerWears) {
  Begin();
  const auto dummy = Spawn("DummyCharacterContainer: {}")->GetComponent<DummyCharacterContainer>();
  Step();
  // The catalogue has only one head, weapon and wing.
  EXPECT_THAT(SlotsWorn(dummy), UnorderedElementsAre(Hair, HeadAccessory, Shield, Wing));

  // The wing is now on the player, and with no second wing to choose, the dummy goes without.
  wardrobe->SetActivePart(Wing, 0);
  Step();
  EXPECT_THAT(SlotsWorn(dummy), UnorderedElementsAre(Hair, HeadAccessory, Shield));
  EXPECT_EQ(dummy->transform().children().size(), 1u);
}

TEST_F(HeroTest, ADancerIsDressedAtEachEnablingAndStartsAMomentLater) {
  Begin();
  const auto dancer = Spawn("SpwnCurPlayerCharacter: {}")->GetComponent<SpwnCurPlayerCharacter>();
  // The dancer was dressed when it was spawned, so it does not get this wing until it is enabled
  // again.
  wardrobe->SetActivePart(Wing, 0);
  Step(3);
  EXPECT_EQ(dancer->pBody->animator->currentClip(), "hero/idle");
  Step(6);
  EXPECT_EQ(dancer->pBody->animator->currentClip(), "hero/cheer");
  EXPECT_EQ(dancer->pBody->animator->object().layer, Layer::UI);
  EXPECT_THAT(SlotsWorn(dancer), UnorderedElementsAre(Hair, Head, Weapon));

  dancer->aniClip = "disco";
  dancer->set_enabled(false);
  dancer->set_enabled(true);
  // Nine steps, as in the first round, since the clip starts only some steps after the enabling.
  Step(9);
  EXPECT_EQ(dancer->pBody->animator->currentClip(), "hero/disco");
  EXPECT_THAT(SlotsWorn(dancer), UnorderedElementsAre(Hair, Head, Weapon, Wing));
}

}  // namespace
