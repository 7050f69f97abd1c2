#pragma once

#include <functional>

#include "framework/vocabulary.h"

namespace Ondrix::UI {

// Something that redraws itself after a page switch or a change of language. Its class is also an `Object`.
class IUIRefresh {
 public:
  virtual ~IUIRefresh() = default;

  virtual bool enabled() const = 0;
  virtual void Refresh() = 0;
};

// For a class that would rather own a refresher than be one.
class UIRefresh final : public Object, public IUIRefresh {
 public:
  explicit UIRefresh(std::function<void()> refresh, std::function<bool()> enabled = {})
      : _refresh(std::move(refresh)), _enabled(std::move(enabled)) {}

  bool enabled() const override { return !_enabled || _enabled(); }
  void Refresh() override { _refresh(); }

 private:
  std::function<void()> _refresh;
  std::function<bool()> _enabled;
};

// The registry, which works with or without a `UIManager` in the scene.

// While set, `RefreshUI` does nothing.
inline bool uiRefreshMute = false;

// Each addition counts, and each removal takes back one. During a pass both wait for its end, and what is added then
// is refreshed at once. A destroyed object drops out by itself.
void AddRefresh(Ref<IUIRefresh> refresh);
void RemoveRefresh(Ref<IUIRefresh> refresh);
// Refreshes the enabled ones in the order they were added, and logs what they throw. Does nothing during a pass.
void RefreshUI();

}  // namespace Ondrix::UI
