#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/devtools/console/commands.h"

namespace Ondrix::Console {

// Walks the running scene: lists, selects, shows and destroys its objects. The selection stays from one line to the
// next; none stands for the scene's root, "@Root".
class SceneResearch final : public ICommand {
 public:
  using Sublogic = TextRoutine (SceneResearch::*)(std::vector<std::string> args);

  static void Describe(Type<SceneResearch>& type);

  SceneResearch();

  std::string GetName() const override { return "scene"; }
  TextRoutine Execute(std::vector<std::string> args) override;
  std::optional<std::string> Help() const override;

  TextRoutine ListOfChilds(std::vector<std::string> args);
  TextRoutine SelectChild(std::vector<std::string> args);
  TextRoutine PrintDetails(std::vector<std::string> args);
  TextRoutine DestroySelected(std::vector<std::string> args);
  // The scene's own roots for none, which leave out those that outlive it; otherwise the object's children.
  static std::vector<Ref<SceneObject>> Childs(Ref<SceneObject> object);

  OrderedMap<std::string, Sublogic> sublogics;
  // A destroyed object counts as none.
  Ref<SceneObject> currentObject;

 private:
  TextRoutine ShowHelp();
};

}  // namespace Ondrix::Console
