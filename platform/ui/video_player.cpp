/*
 * Steps through the frames of a picture by unscaled time and copies the current one into a single
 * texture, which a quad fitted into the rectangle shows. The mesh depends only on the picture's
 * shape, the area and the colour, so a new frame rewrites just the texture.
 */
#include "platform/ui/video_player.h"

#include <algorithm>

#include "platform/content/type.h"
#include "platform/render/moving_picture.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"
#include "platform/ui/ui_rect.h"

namespace platform {

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
  type.Base<Graphic>().State("isPlaying", &VideoPlayer::isPlaying_).State("frame", &VideoPlayer::frame_);
}

void VideoPlayer::set_picture(std::shared_ptr<const MovingPicture> picture) {
  picture_ = std::move(picture);
  isPlaying_ = false;
  shownFor_ = 0;
  texture_ = picture_ ? std::make_shared<Texture>(picture_->width(), picture_->height()) : nullptr;
  if (picture_) ShowFrame(0);
  MarkMeshDirty();
}

void VideoPlayer::Update() {
  if (!isPlaying_ || !picture_) return;
  shownFor_ += time::unscaledDelta();
  int next = frame_;
  // A long frame of the game may pass over several of the picture's.
  while (shownFor_ >= picture_->frames[next].seconds) {
    // The remainder carries over: with frames of 0.1 seconds, 0.25 seconds pass two and leave
    // 0.05.
    shownFor_ -= picture_->frames[next].seconds;
    next = (next + 1) % static_cast<int>(picture_->frames.size());
  }
  if (next != frame_) ShowFrame(next);
}

void VideoPlayer::ShowFrame(int frame) {
  frame_ = frame;
  texture_->Write(0, 0, picture_->frames[frame].bitmap);
}

void VideoPlayer::PopulateMesh(VertexBuilder& builder) {
  const Rect area = uiRect().rect();
  if (!picture_ || area.empty()) return;
  const Vector2 shape(picture_->width(), picture_->height());
  // The smaller ratio fits the whole picture: 100 by 100 in 400 by 200 is doubled, and half of
  // that is 100 each way.
  const Vector2 half = shape * std::min(area.width / shape.x, area.height / shape.y) / 2.0f;
  builder.AddQuad(Rect::FromCorners(area.center() - half, area.center() + half), ToColor32(color()));
}

}  // namespace platform
