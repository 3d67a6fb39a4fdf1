/*
 * Checks the life of pooled nodes: a pool makes instances from a template, Spawn hands one out
 * under a parent, and Unspawn parks it, inactive, under the manager's own node for the next
 * caller. The tests count and pick parked instances through that node's children. Destroy takes
 * effect with the next Step, so each check for a dead node comes after one.
 */
#include "content/assets/object_pool_manager.h"

#include <gtest/gtest.h>

#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

class Pools : public test::EngineTest {
 protected:
  TemplatePtr Cell() {
    Node& holder = Make(R"(Item { Prefab { name: "cell"; Item { objectName: "cell" } } })");
    return holder.Prefab("cell");
  }
  TemplatePtr Toast() {
    Node& holder = Make(R"(Item { Prefab { name: "toast"; Item { objectName: "toast" } } })");
    return holder.Prefab("toast");
  }
  ObjectPoolManager& Manager() { return ObjectPoolManager::Instance(); }
};

TEST_F(Pools, HandsBackTheInstanceThatWasReturned) {
  const TemplatePtr cell = Cell();
  Node& parent = Node::Create("list");
  const Ref<Node> first = Manager().Spawn(cell, parent);
  ASSERT_TRUE(first);
  EXPECT_EQ(Manager().GetPoolID(cell), 0);
  EXPECT_EQ(Manager().GetOPMTransform().ChildCount(), 0) << "the first spawn hands out the one it prewarmed";
  EXPECT_TRUE(first->ActiveInHierarchy());

  // Changed on purpose, so that the scale of 1 seen after the next spawn proves a reset and not an
  // untouched default.
  first->SetLocalScale(3);
  Manager().Unspawn(first);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_TRUE(first->IsWithin(Manager().GetOPMTransform()));

  const Ref<Node> again = Manager().Spawn(cell, Vec3(5, 6, 0), kNoRotation, parent);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->Parent(), Ref<Node>(parent));
  EXPECT_EQ(again->LocalScale(), Vec3(1));
  EXPECT_EQ(again->LocalPosition(), Vec3(5, 6, 0));
}

TEST_F(Pools, ReturningAParkedInstanceAgainChangesNothing) {
  const TemplatePtr cell = Cell();
  Node& parent = Node::Create("list");
  const Ref<Node> first = Manager().Spawn(cell, parent);
  Manager().Unspawn(first);
  Manager().Unspawn(first);
  EXPECT_EQ(Manager().GetOPMTransform().ChildCount(), 1);
  // Parked twice, it would be handed out twice, to two callers at once.
  const Ref<Node> a = Manager().Spawn(cell, parent);
  // The only parked instance is already out, so the pool has to make another.
  const Ref<Node> b = Manager().Spawn(cell, parent);
  EXPECT_EQ(a, first);
  EXPECT_NE(b, first);
  EXPECT_TRUE(a->ActiveInHierarchy());
}

TEST_F(Pools, HandsOutTheOldestParkedFirstAndPrewarmsUpToTheLimit) {
  const TemplatePtr cell = Cell();
  Node& parent = Node::Create("list");
  const int id = Manager().New(cell, 3);
  EXPECT_EQ(Manager().GetOPMTransform().ChildCount(), 3);
  // The number is a total to reach, not an amount to add: 3 and then 5 leave 5 parked, not 8. The
  // pool keeps its id.
  EXPECT_EQ(Manager().New(cell, 5), id);
  EXPECT_EQ(Manager().GetOPMTransform().ChildCount(), 5);
  // A total above the limit is not cut down to it; the call parks nothing and still answers the
  // id.
  EXPECT_EQ(Manager().New(cell, Pool::kMax + 1), id);
  EXPECT_EQ(Manager().GetOPMTransform().ChildCount(), 5);

  const Ref<Node> oldest = Manager().GetOPMTransform().ChildAt(0);
  EXPECT_EQ(Manager().Spawn(cell, parent), oldest);
}

// Each pool forgets its destroyed instances now and then; what it forgets must be its own alone.
TEST_F(Pools, EachInstanceGoesBackToThePoolThatMadeIt) {
  const TemplatePtr cell = Cell();
  const TemplatePtr toast = Toast();
  Node& parent = Node::Create("list");
  Manager().New(cell, 2);
  // Leaves the cell pool with one live and one dead instance before the toast pool comes into
  // being.
  Manager().GetOPMTransform().ChildAt(1).Destroy();
  Step();
  const Ref<Node> shown_toast = Manager().Spawn(toast, parent);
  const Ref<Node> shown_cell = Manager().Spawn(cell, parent);
  // The cell that is out counts towards the total of 1, so nothing new is parked. An extra one
  // would be the oldest parked and be spawned ahead of shown_cell at the end.
  Manager().New(cell, 1);

  Manager().Unspawn(shown_toast);
  Manager().Unspawn(shown_cell);
  // A node wrongly destroyed by Unspawn would still look alive without this step.
  Step();
  ASSERT_TRUE(shown_toast) << "destroyed as if no pool had made it";
  ASSERT_TRUE(shown_cell);
  EXPECT_TRUE(shown_toast->IsWithin(Manager().GetOPMTransform()));
  EXPECT_TRUE(shown_cell->IsWithin(Manager().GetOPMTransform()));
  EXPECT_EQ(Manager().Spawn(toast, parent), shown_toast);
  EXPECT_EQ(Manager().Spawn(cell, parent), shown_cell);
}

TEST_F(Pools, DestroysWhatNoPoolHandedOut) {
  const TemplatePtr cell = Cell();
  Node& parent = Node::Create("list");
  const Ref<Node> pooled = Manager().Spawn(cell, parent);
  const Ref<Node> stranger = Node::Create("stranger", &parent);
  // The parent ends up empty for two reasons: the pooled child moves to the manager's node, and
  // the stranger, which no pool knows, is destroyed.
  Manager().UnspawnChildren(parent);
  Step();
  EXPECT_TRUE(pooled);
  EXPECT_FALSE(pooled->ActiveSelf());
  EXPECT_FALSE(stranger);
  EXPECT_EQ(parent.ChildCount(), 0);

  Manager().ClearAll();
  Step();
  EXPECT_FALSE(pooled);
  // A template without a pool has the id -1; 0 is already a valid id, that of the first pool.
  EXPECT_EQ(Manager().GetPoolID(cell), -1);
}

TEST_F(Pools, SkipsAParkedInstanceThatWasDestroyed) {
  const TemplatePtr cell = Cell();
  Node& parent = Node::Create("list");
  Manager().New(cell, 1);
  Manager().GetOPMTransform().ChildAt(0).Destroy();
  Step();
  test::ExpectError("失败");
  // The spawn that meets the dead instance logs an error, answers null and drops it; it does not
  // make a replacement, so the caller has to handle an empty result. The next call gets a live
  // one.
  EXPECT_FALSE(Manager().Spawn(cell, parent));
  EXPECT_TRUE(Manager().Spawn(cell, parent)) << "the dead one is forgotten";

  // A null template is logged and answered with an empty reference.
  test::ExpectError("NullReferenceException: obj unspecified");
  EXPECT_FALSE(Manager().Spawn(TemplatePtr(), parent));
}

}  // namespace
}  // namespace coral
