/*
 * Turns YAML files for scenes and templates into trees of Blueprint objects. Each object starts as
 * a copy of its template, if it names one, and the node's own keys are then laid over it. Children
 * go through the same steps recursively, and may override, remove or reorder what the template
 * brought. Errors are raised on the node that caused them. A BlueprintReader holds the templates
 * and the stack of open files for a single load.
 */
#include "platform/content/blueprint.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/content/suggestion.h"
#include "platform/content/type_table.h"
#include "platform/scene/transform.h"

namespace platform {
namespace {

using Names = std::vector<std::string>;
using Parts = std::vector<Blueprint::Part>;

const Names kProperties = {"active", "layer", "tag", "position", "rotation", "scale"};
const Names kStructureKeys = {"name", "from", "children", "before", "remove"};

bool Holds(const Names& names, const std::string& name) { return std::ranges::find(names, name) != names.end(); }

std::string SceneFile(const std::string& name) { return "scenes/" + name + ".yaml"; }

// Without a slash, rfind gives npos, and npos + 1 is 0, so the whole path comes back.
std::string LastName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

Names ChildNames(const Blueprint& parent) {
  Names names;
  for (const Blueprint& child : parent.children) names.push_back(child.name);
  return names;
}

std::vector<Blueprint>::iterator ChildNamed(Blueprint& parent, const std::string& name, const Node& place) {
  const auto child = std::ranges::find(parent.children, name, &Blueprint::name);
  if (child == parent.children.end()) {
    place.Fail(fmt::format("'{}' has no child '{}'{}", parent.name, name, Suggestion(name, ChildNames(parent))));
  }
  return child;
}

// The parent of what a path such as "Body/Head" names.
Blueprint& ParentOnPath(Blueprint& start, const std::string& path, const Node& place) {
  // For "Body/Arm/Hand" this steps into Body, then Arm, and returns Arm; the last name is not
  // looked up here.
  const std::size_t slash = path.find('/');
  if (slash == std::string::npos) return start;
  return ParentOnPath(*ChildNamed(start, path.substr(0, slash), place), path.substr(slash + 1), place);
}

// Maps merge key by key; anything else, lists included, is replaced whole. Laying {b: {c: 5}} over
// {a: 1, b: {c: 2, d: 3}} gives {a: 1, b: {c: 5, d: 3}}.
void Merge(Node& base, const Node& changes) {
  if (!base.isMap() || !changes.isMap()) {
    base = changes;
    return;
  }
  for (const auto& [key, value] : changes.entries()) {
    if (Node* inherited = base.Find(key)) {
      Merge(*inherited, value);
    } else {
      base.Set(key, value);
    }
  }
}

const TypeInfo& ComponentType(const std::string& key, const Node& place) {
  // Text after a space only tells components of one type apart: "Light left" and "Light right" are
  // both of type Light. Lookups among the parts use the full key.
  const std::string name = key.substr(0, key.find(' '));
  const TypeInfo& type = TypeTable::Instance().Get(name, place);
  if (type.id() == typeid(Transform)) place.Fail("every object has its Transform; write position, rotation and scale");
  if (!type.DerivesFrom(typeid(Component))) place.Fail(name + " is no component");
  if (!type.canCreate()) place.Fail(name + " is abstract; name one of its subclasses");
  return type;
}

Parts::iterator InheritedComponent(Parts& components, const std::string& key, const Node& place) {
  const auto part = std::ranges::find(components, key, &Blueprint::Part::key);
  if (part != components.end()) return part;
  Names keys;
  for (const Blueprint::Part& each : components) keys.push_back(each.key);
  place.Fail(fmt::format("no {} is inherited{}", key, Suggestion(key, keys)));
}

void ApplyComponent(Parts& components, const std::string& key, const Node& node) {
  const TypeInfo& type = ComponentType(key, node);
  auto part = std::ranges::find(components, key, &Blueprint::Part::key);
  // A key with nothing after it is null in YAML and drops the inherited component, so one without
  // fields must be written with {}.
  if (node.isNull()) {
    if (part == components.end()) node.Fail(fmt::format("no {0} is inherited to drop; write '{0}: {{}}' for one", key));
    components.erase(part);
    return;
  }

  if (const Node* replaces = node.Find("replaces")) {
    if (part != components.end()) replaces->Fail(key + " is inherited already; leave 'replaces' out");
    part = InheritedComponent(components, replaces->AsText(), *replaces);
    // The inherited fields stay on the part, so the new type has to be a subclass that still has
    // them.
    if (!type.DerivesFrom(part->type->id())) {
      replaces->Fail(fmt::format("{0} is no subclass of {1}; drop that with '{1}: ~'", key, part->key));
    }
  } else if (part == components.end()) {
    // Here part is the end iterator, so this appends.
    part = components.emplace(part);
  }
  part->key = key;
  part->type = &type;
  part->place = node;
  Merge(part->fields, node);
  // Merge copied this key along with the rest, but it is an instruction and no field of the
  // component.
  part->fields.Erase("replaces");
}

// A key in upper case names a component; so does one that names a component class written in lower case.
bool IsComponentKey(const std::string& key) {
  // The cast matters because isupper is undefined for negative char values.
  if (std::isupper(static_cast<unsigned char>(key[0]))) return true;
  // Properties and structure keys win over a component class of the same name.
  if (Holds(kProperties, key) || Holds(kStructureKeys, key)) return false;
  const TypeInfo* type = TypeTable::Instance().Find(key.substr(0, key.find(' ')));
  return type && type->DerivesFrom(typeid(Component));
}

[[noreturn]] void FailOnKey(const std::string& key, const Node& value) {
  Names keys = kStructureKeys;
  keys.insert(keys.end(), kProperties.begin(), kProperties.end());
  value.Fail("unknown key '" + key + "'" + Suggestion(key, keys));
}

// Serves one load, and reads each template once for it.
class BlueprintReader {
 public:
  const Blueprint& ReadTemplate(const std::string& name, const Node& place) {
    // A template is stored once it is complete, so one that contains itself misses here and is
    // caught by WithFile.
    if (const auto known = templates_.find(name); known != templates_.end()) return known->second;
    Blueprint root;
    WithFile(TemplateFile(name), place, [&](const Node& node) {
      for (const char* key : {"before", "remove"}) {
        if (node.Find(key)) node[key].Fail(fmt::format("only a child can have '{}'", key));
      }
      Apply(root, node, node.Find("name") ? node["name"].AsText() : LastName(name));
    });
    // The copy made by 'from' brings its own entries, so the list runs from the base template to
    // the most derived one.
    root.rootOf.push_back(TemplateFile(name));
    // A std::map keeps its elements in place, so references returned earlier stay valid as more
    // templates are added.
    return templates_[name] = std::move(root);
  }

  Blueprint ReadScene(const std::string& name) {
    Blueprint scene{.name = name};
    WithFile(SceneFile(name), {}, [&](const Node& node) {
      node.AllowKeys({"objects"});
      ApplyChildren(scene, node["objects"]);
    });
    return scene;
  }

 private:
  void WithFile(const std::string& file, const Node& place, FunctionRef<void(const Node&)> use) {
    // If A comes from B and B from A, A is still on the stack when it is asked for again. Without
    // this check the recursion would not end.
    if (Holds(openFiles_, file)) {
      place.Fail(fmt::format("these files contain each other: {}, {}", fmt::join(openFiles_, ", "), file));
    }
    Node node;
    detail::LoadAt(place, [&] { node = LoadYaml(file); });
    openFiles_.push_back(file);
    use(node);
    openFiles_.pop_back();
  }

  void Apply(Blueprint& object, const Node& node, const std::string& name) {
    // This assignment overwrites the whole object, so it must come before the other keys. On an
    // inherited child it also discards what was inherited.
    if (const Node* from = node.Find("from")) object = ReadTemplate(from->AsText(), *from);
    // Set after 'from', whose copy carries the template's name.
    object.name = name;
    for (const auto& [key, value] : node.entries()) {
      if (IsComponentKey(key)) {
        ApplyComponent(object.components, key, value);
      } else if (Holds(kProperties, key)) {
        object.properties.Set(key, value);
      } else if (!Holds(kStructureKeys, key)) {
        FailOnKey(key, value);
      }
    }
    if (const Node* children = node.Find("children")) ApplyChildren(object, *children);
  }

  void ApplyChildren(Blueprint& parent, const Node& list) {
    // Taken before the loop, so items added by this list don't count as inherited: two new items
    // named Crate make two children.
    const Names inherited = ChildNames(parent);
    for (const Node& node : list.items()) ApplyChild(parent, node, inherited);
  }

  // Only an inherited child is overridden, so that one list may hold several objects of a name.
  void ApplyChild(Blueprint& owner, const Node& node, const Names& inherited) {
    if (node.Find("include")) return Include(owner, node, inherited);
    const Node* written = node.Find("name");
    const std::string path = written ? written->AsText() : DefaultName(node);
    const std::string name = LastName(path);
    Blueprint& parent = ParentOnPath(owner, path, node);
    std::vector<Blueprint>& siblings = parent.children;
    if (ReadOr(node, "remove", false)) {
      // Takes the first child of that name, and fails if there is none.
      siblings.erase(ChildNamed(parent, name, node));
      return;
    }

    // An item without a written name is always new. A path into a deeper object may override
    // whatever is there; "Body/Hat" adds a Hat if Body has none.
    const bool mayOverride = written && (&parent != &owner || Holds(inherited, name));
    auto child = mayOverride ? std::ranges::find(siblings, name, &Blueprint::name) : siblings.end();
    // Growing the vector can move its elements, so the iterator is taken anew.
    if (child == siblings.end()) child = siblings.emplace(child);
    Apply(*child, node, name);

    if (const Node* before = node.Find("before")) {
      // Taken out before the search, since erasing afterwards would use an iterator that insert
      // had invalidated. With siblings A, B, C, putting C before A gives C, A, B.
      Blueprint moved = std::move(*child);
      siblings.erase(child);
      siblings.insert(ChildNamed(parent, before->AsText(), *before), std::move(moved));
    }
  }

  void Include(Blueprint& owner, const Node& node, const Names& inherited) {
    const Node& path = node["include"];
    if (!node.file().starts_with("scenes/")) path.Fail("only scenes can include; a template uses 'from'");
    if (node.entries().size() > 1) path.Fail("'include' stands alone; write the rest in the included file");
    // Takes the node by value because a name may be added to it. The included file describes one
    // object, which is then applied like an item written in the list.
    WithFile(SceneFile(path.AsText()), path, [&](Node included) {
      // Including "rooms/Cellar" names the object Cellar unless the file says otherwise.
      if (!included.Find("name")) included.Set("name", Node::Text(LastName(path.AsText())));
      ApplyChild(owner, included, inherited);
    });
  }

  std::string DefaultName(const Node& node) {
    const Node* from = node.Find("from");
    if (!from) node.Fail("an object needs a 'name', or a template to come 'from'");
    // The template may set its own name, so it has to be read first; Apply then finds it in
    // templates_.
    return ReadTemplate(from->AsText(), *from).name;
  }

  std::map<std::string, Blueprint> templates_;
  Names openFiles_;
};

}  // namespace

std::string TemplateFile(const std::string& name) { return "templates/" + name + ".yaml"; }

// The reader is a temporary, so the result is copied out before its templates are destroyed.
Blueprint ReadTemplateBlueprint(const std::string& name) { return BlueprintReader().ReadTemplate(name, {}); }

Blueprint ReadSceneBlueprint(const std::string& name) { return BlueprintReader().ReadScene(name); }

}  // namespace platform
