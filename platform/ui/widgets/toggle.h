#pragma once

#include "platform/ui/widgets/button.h"

namespace platform {

class ToggleGroup;

class Toggle final : public ButtonBase {
 public:
  static void Describe(Type<Toggle>& type);

  // Active while it is on, and while it is off. Either may be absent.
  Ref<SceneObject> onMark;
  Ref<SceneObject> offMark;
  // Raised by every change, whether the player or code made it.
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Turning it on turns the rest of its group off first.
  void set_isOn(bool isOn);

  Ref<ToggleGroup> group() const { return group_; }
  void set_group(Ref<ToggleGroup> group);

  void OnLoaded() override;

 protected:
  void OnClick() override;

 private:
  void JoinGroup();
  void ShowMarks();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  bool hasLoaded_ = false;
};

// At most one of its toggles is on, active or not.
class ToggleGroup final : public Component {
 public:
  static void Describe(Type<ToggleGroup>& type);

  // Whether a click may turn off the toggle that is on. Code always may.
  bool allowSwitchOff = false;

  // Empty while all are off.
  Ref<Toggle> selected() const;

 private:
  friend class Toggle;

  void Select(Toggle& toggle);

  Ref<Toggle> latest_;
};

}  // namespace platform
