#pragma once

#include <optional>
#include <string>

#include "framework/vocabulary.h"
#include "platform/base/callback.h"
#include "platform/data/json.h"
#include "platform/system/date.h"

namespace platform {
struct XmlElement;
}

// Something that `TrueTime` calls at the moments it asks for.
class ScheduledTask : public Object {
 public:
  struct NextCall {
    NextCall(Callback<> due, DateTime at) : time(at), action(std::move(due)) {}
    // These two count from `TrueTime::Now`.
    NextCall(Callback<> due, TimeSpan span);
    NextCall(Callback<> due, float spanSeconds) : NextCall(std::move(due), TimeSpan::FromSeconds(spanSeconds)) {}

    DateTime time;
    // Runs at every tick from `time` on, until it sets another call or unschedules the task.
    Callback<> action;
  };

  // Tasks with the same one replace each other.
  std::optional<std::string> uniqueID;
  // Without one, the task leaves the service.
  std::optional<NextCall> nextCall;

  void Initialize(DateTime dateTime) { nextCall = OnStart(dateTime); }
  void Update(DateTime currentTime);

  virtual void Serialize(XmlElement& /*xml*/) const {}
  virtual void Deserialize(const XmlElement& /*xml*/) {}
  virtual Json Serialize() const { return Json::Object(); }
  virtual void Deserialize(const Json& /*json*/) {}

 protected:
  virtual std::optional<NextCall> OnStart(DateTime time) = 0;

  // `when` is a moment, a span or a number of seconds.
  template <class When>
  void SetNextCall(Callback<> action, When when) {
    nextCall.emplace(std::move(action), when);
  }
};
