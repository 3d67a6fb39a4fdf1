// The rules that everything relies on: the order of a frame, hooks, ownership and failures.
#include <gmock/gmock.h>

#include <QQuickItem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/task.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

using testing::ElementsAre;

// At namespace scope, so that hooks, delayed calls and tasks can write to it without capturing
// anything. It outlives each test, and tests clear it midway to look at one stretch alone.
std::vector<std::string> journal;

// Writes each hook into the journal, with its node's name.
class Journal final : public Component {
 public:
  std::string Name() const { return GetNode().Name(); }

 private:
  void Awake() override { journal.push_back(Name() + " Awake"); }
  void OnEnable() override { journal.push_back(Name() + " OnEnable"); }
  void Start() override { journal.push_back(Name() + " Start"); }
  void FixedUpdate() override { journal.push_back(Name() + " FixedUpdate"); }
  void Update() override { journal.push_back(Name() + " Update"); }
  void LateUpdate() override { journal.push_back(Name() + " LateUpdate"); }
  void OnDisable() override { journal.push_back(Name() + " OnDisable"); }
  void OnDestroy() override { journal.push_back(Name() + " OnDestroy"); }
};

// It never stops itself, so it fails anew in each frame that it runs in.
class Thrower final : public Component {
  void Update() override { throw std::runtime_error("this hook fails"); }
};

class TreeTest : public test::EngineTest {
 protected:
  // Drops what the test before left in the journal.
  TreeTest() { journal.clear(); }
};

TEST_F(TreeTest, AFrameRunsItsHooksInOrder) {
  Node& node = Node::Create("a");
  node.Add<Journal>();
  // Add runs these two hooks at once, before any frame; Start waits for the frame.
  EXPECT_THAT(journal, ElementsAre("a Awake", "a OnEnable"));
  journal.clear();
  Journal& journaled = node.Require<Journal>();
  // A delay of 0 does not mean at once: the call comes in the next frame, after Update.
  journaled.Invoke(0, [] { journal.push_back("delayed call"); });
  // The lambda is a temporary that dies with this statement while its coroutine lives on, so it
  // must not capture anything.
  journaled.StartTask([]() -> Task {
    co_await NextFrame();
    journal.push_back("task");
    co_await EndOfFrame();
    journal.push_back("end of frame");
  }());
  // The node comes in as a parameter, which the coroutine keeps in its own frame; a capture would
  // be gone by the time it resumes.
  journaled.StartTask([](Node& doomed) -> Task {
    co_await EndOfFrame();
    // Destroyed at the end of the frame, the node still goes through its last two hooks within
    // this same step.
    doomed.Destroy();
  }(node));
  // A step of 0.02 seconds is long enough for one fixed update.
  Step(0.02f);
  EXPECT_THAT(journal, ElementsAre("a Start", "a FixedUpdate", "a Update", "delayed call", "task", "a LateUpdate",
                                   "end of frame", "a OnDisable", "a OnDestroy"));
}

TEST_F(TreeTest, HidingAndShowingRunsTheHooksOnceEach) {
  Node& parent = Node::Create("parent");
  Node& child = Node::Create("child", &parent);
  child.SetActive(false);
  child.Add<Journal>();
  EXPECT_TRUE(journal.empty()) << "a hidden node's component is not awake";
  // Awake was put off while the node was hidden and runs now, just before OnEnable.
  child.SetActive(true);
  parent.SetActive(false);
  // Hiding what is already hidden must not bring a second OnDisable.
  parent.SetActive(false);
  parent.SetActive(true);
  // The child follows its parent out and back in, and Awake does not come again.
  EXPECT_THAT(journal, ElementsAre("child Awake", "child OnEnable", "child OnDisable", "child OnEnable"));
}

TEST_F(TreeTest, AComponentMayDestroyItsNodeInItsOwnTaskTweenOrClick) {
  Node& by_task = Node::Create("by task");
  by_task.Add<Journal>().StartTask([](Node& node) -> Task {
    co_await NextFrame();
    node.Destroy();
    // The node goes at the end of this frame, so the task must end while it waits here and never
    // reach the next line.
    co_await NextFrame();
    journal.push_back("the task outlived its node");
  }(by_task));

  Node& by_tween = Node::Create("by tween");
  Journal& tweener = by_tween.Add<Journal>();
  // The tween lasts 0.1 seconds, well within the 0.3 that pass below.
  tweener.Animate().Scale(2, 0.1f).OnComplete([&by_tween] { by_tween.Destroy(); });

  // The item needs a size of its own for the tap to land on it.
  Node& by_click = Make("Item { objectName: \"button\"; width: 200; height: 100 }");
  Journal& clicked = by_click.Add<Journal>();
  by_click.OnPointer(PointerKind::Click, clicked, [&by_click](const PointerEvent&) { by_click.Destroy(); });

  // Taken while the nodes still live: the plain references above must not be used once the nodes
  // are gone.
  const Ref<Node> task_ref = by_task, tween_ref = by_tween, click_ref = by_click;
  Tap(by_click);
  Pass(0.3);
  EXPECT_FALSE(task_ref);
  EXPECT_FALSE(tween_ref);
  EXPECT_FALSE(click_ref);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "the task outlived its node"), 0);
  // However the node came to its end, its OnDestroy runs once.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "by task OnDestroy"), 1);
}

// Journals its frame hooks and, on one hook of one frame, does what a case asks.
class Actor final : public Component {
 public:
  // Set by the test before each step; the component does not count frames itself.
  int frame = 0;
  // The frame's number and the hook's letter: "2 U" is the update of the second frame.
  std::string when;
  std::function<void()> act;

 private:
  void Hook(const char* hook) {
    // Journaled before acting, so a hook that destroys its own node still shows.
    journal.push_back(GetNode().Name() + " " + hook);
    // Emptying act before calling it makes it run once, and the function taken out stays alive
    // until its call returns, whatever happens to the component meanwhile.
    if (act && when == std::to_string(frame) + " " + hook) std::exchange(act, nullptr)();
  }
  void FixedUpdate() override { Hook("F"); }
  void Update() override { Hook("U"); }
  void LateUpdate() override { Hook("L"); }
};

// Three components a, b and c, listed in that order; in the second frame one of them acts on another, and the third
// frame shows where each stands.
TEST_F(TreeTest, TheHookListsKeepTheirOrderAndListEachComponentOnce) {
  struct Case {
    const char* name;
    // The letter of the component that acts.
    const char* actor;
    const char* when;
    std::function<void(Actor& a, Actor& b, Actor& c)> act;
    // The whole journal expected of the second frame, then of the third.
    std::vector<std::string> second;
    std::vector<std::string> third;
  };
  const auto stop = [](Actor& actor) { actor.SetEnabled(false); };
  const auto run = [](Actor& actor) { actor.SetEnabled(true); };
  const std::vector<Case> cases = {
      {"stopped and running again before the late updates keeps its place",
       "a",
       "2 U",
       [&](Actor&, Actor& b, Actor&) { stop(b), run(b); },
       {"a F", "b F", "c F", "a U", "b U", "c U", "a L", "b L", "c L"},
       {"a F", "b F", "c F", "a U", "b U", "c U", "a L", "b L", "c L"}},
      {"stopped by an earlier hook and run again by a later pass misses that hook only",
       "a",
       "2 U",
       [&](Actor&, Actor& b, Actor& c) {
         // Stopped during a's update, c loses its own update. b starts it again in its late
         // update, ahead of c's turn in that list, so "c L" still comes.
         stop(c);
         // b is given its act in the middle of the second frame, so "2 L" is still to come for it.
         b.when = "2 L", b.act = [&] { run(c); };
       },
       {"a F", "b F", "c F", "a U", "b U", "a L", "b L", "c L"},
       {"a F", "b F", "c F", "a U", "b U", "c U", "a L", "b L", "c L"}},
      {"stopped by a later hook after its own, it leaves for that frame's late update",
       "c",
       "2 U",
       [&](Actor& a, Actor&, Actor&) { stop(a); },
       {"a F", "b F", "c F", "a U", "b U", "c U", "b L", "c L"},
       {"b F", "c F", "b U", "c U", "b L", "c L"}},
      {"stopped at the end of a frame and run again goes to the end, once",
       "c",
       "2 L",
       [&](Actor&, Actor& b, Actor& c) {
         // b has had its late update by now, so its second frame is whole. Still stopped when the
         // late updates are over, it loses its place and the third frame runs a, c, b.
         stop(b);
         // Back after the late updates, before the next frame's fixed update.
         c.StartTask([](Actor& back) -> Task {
           // Waiting here is what sets this case apart from the first, where running again before
           // the late updates keeps the place.
           co_await EndOfFrame();
           back.SetEnabled(true);
         }(b));
       },
       {"a F", "b F", "c F", "a U", "b U", "c U", "a L", "b L", "c L"},
       {"a F", "c F", "b F", "a U", "c U", "b U", "a L", "c L", "b L"}},
      {"one that stops and runs again twice in a frame runs once",
       "a",
       "2 F",
       [&](Actor&, Actor&, Actor& c) { stop(c), run(c), stop(c), run(c); },
       {"a F", "b F", "c F", "a U", "b U", "c U", "a L", "b L", "c L"},
       {"a F", "b F", "c F", "a U", "b U", "c U", "a L", "b L", "c L"}},
      {"listed during a hook, it waits for the next frame's walk of that list",
       "b",
       "2 U",
       [&](Actor&, Actor&, Actor&) { Node::Create("d").Add<Actor>(); },
       {"a F", "b F", "c F", "a U", "b U", "c U", "a L", "b L", "c L", "d L"},
       {"a F", "b F", "c F", "d F", "a U", "b U", "c U", "d U", "a L", "b L", "c L", "d L"}},
      {"a node destroyed by an earlier hook misses the rest of the frame",
       "a",
       "2 F",
       [&](Actor&, Actor& b, Actor&) { b.GetNode().Destroy(); },
       {"a F", "c F", "a U", "c U", "a L", "c L"},
       {"a F", "c F", "a U", "c U", "a L", "c L"}},
      {"a node destroyed in its own hook misses the rest of the frame",
       "b",
       "2 U",
       [&](Actor&, Actor& b, Actor&) { b.GetNode().Destroy(); },
       {"a F", "b F", "c F", "a U", "b U", "c U", "a L", "c L"},
       {"a F", "c F", "a U", "c U", "a L", "c L"}},
      {"a component destroyed by another's hook runs to the end of the frame",
       "a",
       "2 U",
       [&](Actor&, Actor& b, Actor&) { b.DestroyComponent(); },
       {"a F", "b F", "c F", "a U", "b U", "c U", "a L", "b L", "c L"},
       {"a F", "c F", "a U", "c U", "a L", "c L"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Removes the nodes of the case before, such as the "d" that one of them adds.
    Engine::Get().Clear();
    // References that can tell when their component is gone, since some cases destroy one.
    Ref<Actor> actors[3];
    for (int i = 0; i < 3; ++i) actors[i] = Node::Create(std::string(1, static_cast<char>('a' + i))).Add<Actor>();
    // The letter gives the index: 'c' - 'a' is 2.
    Actor& actor = *actors[test.actor[0] - 'a'];
    actor.when = test.when;
    // Capturing the loop's locals by reference holds because the three steps that may call this
    // run within the same turn of the loop.
    actor.act = [&] { test.act(*actors[0], *actors[1], *actors[2]); };
    std::vector<std::vector<std::string>> frames;
    for (int frame = 1; frame <= 3; ++frame) {
      for (const Ref<Actor>& each : actors) {
        // Using a dead reference throws, so a destroyed actor is passed over.
        if (each) each->frame = frame;
      }
      journal.clear();
      Step(0.02f);
      frames.push_back(journal);
    }
    // Counted from 0, so frames[1] is the second frame. The first is not checked: it only gets all
    // three running.
    EXPECT_EQ(frames[1], test.second);
    EXPECT_EQ(frames[2], test.third);
  }
}

TEST_F(TreeTest, ADeadRefTestsFalseAndThrowsWhenUsed) {
  Node& node = Node::Create("doomed");
  const Ref<Node> ref = node;
  const Ref<Journal> component = node.Add<Journal>();
  node.Destroy();
  EXPECT_TRUE(ref) << "destruction takes effect at the end of the frame";
  // Destruction waits for a frame to end, so one step is enough to kill both references.
  Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(component);
  EXPECT_THROW(ref->Name(), DeadReference);
  // A reference that never pointed at anything throws just as one whose node has died.
  EXPECT_THROW(Ref<Node>()->Name(), DeadReference);
}

TEST_F(TreeTest, AnExceptionInOneHookLeavesTheRestOfTheFrameRunning) {
  test::ExpectError("this hook fails");
  // Made before the other node, so its failing update comes first and the journal shows whether
  // the frame went on.
  Node::Create("thrower").Add<Thrower>();
  Node& after = Node::Create("after");
  after.Add<Journal>();
  // This fails between the node's Update and LateUpdate, so LateUpdate in the journal proves that
  // the frame went on past it.
  after.Require<Journal>().Invoke(0, [] { throw std::runtime_error("this hook fails"); });
  journal.clear();
  // Too short for a fixed update, which is why none is listed; with the 0.005 below it comes to
  // 0.015, still too short.
  Step(0.01f);
  EXPECT_THAT(journal, ElementsAre("after Start", "after Update", "after LateUpdate"));
  journal.clear();
  Step(0.005f);
  EXPECT_THAT(journal, ElementsAre("after Update", "after LateUpdate")) << "the failing hook runs again, alone";
}

TEST_F(TreeTest, TasksEndWhenTheNodeIsHiddenButDelayedCallsGoOn) {
  Node& node = Node::Create("node");
  Journal& component = node.Add<Journal>();
  const TaskHandle task = component.StartTask([]() -> Task {
    co_await Seconds(1);
    journal.push_back("task");
  }());
  component.Invoke(1, [] { journal.push_back("delayed call"); });
  node.SetActive(false);
  // The task ends as soon as the node is hidden, without waiting for a frame.
  EXPECT_FALSE(task.IsRunning());
  EXPECT_FALSE(component.StartTask([]() -> Task { co_return; }()).IsRunning()) << "no task starts on a hidden node";
  journal.clear();
  // Both waits of 1 second would be over by now. A hidden node gets no frame hooks, so the delayed
  // call stands alone in the journal.
  Pass(1.1);
  EXPECT_THAT(journal, ElementsAre("delayed call"));
}

// However many a component starts, each task goes on while the component is only disabled and ends when its node
// hides; each delayed call goes on while hidden and ends with the component, as do those of one never added to a node.
TEST_F(TreeTest, EveryTaskAndDelayedCallOfAComponentEndsWithWhatEndsIt) {
  Node& node = Node::Create("node");
  Journal& component = node.Add<Journal>();
  // Each call starts a separate coroutine with its own copy of the pointer, and the names are
  // literals, which outlive them all.
  const auto waits = [](const char* name) -> Task {
    co_await Seconds(1);
    journal.push_back(name);
  };
  const TaskHandle first = component.StartTask(waits("first task"));
  const TaskHandle second = component.StartTask(waits("second task"));
  component.Invoke(1, [] { journal.push_back("first call"); });
  component.Invoke(1, [] { journal.push_back("second call"); });
  component.SetEnabled(false);
  EXPECT_TRUE(first.IsRunning()) << "disabled, not hidden";
  EXPECT_TRUE(second.IsRunning());
  component.SetEnabled(true);
  node.SetActive(false);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_FALSE(second.IsRunning());
  // Showing the node again must not bring its tasks back; the journal at the end would tell.
  node.SetActive(true);
  component.DestroyComponent();
  // The component goes at the end of this frame, and its two delayed calls have to go with it long
  // before their second is up.
  Step();

  // On no node, the component has only its own destruction to end its calls.
  auto loose = std::make_unique<Journal>();
  loose->SetEnabled(false);
  loose->SetEnabled(true);
  loose->Invoke(0.5f, [] { journal.push_back("loose call"); });
  // The call was due after 0.5 seconds, within the 1.1 that pass below, so it would show if it
  // outlived the component.
  loose.reset();
  journal.clear();
  Pass(1.1);
  EXPECT_THAT(journal, ElementsAre());
}

TEST_F(TreeTest, LookupsFindInactiveNodesAndThrowForMissingOnes) {
  Node& root = Node::Create("root");
  Node& hidden = Node::Create("hidden", &root);
  Node::Create("leaf", &hidden);
  hidden.SetActive(false);
  EXPECT_EQ(root.Find("hidden/leaf")->Path(), "root/hidden/leaf");
  EXPECT_EQ(root.FindDeep("leaf")->Name(), "leaf");
  // Find follows a path from the node's own children, and "leaf" is one level further down;
  // FindDeep searches all the levels.
  EXPECT_FALSE(root.Find("leaf"));
  // Find answers a missing node with an empty reference, while Child throws.
  EXPECT_THROW(root.Child("missing"), std::runtime_error);
  EXPECT_THROW(root.Require<Journal>(), std::runtime_error);
  EXPECT_THROW(root.ChildAt(5), std::out_of_range);
  // "hidden" is a child of root, so this would close a loop.
  EXPECT_THROW(root.SetParent(hidden), std::logic_error) << "a node cannot go below itself";
}

TEST_F(TreeTest, ClearingTheEngineRunsEveryDestroyHook) {
  Node& parent = Node::Create("parent");
  Node::Create("child", &parent).Add<Journal>();
  journal.clear();
  const size_t before = Engine::Get().NodeCount();
  // No frame is needed: the hooks have run by the time Clear returns.
  Engine::Get().Clear();
  EXPECT_THAT(journal, ElementsAre("child OnDisable", "child OnDestroy"));
  // Only the two nodes made here are gone from the count; whatever the harness had before them
  // stays out of the comparison.
  EXPECT_EQ(Engine::Get().NodeCount(), before - 2);
}

// A component hidden before its first frame starts in the first frame that it runs in; one that has started never
// starts again.
TEST_F(TreeTest, AComponentStartsOnceInTheFirstFrameItRunsIn) {
  Node& node = Node::Create("a");
  node.Add<Journal>();
  node.SetActive(false);
  // A whole frame passes while the node is hidden, and it must not use up the Start.
  Step(0.02f);
  node.SetActive(true);
  journal.clear();
  Step(0.02f);
  EXPECT_THAT(journal, ElementsAre("a Start", "a FixedUpdate", "a Update", "a LateUpdate"));
  // Hidden and shown after its Start, the component gets its frame hooks back but no second Start.
  node.SetActive(false);
  node.SetActive(true);
  journal.clear();
  Step(0.02f);
  EXPECT_THAT(journal, ElementsAre("a FixedUpdate", "a Update", "a LateUpdate"));
}

// When most of the components that take fixed updates stop, the ones still running go on taking them, and a stopped
// one takes them again once it runs again.
TEST_F(TreeTest, FixedUpdatesGoOnForThoseRunningWhenMostOfTheOthersStop) {
  std::vector<Ref<Actor>> actors;
  for (const char* name : {"a", "b", "c", "d", "e"}) actors.emplace_back(&Node::Create(name).Add<Actor>());
  Step(0.02f);
  // From 1 on, so that only "a" keeps running, one of five.
  for (size_t i = 1; i < actors.size(); ++i) actors[i]->SetEnabled(false);
  // This frame lets the stopped ones leave the lists before the journal is read.
  Step(0.02f);
  journal.clear();
  Step(0.02f);
  EXPECT_THAT(journal, ElementsAre("a F", "a U", "a L"));
  // Index 2 is "c"; it is listed again in time for the next step's fixed update.
  actors[2]->SetEnabled(true);
  journal.clear();
  Step(0.02f);
  EXPECT_THAT(journal, ElementsAre("a F", "c F", "a U", "c U", "a L", "c L"));
}

// A component destroyed on its own runs to the end of the frame and goes through its last hooks there; its node and
// the node's other components stay.
TEST_F(TreeTest, DestroyingOneComponentLeavesItsNodeAndTheOthers) {
  Node& node = Node::Create("a");
  Journal& doomed = node.Add<Journal>();
  // Taken now because the plain reference must not be used after the frame that destroys the
  // component.
  const Ref<Journal> doomed_ref(&doomed);
  const Ref<Actor> other(&node.Add<Actor>());
  Step(0.02f);
  doomed.DestroyComponent();
  journal.clear();
  Step(0.02f);
  // Added first, the journaling component runs ahead of the actor in each pass. Its last two hooks
  // come after the whole frame, so it misses none of it.
  EXPECT_THAT(journal, ElementsAre("a FixedUpdate", "a F", "a Update", "a U", "a LateUpdate", "a L", "a OnDisable",
                                   "a OnDestroy"));
  EXPECT_FALSE(node.Get<Journal>());
  EXPECT_FALSE(doomed_ref) << "the component itself is gone";
  journal.clear();
  Step(0.02f);
  EXPECT_THAT(journal, ElementsAre("a F", "a U", "a L"));
  EXPECT_TRUE(other);
  // The same component as before, not one made anew.
  EXPECT_EQ(node.Get<Actor>().Get(), other.Get());
}

// Layouts settle from the innermost out within one frame: a column places its rows by the heights they take on in
// that frame, whenever the column was made.
TEST_F(TreeTest, NestedLayoutsSettleFromTheInsideOutInOneFrame) {
  // In the second round the first column is still in the tree, so the new one is not the first
  // layout there.
  for (int made_after = 0; made_after < 2; ++made_after) {
    SCOPED_TRACE(made_after ? "made after another" : "made first");
    Node& column = Make(R"(
      Column {
        Row { objectName: "first"; Item { objectName: "tall"; width: 10; height: 10 } }
        Row { objectName: "second"; Item { width: 10; height: 10 } }
      })");
    Step();
    // The second row sits right below the first, which is as tall as its item, 10.
    ASSERT_EQ(column.Child("second").Item().y(), 10);
    // The row must take on the new height of 50 before the column places what is below it. Settled
    // the other way round, the second row would stay at 10 for this frame.
    column.Child("tall").Item().setHeight(50);
    Step();
    EXPECT_EQ(column.Child("second").Item().y(), 50);
  }
}

}  // namespace
}  // namespace coral
