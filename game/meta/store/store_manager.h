#pragma once

#include <string>
#include <vector>

#include "game/gameplay/player/character_manager.h"
#include "platform/base/color.h"

namespace platform {
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
class Toggle;
class ToggleGroup;
class UiRect;
}  // namespace platform

class CoinsPackAD;
class StoreCharacterPartItem;
class StoreDanceAniItem;
class StoreItemBase;

// The store's page: outfit parts and dances to try on, and a roulette that sells one unowned cell of the page shown.
class StoreManager : public Component {
 public:
  using Cells = std::vector<Ref<StoreItemBase>>;

  // One page of cells.
  struct ContentInfo {
    static void Describe(Type<ContentInfo>& type);

    Ref<SceneObject> contentRoot;
    Ref<Toggle> toggle;
    Cells lStoreItems;
    // A slot's name or "Dance", and which of its pages this is, from 1.
    std::string subject;
    int number = 1;

    // In the present language.
    std::string title() const;
    Cells Unowned() const;
  };

  // The cells of a list that shows the whole catalogue at once. The paged store keeps its cells in its pages.
  struct PartItemGroup {
    static void Describe(Type<PartItemGroup>& type);

    std::vector<Ref<StoreCharacterPartItem>> lStoreItems;
  };
  struct DanceItemGroup {
    static void Describe(Type<DanceItemGroup>& type);

    std::vector<Ref<StoreDanceAniItem>> lStoreItems;
  };

  static void Describe(Type<StoreManager>& type);

  Ref<Transform> contentRoot;
  Ref<Transform> toggleRoot;
  Ref<ToggleGroup> toggleGroup;
  Ref<CanvasGroup> toggleCanvasGroup;
  Template toggleTemplate;
  // The root of a page, by `CharacterPartType`; the last is for dances.
  std::vector<Template> bodyRootTemplate;
  // A row, and the spacer under a page's rows.
  Template layoutGroup;
  Template bottomSpaceLayoutGroup;
  Template storePartItem;
  Template storeDanceItem;
  Ref<Text> title;
  // For a title row above each group; the pages show theirs in `title` instead.
  Template groupTitle;
  Ref<Transform> titleParent;
  Ref<Button> nextBtn;
  Ref<Button> beforeBtn;

  Ref<Button> buyBtn;
  // Optional: what the button stands in. It goes with the button, so that no empty box is left.
  Ref<SceneObject> buySocket;
  Ref<Text> costLbl;
  Ref<Image> costTypeIcon;
  Ref<CoinsPackAD> coinPackAd;
  Color rnadomShuffleColor;
  int shuffleCount = 20;
  ItemID danceCostType = ItemID::coinA;
  int danceAniCost = 500;

  // `bodyParent` has its authored scale while `bodyScale` is `defaultBodyScacleHeight` high.
  Ref<Transform> bodyParent;
  Ref<UiRect> bodyScale;
  float defaultBodyScacleHeight = 416;
  Ref<Text> lifeCountLbl;
  Ref<Text> maxComboCountLbl;
  // Optional: played when the roulette gives its prize.
  Ref<ParticleSystem> confetti;

  // What the preview wears, owned or not.
  CharacterSet info;
  Ref<PlayerBody> pBody;
  // The part selected last.
  CharacterManager::Part pInfo;
  // The pages of parts, then those of dances.
  std::vector<ContentInfo> lContentGroupInfo;
  int groupPageIndex = 0;
  int danceGroupCount = 0;
  // With the index of the page that was chosen.
  Event<int> OnToggle;

  bool IsBuyProcess() const { return static_cast<bool>(winner_); }

  void OnToggleClicked(int index);
  // Redraws the title and the price.
  void ResetContent();
  void RandomBuyRoutine();

  void SetCharacter(const CharacterSet& set);
  void SelectPart(CharacterManager::Part part);
  void SelectDanceAni(int index);

  // For developers.
  void TestSetPurchase();

  void OnLoaded() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override { GivePrize(); }

 private:
  // Returns how many pages it added.
  int AddPages(const std::string& subject, Template root, Template cell, CharacterPartType slot, int cellCount);
  ContentInfo& AddPage(const std::string& subject, int number, Template root);
  void TurnPage(int step);
  bool IsDancePage(int index) const { return index >= std::ssize(lContentGroupInfo) - danceGroupCount; }

  Routine Preview();
  void Pose();

  Routine IRandomBuyPart(Cells cells);
  void LockPages(bool isLocked);
  // Ends the roulette, at whatever point it is.
  void GivePrize();

  float authoredBodyScale_ = 1;
  bool isStarted_ = false;
  bool isPreviewed_ = false;
  RoutineHandle roulette_;
  // Paid for, and not yet given.
  Ref<StoreItemBase> winner_;
};
