// The scenes' loading: what the watchers hear and in which order, the scene replaced whole, below the kept nodes, and
// a load that cannot be made leaving the scene as it was.
#include "engine/scenes.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/tree.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

// Notes what it hears as "unloaded A", "changed A>B" and "loaded B", in one list that several watchers share.
class Notes final : public scenes::Watcher {
 public:
  Notes(std::string name, std::vector<std::string>& heard) : name_(std::move(name)), heard_(heard) {}
  ~Notes() override { scenes::Unwatch(*this); }
  Notes(const Notes&) = delete;
  Notes& operator=(const Notes&) = delete;

  void SceneUnloaded(const std::string& name) override { Hear("unloaded " + name); }
  void ActiveSceneChanged(const std::string& previous, const std::string& next) override {
    Hear("changed " + previous + ">" + next);
  }
  void SceneLoaded(const std::string& name) override { Hear("loaded " + name); }

  std::function<void()> on_hearing;

 private:
  void Hear(const std::string& what) {
    heard_.push_back(name_ + ": " + what);
    if (on_hearing) on_hearing();
  }

  std::string name_;
  std::vector<std::string>& heard_;
};

using ScenesTest = test::EngineTest;

TEST_F(ScenesTest, ALoadReplacesTheWholeSceneBelowTheKeptNodesAndIsHeardInOrder) {
  std::vector<std::string> heard;
  Notes first("first", heard);
  Notes second("second", heard);
  scenes::Watch(first);
  scenes::Watch(second);
  scenes::Watch(first);  // watched once however often asked
  EXPECT_EQ(scenes::ActiveName(), "");

  scenes::Load("MainScene");
  EXPECT_EQ(heard, (std::vector<std::string>{"first: changed >MainScene", "second: changed >MainScene",
                                             "first: loaded MainScene", "second: loaded MainScene"}));
  Tree& tree = *Runtime::Get().tree;
  Node& scene = scenes::ActiveRoot();
  EXPECT_NE(&scene, &tree.Root());
  EXPECT_EQ(scene.Name(), "MainScene");
  EXPECT_EQ(scene.Parent().Get(), &tree.Root());
  EXPECT_EQ(scene.SiblingIndex(), 0) << "drawn below the kept nodes";

  // A node kept moves out of the scene where it stands in the world, and outlives it; one left in goes with it.
  Node& holder = Make("Item { x: 300; y: 120 }");
  holder.SetParent(scene);
  Node& kept = Make("Item {}");
  kept.SetParent(holder);
  const Vec2 standing = kept.LocalToWorld(Vec2(0));
  scenes::Keep(kept);
  EXPECT_EQ(kept.Parent().Get(), &tree.Root());
  EXPECT_NEAR(kept.LocalToWorld(Vec2(0)).x, standing.x, 1e-4);
  EXPECT_NEAR(kept.LocalToWorld(Vec2(0)).y, standing.y, 1e-4);
  const Ref<Node> left = Make("Item {}");
  left->SetParent(scene);
  const Ref<Node> old = scene;

  heard.clear();
  scenes::Unwatch(second);
  scenes::Unwatch(second);  // unwatching one that does not watch does nothing
  scenes::LoadAsync("MainScene");
  EXPECT_TRUE(scenes::IsLoading());
  scenes::Load("MainScene");
  EXPECT_FALSE(scenes::IsLoading()) << "a load at once takes the place of the one asked for";
  EXPECT_EQ(heard, (std::vector<std::string>{"first: unloaded MainScene", "first: changed MainScene>MainScene",
                                             "first: loaded MainScene"}));
  EXPECT_FALSE(old) << "the old scene is gone at once";
  EXPECT_FALSE(left);
  EXPECT_EQ(kept.Parent().Get(), &tree.Root());
  EXPECT_NE(&scenes::ActiveRoot(), &tree.Root());
  EXPECT_EQ(scenes::ActiveRoot().SiblingIndex(), 0);
}

TEST_F(ScenesTest, AWatcherThatFailsOrUnwatchesAnotherLeavesTheRestHearing) {
  std::vector<std::string> heard;
  Notes failing("failing", heard);
  Notes quitter("quitter", heard);
  Notes gone("gone", heard);
  Notes last("last", heard);
  failing.on_hearing = [] { throw std::runtime_error("a watcher's fault"); };
  // The first thing it hears, it unwatches the one after it, which hears nothing more, and itself.
  quitter.on_hearing = [&] {
    scenes::Unwatch(gone);
    scenes::Unwatch(quitter);
  };
  for (Notes* notes : {&failing, &quitter, &gone, &last}) scenes::Watch(*notes);

  test::ExpectError("a scene's watcher failed: a watcher's fault");
  scenes::Load("MainScene");
  EXPECT_EQ(heard, (std::vector<std::string>{"failing: changed >MainScene", "quitter: changed >MainScene",
                                             "last: changed >MainScene", "failing: loaded MainScene",
                                             "last: loaded MainScene"}));
  EXPECT_EQ(scenes::ActiveName(), "MainScene");
}

TEST_F(ScenesTest, ASceneThatIsNotThereLeavesTheActiveOne) {
  scenes::Load("MainScene");
  Node& scene = scenes::ActiveRoot();
  std::vector<std::string> heard;
  Notes notes("notes", heard);
  scenes::Watch(notes);
  EXPECT_THROW(scenes::Load("NoSuchScene"), std::runtime_error);
  EXPECT_EQ(scenes::ActiveName(), "MainScene");
  EXPECT_EQ(&scenes::ActiveRoot(), &scene);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace coral
