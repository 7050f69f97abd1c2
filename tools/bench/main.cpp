/*
 * Plays the game through its command driver and prints measured figures beside their targets. main
 * takes the part, and a count if it has one, off the arguments and passes the rest to app::Main,
 * which calls back with the options. The parts that play do so through Player, which sends
 * commands, throws when one is refused and remembers the last answer. The bare part draws a scene
 * and prints its frame times, and the modes part starts this same program to read them from a
 * pipe. A missed target is marked SHORT and does not stop the run.
 */
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/startup.h"
#include "game/gameplay/modes/level_assistant.h"
#include "platform/base/enums.h"
#include "platform/render/bare_scene.h"
#include "tools/driver/driver.h"

namespace {

using Clock = std::chrono::steady_clock;
using driver::Json;

// Set while globals are initialised, before main, so the time the system needs to load the program
// until then is not in it.
const Clock::time_point processStart = Clock::now();

// About 30 s of play, at the 60 frames a second that the tapping pace below implies.
constexpr int kMaxWaitFrames = 1800;
// A tap takes two frames; with these it is one every quarter of a second.
constexpr int kFramesAfterTap = 13;
// Software drawing is slow: a few hundred frames of each mode show its figures, and keep the whole under minutes.
constexpr int kDrawnTaps = 24;
// With 15 frames to a tap this makes about 900 frames, against 360 for the drawn taps.
constexpr int kUndrawnTaps = 60;
// Past the longest aftermath of a strike: pieces fly for 2 s, an opened chest stays for 3 s.
constexpr int kSettleFrames = 240;
// The report in Modes spells this number out in its text, so both must change together.
constexpr int kIdleFrames = 40;
// The bare scene is drawn at the size the game is measured at, long enough to give as many frames as a mode.
constexpr int kBareWidth = 540;
constexpr int kBareHeight = 960;
constexpr int kBareWarmUpFrames = 30;
// Modes measures the bare scene twice, so its figures rest on double this number.
constexpr int kBareFrames = 300;

// Frame times in milliseconds. It has to stay an aggregate, because `Times{player.TakeTimes()}`
// fills `all` straight from the driver's answer.
struct Times {
  std::vector<float> all;

  void Add(const Json& times) {
    for (const Json& time : times) all.push_back(time.get<float>());
  }
  // Picks an existing value without interpolating: of 5 values the half is index 2, the middle
  // one, and of 4 it is also index 2, the upper of the middle two. The bound on the index keeps a
  // share of 1 inside the list. Sorting a copy leaves `all` in the order of the frames.
  float Quantile(double share) const {
    if (all.empty()) return 0;
    std::vector<float> sorted = all;
    std::ranges::sort(sorted);
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * static_cast<double>(sorted.size())))];
  }
  float Mean() const {
    return all.empty() ? 0 : std::accumulate(all.begin(), all.end(), 0.0f) / static_cast<float>(all.size());
  }
  float Max() const { return all.empty() ? 0 : std::ranges::max(all); }
};

// `target` is mere text, and `holds` is worked out by the caller, so a new limit has to be written
// in both places. Trailing blanks are cut, and the flush lets each line appear at once in a pipe
// while later measurements still run.
void Report(const std::string& figure, const std::string& measured, const std::string& target, bool holds,
            const std::string& beside = "") {
  std::string line =
      fmt::format("{:<52} {:>22}   {:<22} {:<5}  {}", figure, measured, target, holds ? "" : "SHORT", beside);
  line.erase(line.find_last_not_of(' ') + 1);
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

double MegabytesAtPeak() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this in kilobytes. It is the highest value since the process started and never
  // falls, so it covers whatever ran before the call.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double MegabytesNow() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  // The second number is the resident size in pages. Unlike the peak it can fall again, which
  // makes it fit to compare two moments of one run.
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Plays through the driver's commands, as a player would.
class Player {
 public:
  // The first command fills `last_`, which the questions about page and state read without sending
  // anything.
  explicit Player(const app::Options& options) : driver_(options) { Do("stats"); }

  // Each answer replaces `last_`, so page(), isBusy(), isPlaying(), safe() and errors() tell the
  // state as of the latest command, whichever that was. A refused command throws before that and
  // leaves the older answer in place.
  Json Do(const std::string& command) {
    Json answer = driver_.Execute(command);
    if (!answer["ok"].get<bool>()) throw std::runtime_error(fmt::format("{}: {}", command, answer["error"].dump()));
    last_ = answer;
    return answer;
  }
  Json Get(const std::string& path) { return Do("get " + path)["value"]; }
  std::string page() const { return last_["page"]; }
  bool isBusy() const { return last_["busy"]; }
  bool isPlaying() const { return last_["playing"]; }
  std::string safe() const { return last_["safe"]; }
  int errors() const { return last_["errors"]; }
  std::int64_t allocations() { return Do("stats")["allocations"]; }
  int objects() { return Do("stats")["objects"]; }
  // Taking the times also clears them in the driver. Callers rely on this when they drop the
  // result just before a stretch they want to measure.
  Json TakeTimes() { return Do("times")["times"]; }

  // The condition is checked before the first step, so one that already holds costs no frame. It
  // may act on the game itself, as in Die. The limit counts rounds, which are then longer than one
  // frame.
  void Await(const std::string& what, const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
      if (frame == kMaxWaitFrames) throw std::runtime_error("waited in vain for " + what + " on the page " + page());
      Do("step 1");
    }
  }
  void AwaitPage(const std::string& name) {
    // Gives a tap sent just before one frame to take effect. Otherwise the old page, not yet busy,
    // could be taken for the awaited one.
    Do("step 1");
    Await(name, [&] { return page() == name && !isBusy(); });
  }

  int line() { return Get("LevelManager.spawnObjectIndex").get<int>() - Get("LevelManager.preMakeEnemy").get<int>(); }

  void StrikeFrom(bool isRight) {
    // Asked anew for each strike, since the buttons differ by mode. A name that cannot be parsed
    // is treated as Straight.
    const auto mode = platform::ParseEnum<LevelType>(Get("LevelAssistant.curMode").get<std::string>());
    if (IsModeB(mode.value_or(LevelType::Straight))) {
      // In these modes the buttons do not name a side but keep or change the current one. On the
      // right and wanting right taps Straight; on the right and wanting left taps Change.
      Do(Get("LevelManager.isCurrentRight") == isRight ? "tap #Straight" : "tap #Change");
    } else {
      Do(isRight ? "tap #Right" : "tap #Left");
    }
    Do(fmt::format("step {}", kFramesAfterTap));
  }
  // Whatever is not "Right" counts as left.
  void StrikeSafely() { StrikeFrom(safe() == "Right"); }

  void PlayTaps(int taps) {
    for (int tap = 0; tap < taps; ++tap) {
      // Checked before each tap, with the state that the last command of the previous strike left
      // behind. A run that ends on the final tap is therefore not reported here.
      if (!isPlaying()) throw std::runtime_error(fmt::format("the run ended on line {}", line()));
      StrikeSafely();
    }
  }
  // Drops the times of the frames on the way, which would else come in one answer of megabytes that counts as memory.
  void PlayToLine(int target) {
    while (line() < target) {
      PlayTaps(1);
      TakeTimes();
    }
  }

  // Over frames of a run with nothing in flight. The time bar is refilled, since no tap refills it meanwhile.
  std::int64_t IdleAllocations() {
    // Settling is split in two, so that the bar has to last half of kSettleFrames before it is
    // filled again.
    for (int half = 0; half < 2; ++half) {
      Do("set FieldStatusManager.timeBar.value 1");
      Do(fmt::format("step {}", kSettleFrames / 2));
    }
    // Read after the settling, so what the last strikes still allocate is not counted.
    const std::int64_t before = allocations();
    Do(fmt::format("step {}", kIdleFrames));
    return allocations() - before;
  }

  void StartRun() {
    Do("tap LevelAssistant.startBtn");
    Await("the run", [&] { return isPlaying(); });
  }
  // Turns off the setting with which LongRun survives, then strikes on the wrong side until the
  // run is over. The strikes happen inside the condition, so each round of the wait makes one, and
  // none follows once the run has ended.
  void Die() {
    Do("set Project.isTestUndeath false");
    Await("a death", [&] {
      if (isPlaying()) StrikeFrom(safe() != "Right");
      return !isPlaying();
    });
  }
  void FinishRun() {
    // A run may end on either page. An offer to resurrect is declined, so both ways meet at the
    // result.
    Await("the run's end", [&] { return (page() == "Resurrection" || page() == "ResultWindow") && !isBusy(); });
    if (page() == "Resurrection") Do("tap ResurrectionWindow.cancelBtn");
    AwaitPage("ResultWindow");
    Do("step 30");
    if (Get("ResultWindow.missionRewardBtn.interactable").get<bool>()) Do("tap ResultWindow.missionRewardBtn");
    // The reward is collected first if there is one, and the coin button is tapped only once it
    // can be pressed.
    Await("the collect button", [&] { return Get("ResultWindow.coinCollectBtn.interactable").get<bool>(); });
    Do("tap ResultWindow.coinCollectBtn");
    AwaitPage("Menu");
    // An interstitial or a request for a review may follow, within two seconds.
    Do("step 120");
    // Looks for the ad's buttons even while they cannot be pressed yet, then waits until the
    // closing one can. The skip button is only a sign that an ad is showing, and is never tapped.
    if (isShown("AdClose", false) || isShown("AdSkip", false)) {
      Await("the ad's close button", [&] { return isShown("AdClose", true); });
      Do("tap #AdClose");
      Do("step 60");
    }
    if (page() == "Review") Do("tap ReviewWindow.laterbtn");
    AwaitPage("Menu");
  }

  bool isShown(const std::string& name, bool pressable) {
    const Json items = Do("ui")["items"];
    return std::ranges::any_of(
        items, [&](const Json& item) { return item["name"] == name && (!pressable || item["pressable"].get<bool>()); });
  }

  void ChooseAndBuy(LevelType mode) {
    // The menu object is read directly, which works because the driver runs the game in this
    // process. Taps still go through the driver.
    const Ref<LevelAssistant> menu = LevelAssistant::Instance();
    while (menu->curMode() != mode) Do("tap LevelAssistant.nextBtn");
    Do("step 5");
    if (menu->IsOpen(mode)) return;
    const auto& price = *std::ranges::find(menu->lModeInfo, mode, &LevelAssistant::ModeInfo::levelType);
    // Hands out the full price in the currency the mode asks for, so the purchase does not depend
    // on what earlier runs earned. A mode that is already open has returned above.
    Do(fmt::format("give {} {}", static_cast<int>(price.costType), price.cost));
    Do("tap LevelAssistant.buyModeBtn");
    AwaitPage("Menu");
  }

 private:
  driver::Driver driver_;
  Json last_;
};

std::string Ms(float milliseconds) { return fmt::format("{:.2f} ms", milliseconds); }

void ReportPeak() {
  Report("peak memory of this process", fmt::format("{:.0f} MB", MegabytesAtPeak()), "160 MB",
         MegabytesAtPeak() <= 160);
}

void ReportErrors(Player& player) {
  if (player.errors() > 0) fmt::print("  {} errors were logged\n", player.errors());
}

// Leaves a data folder whose terms were agreed to.
void Consent(const app::Options& options) {
  Player player(options);
  // A folder that has agreed before goes straight to the menu, so this part can be repeated.
  player.Await("the terms", [&] { return player.page() == "Menu" || player.isShown("Agree", true); });
  if (player.page() != "Menu") player.Do("tap #Agree");
  player.AwaitPage("Menu");
}

void Start(const app::Options& options) {
  Player player(options);
  // Taken once the driver is built and has answered its first command, but before drawing is
  // turned on. The menu's time below includes the drawn frames.
  const float launch = std::chrono::duration<float>(Clock::now() - processStart).count();
  player.Do("draw on");
  // Relies on a folder prepared by the consent part: a page of terms would keep the menu from
  // coming, and the wait would end in an exception.
  player.AwaitPage("Menu");
  const float menu = std::chrono::duration<float>(Clock::now() - processStart).count();
  fmt::print("  the launch took {:.3f} s undrawn, the menu came {} frames later\n", launch, player.TakeTimes().size());
  Report("process start to a usable menu, consent given", fmt::format("{:.3f} s", menu), "0.6 s", menu <= 0.6f);
  ReportPeak();
}

// The bare part of this program, in a process of its own, so that its context and the game's stay apart.
Times MeasureBare() {
  // The link leads to the running executable, whatever the working directory or the name it was
  // started by.
  const std::string command = fmt::format("'{}' bare", std::filesystem::read_symlink("/proc/self/exe").string());
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("could not start " + command);
  std::string output;
  std::array<char, 4096> buffer{};
  for (std::size_t read = 0; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    output.append(buffer.data(), read);
  // The output has been read to its end by now, so the child cannot be stuck on a full pipe while
  // this waits for it.
  const int status = pclose(pipe);
  Times times;
  std::istringstream lines(output);
  for (float milliseconds = 0; lines >> milliseconds;) times.all.push_back(milliseconds);
  // An empty list counts as a failure too, since its median would be 0 and Modes divides by it.
  if (status != 0 || times.all.empty()) throw std::runtime_error(command + " failed");
  return times;
}

int PrintBare() {
  const platform::bare_scene::Result result =
      platform::bare_scene::Play(kBareWidth, kBareHeight, kBareWarmUpFrames, kBareFrames);
  // MeasureBare reads this output and stops at the first word that is not a number, so nothing
  // else may be printed here.
  for (const float milliseconds : result.frameMilliseconds) fmt::print("{:.3f}\n", milliseconds);
  return 0;
}

struct ModeTimes {
  LevelType mode;
  Times drawn;
};

void Modes(const app::Options& options) {
  // Before the modes and after them, so that a change in the machine's load shows in both.
  Times bare = MeasureBare();
  std::vector<ModeTimes> modes;
  Player player(options);
  player.AwaitPage("Menu");
  // The first drawn frame makes the context, compiles shaders and paints the sprites: the start pays for that, and
  // is measured with it.
  player.Do("draw on");
  player.Do("step 1");
  float worstChange = 0;
  float worstUndrawn = 0;
  std::int64_t idleAllocations = 0;
  for (const LevelType mode : platform::EnumValues<LevelType>()) {
    player.Do("draw on");
    // Drops the frames since the last reading, so the figure below holds the choice and purchase
    // of this mode alone.
    player.TakeTimes();
    player.ChooseAndBuy(mode);
    worstChange = std::max(worstChange, Times{player.TakeTimes()}.Max());

    player.StartRun();
    // The frames that start the run are left out of the drawn figures.
    player.TakeTimes();
    player.PlayTaps(kDrawnTaps);
    modes.push_back({mode, Times{player.TakeTimes()}});

    // Drawing is still on here, so what a drawn frame allocates counts as well.
    idleAllocations = std::max(idleAllocations, player.IdleAllocations());

    player.Do("draw off");
    // Empties the list between drawn and undrawn frames, which would otherwise share one mean.
    player.TakeTimes();
    player.PlayTaps(kUndrawnTaps);
    const Times undrawn{player.TakeTimes()};
    worstUndrawn = std::max(worstUndrawn, undrawn.Mean());

    player.Do("draw on");
    player.Die();
    player.FinishRun();
    // Covers the death, the result page and the way back to the menu, so the reload is judged
    // together with the mode change.
    worstChange = std::max(worstChange, Times{player.TakeTimes()}.Max());
  }
  // Both measurements are pooled before the median is taken.
  for (const float milliseconds : MeasureBare().all) bare.all.push_back(milliseconds);
  const float bareMedian = bare.Quantile(0.5);
  const float straightMedian = std::ranges::find(modes, LevelType::Straight, &ModeTimes::mode)->drawn.Quantile(0.5);
  for (const auto& [mode, drawn] : modes) {
    const float median = drawn.Quantile(0.5);
    Report(fmt::format("a drawn frame in a run, {}: median / 99th", platform::EnumName(mode)),
           Ms(median) + " / " + Ms(drawn.Quantile(0.99)), "6 ms / 12 ms", median <= 6 && drawn.Quantile(0.99) <= 12,
           fmt::format("{:.2f}x bare", median / bareMedian));
    // The others are compared with Straight, whose own ratio would be 1.
    if (mode == LevelType::Straight) continue;
    Report(fmt::format("a drawn frame, {}: median to {}'s", platform::EnumName(mode),
                       platform::EnumName(LevelType::Straight)),
           fmt::format("{:.2f}x", median / straightMedian), "within 15%", median <= straightMedian * 1.15f);
  }
  // There is no target for the bare scene: it is the yardstick for the lines above, so it is
  // passed as holding.
  Report("a frame of the bare scene: median / 99th", Ms(bareMedian) + " / " + Ms(bare.Quantile(0.99)), "", true,
         fmt::format("{} meshes, {} triangles", platform::bare_scene::Count().meshes,
                     platform::bare_scene::Count().triangles));
  Report("a frame without drawing, worst mode: mean", Ms(worstUndrawn), "0.2 ms", worstUndrawn <= 0.2f);
  Report("a level reload or mode change: longest frame", Ms(worstChange), "50 ms", worstChange <= 50);
  Report("allocations in 40 idle frames of a run, worst mode", fmt::format("{}", idleAllocations), "none",
         idleAllocations == 0);
  ReportPeak();
  ReportErrors(player);
}

struct Sample {
  int objects;
  double megabytes;
  float median;
};

// Plays 20 drawn taps for the median and leaves drawing off, which spares LongRun the drawing on
// its way to the far line. The taps move the run on, so the second sample starts a little later
// than the line asked for.
Sample Measure(Player& player) {
  player.Do("draw on");
  player.TakeTimes();
  player.PlayTaps(20);
  const Times drawn{player.TakeTimes()};
  player.Do("draw off");
  return {player.objects(), MegabytesNow(), drawn.Quantile(0.5)};
}

void Compare(const std::string& what, const Sample& early, const Sample& late) {
  // Only growth is judged: from 200 objects up to about 220 hold, and any fall does too.
  const auto within = [](double a, double b) { return b <= a * 1.1; };
  Report(what + ": objects", fmt::format("{} against {}", late.objects, early.objects), "within 10%",
         within(early.objects, late.objects));
  Report(what + ": memory", fmt::format("{:.0f} against {:.0f} MB", late.megabytes, early.megabytes), "within 10%",
         within(early.megabytes, late.megabytes));
  Report(what + ": drawn frame median", Ms(late.median) + " against " + Ms(early.median), "within 10%",
         within(early.median, late.median));
}

void LongRun(const app::Options& options, int farLine) {
  Player player(options);
  player.AwaitPage("Menu");
  player.StartRun();
  // Keeps the run alive over the long way, where a death would end the measurement with an
  // exception.
  player.Do("set Project.isTestUndeath true");
  // The first sample waits until here, so what the game builds up early in a run is in both. A far
  // line has to lie well beyond this for the comparison to tell anything.
  player.PlayToLine(500);
  const Sample early = Measure(player);
  player.PlayToLine(farLine);
  const Sample late = Measure(player);
  Compare(fmt::format("line {} against line 500", farLine), early, late);
  ReportPeak();
  ReportErrors(player);
}

void ManyRuns(const app::Options& options, int runs) {
  Player player(options);
  player.AwaitPage("Menu");
  Sample early{};
  Sample late{};
  for (int run = 1; run <= runs; ++run) {
    player.StartRun();
    player.PlayTaps(3);
    // Early runs fill caches and pools, if there are such, before the first sample. The count must
    // be above 10, since a smaller one leaves `early` at zeros and 10 itself samples one run
    // twice.
    if (run == 10) early = Measure(player);
    if (run == runs) late = Measure(player);
    player.Die();
    player.FinishRun();
  }
  Compare(fmt::format("after {} runs against 10", runs), early, late);
  ReportPeak();
  ReportErrors(player);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string part = argc > 1 ? argv[1] : "";
  const std::string about =
      "Measures the game at its speed, with a part named first and a --data-dir:\n"
      "  consent             agrees to the terms in the --data-dir\n"
      "  start               from the process start to a usable menu\n"
      "  modes               plays every mode, and changes modes, beside the bare scene\n"
      "  long LINE           plays one run to that line\n"
      "  runs COUNT          plays that many short runs\n"
      "  bare                draws the bare scene, and prints each frame's milliseconds\n";
  // Leaves before app::Main, so this part needs no data folder.
  if (part == "bare") return PrintBare();
  int count = 0;
  if (part == "long" || part == "runs") count = argc > 2 ? std::stoi(argv[2]) : 0;
  // The part, and the count if there is one, are hidden from app::Main by moving the program's
  // name over the last of them. `long 3000 --data-dir d` skips 2 and passes on the name,
  // `--data-dir` and `d`. Without arguments nothing is skipped.
  const int skipped = std::min(argc - 1, count > 0 ? 2 : 1);
  argv[skipped] = argv[0];
  return app::Main(app::Program::Driver, argc - skipped, argv + skipped, about, [&](const app::Options& options) {
    // Measures never touch the player's saved game.
    if (options.engine.dataDir.empty()) throw std::invalid_argument("name a folder with --data-dir");
    if (part == "consent") {
      Consent(options);
    } else if (part == "start") {
      Start(options);
    } else if (part == "modes") {
      Modes(options);
    } else if (part == "long" && count > 0) {
      LongRun(options, count);
    } else if (part == "runs" && count > 0) {
      ManyRuns(options, count);
    } else {
      // Also reached by `long` and `runs` when their count is left out or not above 0.
      throw std::invalid_argument(
          "name a part first: consent, start, modes, long LINE, runs COUNT or bare; see --help");
    }
  });
}
