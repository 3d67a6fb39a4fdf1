// A restless player: seeded random taps, back keys, typed text and bursts of fire, across the hall and the rooms,
// while the sandbox delays and refuses replies and drops the connection. Nothing may crash or log an error that a
// poor network does not explain, no screen may leave the player without a way out, and once the network is sound
// again the balances must settle on the server's.
//
// CORAL_RESTLESS_SEED and CORAL_RESTLESS_ACTIONS make a longer run, for instance under the sanitizers:
//   CORAL_RESTLESS_SEED=7 CORAL_RESTLESS_ACTIONS=100000 build/sanitize/bin/app_test --gtest_filter='Restless*'
#include <cstdlib>
#include <string>
#include <vector>

#include "account/game_player.h"
#include "base/format.h"
#include "base/random.h"
#include "engine/engine.h"
#include "engine/screen.h"
#include "engine/widgets/input_field.h"
#include "framework/core/sys_defines.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/ui_manager.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"

namespace coral {
namespace {

constexpr uint64_t kDefaultSeed = 1;
constexpr int kDefaultActions = 250;
// Every so many actions the network turns sound and the balances are compared.
constexpr int kSettleEvery = 400;
// A long run says how far it has come.
constexpr int kReportEvery = 1000;
// Game seconds without anything to tap, or inside one loading screen, that count as a screen with no way out.
constexpr double kStuckSeconds = 40;
constexpr double kSettleSeconds = 30;
// Coarser frames than a flow's: a long run must not take all day, and the game copes with any frame length.
constexpr float kRestlessFrame = 1.0f / 20;

constexpr sandbox::Faults kPoorNetwork{
    .delay_chance = 0.15, .longest_delay_seconds = 4, .refuse_chance = 0.05, .drop_chance = 0.01};

uint64_t FromEnvironment(const char* name, uint64_t otherwise) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoull(text, nullptr, 10) : otherwise;
}

// What the player may type, Chinese, markup and all.
const std::vector<std::string> kTexts = {"",
                                         "珊瑚炮手",
                                         "123456",
                                         "13800138000",
                                         "<color=#ff0000>红</color>",
                                         "<img src=\"x\">",
                                         "%s{0}",
                                         "😀🐟",
                                         std::string(300, 'a'),
                                         "'; --",
                                         "\n"};

class Restless : public test::FlowTest {
 protected:
  Restless() : seed_(FromEnvironment("CORAL_RESTLESS_SEED", kDefaultSeed)), chance_(seed_) {
    // What a poor network explains: replies that fail, and a sandbox that sees a connection end mid-frame.
    test::AllowError("sandbox: closing a connection");
    // Requests that the sandbox has no answer for yet, such as the leave dialog's integral query: the screen that
    // asked keeps what it shows, which is what the player sees of a server that does not answer.
    test::AllowError("sandbox: nothing handles");
    // A screen whose template is not in the tree yet cannot open; its button says so in the log.
    for (int type = 0; type < kUITypeCount; ++type) {
      const std::string name(NameOf(static_cast<EnumUIType>(type)));
      if (HasTemplate(name)) continue;
      test::AllowError("UIPrefab/" + name);
      // The loader's own line after it, which names nothing.
      test::AllowError("null Resources Load return obj");
    }
  }

  static bool HasTemplate(const std::string& name) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::SourceFolder() / "assets")) {
      if (entry.path().filename() == name + ".qml") return true;
    }
    return false;
  }

  // Every node that a tap could reach now.
  std::vector<Node*> Tappable() const {
    std::vector<Node*> found;
    Collect(Engine::Get().Root(), found);
    return found;
  }
  static void Collect(Node& node, std::vector<Node*>& found) {
    if (!node.ActiveInHierarchy()) return;
    if (node.ListensToPointer() && CanTap(node)) found.push_back(&node);
    for (const Ref<Node>& child : node.Children()) Collect(*child, found);
  }

  void Wait(double seconds) {
    for (double passed = 0; passed < seconds; passed += kRestlessFrame) Step(kRestlessFrame);
  }

  Vec2 AnyPoint() {
    const Vec2 size = Screen::Size();
    return {static_cast<float>(chance_.Unit()) * size.x, static_cast<float>(chance_.Unit()) * size.y};
  }

  // One thing that a player might do, and a moment's thought after it.
  std::string Act() {
    const std::vector<Node*> targets = Tappable();
    const int roll = chance_.Range(0, 100);
    std::string what;
    if (roll < 62 && !targets.empty()) {
      Node& target = *chance_.Pick(targets);
      what = "tap " + target.Path();
      const bool field = static_cast<bool>(target.Get<ui::InputField>());
      Tap(target);
      if (field) {
        const std::string& text = chance_.Pick(kTexts);
        what += " and type " + text;
        TypeText(text);
        if (chance_.Chance(0.5)) PressEnter();
      }
    } else if (roll < 72) {
      what = "back";
      PressBack();
      Step(kRestlessFrame);
    } else if (roll < 82) {
      const Vec2 at = AnyPoint();
      what = Format("tap at {0},{1}", at.x, at.y);
      TapAt(at);
    } else {
      // A burst of fire in a room; elsewhere a hold and a drag.
      const Vec2 from = AnyPoint();
      what = Format("hold at {0},{1}", from.x, from.y);
      Press(from);
      for (int moves = chance_.Range(1, 12); moves > 0; --moves) {
        MovePointer(AnyPoint());
        Wait(0.1);
      }
      Release();
    }
    Wait(chance_.Unit() * chance_.Unit() * 1.5);
    return what;
  }

  // Fails when the player has had nothing to tap, or one loading screen, for too long.
  void CheckForAWayOut(const std::string& last) {
    const bool loading = IsOpen(EnumUIType::LoadingUI) || UI().FindUIByUIType(EnumUIType::LoadingUI);
    const bool nothing = Tappable().empty();
    const double now = TestClock().MonotonicMs() / 1000.0;
    if (!loading && !nothing) {
      stuck_since_ = -1;
      return;
    }
    if (stuck_since_ < 0) stuck_since_ = now;
    if (now - stuck_since_ > kStuckSeconds) {
      throw test::Stuck(Format("seed {0}: no way out for {1} s after \"{2}\"", seed_, kStuckSeconds, last));
    }
  }

  // With a sound network, the client's balances come to agree with the server's.
  void CheckBalances(int action) {
    Server().SetFaults({});
    Release();
    Wait(3);
    if (!Controller().Player || Server().GetGate().ConnectionCount() == 0) return;
    Await(
        Format("seed {0}, action {1}: the balances to settle", seed_, action),
        [&] { return Player().Currency == Server().Player().gold && Player().Diamond == Server().Player().diamonds; },
        kSettleSeconds);
    ++settled_checks_;
  }

  uint64_t seed_;
  Random chance_;
  double stuck_since_ = -1;
  int settled_checks_ = 0;
};

TEST_F(Restless, PlayerMeetsAPoorNetwork) {
  const int actions = static_cast<int>(FromEnvironment("CORAL_RESTLESS_ACTIONS", kDefaultActions));
  SCOPED_TRACE(Format("seed {0}", seed_));
  EnterLobby();
  sandbox::Faults faults = kPoorNetwork;
  faults.seed = seed_;
  Server().SetFaults(faults);
  std::vector<std::string> recent;
  for (int action = 1; action <= actions; ++action) {
    std::string what = Act();
    recent.push_back(std::move(what));
    if (recent.size() > 20) recent.erase(recent.begin());
    try {
      CheckForAWayOut(recent.back());
    } catch (const test::Stuck&) {
      for (const std::string& step : recent) std::fprintf(stderr, "  %s\n", step.c_str());
      throw;
    }
    if (action % kReportEvery == 0) {
      std::fprintf(stderr, "seed %llu: %d of %d actions, balances settled %d times\n",
                   static_cast<unsigned long long>(seed_), action, actions, settled_checks_);
    }
    if (action % kSettleEvery == 0 || action == actions) {
      CheckBalances(action);
      faults.seed = seed_ + action;
      Server().SetFaults(faults);
    }
  }
  Server().SetFaults({});
  RecordProperty("settled_checks", settled_checks_);
}

}  // namespace
}  // namespace coral
