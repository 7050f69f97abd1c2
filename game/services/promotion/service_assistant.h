#pragma once

#include <string>
#include <vector>

#include "framework/core/scene_assistant.h"
#include "framework/ui/pages/ui_assistant.h"
#include "game/services/game_services/i_localized.h"

// Links to the store, and the question whether the player would rate the game: asked after enough runs, once in a
// scene at most, never again once answered yes, and not for three days after an answer of later.
class ServiceAssistant : public SceneAssistant<ServiceAssistant>, public ILocalized {
 public:
  static void Describe(Type<ServiceAssistant>& type);

  // Device preferences.
  static constexpr const char* kRatedKey = "rateit.rated";
  static constexpr const char* kNextTimeKey = "rateit.next_time";
  // 1 asks never.
  static constexpr const char* kNeverKey = "Rated";
  static constexpr int kLaterDays = 3;

  static constexpr int kFrameRate = 100;

  int reviewPlayCount = 20;

  std::vector<std::string> RequriedLocalizationKeys() const override;

  // From the page "Review": true to rate now, false for later.
  void QuestionAnser(bool isOk);
  void OpenAppStore();
  void OpenCompanyPage();
  void Quit();
  void LevelMapPopup(const UIAssistant::Page& page);

  void Awake() override;
  void Start() override;

 private:
  Routine RaiseFrameRate();
  Routine CheckPopup(std::string pageName);
  Routine AskToRate();

  bool rate_it_showen_ = false;
  bool isQuestionWait_ = false;
  bool questionIndex_ = false;
};
