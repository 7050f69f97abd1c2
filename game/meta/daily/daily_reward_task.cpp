/*
 * Keeps the cooldown as one optional time: empty means that nothing has to be waited for,
 * otherwise it is the moment the next reward falls due. Get sets it, schedules the task and saves
 * it together with the credit. The schedule learns from OnStart when to call, and Update clears
 * the time once it has passed. Until TrueTime knows the time, no reward can be claimed.
 */
#include "game/meta/daily/daily_reward_task.h"

#include <fmt/format.h>

#include <cmath>

#include "game/gameplay/project.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "game/meta/time/true_time.h"
#include "platform/data/format.h"
#include "platform/data/xml.h"

DailyRewardTask::DailyRewardTask(Ref<CurrentUser> profile)
    : delay(TimeSpan::FromMinutes(Project::Instance()->dailyRewardMinute)), user(profile) {
  // RewardKey builds the profile key from this, as "DailyRewardtime", so another value would no
  // longer find the cooldowns already stored.
  uniqueID = "DailyReward";
}

void DailyRewardTask::Load(CurrentUser& profile) { nextReward = DateTime::ParseTicks(profile.Item(RewardKey())); }

void DailyRewardTask::Save() {
  user->set_Item(RewardKey(), nextReward ? ToText(nextReward->ticks) : "");
  user->Save();
}

bool DailyRewardTask::IsGetWaitting() const { return TrueTime::IsKnown() && !nextReward; }

void DailyRewardTask::Get(RewardItem reward) {
  // A second call during the cooldown ends here, since nextReward is already set.
  if (!IsGetWaitting()) return;
  nextReward = TrueTime::Now() + delay;
  // After nextReward is set, as OnStart needs it. shared_from_this requires that a shared_ptr owns
  // the task, as in DailyRewardManager.
  TrueTime::Schedule(shared_from_this());
  // Before the credit, so that the counters do not give the surprise away.
  ItemCounter::RefreshAll();

  user->AddItem(reward.itemId, reward.rewardCount);
  Save();
}

std::string DailyRewardTask::GetTimer() const {
  if (!TrueTime::IsKnown()) return std::string(kUnknown);
  // Without a cooldown the span is empty and the text comes out as kReady.
  const TimeSpan left = nextReward ? *nextReward - TrueTime::Now() : TimeSpan();
  if (left.ticks <= 0) return std::string(kReady);
  if (left.ticks >= kTicksPerHour) {
    // The hours come from the whole span and do not wrap at a day: 26 hours, 5 minutes and 9
    // seconds give "26:05:09".
    return Format("{0:00}:{1:00}:{2:00}", left.ticks / kTicksPerHour, left.minutes(), left.seconds());
  }
  if (left.ticks >= kTicksPerMinute) return Format("{0:00}:{1:00}", left.minutes(), left.seconds());
  return Format("{0:00}", left.seconds());
}

std::optional<ScheduledTask::NextCall> DailyRewardTask::OnStart(DateTime) {
  if (!nextReward) return std::nullopt;
  return NextCall({this, &DailyRewardTask::Update}, *nextReward);
}

void DailyRewardTask::Update() {
  if (nextReward && *nextReward <= TrueTime::Now()) {
    nextReward.reset();
    Save();
    ItemCounter::RefreshAll();
  }
  TrueTime::Unschedule(*this);
}

void DailyRewardTask::Serialize(XmlElement& xml) const {
  // Without a cooldown the attribute is left out, and Deserialize takes its absence to mean the
  // same.
  if (nextReward) xml.SetAttribute("time", ToText(nextReward->ticks));
}

void DailyRewardTask::Deserialize(const XmlElement& xml) {
  const std::string* time = xml.FindAttribute("time");
  nextReward = time ? DateTime::ParseTicks(*time) : std::nullopt;
}

Json DailyRewardTask::Serialize() const {
  // Unlike the XML form, this one sets "time" even without a cooldown; reading it back accepts
  // nothing but a number.
  return ScheduledTask::Serialize().Set("time", nextReward ? Json(nextReward->ticks) : Json());
}

void DailyRewardTask::Deserialize(const Json& json) {
  const Json* time = json.Find("time");
  // By way of text, which turns down a number that is no time.
  nextReward = time && time->isNumber() ? DateTime::ParseTicks(fmt::format("{:.0f}", std::trunc(time->AsDouble())))
                                        : std::nullopt;
}
