/*
 * Reads, runs, shows and relinks lists of actions bound in content. Reading resolves each target
 * and checks the action and its argument, so mistakes surface at load with their place in the
 * content. What is kept is a reference, an action name and an argument; the action itself is
 * looked up again on each run.
 */
#include "platform/content/action_list.h"

#include <fmt/format.h>

#include "platform/content/instance.h"
#include "platform/content/suggestion.h"
#include "platform/content/type_table.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

Object& ResolveTarget(const Node& path, const TypeInfo& type, const ReadContext& context) {
  Ref<SceneObject> object;
  ValueOf(object).Read(path, context);
  if (!object) path.Fail("an action needs a target; write . for this object");
  Object* target = FindPart(*object, type);
  if (!target) path.Fail(fmt::format("'{}' has no {}", object->Path(), type.name()));
  return *target;
}

}  // namespace

void ActionList::operator()() const {
  for (const Call& call : calls_) {
    const Instance target = Instance::Of(call.target.get());
    if (!target) continue;
    const Bound<ActionInfo> action = target.type->FindAction(target.self, call.action);
    // The guard surrounds each call separately, so one action that throws doesn't stop those after
    // it.
    log::Guard([&] { action.info->invoke(action.owner, call.argument); });
  }
}

void ValueTraits<ActionList>::Read(ActionList& value, const Node& node, const ReadContext& context) {
  // Reading replaces the list and doesn't add to it.
  value.calls_.clear();
  for (const Node& item : node.items()) {
    item.AllowKeys({"target", "call", "with"});
    const Node& call = item["call"];
    // Splits at the last dot: Door.Slam gives the type Door and the action Slam.
    const std::size_t dot = call.AsText().rfind('.');
    if (dot == std::string::npos) call.Fail("name a type and its action, as in Door.Slam");
    const TypeInfo& type = TypeTable::Instance().Get(call.AsText().substr(0, dot), call);
    const std::string name = call.AsText().substr(dot + 1);

    Object& target = ResolveTarget(item["target"], type, context);
    const Instance instance = Instance::Of(&target);
    // Searches from the target's own type, just as a run does later.
    const Bound<ActionInfo> action = instance.type->FindAction(instance.self, name);
    if (!action) {
      call.Fail(fmt::format("{} has no action '{}'{}", type.name(), name, Suggestion(name, type.ActionNames())));
    }

    // A missing 'with' becomes a null node, which Show leaves out again.
    const Node argument = item.Find("with") ? item["with"] : Node();
    detail::LoadAt(item, [&] { action.info->check(argument); });
    value.calls_.push_back({target, name, argument});
  }
}

Node ValueTraits<ActionList>::Show(const ActionList& value) {
  Node list = Node::List();
  for (const ActionList::Call& call : value.calls_) {
    const Instance target = Instance::Of(call.target.get());
    if (!target) continue;
    Node item = Node::Map();
    item.Set("target", detail::ShowReference(call.target.get()));
    // The written type name isn't stored, so this shows the target's own type.
    item.Set("call", Node::Text(fmt::format("{}.{}", target.type->name(), call.action)));
    if (!call.argument.isNull()) item.Set("with", call.argument);
    list.Append(std::move(item));
  }
  return list;
}

void ValueTraits<ActionList>::Relink(ActionList& value, CopyMap map) {
  // Qualified because this member function hides the namespace's Relink.
  for (ActionList::Call& call : value.calls_) platform::Relink(call.target, map);
}

}  // namespace platform
