/*
 * Checks how Jobs runs work on other threads and hands its reports and completion to the main
 * thread. A test starts jobs for an owner, then repeats WaitForWork, which waits on the workers,
 * and Pump, which runs the queued callbacks, until Pending reaches zero. Plain variables suffice
 * for what callbacks write, as they run inside Pump; what the work itself writes is atomic. The
 * tests also cover cancelling, an owner that is gone, frames, exceptions and the bounded queue of
 * reports.
 */
#include "platform/jobs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "tests/support/test_log.h"

namespace coral::test {
namespace {

// An upper bound and not a delay: the waits return as soon as there is something to do.
constexpr int kJobsWaitMs = 5000;

// Work that goes on until it is cancelled, and says that it saw the cancellation.
auto UntilCancelled(std::atomic<bool>& saw_cancel) {
  return [&saw_cancel](JobContext& job) {
    while (!job.IsCancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Set after the loop, so true means that the work ran to its end and was not merely asked to
    // stop.
    saw_cancel = true;
  };
}

TEST(Jobs, ResultsAndReportsArriveInOrderOnTheMainThreadInPump) {
  const Object owner;
  Jobs jobs;
  const auto main_thread = std::this_thread::get_id();
  std::vector<std::string> seen;
  const Job job = jobs.Start(
      owner,
      [](JobContext& context) {
        // Many empty reports ahead of the result: the job has to get through all of them before 42
        // is delivered.
        for (int i = 0; i < 300; ++i) context.Post([] {});
        return 42;
      },
      [&](int result) {
        EXPECT_EQ(std::this_thread::get_id(), main_thread);
        seen.push_back("done " + std::to_string(result));
      });
  jobs.Start(
      owner,
      [](JobContext& context) {
        context.Post([] {});
        context.Post([] {});
      },
      [&] { seen.push_back("second"); });

  int rounds = 0;
  while (jobs.Pending() > 0 && rounds++ < 1000) {
    EXPECT_TRUE(jobs.WaitForWork(kJobsWaitMs));
    jobs.Pump();
  }
  EXPECT_EQ(jobs.Pending(), 0u);
  // The two jobs may finish in either order, so the names are sorted before they are compared.
  std::ranges::sort(seen);
  EXPECT_EQ(seen, (std::vector<std::string>{"done 42", "second"}));
  EXPECT_FALSE(job.IsRunning());
}

TEST(Jobs, ReportsComeBeforeTheCompletionAndNothingAfterACancel) {
  const Object owner;
  Jobs jobs;
  std::vector<int> seen;
  jobs.Start(
      owner,
      [&](JobContext& context) {
        // The report runs later in Pump, so i is copied; seen is touched there and not on the
        // worker's thread.
        for (int i = 1; i <= 3; ++i) context.Post([&seen, i] { seen.push_back(i); });
        return 4;
      },
      [&](int last) { seen.push_back(last); });
  while (jobs.Pending() > 0) {
    jobs.WaitForWork(kJobsWaitMs);
    jobs.Pump();
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));

  std::atomic<bool> saw_cancel = false;
  bool called = false;
  const Job cancelled = jobs.Start(owner, UntilCancelled(saw_cancel), [&] { called = true; });
  EXPECT_TRUE(cancelled.IsRunning());
  cancelled.Cancel();
  // A cancelled job stops counting as running at once, while its work may still go on. Pending
  // keeps counting it, so the loop below waits until the work has seen the cancellation.
  EXPECT_FALSE(cancelled.IsRunning());
  while (jobs.Pending() > 0) {
    jobs.WaitForWork(kJobsWaitMs);
    jobs.Pump();
  }
  EXPECT_TRUE(saw_cancel);
  EXPECT_FALSE(called);
}

TEST(Jobs, EndWithTheirOwnerAndAtExit) {
  std::atomic<bool> owner_gone_seen = false;
  std::atomic<bool> exit_seen = false;
  bool called = false;
  {
    Jobs jobs;
    auto owner = std::make_unique<Object>();
    const Object other;
    jobs.Start(*owner, UntilCancelled(owner_gone_seen), [&] { called = true; });
    const Job at_exit = jobs.Start(other, UntilCancelled(exit_seen), [&] { called = true; });
    // The owner goes while its work is running, and the pump notices it. The job of the other
    // owner must keep running until Jobs is destroyed at the end of the block.
    owner.reset();
    jobs.Pump();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kJobsWaitMs);
    while (!owner_gone_seen && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    jobs.Pump();
    EXPECT_TRUE(owner_gone_seen);
    EXPECT_TRUE(at_exit.IsRunning());
  }
  // The destructor cancelled the job and waited for its thread.
  EXPECT_TRUE(exit_seen);
  EXPECT_FALSE(called);
}

TEST(Jobs, OnceFramesBeginAResultWaitsForTheFrameAfterItsStartHoweverQuickTheWork) {
  const Object owner;
  Jobs jobs;
  std::vector<std::string> seen;
  const auto start = [&](const std::string& name) {
    jobs.Start(
        owner, [](JobContext& context) { context.Post([] {}); }, [&seen, name] { seen.push_back(name); });
  };
  // Before the first frame begins, a pump takes whatever has ended.
  start("before frames");
  EXPECT_TRUE(jobs.WaitForWork(kJobsWaitMs));
  jobs.Pump();
  EXPECT_EQ(seen, std::vector<std::string>{"before frames"});

  jobs.BeginFrame();
  start("first frame");
  EXPECT_TRUE(jobs.WaitForWork(kJobsWaitMs));
  // The work has ended, but its result belongs to the frame that started it. The pump holds it
  // back, so Pending stays 1 until the next BeginFrame.
  EXPECT_EQ(jobs.Working(), 0u);
  jobs.Pump();
  EXPECT_EQ(seen.size(), 1u) << "a result landed in the frame that started it";
  EXPECT_EQ(jobs.Pending(), 1u);

  jobs.BeginFrame();
  jobs.Pump();
  EXPECT_EQ(seen, (std::vector<std::string>{"before frames", "first frame"}));
  EXPECT_EQ(jobs.Pending(), 0u);
}

TEST(Jobs, WorkingCountsTheJobsThatNeitherEndedNorWaitForThePump) {
  const Object owner;
  Jobs jobs;
  // Fills its queue of reports, and then waits for the pump to take them.
  jobs.Start(
      owner,
      [](JobContext& context) {
        while (!context.IsCancelled()) context.Post([] {});
      },
      [] {});
  jobs.Start(
      owner, [](JobContext&) {}, [] {});
  EXPECT_TRUE(jobs.WaitForWork(kJobsWaitMs));
  // The first job is stuck in Post on a full queue and the second has ended, so neither counts as
  // working, though both are pending. The endless job then makes it three pending and one working.
  EXPECT_EQ(jobs.Working(), 0u);

  std::atomic<bool> saw_cancel = false;
  const Job endless = jobs.Start(owner, UntilCancelled(saw_cancel), [] {});
  EXPECT_EQ(jobs.Pending(), 3u);
  EXPECT_EQ(jobs.Working(), 1u);
  endless.Cancel();
}

TEST(Jobs, WhatTheWorkThrowsIsLoggedInPlaceOfTheCompletion) {
  ExpectError("the net broke");
  const Object owner;
  Jobs jobs;
  bool called = false;
  // The return type is spelled out because a lambda that only throws would return void, and this
  // completion takes an int.
  jobs.Start(
      owner, [](JobContext&) -> int { throw std::runtime_error("the net broke"); }, [&](int) { called = true; });
  // Here the completion throws, inside Pump. The exception must not leave the pump, or the loop
  // below would never finish.
  jobs.Start(
      owner, [](JobContext&) {}, [] { throw std::runtime_error("the net broke again"); });
  while (jobs.Pending() > 0) {
    jobs.WaitForWork(kJobsWaitMs);
    jobs.Pump();
  }
  EXPECT_FALSE(called);
}

// A job that reports faster than the main thread takes its reports waits for the pump rather than queueing without
// end, and a job whose owner went is cancelled by a wait for work, without one pump: the wait ends with the work.
TEST(Jobs, ReportsWaitForThePumpAndAWaitCancelsAJobWhoseOwnerWent) {
  const Object owner;
  Jobs jobs;
  constexpr int kReports = 5000;
  std::atomic<int> posted = 0;
  std::vector<int> seen;
  jobs.Start(
      owner,
      [&](JobContext& context) {
        for (int i = 0; i < kReports; ++i) {
          context.Post([&seen, i] { seen.push_back(i); });
          ++posted;
        }
      },
      [] {});
  EXPECT_TRUE(jobs.WaitForWork(kJobsWaitMs));
  // Gives the worker time to post more if nothing held it back. Without a bound it could pass
  // 1250, a quarter of the 5000 reports.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_LT(posted, kReports / 4) << "the reports wait in a queue of a bounded length";
  while (jobs.Pending() > 0) {
    jobs.WaitForWork(kJobsWaitMs);
    jobs.Pump();
  }
  ASSERT_EQ(seen.size(), size_t{kReports});
  // With the count checked above, sorted values show that waiting on a full queue neither drops
  // nor reorders reports.
  EXPECT_TRUE(std::ranges::is_sorted(seen));

  std::atomic<bool> saw_cancel = false;
  auto gone = std::make_unique<Object>();
  jobs.Start(*gone, UntilCancelled(saw_cancel), [] {});
  gone.reset();
  const auto start = std::chrono::steady_clock::now();
  // No pump runs after the owner is gone, so this wait has to do the cancelling itself. Ending
  // within half the limit shows that it did not simply run out.
  EXPECT_TRUE(jobs.WaitForWork(kJobsWaitMs));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kJobsWaitMs / 2));
  EXPECT_TRUE(saw_cancel);
}

}  // namespace
}  // namespace coral::test
