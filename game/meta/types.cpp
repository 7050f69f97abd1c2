#include "game/types.h"

#include "framework/vocabulary.h"
#include "platform/content/type_table.h"

void AddMetaTypes([[maybe_unused]] TypeTable& types) {
  // The profile

  // Labels

  // Missions

  // Time and vibration

  // Windows

  // The title scene
}
