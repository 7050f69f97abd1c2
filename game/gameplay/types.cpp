/*
 * Enters the gameplay classes in the type table, group by group. The calls run from top to bottom
 * without conditions, so each run adds the same set. Every class is named as a template argument,
 * so a new one needs both a line in its group and a header that declares it. Some headers bring in
 * classes under another name: level_manager.h is not in the list, yet LevelManager is added, so an
 * include that looks unused may still be needed.
 */
#include "game/types.h"

#include "framework/ui/labels/mask_references.h"
#include "framework/vocabulary.h"
#include "game/gameplay/cameras/camera_rigs.h"
#include "game/gameplay/cameras/game_camera.h"
#include "game/gameplay/cameras/game_mode_transition_effect.h"
#include "game/gameplay/effects/coin_collect_animation.h"
#include "game/gameplay/effects/my_collection_effect.h"
#include "game/gameplay/effects/my_particle_pool_item.h"
#include "game/gameplay/effects/my_spawn_pool.h"
#include "game/gameplay/effects/my_ui_text_effect.h"
#include "game/gameplay/level/ground_pool.h"
#include "game/gameplay/level/place_level.h"
#include "game/gameplay/modes/level_assistant.h"
#include "game/gameplay/pickups/coin_item.h"
#include "game/gameplay/pickups/field_boos_item.h"
#include "game/gameplay/pickups/hit_obstacle_trigger.h"
#include "game/gameplay/player/character_ani.h"
#include "game/gameplay/player/character_body_info.h"
#include "game/gameplay/player/character_displays.h"
#include "game/gameplay/player/character_manager.h"
#include "game/gameplay/player/my_player.h"
#include "game/gameplay/player/player_add_part.h"
#include "game/gameplay/player/player_body.h"
#include "game/gameplay/player/player_hand_control.h"
#include "game/gameplay/project.h"
#include "game/gameplay/run/field_status_manager.h"
#include "game/gameplay/run/field_target_follow_ui.h"
#include "game/gameplay/run/my_coin_reward_maker.h"
#include "game/gameplay/run/my_game_assitant.h"
#include "game/gameplay/run/score_manager.h"
#include "game/gameplay/run/session_assistant.h"
#include "game/gameplay/scenery/authoring.h"
#include "game/gameplay/scenery/auto_spawn_item.h"
#include "game/gameplay/scenery/motion.h"
#include "game/gameplay/scenery/my_grid.h"
#include "game/gameplay/scenery/my_instanciate_template.h"
#include "game/gameplay/scenery/random_move.h"
#include "game/gameplay/scenery/spline_steering.h"
#include "game/gameplay/scenery/variety.h"
#include "game/gameplay/targets/additional_part.h"
#include "game/gameplay/targets/chest_object.h"
#include "game/gameplay/targets/enemy.h"
#include "game/gameplay/targets/rotate_obstacle.h"
#include "platform/content/type_table.h"

void AddGameplayTypes([[maybe_unused]] TypeTable& types) {
  // DailyRewardTask takes the length of its cooldown from the instance of this class.
  types.Add<Project>();

  // Levels, pickups and cameras
  types.Add<LevelManager>();
  types.Add<RotateLevelManager>();
  types.Add<GroundMoveLevel>();
  types.Add<GroundPool>();
  types.Add<ButtonController>();
  types.Add<CoinItem>();
  types.Add<FieldBoosItem>();
  types.Add<HitObstacleTrigger>();
  types.Add<GameCamera>();
  types.Add<GameModeTransitionEffect>();
  types.Add<ChaseCam>();
  types.Add<FollowTarget>();

  // Targets
  types.Add<AdditionalPart>();
  // Derives straight from FieldObject, so it has the shared target fields but none for armour or
  // fragments. FieldObject itself is abstract and has no entry; its fields come in through the
  // Base call in each Describe.
  types.Add<ChestObject>();
  // Both a target in its own right and the base of RotateObstacle. FakeBodyCharacter, between it
  // and FieldObject, gets no entry of its own and is reached through Base.
  types.Add<Enemy>();
  types.Add<RotateObstacle>();

  // The player
  types.Add<CharacterAni>();
  types.Add<CharacterBodyInfo>();
  types.Add<CharacterManager>();
  types.Add<MyPlayer>();
  types.Add<PlayerAddPart>();
  types.Add<PlayerBody>();
  types.Add<PlayerHandControl>();
  types.Add<PlayerCharacterContainer>();
  types.Add<DummyCharacterContainer>();
  types.Add<SpwnCurPlayerCharacter>();

  // The run, its modes and its score
  types.Add<SessionAssistant>();
  types.Add<LevelAssistant>();
  // FieldObject::Kill reports each kill to the instance of this class, under the target's oType.
  types.Add<ScoreManager>();
  // Serves the menu as well as the run: Enemy has it spawn coins, and DailyRewardWindow asks it
  // for an item's sprite.
  types.Add<MyGameAssitant>();
  types.Add<FieldTargetFollowUI>();
  types.Add<MyCoinRewardMaker>();

  // The time bar
  types.Add<FieldStatusManager>();

  // Effects
  types.Add<MySpawnPool>();
  types.Add<MyNodeEffect>();
  types.Add<MyCollectionEffect>();
  types.Add<AnimationEffectPool>();
  types.Add<MyUITextEffect>();
  types.Add<MyParticlePoolItem>();
  types.Add<ParticleEffect>();
  types.Add<CoinCollectAnimation>();
  // Ties the text "RunScore" to the method of that name. The compiler does not compare the two, so
  // renaming the method leaves the text as it is.
  types.Mark(Ondrix::UI::MaskReferenceAttribute("RunScore", &ScoreManager::RunScore));

  // Scenery
  types.Add<MyGrid>();
  types.Add<MyInstanciateTemplate>();
  types.Add<RandomEnable>();
  types.Add<RandomGround>();
  types.Add<RandomSpawnCharacter>();
  types.Add<RandomTransform>();
  types.Add<RandomMove>();
  types.Add<AutoRotary>();
  types.Add<Rulemovement>();
  types.Add<FixedRotation>();
  types.Add<TransformContrainLookUp>();
  types.Add<AutoSpawnItem>();
  types.Add<RemoveAllColliderInChild>();
  types.Add<MakeCurveTrans>();
  types.Add<MyConnectGroup>();
  types.Add<MySplineConnectItem>();
  types.Add<MySplineConnectSelector>();
}
