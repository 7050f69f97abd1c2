#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/scene_assistant.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/system/application.h"

namespace Ondrix::UI {

// The rules that both page managers follow. `Self` is the manager's own class. A switch is dropped, not queued, while a
// panel plays a clip or when the page is in front already. An unknown name of a page or a panel does nothing.
template <class Self, class PageType, class PanelType>
class PageManager : public SceneAssistant<Self> {
 public:
  using Page = PageType;

  static void Describe(Type<PageManager>& type) {
    type.template Base<Component>()
        .Field("UImodules", &PageManager::UImodules)
        .Field("pages", &PageManager::pages)
        .State("currentPage", &PageManager::currentPageName)
        .State("history", &PageManager::history)
        .Action("ShowPage", static_cast<void (PageManager::*)(const std::string&)>(&PageManager::ShowPage))
        .Action("ShowPreviousPage", &PageManager::ShowPreviousPage)
        .Action("ShowPanel", &PageManager::ShowPanel)
        .Action("HidePanel", &PageManager::HidePanel)
        .Action("HideAll", &PageManager::HideAll);
  }

  static constexpr std::size_t kHistoryLimit = 100;

  static inline Event<> onScreenResize;
  // After the panels were told to show and hide.
  static inline Event<const Page&> onShowPage;

  // Further roots whose panels join those under this object.
  std::vector<Ref<Transform>> UImodules;
  std::vector<Page> pages;

  void ShowPage(const std::string& page_name) { ShowPage(page_name, false); }
  void ShowPage(const std::string& page_name, bool immediate) {
    if (const Page* page = FindPage(page_name)) ShowPage(*page, immediate);
  }
  // `page` is one of `pages`.
  void ShowPage(const Page& page, bool immediate) {
    BeforeSwitch();
    const auto index = static_cast<std::size_t>(&page - pages.data());
    if (PanelType::IsAnyPlaying() || (!history_.empty() && history_.back() == index)) return;
    history_.push_back(index);
    if (history_.size() > kHistoryLimit) history_.erase(history_.begin());
    SwitchTo(page, immediate);
  }
  void ShowPreviousPage() {
    if (PanelType::IsAnyPlaying() || history_.size() < 2) return;
    // Going back counts as showing the previous page again and then dropping two entries, so a full history loses its
    // oldest entry as well.
    if (history_.size() == kHistoryLimit) history_.erase(history_.begin());
    history_.pop_back();
    SwitchTo(*GetCurrentPage(), false);
  }
  void ShowDefaultPage(bool immediate) {
    if (const Page* page = GetDefaultPage()) ShowPage(*page, immediate);
  }

  // These three are null when there is none. Before the first switch the current page is the default one.
  const Page* GetCurrentPage() const { return history_.empty() ? GetDefaultPage() : &pages.at(history_.back()); }
  const Page* GetDefaultPage() const { return FindPageBy(&Page::default_page, true); }
  const Page* FindPage(std::string_view page_name) const { return FindPageBy(&Page::name, page_name); }

  std::string currentPageName() const { return GetCurrentPage() ? GetCurrentPage()->name : ""; }
  // The names of the pages shown, oldest first.
  std::vector<std::string> history() const {
    std::vector<std::string> names;
    for (const std::size_t index : history_) names.push_back(pages.at(index).name);
    return names;
  }

  Ref<PanelType> GetPanel(std::string_view panel_name) const {
    const auto found = std::ranges::find_if(panels_, [&](auto panel) { return panel && panel->name() == panel_name; });
    return found != panels_.end() ? *found : nullptr;
  }
  void FreezPanel(std::string_view panel_name, bool value) {
    if (const Ref<PanelType> panel = GetPanel(panel_name)) panel->freez = value;
  }
  // These two leave the history alone, and take frozen panels too.
  void SetPanelVisible(std::string_view panel_name, bool visible, bool immediate) {
    if (const Ref<PanelType> panel = GetPanel(panel_name)) panel->SetVisible(visible, immediate);
  }
  void HideAll(bool immediate) {
    for (const Ref<PanelType>& panel : panels_) {
      if (panel) panel->SetVisible(false, immediate);
    }
  }

  void Awake() override {
    for (Page& page : pages) page.Initialize();
    screenSize_ = screen::size();
  }
  void Update() override {
    if (std::exchange(screenSize_, screen::size()) != screen::size()) onScreenResize();
  }

 protected:
  virtual void BeforeSwitch() {}
  // Raises `onShowPage`, amid whatever else the manager does for a page.
  virtual void Announce(const Page& page) = 0;

  const std::vector<Ref<PanelType>>& panels() const { return panels_; }

  void CollectPanels() {
    panels_.clear();
    AddPanelsUnder(this->object());
    for (const Ref<Transform>& root : UImodules) {
      if (root) AddPanelsUnder(root->object());
    }
    if (application::isEditor()) std::ranges::sort(panels_, {}, [](auto panel) { return panel->name(); });
  }

 private:
  template <class Member, class Wanted>
  const Page* FindPageBy(Member member, Wanted wanted) const {
    const auto found = std::ranges::find(pages, wanted, member);
    return found != pages.end() ? &*found : nullptr;
  }

  void AddPanelsUnder(SceneObject& root) {
    for (const Ref<PanelType>& panel : root.GetComponentsInChildren<PanelType>(Inactive::Include)) {
      if (std::ranges::count(panels_, panel) == 0) panels_.push_back(panel);
    }
  }

  void SwitchTo(const Page& page, bool immediate) {
    for (const Ref<PanelType>& panel : panels_) {
      if (!panel) continue;
      if (std::ranges::count(page.panels, panel) > 0) {
        panel->SetVisible(true, immediate);
      } else if (!panel->freez && std::ranges::count(page.ignoring_panels, panel) == 0) {
        panel->SetVisible(false, immediate);
      }
    }
    Announce(page);
  }

  // For content, whose actions take one argument.
  void ShowPanel(const std::string& panel_name) { SetPanelVisible(panel_name, true, false); }
  void HidePanel(const std::string& panel_name) { SetPanelVisible(panel_name, false, false); }

  Vector2 screenSize_;
  std::vector<Ref<PanelType>> panels_;
  std::vector<std::size_t> history_;  // places in `pages`
};

}  // namespace Ondrix::UI
