// The frame rate of the loop: the full one while anything happens, the calm one while only slow ambient motion moves.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QVariant>

#include "engine/engine.h"
#include "engine/game_time.h"
#include "engine/node.h"
#include "engine/screen.h"
#include "engine/tween.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

constexpr double kFull = 1.0 / 60;
constexpr double kCalm = 1.0 / 10;

class PacingTest : public test::EngineTest {
 protected:
  PacingTest() {
    // A slowly turning glint: a whole turn in 18 s, forever, on QML's own animation, as the lobby's ambience is.
    scene_ = &Make(R"(
      Item {
        width: 1920; height: 1080
        Item {
          objectName: "glint"; width: 100; height: 100
          NumberAnimation on rotation { from: 0; to: 360; duration: 18000; loops: Animation.Infinite }
        }
      })");
  }

  // Runs frames as the loop does, each as long as the engine asks to wait for the next; the number of frames.
  int RunFor(double seconds) {
    const double until = game_time::Now() + seconds - 1e-6;
    int frames = 0;
    while (game_time::Now() < until) {
      // What the event loop would deliver between frames, QML's animations starting among it.
      QCoreApplication::sendPostedEvents();
      Step(static_cast<float>(Engine::Get().FrameInterval()));
      ++frames;
    }
    return frames;
  }

  double GlintTurn() const { return scene_->Child("glint").Item().rotation(); }

  Node* scene_ = nullptr;
  Object owner_;
};

TEST_F(PacingTest, AStillSceneSlowsDownWithItsMotionOnTheClockAndATouchBringsTheFullRateBack) {
  // Two seconds at the full rate from the scene's coming, and then the calm one.
  EXPECT_EQ(Engine::Get().FrameInterval(), kFull);
  EXPECT_NEAR(RunFor(2.05), 122, 2);
  EXPECT_EQ(Engine::Get().FrameInterval(), kCalm);
  const double calm_from = game_time::Now();
  EXPECT_NEAR(RunFor(4), 40, 2);
  // The glint turned as far as the time that passed takes it, whatever the number of frames.
  EXPECT_NEAR(game_time::Now() - calm_from, 4, 0.06);
  EXPECT_NEAR(GlintTurn(), game_time::Now() / 18 * 360, 0.5);

  // A touch: the window asks for the next frame at the full rate's time at once, for two seconds after the last stir.
  Press(screen::Size() / 2.0f);
  EXPECT_EQ(Engine::Get().FrameInterval(), kFull);
  Step(static_cast<float>(kFull));
  EXPECT_EQ(Engine::Get().FrameInterval(), kFull);
  // A finger held still keeps it so.
  EXPECT_NEAR(RunFor(3), 180, 2);
  EXPECT_EQ(Engine::Get().FrameInterval(), kFull);
  Release();
  RunFor(1.9);
  EXPECT_EQ(Engine::Get().FrameInterval(), kFull);
  RunFor(0.2);
  EXPECT_EQ(Engine::Get().FrameInterval(), kCalm);
  EXPECT_NEAR(GlintTurn(), game_time::Now() / 18 * 360, 0.5);
}

TEST_F(PacingTest, ChangesRunAtTheFullRateAndAmbientLoopsDoNot) {
  Node& glint = scene_->Child("glint");
  struct Case {
    const char* what;
    std::function<void()> start;
    double lasting;  // seconds the change itself goes on
  };
  const std::vector<Case> cases = {
      {"a panel sliding in",
       [&] {
         Animator(owner_, glint).MoveLocal({300, 0}, 1.5f);
       },
       1.5},
      {"a node coming", [&] { Make("Item { width: 10; height: 10 }"); }, 0},
      {"the camera shaking", [] { screen::ShakeCamera(20, 1, 10); }, 1},
  };
  for (const Case& change : cases) {
    SCOPED_TRACE(change.what);
    RunFor(2.5);
    ASSERT_EQ(Engine::Get().FrameInterval(), kCalm);
    change.start();
    Step(static_cast<float>(kCalm));
    EXPECT_EQ(Engine::Get().FrameInterval(), kFull);
    RunFor(change.lasting + 1.8);
    EXPECT_EQ(Engine::Get().FrameInterval(), kFull);
    RunFor(0.4);
    EXPECT_EQ(Engine::Get().FrameInterval(), kCalm);
  }
  // A tween that loops forever is ambience, like the glint.
  Animator(owner_, glint).Fade(0.5f, 3).SetLoops(-1, LoopType::Yoyo);
  RunFor(2.1);
  EXPECT_EQ(Engine::Get().FrameInterval(), kCalm);
}

}  // namespace
}  // namespace coral
