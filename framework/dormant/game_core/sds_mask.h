#pragma once

#include <string>
#include <vector>

#include "framework/vocabulary.h"

namespace Ondrix::GameCore {

// Destroys its object unless the registry lists all of these build symbols.
class SDSMask : public Component {
 public:
  static void Describe(Type<SDSMask>& type);

  std::vector<std::string> requirements;

  void Awake() override;
};

}  // namespace Ondrix::GameCore
