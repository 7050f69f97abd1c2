/*
 * Plays sounds and music in one scene and checks the journal of what was heard. Start launches the
 * scene and lets it settle. Heard lets the mixing window turn before it takes the journal's
 * entries, so each check sees what came since the one before. Preferences and static values that
 * the launch should pick up have to be set before Start.
 */
#include "framework/serialization/serializator.h"
#include "framework/ui/audio/audio_assistant.h"
#include "framework/ui/audio/audio_settings.h"
#include "framework/ui/audio/content_sound.h"
#include "framework/ui/audio/sound_triggers.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite.h"
#include "platform/scene/time.h"
#include "platform/system/journal.h"
#include "platform/system/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/slider.h"
#include "tests/framework/framework_test.h"
#include "tests/support/tap.h"

namespace {

using Ondrix::Content::AudioSettings;
using testing::ElementsAre;
using testing::IsEmpty;

// Tick has a path, so it answers to Clock/Tick and not to its bare name, and Empty has no clips.
// Two tracks are called Theme, of which the later, Menu, is the one that plays.
constexpr char kScene[] = R"(
objects:
  - name: Audio
    AudioSource: {loop: true}
    AudioSource 2: {}
    AudioAssistant:
      sounds: [{name: UIButton, clips: [Click]}, {name: Tick, path: Clock, clips: [Click]}, {name: Empty}]
      tracks: [{name: Theme, track: Click}, {name: Theme, track: music/Menu}, {name: Other, track: Click}]
  - name: Bindings
    ContentSound: {clips: [{name: event, clip: UIButton}]}
    Ondrix.ContentSound: {clips: [{name: OnClick, clip: UIButton}]}
    EventContentSound: {}
    EventSound: {}
    MyEventSound: {}
  - {name: Popup, active: false, ContentSoundOnEnable: {sound: UIButton}}
  - name: Canvas
    Canvas: {}
    ColumnLayout: {}
    children:
      - {name: Button, UiRect: {size: 80}, Image: {}, Button: {}, ButtonSound: {}}
      - {name: Toggle, UiRect: {size: 80}, Image: {}, Toggle: {}, ToggleSound: {soundClip: UIButton}}
      - {name: Music, UiRect: {size: 80}, Image: {}, Button: {}, SetSoundBtn: {btnImage: ., offSprite: Off, isMusic: true}}
      - {name: Effects, UiRect: {size: 80}, Image: {}, Button: {}, SetSoundBtn: {btnImage: ., offSprite: Off}}
      - {name: Level, UiRect: {size: 80}, Slider: {}, SliderValueFromMemory: {key: Music Volume}}
)";

struct AudioAssistantTest : test::FrameworkTest {
  void Start() {
    // SetSoundBtn shows this sprite while its switch is off, so it has to exist before the launch.
    WriteContent("sprites/Off.svg", R"(<svg width="4" height="4"/>)");
    Launch(kScene);
    StepSeconds(0.2f);
  }
  // What was heard by the time the mixing window has turned.
  std::vector<std::string> Heard() {
    StepSeconds(0.15f);
    return journal::Take();
  }
  std::vector<std::string> Tap(const char* name) {
    test::Tap(*scene::Find(name));
    return Heard();
  }
  static Ref<AudioSource> music() { return AudioAssistant::Instance()->GetComponent<AudioSource>(); }
};

TEST_F(AudioAssistantTest, ANameSoundsOnceInAWindowThatTurnsWhileTheGameIsPaused) {
  // Comes before the scene is there and must leave nothing to be heard later.
  AudioAssistant::Shot("UIButton");
  Start();
  time::set_scale(0);
  // One of the six is heard. The second UIButton falls into the same window, Tick lacks its path,
  // Empty has no clip, and the last two are not in the list.
  for (const char* name : {"UIButton", "UIButton", "Tick", "Empty", "Unknown", ""}) AudioAssistant::Shot(name);
  EXPECT_THAT(Heard(), ElementsAre("sound:Click"));
  // UIButton sounds again because Heard has let the window turn, even at a time scale of 0.
  // Clock/Tick plays the same clip but counts as another name, so there are two entries.
  for (const char* name : {"UIButton", "Clock/Tick"}) AudioAssistant::Shot(name);
  EXPECT_EQ(Heard().size(), 2u);
}

TEST_F(AudioAssistantTest, MusicFadesFromTrackToTrackAndToSilence) {
  AudioAssistant::maxVolume = 0.5f;
  Start();
  EXPECT_EQ(preferences::GetFloat("SFX Volume"), 0.5f);
  EXPECT_FALSE(AudioAssistant::IsMusicOn());

  const Ref<AudioAssistant> audio = AudioAssistant::Instance();
  audio->PlayMusic("Theme");
  EXPECT_THAT(Heard(), ElementsAre("music:Menu"));
  EXPECT_NEAR(music()->volume(), 0.15f * 0.25f, 0.005f);
  StepSeconds(0.3f);
  EXPECT_EQ(music()->volume(), 0.25f);

  // Asking for the track that is already playing changes nothing, while another track drops the
  // volume at once to a tenth, 0.025, before it rises again.
  audio->PlayMusic("Theme");
  EXPECT_EQ(music()->volume(), 0.25f);
  audio->PlayMusic("Other");
  EXPECT_FLOAT_EQ(music()->volume(), 0.1f * 0.25f);
  EXPECT_THAT(Heard(), ElementsAre("music:Click"));

  audio->PlayMusic("");
  StepSeconds(0.5f);
  // After the fade to silence, asking for the track that was heard last does not start it again.
  audio->PlayMusic("Other");
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_FALSE(music()->isPlaying());
}

TEST_F(AudioAssistantTest, TheSwitchesMuteAndAreRemembered) {
  // A stored volume of 0 counts as switched off: the source is muted, and the button shows its Off
  // sprite from the start.
  preferences::SetFloat("Music Volume", 0);
  Start();
  EXPECT_TRUE(music()->mute());
  EXPECT_TRUE(scene::Find("Music")->GetComponent<Image>()->sprite());

  EXPECT_THAT(Tap("Music"), ElementsAre("sound:Click"));
  EXPECT_FALSE(music()->mute());
  EXPECT_FALSE(scene::Find("Music")->GetComponent<Image>()->sprite());
  const Ref<SceneObject> level = scene::Find("Level");
  // The slider has not followed the button. Turning its object off and on makes it read the stored
  // volume again.
  level->SetActive(false);
  level->SetActive(true);
  EXPECT_EQ(level->GetComponent<Slider>()->value(), 1);

  // The switch works before the button's own click would sound, so turning the effects off is
  // silent and turning them on is heard.
  EXPECT_THAT(Tap("Effects"), IsEmpty());
  EXPECT_THAT(Tap("Button"), IsEmpty());
  // The default of 1 makes sure that the 0 comes from a stored entry and not from a missing one.
  EXPECT_EQ(preferences::GetFloat("SFX Volume", 1), 0);
  EXPECT_THAT(Tap("Effects"), ElementsAre("sound:Click"));
}

TEST_F(AudioAssistantTest, EveryTriggerEndsInAShot) {
  Start();
  const Ref<SceneObject> bindings = scene::Find("Bindings");
  const std::function<void()> triggers[] = {
      [&] { test::Tap(*scene::Find("Button")); },
      [&] { test::Tap(*scene::Find("Toggle")); },
      [&] { scene::FindComponent<ContentSoundOnEnable>(Inactive::Include)->object().SetActive(true); },
      [&] { bindings->GetComponent<EventContentSound>()->PlaySound(); },
      [&] { bindings->GetComponent<MyEventSound>()->SoundPlay("UIButton"); },
      [&] { bindings->GetComponent<Ondrix::ContentSound>()->PlayWithParameters("UIButton", {}); }};
  for (const auto& trigger : triggers) {
    trigger();
    // Heard also turns the window between two triggers, without which a later one with the same
    // name would be dropped. The pointer difference is the index of the trigger that failed.
    EXPECT_THAT(Heard(), ElementsAre("sound:Click")) << &trigger - triggers;
  }
}

TEST_F(AudioAssistantTest, FrameworkSoundsRestInGameTimeAndObeyTheStoredSwitch) {
  Start();
  const auto sound = scene::FindComponent<Ondrix::ContentSound>();
  // The pause between two sounds is counted in game time, so it cannot end while the scale is 0,
  // and the second Play is refused.
  time::set_scale(0);
  sound->Play("OnClick");
  EXPECT_EQ(Heard().size(), 1u);
  sound->Play("OnClick");
  // A refused sound is dropped and not kept for later, so nothing follows when time runs again.
  time::set_scale(1);
  EXPECT_THAT(Heard(), IsEmpty());

  auto& settings = Ondrix::Serialization::GameSettings::Load();
  settings.GetModule<AudioSettings>()->SetSoundsEnable(false);
  EXPECT_TRUE(settings.isDirty());
  sound->Play("OnClick");
  EXPECT_THAT(Heard(), IsEmpty());

  // The switch was on above without having been set, yet a record that lacks its entry is read as
  // off.
  AudioSettings withoutEntry;
  Ondrix::Serialization::Serializator::FromTextData(withoutEntry, R"({ "other":"True" })");
  EXPECT_FALSE(withoutEntry.soundsEnabled());
}

}  // namespace
