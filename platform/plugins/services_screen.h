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
    // The signed-in account's own entry, which stands out.
    bool isOwn = false;
  };

  // The platform names its own screens in the device's language; saved games go by the game's title.
  enum class Heading { Leaderboards, Achievements, Title };

  static void Describe(Type<ServicesScreen>& type);

  Ref<Text> title;
  Ref<SceneObject> leaderboardsTitle;
  Ref<SceneObject> achievementsTitle;
  // The name of the signed-in account.
  Ref<Text> account;
  Ref<Transform> rows;
  // Its first text takes the label, and its second the value; its child "Own" shows only on the account's own rows.
  Template row;
  // Shown instead of the rows while there are none.
  Ref<SceneObject> empty;

  Callback<bool> onClosed;

  // `title` is shown only under `Heading::Title`.
  void Fill(Heading heading, std::string_view title, std::string_view accountName, const std::vector<Row>& lines);
  void Leave();

  void OnLoaded() override;
};

}  // namespace platform
