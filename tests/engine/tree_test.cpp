// The rules that everything relies on: the order of a frame, hooks, ownership and failures.
#include <gmock/gmock.h>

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

class Thrower final : public Component {
  void Update() override { throw std::runtime_error("this hook fails"); }
};

class TreeTest : public test::EngineTest {
 protected:
  TreeTest() { journal.clear(); }
};

TEST_F(TreeTest, AFrameRunsItsHooksInOrder) {
  Node& node = Node::Create("a");
  node.Add<Journal>();
  EXPECT_THAT(journal, ElementsAre("a Awake", "a OnEnable"));
  journal.clear();
  Journal& journaled = node.Require<Journal>();
  journaled.Invoke(0, [] { journal.push_back("delayed call"); });
  journaled.StartTask([]() -> Task {
    co_await NextFrame();
    journal.push_back("task");
    co_await EndOfFrame();
    journal.push_back("end of frame");
  }());
  journaled.StartTask([](Node& doomed) -> Task {
    co_await EndOfFrame();
    doomed.Destroy();
  }(node));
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
  child.SetActive(true);
  parent.SetActive(false);
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("child Awake", "child OnEnable", "child OnDisable", "child OnEnable"));
}

TEST_F(TreeTest, AComponentMayDestroyItsNodeInItsOwnTaskTweenOrClick) {
  Node& by_task = Node::Create("by task");
  by_task.Add<Journal>().StartTask([](Node& node) -> Task {
    co_await NextFrame();
    node.Destroy();
    co_await NextFrame();
    journal.push_back("the task outlived its node");
  }(by_task));

  Node& by_tween = Node::Create("by tween");
  Journal& tweener = by_tween.Add<Journal>();
  tweener.Animate().Scale(2, 0.1f).OnComplete([&by_tween] { by_tween.Destroy(); });

  Node& by_click = Make("Item { objectName: \"button\"; width: 200; height: 100 }");
  Journal& clicked = by_click.Add<Journal>();
  by_click.OnPointer(PointerKind::Click, clicked, [&by_click](const PointerEvent&) { by_click.Destroy(); });

  const Ref<Node> task_ref = by_task, tween_ref = by_tween, click_ref = by_click;
  Tap(by_click);
  Pass(0.3);
  EXPECT_FALSE(task_ref);
  EXPECT_FALSE(tween_ref);
  EXPECT_FALSE(click_ref);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "the task outlived its node"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "by task OnDestroy"), 1);
}

TEST_F(TreeTest, ADeadRefTestsFalseAndThrowsWhenUsed) {
  Node& node = Node::Create("doomed");
  const Ref<Node> ref = node;
  const Ref<Journal> component = node.Add<Journal>();
  node.Destroy();
  EXPECT_TRUE(ref) << "destruction takes effect at the end of the frame";
  Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(component);
  EXPECT_THROW(ref->Name(), DeadReference);
  EXPECT_THROW(Ref<Node>()->Name(), DeadReference);
}

TEST_F(TreeTest, AnExceptionInOneHookLeavesTheRestOfTheFrameRunning) {
  test::ExpectError("this hook fails");
  Node::Create("thrower").Add<Thrower>();
  Node& after = Node::Create("after");
  after.Add<Journal>();
  after.Require<Journal>().Invoke(0, [] { throw std::runtime_error("this hook fails"); });
  journal.clear();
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
  EXPECT_FALSE(task.IsRunning());
  EXPECT_FALSE(component.StartTask([]() -> Task { co_return; }()).IsRunning()) << "no task starts on a hidden node";
  journal.clear();
  Pass(1.1);
  EXPECT_THAT(journal, ElementsAre("delayed call"));
}

TEST_F(TreeTest, LookupsFindInactiveNodesAndThrowForMissingOnes) {
  Node& root = Node::Create("root");
  Node& hidden = Node::Create("hidden", &root);
  Node::Create("leaf", &hidden);
  hidden.SetActive(false);
  EXPECT_EQ(root.Find("hidden/leaf")->Path(), "root/hidden/leaf");
  EXPECT_EQ(root.FindDeep("leaf")->Name(), "leaf");
  EXPECT_FALSE(root.Find("leaf"));
  EXPECT_THROW(root.Child("missing"), std::runtime_error);
  EXPECT_THROW(root.Require<Journal>(), std::runtime_error);
  EXPECT_THROW(root.ChildAt(5), std::out_of_range);
  EXPECT_THROW(root.SetParent(hidden), std::logic_error) << "a node cannot go below itself";
}

TEST_F(TreeTest, ClearingTheEngineRunsEveryDestroyHook) {
  Node& parent = Node::Create("parent");
  Node::Create("child", &parent).Add<Journal>();
  journal.clear();
  const size_t before = Engine::Get().NodeCount();
  Engine::Get().Clear();
  EXPECT_THAT(journal, ElementsAre("child OnDisable", "child OnDestroy"));
  EXPECT_EQ(Engine::Get().NodeCount(), before - 2);
}

}  // namespace
}  // namespace coral
