/*
 * Lets a console user move through the scene tree one object at a time. Execute hands the words to
 * RunSublogic and falls back to the help text when that returns nothing. The sub-commands share
 * currentObject, so a select in one line decides what list, details and destroy act on in the
 * next. They are coroutines, so they read the selection when they are stepped, not when Execute
 * returns them.
 */
#include "framework/devtools/console/scene_research.h"

#include <fmt/format.h>

#include <exception>

#include "framework/devtools/console/kconsole.h"
#include "platform/content/type.h"
#include "platform/data/format.h"
#include "platform/data/json.h"
#include "platform/data/strings.h"
#include "platform/data/utf8.h"
#include "platform/scene/scene.h"

namespace Ondrix::Console {
namespace {

constexpr char kRootName[] = "@Root";

std::string NameOf(const Ref<SceneObject>& object) { return object ? object->name : kRootName; }

std::string IsSelected(const Ref<SceneObject>& object) { return KConsole::Success(NameOf(object) + " is selected"); }

// Null is tested first, scalars become plain text, and anything with inner structure is written as
// JSON.
std::string TextOf(const Node& value) {
  if (value.isNull()) return "null";
  return value.isScalar() ? value.AsText() : Json::FromNode(value).ToString();
}

// A line for each field that can be read.
std::string Members(Component& component) {
  std::vector<std::string> lines;
  // The cast to void* gives the start of the whole object, whichever base the reference points to,
  // and that address is passed on as the owner of the fields.
  component.type().ForEachField(dynamic_cast<void*>(&component), [&](const FieldInfo& field, void* owner) {
    // The try sits inside the callback, so a field that throws drops out alone and the walk goes
    // on to the next.
    try {
      field.Visit(owner, Access::Read, [&](const Value& value) {
        lines.push_back(fmt::format("   {}: {}", field.name, TextOf(value.Show())));
      });
    } catch (const std::exception&) {
      // Left out, as the window cannot show it.
    }
  });
  return strings::Join(lines, "\n");
}

}  // namespace

void SceneResearch::Describe(Type<SceneResearch>& type) { type.Base<ICommand>(); }

SceneResearch::SceneResearch() {
  // The keys are the words typed after "scene"; a new sub-command needs an entry here and a line
  // in Help.
  sublogics["list"] = &SceneResearch::ListOfChilds;
  sublogics["select"] = &SceneResearch::SelectChild;
  sublogics["details"] = &SceneResearch::PrintDetails;
  sublogics["destroy"] = &SceneResearch::DestroySelected;
}

TextRoutine SceneResearch::Execute(std::vector<std::string> args) {
  if (std::optional<TextRoutine> logic = RunSublogic(*this, args)) return std::move(*logic);
  return ShowHelp();
}

std::optional<std::string> SceneResearch::Help() const {
  // The placeholders stay in the string for the calls below, which turn it into lines such as
  // "scene list - show list of child objects".
  const std::string format = GetName() + " {0} - {1}\n";
  return Format(format, "list", "show list of child objects") +
         Format(format, "select @3", "select third child object") +
         Format(format, "select @root", "select root of the scene") +
         Format(format, "select @parent", "select parent object") +
         Format(format, "select ABC", "select child object with ABC name") +
         Format(format, "details", "show details of selected object") +
         Format(format, "destroy", "destroy selected object");
}

// value() cannot throw here, because Help above returns a text on its only path.
TextRoutine SceneResearch::ShowHelp() { co_yield Help().value(); }

std::vector<Ref<SceneObject>> SceneResearch::Childs(Ref<SceneObject> object) {
  std::vector<Ref<SceneObject>> childs;
  if (!object) {
    for (const Ref<Transform>& root : scene::roots()) {
      if (!root->object().survivesLoads()) childs.emplace_back(root->object());
    }
  } else {
    for (const Ref<Transform>& child : object->transform().children()) childs.emplace_back(child->object());
  }
  return childs;
}

TextRoutine SceneResearch::ListOfChilds(std::vector<std::string> /*args*/) {
  // All lines are built before the first yield. Output is spread over frames, and this way it
  // shows the children as they were at one moment, even if some vanish meanwhile.
  std::vector<std::string> lines = {KConsole::Success(Format("Childs of {0}", NameOf(currentObject)))};
  const std::vector<Ref<SceneObject>> childs = Childs(currentObject);
  if (childs.empty()) lines.emplace_back("None...");
  for (std::size_t index = 0; index < childs.size(); ++index) {
    // The number is the zero-based index that SelectChild takes after "@".
    lines.push_back(fmt::format("{}. {}", index, childs[index]->name));
  }
  for (std::string& line : lines) co_yield std::move(line);
}

// The words form a path, walked one per step: "select @root Level Door" goes to the root, then to
// its child Level, then to Level's child Door. An error ends the walk, but the steps already taken
// stay selected.
TextRoutine SceneResearch::SelectChild(std::vector<std::string> args) {
  if (args.empty()) {
    co_yield KConsole::Error(
        "scene select @1 - to select a child with index # 1\n"
        "scene select @root - to select the root\n"
        "scene select @parent - to select a parent\n"
        "scene select ABC - to select a child with ABC name");
    co_return;
  }
  for (const std::string& word : args) {
    // The alias stays empty without "@", so a child named "root" can still be selected by name.
    // Lower case makes "@Root" and "@ROOT" the same.
    const std::string alias = word.starts_with('@') ? utf8::ToLower(word.substr(1)) : "";
    if (alias == "root") {
      currentObject = {};
      co_yield IsSelected(currentObject);
      continue;
    }
    if (alias == "parent") {
      // An object at the top climbs with "@root" only.
      const Ref<Transform> parent = currentObject ? currentObject->transform().parent() : Ref<Transform>();
      if (!parent) {
        co_yield KConsole::Error("@Root is already selected");
        co_return;
      }
      currentObject = Ref<SceneObject>(parent->object());
      co_yield IsSelected(currentObject);
      continue;
    }

    // Only a child needs children to choose from.
    const std::vector<Ref<SceneObject>> childs = Childs(currentObject);
    if (childs.empty()) {
      co_yield KConsole::Error("Current object doesn't have any childs");
      co_return;
    }
    Ref<SceneObject> chosen;
    if (word.starts_with('@')) {
      const std::optional<int> index = ParseInt(alias);
      if (!index) {
        co_yield KConsole::Error("Wrong format!");
        co_return;
      }
      // With three children, @0 to @2 are accepted and @3 is refused.
      if (*index < 0 || static_cast<std::size_t>(*index) >= childs.size()) {
        co_yield KConsole::Error("Out or range!");
        co_return;
      }
      chosen = childs[*index];
    } else {
      // Names are compared whole and in the same case. Among children with equal names the first
      // wins; the others can be reached by index.
      const auto named = std::ranges::find(childs, word, [](const Ref<SceneObject>& child) { return child->name; });
      if (named == childs.end()) {
        co_yield KConsole::Error("The child is not found");
        co_return;
      }
      chosen = *named;
    }
    currentObject = chosen;
    co_yield IsSelected(currentObject);
  }
}

TextRoutine SceneResearch::PrintDetails(std::vector<std::string> /*args*/) {
  if (!currentObject) {
    co_yield KConsole::Error("Can't show details of @Root");
    co_return;
  }
  co_yield KConsole::Success("Details of " + currentObject->name);
  const Ref<SceneObject> object = currentObject;
  std::vector<Ref<Component>> components;
  // The list is filled in one go between two yields, so components added in later frames do not
  // shift the loop below.
  for (std::size_t index = 0; index < object->componentCount(); ++index)
    components.emplace_back(object->component(index));
  for (const Ref<Component>& component : components) {
    co_yield KConsole::Alias(component->type().name());
    co_yield Members(*component);
  }
}

TextRoutine SceneResearch::DestroySelected(std::vector<std::string> /*args*/) {
  if (!currentObject) {
    co_yield KConsole::Error("@Root can't be removed");
    co_return;
  }
  // Read before Destroy, because the parent becomes the next selection.
  const Ref<Transform> parent = currentObject->transform().parent();
  Destroy(currentObject);
  co_yield KConsole::Success(currentObject->name + " is removed");
  // An object at the top has no parent, so the selection falls back to the root.
  currentObject = parent ? Ref<SceneObject>(parent->object()) : Ref<SceneObject>();
  co_yield IsSelected(currentObject);
}

}  // namespace Ondrix::Console
