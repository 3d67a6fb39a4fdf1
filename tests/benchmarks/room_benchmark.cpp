// The room's step runs in every frame of the fishing scene, so its cost must grow with the fish in the sea and no
// faster: a sea of 1,000 may cost each fish at most half again what a sea of 100 does. A frame that brings 1,000
// births, freezes or expiries at once is timed too. The program fails when the per-fish budget is broken, when a run
// that it reads is missing, and when any run fails its own check.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "base/clock.h"
#include "content/tables/table_helper.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "net/protocol/room/fish.h"
#include "net/protocol/room/room_records.h"
#include "net/protocol/room/shooting.h"
#include "room/model/fishing_room_controller.h"
#include "room/model/room_outside.h"
#include "room/model/room_scene.h"
#include "tests/benchmarks/budget/budget_runs.h"
#include "tests/benchmarks/quiet_outside.h"

namespace coral {
namespace {

using namespace kxproto;

constexpr int64_t kStartMs = 1'750'000'000'000;
constexpr int32_t kBullets = 160;
constexpr int32_t kSeats = 4;
constexpr int32_t kSwimPaths = 38;
constexpr int32_t kSmallFish = 1;
constexpr uint64_t kLongLifeMs = 3'600'000;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int64_t kCrowd = 1'000;

// Bullets stay on screen and rebound; no fish object is there to home on.
class OpenSea final : public RoomScene {
 public:
  std::optional<FishObject> FindFishById(int32_t) override { return std::nullopt; }
  std::optional<FishObject> FindBossPart(int32_t) override { return std::nullopt; }
  std::vector<int32_t> VisibleBossParts() override { return {}; }
  std::vector<int32_t> FindFishByRadius(int32_t, float) override { return {}; }
  std::vector<int32_t> BonusFishOnScreen() override { return {}; }
  std::optional<Vec2> FirePoint(int32_t seat, int32_t) override { return Vec2{480.0f * (seat + 1), 0}; }
  bool IsBulletOnScreen(int32_t) override { return true; }
  Vec2 CanvasSize() override { return {1920, 1080}; }
};

// A room with four robots' bullets in flight, on the client's own tables and clock.
class Room {
 public:
  Room() {
    Clock::Install(&clock_);
    time_helper::SetServerTimestamp(kStartMs);
    for (int32_t seat = 0; seat < kSeats; ++seat) {
      module_->AddPlayer(std::make_shared<RoomPlayer>(
          CLFRRoomPlayerInfo{.user_id = seat + 1, .currency = 1'000'000, .seat_id = seat, .gun_value = 10}));
    }
    for (int32_t id = 1; id <= kBullets; ++id) {
      controller_.ProcessShootNtf(CLFRShootNtf{.seat_id = id % kSeats, .bullet_id = id, .angle = 20 + (id * 7) % 140});
    }
  }
  ~Room() { Clock::Install(nullptr); }

  uint64_t Now() const { return time_helper::GetServerTimestamp(); }
  // Fish of one kind on the swim paths, each born at `start` and gone at `stop`.
  CLFRFishAppearNtf Fish(int32_t count, uint64_t start, uint64_t stop) {
    CLFRFishAppearNtf notice;
    for (int32_t i = 0; i < count; ++i) {
      notice.fishes.push_back({.fish_id = next_fish_id_++,
                               .config_id = kSmallFish,
                               .start_time = start,
                               .stop_time = stop,
                               .path_id = 1 + i % kSwimPaths});
    }
    return notice;
  }
  void Frame() {
    clock_.Advance(kFrameSeconds);
    controller_.Update(static_cast<float>(kFrameSeconds));
  }

  FishingRoomModule& Module() { return *module_; }
  FishingRoomController& Controller() { return controller_; }

 private:
  // Before the module, which reads the tables as it is made.
  static bool Prepare() {
    static const bool kOnce = [] {
      ClientTables() = TableSet::FromFolder(std::string(CORAL_SOURCE_DIR) + "/assets/tables");
      Service<RoomOutside>::Connect(std::make_shared<bench::QuietOutside>());
      Service<RoomScene>::Connect(std::make_shared<OpenSea>());
      Sys().scene_type = EnumSceneType::FishScene;
      return true;
    }();
    return kOnce;
  }

  bool prepared_ = Prepare();
  ManualClock clock_{kStartMs};
  std::shared_ptr<FishingRoomModule> module_ = std::make_shared<FishingRoomModule>();
  FishingRoomController controller_{module_};
  int32_t next_fish_id_ = 1;
};

void StepWithFish(benchmark::State& state) {
  Room room;
  room.Controller().ProcessFishAppearNtf(
      room.Fish(static_cast<int32_t>(state.range(0)), room.Now(), room.Now() + kLongLifeMs));
  room.Frame();
  if (room.Module().RoomFishMap().Values().size() != static_cast<size_t>(state.range(0)))
    state.SkipWithError("fish missing");
  if (room.Module().RoomBulletMap().Values().size() != static_cast<size_t>(kBullets))
    state.SkipWithError("bullets missing");
  for (auto _ : state) room.Frame();
  state.SetLabel(std::to_string(state.range(0)) + " fish, " + std::to_string(kBullets) + " bullets");
}
constexpr int64_t kFewFish = 100;
// Short runs, so that CI can afford them; the budget allows for their noise.
constexpr double kMinSeconds = 0.2;
constexpr int64_t kCrowdFrames = 30;
BENCHMARK(StepWithFish)
    ->Arg(0)
    ->Arg(kFewFish)
    ->Arg(300)
    ->Arg(kCrowd)
    ->MinTime(kMinSeconds)
    ->Unit(benchmark::kMicrosecond);

// One frame in which a crowd of fish all do one thing. What precedes that frame is not timed.
enum class Crowd { Births, Freezes, Expiries };

void CrowdInOneFrame(benchmark::State& state, Crowd what) {
  for (auto _ : state) {
    state.PauseTiming();
    auto room = std::make_unique<Room>();
    const uint64_t now = room->Now();
    const auto fish = room->Fish(kCrowd, what == Crowd::Births ? now + 1 : now,
                                 what == Crowd::Expiries ? now + 10 : now + kLongLifeMs);
    room->Controller().ProcessFishAppearNtf(fish);
    if (what != Crowd::Births) room->Frame();
    state.ResumeTiming();

    if (what == Crowd::Freezes) {
      for (const auto& one : fish.fishes) {
        room->Controller().ProcessFishTimeRateChangeNtf(
            {.fish_id = one.fish_id, .rate = {.time = now, .duration = 5'000, .rate = 0, .reason = 1}});
      }
    }
    room->Frame();

    state.PauseTiming();
    const size_t alive = room->Module().RoomFishMap().Values().size();
    if (alive != (what == Crowd::Expiries ? 0u : static_cast<size_t>(kCrowd))) state.SkipWithError("wrong sea");
    room.reset();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(CrowdInOneFrame, births, Crowd::Births)->Iterations(kCrowdFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CrowdInOneFrame, freezes, Crowd::Freezes)->Iterations(kCrowdFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CrowdInOneFrame, expiries, Crowd::Expiries)->Iterations(kCrowdFrames)->Unit(benchmark::kMicrosecond);

// Timing noise is allowed; a cost for each fish that grows with the sea is not.
constexpr double kCrowdSlowdownAllowed = 1.5;

// The bullets cost the same in every sea, so a fish's cost is what the step costs beyond a sea without fish.
bool WithinBudget(bench::BudgetRuns& runs) {
  const std::optional<double> empty = runs.Ns("StepWithFish", "0");
  const std::optional<double> few = runs.Ns("StepWithFish", std::to_string(kFewFish));
  const std::optional<double> crowd = runs.Ns("StepWithFish", std::to_string(kCrowd));
  if (!empty || !few || !crowd) {
    std::printf("NOT MEASURED: a fish's cost in a sea of %lld against one of %lld\n", static_cast<long long>(kCrowd),
                static_cast<long long>(kFewFish));
    return false;
  }
  const double few_ns = (*few - *empty) / kFewFish;
  const double crowd_ns = (*crowd - *empty) / kCrowd;
  const bool kept = crowd_ns <= kCrowdSlowdownAllowed * few_ns;
  std::printf("%s: a fish costs the step %.1f ns in a sea of %lld and %.1f ns in one of %lld\n",
              kept ? "within budget" : "OVER BUDGET", few_ns, static_cast<long long>(kFewFish), crowd_ns,
              static_cast<long long>(kCrowd));
  return kept;
}

}  // namespace
}  // namespace coral

int main(int argc, char** argv) { return coral::bench::RunWithBudgets(argc, argv, coral::WithinBudget); }
