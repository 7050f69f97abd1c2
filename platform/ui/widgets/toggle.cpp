/*
 * Switches marks on and off and lets a group keep at most one toggle on. A change stores the new
 * state, turns off the group's previous choice, shows the marks and only then raises the event, so
 * listeners of the old toggle hear of it before those of the new one.
 */
#include "platform/ui/widgets/toggle.h"

#include "platform/scene/scene_object.h"

namespace platform {

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<ButtonBase>()
      .Field("isOn", &Toggle::isOn, &Toggle::set_isOn)
      .Field("onMark", &Toggle::onMark)
      .Field("offMark", &Toggle::offMark)
      .Field("group", &Toggle::group, &Toggle::set_group);
}

void Toggle::set_isOn(bool isOn) {
  if (std::exchange(isOn_, isOn) == isOn || !hasLoaded_) return;
  JoinGroup();
  ShowMarks();
  // A listener of the toggle that went off may have chosen yet another.
  if (isOn_ == isOn) onValueChanged(isOn);
}

void Toggle::set_group(Ref<ToggleGroup> group) {
  group_ = group;
  if (hasLoaded_) JoinGroup();
}

void Toggle::OnLoaded() {
  ButtonBase::OnLoaded();
  hasLoaded_ = true;
  JoinGroup();
  ShowMarks();
}

void Toggle::OnClick() {
  if (isOn_ && group_ && !group_->allowSwitchOff) return;
  PlaySound();
  set_isOn(!isOn_);
}

void Toggle::JoinGroup() {
  if (isOn_ && group_) group_->Select(*this);
}

void Toggle::ShowMarks() {
  if (onMark) onMark->SetActive(isOn_);
  if (offMark) offMark->SetActive(!isOn_);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
  type.Base<Component>()
      .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
      .State("selected", &ToggleGroup::selected);
}

// Checked anew at each call, since the latest toggle may have gone off or joined another group
// without telling this one.
Ref<Toggle> ToggleGroup::selected() const {
  return latest_ && latest_->isOn() && latest_->group() == this ? latest_ : nullptr;
}

void ToggleGroup::Select(Toggle& toggle) {
  const Ref<Toggle> previous = selected();
  // Set before the old toggle goes off, so that another choice made by its listener is not
  // overwritten here.
  latest_ = toggle;
  if (previous && previous != latest_) previous->set_isOn(false);
}

}  // namespace platform
