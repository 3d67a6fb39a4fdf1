// The fishing room's frame at 1920x1080 without drawing: its logic (the room's step, every fish, bullet and seat
// object, their clips and the contacts) and, timed apart, the writing of the clips' values into the Qt items. The
// logic of a sea of 300 fish with 160 bullets must take at most 1.5 ms a frame, and that of 1,000 fish at most four
// times that. The program prints the figures and fails when a budget is broken.
//
// With --scaling [ROUNDS] it times seas of 100 to 1,500 fish instead, each in its turn in every round, and prints a
// table of them: a fish in a sea of 1,500 must take at most twice as long as one in a sea of 300, the frame's
// time divided by its fish. Then it counts the instructions of the same seas' frames under valgrind's callgrind, which
// neither the caches nor the machine's load change, and prints a second table: a fish added to the sea of 1,500 must
// cost at most 1.2 times the instructions of one added to the sea of 300, so that work that grows faster than the fish
// is caught however small the sea's share of the caches. --count makes the count alone.
//
// --counted FISH and --counted-cold FISH run one sea's counted frames for valgrind's callgrind to count, with its cache
// simulation if asked; the cold one reads and writes 64 MB of other memory before each frame and counts the frames
// alone, as a frame after a drawn one finds its data gone from the caches.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
constexpr bool kCanCount = true;
#else
// Statements that do nothing, so that they stand as the body of an `if` too.
#define CALLGRIND_START_INSTRUMENTATION static_cast<void>(0)
#define CALLGRIND_STOP_INSTRUMENTATION static_cast<void>(0)
#define CALLGRIND_TOGGLE_COLLECT static_cast<void>(0)
constexpr bool kCanCount = false;
#endif

#include "base/log.h"
#include "framework/core/singleton.h"
#include "tests/benchmarks/room_world.h"
#include "tests/support/child_process.h"
#include "tests/support/folders.h"

namespace coral::bench {
namespace {

constexpr int32_t kBullets = 160;
constexpr int32_t kSea = 300;
constexpr int32_t kCrowd = 1'000;
constexpr double kSeaBudgetMs = 1.5;
constexpr double kCrowdFactor = 4;
constexpr int kWarmFrames = 120;
int timed_frames = 600;
// Whether each timed frame follows a sweep through more memory than the caches hold.
bool cold_frames = false;

constexpr int32_t kScalingSeas[] = {100, 300, 600, 1'000, 1'500};
constexpr size_t kScalingBase = 1;
constexpr size_t kScalingTop = 4;
// The time of a fish in the largest sea against that in the sea of 300. The aim is 1.2; the check allows what the
// caches and the load of a shared machine add: ten runs, five of them beside this tree's sanitized test suite, gave
// 0.92 to 1.55 (docs/performance.md). The count below catches work that grows faster than the fish however the
// caches fall.
constexpr double kScalingMargin = 2.0;
constexpr double kScalingAim = 1.2;
constexpr int kScalingRounds = 3;
constexpr int kScalingFrames = 300;
// Frames counted in each sea, and how many times the instructions of a fish added to the sea of 300 one added to the
// largest sea may cost. The count does not vary from run to run: today's frame gives 1.01, and a frame in which each
// fish walks a tenth of the sea's list 1.30 (docs/performance.md).
constexpr int kCountedFrames = 30;
constexpr double kCountedMargin = 1.2;
// Far beyond the count's time, so that only a sea that never ends fails it.
constexpr auto kCountTimeout = std::chrono::minutes(20);

// The time the frame's own thread spent, which other work on the machine changes less than the wall clock.
double ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Figures {
  // The whole frame without drawing, then its two parts.
  double mean_ms = 0;
  double logic_ms = 0;
  double writes_ms = 0;
  double cpu_ms = 0;
  double cpu_median_ms = 0;
  double median_ms = 0;
  double p95_ms = 0;
  size_t fish_objects = 0;
  size_t bullet_objects = 0;
  size_t room_bullets = 0;
  double fired_per_second = 0;
};

Figures Measure(int32_t fish) {
  Figures figures;
  {
    Engine engine(EngineOptions(true));
    LocateLooseFiles(engine);
    RoomWorld world(fish, kBullets);
    for (int frame = 0; frame < kWarmFrames; ++frame) world.Frame();
    std::vector<double> ms;
    ms.reserve(timed_frames);
    std::vector<double> cpu_ms;
    cpu_ms.reserve(timed_frames);
    size_t fish_seen = 0;
    size_t bullets_seen = 0;
    const int64_t fired_before = world.Fired();
    CALLGRIND_START_INSTRUMENTATION;
    if (!cold_frames) CALLGRIND_TOGGLE_COLLECT;
    for (int frame = 0; frame < timed_frames; ++frame) {
      if (cold_frames) {
        SweepCaches();
        CALLGRIND_TOGGLE_COLLECT;
      }
      const auto start = std::chrono::steady_clock::now();
      const double cpu_start = ThreadMs();
      world.Frame();
      cpu_ms.push_back(ThreadMs() - cpu_start);
      figures.cpu_ms += cpu_ms.back();
      const double frame_ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      const double writes_ms = Engine::Get().LastClipWriteSeconds() * 1e3;
      // What is counted of a cold frame is the frame's own work, as what is timed is, and not the tally below.
      if (cold_frames) CALLGRIND_TOGGLE_COLLECT;
      ms.push_back(frame_ms);
      figures.writes_ms += writes_ms;
      figures.logic_ms += frame_ms - writes_ms;
      fish_seen += world.FishObjects();
      bullets_seen += world.BulletObjects();
      figures.room_bullets += world.RoomBullets();
    }
    if (!cold_frames) CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;
    double total = 0;
    for (const double one : ms) total += one;
    std::ranges::sort(ms);
    std::ranges::sort(cpu_ms);
    figures.cpu_median_ms = cpu_ms[cpu_ms.size() / 2];
    figures.mean_ms = total / timed_frames;
    figures.logic_ms /= timed_frames;
    figures.writes_ms /= timed_frames;
    figures.cpu_ms /= timed_frames;
    figures.median_ms = ms[ms.size() / 2];
    figures.p95_ms = ms[ms.size() * 95 / 100];
    figures.fish_objects = fish_seen / timed_frames;
    figures.bullet_objects = bullets_seen / timed_frames;
    figures.room_bullets /= timed_frames;
    figures.fired_per_second = static_cast<double>(world.Fired() - fired_before) / (timed_frames * kFrame);
    ShutDownSingletons();
  }
  return figures;
}

void Print(const char* name, int32_t fish, const Figures& figures) {
  std::printf(
      "%-10s %5d fish asked, %5zu fish and %3zu bullet objects (%zu room bullets, %.0f fired a second) on average: "
      "logic %.3f ms and clip writes into Qt %.3f ms a frame; the whole frame mean %.3f ms, median %.3f ms, "
      "95th percentile %.3f ms; %.3f ms of the thread's own time\n",
      name, fish, figures.fish_objects, figures.bullet_objects, figures.room_bullets, figures.fired_per_second,
      figures.logic_ms, figures.writes_ms, figures.mean_ms, figures.median_ms, figures.p95_ms, figures.cpu_ms);
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Every sea once a round, starting one further on each round, so that no sea always follows the same one. A sea's
// figure is the median frame of the thread's own time, as other work on the machine stretches it less than the wall
// clock and a median less than a mean, in its least disturbed round: the others' load only ever adds to it.
int Scaling(int rounds) {
  constexpr size_t kSeas = std::size(kScalingSeas);
  std::vector<double> cpu[kSeas];
  std::vector<double> mean[kSeas];
  timed_frames = kScalingFrames;
  for (int round = 0; round < rounds; ++round) {
    for (size_t turn = 0; turn < kSeas; ++turn) {
      const size_t sea = (turn + static_cast<size_t>(round)) % kSeas;
      const Figures figures = Measure(kScalingSeas[sea]);
      cpu[sea].push_back(figures.cpu_median_ms);
      mean[sea].push_back(figures.mean_ms);
    }
    std::fprintf(stderr, "round %d of %d done\n", round + 1, rounds);
  }
  double frame[kSeas];
  double per_fish[kSeas];
  for (size_t sea = 0; sea < kSeas; ++sea) {
    frame[sea] = std::ranges::min(cpu[sea]);
    per_fish[sea] = frame[sea] / kScalingSeas[sea] * 1e3;
  }
  std::printf(
      "%d bullets in flight, %d frames a sea, %d rounds: the median frame of the thread's own time in the "
      "least disturbed round, and the wall clock's mean frame in the median round\n",
      kBullets, kScalingFrames, rounds);
  std::printf(
      "| fish | frame, ms | in the rounds, ms | wall clock, ms | per fish, us | against %d | added fish, us |\n",
      kScalingSeas[kScalingBase]);
  std::printf("|---:|---:|---:|---:|---:|---:|---:|\n");
  for (size_t sea = 0; sea < kSeas; ++sea) {
    const auto [low, high] = std::ranges::minmax(cpu[sea]);
    char added[32] = "";
    if (sea > 0) {
      std::snprintf(added, sizeof added, "%.2f",
                    (frame[sea] - frame[sea - 1]) / (kScalingSeas[sea] - kScalingSeas[sea - 1]) * 1e3);
    }
    std::printf("| %d | %.2f | %.2f to %.2f | %.2f | %.2f | %.2f | %s |\n", kScalingSeas[sea], frame[sea], low, high,
                Median(mean[sea]), per_fish[sea], per_fish[sea] / per_fish[kScalingBase], added);
  }
  const double ratio = per_fish[kScalingTop] / per_fish[kScalingBase];
  const bool kept = ratio <= kScalingMargin;
  std::printf("%s: a fish in a sea of %d takes %.2f times as long as one in a sea of %d (at most %.2f, the aim %.2f)\n",
              kept ? "within the margin" : "TOO SLOW", kScalingSeas[kScalingTop], ratio, kScalingSeas[kScalingBase],
              kScalingMargin, kScalingAim);
  return kept ? 0 : 1;
}

// The instructions of a sea's frames, counted by running this program for that sea alone under valgrind's callgrind,
// which counts only what lies between the marks in Measure: the same frames, the same engine and the same seeded sea
// as the timed ones, but a count that neither the caches nor the machine's load change. Every sea runs at once, each
// in a process of its own. Returns the instructions of one frame for each sea, or nothing when a count failed.
std::vector<double> CountInstructions() {
  const char* path = std::getenv("PATH");
  std::filesystem::path valgrind;
  for (std::string_view rest = path ? path : ""; valgrind.empty() && !rest.empty();) {
    const size_t colon = std::min(rest.find(':'), rest.size());
    const std::filesystem::path candidate = std::filesystem::path(rest.substr(0, colon)) / "valgrind";
    if (access(candidate.c_str(), X_OK) == 0) valgrind = candidate;
    rest.remove_prefix(std::min(colon + 1, rest.size()));
  }
  if (valgrind.empty()) {
    std::fprintf(stderr, "room_scene_benchmark: valgrind is not on the PATH\n");
    return {};
  }
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const test::TempFolder folder;
  constexpr size_t kSeas = std::size(kScalingSeas);
  std::vector<std::unique_ptr<test::ChildProcess>> children;
  std::vector<std::filesystem::path> outputs;
  try {
    for (const int32_t fish : kScalingSeas) {
      const std::string sea = "sea-" + std::to_string(fish);
      outputs.push_back(folder.Path() / (sea + ".out"));
      children.push_back(std::make_unique<test::ChildProcess>(
          valgrind,
          std::vector<std::string>{"--tool=callgrind", "--quiet", "--instr-atstart=no", "--collect-atstart=no",
                                   "--callgrind-out-file=" + outputs.back().string(), self.string(), "--counted",
                                   std::to_string(fish)},
          folder.Path() / (sea + ".log"), folder.Path() / (sea + ".errors")));
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "room_scene_benchmark: %s\n", failure.what());
    return {};
  }
  bool counted = true;
  for (const auto& child : children) {
    if (child->Wait(kCountTimeout) != 0) counted = false;
  }
  std::vector<double> per_frame;
  for (size_t sea = 0; counted && sea < kSeas; ++sea) {
    // The file's line "totals: N" holds the instructions counted.
    std::ifstream file(outputs[sea]);
    std::string line;
    double total = 0;
    while (std::getline(file, line)) {
      if (line.starts_with("totals: ")) total = std::strtod(line.c_str() + 8, nullptr);
    }
    if (total <= 0) {
      std::fprintf(stderr, "room_scene_benchmark: no instructions counted for the sea of %d\n", kScalingSeas[sea]);
      counted = false;
    }
    per_frame.push_back(total / kCountedFrames);
  }
  if (!counted) {
    std::fprintf(stderr, "room_scene_benchmark: the instructions of the seas could not be counted\n");
    return {};
  }
  return per_frame;
}

// The instructions that each fish added to a sea costs, from the sea below it, against those of the fish added from
// 100 to 300: the frame's fixed work (the bullets, the seats, the engine's own) drops out, and a frame whose work
// grows faster than its fish shows in the largest seas.
bool CountedScaling() {
  if (!kCanCount) {
    std::printf("NOT COUNTED: this build has no instruction counter's header\n");
    return false;
  }
  const std::vector<double> per_frame = CountInstructions();
  if (per_frame.empty()) {
    std::printf("NOT COUNTED: the instructions of the seas could not be counted\n");
    return false;
  }
  constexpr size_t kSeas = std::size(kScalingSeas);
  double added[kSeas] = {};
  for (size_t sea = 1; sea < kSeas; ++sea) {
    added[sea] = (per_frame[sea] - per_frame[sea - 1]) / (kScalingSeas[sea] - kScalingSeas[sea - 1]);
  }
  std::printf("\ninstructions of a frame, counted over %d frames a sea by callgrind\n", kCountedFrames);
  std::printf(
      "| fish | a frame, millions | per fish, thousands | added fish, thousands | against the fish added to %d |\n",
      kScalingSeas[kScalingBase]);
  std::printf("|---:|---:|---:|---:|---:|\n");
  for (size_t sea = 0; sea < kSeas; ++sea) {
    char added_text[32] = "";
    char against[32] = "";
    if (sea > 0) std::snprintf(added_text, sizeof added_text, "%.2f", added[sea] / 1e3);
    if (sea > 0) std::snprintf(against, sizeof against, "%.2f", added[sea] / added[kScalingBase]);
    std::printf("| %d | %.3f | %.2f | %s | %s |\n", kScalingSeas[sea], per_frame[sea] / 1e6,
                per_frame[sea] / kScalingSeas[sea] / 1e3, added_text, against);
  }
  const double ratio = added[kScalingTop] / added[kScalingBase];
  const bool kept = ratio <= kCountedMargin;
  std::printf(
      "%s: a fish added to a sea of %d costs %.2f times the instructions of one added to a sea of %d (at most %.2f)\n",
      kept ? "linear" : "NOT LINEAR", kScalingSeas[kScalingTop], ratio, kScalingSeas[kScalingBase], kCountedMargin);
  return kept;
}

}  // namespace
}  // namespace coral::bench

namespace {

int Run(int argc, char** argv) {
  using namespace coral::bench;
  coral::log::SetLevel(coral::log::Level::Error);
  // One sea under the instruction counter, for the scaling's count.
  if (argc == 3 && (std::string_view(argv[1]) == "--counted" || std::string_view(argv[1]) == "--counted-cold")) {
    timed_frames = kCountedFrames;
    cold_frames = std::string_view(argv[1]) == "--counted-cold";
    Measure(std::atoi(argv[2]));
    return 0;
  }
  if (argc >= 2 && std::string_view(argv[1]) == "--scaling") {
    const bool timed = Scaling(argc >= 3 ? std::max(1, std::atoi(argv[2])) : kScalingRounds) == 0;
    const bool counted = CountedScaling();
    return timed && counted ? 0 : 1;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--count") {
    return CountedScaling() ? 0 : 1;
  }
  // One sea alone, for a profiler: room_scene_benchmark FISH.
  if (argc >= 2) {
    const int32_t fish = std::atoi(argv[1]);
    if (argc >= 3) timed_frames = std::max(1, std::atoi(argv[2]));
    Print("sea", fish, Measure(fish));
    return 0;
  }
  const Figures sea = Measure(kSea);
  Print("sea", kSea, sea);
  const Figures crowd = Measure(kCrowd);
  Print("crowd", kCrowd, crowd);
  const bool sea_kept = sea.logic_ms <= kSeaBudgetMs;
  const bool crowd_kept = crowd.logic_ms <= kCrowdFactor * kSeaBudgetMs;
  std::printf(
      "%s: the logic of %d fish and %d bullets takes %.3f ms of a %.1f ms budget; that of %d fish %.3f ms of %.0f "
      "times that budget (%.2f times the smaller sea's)\n",
      sea_kept && crowd_kept ? "within budget" : "OVER BUDGET", kSea, kBullets, sea.logic_ms, kSeaBudgetMs, kCrowd,
      crowd.logic_ms, kCrowdFactor, crowd.logic_ms / sea.logic_ms);
  return sea_kept && crowd_kept ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::printf("%s: %s\n", argc > 0 ? argv[0] : "room_scene_benchmark", error.what());
    return 2;
  }
}
