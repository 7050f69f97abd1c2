#pragma once

#include "framework/vocabulary.h"

// Keeps turning about its own axes.
class AutoRotary : public Component {
 public:
  static void Describe(Type<AutoRotary>& type);

  // Degrees in a second.
  Vector3 vector;

  void Update() override;
};

// Goes to and fro from the world position at which it started, so it does not follow a parent that moves.
class Rulemovement : public Component {
 public:
  static void Describe(Type<Rulemovement>& type);

  float x_length = 1;
  float x_speed = 1;
  float y_length = 1;
  float y_speed = 1;
  Vector3 oldPostion;

  void Start() override;
  void Update() override;
};

// Holds a rotation against whatever else turns the object or its parents.
class FixedRotation : public Component {
 public:
  enum class Mode { Update, FixedUpdate, LateUpdate };

  static void Describe(Type<FixedRotation>& type);

  bool isWorld = false;
  Mode mode = Mode::Update;
  Vector3 angle;

  void Update() override { ApplyIn(Mode::Update); }
  void FixedUpdate() override { ApplyIn(Mode::FixedUpdate); }
  void LateUpdate() override { ApplyIn(Mode::LateUpdate); }

 private:
  void ApplyIn(Mode phase);
};

// Keeps facing a point of the world.
class TransformContrainLookUp : public Component {
 public:
  static void Describe(Type<TransformContrainLookUp>& type);

  Vector3 targetdirection = kForward;

  void Update() override;
};
