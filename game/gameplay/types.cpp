#include "game/types.h"

#include "framework/vocabulary.h"
#include "game/gameplay/project.h"
#include "platform/content/type_table.h"

void AddGameplayTypes([[maybe_unused]] TypeTable& types) {
  types.Add<Project>();

  // Levels, pickups and cameras

  // Targets

  // The player

  // The run, its modes and its score

  // The time bar

  // Effects
}
