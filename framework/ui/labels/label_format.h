#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/behaviour.h"
#include "framework/runtime/ui_refresh.h"
#include "framework/ui/labels/text_targets.h"
#include "framework/ui/localization/localized_keys.h"
#include "platform/base/ordered_map.h"

namespace Ondrix::UI {

// Fills the texts of its object from a format. "{word}" stands for a value that code sets, and shows as the word until
// then; "{@Name}" stands for a mask reference.
class LabelFormat final : public Behaviour,
                          public Jobs::ISelfUpdate,
                          public Localizations::ILocalizedComponent,
                          public IUIRefresh {
 public:
  static void Describe(Type<LabelFormat>& type);

  // Whether the format is the text of `localizationKey` instead of `format`.
  bool localized = false;
  std::string format;
  std::string localizationKey;

  std::string Format() const;

  std::optional<std::string> Item(const std::string& word) const;
  // Shows after the next self-update pass.
  void set_Item(const std::string& word, std::string value);

  void InitializeTargets() { targets_ = TextTargets::Of(object()); }
  void InitializeWords();
  // Throws, and keeps the text, when a mask reference fails.
  void UpdateLabel();
  void Set(std::string_view text) { targets_.Set(text); }

  void Initialize() override;
  void OnEnable() override;
  void UpdateFrame(Jobs::Updater& updater) override;
  std::vector<std::string> GetLocalizationKeys() const override;
  bool enabled() const override;
  void Refresh() override { UpdateLabel(); }

 private:
  TextTargets targets_;
  OrderedMap<std::string, std::string> dictionary_;
  bool changed_ = false;
};

}  // namespace Ondrix::UI
