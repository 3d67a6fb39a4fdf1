// The frame rate of the loop: the full one while anything happens, the calm one while only slow ambient motion moves.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QVariant>
#include <QWindow>
#include <chrono>
#include <vector>

#include "base/clock.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_time.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/scenes.h"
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
      {"a wheel's notch", [&] { Wheel("glint", 1); }, 0},
      {"a key", [&] { PressBack(); }, 0},
      {"a finger, at once",
       [&] {
         Touch(0, screen::Size() / 2.0f, true);
         EXPECT_EQ(Engine::Get().FrameInterval(), kFull);
         Touch(0, screen::Size() / 2.0f, false);
       },
       0},
      {"a scene coming", [] { scenes::LoadAsync("MainScene"); }, 0},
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
  EXPECT_EQ(scenes::ActiveName(), "MainScene") << "loaded at the end of the frame after it was asked for";
  // A tween that loops forever is ambience, like the glint.
  Animator(owner_, glint).Fade(0.5f, 3).SetLoops(-1, LoopType::Yoyo);
  RunFor(2.1);
  EXPECT_EQ(Engine::Get().FrameInterval(), kCalm);
}

// A scene named to run at the full rate never slows, however still it stands; another scene slows as ever.
TEST_F(PacingTest, ASceneThatNeverRestsKeepsTheFullRate) {
  Runtime::Get().options.full_rate_scenes = {"MainScene"};
  scenes::Load("MainScene");
  RunFor(5);
  EXPECT_EQ(Engine::Get().FrameInterval(), kFull);
  Runtime::Get().options.full_rate_scenes = {"FishScene"};
  RunFor(2.1);
  EXPECT_EQ(Engine::Get().FrameInterval(), kCalm);
}

// Runs as the game's own loop runs it: moves the test's clock on by a twentieth of a second each frame, notes the game
// time and the real time of each frame, and ends the loop after so many frames, by asking it to quit or by hiding its
// window as a player closing it would.
class Ticker final : public Component {
 public:
  ManualClock* clock = nullptr;
  int frames_left = 0;
  bool hide = false;
  std::vector<double> game_times;
  std::vector<std::chrono::steady_clock::time_point> real_times;

 private:
  void Update() override {
    game_times.push_back(game_time::Now());
    real_times.push_back(std::chrono::steady_clock::now());
    clock->Advance(0.05);
    if (--frames_left > 0) return;
    if (hide) {
      Runtime::Get().window->hide();
    } else {
      Engine::Get().Quit();
    }
  }
};

// The loop steps each frame by the clock's time since the last, and waits between frames at the full rate while the
// scene stirs and at the calm one once it has been still for two seconds; it ends when asked to or when its window
// closes.
TEST_F(PacingTest, TheGamesLoopStepsByTheClockAtTheRateThatTheSceneAsksFor) {
  Ticker& ticker = Node::Create("ticker").Add<Ticker>();
  ticker.clock = &TestClock();
  ticker.frames_left = 45;
  const double start = game_time::Now();
  Engine::Get().Run();
  ASSERT_EQ(ticker.game_times.size(), 45u);
  // The first frame's step is the time since the loop began, before any tick of the clock.
  EXPECT_DOUBLE_EQ(ticker.game_times[0], start);
  for (size_t frame = 1; frame < ticker.game_times.size(); ++frame)
    EXPECT_NEAR(ticker.game_times[frame] - ticker.game_times[frame - 1], 0.05, 1e-6) << frame;
  // Still from the start, calm two seconds on: a tenth of a second apart in real time from then.
  for (size_t frame = 43; frame < ticker.real_times.size(); ++frame) {
    EXPECT_GE(ticker.real_times[frame] - ticker.real_times[frame - 1], std::chrono::milliseconds(90)) << frame;
  }
  EXPECT_TRUE(Engine::Get().QuitRequested());
  // A stir of the calm scene once the loop has ended wakes no loop.
  PressBack();
  EXPECT_EQ(Engine::Get().FrameInterval(), kFull);

  Runtime::Get().quit = false;
  ticker.frames_left = 3;
  ticker.hide = true;
  ticker.game_times.clear();
  Engine::Get().Run();
  EXPECT_EQ(ticker.game_times.size(), 3u) << "the window closed";
}

}  // namespace
}  // namespace coral
