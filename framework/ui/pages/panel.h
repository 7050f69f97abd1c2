#pragma once

#include "framework/vocabulary.h"
#include "platform/content/type.h"

namespace Ondrix::UI {

// What the panels of both page managers share. `Self` is the panel's own class: each has a count of its own.
template <class Self>
class Panel : public Component {
 public:
  static void Describe(Type<Panel>& type) {
    type.template Base<Component>().State("freez", &Panel::freez).State("isPlaying", &Panel::isPlaying);
  }

  // How many panels are playing a clip. Pages do not switch meanwhile.
  static inline int uiAnimation = 0;

  static bool IsAnyPlaying() { return uiAnimation > 0; }
  // For a routine to yield. It costs no frame when no panel moves.
  static WaitWhile WaitUntilStill() { return {&IsAnyPlaying}; }

  ~Panel() override { set_isPlaying(false); }

  // Page switches do not hide a frozen panel. It thaws whenever it is enabled.
  bool freez = false;

  bool isPlaying() const { return _isPlaying; }
  void set_isPlaying(bool isPlaying) {
    if (std::exchange(_isPlaying, isPlaying) != isPlaying) uiAnimation += isPlaying ? 1 : -1;
  }

  void OnEnable() override { freez = false; }

 protected:
  // Held by a clip's routine, so that one that is cut short lets go of the count too.
  class Playing {
   public:
    explicit Playing(Panel& panel) : panel_(panel) { panel.set_isPlaying(true); }
    Playing(const Playing&) = delete;
    Playing& operator=(const Playing&) = delete;
    ~Playing() {
      if (panel_) panel_->set_isPlaying(false);
    }

   private:
    Ref<Panel> panel_;
  };

 private:
  bool _isPlaying = false;
};

}  // namespace Ondrix::UI
