// Start-up: from launching the game to its first presented frame under SDL's dummy drivers,
// step by step, and the sound rendering that runs beside it. Then the waits a player meets next:
// the main screen after the splash, and a fight after the main screen, on the software renderer
// and (under a display) on GL.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/startup/launch.h"
#include "core/startup/scenes.h"
#include "engine/assets.h"
#include "engine/sound/synth.h"

extern char** environ;

namespace {

constexpr char kLaunchOnce[] = "--launch-once";
constexpr char kChangeScenes[] = "--change-scenes";
constexpr double kFirstFrameGoalMs = 150, kEffectsGoalMs = 28, kMusicGoalMs = 91, kSceneFrameGoalMs = 100;
// A second of splash before the key, as a player who presses once it lets them; the first half
// second of each scene watched, where its pictures arrive.
constexpr int kSplashFrames = 60, kMenuFrames = 60, kWatchedFrames = 30;
constexpr const char* kSteps[] = {"program loaded", "manifests", "synthesis", "window", "renderer and fonts",
                                  "first scene", "first frame"};

// steady_clock is CLOCK_MONOTONIC here: one time line for this process and the launched one.
long long NowMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The launched process: one "step<TAB>micros" line as each step ends, then it quits.
int LaunchOnce() {
  auto mark = [](std::string_view step) {
    std::printf("%.*s\t%lld\n", static_cast<int>(step.size()), step.data(), NowMicros());
  };
  mark("program loaded");
  GameLaunch launch(mark);
  if (!launch.Ok()) return 1;
  launch.world().Step();  // what the loop does first: the frame ends by being presented
  mark("first frame");
  std::fflush(stdout);
  return 0;
}

// Steps the world at the game's pace (what is left of each sixtieth of a second slept, as the
// loop does) and returns each frame's milliseconds.
std::vector<double> PacedFrames(eng::World& world, int count) {
  std::vector<double> ms;
  for (int i = 0; i < count; ++i) {
    const long long start = NowMicros();
    world.Step();
    const long long took = NowMicros() - start;
    ms.push_back(took / 1000.0);
    if (took < 16667) usleep(static_cast<useconds_t>(16667 - took));
  }
  return ms;
}

// The launched process: the splash, the main screen, then a fight; for each scene a
// "scene<TAB>first frame ms<TAB>slowest later frame ms" line.
int ChangeScenes() {
  GameLaunch launch;
  if (!launch.Ok()) return 1;
  eng::World& world = launch.world();
  auto print = [](const char* name, const std::vector<double>& ms) {
    std::printf("%s\t%.2f\t%.2f\n", name, ms.front(), *std::max_element(ms.begin() + 1, ms.end()));
  };
  auto watch = [&](const char* name, const char* scene) {
    world.GotoScene(scene);
    print(name, PacedFrames(world, kWatchedFrames));
  };
  // The splash's own first frame is the launch's; the main screen's pictures are packed between
  // the frames after it.
  print("splash", PacedFrames(world, kSplashFrames));
  watch("main screen", kRoomStart);
  PacedFrames(world, kMenuFrames - kWatchedFrames);
  watch("fight", kRoomGame);
  std::fflush(stdout);
  return 0;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Milliseconds from the launch to the end of each step, every launch measured.
std::map<std::string, std::vector<double>>& StepEnds() {
  static std::map<std::string, std::vector<double>> ends;
  return ends;
}

// Milliseconds each rendering of the effects or the music took.
std::map<bool, std::vector<double>>& RenderTimes() {
  static std::map<bool, std::vector<double>> times;
  return times;
}

// Launches this program again as the game with `flag`, on the video driver (and render driver,
// when given) named, and returns what it printed; nullopt when it failed.
std::optional<std::string> LaunchAs(const char* flagText, const std::string& videoDriver, const std::string& renderDriver,
                                    long long& launched) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> env{"SDL_VIDEODRIVER=" + videoDriver, "SDL_AUDIODRIVER=dummy"};
  if (!renderDriver.empty()) env.push_back("SDL_RENDER_DRIVER=" + renderDriver);
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    if (!entry.starts_with("SDL_VIDEODRIVER=") && !entry.starts_with("SDL_AUDIODRIVER=") &&
        !entry.starts_with("SDL_RENDER_DRIVER="))
      env.emplace_back(entry);
  }
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  char self[] = "/proc/self/exe";
  std::string flag(flagText);
  char* argv[] = {self, flag.data(), nullptr};
  pid_t child = 0;
  launched = NowMicros();
  const int spawned = posix_spawn(&child, self, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  return text;
}

// Each printed line cut at its tabs.
std::vector<std::vector<std::string>> Fields(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::vector<std::string>& fields = lines.emplace_back();
    for (std::size_t from = start; from <= end;) {
      const std::size_t tab = std::min(text.find('\t', from), end);
      fields.push_back(text.substr(from, tab - from));
      from = tab + 1;
    }
    start = end + 1;
  }
  return lines;
}

// Launches the game and reads its step lines; false when it failed.
bool LaunchAndRead(std::map<std::string, double>& endsMs) {
  long long launched = 0;
  const std::optional<std::string> text = LaunchAs(kLaunchOnce, "dummy", "", launched);
  if (!text) return false;
  for (const std::vector<std::string>& fields : Fields(*text))
    if (fields.size() == 2) endsMs[fields[0]] = (std::stoll(fields[1]) - launched) / 1000.0;
  return endsMs.contains("first frame");
}

void BM_LaunchToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    std::map<std::string, double> endsMs;
    if (!LaunchAndRead(endsMs)) {
      state.SkipWithError("the game did not reach its first frame");
      return;
    }
    for (const auto& [step, ms] : endsMs) StepEnds()[step].push_back(ms);
    state.SetIterationTime(endsMs["first frame"] / 1000.0);
  }
  state.counters["goal_ms"] = kFirstFrameGoalMs;
  state.SetLabel("whole process, dummy drivers; steps printed below");
}
BENCHMARK(BM_LaunchToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The main screen's and the fight's first frame and slowest watched frame, per launch.
void SceneChanges(benchmark::State& state, const char* videoDriver, const char* renderDriver) {
  if (std::string_view(videoDriver) == "x11" && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display (run under Xvfb for the GL figures)");
    return;
  }
  std::map<std::string, std::vector<double>> first, slowest;
  for (auto _ : state) {
    long long launched = 0;
    const std::optional<std::string> text = LaunchAs(kChangeScenes, videoDriver, renderDriver, launched);
    if (!text) {
      state.SkipWithError("the game did not reach its fight");
      return;
    }
    double worst = 0;
    for (const std::vector<std::string>& fields : Fields(*text)) {
      if (fields.size() != 3) continue;
      first[fields[0]].push_back(std::stod(fields[1]));
      slowest[fields[0]].push_back(std::stod(fields[2]));
      // The longest frame a player meets, on the splash or the two scenes after it.
      worst = std::max({worst, std::stod(fields[1]), std::stod(fields[2])});
    }
    state.SetIterationTime(worst / 1000.0);
  }
  for (const auto& [scene, name] : {std::pair{"main screen", "main"}, std::pair{"fight", "fight"}}) {
    if (!first.contains(scene)) continue;
    state.counters[std::string(name) + "_first_ms"] = Median(first[scene]);
    state.counters[std::string(name) + "_slowest_ms"] = Median(slowest[scene]);
  }
  if (slowest.contains("splash")) state.counters["splash_slowest_ms"] = Median(slowest["splash"]);
  state.counters["goal_ms"] = kSceneFrameGoalMs;
  state.SetLabel(std::string(renderDriver) + ": first frame, and slowest of the next " +
                 std::to_string(kWatchedFrames - 1) + ", after the key (main) and the fight's start");
}
void BM_SceneChangesSoftware(benchmark::State& state) { SceneChanges(state, "dummy", "software"); }
void BM_SceneChangesGl(benchmark::State& state) { SceneChanges(state, "x11", "opengl"); }
BENCHMARK(BM_SceneChangesSoftware)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneChangesGl)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

eng::SoundRegistry GameSounds() {
  eng::Assets assets;
  assets.Load(eng::DefaultAssetFolder());
  return assets.sounds;
}

// Renders every game sound of one kind (effects, or the music), as the rendering threads do.
void RenderKind(benchmark::State& state, bool music, double goalMs) {
  const eng::SoundRegistry sounds = GameSounds();
  std::size_t samples = 0;
  for (auto _ : state) {
    const long long start = NowMicros();
    samples = 0;
    for (int id = 0; id < sounds.Count(); ++id) {
      const eng::SoundRecipe& recipe = sounds.Get(id)->recipe;
      if ((recipe.kind == eng::SoundKind::Music) != music) continue;
      const eng::Pcm pcm = eng::RenderRecipe(recipe);
      samples += pcm.samples.size();
      benchmark::DoNotOptimize(pcm.samples.data());
    }
    RenderTimes()[music].push_back((NowMicros() - start) / 1000.0);
  }
  state.counters["seconds_of_sound"] = static_cast<double>(samples) / eng::kSampleRate;
  state.counters["goal_ms"] = goalMs;
}
void BM_EffectsSynthesis(benchmark::State& state) { RenderKind(state, false, kEffectsGoalMs); }
void BM_MusicSynthesis(benchmark::State& state) { RenderKind(state, true, kMusicGoalMs); }
BENCHMARK(BM_EffectsSynthesis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusicSynthesis)->Unit(benchmark::kMillisecond);

void PrintSteps() {
  if (StepEnds().empty()) return;
  std::printf("\nLaunch to first frame, median of %zu launches (ms since launch):\n",
              StepEnds()["first frame"].size());
  std::printf("  %-20s %8s %8s\n", "step", "ends at", "takes");
  double previous = 0;
  for (const char* step : kSteps) {
    if (!StepEnds().contains(step)) continue;
    const double end = Median(StepEnds()[step]);
    std::printf("  %-20s %8.1f %8.1f", step, end, end - previous);
    if (std::string_view(step) == "first frame") std::printf("   goal: ends before %.0f", kFirstFrameGoalMs);
    std::printf("\n");
    previous = end;
  }
  // The synthesis step only starts the rendering threads; this is what they then take.
  for (const auto& [music, goal] : {std::pair{false, kEffectsGoalMs}, std::pair{true, kMusicGoalMs}}) {
    if (RenderTimes()[music].empty()) continue;
    std::printf("  beside: %-12s %8s %8.1f   goal: under %.0f\n", music ? "music" : "effects", "",
                Median(RenderTimes()[music]), goal);
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == kLaunchOnce) return LaunchOnce();
  if (argc == 2 && std::string_view(argv[1]) == kChangeScenes) return ChangeScenes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintSteps();
  return 0;
}
