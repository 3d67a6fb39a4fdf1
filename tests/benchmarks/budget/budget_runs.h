// The runs that a benchmark program's budgets read. Each is found by its benchmark's name and arguments as they were
// registered ("StepWithFish", "100"), whatever else its printed name carries (the minimum time, the iterations), so a
// change of those options leaves the budget reading the same run. A run that a budget asks for and that never ran,
// and any run that failed its own check, make the program fail: a budget with nothing to read is not kept.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace coral::bench {

class BudgetRuns {
 public:
  using Run = benchmark::BenchmarkReporter::Run;

  // Keeps each run's real time for one iteration, and notes each run that failed.
  void Take(const std::vector<Run>& runs);

  // The nanoseconds of one iteration of that run; none, noted as a fault, when it is missing or failed.
  std::optional<double> Ns(const std::string& benchmark, const std::string& args = "");

  // What went wrong so far, one line each: a failed run, a missing one.
  const std::vector<std::string>& Faults() const { return faults_; }

  // Prints the faults; true when there is none.
  bool AllSound() const;

 private:
  std::map<std::string, double> ns_;
  std::set<std::string> failed_;
  std::vector<std::string> faults_;
};

// The console's report as usual, and the runs kept for the budgets.
class BudgetReporter final : public benchmark::ConsoleReporter {
 public:
  BudgetReporter();
  void ReportRuns(const std::vector<Run>& runs) override;

  BudgetRuns runs;
};

// A benchmark program's whole run: the benchmarks that its command line asks for, then its budgets read from their
// runs. 0 when every budget is kept and every run it read is sound, 2 for an argument it does not know, 1 otherwise.
int RunWithBudgets(int argc, char** argv, bool (*within_budgets)(BudgetRuns& runs));

}  // namespace coral::bench
