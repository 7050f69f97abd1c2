#pragma once

namespace platform {
class TypeTable;
}

// One list for each folder.
void AddGameplayTypes(platform::TypeTable& types);
void AddMetaTypes(platform::TypeTable& types);
void AddServiceTypes(platform::TypeTable& types);

// The game's types and marked methods, in discovery order.
inline void AddGameTypes(platform::TypeTable& types) {
  AddGameplayTypes(types);
  AddMetaTypes(types);
  AddServiceTypes(types);
}
