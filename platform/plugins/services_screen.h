#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/template.h"
#include "platform/plugins/modal_screen.h"

namespace platform {

class Text;

// A plain list that the game-services plug-in shows: its boards, achievements or saved games.
class ServicesScreen final : public ModalScreen {
 public:
  struct Row {
    std::string label;
    std::string value;
  };

  static void Describe(Type<ServicesScreen>& type);

  Ref<Text> title;
  Ref<Transform> rows;
  // Its first text takes the label, and its second the value.
  Template row;
  // Shown instead of the rows while there are none.
  Ref<SceneObject> empty;

  Callback<bool> onClosed;

  void Fill(std::string_view heading, const std::vector<Row>& lines);
  void Leave();

  void OnLoaded() override;
};

}  // namespace platform
