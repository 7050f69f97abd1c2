#pragma once

#include "framework/vocabulary.h"
#include "game/gameplay/run/session_assistant.h"

// Rests, glides to a random local position, and so on. The start of a run begins with a new rest where the glide
// stopped.
class RandomMove : public Component {
 public:
  static void Describe(Type<RandomMove>& type);

  // Each holds a lower and an upper bound.
  Vector2 waitTime;
  Vector2 moveTime;
  Vector2 limitX;
  Vector2 limitY;
  // Its z stays 0.
  Vector3 movePos;

  void Start() override;
  void OnDestroy() override;

 private:
  Routine IWander();
  void OnChangePlayMode(SessionAssistant::Mode mode);
};
