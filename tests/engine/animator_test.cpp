#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

constexpr float kNear = 1e-3f;
// A sixteenth of a second sums exactly and stays within the engine's longest frame.
constexpr float kTick = 0.0625f;

class AnimatorTest : public test::EngineTest {
 protected:
  Animator Animate(Node& node) { return Animator(owner_, node); }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) Step(kTick);
  }
  // The angle's distance from `degrees`, all the way round counting as none.
  static float TurnFrom(float angle, float degrees) {
    const float turn = std::fmod(std::fabs(angle - degrees), 360.0f);
    return std::min(turn, 360 - turn);
  }

  Object owner_;
};

TEST_F(AnimatorTest, MovesScalesAndFades) {
  Node& card = Node::Create("card");
  card.SetLocalPosition(Vec2(0, 0));
  Animate(card).MoveLocal({100, 40}, 0.5f).SetEase(Ease::Linear);
  Animate(card).Scale(2, 0.5f).SetEase(Ease::Linear);
  Animate(card).Fade(0, 0.5f).SetEase(Ease::Linear);
  Ticks(4);
  EXPECT_NEAR(card.LocalPosition().x, 50, kNear);
  EXPECT_NEAR(card.LocalPosition().y, 20, kNear);
  EXPECT_NEAR(card.LocalScale().x, 1.5f, kNear);
  EXPECT_NEAR(card.Alpha(), 0.5f, kNear);
  Ticks(4);
  EXPECT_NEAR(card.LocalPosition().x, 100, kNear);
  EXPECT_NEAR(card.LocalScale().y, 2, kNear);
  EXPECT_NEAR(card.Alpha(), 0, kNear);

  // In world units, and from a scale of 0 back to the one it has.
  Node& fish = Node::Create("fish");
  Animate(fish).Move({1, -2}, 0.25f);
  Animate(fish).Scale(Vec3(0), 0.25f).From();
  EXPECT_NEAR(fish.LocalScale().x, 0, kNear);
  Ticks(4);
  EXPECT_NEAR(fish.Position().x, 1, kNear);
  EXPECT_NEAR(fish.Position().y, -2, kNear);
  EXPECT_NEAR(fish.LocalScale().x, 1, kNear);
}

TEST_F(AnimatorTest, RotateTakesTheShortWayAndSpinTheLongOne) {
  Node& short_way = Node::Create("short");
  short_way.SetLocalAngle(350);
  Animate(short_way).Rotate({0, 0, 10}, 0.5f).SetEase(Ease::Linear);
  Node& long_way = Node::Create("long");
  Animate(long_way).Spin({0, 0, 720}, 0.5f).SetEase(Ease::Linear);
  Ticks(1);
  EXPECT_NEAR(TurnFrom(short_way.LocalEuler().z, 352.5f), 0, kNear);
  EXPECT_NEAR(TurnFrom(long_way.LocalEuler().z, 90), 0, kNear);
  Ticks(3);
  EXPECT_NEAR(TurnFrom(short_way.LocalEuler().z, 0), 0, kNear);
  EXPECT_NEAR(TurnFrom(long_way.LocalEuler().z, 0), 0, kNear);  // one whole turn so far
  Ticks(1);
  EXPECT_NEAR(TurnFrom(long_way.LocalEuler().z, 90), 0, kNear);
  Ticks(3);
  EXPECT_NEAR(TurnFrom(short_way.LocalEuler().z, 10), 0, kNear);
  EXPECT_NEAR(TurnFrom(long_way.LocalEuler().z, 0), 0, kNear);
  // From an angle to the one it has, the short way too.
  Node& back = Node::Create("back");
  back.SetLocalAngle(10);
  Animate(back).Rotate({0, 0, 350}, 0.5f).SetEase(Ease::Linear).From();
  Ticks(4);
  EXPECT_NEAR(TurnFrom(back.LocalEuler().z, 0), 0, kNear);
}

TEST_F(AnimatorTest, TintsTheNodesGraphic) {
  Node& label = Make(R"(Label { text: "tint"; color: "white" })");
  Animate(label).Tint({1, 0, 0, 1}, 0.25f).SetEase(Ease::Linear);
  Ticks(2);
  const Color half = label.Require<ui::Graphic>().GetColor();
  EXPECT_NEAR(half.g, 0.5f, 0.01f);
  Ticks(2);
  const Color red = label.Require<ui::Graphic>().GetColor();
  EXPECT_NEAR(red.r, 1, 0.01f);
  EXPECT_NEAR(red.g, 0, 0.01f);
  EXPECT_NEAR(red.b, 0, 0.01f);
}

TEST_F(AnimatorTest, PunchAndShakeSwingAndEndWhereTheyBegan) {
  Node& node = Node::Create("punched");
  node.SetLocalPosition(Vec2(10, 20));
  const Tween punch = Animate(node).PunchScale({0.5f, 0.5f, 0}, 0.5f);
  const Tween shake = Animate(node).ShakePosition(30, 0.5f);
  float widest_scale = 0;
  float farthest = 0;
  for (int i = 0; i < 7; ++i) {
    Step(kTick);
    widest_scale = std::max(widest_scale, std::fabs(node.LocalScale().x - 1));
    const float away = glm::length(Vec2(node.LocalPosition()) - Vec2(10, 20));
    EXPECT_LE(away, 30 + kNear);
    farthest = std::max(farthest, away);
  }
  EXPECT_GT(widest_scale, 0.1f);
  EXPECT_GT(farthest, 5);
  // A punch swings towards its direction first: a quarter of one swing in, three quarters of the punch are left.
  Node& pushed = Node::Create("pushed");
  pushed.SetLocalPosition(Vec2(10, 20));
  Animate(pushed).PunchPosition({8, 0}, 0.25f, 4);
  Ticks(1);
  EXPECT_NEAR(pushed.LocalPosition().x, 10 + 8 * 0.75f, kNear);
  Ticks(1);
  EXPECT_NEAR(node.LocalScale().x, 1, kNear);
  EXPECT_NEAR(node.LocalScale().z, 1, kNear);
  EXPECT_NEAR(node.LocalPosition().x, 10, kNear);
  EXPECT_NEAR(node.LocalPosition().y, 20, kNear);
  EXPECT_FALSE(punch.IsAlive());
  EXPECT_FALSE(shake.IsAlive());
}

// Each axis moves by whole turns to end within half a turn of where it starts; a half turn exactly goes the way it was
// given.
TEST_F(AnimatorTest, RotateTurnsEachAxisAtMostHalfATurn) {
  struct Case {
    float from;
    float to;
    float turn;  // the way it goes, in degrees
  };
  const Case cases[] = {
      {350, 10, 20},        {10, 350, -20}, {0, 179.5f, 179.5f}, {0, 180.5f, -179.5f}, {0, -179.5f, -179.5f},
      {0, -180.5f, 179.5f}, {0, 180, 180},  {0, -180, -180},     {0, 730, 10},         {0, -730, -10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    Node& node = Node::Create("turned");
    node.SetLocalEuler(Vec3(c.from));
    Animate(node).Rotate(Vec3(c.to), 0.5f).SetEase(Ease::Linear);
    for (int quarter = 1; quarter <= 3; ++quarter) {
      Ticks(2);
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(TurnFrom(node.LocalEuler()[axis], c.from + c.turn * static_cast<float>(quarter) / 4), 0, kNear);
      }
    }
    Ticks(2);
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(TurnFrom(node.LocalEuler()[axis], c.to), 0, kNear);
    node.Destroy();
  }
}

// At a speed, a move along one axis and a fade take as long as their distance needs and no longer.
TEST_F(AnimatorTest, OneValuesTweensAtASpeedTakeTheirDistancesTime) {
  Node& across = Node::Create("across");
  Node& up = Node::Create("up");
  Node& faded = Node::Create("faded");
  across.SetLocalPosition(Vec2(0, 0));
  up.SetLocalPosition(Vec2(0, 0));
  const Tween moves_across = Animate(across).MoveLocalX(10, 5).SetSpeedBased().SetEase(Ease::Linear);
  const Tween moves_up = Animate(up).MoveLocalY(-10, 5).SetSpeedBased().SetEase(Ease::Linear);
  const Tween fades = Animate(faded).Fade(0, 0.5f).SetSpeedBased().SetEase(Ease::Linear);
  Ticks(31);
  EXPECT_TRUE(moves_across.IsAlive());
  EXPECT_TRUE(moves_up.IsAlive());
  EXPECT_TRUE(fades.IsAlive());
  Ticks(1);
  EXPECT_FALSE(moves_across.IsAlive());
  EXPECT_FALSE(moves_up.IsAlive());
  EXPECT_FALSE(fades.IsAlive());
  EXPECT_NEAR(across.LocalPosition().x, 10, kNear);
  EXPECT_NEAR(up.LocalPosition().y, -10, kNear);
  EXPECT_NEAR(faded.Alpha(), 0, kNear);
}

// A punch swings its time times its vibrato times, at least once, evenly through the tween and dying away: an eighth
// and a quarter of the first swing in, it stands at sin(45 degrees) and the whole of the punch, less what has died.
TEST_F(AnimatorTest, APunchSwingsAsOftenAsItsVibratoSays) {
  enum class Kind { Scale, Position, Rotation };
  struct Case {
    Kind kind;
    float seconds;
    int vibrato;
    int swings;
  };
  const Case cases[] = {
      {Kind::Position, 2, 0, 1}, {Kind::Position, 1, 2, 2}, {Kind::Scale, 2, 0, 1},
      {Kind::Scale, 1, 2, 2},    {Kind::Rotation, 1, 2, 2}, {Kind::Rotation, 2, -3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << ": " << c.seconds << " s, " << c.vibrato);
    Node& node = Node::Create("punched");
    node.SetLocalPosition(Vec2(0, 0));
    constexpr float kPunch = 8;
    const auto punched = [&] {
      switch (c.kind) {
        case Kind::Scale:
          return node.LocalScale().x - 1;
        case Kind::Position:
          return node.LocalPosition().x;
        case Kind::Rotation:
          return node.LocalEuler().z;
      }
      return 0.0f;
    };
    switch (c.kind) {
      case Kind::Scale:
        Animate(node).PunchScale(Vec3(kPunch, kPunch, 0), c.seconds, c.vibrato);
        break;
      case Kind::Position:
        Animate(node).PunchPosition({kPunch, 0}, c.seconds, c.vibrato);
        break;
      case Kind::Rotation:
        Animate(node).PunchRotation({0, 0, kPunch}, c.seconds, c.vibrato);
        break;
    }
    const float swing = c.seconds / static_cast<float>(c.swings);
    const int eighth = static_cast<int>(std::lround(swing / 8 / kTick));
    Ticks(eighth);
    EXPECT_NEAR(punched(), kPunch * (1 - 1.0f / (8 * c.swings)) * std::sqrt(0.5f), kNear);
    Ticks(eighth);
    EXPECT_NEAR(punched(), kPunch * (1 - 1.0f / (4 * c.swings)), kNear);
    node.Destroy();
  }
}

// A shake without randomness jumps between points about its start, each straight opposite the last and nearer by
// equal steps, as many as its swings and at least two, and from each to the next in a straight line, ending on the
// start.
TEST_F(AnimatorTest, AShakeJumpsToEachSideInTurnComingNearer) {
  struct Case {
    int vibrato;
    int points;
  };
  const Case cases[] = {{8, 4}, {4, 2}, {2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "vibrato " << c.vibrato);
    constexpr float kStrength = 30;
    constexpr float kSeconds = 0.5f;
    Node& node = Node::Create("shaken");
    node.SetLocalPosition(Vec2(10, 20));
    const auto offset = [&] { return Vec2(node.LocalPosition()) - Vec2(10, 20); };
    Animate(node).ShakePosition(kStrength, kSeconds, c.vibrato, 0);
    const int ticks_a_point = static_cast<int>(std::lround(kSeconds / static_cast<float>(c.points) / kTick));
    ASSERT_GE(ticks_a_point, 2);
    std::vector<Vec2> seen;
    for (int tick = 1; tick <= ticks_a_point * c.points; ++tick) {
      Ticks(1);
      seen.push_back(offset());
    }
    // The first point lies in any direction: the others follow from it.
    const float first_reach = kStrength * (1 - 1.0f / static_cast<float>(c.points));
    ASSERT_NEAR(glm::length(seen[ticks_a_point - 1]), first_reach, kNear);
    const Vec2 direction = seen[ticks_a_point - 1] / first_reach;
    std::vector<Vec2> points(c.points + 1, Vec2(0));
    for (int i = 1; i < c.points; ++i) {
      const float reach = kStrength * (1 - static_cast<float>(i) / static_cast<float>(c.points));
      points[i] = (i % 2 == 1 ? reach : -reach) * direction;
    }
    for (int tick = 1; tick <= ticks_a_point * c.points; ++tick) {
      const int point = tick / ticks_a_point;
      const float between = static_cast<float>(tick % ticks_a_point) / static_cast<float>(ticks_a_point);
      const Vec2 expected = point < c.points ? glm::mix(points[point], points[point + 1], between) : Vec2(0);
      EXPECT_NEAR(seen[tick - 1].x, expected.x, kNear) << "tick " << tick;
      EXPECT_NEAR(seen[tick - 1].y, expected.y, kNear) << "tick " << tick;
    }
    node.Destroy();
  }
}

TEST_F(AnimatorTest, ATweenDiesWithItsNode) {
  Node& doomed = Node::Create("doomed");
  Node& other = Node::Create("other");
  int completions = 0;
  const Tween tween = Animate(doomed).MoveLocal({100, 0}, 0.5f).OnComplete([&] { ++completions; });
  // The doomed node's part of the sequence comes after it has gone.
  int after = 0;
  const Tween doomed_part = Animate(doomed).Fade(0, 0.25f).OnComplete([&] { ++completions; });
  const Tween sequence =
      Tween::Sequence(owner_).Append(Animate(other).Fade(0, 0.25f)).Append(doomed_part).AppendCallback([&] {
        ++after;
      });
  // Worked through its handle before a step has ended it, a tween of a node that has gone does nothing.
  Node& gone = Node::Create("gone");
  const Tween unstarted = Animate(gone).MoveLocal({100, 0}, 0.5f).Pause().OnStart([&] { ++completions; });
  gone.Destroy();
  Ticks(1);
  EXPECT_TRUE(unstarted.IsAlive());
  unstarted.Complete();
  EXPECT_FALSE(unstarted.IsAlive());
  Ticks(1);
  doomed.Destroy();
  // Left out of the sequence, which goes on, it is over.
  Ticks(3);
  EXPECT_TRUE(sequence.IsAlive());
  EXPECT_FALSE(doomed_part.IsAlive());
  Ticks(5);
  EXPECT_FALSE(tween.IsAlive());
  EXPECT_EQ(completions, 0);
  EXPECT_NEAR(other.Alpha(), 0, kNear);
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(doomed_part.IsAlive());
  EXPECT_FALSE(sequence.IsAlive());
}

TEST_F(AnimatorTest, KillAllEndsTheNodesTweensWhoeverOwnsThem) {
  Node& node = Node::Create("node");
  Object someone_else;
  const Tween mine = Animate(node).Fade(0, 0.5f);
  const Tween theirs = Animator(someone_else, node).Scale(2, 0.5f);
  Node& bystander = Node::Create("bystander");
  const Tween unrelated = Animate(bystander).Fade(0, 0.5f);
  // Within a sequence as well, which goes on without it.
  Node& nested = Node::Create("nested");
  int after = 0;
  Tween::Sequence(owner_).Append(Animate(nested).Fade(0, 0.25f)).AppendCallback([&] { ++after; });
  Ticks(1);
  Animate(node).KillAll();
  Animate(nested).KillAll();
  EXPECT_FALSE(mine.IsAlive());
  EXPECT_FALSE(theirs.IsAlive());
  EXPECT_TRUE(unrelated.IsAlive());
  const float alpha = nested.Alpha();
  Ticks(4);
  EXPECT_EQ(nested.Alpha(), alpha);
  EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace coral
