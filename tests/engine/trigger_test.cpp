#include "engine/trigger.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/clip_player.h"
#include "engine/frame.h"
#include "engine/tree.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down each contact that its node hears of.
class Recorder final : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  std::function<void()> on_enter;

 private:
  void OnTriggerEnter(Trigger& other) override {
    log->push_back(GetNode().Name() + " enters " + other.GetNode().Name());
    if (on_enter) on_enter();
  }
  void OnTriggerStay(Trigger& other) override { log->push_back(GetNode().Name() + " stays " + other.GetNode().Name()); }
};

class TriggerTest : public test::EngineTest {
 protected:
  // A box of that size in canvas units around the pivot of a new node at that world point.
  Trigger& Box(std::string_view name, Vec2 world, bool sensor, Vec2 size = {100, 100}, Node* parent = nullptr) {
    Node& node = Node::Create(name, parent);
    node.SetPosition(world);
    Trigger& trigger = node.Add<Trigger>();
    trigger.SetSensor(sensor);
    trigger.SetBox({-size.x / 2, -size.y / 2, size.x, size.y});
    node.Add<Recorder>().log = &log_;
    return trigger;
  }

  static Recorder& RecorderOf(Trigger& trigger) { return trigger.GetNode().Require<Recorder>(); }

  // The contacts of one fixed step.
  std::vector<std::string> Contacts() {
    frame::StepPhysics();
    return std::exchange(log_, {});
  }

  std::vector<std::string> log_;
};

TEST_F(TriggerTest, ASensorEntersOnceThenStaysWhileItTouches) {
  Trigger& bullet = Box("bullet", {0, 0}, true);
  Node& fish = Box("fish", {0.9f, 0}, false).GetNode();
  // Sensors meet no sensors, and other triggers no other triggers.
  Box("net", {-0.8f, 0}, true);
  Box("rock", {1.8f, 0}, false);

  EXPECT_THAT(Contacts(), ElementsAre("bullet enters fish", "fish enters bullet"));
  EXPECT_THAT(Contacts(), ElementsAre("bullet stays fish", "fish stays bullet"));
  EXPECT_THAT(Contacts(), ElementsAre("bullet stays fish", "fish stays bullet"));

  fish.SetPosition(Vec2{3, 0});
  EXPECT_THAT(Contacts(), IsEmpty());
  fish.SetPosition(Vec2{0.9f, 0});
  EXPECT_THAT(Contacts(), ElementsAre("bullet enters fish", "fish enters bullet"));
  EXPECT_TRUE(bullet.IsSensor());
}

TEST_F(TriggerTest, ContactsComeInTheOrderInWhichTheTriggersWereShown) {
  // Wide sensors over three fish that lie right to left, then in the middle.
  Box("s1", {0, 0}, true, {1000, 100});
  Box("f1", {3, 0}, false);
  Box("f2", {-3, 0}, false);
  Box("f3", {0, 0}, false);
  Box("s2", {0, 0}, true, {1000, 100});

  EXPECT_THAT(Contacts(), ElementsAre("s1 enters f1", "f1 enters s1", "s1 enters f2", "f2 enters s1", "s1 enters f3",
                                      "f3 enters s1", "s2 enters f1", "f1 enters s2", "s2 enters f2", "f2 enters s2",
                                      "s2 enters f3", "f3 enters s2"));
}

TEST_F(TriggerTest, AHiddenTriggerForgetsItsPairsAndMeetsThemAnewWhenShown) {
  Trigger& bullet = Box("bullet", {0, 0}, true);
  Trigger& fish = Box("fish", {0.5f, 0}, false);
  Trigger& other = Box("other", {-0.5f, 0}, false);
  ASSERT_THAT(Contacts(),
              ElementsAre("bullet enters fish", "fish enters bullet", "bullet enters other", "other enters bullet"));

  fish.GetNode().SetActive(false);
  EXPECT_THAT(Contacts(), ElementsAre("bullet stays other", "other stays bullet"));
  fish.GetNode().SetActive(true);
  // Shown later than the others, it now comes last.
  EXPECT_THAT(Contacts(),
              ElementsAre("bullet stays other", "other stays bullet", "bullet enters fish", "fish enters bullet"));

  // Hidden and shown between two steps, the sensor meets everything anew.
  bullet.GetNode().SetActive(false);
  bullet.GetNode().SetActive(true);
  EXPECT_THAT(Contacts(),
              ElementsAre("bullet enters other", "other enters bullet", "bullet enters fish", "fish enters bullet"));

  // So does a trigger that is disabled and enabled.
  other.SetEnabled(false);
  EXPECT_THAT(Contacts(), ElementsAre("bullet stays fish", "fish stays bullet"));
  other.SetEnabled(true);
  EXPECT_THAT(Contacts(),
              ElementsAre("bullet stays fish", "fish stays bullet", "bullet enters other", "other enters bullet"));

  fish.GetNode().Destroy();
  EXPECT_THAT(Contacts(), ElementsAre("bullet stays other", "other stays bullet"));
  Step();
  log_.clear();
  EXPECT_THAT(Contacts(), ElementsAre("bullet stays other", "other stays bullet"));
}

// A node that hears only some triggers: the others' contacts still come and go, and their own nodes hear them.
TEST_F(TriggerTest, ANodeThatHearsOnlySomeTriggersLeavesTheOthersContactsToThem) {
  Trigger& bullet = Box("bullet", {0, 0}, true);
  Trigger& fish = Box("fish", {0.5f, 0}, false);
  Trigger& other = Box("other", {-0.5f, 0}, false);
  const std::array heard{Ref<Trigger>(&fish)};
  bullet.HearOnly(heard);
  EXPECT_TRUE(bullet.Hears(fish));
  EXPECT_FALSE(bullet.Hears(other));
  // A new list replaces the last one.
  const std::array heard_other{Ref<Trigger>(&other)};
  bullet.HearOnly(heard_other);
  EXPECT_FALSE(bullet.Hears(fish));
  bullet.HearOnly(heard);
  EXPECT_THAT(Contacts(), ElementsAre("bullet enters fish", "fish enters bullet", "other enters bullet"));
  EXPECT_THAT(Contacts(), ElementsAre("bullet stays fish", "fish stays bullet", "other stays bullet"));

  // Told to hear all again, it hears the contact as it is now: a stay, not an enter.
  bullet.HearAll();
  EXPECT_THAT(Contacts(),
              ElementsAre("bullet stays fish", "fish stays bullet", "bullet stays other", "other stays bullet"));

  // Either side may be told; hidden and shown, a trigger keeps what it hears and meets everything anew.
  other.HearOnly({});
  bullet.HearOnly(heard);
  bullet.GetNode().SetActive(false);
  bullet.GetNode().SetActive(true);
  EXPECT_THAT(Contacts(), ElementsAre("bullet enters fish", "fish enters bullet"));

  // The one trigger that it heard gone, it hears nothing; nor does the other, told to hear none.
  fish.GetNode().Destroy();
  Step();
  log_.clear();
  EXPECT_FALSE(bullet.Hears(other));
  EXPECT_THAT(Contacts(), IsEmpty());
}

TEST_F(TriggerTest, BoxesTurnAndScaleWithTheirNodes) {
  struct Case {
    const char* name;
    float parent_angle;
    float angle;
    float scale;
    Vec2 fish;
    bool touches;
  };
  // A blade 2 world units long and 0.1 thick, and a fish 0.2 across.
  const Case cases[] = {
      {"flat, at its end", 0, 0, 1, {0.9f, 0}, true},
      {"flat, above it", 0, 0, 1, {0.5f, 0.5f}, false},
      {"turned, along it", 0, 45, 1, {0.5f, 0.5f}, true},
      {"turned, inside its bounds but beside it", 0, 45, 1, {0.6f, -0.6f}, false},
      {"turned with its parent", 45, 0, 1, {0.5f, 0.5f}, true},
      {"turned back within its parent", 45, -45, 1, {0.9f, 0}, true},
      {"scaled up", 0, 0, 2, {1.8f, 0}, true},
      {"scaled to nothing", 0, 0, 0, {0, 0}, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Node& arm = Node::Create("arm");
    arm.SetLocalAngle(test.parent_angle);
    Node& blade = Box("blade", {0, 0}, true, {200, 10}, &arm).GetNode();
    blade.SetLocalAngle(test.angle);
    blade.SetLocalScale(test.scale);
    Node& fish = Box("fish", test.fish, false, {20, 20}).GetNode();

    const std::vector<std::string> contacts = Contacts();
    EXPECT_EQ(!contacts.empty(), test.touches);

    arm.SetActive(false);
    fish.SetActive(false);
  }
}

// Boxes meet where they overlap, by however little, and not where they only touch at an edge or a corner. The sizes
// and places are halves and quarters of a world unit, exact in binary, so that touching edges land exactly equal.
TEST_F(TriggerTest, BoxesMeetWhereTheyOverlapAndNotWhereTheyOnlyTouch) {
  struct Case {
    const char* name;
    float angle;
    Vec2 fish;
    bool touches;
  };
  // A bullet 1 world unit wide and a quarter high, around the origin, and a fish half a unit across.
  const Case cases[] = {
      {"overlapping from the right", 0, {0.625f, 0}, true},
      {"touching the right edge", 0, {0.75f, 0}, false},
      {"touching the left edge", 0, {-0.75f, 0}, false},
      {"overlapping from the left", 0, {-0.625f, 0}, true},
      {"touching the top edge", 0, {0, 0.375f}, false},
      {"overlapping the top edge", 0, {0, 0.3125f}, true},
      {"touching the bottom edge", 0, {0, -0.375f}, false},
      {"overlapping the bottom edge", 0, {0, -0.3125f}, true},
      {"touching a corner", 0, {0.75f, 0.375f}, false},
      {"overlapping a corner", 0, {0.6875f, 0.3125f}, true},
      // Turned upright, the bullet is a quarter wide and a unit high. A turn's corners are not exact, so none of
      // these rows lies on an edge.
      {"upright, where it lay", 90, {0.625f, 0}, false},
      {"upright, overlapping its side", 90, {0.3125f, 0}, true},
      {"upright, beside it", 90, {0.4375f, 0}, false},
      {"upright, overlapping its top", 90, {0, 0.6875f}, true},
      {"upright, above it", 90, {0, 0.8125f}, false},
  };
  for (const Case& test : cases) {
    // Which is shown first decides which of the two the sweep meets first when they start level.
    for (const bool bullet_first : {true, false}) {
      SCOPED_TRACE(std::string(test.name) + (bullet_first ? ", bullet first" : ", fish first"));
      const auto bullet = [&]() -> Node& {
        Node& node = Box("bullet", {0, 0}, true, {100, 25}).GetNode();
        node.SetLocalAngle(test.angle);
        return node;
      };
      Node* first = bullet_first ? &bullet() : nullptr;
      Node& fish = Box("fish", test.fish, false, {50, 50}).GetNode();
      Node& shot = first != nullptr ? *first : bullet();

      const std::vector<std::string> contacts = Contacts();
      if (test.touches) {
        EXPECT_THAT(contacts, ElementsAre("bullet enters fish", "fish enters bullet"));
      } else {
        EXPECT_THAT(contacts, IsEmpty());
      }
      shot.Destroy();
      fish.Destroy();
      Step();
      log_.clear();
    }
  }
}

TEST_F(TriggerTest, BoxesFollowTheClipsThatTurnThem) {
  Node& fish = Make(R"(
Item {
  objectName: "fish"
  Item {
    id: blade; objectName: "blade"; width: 200; height: 10
    Behaviour { type: "Trigger"; property bool sensor: true }
  }
  Clips { Clip { name: "Turn"; length: 1; Track { target: blade; property: "rotation"; keys: [0, 90] } } }
})");
  // Above the blade's middle, where only the upright blade reaches.
  Box("target", Vec2(fish.Child("blade").Position()) + Vec2(0, 0.9f), false, {20, 20});
  EXPECT_THAT(Contacts(), IsEmpty());

  ASSERT_TRUE(fish.Require<ClipPlayer>().Play("Turn"));
  frame::StepClips(1);
  EXPECT_THAT(Contacts(), ElementsAre("target enters blade"));
}

TEST_F(TriggerTest, PickFindsTheNearestTriggerOnTheLayer) {
  const auto fish = [&](std::string_view name, Vec3 world, Layer layer = Layer::Fish) -> Trigger& {
    Trigger& trigger = Box(name, {world.x, world.y}, false);
    trigger.GetNode().SetPosition(world);
    trigger.GetNode().SetLayer(layer);
    return trigger;
  };
  fish("far", {0, 0, 5});
  Trigger& near = fish("near", {0.3f, 0, -3});
  fish("middle", {-0.3f, 0, 2});
  Trigger& button = fish("button", {0, 0, -10}, Layer::UI);
  fish("hidden", {0, 0, -20}).GetNode().SetActive(false);

  EXPECT_EQ(Trigger::Pick({0.1f, 0}, Layer::Fish), Ref<Trigger>(near));
  EXPECT_EQ(Trigger::Pick({-0.6f, 0}, Layer::Fish)->GetNode().Name(), "middle");
  EXPECT_EQ(Trigger::Pick({0.1f, 0}, Layer::UI), Ref<Trigger>(button));
  EXPECT_FALSE(Trigger::Pick({5, 5}, Layer::Fish));
  EXPECT_FALSE(Trigger::Pick({0.1f, 0}, Layer::Default));
}

// A tap picks a box that covers it up to its very edges and corners, turned or mirrored, and none that only its
// bounds reach. Of two at one depth, the one shown first.
TEST_F(TriggerTest, PickCoversTurnedAndMirroredBoxesToTheirEdges) {
  struct Case {
    const char* name;
    float angle;
    float mirror;
    Vec2 point;
    bool covered;
  };
  // A box half a unit across, or a blade 2 units long and a tenth thick, turned by the angle; the point in the box's
  // own canvas units, where it lands in the world however the box is turned or mirrored.
  const Case cases[] = {
      {"inside", 0, 1, {12.5f, -12.5f}, true},
      {"on the right edge", 0, 1, {25, 0}, true},
      {"on the left edge", 0, 1, {-25, 12.5f}, true},
      {"on the top edge", 0, 1, {12.5f, 25}, true},
      {"on the bottom edge", 0, 1, {0, -25}, true},
      {"on a corner", 0, 1, {25, 25}, true},
      {"on the opposite corner", 0, 1, {-25, -25}, true},
      {"just past the right edge", 0, 1, {25.0f + 1.0f / 16, 0}, false},
      {"just below the bottom edge", 0, 1, {0, -25.0f - 1.0f / 16}, false},
      {"mirrored, on its edge", 0, -1, {25, 25}, true},
      {"mirrored, past it", 0, -1, {25.0f + 1.0f / 16, 0}, false},
      {"a turned blade, along it", 45, 1, {70, 2}, true},
      {"a turned blade, within its bounds but beside it", 45, 1, {60, 30}, false},
      {"a turned blade, beyond its end", 45, 1, {110, 0}, false},
      {"a mirrored turned blade, along it", 45, -1, {-70, -2}, true},
      {"a mirrored turned blade, beside it", 45, -1, {-60, 30}, false},
      {"a blade turned the other way, along it", -30, 1, {-90, 4}, true},
      {"a blade turned the other way, beside it", -30, 1, {-40, -20}, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Vec2 size = test.angle == 0 ? Vec2(50, 50) : Vec2(200, 10);
    Node& node = Box("target", {0, 0}, false, size).GetNode();
    node.SetLocalAngle(test.angle);
    node.SetLocalScale(Vec3(test.mirror, 1, 1));
    node.SetLayer(Layer::Fish);
    EXPECT_EQ(static_cast<bool>(Trigger::Pick(node.LocalToWorld(test.point), Layer::Fish)), test.covered);
    node.Destroy();
    Step();
  }

  const auto fish = [&](std::string_view name) -> Node& {
    Node& node = Box(name, {0, 0}, false).GetNode();
    node.SetLayer(Layer::Fish);
    return node;
  };
  // Nearer, though shown first and met first.
  Node& nearer = fish("nearer");
  nearer.SetPosition(Vec3(0, 0, -3));
  Node& farther = fish("farther");
  farther.SetPosition(Vec3(0, 0, -1));
  EXPECT_EQ(Trigger::Pick({0, 0}, Layer::Fish)->GetNode().Name(), "nearer");
  nearer.Destroy();
  farther.Destroy();
  Step();

  Node& first = fish("first");
  fish("second");
  fish("third");
  EXPECT_EQ(Trigger::Pick({0, 0}, Layer::Fish)->GetNode().Name(), "first");
  // Shown again, it comes after the others, though it takes the place of the last in the list.
  first.SetActive(false);
  first.SetActive(true);
  EXPECT_EQ(Trigger::Pick({0, 0}, Layer::Fish)->GetNode().Name(), "second");
}

TEST_F(TriggerTest, ANodeMayEndItselfInItsContact) {
  for (const bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "destroyed" : "hidden");
    Trigger& bullet = Box("bullet", {0, 0}, true);
    Node& fish1 = Box("fish1", {0.2f, 0}, false).GetNode();
    Node& fish2 = Box("fish2", {-0.2f, 0}, false).GetNode();
    RecorderOf(bullet).on_enter = [&bullet, destroy] {
      if (destroy) {
        bullet.GetNode().Destroy();
      } else {
        bullet.GetNode().SetActive(false);
      }
    };
    // The first fish is told too; the second is not touched by a bullet that is gone.
    EXPECT_THAT(Contacts(), ElementsAre("bullet enters fish1", "fish1 enters bullet"));
    Step();
    log_.clear();
    EXPECT_THAT(Contacts(), IsEmpty());

    fish1.Destroy();
    fish2.Destroy();
    Step();
  }
}

// A scene that changes in a contact's hook takes every trigger with it at once: the contacts found before reach none
// of them, neither the rest of this pair nor the pairs after it.
TEST_F(TriggerTest, AHookThatClearsTheTreeEndsTheStepsContacts) {
  Trigger& bullet = Box("bullet", {0, 0}, true);
  Box("fish1", {0.2f, 0}, false);
  Box("fish2", {-0.2f, 0}, false);
  Box("net", {0, 0.1f}, true);
  RecorderOf(bullet).on_enter = [] { Tree::Get().Clear(); };
  EXPECT_THAT(Contacts(), ElementsAre("bullet enters fish1"));
  EXPECT_THAT(Contacts(), IsEmpty());
}

// The triggers are listed in the order they were made. A hook that hides the first moves the last into its place; one
// that hides the last and shows it again puts it back in its place with a new serial. The step's later contacts reach
// their triggers wherever they moved, and none that was found before the trigger was shown again.
TEST_F(TriggerTest, AHookThatMovesTriggersInTheListLeavesTheLaterContactsToThemAsTheyAreNow) {
  Node& first = Box("first", {-9, 0}, false).GetNode();
  Trigger& a = Box("a", {0, 0}, true);
  Box("x", {0, 0}, false);
  Node& b = Box("b", {5, 0}, true).GetNode();
  Box("y", {5, 0}, false);
  RecorderOf(a).on_enter = [&] { first.SetActive(false); };
  EXPECT_THAT(Contacts(), ElementsAre("a enters x", "x enters a", "b enters y", "y enters b"));

  a.GetNode().SetPosition(Vec2{-20, 0});
  EXPECT_THAT(Contacts(), ElementsAre("b stays y", "y stays b"));
  RecorderOf(a).on_enter = [&] {
    b.SetActive(false);
    b.SetActive(true);
  };
  a.GetNode().SetPosition(Vec2{0, 0});
  EXPECT_THAT(Contacts(), ElementsAre("a enters x", "x enters a"));
  EXPECT_THAT(Contacts(), ElementsAre("a stays x", "x stays a", "b enters y", "y enters b"));
}

// A contact that nobody could hear when it was found still reaches a listener that an earlier hook of the step added.
TEST_F(TriggerTest, AListenerAddedInAHookHearsTheStepsLaterContacts) {
  Node& sensor = Node::Create("sensor");
  sensor.SetPosition(Vec2{0, 0});
  Trigger& box = sensor.Add<Trigger>();
  box.SetSensor(true);
  box.SetBox({-50, -50, 100, 100});
  Recorder& first = RecorderOf(Box("a", {0.2f, 0}, false));
  Node& second = Node::Create("b");
  second.SetPosition(Vec2{-0.2f, 0});
  second.Add<Trigger>().SetBox({-50, -50, 100, 100});
  // The first meeting teaches the step that only "a" listens.
  ASSERT_THAT(Contacts(), ElementsAre("a enters sensor"));
  sensor.SetPosition(Vec2{5, 0});
  ASSERT_THAT(Contacts(), IsEmpty());

  sensor.SetPosition(Vec2{0, 0});
  first.on_enter = [&] {
    second.Add<Recorder>().log = &log_;
    first.on_enter = nullptr;
  };
  EXPECT_THAT(Contacts(), ElementsAre("a enters sensor", "b enters sensor"));
  EXPECT_THAT(Contacts(), ElementsAre("a stays sensor", "b stays sensor"));
}

// Every pair of a crowd of turned boxes of all sizes, tried one against another, finds what the sweep finds, in the
// same order and with the same enters and stays, while boxes move, turn, hide and come back between steps.
TEST_F(TriggerTest, ACrowdMeetsAsEveryPairTriedInTurnWould) {
  std::mt19937 random(7);
  const auto between = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  struct Member {
    Trigger* trigger;
    Vec2 size;
  };
  std::vector<Member> crowd;
  for (int i = 0; i < 150; ++i) {
    const bool sensor = i % 5 == 0;
    const Vec2 size = sensor ? Vec2(between(20, 80), between(20, 80)) : Vec2(between(40, 400), between(30, 250));
    Trigger& trigger = Box((sensor ? "s" : "f") + std::to_string(i), {between(-6, 6), between(-3, 3)}, sensor, size);
    trigger.GetNode().SetLocalAngle(between(-180, 180));
    crowd.push_back({&trigger, size});
  }
  const auto corners_of = [](const Member& member) {
    Vec2 corners[] = {
        -member.size / 2.0f, {member.size.x / 2, -member.size.y / 2}, {-member.size.x / 2, member.size.y / 2}};
    member.trigger->GetNode().LocalToWorld(corners);
    const Vec2 u = corners[1] - corners[0];
    const Vec2 v = corners[2] - corners[0];
    return std::vector<Vec2>{corners[0], corners[0] + u, corners[0] + v, corners[0] + u + v};
  };
  // Separating axes, tried on the normals of all four edges.
  const auto apart = [](const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    for (const std::vector<Vec2>* shape : {&a, &b}) {
      for (const Vec2 edge : {(*shape)[1] - (*shape)[0], (*shape)[2] - (*shape)[0]}) {
        const Vec2 axis{-edge.y, edge.x};
        const auto shadow = [&](const std::vector<Vec2>& corners) {
          float low = glm::dot(corners[0], axis);
          float high = low;
          for (const Vec2 corner : corners) {
            low = std::min(low, glm::dot(corner, axis));
            high = std::max(high, glm::dot(corner, axis));
          }
          return std::pair(low, high);
        };
        const auto [a_low, a_high] = shadow(a);
        const auto [b_low, b_high] = shadow(b);
        if (a_high <= b_low || b_high <= a_low) return true;
      }
    }
    return false;
  };
  std::set<std::pair<const Trigger*, const Trigger*>> touched;
  // Shown again, a trigger comes after every other one.
  std::vector<const Member*> shown_order;
  for (const Member& member : crowd) shown_order.push_back(&member);
  size_t contacts_seen = 0;
  for (int step = 0; step < 6; ++step) {
    SCOPED_TRACE(step);
    std::vector<std::string> expected;
    std::set<std::pair<const Trigger*, const Trigger*>> touching;
    for (const Member* sensor : shown_order) {
      if (!sensor->trigger->IsSensor() || !sensor->trigger->GetNode().ActiveSelf()) continue;
      for (const Member* other : shown_order) {
        if (other->trigger->IsSensor() || !other->trigger->GetNode().ActiveSelf()) continue;
        if (apart(corners_of(*sensor), corners_of(*other))) continue;
        const auto pair = std::pair<const Trigger*, const Trigger*>(sensor->trigger, other->trigger);
        const char* verb = touched.contains(pair) ? " stays " : " enters ";
        const std::string& s = sensor->trigger->GetNode().Name();
        const std::string& o = other->trigger->GetNode().Name();
        expected.push_back(s + verb + o);
        expected.push_back(o + verb + s);
        touching.insert(pair);
      }
    }
    contacts_seen += expected.size();
    ASSERT_EQ(Contacts(), expected);
    touched = touching;
    // A third move or turn a little, and one in ten hides or comes back.
    for (const Member& member : crowd) {
      Node& node = member.trigger->GetNode();
      if (between(0, 1) < 0.1f) {
        node.SetActive(!node.ActiveSelf());
        if (node.ActiveSelf()) {
          std::erase(shown_order, &member);
          shown_order.push_back(&member);
        } else {
          std::erase_if(
              touched, [&](const auto& pair) { return pair.first == member.trigger || pair.second == member.trigger; });
        }
      } else if (between(0, 1) < 0.33f) {
        node.SetPosition(Vec2(node.Position()) + Vec2(between(-0.3f, 0.3f), between(-0.3f, 0.3f)));
        node.SetAngle(node.Angle() + between(-20, 20));
      }
    }
  }
  // The crowd is dense enough that most boxes touch several others.
  EXPECT_GT(contacts_seen, 1'000u);
}

// Only a sensor remembers what it touched, and it forgets that when it stops being one between two steps.
TEST_F(TriggerTest, ASensorMadePlainAndASensorAgainMeetsAnew) {
  Trigger& bullet = Box("bullet", {0, 0}, true);
  Box("fish", {0.2f, 0}, false);
  ASSERT_THAT(Contacts(), ElementsAre("bullet enters fish", "fish enters bullet"));
  bullet.SetSensor(false);
  EXPECT_THAT(Contacts(), IsEmpty());
  bullet.SetSensor(true);
  EXPECT_THAT(Contacts(), ElementsAre("bullet enters fish", "fish enters bullet"));
}

TEST_F(TriggerTest, AHookThatThrowsStopsNoOtherHook) {
  test::ExpectError("bang");
  Trigger& bullet = Box("bullet", {0, 0}, true);
  Trigger& fish = Box("fish", {0.2f, 0}, false);
  Box("fish2", {-0.2f, 0}, false);
  RecorderOf(fish).on_enter = [] { throw std::runtime_error("bang"); };
  // A second listener on the same node.
  fish.GetNode().Add<Recorder>().log = &log_;

  EXPECT_THAT(Contacts(), ElementsAre("bullet enters fish", "fish enters bullet", "fish enters bullet",
                                      "bullet enters fish2", "fish2 enters bullet"));
  EXPECT_TRUE(bullet.GetNode().ActiveInHierarchy());
}

TEST_F(TriggerTest, TheTemplateGivesTheBox) {
  Node& sensor = Make(R"(
Item {
  objectName: "sensor"; width: 100; height: 100
  Behaviour { type: "Trigger"; property bool sensor: true; property size size: Qt.size(40, 60); property point centre: Qt.point(10, 20) }
})");
  const Trigger& trigger = sensor.Require<Trigger>();
  EXPECT_TRUE(trigger.IsSensor());
  EXPECT_EQ(trigger.Box(), (Rect{-10, -10, 40, 60}));

  Node& rock = Make(R"(
Item {
  objectName: "rock"; width: 100; height: 80
  Behaviour { type: "Trigger"; property point centre: Qt.point(10, 0) }
})");
  Rect moved = rock.LocalRect();
  moved.x += 10;
  EXPECT_FALSE(rock.Require<Trigger>().IsSensor());
  EXPECT_EQ(rock.Require<Trigger>().Box(), moved);
}

// A trigger without a size of its own meets with its node's rectangle moved by its centre, and follows the node's
// size as it changes.
TEST_F(TriggerTest, ATriggerWithoutASizeMeetsWithItsNodesRectangleMovedByItsCentre) {
  Node& net = Make(R"(
Item {
  objectName: "net"; width: 50; height: 50
  Behaviour { type: "Trigger"; property bool sensor: true; property point centre: Qt.point(50, 25) }
})");
  net.Add<Recorder>().log = &log_;
  const Rect rect = net.LocalRect();
  const auto at = [&](float x) {
    return net.LocalToWorld(Vec2(rect.x + rect.width / 2 + x, rect.y + rect.height / 2 + 40));
  };
  Box("ahead", at(50), false, {10, 10});
  Box("behind", at(-50), false, {10, 10});
  // Where the centre's height moved the other way would bring it.
  Box("below", at(50) - Vec2(0, 0.5f), false, {10, 10});
  Node& far = Box("far", at(100), false, {10, 10}).GetNode();
  const std::string& name = net.Name();
  EXPECT_THAT(Contacts(), ElementsAre(name + " enters ahead", "ahead enters " + name));

  // Twice as wide, the rectangle reaches a fish 50 units past the first, around the same moved centre.
  net.SetSize({150, 50});
  EXPECT_THAT(Contacts(),
              ElementsAre(name + " stays ahead", "ahead stays " + name, name + " enters far", "far enters " + name));
  far.Destroy();
  net.SetSize({50, 50});
  Step();
  log_.clear();
  EXPECT_THAT(Contacts(), ElementsAre(name + " stays ahead", "ahead stays " + name));
}

TEST_F(TriggerTest, FramesRunTheContactsInFixedSteps) {
  Box("bullet", {0, 0}, true);
  Box("fish", {0.2f, 0}, false);
  StepFrames(6);
  EXPECT_EQ(std::ranges::count(log_, std::string("bullet enters fish")), 1);
  EXPECT_GE(std::ranges::count(log_, std::string("bullet stays fish")), 3);
}

}  // namespace
}  // namespace coral
