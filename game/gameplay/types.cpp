#include "game/types.h"

#include "framework/vocabulary.h"
#include "game/gameplay/effects/my_collection_effect.h"
#include "game/gameplay/effects/my_particle_pool_item.h"
#include "game/gameplay/effects/my_spawn_pool.h"
#include "game/gameplay/effects/my_ui_text_effect.h"
#include "game/gameplay/project.h"
#include "game/gameplay/run/field_status_manager.h"
#include "game/gameplay/scenery/my_grid.h"
#include "game/gameplay/scenery/my_instanciate_template.h"
#include "game/gameplay/targets/additional_part.h"
#include "game/gameplay/targets/chest_object.h"
#include "game/gameplay/targets/enemy.h"
#include "game/gameplay/targets/rotate_obstacle.h"
#include "platform/content/type_table.h"

void AddGameplayTypes([[maybe_unused]] TypeTable& types) {
  types.Add<Project>();

  // Levels, pickups and cameras

  // Targets
  types.Add<AdditionalPart>();
  types.Add<ChestObject>();
  types.Add<Enemy>();
  types.Add<RotateObstacle>();

  // The player

  // The run, its modes and its score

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
  types.Add<MyGrid>();
  types.Add<MyInstanciateTemplate>();
}
