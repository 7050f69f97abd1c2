/*
 * Types whole lines into the console's command executor and compares the texts they write back.
 * The fixture adds a test component and four quick commands, launches a small object tree and runs
 * each line as a routine on a host object kept across scene loads. Output reaches `lines` through
 * a callback, which tests read directly when frame timing matters or through Answer when only the
 * result does. The selected scene object carries over from one line to the next, so the order of
 * lines within a test matters.
 */
#include <stdexcept>

#include "framework/devtools/console/commands.h"
#include "framework/devtools/console/kconsole.h"
#include "platform/content/type_table.h"
#include "platform/data/format.h"
#include "platform/render/screen.h"
#include "platform/system/application.h"
#include "tests/framework/framework_test.h"

namespace {

using namespace Ondrix::Console;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::StartsWith;

// The parameter types decide how the typed words are read: the first must parse as an int and the
// second as a float, so "sum 2 0.5" gives "2.5" and "sum 1 1.2.3" is refused.
std::string Sum(int left, float right) { return ToText(static_cast<float>(left) + right); }

// There is no co_yield or co_return here, so this is an ordinary function that throws during the
// call, before any routine exists to be stepped.
TextRoutine RefuseAtOnce() { throw std::runtime_error("refused"); }
std::string GreetAlone() { return "greetings"; }

std::string Break() { throw std::runtime_error("broken"); }

// One field that cannot be read.
class Gauge final : public Component {
 public:
  // The order of registration is the order in which `scene details` prints: the base's `enabled`
  // first, then level, target and label.
  static void Describe(Type<Gauge>& type) {
    type.Base<Component>()
        .Field("level", &Gauge::level)
        .Field("target", &Gauge::target)
        .State("broken", &Gauge::broken)
        .State("label", &Gauge::label);
  }

  // Reading this must cost only its own line: `label`, registered after it, still has to be
  // printed.
  float broken() const { throw std::logic_error("unreadable"); }
  std::string label() const { return "full"; }

  float level = 0.5f;
  // Left unset so that the details show how an empty reference is written: "null".
  Ref<SceneObject> target;
};

class ConsoleCommandsTest : public test::FrameworkTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    FrameworkTest::Configure(options, types);
    // The scene text in SetUp names Gauge, so the type has to be in the table before Launch reads
    // that text.
    types.Add<Gauge>();
    // None of the commands marked with nullopt appears in the list that the help test expects.
    types.Mark(QuickCommand("sum", "1 2.5", std::nullopt).SetMethod(&Sum));
    // The order of the two "greet" commands matters: the failing one must be tried first, or the
    // fall-through to GreetAlone would go untested.
    types.Mark(QuickCommand("greet", "", std::nullopt).SetMethod(&RefuseAtOnce));
    types.Mark(QuickCommand("greet", "", std::nullopt).SetMethod(&GreetAlone));
    types.Mark(QuickCommand("break", "", std::nullopt).SetMethod(&Break));
  }

  void SetUp() override {
    FrameworkTest::SetUp();
    // Top-level indexes are @0 for Crate and @1 for Lamp. Within Crate, @0 is Lid and @1 is
    // Bottom, so "scene select @0 @0" ends on Lid.
    Launch(R"(
objects:
  - name: Crate
    children:
      - name: Lid
        children: [{name: Knob}]
      - name: Bottom
  - name: Lamp
    Gauge: {}
)");
    host_ = SceneObject::Create("Host")->AddComponent<DebugConsoleUpdater>();
    scene::KeepAcrossLoads(host_->object());
  }

  // Starts the line. Its output gathers in `lines`.
  void Run(const std::string& line) {
    // Clearing first means that `lines` holds the output since the latest Run. A routine from an
    // earlier line that is still going would add to the same list.
    lines.clear();
    // The routine runs up to its first wait inside this call, so the first text is there before
    // any Step.
    host_->StartRoutine(Commands::Execute(line, {&*host_, [this](const std::string& text) { lines.push_back(text); }}));
  }
  // What the whole line writes.
  std::vector<std::string> Answer(const std::string& line) {
    Run(line);
    // Five frames cover commands whose texts come a frame apart. One that waits by the clock, as
    // hello does before its third text, needs StepSeconds instead.
    Step(5);
    return lines;
  }

  std::vector<std::string> lines;

 private:
  Ref<DebugConsoleUpdater> host_;
};

TEST_F(ConsoleCommandsTest, HelpListsEveryDescribedCommandInOrder) {
  // Outer spaces, upper case and an extra word do not stop help from matching. The whole list
  // comes as a single text, hence one element.
  EXPECT_THAT(Answer("  HELP me  "), ElementsAre("clear - clear the console\n"
                                                 "help - show the list of commands\n"
                                                 "hide - close the console\n"
                                                 "scene list - show list of child objects\n"
                                                 "scene select @3 - select third child object\n"
                                                 "scene select @root - select root of the scene\n"
                                                 "scene select @parent - select parent object\n"
                                                 "scene select ABC - select child object with ABC name\n"
                                                 "scene details - show details of selected object\n"
                                                 "scene destroy - destroy selected object\n"
                                                 "serializator test - test method\n"
                                                 "set resolution default - change screen resolution to default\n"
                                                 "set resolution 480 600 - change screen resolution to 480x600\n"
                                                 "set framerate default - change target FPS to default (60)\n"
                                                 "set framerate 20 - change target FPS to 20\n"
                                                 "ui show MainMenu - Show 'MainMenu' page\n"));
}

TEST_F(ConsoleCommandsTest, ACommandsWordsKeepTheirCaseAndItsTextsComeAFrameApart) {
  Run("HeLLo Big World");
  EXPECT_THAT(lines, ElementsAre("Hello buddy! :)"));
  Step();
  EXPECT_THAT(lines, ElementsAre("Hello buddy! :)", "Big"));
  // The two waits bracket a delay of about a second: after 0.9 s there are still two texts, and
  // after 1.1 s the third has come.
  StepSeconds(0.9f);
  EXPECT_EQ(lines.size(), 2);
  StepSeconds(0.2f);
  EXPECT_THAT(lines, ElementsAre("Hello buddy! :)", "Big", "World"));
}

TEST_F(ConsoleCommandsTest, QuickCommandsMatchAnywhereInTheSameCase) {
  // One error comes from the first "greet" and one from "break". The unreadable numbers are
  // answered in the console and add none.
  ExpectLoggedErrors(2);
  // A missing argument means no match, while an argument of the right shape that cannot be
  // converted gives a parse error. 99999999999 is above the int maximum of 2147483647, so it is
  // refused rather than wrapped.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"nothing like it", {"This command is not found"}},
      {"please sum 2 0.5", {"2.5"}},
      {"SUM 2 0.5", {"This command is not found"}},
      {"sum 2", {"This command is not found"}},
      {"sum 99999999999 1", {KConsole::Error("'99999999999' is not an int")}},
      {"sum 1 1.2.3", {KConsole::Error("'1.2.3' is not a float")}},
      // The first "greet" fails as it is called, in the log, and the second is tried.
      {"greet", {"greetings"}},
      // A failure in the step goes to the log and writes nothing.
      {"break", {}},
      {"ui show", {"This command is not found"}},
      {"ui show Menu", {KConsole::Error("There is no UIManager in this scene")}},
  };
  for (const auto& [line, written] : cases) EXPECT_THAT(Answer(line), ElementsAreArray(written)) << line;
}

TEST_F(ConsoleCommandsTest, SetChangesTheFrameRateAndTheResolution) {
  const auto error = [](const char* text) { return std::vector{KConsole::Error(text)}; };
  const auto success = [](const char* text) { return std::vector{KConsole::Success(text)}; };
  // The word after "set" is matched by case, so "set Framerate 20" writes nothing, as "set" alone
  // does. A wrong number of values brings the example, and a value that is not an integer brings
  // the parsing error.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"set framerate 30", success("Frame rate is set to 30")},
      {"set", {}},
      {"set Framerate 20", {}},
      {"set framerate", error("set framerate 30 (example)")},
      {"set framerate 20 30", error("set framerate 30 (example)")},
      {"set framerate fast", error("Error of parsing. Use only integer values.")},
      {"set resolution 480 600", success("Resolution is set to 480x600")},
      {"set resolution 480", error("set resolution 480 600 (example)")},
      {"set resolution 480 tall", error("Error of parsing. Use only integer values.")},
  };
  for (const auto& [line, written] : cases) EXPECT_THAT(Answer(line), ElementsAreArray(written)) << line;
  // The refused lines after the first must leave the rate alone, so it is still the 30 set at the
  // top of the table.
  EXPECT_EQ(application::targetFrameRate(), 30);
  EXPECT_EQ(screen::size(), Vector2(480, 600));

  EXPECT_THAT(Answer("set framerate default"), ElementsAre(KConsole::Success("Frame rate is set to 60")));
  EXPECT_THAT(Answer("set resolution default"), ElementsAre(KConsole::Success("Resolution is set to 540x960")));
  EXPECT_EQ(screen::size(), Vector2(540, 960));
}

TEST_F(ConsoleCommandsTest, AFailingStepWritesWhatItThrewAndEndsTheLine) {
  // Zero is a valid integer, so this line passes parsing and fails only when the size is applied.
  // The single element also shows that no success text follows.
  EXPECT_THAT(Answer("set resolution 0 600"), ElementsAre(StartsWith("<color=#FF0000FF><i>std::invalid_argument: ")));
}

TEST_F(ConsoleCommandsTest, SceneSelectionWalksTheTreeAndCanAlwaysClimbBack) {
  const auto selected = [](const char* name) { return KConsole::Success(std::string(name) + " is selected"); };
  const auto error = [](const char* text) { return KConsole::Error(text); };
  // The cases run in order on one selection, each starting where the last one ended: "@0 @0"
  // leaves Lid selected, which is why Knob can be found next. A step that fails ends its line, so
  // "@2 @0" writes one error, @2 being past the two top-level objects. The words @root and @parent
  // match in either case.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      // Objects kept across loads, as the host of these commands is, stay out of the scene's own.
      {"scene list", {KConsole::Success("Childs of @Root"), "0. Crate", "1. Lamp"}},
      {"scene select @0 @0", {selected("Crate"), selected("Lid")}},
      {"scene select Knob", {selected("Knob")}},
      {"scene list", {KConsole::Success("Childs of Knob"), "None..."}},
      {"scene select @0", {error("Current object doesn't have any childs")}},
      {"scene select Knob", {error("Current object doesn't have any childs")}},
      // Leaving a leaf needs no children.
      {"scene select @PARENT", {selected("Lid")}},
      {"scene select Knob @root", {selected("Knob"), selected("@Root")}},
      {"scene select @parent", {error("@Root is already selected")}},
      // An object at the top has no parent to climb to.
      {"scene select Lamp @parent", {selected("Lamp"), error("@Root is already selected")}},
      {"scene select @Root", {selected("@Root")}},
      {"scene select Lid @0", {error("The child is not found")}},
      {"scene select @first", {error("Wrong format!")}},
      {"scene select @2 @0", {error("Out or range!")}},
      {"scene select @-1", {error("Out or range!")}},
      {"scene details", {error("Can't show details of @Root")}},
      {"scene destroy", {error("@Root can't be removed")}},
  };
  for (const auto& [line, written] : cases) EXPECT_THAT(Answer(line), ElementsAreArray(written)) << line;

  // A bare select is answered with its usage, written as one error text.
  EXPECT_THAT(Answer("scene select"), ElementsAre(error("scene select @1 - to select a child with index # 1\n"
                                                        "scene select @root - to select the root\n"
                                                        "scene select @parent - to select a parent\n"
                                                        "scene select ABC - to select a child with ABC name")));
  // Both a missing and an unknown word after "scene" bring the same help. "List" counts as unknown
  // because this word is matched by case.
  const std::string help = Answer("scene").at(0);
  EXPECT_THAT(help, StartsWith("scene list - show list of child objects\nscene select @3"));
  EXPECT_THAT(Answer("scene List"), ElementsAre(help));
}

TEST_F(ConsoleCommandsTest, DestroyingSelectsTheParentAFrameLater) {
  // Both names are selected in turn, leaving Lid selected with Crate as its parent.
  Answer("scene select Crate Lid");
  Run("scene destroy");
  EXPECT_THAT(lines, ElementsAre(KConsole::Success("Lid is removed")));
  // The object is reported as removed at once but can still be found until the next frame, and
  // only then does the selection move to Crate.
  EXPECT_TRUE(scene::Find("Lid"));
  Step();
  EXPECT_THAT(lines, ElementsAre(KConsole::Success("Lid is removed"), KConsole::Success("Crate is selected")));
  EXPECT_FALSE(scene::Find("Lid"));
  // With Lid gone, Bottom moves from index 1 to index 0.
  EXPECT_THAT(Answer("scene list"), ElementsAre(KConsole::Success("Childs of Crate"), "0. Bottom"));
}

TEST_F(ConsoleCommandsTest, DetailsShowEveryReadableFieldOfEachComponent) {
  Answer("scene select Lamp");
  const std::vector<std::string> details = Answer("scene details");
  // One title, then a name and a block of fields for each of two components: 1 + 2 * 2 = 5. The
  // assert stops the test before the indexing below could run past the end.
  ASSERT_EQ(details.size(), 5);
  EXPECT_EQ(details[0], KConsole::Success("Details of Lamp"));
  EXPECT_EQ(details[1], KConsole::Alias("Transform"));
  EXPECT_THAT(details[2], StartsWith("   enabled: true\n   localPosition: [0,0,0]\n"));
  EXPECT_EQ(details[3], KConsole::Alias("Gauge"));
  // `broken` would stand between target and label. It is left out without a trace, and the block
  // ends without a line break.
  EXPECT_EQ(details[4], "   enabled: true\n   level: 0.5\n   target: null\n   label: full");

  // Lamp is destroyed behind the console's back while selected, and the selection must then fall
  // back to the root.
  Destroy(scene::Find("Lamp"));
  Step();
  EXPECT_THAT(Answer("scene details"), ElementsAre(KConsole::Error("Can't show details of @Root")));
}

}  // namespace
