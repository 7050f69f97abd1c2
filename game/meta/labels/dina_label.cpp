/*
 * Builds a label's string by putting live game values in place of the placeholders in a text.
 * UpdateLabel takes the raw text from GetText, applies the masks in order and hands the result to
 * the text targets found in Awake. A mask draws its value from the table in Word or, if it is an
 * item mask, from GetItemWord. UpdateLabel runs on enabling, on the ItemCounter refresh signal
 * and, with `update` set, on a timer.
 */
#include "game/meta/labels/dina_label.h"

#include <map>

#include "framework/ui/localization/localization_assistant.h"
#include "game/gameplay/run/score_manager.h"
#include "game/meta/daily/daily_reward_manager.h"
#include "game/meta/daily/daily_reward_task.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "platform/content/type.h"
#include "platform/data/format.h"
#include "platform/data/regex.h"
#include "platform/data/strings.h"
#include "platform/scene/time.h"
#include "platform/system/application.h"

namespace {

// The timer says "Ready" in English; on the label it speaks the player's language.
std::string DailyRewardTime() {
  const std::string timer = DailyRewardManager::Instance()->GetTimer();
  return timer == DailyRewardTask::kReady ? LocalizationAssistant::Instance()->Item("daily/ready") : timer;
}

// Finds the name in a table of functions that is built once, on first use. The function itself
// runs at each call, so the value is current. Names must match exactly, spaces and capitals
// included.
std::string Word(const std::string& name) {
  static const std::map<std::string, std::string (*)()> words = {
      {"CurLevel", [] { return ToText(CurrentUser::Instance()->lastlevelIndex + std::int64_t{1}); }},
      {"DailyRewardTime", DailyRewardTime},
      {"ProductName", [] { return application::productName(); }},
      {"ProductVersion", [] { return application::version(); }},
      {"ProductCompany", [] { return application::companyName(); }},
      {"Best Score CurMode",
       [] { return CurrentUser::Instance() ? ToText(ScoreManager::Instance()->GetCurModeBestScore()) : ""; }},
      {"Total Kill", [] { return CurrentUser::Instance() ? ToText(CurrentUser::Instance()->totalKillCount) : ""; }},
  };
  const auto word = words.find(name);
  if (word == words.end()) throw ContentError("a label asks for '" + name + "', which is no game value");
  return word->second();
}

}  // namespace

void DinaLabel::Mask::Describe(Type<Mask>& type) {
  type.Field("key", &Mask::key).Field("value", &Mask::value).Field("item", &Mask::item);
}

void DinaLabel::Describe(Type<DinaLabel>& type) {
  type.Base<Component>()
      .Field("localized", &DinaLabel::localized)
      .Field("key", &DinaLabel::key)
      .Field("text", &DinaLabel::text)
      .Field("masks", &DinaLabel::masks)
      .Field("update", &DinaLabel::update)
      .Field("delay", &DinaLabel::delay);
}

// "item:Diamond" gives the count of Diamond. The two fallback texts tell the causes apart: "{N/A}"
// for a key that isn't of the form "item:Name", "{WrongKey}" for an unknown item or a missing
// profile.
std::string DinaLabel::GetItemWord(const std::string& key) {
  static const Regex itemWordFormat("^(?<key>[A-Za-z]+):(?<value>[A-Za-z]+)");
  const std::optional<Regex::Match> match = itemWordFormat.Search(key);
  if (!match || match->Group("key") != "item") return "{N/A}";
  const std::optional<ItemID> item = ParseEnum<ItemID>(match->Group("value"));
  return item && CurrentUser::Instance() ? ToText(CurrentUser::Instance()->Item(*item)) : "{WrongKey}";
}

std::string DinaLabel::GetText() const { return localized ? LocalizationAssistant::Instance()->Item(key) : text; }

void DinaLabel::UpdateLabel() {
  std::string shown = GetText();
  for (const Mask& mask : masks) {
    // The value is worked out even if the text lacks the placeholder, so an unknown name throws
    // either way.
    shown = strings::Replace(shown, "{" + mask.key + "}", mask.item ? GetItemWord(mask.key) : Word(mask.value));
  }
  Set(shown);
}

void DinaLabel::Awake() {
  // Collected before the subscription below, because a refresh writes through targets_.
  targets_ = Ondrix::UI::TextTargets::Of(object());
  ItemCounter::refresh.Add(this, &DinaLabel::UpdateLabel);
}

void DinaLabel::Update() {
  // With a delay of 0.2, a refresh at 10.0 s allows the next from about 10.2 s. The wait restarts
  // from the present time, so a long frame brings one refresh and no catching up.
  if (!update || time::unscaledNow() < lastTime_ + delay) return;
  lastTime_ = time::unscaledNow();
  UpdateLabel();
}
