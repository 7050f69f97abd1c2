#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"
#include "tests/play/play_test.h"

namespace test {

// The visible texts and controls under `root` that a particle system under it is drawn over, by their names.
std::vector<std::string> DrawnOverByParticles(platform::SceneObject& root);

// The steps of a player's visit, by real taps on the shipped content. One that does not come about ends the test.
class GamePlayTest : public PlayTest {
 protected:
  // Launches the game scene without the title, and waits for the menu.
  void LaunchToMenu(std::vector<std::string> options = {});
  void AwaitPage(const std::string& name);
  // From the menu until a tap would strike.
  void StartRun();
  // One tap on the mode's button that leads to that side, and the rest of a quarter of a second.
  void StrikeFrom(bool isRight);
  void StrikeSafely();
  // Always from the other side than the safe one.
  void StrikeUntilDead();
  void PlayToLine(int target);
  // Lets the time bar run out, and waits for whichever window follows.
  void RunOutOfTime();
  // From a lost run to the menu: declines a resurrection and takes what the result window offers.
  void FinishRun();

  // The line of the target in front of the player.
  int line();
  // The profile's count of that item number.
  int Count(int item);

 private:
  void Require(platform::FunctionRef<bool()> condition, const std::string& what);
};

}  // namespace test
