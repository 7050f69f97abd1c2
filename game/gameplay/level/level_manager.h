#pragma once

#include <optional>
#include <vector>

#include "game/gameplay/level/button_controller.h"
#include "game/gameplay/level/spawn_info.h"
#include "platform/base/color.h"
#include "platform/content/asset.h"

namespace platform {
class Camera;
class Material;
}  // namespace platform

class GameModeTransitionEffect;

// The runner on a level's root. It keeps a queue of targets standing ahead of the player, one to a line, turns each
// press of a steering button into a strike, and builds one more line for every kill.
class LevelManager : public Component {
 public:
  static void Describe(Type<LevelManager>& type);

  // The runner that woke last; false once that one is destroyed.
  static inline Ref<LevelManager> current;
  static inline Event<int> OnChangeSpawnObjectIndex;
  // Carries the killed target's refill units.
  static inline Event<int> OnKillMonster;

  AssetRef<Material> skyMat;
  bool isFog = false;
  Color fogColor;
  float fogStart = 0;
  float fogEnd = 0;

  // The parent of everything that is placed.
  Ref<Transform> root;
  // Goes along with the player, and is destroyed with the level.
  Ref<Transform> camFollowTrans;
  Ref<Camera> fieldComera;
  Ref<GameModeTransitionEffect> goEffect;

  SpawnProb decPlayTimeMultiply;
  // The chance that a line holds one of `lEnemyInfo` rather than one of `lobjectInfo`.
  SpawnProb enemyProb;
  std::vector<ObjectSpawnInfo> lobjectInfo;
  std::vector<ObjectSpawnInfo> lEnemyInfo;
  // The lines built at the start, and how many of those hold an object for sure.
  int preMakeEnemy = 10;
  int initalMakeNondieObjectNum = 5;
  SpawnProb changeDirectionProb;

  // The line wanders sideways by up to the first times the curve, and stays within the boundary.
  float fieldObjectRandomPosXMax = 10;
  SpawnProb fieldObjectRandomPosValue;
  float fieldObjectBoundaryPosX = 15;

  CoinSpawnInfo coinInfo;
  std::vector<FieldBoostItemInfo> lboostItems;

  // Used in turn.
  std::vector<Template> groundTemplate;
  // The ground tiles behind the first line.
  int PreBackgrpundNum = 4;
  std::vector<BackgroundSpawnInfo> lBackground;
  float sideDistMin = 0;
  float sideDistMax = 2;
  // Pickups and scenery are freed this many lines behind the line counter.
  int despawnAddLine = 20;

  float testAutoPlayIntervalT = 1;

  Ref<FieldObject> curtarget;
  // The targets behind the current one, nearest first.
  std::vector<Ref<FieldObject>> lSpawnedFieldObject;
  // Every pickup that was ever placed.
  std::vector<Ref<FieldItem>> lSpawnFieldItems;
  // The player's side.
  bool isCurrentRight = true;
  // A death or a resurrection is being shown, and presses are ignored.
  bool isGameModeTransition = false;

  // The line counter: the index of the next line to build.
  int spawnObjectIndex() const { return spawnObjectIndex_; }
  void set_spawnObjectIndex(int line);
  // The time bar's drain factor at the line counter.
  float CurDecTime() const;

  // Builds the first lines and places the player. Calls back a frame later.
  void Initalize(Callback<> onFinish);
  // The next target becomes the current one, and one more line is built at the far end.
  void SetNextLine();

  // The camera's move from the menu view into the run.
  Routine StartGame();
  void OnButtonClicked(ButtonController::ButtonType type);
  void Attack(bool isRight);
  // Ends the run. A shield absorbs all but the empty time bar.
  void PlayerDie(bool isTimeOver);

  // Whether a press would strike now.
  bool canStrike() const;
  // `Left` or `Right`, whichever the current target spares; none when it spares both.
  std::optional<ButtonController::ButtonType> SafeButton() const;
  // For developers: starts or stops a routine that presses the safe button.
  void AutoPlayNStop();

  void OnLoaded() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  // What a level of another shape does differently.
  virtual void MoveGround() {}
  virtual void IncSpawnObjectIndex();
  virtual void SetPlayerPos(bool isRight);
  virtual void SetInitalPlayerPos() { SetPlayerPos(true); }
  virtual void SetPosFieldObject(FieldObject& target);
  // `offsetX` leads from the far target at `position` to one of the player's two places beside it.
  virtual void SetPosFieldItem(FieldItem& item, Vector3 position, float offsetX);
  // Whether ground tiles and scenery are laid along the line.
  virtual bool hasRoad() const { return true; }

  // Draws whether the facing flips, and gives the facing.
  bool NextFacing();

 private:
  Routine IInitalize(Callback<> onFinish);
  void SetInitalBackground();
  // These two add a target to the queue and give its position.
  Vector3 SpawnEnemyOrObject();
  Vector3 SpawnTarget(std::vector<ObjectSpawnInfo>& kinds);
  void TakeNextTarget();
  void SetNextFieldItem(Vector3 position);
  void SetNextGround();
  void MakeNextSide(Vector3 position);
  void SpawnSide(bool isRight, Vector3 position);

  Routine IPlayerDie(bool isTimeOver);
  void OnResurrection();
  Routine IResurrection();
  Routine IAutoPlay();

  int spawnObjectIndex_ = 0;
  // From the rearmost to the foremost.
  std::vector<Ref<Transform>> lSpawnedGround_;
  int nextLeftBgLineIndex_ = 0;
  int nextRightBgLineIndex_ = 0;
  float fieldObjectBeforePosX_ = 0;
  bool isEnemyRighDirection_ = false;
  RoutineHandle autoPlay_;
};
