#include "framework/types.h"

#include "framework/vocabulary.h"
#include "platform/content/type_table.h"

namespace Ondrix {

void AddFrameworkTypes([[maybe_unused]] TypeTable& types) {
  // Launch and start-up

  // Small components

  // Stored records

  // Jobs and content

  // Pages

  // Clips and effects

  // Sound

  // Labels, lists and languages

  // Developer tools

  // Launch methods. Those of equal order run in this order.
}

}  // namespace Ondrix
