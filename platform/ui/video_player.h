#pragma once

#include <memory>

#include "platform/content/asset.h"
#include "platform/ui/graphic.h"

namespace platform {

struct MovingPicture;
class Texture;

// Plays a moving picture in its rectangle, whole and in its own shape, round and round in real time while it is
// enabled. Without a picture it draws nothing.
class VideoPlayer final : public Graphic {
 public:
  static void Describe(Type<VideoPlayer>& type);

  // From its first frame, paused.
  void set_picture(std::shared_ptr<const MovingPicture> picture);
  const std::shared_ptr<const MovingPicture>& picture() const { return picture_; }

  bool isPlaying() const { return isPlaying_; }
  void Play() { isPlaying_ = true; }
  void Pause() { isPlaying_ = false; }
  int frame() const { return frame_; }

  Texture* texture() const override { return texture_.get(); }
  void Update() override;

 protected:
  void PopulateMesh(VertexBuilder& builder) override;

 private:
  void ShowFrame(int frame);

  std::shared_ptr<const MovingPicture> picture_;
  AssetRef<Texture> texture_;
  bool isPlaying_ = false;
  int frame_ = 0;
  double shownFor_ = 0;
};

}  // namespace platform
