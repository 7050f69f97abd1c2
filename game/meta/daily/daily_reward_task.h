#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/meta/daily/reward_item.h"
#include "game/meta/time/scheduled_task.h"

class CurrentUser;

// The daily reward's cooldown. Its end is kept in the profile.
class DailyRewardTask : public ScheduledTask, public std::enable_shared_from_this<DailyRewardTask> {
 public:
  static constexpr std::string_view kReady = "Ready";
  static constexpr std::string_view kUnknown = "...";

  explicit DailyRewardTask(Ref<CurrentUser> profile);

  TimeSpan delay;
  Ref<CurrentUser> user;
  // Empty when the reward can be claimed.
  std::optional<DateTime> nextReward;

  // A stored time that cannot be read means no cooldown.
  void Load() { Load(*user); }
  void Load(CurrentUser& profile);

  // Whether a reward waits to be claimed.
  bool IsGetWaitting() const;
  // Credits the reward and starts the cooldown, in one write of the profile. The counters keep the old amount until
  // their next refresh.
  void Get(RewardItem reward);
  // As "02:05:09", "05:09" or "09", or else `kReady` or `kUnknown`.
  std::string GetTimer() const;

  void Serialize(XmlElement& xml) const override;
  void Deserialize(const XmlElement& xml) override;
  Json Serialize() const override;
  void Deserialize(const Json& json) override;

 protected:
  std::optional<NextCall> OnStart(DateTime time) override;

 private:
  std::string RewardKey() const { return *uniqueID + "time"; }
  void Save();
  void Update();
};
