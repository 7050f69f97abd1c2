/*
 * Lets the player page through the level modes in the menu, buy the locked ones and start the open
 * ones, and swaps the level to match. curMode_ drives it: a step saves the choice, LoadLevel
 * replaces the level by the mode's name, and CheckModeEnvir redraws the price, buttons and
 * monster. IStart reads the open modes and the saved choice before it connects the buttons, and
 * shows the menu once the first level is ready. ItemCounter's refresh event leads back to
 * CheckModeEnvir, so a purchase shows in the menu.
 */
#include "game/gameplay/modes/level_assistant.h"

#include <algorithm>

#include "framework/core/values/krandom_extensions.h"
#include "framework/devtools/debug_panel.h"
#include "framework/ui/pages/ui_assistant.h"
#include "game/gameplay/effects/spawn_pool_item.h"
#include "game/gameplay/level/level_manager.h"
#include "game/gameplay/player/character_manager.h"
#include "game/gameplay/player/my_player.h"
#include "game/gameplay/refusal.h"
#include "game/gameplay/run/my_game_assitant.h"
#include "game/gameplay/run/session_assistant.h"
#include "game/gameplay/targets/character_base.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "platform/animation/tween.h"
#include "platform/base/enums.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"

namespace {

constexpr const char* kOpenModesKey = "OpenModeList";
constexpr const char* kChosenModeKey = "curMode";
// Counts on DungeonB being the last mode and on values that run from 0 without gaps; a mode added
// after it would be refused by NamesMode and skipped by StepMode.
constexpr int kModeCount = static_cast<int>(LevelType::DungeonB) + 1;

bool NamesMode(int value) { return value >= 0 && value < kModeCount; }
bool AllNameModes(const std::vector<int>& values) { return std::ranges::all_of(values, NamesMode); }

}  // namespace

void LevelAssistant::ModeInfo::Describe(Type<ModeInfo>& type) {
  type.Field("monsterPreb", &ModeInfo::monsterPreb)
      .Field("levelType", &ModeInfo::levelType)
      .Field("costType", &ModeInfo::costType)
      .Field("cost", &ModeInfo::cost);
}

void LevelAssistant::Describe(Type<LevelAssistant>& type) {
  type.Base<Component>()
      .Field("LevelPath", &LevelAssistant::LevelPath)
      .Field("lModeInfo", &LevelAssistant::lModeInfo)
      .Field("levelIndicators", &LevelAssistant::levelIndicators)
      .Field("monsterParent", &LevelAssistant::monsterParent)
      .Field("monsterDanceClip", &LevelAssistant::monsterDanceClip)
      .Field("beforeBtn", &LevelAssistant::beforeBtn)
      .Field("nextBtn", &LevelAssistant::nextBtn)
      .Field("startBtn", &LevelAssistant::startBtn)
      .Field("buyModeBtn", &LevelAssistant::buyModeBtn)
      .Field("costType", &LevelAssistant::costType)
      .Field("costLbl", &LevelAssistant::costLbl)
      .Field("lastLevelIndex", &LevelAssistant::lastLevelIndex)
      .State("curMode", &LevelAssistant::curMode)
      .State("openModeList", &LevelAssistant::openModeList)
      .State("isLoading", &LevelAssistant::isLoading)
      .State("spawnedLevel", &LevelAssistant::spawnedLevel)
      .State("spawnedMonster", &LevelAssistant::spawnedMonster)
      .Action("TestLoad", &LevelAssistant::TestLoad);
}

void LevelAssistant::OnLoaded() {
  if (!monsterParent || !beforeBtn || !nextBtn || !startBtn || !buyModeBtn || !costType || !costLbl) {
    throw ContentError("LevelAssistant needs its four buttons, 'monsterParent', 'costType' and 'costLbl'");
  }
  for (const LevelType mode : EnumValues<LevelType>()) {
    // InfoOf throws for a mode without an entry, so this loop also proves that each mode has one,
    // and later lookups can count on it.
    if (!InfoOf(mode).monsterPreb) throw ContentError("the mode " + EnumName(mode) + " needs a 'monsterPreb'");
  }
}

void LevelAssistant::Awake() { tween::SetCapacity(500); }

void LevelAssistant::Start() {
  StartRoutine(IStart());
  for (const LevelType type : EnumValues<LevelType>()) {
    Ondrix::DebugTools::DebugPanel::AddDelegate("TestLoad " + EnumName(type), {this, [this, type] { TestLoad(type); }});
  }
}

Routine LevelAssistant::IStart() {
  // Building a level places the player, which needs its body.
  co_yield WaitWhile{[] { return !CharacterManager::IsInitalized || !MyPlayer::Instance()->pBody; }};
  ReadOpenModes();
  set_curMode(static_cast<LevelType>(CurrentUser::Instance()->GetIntValue(kChosenModeKey, NamesMode)));
  // set_curMode is silent when the saved mode equals the starting one, so the listeners are told
  // here in that case as well.
  OnChangeLevelType(curMode_);
  beforeBtn->onClick.Add(this, [this] { StepMode(-1); });
  nextBtn->onClick.Add(this, [this] { StepMode(1); });
  startBtn->onClick.Add(this, &LevelAssistant::StartMode);
  buyModeBtn->onClick.Add(this, &LevelAssistant::BuyMode);

  Latch loaded;
  LoadLevel(loaded.Opener());
  co_yield loaded;
  co_yield CPanel::WaitUntilStill();
  UIAssistant::Instance()->ShowPage("Menu");
  ItemCounter::refresh.Add(this, &LevelAssistant::CheckModeEnvir);
  CheckModeEnvir();
}

void LevelAssistant::ReadOpenModes() {
  openModeList = CurrentUser::GetDataObject<std::vector<int>>(kOpenModesKey, AllNameModes).value_or(std::vector<int>());
  // A list that is missing or refused comes out empty; this still leaves one mode to start, and
  // saves it.
  if (!IsOpen(LevelType::Straight)) Open(LevelType::Straight);
}

void LevelAssistant::LoadModes() {
  ReadOpenModes();
  OnChangeLevelType(curMode_);
}

void LevelAssistant::set_curMode(LevelType mode) {
  // The new mode is stored before the event goes out, so a listener that reads curMode() sees it.
  if (std::exchange(curMode_, mode) != mode) OnChangeLevelType(mode);
}

bool LevelAssistant::IsOpen(LevelType mode) const {
  return std::ranges::count(openModeList, static_cast<int>(mode)) > 0;
}

void LevelAssistant::Open(LevelType mode) {
  openModeList.push_back(static_cast<int>(mode));
  CurrentUser::SaveDataObject(kOpenModesKey, openModeList);
}

const LevelAssistant::ModeInfo& LevelAssistant::InfoOf(LevelType mode) const {
  const auto found = std::ranges::find(lModeInfo, mode, &ModeInfo::levelType);
  if (found == lModeInfo.end()) throw ContentError("'lModeInfo' lacks the mode " + EnumName(mode));
  return *found;
}

void LevelAssistant::LoadLevel(Callback<> onFinish) {
  // A load that is cut short leaves its callbacks in the list, and the load that replaces it calls
  // them. So the latch in IStart still opens when a mode button is pressed during the first load.
  onLevelLoaded_.Add(std::move(onFinish));
  loading_.Stop();
  loading_ = StartRoutine(IReplaceLevel());
}

Routine LevelAssistant::IReplaceLevel() {
  const Template level = Template::Load(LevelPath + EnumName(curMode_));
  SpawnPoolItem::DespanAllItem();
  if (spawnedLevel) {
    // It lasts to the end of the frame, and may be in the middle of its own start.
    spawnedLevel->SetActive(false);
    Destroy(spawnedLevel);
  }
  spawnedLevel = Instantiate(level);

  Latch ready;
  // Relies on the new runner having woken inside Instantiate, which made it `current`.
  LevelManager::current->Initalize(ready.Opener());
  co_yield ready;
  co_yield NextFrame();
  // Emptied before the calls, so each callback runs once, and one that asks for another load joins
  // a new list.
  std::exchange(onLevelLoaded_, {})();
}

Routine LevelAssistant::ILoadLevel(int /*levelIndex*/) {
  ItemCounter::RefreshAll();
  co_yield NextFrame();
}

void LevelAssistant::TestLoad(LevelType levelType) {
  set_curMode(levelType);
  LoadLevel();
}

void LevelAssistant::CheckModeEnvir() {
  const ModeInfo& info = InfoOf(curMode_);
  costType->set_sprite(MyGameAssitant::Instance()->GetItemSprite(info.costType));
  costLbl->set_text(std::to_string(info.cost));

  const bool isOpen = IsOpen(curMode_);
  buyModeBtn->object().SetActive(!isOpen);
  startBtn->object().SetActive(isOpen);
  for (std::size_t index = 0; index < levelIndicators.size(); ++index) {
    // The indicators have to be listed in the order of the LevelType values.
    levelIndicators[index]->SetActive(static_cast<LevelType>(index) == curMode_);
  }

  ShowMonster(info.monsterPreb);
  // The old dance looks up spawnedMonster when it resumes, and would play a second clip on the new
  // monster.
  dance_.Stop();
  if (isOpen) dance_ = StartRoutine(IDance());
}

void LevelAssistant::ShowMonster(Template monster) {
  Destroy(spawnedMonster);
  spawnedMonster = Instantiate(monster, monsterParent);
  spawnedMonster->transform().ResetLocal();
  spawnedMonster->SetLayerRecursively(Layer::UI);
}

Routine LevelAssistant::IDance() {
  // A monster made behind another page starts, and begins to idle, only when the menu is back.
  co_yield WaitWhile{[this] { return !spawnedMonster->activeInHierarchy(); }};
  co_yield NextFrame();
  const std::string clip = Ondrix::Utilities::KRandomExtensions::GetRandom(monsterDanceClip);
  if (!clip.empty()) spawnedMonster->GetComponent<CharacterBase>()->PlayAni(clip);
}

void LevelAssistant::StepMode(int step) {
  if (UIAssistant::IsBusy()) return;
  // Adding kModeCount keeps the sum from going negative: from 0, a step of -1 gives kModeCount -
  // 1, and from the last mode a step of 1 gives 0.
  const int chosen = (static_cast<int>(curMode_) + step + kModeCount) % kModeCount;
  CurrentUser::Instance()->SetIntValue(kChosenModeKey, chosen);
  set_curMode(static_cast<LevelType>(chosen));
  LoadLevel();
  CheckModeEnvir();
}

void LevelAssistant::StartMode() {
  if (IsOpen(curMode_)) SessionAssistant::Instance()->StartSession();
}

void LevelAssistant::BuyMode() {
  // Keeps a second press from charging again.
  if (IsOpen(curMode_)) return;
  const ModeInfo& info = InfoOf(curMode_);
  const Ref<CurrentUser> user = CurrentUser::Instance();
  // With a price of 100, a balance of 80 is refused and nothing changes, while exactly 100 is
  // enough.
  if (user->Item(info.costType) < info.cost) {
    PlayRefusal(buyModeBtn->transform());
    return;
  }
  user->AddItem(info.costType, -info.cost);
  Open(curMode_);
  // Reaches CheckModeEnvir, which swaps the buy button for the start button.
  ItemCounter::RefreshAll();
}
