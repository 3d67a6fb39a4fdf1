/*
 * Checks how benchmark timings are looked up by name and arguments, and how failed or missing runs
 * become faults. Small helpers build a run of known length and turn it into a failed run or a
 * summary row; a table of cases hands such runs to a BudgetRuns, then reads back nanoseconds,
 * soundness and faults. The second test gets its runs from the benchmark library itself, through a
 * BudgetReporter whose `runs` it then queries.
 */
#include "tests/benchmarks/budget/budget_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace coral::bench {
namespace {

using BenchRun = BudgetRuns::Run;

constexpr int64_t kIterations = 1'000;

// A run as the library reports it: one iteration took `us` microseconds.
BenchRun Timed(const std::string& benchmark, const std::string& args, double us,
               const std::string& min_time = "min_time:0.200") {
  BenchRun run;
  run.run_name.function_name = benchmark;
  run.run_name.args = args;
  run.run_name.min_time = min_time;
  run.time_unit = benchmark::kMicrosecond;
  run.iterations = kIterations;
  // The library keeps the total over the iterations, in seconds: 12 us becomes 12 * 1e-6 * 1'000 =
  // 0.012 s, which Ns has to bring back to 12'000 ns for one iteration.
  run.real_accumulated_time = us * 1e-6 * kIterations;
  return run;
}

// The timing stays in place, so only the error flag tells this run from a good one.
BenchRun Failed(BenchRun run) {
  run.error_occurred = true;
  run.error_message = "fish missing";
  return run;
}

// Name and arguments stay those of the timed run, so a lookup could mistake the summary for it: in
// the last case a deviation of 2 us must not replace the 90 us.
BenchRun Aggregate(BenchRun run, const std::string& name) {
  run.run_type = BenchRun::RT_Aggregate;
  run.aggregate_name = name;
  run.run_name.repetitions = "repeats:3";
  return run;
}

TEST(BudgetRuns, ABudgetReadsItsRunByNameAndArgumentsAndFailsWhenARunIsMissingOrFailed) {
  const struct {
    const char* what;
    std::vector<BenchRun> runs;
    std::optional<double> crowd_ns;
    // Kept apart from `crowd_ns`, because a failed run that nobody looks up still spoils the whole
    // set.
    bool sound;
  } cases[] = {
      {"every run timed",
       {Timed("StepWithFish", "100", 12), Timed("StepWithFish", "1000", 90), Timed("CrowdInOneFrame/births", "", 500)},
       90'000,
       true},
      {"another minimum time, which the printed name carries",
       {Timed("StepWithFish", "100", 12, "min_time:0.250"), Timed("StepWithFish", "1000", 90, "min_time:0.250")},
       90'000,
       true},
      {"the run missing, a longer one there",
       {Timed("StepWithFish", "100", 12), Timed("StepWithFish", "10000", 900)},
       std::nullopt,
       false},
      {"the run failed its own check",
       {Timed("StepWithFish", "100", 12), Failed(Timed("StepWithFish", "1000", 90))},
       std::nullopt,
       false},
      {"a run that no budget reads failed its own check",
       {Timed("StepWithFish", "100", 12), Timed("StepWithFish", "1000", 90),
        Failed(Timed("CrowdInOneFrame/births", "", 500))},
       90'000,
       false},
      {"repeated, with the deviation reported after the runs",
       {Timed("StepWithFish", "100", 12), Timed("StepWithFish", "1000", 90),
        Aggregate(Timed("StepWithFish", "1000", 2), "stddev")},
       90'000,
       true},
  };
  for (const auto& c : cases) {
    BudgetRuns runs;
    runs.Take(c.runs);
    EXPECT_EQ(runs.Ns("StepWithFish", "100"), 12'000) << c.what;
    const std::optional<double> crowd = runs.Ns("StepWithFish", "1000");
    // Stops here on a mismatch, so `*c.crowd_ns` below is read only when it holds a value.
    ASSERT_EQ(crowd.has_value(), c.crowd_ns.has_value()) << c.what;
    if (crowd) {
      EXPECT_DOUBLE_EQ(*crowd, *c.crowd_ns) << c.what;
    }
    // Asked after the lookups: where the run is merely missing, no run has failed, and only the
    // lookup of "1000" can have made the set unsound.
    EXPECT_EQ(runs.AllSound(), c.sound) << c.what;
    EXPECT_EQ(runs.Faults().empty(), c.sound) << c.what;
  }
}

// The library's own runs, as a benchmark program's reporter receives them: the minimum time and the iterations in
// their printed names, and a run whose check failed.
TEST(BudgetRuns, TheLibrarysRunsAreFoundByTheirArgumentsAndAFailedOneIsAFault) {
  benchmark::RegisterBenchmark("Counting",
                               [](benchmark::State& state) {
                                 for (auto _ : state) benchmark::DoNotOptimize(state.range(0) * 2);
                               })
      ->Arg(7)
      ->MinTime(0.01);
  benchmark::RegisterBenchmark("Checked", [](benchmark::State& state) {
    state.SkipWithError("wrong sea");
    for (auto _ : state) {
    }
  })->Iterations(3);
  BudgetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The registry is shared by the whole process, so these two must not stay for a later run.
  benchmark::ClearRegisteredBenchmarks();

  const std::optional<double> counting = reporter.runs.Ns("Counting", "7");
  ASSERT_TRUE(counting.has_value());
  EXPECT_GT(*counting, 0);
  EXPECT_FALSE(reporter.runs.Ns("Checked").has_value());
  // Looking "Checked" up just before adds no second fault to the one its failure left.
  ASSERT_EQ(reporter.runs.Faults().size(), 1u);
  EXPECT_EQ(reporter.runs.Faults()[0], "FAILED: Checked/iterations:3: wrong sea");
  EXPECT_FALSE(reporter.runs.AllSound());
}

}  // namespace
}  // namespace coral::bench
