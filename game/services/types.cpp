#include "game/types.h"

#include "framework/vocabulary.h"
#include "platform/content/type_table.h"

void AddServiceTypes([[maybe_unused]] TypeTable& types) {
  // Advertising
}
