#pragma once

namespace Ondrix::Jobs {

// What a pass of the self-update job hands to its subscribers.
struct Updater {
  float deltaTime() const;

  // Set it to ask for another pass in the same frame.
  bool repeate = false;
  int frameID = 0;
};

// The bookkeeping half of `ISelfUpdate`. `Behaviour` and `GameEntity` supply it, so a subclass of either that also
// derives from `ISelfUpdate` has only `UpdateFrame` left to write.
class UpdateState {
 public:
  virtual ~UpdateState() = default;

  virtual bool readyForUpdate() const = 0;
  virtual void set_readyForUpdate(bool isReady) = 0;
  virtual void MakeUnupdated() = 0;

  // Brings a self-updating object up to date for one that depends on it. The pass then skips it.
  void SureToUpdate(Updater& updater);

  // The pass in which it was last updated.
  int updateID = 0;
};

class ISelfUpdate : public virtual UpdateState {
 public:
  virtual void UpdateFrame(Updater& updater) = 0;
};

}  // namespace Ondrix::Jobs
