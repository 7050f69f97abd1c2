/*
 * Builds the store's pages of cells and runs its purchase, in which the player pays for a random
 * unowned cell of the open page. Start makes the pages slot by slot, with the dances last. Turning
 * a page's toggle on raises OnToggle, which shows that page and resets its price, title and buy
 * button. RandomBuyRoutine takes the payment and starts the roulette, and winner_ holds the prize
 * until GivePrize hands it over, at the end of the show or earlier if the profile is about to be
 * written. The preview figure wears `info`, the tried-on outfit.
 */
#include "game/meta/store/store_manager.h"

#include <algorithm>

#include "framework/core/values/krandom_extensions.h"
#include "framework/ui/audio/audio_assistant.h"
#include "framework/ui/localization/localization_assistant.h"
#include "framework/ui/pages/ui_assistant.h"
#include "game/gameplay/player/player_body.h"
#include "game/gameplay/project.h"
#include "game/gameplay/run/my_game_assitant.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "game/meta/profile/user_utils.h"
#include "game/meta/store/store_items.h"
#include "game/services/ads/coins_pack_ad.h"
#include "platform/base/enums.h"
#include "platform/data/format.h"
#include "platform/effects/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/text/text.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/toggle.h"

namespace {

using Self = StoreManager;

// A page holds 3 * 5 = 15 cells.
constexpr int kRows = 3;
constexpr int kColumns = 5;

// The light starts at one step a pick, and each of the last picks takes a step longer.
constexpr float kSpinStepSeconds = 0.05f;
constexpr int kSlowingPicks = 9;
constexpr float kSpinOutlineSize = 8;
// The blinking takes 3 * (0.5 + 0.1) = 1.8 seconds.
constexpr int kBlinks = 3;
constexpr float kBlinkOnSeconds = 0.5f;
constexpr float kBlinkOffSeconds = 0.1f;

// Clears the local transform, so an offset saved in the template does not shift the copy under its
// new parent.
Ref<SceneObject> Place(Template template_, Ref<Transform> parent) {
  const Ref<SceneObject> copy = Instantiate(template_, parent);
  copy->transform().ResetLocal();
  return copy;
}

}  // namespace

void StoreManager::ContentInfo::Describe(Type<ContentInfo>& type) {
  type.State("contentRoot", &ContentInfo::contentRoot)
      .State("toggle", &ContentInfo::toggle)
      .State("lStoreItems", &ContentInfo::lStoreItems);
}

// The number counts pages within one subject, so the second page for Body shows the text of
// "Store/Body/title" followed by 2.
std::string StoreManager::ContentInfo::title() const {
  return Format("{0}  {1}", LocalizationAssistant::Instance()->Item("Store/" + subject + "/title"), number);
}

StoreManager::Cells StoreManager::ContentInfo::Unowned() const {
  // Works on a copy, as the page must keep its owned cells too.
  Cells cells = lStoreItems;
  std::erase_if(cells, [](Ref<StoreItemBase> cell) { return cell->IsPurchased(); });
  return cells;
}

void StoreManager::PartItemGroup::Describe(Type<PartItemGroup>& type) {
  type.Field("lStoreItems", &PartItemGroup::lStoreItems);
}

void StoreManager::DanceItemGroup::Describe(Type<DanceItemGroup>& type) {
  type.Field("lStoreItems", &DanceItemGroup::lStoreItems);
}

void StoreManager::Describe(Type<StoreManager>& type) {
  type.Base<Component>()
      .Field("contentRoot", &Self::contentRoot)
      .Field("toggleRoot", &Self::toggleRoot)
      .Field("toggleGroup", &Self::toggleGroup)
      .Field("toggleCanvasGroup", &Self::toggleCanvasGroup)
      .Field("toggleTemplate", &Self::toggleTemplate)
      .Field("bodyRootTemplate", &Self::bodyRootTemplate)
      .Field("layoutGroup", &Self::layoutGroup)
      .Field("bottomSpaceLayoutGroup", &Self::bottomSpaceLayoutGroup)
      .Field("storePartItem", &Self::storePartItem)
      .Field("storeDanceItem", &Self::storeDanceItem)
      .Field("title", &Self::title)
      .Field("groupTitle", &Self::groupTitle)
      .Field("titleParent", &Self::titleParent)
      .Field("nextBtn", &Self::nextBtn)
      .Field("beforeBtn", &Self::beforeBtn)
      .Field("buyBtn", &Self::buyBtn)
      .Field("buySocket", &Self::buySocket)
      .Field("costLbl", &Self::costLbl)
      .Field("costTypeIcon", &Self::costTypeIcon)
      .Field("coinPackAd", &Self::coinPackAd)
      .Field("rnadomShuffleColor", &Self::rnadomShuffleColor)
      .Field("shuffleCount", &Self::shuffleCount)
      .Field("danceCostType", &Self::danceCostType)
      .Field("danceAniCost", &Self::danceAniCost)
      .Field("bodyParent", &Self::bodyParent)
      .Field("bodyScale", &Self::bodyScale)
      .Field("defaultBodyScacleHeight", &Self::defaultBodyScacleHeight)
      .Field("lifeCountLbl", &Self::lifeCountLbl)
      .Field("maxComboCountLbl", &Self::maxComboCountLbl)
      .Field("confetti", &Self::confetti)
      .State("pBody", &Self::pBody)
      .State("lContentGroupInfo", &Self::lContentGroupInfo)
      .State("groupPageIndex", &Self::groupPageIndex)
      .State("danceGroupCount", &Self::danceGroupCount)
      .State("IsBuyProcess", &Self::IsBuyProcess)
      .Action("TestSetPurchase", &Self::TestSetPurchase);
}

void StoreManager::OnToggleClicked(int index) {
  groupPageIndex = index;
  for (int each = 0; const ContentInfo& page : lContentGroupInfo) page.contentRoot->SetActive(each++ == index);
  ResetContent();

  // The first toggle is turned on in Start, before Preview has made a figure. That call ends here,
  // without a sound or a pose.
  if (!pBody) return;
  if (!IsDancePage(index)) AudioAssistant::Shot("UIButton");
  Pose();
}

void StoreManager::ResetContent() {
  const ContentInfo& page = lContentGroupInfo[groupPageIndex];
  // The first cell's price stands for the whole page. AddPages makes a page only while cells are
  // left to place, so there is a first one.
  const Ref<StoreItemBase> first = page.lStoreItems.front();
  const bool canBuy = !IsBuyProcess() && !page.Unowned().empty();
  buyBtn->object().SetActive(canBuy);
  if (buySocket) buySocket->SetActive(canBuy);
  costLbl->set_text(ToText(first->CostCount()));
  costTypeIcon->set_sprite(MyGameAssitant::Instance()->GetItemSprite(first->CostType()));
  coinPackAd->SetRewardItem(first->CostType(), CoinsPackAD::kUsualCount);
  title->set_text(page.title());
}

void StoreManager::RandomBuyRoutine() {
  const Cells cells = lContentGroupInfo[groupPageIndex].Unowned();
  if (IsBuyProcess() || cells.empty()) return;
  const ItemID currency = cells.front()->CostType();
  const int price = cells.front()->CostCount();
  // A balance equal to the price is enough, and leaves 0.
  if (CurrentUser::Instance()->Item(currency) < price) return;

  CurrentUser::Instance()->AddItem(currency, -price);
  roulette_ = StartRoutine(IRandomBuyPart(cells));
  // Comes last, so that counters show the reduced balance and ResetContent runs with the roulette
  // already started.
  ItemCounter::RefreshAll();
}

void StoreManager::SetCharacter(const CharacterSet& set) {
  const Ref<CharacterManager> catalogue = CharacterManager::Instance();
  const Ref<PlayerBody> figure = catalogue->Dress(set, bodyParent);
  // The old figure is destroyed only once there is a new one. If Dress gives none, the figure and
  // both labels stay as they were.
  if (!figure) return;
  if (pBody) Destroy(&pBody->object());
  pBody = figure;
  pBody->object().SetLayerRecursively(Layer::UI);
  pBody->Idle();

  float life = Project::Instance()->DefaultHP;
  // Kept as a float like life, so that the conditional below can name either total as the target
  // of the addition. Fractions also add up before the label cuts them: 10 + 0.5 + 0.5 shows 11,
  // where cutting each part would show 10.
  auto combo = static_cast<float>(Project::Instance()->DefaultCombo);
  for (const auto& [slot, index] : set) {
    if (const auto part = catalogue->GetCharacterInfo(slot, index)) (AddsLife(slot) ? life : combo) += part->ability;
  }
  lifeCountLbl->set_text(Format("{0:f2}", life));
  maxComboCountLbl->set_text(ToText(static_cast<int>(combo)));
}

void StoreManager::SelectPart(CharacterManager::Part part) {
  pInfo = std::move(part);
  AudioAssistant::Shot("UIButton");
  // Changes only the outfit on the preview. Wearing the part for real is left to the cell's Use,
  // which runs if it is owned.
  info[pInfo->type] = pInfo->Index;
  SetCharacter(info);
}

void StoreManager::SelectDanceAni(int index) {
  AudioAssistant::Shot("UIButton");
  const std::vector<std::string>& clips = CharacterManager::Instance()->lDanceClips;
  if (pBody && index >= 0 && index < std::ssize(clips)) pBody->PlayAni(clips[index]);
}

// Gives the part tried on last, without payment.
void StoreManager::TestSetPurchase() {
  if (pInfo) pInfo->set_IsPurchased(true);
  ItemCounter::RefreshAll();
}

void StoreManager::OnLoaded() {
  // IRandomBuyPart takes the last pick as the prize, so there must be at least one.
  if (shuffleCount < 1) throw ContentError("the store's shuffleCount must be at least 1");
  // Start uses a slot's integer value as the index here, and the last entry for the dances.
  if (bodyRootTemplate.size() <= EnumValues<CharacterPartType>().size()) {
    throw ContentError("the store needs a bodyRootTemplate for each slot, and one more for the dances");
  }
}

void StoreManager::Start() {
  isStarted_ = true;
  // Tried-on parts stay on the preview until the player changes them, however often the page is left.
  info = CharacterManager::CharacterSetInfoData;
  const Ref<CharacterManager> catalogue = CharacterManager::Instance();
  for (const CharacterPartType slot : EnumValues<CharacterPartType>()) {
    AddPages(EnumName(slot), bodyRootTemplate[static_cast<int>(slot)], storePartItem, slot,
             static_cast<int>(catalogue->GetPartInfos(slot).size()));
  }
  danceGroupCount =
      AddPages("Dance", bodyRootTemplate.back(), storeDanceItem, {}, static_cast<int>(catalogue->lDanceClips.size()));
  // Subscribed before the first toggle is turned on below, as that is what opens the first page.
  OnToggle.Add(this, &Self::OnToggleClicked);
  lContentGroupInfo.front().toggle->set_isOn(true);
  // Read before Preview changes the scale, which is worked out from this value.
  authoredBodyScale_ = bodyParent->localScale().y;

  buyBtn->onClick.Add(this, &Self::RandomBuyRoutine);
  nextBtn->onClick.Add(this, [this] { TurnPage(1); });
  beforeBtn->onClick.Add(this, [this] { TurnPage(-1); });
  // Only now, since ResetContent reads the open page and its first cell.
  ItemCounter::refresh.Add(this, &Self::ResetContent);
  // The payment must never reach the device without its prize.
  UserUtils::beforeWrite.Add(this, &Self::GivePrize);
  StartRoutine(Preview());
}

void StoreManager::OnEnable() {
  // The page may have closed in the frame before the preview.
  if (isStarted_ && !isPreviewed_) StartRoutine(Preview());
}

int StoreManager::AddPages(const std::string& subject, Template root, Template cell, CharacterPartType slot,
                           int cellCount) {
  int pageCount = 0;
  // With 17 cells the first page takes 15 and the second takes 2. The second still gets all three
  // rows, two of them empty, so the layout is the same on each page. A count of 0 makes no page.
  for (int position = 0; position < cellCount;) {
    // The reference is good until the next AddPage, which may move the pages as it appends.
    ContentInfo& page = AddPage(subject, ++pageCount, root);
    for (int row = 0; row < kRows; ++row) {
      const Ref<Transform> line = Place(layoutGroup, page.contentRoot->transform())->transform();
      for (int column = 0; column < kColumns && position < cellCount; ++column, ++position) {
        const Ref<SceneObject> item = Place(cell, line);
        item->name = subject + "Cell" + ToText(position);
        page.lStoreItems.push_back(item->GetComponent<StoreItemBase>());
        page.lStoreItems.back()->Initialized(this, slot, position);
      }
    }
    Place(bottomSpaceLayoutGroup, page.contentRoot->transform());
  }
  return pageCount;
}

StoreManager::ContentInfo& StoreManager::AddPage(const std::string& subject, int number, Template root) {
  const Ref<Toggle> toggle = Place(toggleTemplate, toggleRoot)->GetComponent<Toggle>();
  toggle->object().name = subject + "Tab" + ToText(number);
  // Turned off before the handler is added, so that building the tabs opens no page.
  toggle->set_isOn(false);
  toggle->set_group(toggleGroup);
  // The size before the append below is this page's own index: the third page captures 2.
  toggle->onValueChanged.Add(this, [this, index = static_cast<int>(lContentGroupInfo.size())](bool isOn) {
    // A change of tab also turns the old toggle off, which must not count as opening a page.
    if (isOn && !IsBuyProcess()) OnToggle(index);
  });
  return lContentGroupInfo.emplace_back(ContentInfo{Place(root, contentRoot), toggle, {}, subject, number});
}

void StoreManager::TurnPage(int step) {
  if (IsBuyProcess()) return;
  const auto count = std::ssize(lContentGroupInfo);
  // Adding the count keeps the remainder from going negative: with 8 pages, a step of -1 from page
  // 0 gives 7 % 8 = 7. Going through the toggle keeps the tab in step with the page.
  lContentGroupInfo[(groupPageIndex + step + count) % count].toggle->set_isOn(true);
}

Routine StoreManager::Preview() {
  co_yield NextFrame();  // for the layout
  // Set after the wait, so a preview cut off before this point is started again by OnEnable.
  isPreviewed_ = true;
  // Fits the figure to the real height of its area: an authored scale of 100 with a height of 900
  // against a default of 600 gives 150. Starting from the authored scale keeps a repeat from
  // multiplying twice.
  bodyParent->set_localScale(Vector3(authoredBodyScale_ * bodyScale->rect().height / defaultBodyScacleHeight));
  SetCharacter(info);
  ResetContent();
  if (pBody) Pose();
}

// Needs pBody, which both callers check first.
void StoreManager::Pose() {
  if (IsDancePage(groupPageIndex)) {
    pBody->PlayAni(CharacterManager::Instance()->GetCurDanceAni());
  } else {
    pBody->Idle();
  }
}

// Takes the cells by value, because the routine outlives the list of its caller.
Routine StoreManager::IRandomBuyPart(Cells cells) {
  Cells picks(shuffleCount);
  for (Ref<StoreItemBase>& pick : picks) pick = Ondrix::Utilities::KRandomExtensions::GetRandom(cells);
  // The prize is settled before the first wait, so GivePrize can hand it over at any moment of the
  // show. One cell may be picked several times.
  winner_ = picks.back();
  LockPages(true);

  // With a single cell left there is nothing to choose between, so the light goes straight to
  // blinking.
  for (int pick = 0; cells.size() > 1 && pick < shuffleCount; ++pick) {
    // With a shuffleCount of 20 the threshold is 11: picks 0 to 10 give 0 and last 0.05 seconds,
    // pick 11 gives 1 and lasts 0.1, and pick 19 gives 9 and lasts 0.5. The inner max keeps the
    // first pick at one step when the count is small.
    const int slowing = std::max(0, pick + 1 - std::max(1, shuffleCount - kSlowingPicks));
    AudioAssistant::Shot("draw");
    picks[pick]->LightUp(rnadomShuffleColor, kSpinOutlineSize);
    co_yield WaitForSeconds(kSpinStepSeconds * static_cast<float>(1 + slowing));
    picks[pick]->PutOut();
  }
  // The prize is known now: it shows as itself while it blinks, not as a silhouette.
  winner_->Unveil();
  for (int blink = 0; blink < kBlinks; ++blink) {
    // No size is passed, so only the colour blinks and the outline keeps its resting width.
    winner_->LightUp(rnadomShuffleColor);
    co_yield WaitForSeconds(kBlinkOnSeconds);
    winner_->PutOut();
    co_yield WaitForSeconds(kBlinkOffSeconds);
  }
  GivePrize();
}

// The lock set by the roulette is lifted in GivePrize, including when the show is cut short.
void StoreManager::LockPages(bool isLocked) {
  toggleCanvasGroup->blocksRaycasts = !isLocked;
  UIAssistant::ProtectPreviousPage = isLocked;
}

void StoreManager::GivePrize() {
  // Emptied as it is read, so a second call, or a profile write set off by the steps below, finds
  // no winner and gives nothing twice. Writes outside a roulette end at the check for the same
  // reason.
  const Ref<StoreItemBase> winner = std::exchange(winner_, {});
  if (!winner) return;

  roulette_.Stop();
  // A show cut short may leave a cell lit. The page is still the one paid on, as OnToggle is not
  // raised by the tabs during the buy process.
  for (const Ref<StoreItemBase>& cell : lContentGroupInfo[groupPageIndex].lStoreItems) cell->PutOut();
  LockPages(false);
  AudioAssistant::Shot("BonusCoin");
  if (confetti) confetti->Play();
  // Last, because it ends in the cell's OnBtnClicked, which does nothing while a buy process is
  // running.
  winner->SetPurchase();
}
