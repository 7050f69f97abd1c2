#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace platform {

struct MovingPicture;
class VideoPlayer;

namespace web {
class Request;
}

// The web-video plug-in. This local one fetches an http or https address and plays it in `videoPlayer` when it is an
// animated GIF; anything else it reports as a failed download. Every answer comes at the start of a later frame. It
// loads only while it is enabled, so it belongs on an object that stays active.
class WebVideoPlayer final : public Component {
 public:
  static void Describe(Type<WebVideoPlayer>& type);

  static constexpr std::size_t kMaxBytes = 2 << 20;
  // Of all frames together, since they are kept decoded.
  static constexpr std::int64_t kMaxPixels = 4 << 20;
  static constexpr double kTimeoutSeconds = 10;

  // Draws what plays.
  Ref<VideoPlayer> videoPlayer;

  // With the address, once its video has begun to play.
  Event<std::string> onUrlReady;
  // True when a download failed; false when one succeeded.
  static inline Event<bool> onDownloadFailed;

  // Replaces whatever plays or loads.
  void PlayUrl(const std::string& address);
  void Play();
  void Pause();

  WebVideoPlayer();
  ~WebVideoPlayer() override;

  void Update() override;

 private:
  void Answer(std::uint64_t request, std::shared_ptr<const MovingPicture> picture);

  std::string address_;
  std::unique_ptr<web::Request> request_;
  // Tells an answer of a replaced request from the latest one.
  std::uint64_t requestCount_ = 0;
};

}  // namespace platform
