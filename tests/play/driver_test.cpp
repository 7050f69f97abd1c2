/*
 * Puts the test driver's own text commands to work on a small scene and checks what they answer,
 * how many frames they run and what those cost. Most tests launch the Probe scene in this process:
 * a command becomes input, the hit test finds a button, its action calls a Probe method, and a
 * later get reads the field that changed. The last two start the game as a child process, so they
 * can judge only answers, files and the exit code.
 */
#include <csignal>

#include "platform/content/type_table.h"
#include "platform/input/input.h"
#include "platform/render/bitmap.h"
#include "platform/scene/scene_object.h"
#include "platform/system/application.h"
#include "platform/system/date.h"
#include "platform/system/faults.h"
#include "platform/system/files.h"
#include "platform/system/random.h"
#include "platform/ui/pointer_events.h"
#include "tests/play/play_test.h"
#include "tests/support/engine_test.h"

namespace test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Probe : public Component, public DragHandler {
 public:
  static void Describe(Type<Probe>& type) {
    type.Base<Component>()
        .Field("button", &Probe::button)
        .Field("nobody", &Probe::nobody)
        .Field("key", &Probe::key)
        .Field("weights", &Probe::weights)
        .Field("litters", &Probe::litters)
        .Field("opens", &Probe::opens)
        .State("clicks", &Probe::clicks)
        .State("typed", &Probe::typed)
        .State("dragged", &Probe::dragged)
        .Action("Count", &Probe::Count)
        .Action("Leave", &Probe::Leave);
  }

  void Count() { ++clicks; }
  void Leave() {
    application::OpenUrl("https://example.org/bye");
    application::RequestQuit();
  }
  // Both positions come from the event, so this is the whole way from the press: 50 150 to 110 250
  // gives 60, 100.
  void OnDrag(const PointerEvent& event) override { dragged = event.position - event.pressPosition; }
  void Update() override {
    for (const InputEvent& event : input::events()) {
      if (event.kind == InputEvent::Kind::Text) typed += event.text;
    }
    if (litters) litter = std::make_unique<int>();
    if (opens) application::OpenUrl(address);
    if (input::IsDown(Key::F1)) throw std::runtime_error("F1 fails on purpose");
  }

  Ref<SceneObject> button, nobody;
  Key key = Key::Home;
  std::vector<float> weights{0.1f, 2};
  bool litters = false;
  bool opens = false;
  std::string address = "https://example.org/every/frame";
  int clicks = 0;
  std::string typed;
  Vector2 dragged;
  std::unique_ptr<int> litter;
};

// At 200x400, Count covers x 0 to 100 and y 0 to 100, Leave the other half of that strip, and Lid
// everything above y 300. Buried lies under Lid, since a later sibling is drawn over an earlier
// one, Away is beyond the window's edge and Off is inactive: one button for each way of being out
// of reach.
constexpr char kScene[] = R"(
objects:
  - name: Camera
    Camera: {}
  - name: Canvas
    Canvas: {}
    children:
      - name: Board
        UiRect: {anchorMin: 0, anchorMax: 1}
        Image: {color: "#0000FF"}
        Probe: {button: Board/Count}
        children:
          - name: Count
            UiRect: {anchorMin: 0, anchorMax: [0.5, 0.25]}
            Image: {color: "#FF0000"}
            Button: {key: Left, actions: [{target: .., call: Probe.Count}]}
            children: [{name: Caption, UiRect: {anchorMin: 0, anchorMax: 1}, Text: {text: One more}}]
          - name: Leave
            UiRect: {anchorMin: [0.5, 0], anchorMax: [1, 0.25]}
            Image: {}
            Button: {actions: [{target: .., call: Probe.Leave}]}
          - {name: Buried, UiRect: {anchorMin: [0, 0.75], anchorMax: [0.5, 1]}, Image: {}, Button: {}}
          - {name: Lid, UiRect: {anchorMin: [0, 0.75], anchorMax: 1}, Image: {}}
          - {name: Away, UiRect: {anchorMin: 2, anchorMax: 3}, Image: {}, Button: {}}
          - {name: Off, active: false, UiRect: {anchorMin: 0, anchorMax: 1}, Image: {}, Button: {}}
)";

class DriverTest : public PlayTest {
 protected:
  void LaunchProbe(std::vector<std::string> options = {}) {
    // The type has to be registered before the launch loads a scene that names it. The fixed size
    // below is what the coordinates in the tests rest on.
    TypeTable::Instance().Add<Probe>();
    WriteContent("scenes/Probe.yaml", kScene);
    options.insert(options.end(), {"--set", "firstScene=Probe", "--size", "200x400"});
    Launch(options);
  }
};

TEST_F(DriverTest, InputReachesTheSceneThroughTheRealHitTest) {
  LaunchProbe();
  const int start = frame();
  Tap("#Count");
  EXPECT_EQ(frame(), start + 2);
  Tap("Probe.button");
  Do("click 10 10");
  Do("click 10 390");
  PressKey("Left");
  // Four of the five inputs count: the tap by name, the tap through the reference, the click at 10
  // 10 and the Left key. The click at 10 390 lands on Lid, which has no action.
  EXPECT_EQ(Get("Probe.clicks"), 4);

  Do("type two  wörds");
  EXPECT_EQ(Get("Probe.typed"), "two  wörds");
  Do("drag 50 150 110 250");
  EXPECT_EQ(Get("Probe.dragged"), Json({60, 100}));
}

TEST_F(DriverTest, ReadsAndWritesFields) {
  LaunchProbe();
  EXPECT_EQ(Get("Probe.key"), "Home");
  // Compared as text, to show that 0.1f comes back as 0.1 and not as the 0.10000000149011612 that
  // plain widening to double would print.
  EXPECT_EQ(Get("Probe.weights").dump(), "[0.1,2]");
  EXPECT_EQ(Get("Probe.button"), "Count");
  EXPECT_EQ(Get("Probe.nobody"), nullptr);

  const std::pair<std::string, Json> writes[] = {{"Probe.key", "End"},
                                                 {"Probe.weights", {1.5, -3, 4}},
                                                 {"Probe.litters", true},
                                                 {"Probe.typed", "a \"quoted\" 7"},
                                                 {"Probe.button", nullptr}};
  for (const auto& [path, value] : writes) {
    Set(path, value);
    EXPECT_EQ(Get(path), value) << path;
  }
}

TEST_F(DriverTest, ListsWhatThePlayerSees) {
  LaunchProbe();
  EXPECT_EQ(Do("ui")["items"][0].dump(), R"({"name":"Count","text":"One more","rect":[0,0,100,100],"pressable":true})");
  EXPECT_THAT(Pressables(), ElementsAre("Count", "Leave"));
  // The path names no object; the button it reaches is Count, the first in the hierarchy, as Leave
  // stays pressable.
  Set("Button.interactable", false);
  EXPECT_THAT(Pressables(), ElementsAre("Leave"));
}

TEST_F(DriverTest, ABadCommandSaysWhyAndRunsNoFrame) {
  LaunchProbe();
  const int start = frame();
  // Each pair is a command and a piece of the reason it must give. The long number after step does
  // not fit 32 bits, the 50,000 nested brackets have to be refused with an answer instead of
  // exhausting the stack, and shot is given a directory, which cannot be written as a picture.
  const std::pair<std::string, std::string> cases[] = {
      {"", "missing"},
      {"dance", "unknown command 'dance'"},
      {"step", "step N"},
      {"step -1", "forward"},
      {"step 1.5", "whole number"},
      {"step 99999999999", "whole number"},
      {"step 1 2", "too much"},
      {"click 1 nan", "not a number"},
      {"drag 1 2 3", "missing"},
      {"key None", "no key"},
      {"tap #Buried", "covered by Canvas/Board/Lid"},
      {"tap #Away", "hidden"},
      {"tap #Off", "no active object"},
      {"tap Probe.nobody", "no active object"},
      {"get Nothing.here", "Nothing"},
      {"get Probe.nobody.name", "empty"},
      {"get Probe.weights.2", "has no '2'"},
      {"set Probe.clicks \"many\"", "many"},
      {"set Probe.clicks {", "not JSON"},
      {"set Probe.weights " + std::string(50'000, '[') + std::string(50'000, ']'), "too deeply"},
      {"fail everything", "ads.init"},
      {"draw maybe", "on or off"},
      {"shot " + TempDir(), TempDir()},
      {"give 1 1", "no profile"},
  };
  for (const auto& [command, reason] : cases) {
    SCOPED_TRACE(command.substr(0, 40));
    const Json answer = Try(command);
    EXPECT_EQ(answer["ok"], false);
    EXPECT_THAT(answer.value("error", ""), HasSubstr(reason));
    EXPECT_EQ(frame(), start);
  }
}

TEST_F(DriverTest, ReportsErrorsAndEventsAndStopsAtAQuit) {
  LaunchProbe();
  ExpectLoggedErrors(1);
  // F1 makes Update throw. The error is counted in the answer and the scene plays on, as the tap
  // on Leave afterwards shows.
  EXPECT_EQ(Do("key F1")["errors"], 1);
  EXPECT_THAT(Events(), IsEmpty());

  Tap("#Leave");
  EXPECT_THAT(Events(), ElementsAre("open:https://example.org/bye", "quit"));
  const int last = frame();
  Step(5);
  EXPECT_EQ(frame(), last);
}

TEST_F(DriverTest, DrawsOnRequestAndCountsAndTimesTheFrames) {
  LaunchProbe();
  Step(5);
  const Json before = Do("stats");
  SceneObject::Create("Extra");
  EXPECT_EQ(Do("stats")["objects"], before["objects"].get<int>() + 1);
  EXPECT_EQ(before["draws"], 0);
  // Reading the times also empties them, so after this call the next reading holds just the 20
  // frames that follow.
  Do("times");
  Step(20);
  EXPECT_EQ(Do("stats")["allocations"], before["allocations"]) << "keeping the frames' times costs them nothing";
  EXPECT_EQ(Do("times")["times"].size(), 20u);
  EXPECT_EQ(Do("times")["times"].size(), 0u);
  Set("Probe.litters", true);
  Step(20);
  // The count is a running total: 20 frames that each replace the int in Probe::Update add exactly
  // 20, and the Set command adds nothing.
  EXPECT_EQ(Do("stats")["allocations"], before["allocations"].get<int>() + 20);
  Set("Probe.litters", false);
  Set("Probe.opens", true);
  Step(20);
  const Json opened = Do("stats");
  Step(20);
  EXPECT_EQ(Do("stats")["allocations"], opened["allocations"]) << "once its text has grown, the record costs nothing";
  Set("Probe.opens", false);

  Do("draw on");
  Step();
  EXPECT_GT(Do("stats")["triangles"], 0);

  // The path holds a space, so shot has to take the rest of the line as one name. In the picture,
  // 3, 3 falls on Count's red and 3, 200 on Board's blue.
  Do("shot " + TempDir() + "/a shot.png");
  const Bitmap shot = Bitmap::Decode(files::Read(TempDir() + "/a shot.png"));
  ASSERT_EQ(std::pair(shot.width, shot.height), std::pair(200, 400));
  EXPECT_EQ(shot.at(3, 3).r, 255);
  EXPECT_EQ(shot.at(3, 200).r, 0);
}

TEST_F(DriverTest, OptionsReachThePlatform) {
  LaunchProbe({"--language=German", "--dev", "--now", "86400", "--seed", "7", "--fail", "signin"});
  EXPECT_EQ(application::systemLanguage(), SystemLanguage::German);
  EXPECT_TRUE(application::isDevelopment());
  EXPECT_EQ(date::utcNow().ToShortDate(), "01/02/1970");

  const std::uint64_t drawn = random::global().NextBits();
  random::Seed(7);
  EXPECT_EQ(drawn, random::global().NextBits());

  // Joins the fault given at launch instead of replacing it: both can be consumed below, while
  // ads.init, which was not named, cannot.
  Do("fail store.buy");
  EXPECT_TRUE(faults::Consume("signin"));
  EXPECT_TRUE(faults::Consume("store.buy"));
  EXPECT_FALSE(faults::Consume("ads.init"));
}

TEST_F(DriverTest, TheShippedGameRunsTheSameEachTime) {
  const auto record = [&](const std::string& name) {
    // Each run has a data directory of its own, so the second does not start from what the first
    // saved. The picture's path is shared, so its bytes are read before the next run writes over
    // it.
    LaunchChild({"--seed", "5", "--size", "135x240", "--data-dir", TempDir() + "/" + name});
    std::string transcript;
    for (const char* command : {"step 30", "click 60 60", "step 60", "ui"}) transcript += Do(command).dump();
    Do("shot " + TempDir() + "/shot.png");
    return std::pair(transcript, files::Read(TempDir() + "/shot.png"));
  };
  const auto first = record("first");
  const auto second = record("second");
  EXPECT_EQ(first.first, second.first);
  // Compared as a bool, so that a failure prints a short message and not the bytes of two
  // pictures.
  EXPECT_TRUE(first.second == second.second) << "the pictures differ";
}

TEST_F(DriverTest, TheProgramSurvivesBadBytesAndQuitsNormallyOnASignal) {
  LaunchChild();
  EXPECT_EQ(Try("\xff\xfe")["ok"], false);
  // Written without waiting for an answer, so the signal comes while the long step is pending; the
  // process must break off and still exit with 0.
  child->WriteLine("step 2000000000");
  child->Signal(SIGTERM);
  EXPECT_EQ(child->Wait(), 0) << child->errors();
}

}  // namespace
}  // namespace test
