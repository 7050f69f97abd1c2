#pragma once

#include <string>

#include "framework/ui/audio/sounded.h"
#include "framework/vocabulary.h"

class ContentSound;

// Small components that play a sound when something happens to their object.

class ContentSoundOnEnable : public Component {
 public:
  static void Describe(Type<ContentSoundOnEnable>& type);

  std::string sound;

  void OnEnable() override;
};

// For a clip's event: plays "event" on the object's `ContentSound`.
class EventContentSound : public Component, public ISounded {
 public:
  static void Describe(Type<EventContentSound>& type);

  void PlaySound();
  std::vector<std::string> GetSoundNames() const override { return {"event"}; }

  void Awake() override;

 private:
  Ref<ContentSound> cSound_;
};

// Only a marker.
class EventSound : public Component {
 public:
  static void Describe(Type<EventSound>& type);
};

// For a clip's event: plays the sound that the event names.
class MyEventSound : public Component {
 public:
  static void Describe(Type<MyEventSound>& type);

  void SoundPlay(const std::string& sfx);
};

class ButtonSound : public Component {
 public:
  static void Describe(Type<ButtonSound>& type);

  void Start() override;
};

class ToggleSound : public Component {
 public:
  static void Describe(Type<ToggleSound>& type);

  std::string soundClip;

  void Start() override;
};
