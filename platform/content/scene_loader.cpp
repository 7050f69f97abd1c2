#include "platform/content/scene_loader.h"

#include <optional>
#include <set>

#include "platform/content/node.h"
#include "platform/content/resources.h"
#include "platform/content/tree_builder.h"
#include "platform/scene/lifecycle.h"

namespace platform::scenes {
namespace {

constexpr int kTemplateFrames = 8;

// The first step reads the files, the last builds the scene, and those between load the templates it names.
struct Request {
  std::string name;
  bool isAtOnce = false;
  int stepsDone = 0;
  Blueprint scene;
  std::vector<std::string> templates;
  std::shared_ptr<LoadOperation> operation = std::make_shared<LoadOperation>();
};

std::string active;
std::optional<Request> pending;

void CollectTexts(const Node& node, std::set<std::string>& texts) {
  if (node.isScalar()) {
    texts.insert(node.AsText());
  } else if (node.isList()) {
    for (const Node& item : node.items()) CollectTexts(item, texts);
  } else {
    for (const Node::Entry& entry : node.entries()) CollectTexts(entry.value, texts);
  }
}

void CollectTexts(const Blueprint& object, std::set<std::string>& texts) {
  for (const Blueprint::Part& part : object.components) CollectTexts(part.fields, texts);
  for (const Blueprint& child : object.children) CollectTexts(child, texts);
}

// A text that only looks like a template's name loads one for nothing, which does no harm.
std::vector<std::string> TemplatesNamedIn(const Blueprint& scene) {
  std::set<std::string> texts;
  CollectTexts(scene, texts);
  std::vector<std::string> names = resources::List("templates", ".yaml");
  std::erase_if(names, [&](const std::string& name) { return !texts.contains(name); });
  return names;
}

void Preload(const std::string& name) {
  try {
    Template::Load(name);
  } catch (const ContentError&) {
    // Building the scene reports it, if the scene does need this template.
  }
}

// The old scene goes only when every field of the new one was read.
void Replace(const Blueprint& scene) {
  TreeBuilder builder;
  for (const Blueprint& root : scene.children) builder.Add(Lifecycle::MakeObject(root.name, {}), root);
  builder.ReadFields();
  Lifecycle::ClearScene();
  active = scene.name;
  Lifecycle::Wake(builder.Finish());
  onLoaded(scene.name);
}

void Advance(Request& request) {
  const KeptDocuments documents;
  const int step = request.stepsDone++;
  if (request.isAtOnce) {
    LoadNow(request.name);
  } else if (step == 0) {
    request.scene = ReadSceneBlueprint(request.name);
    request.templates = TemplatesNamedIn(request.scene);
  } else if (step <= kTemplateFrames) {
    for (std::size_t index = step - 1; index < request.templates.size(); index += kTemplateFrames) {
      Preload(request.templates[index]);
    }
  } else {
    Replace(request.scene);
  }
  request.operation->progress = request.isAtOnce ? 1 : static_cast<float>(request.stepsDone) / (kTemplateFrames + 2);
  request.operation->isDone = request.operation->progress == 1;
}

void Fail(LoadOperation& operation, std::string error) {
  operation.error = std::move(error);
  operation.isDone = true;
}

std::shared_ptr<const LoadOperation> Begin(Request request) {
  if (pending) Fail(*pending->operation, "'" + request.name + "' is loaded instead");
  pending = std::move(request);
  return pending->operation;
}

}  // namespace

void Load(const std::string& name) { Begin({.name = name, .isAtOnce = true}); }

std::shared_ptr<const LoadOperation> LoadAsync(const std::string& name) { return Begin({.name = name}); }

void LoadNow(const std::string& name) {
  const KeptDocuments documents;
  Replace(ReadSceneBlueprint(name));
}

const std::string& activeName() { return active; }

std::vector<std::string> List() {
  std::vector<std::string> names = resources::List("scenes", ".yaml");
  std::erase_if(names, [](const std::string& name) { return name.find('/') != std::string::npos; });
  return names;
}

void ContinueLoading() {
  // Taken out meanwhile, since the objects that come or go may ask for another scene.
  std::optional<Request> request = std::exchange(pending, std::nullopt);
  if (!request) return;
  try {
    Advance(*request);
  } catch (const std::exception& error) {
    log::Exception(error);
    Fail(*request->operation, error.what());
  }
  if (!request->operation->isDone) pending = std::move(request);
}

}  // namespace platform::scenes
