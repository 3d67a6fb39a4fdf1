#include "engine/task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/bare_frames.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

using Marks = std::vector<std::string>;

// Sets its flag when the frame that holds it is destroyed, wherever the task stands.
struct Alarm {
  explicit Alarm(bool& gone) : gone(gone) {}
  ~Alarm() { gone = true; }
  bool& gone;
};

class TaskTest : public test::BareFrames {
 public:
  void Mark(const std::string& text) { marks_.push_back(text + "@" + std::to_string(game_time::FrameCount())); }

 protected:
  Marks marks_;
};

Task EachWait(TaskTest& test, bool& flag, double seconds) {
  test.Mark("first");
  co_await NextFrame();
  test.Mark("frame");
  co_await EndOfFrame();
  test.Mark("end");
  co_await Seconds(seconds);
  test.Mark("seconds");
  co_await Seconds(0);
  test.Mark("zero");
  co_await Until([&flag] { return flag; });
  test.Mark("until");
}

TEST_F(TaskTest, EachWaitResumesWhenItIsOver) {
  bool flag = false;
  const TaskHandle task = frame::StartTask(EachWait(*this, flag, 0.5));
  // The first step runs inside the start call.
  EXPECT_EQ(marks_, Marks{"first@0"});
  EXPECT_TRUE(task.IsRunning());
  Frames(5);
  EXPECT_EQ(marks_, (Marks{"first@0", "frame@1", "end@1", "seconds@3", "zero@4"}));
  // A condition that holds already is seen only on the next frame.
  flag = true;
  EXPECT_EQ(marks_.size(), 5u);
  Frame();
  EXPECT_EQ(marks_.back(), "until@6");
  EXPECT_FALSE(task.IsRunning());
}

Task WaitsForTheEnd(TaskTest& test, int times) {
  for (int i = 0; i < times; ++i) {
    co_await EndOfFrame();
    test.Mark("end");
  }
}

Task StartsAnother(TaskTest& test) {
  co_await NextFrame();
  frame::StartTask(WaitsForTheEnd(test, 2));
}

TEST_F(TaskTest, TheEndOfTheFrameIsThisFramesWhenItIsToCome) {
  // Started from a task in the middle of a frame, it hears of that frame's end; waiting again from there, of the next.
  frame::StartTask(StartsAnother(*this));
  Frames(3);
  EXPECT_EQ(marks_, (Marks{"end@1", "end@2"}));
}

Task Failing(std::string message) {
  co_await NextFrame();
  throw std::runtime_error(message);
}

Task Counting(int& count) {
  ++count;
  co_await NextFrame();
  ++count;
}

Task Catching(TaskTest& test, std::string& caught, int& count) {
  // A subtask that ends without waiting goes on within the same step.
  co_await Counting(count);
  test.Mark("counted");
  try {
    co_await Failing("sunk");
  } catch (const std::exception& error) {
    caught = error.what();
  }
  test.Mark("after");
}

TEST_F(TaskTest, AnAwaitedTaskRunsAsPartOfTheAwaitingOneAndPassesItsFailureOn) {
  std::string caught;
  int count = 0;
  const TaskHandle task = frame::StartTask(Catching(*this, caught, count));
  EXPECT_EQ(count, 1);
  Frame();
  EXPECT_EQ(count, 2);
  EXPECT_EQ(marks_, Marks{"counted@1"});
  Frame();
  EXPECT_EQ(caught, "sunk");
  EXPECT_EQ(marks_.back(), "after@2");
  EXPECT_FALSE(task.IsRunning());
}

Task FailsAtOnce() {
  throw std::runtime_error("at once");
  co_return;
}

TEST_F(TaskTest, AnEscapingFailureIsLoggedAndEndsOnlyThatTask) {
  test::ExpectError("burst");
  test::ExpectError("at once");
  int count = 0;
  const TaskHandle failing = frame::StartTask(Failing("burst"));
  const TaskHandle counting = frame::StartTask(Counting(count));
  bool called = false;
  frame::StartDelayedCall(0, [&called] { called = true; });
  const TaskHandle at_once = frame::StartTask(FailsAtOnce());
  EXPECT_FALSE(at_once.IsRunning());
  Frame();
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(called);
}

TEST_F(TaskTest, AFailingDelayedCallIsLoggedAndTheOthersRun) {
  test::ExpectError("no luck");
  bool called = false;
  frame::StartDelayedCall(0.25, [] { throw std::runtime_error("no luck"); });
  frame::StartDelayedCall(0.25, [&called] { called = true; });
  Frame();
  EXPECT_TRUE(called);
}

Task StopsItself(const TaskHandle& self, int& steps, bool& gone) {
  Alarm alarm(gone);
  co_await NextFrame();
  self.Stop();
  ++steps;  // a task that stops itself goes on to its next wait
  co_await NextFrame();
  ++steps;
}

TEST_F(TaskTest, ATaskThatStopsItselfEndsAtItsNextWait) {
  TaskHandle self;
  int steps = 0;
  bool gone = false;
  self = frame::StartTask(StopsItself(self, steps, gone));
  Frame();
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(gone);
  EXPECT_FALSE(self.IsRunning());
  Frames(2);
  EXPECT_EQ(steps, 1);
}

Task Sleeper(TaskTest& test, std::string name, bool& gone) {
  Alarm alarm(gone);
  co_await NextFrame();
  test.Mark(name);
  co_await NextFrame();
  test.Mark(name);
}

Task Nested(TaskTest& test, bool& outer_gone, bool& inner_gone) {
  Alarm alarm(outer_gone);
  co_await Sleeper(test, "inner", inner_gone);
  test.Mark("outer");
}

Task Meddler(TaskTest& test, const TaskHandle& victim, const TaskHandle& nested, bool& late_gone) {
  co_await NextFrame();
  victim.Stop();
  nested.Stop();
  // Started in the middle of the frame: its first step runs now, its wait lasts until the next frame.
  frame::StartTask(Sleeper(test, "late", late_gone));
}

TEST_F(TaskTest, ATaskMayStopAndStartOthersWhileTheFrameRunsThem) {
  TaskHandle victim;
  TaskHandle nested;
  bool victim_gone = false;
  bool outer_gone = false;
  bool inner_gone = false;
  bool late_gone = false;
  frame::StartTask(Meddler(*this, victim, nested, late_gone));
  victim = frame::StartTask(Sleeper(*this, "victim", victim_gone));
  nested = frame::StartTask(Nested(*this, outer_gone, inner_gone));
  Frame();
  // Stopped at their waits, before this frame came to them: destroyed there, the subtask with its caller.
  EXPECT_TRUE(marks_.empty());
  EXPECT_TRUE(victim_gone);
  EXPECT_TRUE(outer_gone);
  EXPECT_TRUE(inner_gone);
  EXPECT_FALSE(victim.IsRunning());
  EXPECT_FALSE(nested.IsRunning());
  Frames(2);
  EXPECT_EQ(marks_, (Marks{"late@2", "late@3"}));
}

Task WaitsOnce(TaskTest& test, std::string name, Wait wait) {
  co_await std::move(wait);
  test.Mark(name);
}

TEST_F(TaskTest, AWaitStartedBeforeTheFramesTasksRunLastsUntilTheNextFrame) {
  // As an update does: the frame's time has moved on, and its tasks have yet to run.
  frame::AdvanceTime(kStep);
  frame::StartTask(WaitsOnce(*this, "next", NextFrame()));
  frame::StartTask(WaitsOnce(*this, "none", Seconds(0)));
  frame::StartTask(WaitsOnce(*this, "until", Until([] { return true; })));
  frame::StartTask(WaitsOnce(*this, "end", EndOfFrame()));
  frame::RunTasks();
  frame::StepTweens(kStep);
  frame::RunEndOfFrameTasks();
  EXPECT_EQ(marks_, Marks{"end@1"});
  Frame();
  EXPECT_EQ(marks_, (Marks{"end@1", "next@2", "none@2", "until@2"}));
}

Task StartsAtTheEnd(TaskTest& test) {
  co_await EndOfFrame();
  test.Mark("first end");
  frame::StartTask(WaitsOnce(test, "started at the end", EndOfFrame()));
}

TEST_F(TaskTest, AWaitForTheEndStartedAtTheEndIsForTheNextFramesEnd) {
  frame::StartTask(StartsAtTheEnd(*this));
  Frames(2);
  EXPECT_EQ(marks_, (Marks{"first end@1", "started at the end@2"}));
}

Task WaitsOnAFailingCondition(int& asked, bool& gone) {
  Alarm alarm(gone);
  co_await Until([&asked]() -> bool {
    ++asked;
    throw std::runtime_error("no answer");
  });
  ADD_FAILURE() << "resumed past a condition that failed";
}

TEST_F(TaskTest, AConditionThatFailsIsLoggedOnceAndEndsItsTask) {
  test::ExpectError("no answer");
  int asked = 0;
  bool gone = false;
  const TaskHandle task = frame::StartTask(WaitsOnAFailingCondition(asked, gone));
  Frames(3);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(gone);
  EXPECT_FALSE(task.IsRunning());
}

Task WaitsFor(TaskTest& test, TaskHandle other) {
  co_await Finished(other);
  test.Mark("finished");
}

TEST_F(TaskTest, FinishedWaitsForTheOtherTaskToEndOrStop) {
  bool gone = false;
  const TaskHandle sleeper = frame::StartTask(Sleeper(*this, "sleeper", gone));
  frame::StartTask(WaitsFor(*this, sleeper));
  Frames(3);
  // It comes later in the frame than the task it waits for, so it sees that end in the same frame.
  EXPECT_EQ(marks_, (Marks{"sleeper@1", "sleeper@2", "finished@2"}));

  marks_.clear();
  const TaskHandle stopped = frame::StartTask(Sleeper(*this, "stopped", gone));
  frame::StartTask(WaitsFor(*this, stopped));
  stopped.Stop();
  Frame();
  EXPECT_EQ(marks_, Marks{"finished@4"});
}

TEST_F(TaskTest, DelayedCallsFireOnGameTime) {
  Marks fired;
  TaskHandle second;
  const TaskHandle first = frame::StartDelayedCall(0.5, [&] {
    fired.push_back("first");
    second.Stop();  // due in the same frame, but stopped first
  });
  second = frame::StartDelayedCall(0.5, [&] { fired.push_back("second"); });
  const TaskHandle stopped = frame::StartDelayedCall(0.25, [&] { fired.push_back("stopped"); });
  stopped.Stop();
  Frame();
  EXPECT_TRUE(fired.empty());
  EXPECT_TRUE(first.IsRunning());
  // Time, not frames: one long frame is enough.
  Frame(0.5f);
  EXPECT_EQ(fired, Marks{"first"});
  EXPECT_FALSE(first.IsRunning());
  EXPECT_FALSE(second.IsRunning());
}

TEST_F(TaskTest, ADelayedCallMayStartOneThatFiresOnALaterFrame) {
  int calls = 0;
  frame::StartDelayedCall(0, [&] {
    ++calls;
    frame::StartDelayedCall(0, [&] { ++calls; });
  });
  Frame();
  EXPECT_EQ(calls, 1);
  Frame();
  EXPECT_EQ(calls, 2);
}

Task EveryFrame(TaskTest& test, std::string name) {
  for (;;) {
    co_await NextFrame();
    test.Mark(name);
  }
}

TEST_F(TaskTest, TasksResumeInTheOrderTheyStartedThoughLaterOnesTakeTheEndedOnesPlaces) {
  const TaskHandle first = frame::StartTask(EveryFrame(*this, "first"));
  const TaskHandle second = frame::StartTask(EveryFrame(*this, "second"));
  const TaskHandle call = frame::StartDelayedCall(5, [this] { Mark("call"); });
  frame::StartTask(EveryFrame(*this, "third"));
  first.Stop();
  call.Stop();
  Frame();
  marks_.clear();
  // Started after the ended ones are gone, each in the place of one of them, yet after the others all the same; the
  // call waits for its own time and not for the one that the call before it in that place was due at.
  frame::StartDelayedCall(0.25, [this] { Mark("later call"); });
  frame::StartTask(EveryFrame(*this, "fourth"));
  second.Stop();
  Frame();
  EXPECT_EQ(marks_, (Marks{"third@2", "later call@2", "fourth@2"}));
}

TEST_F(TaskTest, ClearingEndsEverything) {
  bool gone = false;
  int calls = 0;
  const TaskHandle task = frame::StartTask(Sleeper(*this, "cleared", gone));
  const TaskHandle call = frame::StartDelayedCall(0.25, [&] { ++calls; });
  frame::ClearTasks();
  EXPECT_TRUE(gone);
  EXPECT_FALSE(task.IsRunning());
  EXPECT_FALSE(call.IsRunning());
  Frame();
  EXPECT_TRUE(marks_.empty());
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace coral
