/*
 * Loads one GIF at a time and hands it to the video player. `PlayUrl` starts a request, `Update`
 * polls and decodes it, and `Answer`, posted through `replies`, delivers the picture and the
 * events. All three share `requestCount_`, by which an answer for a replaced address is dropped.
 */
#include "platform/plugins/web_video.h"

#include <fmt/core.h>

#include <set>
#include <string_view>

#include "platform/base/log.h"
#include "platform/content/type.h"
#include "platform/render/moving_picture.h"
#include "platform/system/replies.h"
#include "platform/system/web.h"
#include "platform/ui/video_player.h"

namespace platform {
namespace {

// The promotion asks for the same videos again and again: only the first failure of each is worth a line.
void WarnOnce(const std::string& address, std::string_view reason) {
  static std::set<std::string> named;
  // `insert` reports true only for an address not yet in the set, which lasts as long as the
  // program.
  if (named.insert(address).second) log::Warning(fmt::format("The video {} cannot be played: {}", address, reason));
}

}  // namespace

void WebVideoPlayer::Describe(Type<WebVideoPlayer>& type) {
  type.Base<Component>()
      .Field("videoPlayer", &WebVideoPlayer::videoPlayer)
      .State("address", &WebVideoPlayer::address_)
      .Action("PlayUrl", &WebVideoPlayer::PlayUrl)
      .Action("Play", &WebVideoPlayer::Play)
      .Action("Pause", &WebVideoPlayer::Pause);
}

WebVideoPlayer::WebVideoPlayer() = default;
WebVideoPlayer::~WebVideoPlayer() = default;

void WebVideoPlayer::PlayUrl(const std::string& address) {
  address_ = address;
  request_.reset();
  videoPlayer->set_picture(nullptr);
  // Raised for a refused address too, so that an answer already posted for an earlier one no
  // longer matches.
  const std::uint64_t request = ++requestCount_;
  if (web::IsWebAddress(address)) {
    request_ =
        std::make_unique<web::Request>(address, web::Limits{.maxBytes = kMaxBytes, .timeoutSeconds = kTimeoutSeconds});
  } else {
    WarnOnce(address, "it is not on the web");
    replies::Post(this, [this, request] { Answer(request, nullptr); });
  }
}

void WebVideoPlayer::Play() { videoPlayer->Play(); }

void WebVideoPlayer::Pause() { videoPlayer->Pause(); }

// Decoding takes the frame in which the download ends, and the answer the next.
void WebVideoPlayer::Update() {
  if (!request_ || !request_->isDone()) return;
  // Moving the request out empties `request_`, so the next `Update` returns at once and each
  // result is handled once.
  const std::unique_ptr<web::Request> done = std::move(request_);
  std::shared_ptr<const MovingPicture> picture;
  if (!done->succeeded()) {
    WarnOnce(address_, done->error());
  } else if (std::optional<MovingPicture> decoded = MovingPicture::DecodeGif(done->bytes(), kMaxPixels)) {
    picture = std::make_shared<const MovingPicture>(std::move(*decoded));
  } else {
    WarnOnce(address_, fmt::format("it is not an animated GIF of {} pixels at most", kMaxPixels));
  }
  // The number is copied now: a `PlayUrl` that comes before the reply raises the count, and
  // `Answer` ignores this picture.
  replies::Post(this, [this, request = requestCount_, picture] { Answer(request, picture); });
}

void WebVideoPlayer::Answer(std::uint64_t request, std::shared_ptr<const MovingPicture> picture) {
  if (request != requestCount_) return;
  // A null picture stands for every kind of failure.
  if (!picture) return onDownloadFailed(true);
  videoPlayer->set_picture(std::move(picture));
  videoPlayer->Play();
  onDownloadFailed(false);
  onUrlReady(address_);
}

}  // namespace platform
