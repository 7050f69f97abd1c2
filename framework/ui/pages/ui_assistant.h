#pragma once

#include <string>

#include "framework/ui/pages/cpanel.h"
#include "framework/ui/pages/page.h"
#include "framework/ui/pages/page_manager.h"

// `UIAssistant::Page`.
struct UIAssistantPage : Ondrix::UI::BasicPage<CPanel> {
  static void Describe(Type<UIAssistantPage>& type);

  static constexpr const char* kKeepMusic = "-";

  std::string soundtrack = kKeepMusic;
};

// The page manager that the game drives. A flow waits between its steps with `co_yield CPanel::WaitUntilStill()`.
class UIAssistant : public Ondrix::UI::PageManager<UIAssistant, UIAssistantPage, CPanel> {
 public:
  static void Describe(Type<UIAssistant>& type);

  // Set by pop-ups and flows around their own steps. The manager itself pays it no heed.
  static inline bool ProtectPreviousPage = false;

  // While this holds, buttons, the back key and flows must not switch pages.
  static bool IsBusy() { return ProtectPreviousPage || CPanel::IsAnyPlaying(); }

  // Collects the panels. It is done before the first frame, and needed again only for panels made since.
  void ArraysConvertation() { CollectPanels(); }

  void Start() override;

 private:
  void Announce(const Page& page) override;
};
