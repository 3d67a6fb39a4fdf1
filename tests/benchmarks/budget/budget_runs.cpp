/*
 * Collects benchmark results as they are reported, then lets budgets look them up by name. The
 * reporter hands each batch to Take, the callback reads times through Ns, and its verdict together
 * with AllSound decides the exit code.
 */
#include "tests/benchmarks/budget/budget_runs.h"

#include <unistd.h>

#include <cstdio>

namespace coral::bench {

namespace {

// "StepWithFish" with "100" gives "StepWithFish/100"; Take and Ns share this form, or lookups
// would miss.
std::string Key(const std::string& benchmark, const std::string& args) {
  return args.empty() ? benchmark : benchmark + "/" + args;
}

}  // namespace

void BudgetRuns::Take(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    const std::string key = Key(run.run_name.function_name, run.run_name.args);
    if (run.error_occurred) {
      failed_.insert(key);
      faults_.push_back("FAILED: " + run.benchmark_name() + ": " + run.error_message);
      continue;
    }
    // A mean or a deviation over repetitions is not an iteration's time.
    if (run.run_type != Run::RT_Iteration) continue;
    // The multiplier is units per second: 2.5 ms gives 2.5 * 1e9 / 1e3 = 2,500,000 ns. A later
    // repetition overwrites an earlier one.
    ns_[key] = run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
}

std::optional<double> BudgetRuns::Ns(const std::string& benchmark, const std::string& args) {
  const std::string key = Key(benchmark, args);
  // Take has already noted this fault; one failed repetition voids the key even if others were
  // timed.
  if (failed_.contains(key)) return std::nullopt;
  const auto found = ns_.find(key);
  if (found == ns_.end()) {
    faults_.push_back("MISSING: " + key + " did not run, and the budget that reads it is not checked");
    return std::nullopt;
  }
  return found->second;
}

bool BudgetRuns::AllSound() const {
  for (const std::string& fault : faults_) std::printf("%s\n", fault.c_str());
  return faults_.empty();
}

BudgetReporter::BudgetReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void BudgetReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  this->runs.Take(runs);
}

int RunWithBudgets(int argc, char** argv, bool (*within_budgets)(BudgetRuns& runs)) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  BudgetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The budgets first: a run that one asks for and that is missing is a fault that the check after them prints.
  const bool within = within_budgets(reporter.runs);
  // AllSound stands before the && so that faults print even when a budget is broken.
  return reporter.runs.AllSound() && within ? 0 : 1;
}

}  // namespace coral::bench
