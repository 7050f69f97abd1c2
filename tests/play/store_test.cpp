/*
 * Plays the store as a player does, by taps and key presses, and compares the result with the
 * game's own objects. The fixture opens and leaves the page, gives coins and waits for a purchase
 * to end; its static helpers read the wardrobe, the store and the outfit of a figure straight from
 * memory. The tests therefore need a running game before they call those helpers. What is tried on
 * in the preview and what is worn are kept apart, and several tests check one against the other.
 */
#include <algorithm>
#include <map>
#include <string>

#include "game/gameplay/player/character_displays.h"
#include "game/gameplay/player/character_manager.h"
#include "game/gameplay/player/player_add_part.h"
#include "game/gameplay/player/player_body.h"
#include "game/gameplay/project.h"
#include "game/meta/store/cur_part_icon.h"
#include "game/meta/store/store_items.h"
#include "game/meta/store/store_manager.h"
#include "platform/base/enums.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/toggle.h"
#include "tests/play/game_play_test.h"

namespace test {
namespace {

using enum CharacterPartType;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class StoreTest : public GamePlayTest {
 protected:
  void OpenStore() {
    Tap("#OpenStore");
    AwaitPage("Store");
  }

  void Leave() {
    Tap("#Back");
    AwaitPage("Menu");
  }

  void Give(int item, int count) { Do("give " + std::to_string(item) + " " + std::to_string(count)); }

  void TapAndSettle(const std::string& target) {
    Tap(target);
    Step(2);
  }

  // The ASSERT returns from this helper only, so after a failed wait the calling test still goes
  // on to its next line.
  void AwaitPrize() {
    ASSERT_TRUE(StepUntil([&] { return !isBusy(); }));
  }

  // Also used for a purchase that is refused; with nothing running there is no prize to wait for.
  void Buy() {
    Tap("StoreManager.buyBtn");
    AwaitPrize();
  }

  std::string Label(const std::string& field) { return Get("StoreManager." + field + ".text"); }

  static CharacterManager& wardrobe() { return *CharacterManager::Instance(); }
  static StoreManager& store() { return *scene::FindComponent<StoreManager>(); }
  // Of the page with that toggle.
  static const StoreManager::ContentInfo& Page(const std::string& tab) {
    // The tab has to name an existing page, as the result of find is dereferenced directly.
    const auto& pages = store().lContentGroupInfo;
    return *std::ranges::find(pages, tab, [](const auto& page) { return page.toggle->object().name; });
  }
  // Throws for a slot without an entry, so ExpectNothingInCommon uses find instead.
  static int Worn(CharacterPartType slot) { return CharacterManager::CharacterSetInfoData.at(slot); }
  // What a figure wears in each slot, by the name of the part's template.
  static std::map<CharacterPartType, std::string> Look(SceneObject& figure) {
    // The body has no part of its own here: the figure's name stands for it, and the added parts
    // fill the other slots.
    std::map<CharacterPartType, std::string> look{{Body, figure.name}};
    for (const auto& part : figure.GetComponentsInChildren<PlayerAddPart>(Inactive::Include)) {
      look[part->partType] = part->object().name;
    }
    return look;
  }
  static void ExpectNothingInCommon(const Ref<DummyCharacterContainer>& stranger) {
    const std::map<CharacterPartType, std::string> look = Look(stranger->bodyParent->children().at(0)->object());
    // A look with the body alone would mean that no added part was found, and the comparison below
    // would prove little.
    EXPECT_GT(look.size(), 1u);
    for (const auto& [slot, name] : look) {
      const auto worn = CharacterManager::CharacterSetInfoData.find(slot);
      // A slot in which the hero wears nothing cannot clash with the stranger.
      if (worn == CharacterManager::CharacterSetInfoData.end()) continue;
      EXPECT_NE(name, wardrobe().GetCharacterInfo(slot, worn->second)->partTemplate->name) << EnumName(slot);
    }
  }
  static auto Owned(const CharacterManager::Parts& parts) {
    return std::ranges::count_if(parts, &CharacterPartInfo::IsPurchased);
  }
};

TEST_F(StoreTest, TheRouletteTakesThePriceAndDressesTheHeroInOnePartOfThePage) {
  LaunchToMenu();
  OpenStore();
  // Counted before the purchase, because the check afterwards is for exactly one more.
  const auto ownedBefore = Owned(CharacterManager::lCharacterPartInfo);
  TapAndSettle("#WeaponTab2");
  EXPECT_EQ(Label("costLbl"), "200");

  // One coin short of the 200 on the label, so the whole profile must stay as it was.
  Give(0, 199);
  const Json poor = Do("profile")["value"];
  Buy();
  EXPECT_EQ(Do("profile")["value"], poor);

  // Gifts add up: the untouched 199 and these 251 make 450, and the price of 200 leaves the 250
  // expected below. The price is gone as soon as the button is tapped, before the prize is known.
  Give(0, 251);
  Events();
  Tap("StoreManager.buyBtn");
  EXPECT_THAT(Texts(), Contains("250"));
  const Json shownPage = Get("StoreManager.groupPageIndex");
  // Try is used because these taps may be refused while the roulette runs. Neither they nor Escape
  // may change the page, start a second purchase or put on a weapon.
  for (const char* target : {"StoreManager.buyBtn", "StoreManager.nextBtn", "#BodyTab1", "#WeaponCell15", "#Back"}) {
    Try(std::string("tap ") + target);
  }
  PressKey("Escape");
  EXPECT_EQ(Worn(Weapon), 0) << "the roulette still runs";
  AwaitPrize();
  ASSERT_EQ(page(), "Store");
  EXPECT_EQ(Get("StoreManager.groupPageIndex"), shownPage);
  EXPECT_THAT(Events(), Contains("sound:draw"));
  EXPECT_EQ(Count(0), 250);
  EXPECT_EQ(Owned(CharacterManager::lCharacterPartInfo), ownedBefore + 1);

  const CharacterManager::Part prize = wardrobe().GetCharacterInfo(Weapon, Worn(Weapon));
  // Pages hold fifteen cells, so the second weapon page starts at index 15.
  EXPECT_GE(prize->Index, 15);
  EXPECT_TRUE(prize->IsPurchased());
  const int combo = Project::Instance()->DefaultCombo + static_cast<int>(prize->ability);
  EXPECT_EQ(Label("maxComboCountLbl"), std::to_string(combo));

  Leave();
  StartRun();
  EXPECT_EQ(Get("FieldStatusManager.MaxComboCount"), combo);
  EXPECT_THAT(Get("MyPlayer.pBody.lAddPart").dump(), HasSubstr(prize->partTemplate->name));
}

TEST_F(StoreTest, ThePrizeBlinksAsItselfAndNoEmptyBoxStandsForTheButton) {
  LaunchToMenu();
  OpenStore();
  Give(0, 1000);
  // Counts the cells on the open page that are not yet purchased but whose icon already has the
  // colour Color{}.
  const auto unveiled = [&] {
    const StoreManager::ContentInfo& page = store().lContentGroupInfo[store().groupPageIndex];
    return std::ranges::count_if(page.lStoreItems, [](const Ref<StoreItemBase>& cell) {
      return !cell->IsPurchased() && cell->icon->color() == Color{};
    });
  };
  Tap("StoreManager.buyBtn");
  EXPECT_EQ(Get("StoreManager.buySocket.active"), false) << "while the roulette runs";
  // The wait ends at the first unveiled cell or at the end of the roulette; the next check tells
  // the two apart.
  ASSERT_TRUE(StepUntil([&] { return !isBusy() || unveiled() > 0; }));
  EXPECT_TRUE(isBusy()) << "the prize is shown before it is given";
  EXPECT_EQ(unveiled(), 1);
  AwaitPrize();
  EXPECT_EQ(unveiled(), 0);
  EXPECT_EQ(Get("StoreManager.buySocket.active"), true);
  EXPECT_THAT(Pressables(), Contains("BuyRandom"));
}

TEST_F(StoreTest, APageCanBeBoughtOutAndItsLastCellNeedsNoSpin) {
  LaunchToMenu();
  OpenStore();
  TapAndSettle("#WeaponTab2");
  // The first weapon page takes fifteen parts and the rest are on the second. With 20 weapons that
  // is 5 cells, and the gift is 200 * 6 = 1200: five purchases leave 200, so the last tap is not
  // refused for want of coins.
  const int cells = static_cast<int>(wardrobe().lWeaponPartInfo.size()) - 15;
  Give(0, 200 * (cells + 1));
  for (int bought = 1; bought <= cells; ++bought) {
    // Empties the list of events, so that the check after the loop sees those of the last purchase
    // alone.
    Events();
    Buy();
    // One weapon is owned from the start, hence the 1.
    EXPECT_EQ(Owned(wardrobe().lWeaponPartInfo), 1 + bought);
  }
  EXPECT_THAT(Events(), Not(Contains("sound:draw")));
  EXPECT_EQ(Count(0), 200);
  EXPECT_FALSE(Try("tap StoreManager.buyBtn")["ok"]);

  // Of the cells that hold owned weapons, only the one in use is marked.
  const auto marked = [&] {
    std::vector<int> cells;
    for (const char* tab : {"WeaponTab1", "WeaponTab2"}) {
      for (const Ref<StoreItemBase>& cell : Page(tab).lStoreItems) {
        if (cell->curUseMark->activeSelf()) cells.push_back(cell->index);
      }
    }
    return cells;
  };
  EXPECT_THAT(marked(), testing::ElementsAre(Worn(Weapon)));
  // The first two cells of the second page, both owned by now, so a tap puts the weapon on and
  // moves the mark.
  for (const int index : {15, 16}) {
    Tap("#WeaponCell" + std::to_string(index));
    EXPECT_EQ(Worn(Weapon), index);
    EXPECT_THAT(marked(), testing::ElementsAre(index));
  }
}

TEST_F(StoreTest, EachSlotFillsPagesOfFifteenInThreeRowsAndTheDancesComeLast) {
  LaunchToMenu();
  OpenStore();
  std::vector<std::string> expected;
  const auto addPages = [&](const std::string& subject, int cells) {
    // With 20 cells this adds "WeaponTab1: 15" and "WeaponTab2: 5"; with none it adds no page.
    for (int page = 0; page * 15 < cells; ++page) {
      expected.push_back(subject + "Tab" + std::to_string(page + 1) + ": " +
                         std::to_string(std::min(15, cells - page * 15)));
    }
  };
  for (const CharacterPartType slot : EnumValues<CharacterPartType>()) {
    addPages(EnumName(slot), static_cast<int>(wardrobe().GetPartInfos(slot).size()));
  }
  addPages("Dance", static_cast<int>(wardrobe().lDanceClips.size()));
  ASSERT_THAT(expected, Contains("WeaponTab2: 5")) << "the catalogue has a page that is not full";

  std::vector<std::string> pages;
  for (const StoreManager::ContentInfo& page : store().lContentGroupInfo) {
    const std::string name = page.toggle->object().name;
    const int cells = static_cast<int>(page.lStoreItems.size());
    pages.push_back(name + ": " + std::to_string(cells));
    // Three rows, full ones first, and the spacer.
    const auto& rows = page.contentRoot->transform().children();
    ASSERT_EQ(rows.size(), 4u) << name;
    for (int row = 0; row < 3; ++row) {
      // Five cells to a row: a page of 5 gives 5, 0 and 0, a full page of 15 gives 5, 5 and 5. The
      // clamp keeps rows past the last cell at 0.
      EXPECT_EQ(std::ssize(rows[row]->children()), std::clamp(cells - 5 * row, 0, 5)) << name << " row " << row;
    }
    EXPECT_TRUE(rows[3]->children().empty()) << name;
  }
  EXPECT_EQ(pages, expected);
}

TEST_F(StoreTest, ADanceIsBoughtAndDanced) {
  LaunchToMenu();
  OpenStore();
  // Going back from the first page wraps round to the last one, which holds the dances.
  TapAndSettle("StoreManager.beforeBtn");
  TapAndSettle("#DanceCell2");
  EXPECT_EQ(Get("StoreManager.pBody.animator.currentClip"), "hero/" + wardrobe().lDanceClips[2]);
  // The tap changes the preview only; the dance in use stays the first until one is bought.
  EXPECT_EQ(wardrobe().curDanceAniIndex, 0);

  Give(0, Get("StoreManager.danceAniCost"));
  Buy();
  EXPECT_EQ(Count(0), 0);
  EXPECT_NE(wardrobe().curDanceAniIndex, 0);
  const std::string dance = "hero/" + wardrobe().GetCurDanceAni();
  EXPECT_EQ(Get("StoreManager.pBody.animator.currentClip"), dance);
  // Forward from the last page wraps round to page 0.
  TapAndSettle("StoreManager.nextBtn");
  EXPECT_EQ(Get("StoreManager.groupPageIndex"), 0);

  Leave();
  Tap("LevelAssistant.startBtn");
  EXPECT_TRUE(StepUntil([&] { return Get("MyPlayer.pBody.animator.currentClip") == dance; }, 300));
}

TEST_F(StoreTest, ThePreviewIsDressedOnceAndKeepsWhatWasTriedOnWhenTheStoreReopens) {
  LaunchToMenu();
  OpenStore();
  const std::string life = Label("lifeCountLbl");
  Tap("#BodyCell9");
  const std::string tried = Label("lifeCountLbl");
  EXPECT_GT(std::stof(tried), std::stof(life));
  // Held across the closing and reopening, so that a figure built anew would compare unequal.
  const Ref<PlayerBody> figure = store().pBody;
  EXPECT_EQ(Worn(Body), 0);

  Leave();
  OpenStore();
  Step(2);
  EXPECT_EQ(Label("lifeCountLbl"), tried);
  EXPECT_EQ(store().pBody, figure) << "the same figure, not one dressed anew";
  EXPECT_EQ(store().info.at(Body), 9);
  EXPECT_EQ(Worn(Body), 0);
}

TEST_F(StoreTest, TheMenuShowsTheOutfitWornAndTheLoadingPageAStrangerInNoneOfItsParts) {
  LaunchToMenu();
  const auto icon = [] { return scene::FindComponent<CurPartIcon>()->targetImages.at(0)->sprite(); };
  const Ref<DummyCharacterContainer> stranger = scene::FindComponent<DummyCharacterContainer>(Inactive::Include);
  EXPECT_EQ(icon(), wardrobe().GetCharacterInfo(Body, 0)->icon);
  ExpectNothingInCommon(stranger);
  // Held to learn whether the old figure is gone: the reference turns false once its object is
  // destroyed.
  const Ref<Transform> dressed = stranger->bodyParent;

  Give(0, 100);
  OpenStore();
  Buy();
  Leave();
  ASSERT_NE(Worn(Body), 0);
  EXPECT_EQ(icon(), wardrobe().GetCharacterInfo(Body, Worn(Body))->icon);
  EXPECT_FALSE(dressed) << "dressed anew";
  ExpectNothingInCommon(stranger);
}

TEST_F(StoreTest, QuittingDuringTheRouletteKeepsThePrize) {
  // The first run is a process of its own that Quit can end in the middle of the roulette. The
  // second runs inside the test, where the wardrobe can be read.
  LaunchChild({"--set", "firstScene=Game"});
  AwaitPage("Menu");
  Give(0, 130);
  OpenStore();
  Tap("StoreManager.buyBtn");
  Step(10);
  // Makes sure that the roulette is still running when the game quits; otherwise the test would
  // show nothing.
  ASSERT_EQ(Get("StoreManager.IsBuyProcess"), true);
  Quit();

  LaunchToMenu();
  // 130 less the price of 100. The two owned bodies are the one from the start and the prize.
  EXPECT_EQ(Count(0), 30);
  EXPECT_EQ(Owned(wardrobe().lBodyPartInfo), 2);
  EXPECT_NE(Worn(Body), 0);
}

}  // namespace
}  // namespace test
