// Receiving happens inside a frame, so the largest message has a budget of 1 ms, and a burst must cost no more for each
// of its frames than a trickle does. The program fails when either budget is broken or its runs are missing, and when
// any run fails its own check.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>

#include "net/protocol/frame.h"
#include "net/protocol/frame_splitter.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/shooting.h"
#include "tests/benchmarks/budget/budget_runs.h"

namespace coral {
namespace {

using namespace kxproto;

CLFRGetReadyAck LargestSnapshot() {
  CLFRFishAppearInfo fish;
  // The assignment yields the maximum, so the length field and the array's size are set together
  // and cannot differ. The rates are filled before `fish` is copied into every slot of the
  // snapshot.
  fish.rates.resize(fish.rate_len = fish.kRatesMaxLength);
  CLFRGetReadyAck snapshot;
  snapshot.players.assign(snapshot.player_len = snapshot.kPlayersMaxLength, {.nickname = std::string(31, 'a')});
  snapshot.fishes.assign(snapshot.fish_count = snapshot.kFishesMaxLength, fish);
  snapshot.item_using_array.resize(snapshot.item_using_len = snapshot.kItemUsingArrayMaxLength);
  snapshot.treasure_array.resize(snapshot.treasure_length = snapshot.kTreasureArrayMaxLength);
  return snapshot;
}

void DecodeLargestSnapshot(benchmark::State& state) {
  // Encoded once, outside the timed loop, so that only decoding is measured.
  const auto frame = EncodeFrame(LargestSnapshot());
  for (auto _ : state) benchmark::DoNotOptimize(DecodeFrame(frame));
  state.SetLabel(std::to_string(frame.size()) + " bytes");
}
BENCHMARK(DecodeLargestSnapshot)->Unit(benchmark::kMicrosecond);

void SplitFramesOfOneReceive(benchmark::State& state) {
  const auto frame = EncodeFrame(CLFRShootNtf{});
  std::vector<uint8_t> received;
  for (int64_t i = 0; i < state.range(0); ++i) received.insert(received.end(), frame.begin(), frame.end());

  // One splitter serves all iterations. Each drains it until Next has nothing more to give, so the
  // frames of one receive are not counted in the next; the cost of Append is timed as well.
  FrameSplitter splitter;
  for (auto _ : state) {
    splitter.Append(received);
    while (const auto next = splitter.Next()) benchmark::DoNotOptimize(next->data());
  }
  // Inverting the rate gives the time for one frame: 100 frames split in 20 us print as 200 ns.
  // This is for the printed report; WithinBudgets does its own division.
  state.counters["per_frame"] = {static_cast<double>(state.range(0)),
                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
// Both numbers are the benchmark's arguments, the keys its runs are looked up by and the divisors
// for the cost of a frame, so the three uses must change together.
constexpr int64_t kTrickle = 100;
constexpr int64_t kBurst = 10'000;
BENCHMARK(SplitFramesOfOneReceive)->Arg(kTrickle)->Arg(kBurst);

constexpr double kSnapshotBudgetMs = 1;
// Timing noise is allowed; a cost that grows with the burst is not.
constexpr double kBurstSlowdownAllowed = 1.5;

// Goes through both budgets even when the first is broken, so that each prints its line. A run
// without a reading counts as a failure, not as a pass.
bool WithinBudgets(bench::BudgetRuns& runs) {
  bool within = true;
  const auto check = [&](bool kept, const std::string& what) {
    std::printf("%s: %s\n", kept ? "within budget" : "OVER BUDGET", what.c_str());
    // Once false it stays false, whatever a later check finds.
    within = within && kept;
  };
  const auto unmeasured = [&](const char* what) {
    std::printf("NOT MEASURED: %s\n", what);
    within = false;
  };
  if (const std::optional<double> snapshot = runs.Ns("DecodeLargestSnapshot")) {
    // Ns gives nanoseconds: 850'000 becomes 0.85 ms, which is within the budget.
    const double ms = *snapshot / 1e6;
    check(ms <= kSnapshotBudgetMs, "the largest room snapshot decodes in " + std::to_string(ms) + " ms");
  } else {
    unmeasured("the largest room snapshot's decoding");
  }
  const std::optional<double> trickle = runs.Ns("SplitFramesOfOneReceive", std::to_string(kTrickle));
  const std::optional<double> burst = runs.Ns("SplitFramesOfOneReceive", std::to_string(kBurst));
  if (trickle && burst) {
    const double trickle_ns = *trickle / kTrickle;
    const double burst_ns = *burst / kBurst;
    // Compares two costs from the same program run, so the machine's speed largely cancels out. If
    // 100 frames take 20'000 ns, a frame costs 200 ns, and the burst may cost up to 300 ns a
    // frame, or 3'000'000 ns for its 10'000.
    check(burst_ns <= kBurstSlowdownAllowed * trickle_ns,
          "splitting costs " + std::to_string(trickle_ns) + " ns a frame in a receive of " + std::to_string(kTrickle) +
              " frames and " + std::to_string(burst_ns) + " ns in one of " + std::to_string(kBurst));
  } else {
    unmeasured("splitting a burst against a trickle");
  }
  return within;
}

}  // namespace
}  // namespace coral

int main(int argc, char** argv) { return coral::bench::RunWithBudgets(argc, argv, coral::WithinBudgets); }
