/*
 * Builds the row of targets ahead of the player and extends it line by line. OnLoaded rejects
 * unusable settings, Awake applies the rendering settings, and Initalize lays the first lines,
 * takes the first target and places the player. After that, each SetNextLine takes one target from
 * the front and adds one at the back, along with an item, ground and sides. They all read
 * `spawnObjectIndex`, the line being built, so it is advanced only once a line is finished.
 */
#include "game/gameplay/level/level_manager.h"

#include <algorithm>

#include "framework/core/my_utils/collections.h"
#include "game/gameplay/cameras/game_mode_transition_effect.h"
#include "game/gameplay/pickups/coin_item.h"
#include "game/gameplay/player/my_player.h"
#include "game/gameplay/player/player_body.h"
#include "game/gameplay/project.h"
#include "game/gameplay/targets/field_object.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"

// The line and its pools. What a press does to it is in strike.cpp.

namespace {

// The chance that a side with room for scenery still stays empty on a line.
constexpr float kBareSideChance = 0.2f;

float IntervalZ() { return Project::Instance()->intervalZ; }
float RandomSign() { return random::Value() > 0.5f ? 1.0f : -1.0f; }

// The first to succeed among the kinds that take part on that line, asked in a random order. Null when none does.
template <class Kind>
Kind* DrawKind(std::vector<Kind>& kinds, int line) {
  // Holds pointers into `kinds`, so the vector must not change while they are in use.
  std::vector<Kind*> eligible;
  for (Kind& kind : kinds) {
    if (kind.firstSpawnLineIndex <= line) eligible.push_back(&kind);
  }
  MyUtils::MyEnumerableExtension::Shuffle(eligible);
  // Asking stops at the first success, so how often a kind appears depends on the other kinds as
  // well as on its own chance.
  const auto drawn = std::ranges::find_if(eligible, [line](Kind* kind) { return kind->CanSpawn(line); });
  return drawn != eligible.end() ? *drawn : nullptr;
}

// Falls back on the first kind that takes part. Loading made sure that there is one.
template <class Kind>
Kind& ChooseKind(std::vector<Kind>& kinds, int line) {
  if (Kind* drawn = DrawKind(kinds, line)) return *drawn;
  return *std::ranges::find_if(kinds, [line](const Kind& kind) { return kind.firstSpawnLineIndex <= line; });
}

template <class Kind>
void RequireKindFromStart(const std::vector<Kind>& kinds, const std::string& list) {
  if (std::ranges::none_of(kinds, [](const Kind& kind) { return kind.firstSpawnLineIndex <= 0; })) {
    throw ContentError("'" + list + "' needs a kind whose firstSpawnLineIndex is 0");
  }
}

template <class Part>
void RequirePart(const Template& original, const std::string& field) {
  if (!original || !original->GetComponent<Part>()) throw ContentError("'" + field + "' lacks a fitting template");
}

bool CanSucceed(const SpawnProb& prob) {
  return std::ranges::any_of(prob.probeCurve.keys(), [](const Curve::Key& key) { return key.value > 0; });
}

}  // namespace

void LevelManager::Describe(Type<LevelManager>& type) {
  type.Base<Component>()
      .Field("skyMat", &LevelManager::skyMat)
      .Field("isFog", &LevelManager::isFog)
      .Field("fogColor", &LevelManager::fogColor)
      .Field("fogStart", &LevelManager::fogStart)
      .Field("fogEnd", &LevelManager::fogEnd)
      .Field("root", &LevelManager::root)
      .Field("camFollowTrans", &LevelManager::camFollowTrans)
      .Field("fieldComera", &LevelManager::fieldComera)
      .Field("goEffect", &LevelManager::goEffect)
      .Field("decPlayTimeMultiply", &LevelManager::decPlayTimeMultiply)
      .Field("enemyProb", &LevelManager::enemyProb)
      .Field("lobjectInfo", &LevelManager::lobjectInfo)
      .Field("lEnemyInfo", &LevelManager::lEnemyInfo)
      .Field("preMakeEnemy", &LevelManager::preMakeEnemy)
      .Field("initalMakeNondieObjectNum", &LevelManager::initalMakeNondieObjectNum)
      .Field("changeDirectionProb", &LevelManager::changeDirectionProb)
      .Field("fieldObjectRandomPosXMax", &LevelManager::fieldObjectRandomPosXMax)
      .Field("fieldObjectRandomPosValue", &LevelManager::fieldObjectRandomPosValue)
      .Field("fieldObjectBoundaryPosX", &LevelManager::fieldObjectBoundaryPosX)
      .Field("coinInfo", &LevelManager::coinInfo)
      .Field("lboostItems", &LevelManager::lboostItems)
      .Field("groundTemplate", &LevelManager::groundTemplate)
      .Field("PreBackgrpundNum", &LevelManager::PreBackgrpundNum)
      .Field("lBackground", &LevelManager::lBackground)
      .Field("sideDistMin", &LevelManager::sideDistMin)
      .Field("sideDistMax", &LevelManager::sideDistMax)
      .Field("despawnAddLine", &LevelManager::despawnAddLine)
      .Field("testAutoPlayIntervalT", &LevelManager::testAutoPlayIntervalT)
      .State("spawnObjectIndex", &LevelManager::spawnObjectIndex, &LevelManager::set_spawnObjectIndex)
      .State("curtarget", &LevelManager::curtarget)
      .State("lSpawnedFieldObject", &LevelManager::lSpawnedFieldObject)
      .State("lSpawnFieldItems", &LevelManager::lSpawnFieldItems)
      .State("lSpawnedGround", &LevelManager::lSpawnedGround_)
      .State("isCurrentRight", &LevelManager::isCurrentRight)
      .State("isGameModeTransition", &LevelManager::isGameModeTransition)
      .Action("AutoPlayNStop", &LevelManager::AutoPlayNStop);
}

void LevelManager::OnLoaded() {
  if (!root || !camFollowTrans || !goEffect) throw ContentError("a level needs root, camFollowTrans and goEffect");
  // SetNextLine takes a target before it adds one. With 2, one is left after the first is taken,
  // so the next take still finds a target; with 1, the list would be empty.
  if (preMakeEnemy < 2) throw ContentError("'preMakeEnemy' must be at least 2");

  RequireKindFromStart(lobjectInfo, "lobjectInfo");
  // A level without enemies may leave the list empty, provided that no key of `enemyProb` is above
  // 0.
  if (!lEnemyInfo.empty() || CanSucceed(enemyProb)) RequireKindFromStart(lEnemyInfo, "lEnemyInfo");
  for (const ObjectSpawnInfo& kind : lobjectInfo) RequirePart<FieldObject>(kind.template_, "lobjectInfo");
  for (const ObjectSpawnInfo& kind : lEnemyInfo) RequirePart<FieldObject>(kind.template_, "lEnemyInfo");
  for (const FieldBoostItemInfo& kind : lboostItems) RequirePart<FieldItem>(kind.template_, "lboostItems");
  if (coinInfo.coinProb > 0) {
    RequirePart<CoinItem>(coinInfo.smallCoin, "smallCoin");
    RequirePart<CoinItem>(coinInfo.bigCoin, "bigCoin");
  }

  if (!hasRoad()) return;
  RequireKindFromStart(lBackground, "lBackground");
  if (groundTemplate.empty()) throw ContentError("'groundTemplate' needs a tile");
}

// Enemy and scenery kinds get no scale: their chances are the same on every line.
void LevelManager::Awake() {
  current = this;
  for (SpawnProb& kind : lobjectInfo) kind.Initalize();
  for (SpawnProb& kind : lboostItems) kind.Initalize();
  for (SpawnProb* prob : {&enemyProb, &decPlayTimeMultiply, &fieldObjectRandomPosValue, &changeDirectionProb}) {
    prob->Initalize();
  }

  RenderSettings& settings = RenderSettings::current();
  settings.sky = skyMat;
  settings.fog = isFog;
  settings.fogColor = fogColor;
  settings.fogStart = fogStart;
  settings.fogEnd = fogEnd;
}

void LevelManager::OnDestroy() {
  // IInitalize hangs this under the player, so it would not go away together with the level.
  if (camFollowTrans) Destroy(camFollowTrans->object());
}

void LevelManager::set_spawnObjectIndex(int line) {
  spawnObjectIndex_ = line;
  // Raised after the value is stored, so listeners that read the index see the new line.
  OnChangeSpawnObjectIndex(line);
}

void LevelManager::IncSpawnObjectIndex() { set_spawnObjectIndex(spawnObjectIndex_ + 1); }

float LevelManager::CurDecTime() const { return decPlayTimeMultiply.GetProbValue(spawnObjectIndex_); }

void LevelManager::Initalize(Callback<> onFinish) { StartRoutine(IInitalize(std::move(onFinish))); }

Routine LevelManager::IInitalize(Callback<> onFinish) {
  if (hasRoad()) SetInitalBackground();
  for (int line = 0; line < preMakeEnemy; ++line) {
    if (line < initalMakeNondieObjectNum) {
      SpawnTarget(lobjectInfo);
    } else {
      const Vector3 position = SpawnEnemyOrObject();
      if (hasRoad()) MakeNextSide(position);
    }
    IncSpawnObjectIndex();
  }
  TakeNextTarget();

  // A level of places may have left the player turned.
  const Ref<MyPlayer> player = MyPlayer::Instance();
  player->transform().ResetLocal();
  camFollowTrans->SetParent(player->camFollowRoot);
  camFollowTrans->ResetLocal();
  SetInitalPlayerPos();

  // The callback comes a frame later, never from within the call to Initalize.
  co_yield NextFrame();
  onFinish();
}

void LevelManager::SetInitalBackground() {
  // Tiles begin behind the origin and use the templates in turn. With 5 lines, 2 extra tiles and
  // an interval of 3, they lie at z from -6 to 12.
  for (int index = 0; index < preMakeEnemy + PreBackgrpundNum; ++index) {
    Transform& tile = Instantiate(groundTemplate[index % groundTemplate.size()], root)->transform();
    tile.set_position(kForward * (static_cast<float>(index - PreBackgrpundNum) * IntervalZ()));
    lSpawnedGround_.emplace_back(tile);
  }
}

void LevelManager::SetNextLine() {
  TakeNextTarget();
  const Vector3 position = SpawnEnemyOrObject();
  // The item and the sides are placed relative to the new target's position, so the target has to
  // be spawned first.
  SetNextFieldItem(position);
  if (hasRoad()) {
    SetNextGround();
    MakeNextSide(position);
  }
  IncSpawnObjectIndex();
}

void LevelManager::TakeNextTarget() {
  curtarget = lSpawnedFieldObject.front();
  lSpawnedFieldObject.erase(lSpawnedFieldObject.begin());
}

Vector3 LevelManager::SpawnEnemyOrObject() {
  // Without enemy kinds, the line falls back on `lobjectInfo`.
  const bool isEnemy = enemyProb.CanSpawn(spawnObjectIndex_) && !lEnemyInfo.empty();
  return SpawnTarget(isEnemy ? lEnemyInfo : lobjectInfo);
}

Vector3 LevelManager::SpawnTarget(std::vector<ObjectSpawnInfo>& kinds) {
  const Ref<FieldObject> target = ChooseKind(kinds, spawnObjectIndex_).GetItem(root);
  lSpawnedFieldObject.push_back(target);
  SetPosFieldObject(*target);
  return target->bodyTrans->position();
}

void LevelManager::SetPosFieldObject(FieldObject& target) {
  const float sign = RandomSign();
  const float widest = fieldObjectRandomPosXMax * fieldObjectRandomPosValue.GetProbValue(spawnObjectIndex_);
  // Each target is offset from the previous one, not from the middle. With the last x at 1.5, a
  // shift of 0.8 and a boundary of 2, the sum of 2.3 is cut to 2, and the next target starts from
  // there.
  const float x = fieldObjectBeforePosX_ + sign * random::Range(0.0f, widest);
  fieldObjectBeforePosX_ = glm::clamp(x, -fieldObjectBoundaryPosX, fieldObjectBoundaryPosX);

  // A target without a direction takes the current facing and makes no draw, so it cannot turn the
  // facing for those after it.
  const bool facesRight = target.isDirectionType ? NextFacing() : isEnemyRighDirection_;
  target.SetInital({fieldObjectBeforePosX_, 0, IntervalZ() * static_cast<float>(spawnObjectIndex_ + 1)}, facesRight);
}

bool LevelManager::NextFacing() {
  // The facing persists between targets, which gives runs of one side. A chance of 0.25 turns it
  // at about every fourth directional target.
  if (changeDirectionProb.GetProbValue(spawnObjectIndex_) >= random::Value()) {
    isEnemyRighDirection_ = !isEnemyRighDirection_;
  }
  return isEnemyRighDirection_;
}

void LevelManager::SetNextFieldItem(Vector3 position) {
  const int line = spawnObjectIndex_;
  for (const Ref<FieldItem>& placed : lSpawnFieldItems) placed->CheckRecycle(line - despawnAddLine, false);

  // A line gets at most one item: a boost is drawn only when no coin came up, and often there is
  // neither.
  Ref<FieldItem> item = coinInfo.SpawnItem(line, root);
  if (!item) {
    FieldBoostItemInfo* boost = DrawKind(lboostItems, line);
    if (!boost) return;
    item = boost->GetItem(line, root);
  }
  // The item goes one interval to the left or right of the target, at the same depth.
  SetPosFieldItem(*item, position, RandomSign() * IntervalZ());
  // Recycling leaves items in this list, so an instance that is handed out again must not be added
  // twice.
  if (std::ranges::count(lSpawnFieldItems, item) == 0) lSpawnFieldItems.push_back(item);
}

void LevelManager::SetPosFieldItem(FieldItem& item, Vector3 position, float offsetX) {
  item.transform().set_position({position.x + offsetX, 0, position.z});
}

void LevelManager::SetNextGround() {
  // Reuses the rearmost tile instead of making one. Tiles at 0, 3 and 6 become 3, 6 and 9; the
  // rotation keeps the list ordered from back to front, which the next call relies on.
  lSpawnedGround_.front()->set_position(lSpawnedGround_.back()->position() + kForward * IntervalZ());
  std::ranges::rotate(lSpawnedGround_, lSpawnedGround_.begin() + 1);
}

void LevelManager::MakeNextSide(Vector3 position) {
  SpawnSide(true, position);
  SpawnSide(false, position);
  for (BackgroundSpawnInfo& kind : lBackground) kind.Recycle(spawnObjectIndex_ - despawnAddLine);
}

void LevelManager::SpawnSide(bool isRight, Vector3 position) {
  const int line = spawnObjectIndex_;
  int& nextLine = isRight ? nextRightBgLineIndex_ : nextLeftBgLineIndex_;
  // Each side keeps its own next free line. A side left bare by chance does not move it, so the
  // next line tries again.
  if (line < nextLine || random::Value() < kBareSideChance) return;

  BackgroundSpawnInfo& kind = ChooseKind(lBackground, line);
  // Measured from the target's x. With limits of 1 and 2 and an interval of 3, the scenery stands
  // 7 to 8 away.
  const float distance = random::Range(sideDistMin, sideDistMax) + 2 * IntervalZ();
  Transform& item = kind.GetItem(line, root).mGo->transform();
  item.set_eulerAngles({0, isRight ? 0 : 180, 0});
  item.set_position({position.x + (isRight ? distance : -distance), 0, position.z});
  nextLine = line + kind.size + 1;
}

void LevelManager::SetPlayerPos(bool isRight) {
  // Uses the current target, so TakeNextTarget must have run before.
  MyPlayer::Instance()->pBody->SetPosition(curtarget->bodyTrans->position(), isRight);
}
