/*
 * Holds the data that describes a page, for the page managers to act on.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "framework/vocabulary.h"
#include "platform/content/type.h"
#include "platform/data/strings.h"
#include "platform/data/utf8.h"

namespace Ondrix::UI {

// A named set of panels.
template <class PanelType>
struct BasicPage {
  static void Describe(Type<BasicPage>& type) {
    type.Field("name", &BasicPage::name)
        .Field("panels", &BasicPage::panels)
        .Field("ignoring_panels", &BasicPage::ignoring_panels)
        .Field("tags", &BasicPage::tags)
        .Field("default_page", &BasicPage::default_page)
        .Field("setTimeScale", &BasicPage::setTimeScale)
        .Field("timeScale", &BasicPage::timeScale);
  }

  void Initialize() {
    // `HasTag` converts just its argument to upper case, so it relies on this having run: " shop "
    // is stored as "SHOP", and then "Shop" matches. The argument is not trimmed.
    for (std::string& tag : tags) tag = utf8::ToUpper(strings::Trim(tag));
  }
  // Whatever its case.
  bool HasTag(std::string_view tag) const { return std::ranges::count(tags, utf8::ToUpper(tag)) > 0; }

  std::string name;
  std::vector<Ref<PanelType>> panels;
  // Left as they are; every other panel is hidden.
  std::vector<Ref<PanelType>> ignoring_panels;
  std::vector<std::string> tags;
  // If several pages set this, the first in the manager's list is used.
  bool default_page = false;
  // When false, `timeScale` is ignored and the current scale stays.
  bool setTimeScale = true;
  float timeScale = 1;
};

}  // namespace Ondrix::UI
