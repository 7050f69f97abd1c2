#pragma once

#include "platform/base/callback.h"

// The ads plug-in. Every callback comes at the start of a later frame.
namespace platform::ads {

enum class ShowResult { Failed, Skipped, Finished };

class Ad {
 public:
  virtual ~Ad() = default;

  virtual void Load(Callback<bool> onLoaded) = 0;
  virtual bool IsReady() const = 0;
};

// Stays on the screen, across scenes, until it is hidden.
class Banner : public Ad {
 public:
  virtual void Show(Callback<> onShown) = 0;
  virtual void Hide() = 0;
};

// Takes all input until the player closes it. Showing it uses it up: the next one must be loaded.
class FullScreenAd : public Ad {
 public:
  virtual void Show(Callback<ShowResult> onClosed) = 0;
};

class Client {
 public:
  virtual ~Client() = default;

  // No ad loads before this has succeeded.
  virtual void Initialize(Callback<bool> onInitialized) = 0;

  virtual Banner& banner() = 0;
  virtual FullScreenAd& interstitial() = 0;
  virtual FullScreenAd& rewarded() = 0;
};

// Lives as long as the process. It shows the test ads of templates/Plugins/ and sends nothing anywhere.
Client& client();

}  // namespace platform::ads
