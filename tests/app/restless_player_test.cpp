// A restless player: seeded random taps, back keys, typed text and bursts of fire, across the hall and the rooms,
// while the sandbox delays and refuses replies and drops the connection. Nothing may crash or log an error that a
// poor network does not explain, and no screen may leave the player without a way out: a screen on which a run of
// taps and back keys changes nothing, or a dialog that no tap closes, is a dead end. Every balance the client
// applies, and every balance that a message from the server carries, must be what the server held when it sent the
// message, and once the network is sound again every balance must settle on the server's. A screen that holds every
// tap away (a wait screen, a loading screen, a box without a way out) for longer than a sound network explains is a
// dead end too. A run says which screens it reached.
//
// CI runs the seeds of kCiRuns, each a test of its own. CORAL_RESTLESS_SEED and CORAL_RESTLESS_ACTIONS make another
// run, for instance under the sanitizers:
//   CORAL_RESTLESS_SEED=7 CORAL_RESTLESS_ACTIONS=25000 build/sanitize/bin/app_test --gtest_filter=Restless.Player*
// tests/app/mutants/ holds faults that it must catch; docs/proofs.md says how to try them.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "account/game_player.h"
#include "app/client.h"
#include "base/format.h"
#include "base/random.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/widgets/input_field.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/daily_charge_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/core/ui_types/pay_qr_code_ui.h"
#include "framework/core/ui_types/pay_ui.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/common_module.h"
#include "framework/ui/event_trigger_listener.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/screen_settings.h"
#include "framework/ui/ui_manager.h"
#include "platform/platform.h"
#include "sandbox/features/shop.h"
#include "sandbox/sandbox.h"
#include "tests/app/ledger_witness.h"
#include "tests/harness/flow/flow_test.h"

namespace coral {
namespace {

constexpr uint64_t kDefaultSeed = 3;
constexpr int kDefaultActions = 500;
// Every so many actions the network turns sound and the balances are compared.
constexpr int kSettleEvery = 400;
// A long run says how far it has come.
constexpr int kReportEvery = 1000;
// Game seconds without anything to tap, inside one loading screen, or behind one screen that holds every tap away,
// that count as a screen with no way out; a screen that holds the taps is given as long again on a sound network.
constexpr double kStuckSeconds = 40;
constexpr double kSettleSeconds = 30;
// Actions after which the same screens, or one dialog, still open make the player try every way out.
constexpr int kPatience = 30;
// Each way out that is tried gets this long to show, past the lock that a close button puts on every click.
constexpr double kTryingSeconds = 1.5;
// The ways out that are tried before the screen counts as a dead end.
constexpr size_t kMostTried = 80;
// Balances compared at a change the client applied, at the least, for each action of a run; gold, which every
// room and most of the hall move, at least once.
constexpr double kLeastComparisonsPerAction = 0.01;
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

// The seeds and lengths that CI runs, each a test of its own.
struct RestlessRun {
  uint64_t seed;
  int actions;
};

void PrintTo(const RestlessRun& run, std::ostream* out) {
  *out << "seed " << run.seed << ", " << run.actions << " actions";
}

// Chosen by the screens that each reaches and the time it takes (docs/proofs.md).
constexpr RestlessRun kCiRuns[] = {{2, 1000}, {3, 1000}, {5, 1000}, {6, 1000}};

class Restless : public test::FlowTest {
 protected:
  // Signs in and closes the announcement, past the click lock its close button leaves.
  void SignInPastTheAnnouncement() {
    SignIn();
    Pass(0.5);
    if (IsOpen(enum_ui_type::NoticeUI)) Tap("NoticeUI/btnRelease");
    Pass(1.2);
  }

  Restless() : seed_(FromEnvironment("CORAL_RESTLESS_SEED", kDefaultSeed)), chance_(seed_) {
    // The inner games that ship with the app, as a real launch finds them.
    std::filesystem::copy(test::BuildFolder() / "packaged/TapGame",
                          GetClient().GetPlatform().PackagedFolder() / "TapGame",
                          std::filesystem::copy_options::recursive);
    witness_ = std::make_unique<test::LedgerWitness>(Server());
    // What a poor network explains: replies that fail, and a sandbox that sees a connection end mid-frame.
    test::AllowError("sandbox: closing a connection");
    // And a client that sends on a connection that the network has just cut.
    test::AllowError("网络可能已断开");
    // Requests that the sandbox has no answer for yet, such as the leave dialog's integral query: the screen that
    // asked keeps what it shows, which is what the player sees of a server that does not answer.
    test::AllowError("sandbox: nothing handles");
    // A screen whose template is not in the tree yet cannot open; its button says so in the log.
    for (int type = 0; type < UITypeCount(); ++type) {
      const std::string name(NameOf(static_cast<UIType>(type)));
      if (HasTemplate(name)) continue;
      test::AllowError("UIPrefab/" + name);
      // The loader's own line after it, which names nothing.
      test::AllowError("null Resources Load return obj");
    }
  }

  void Step(float seconds) override {
    FlowTest::Step(seconds);
    witness_->AfterStep();
  }
  using FlowTest::Step;

  // Signs in as a guest and waits in the lobby; what greets the player there is met by the restless player.
  void SignIn() {
    Launch();
    AwaitScreen(enum_ui_type::LoginUI, 60);
    Tap("btnStartGame");
    AwaitScreen(enum_ui_type::MainUI, 60);
    Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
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
    const Vec2 size = screen::Size();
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
    const bool loading = IsOpen(enum_ui_type::LoadingUI) || UI().FindUIByUIType(enum_ui_type::LoadingUI);
    const bool nothing = Tappable().empty();
    const double now = TestClock().MonotonicMs() / 1000.0;
    if (!loading && !nothing) {
      stuck_since_ = -1;
      return;
    }
    if (stuck_since_ < 0) stuck_since_ = now;
    if (now - stuck_since_ > kStuckSeconds) {
      throw test::Stuck(Format("seed {0}: no way out for {1} s after \"{2}\", on {3}", seed_, kStuckSeconds, last,
                               Named(OpenScreens())));
    }
  }

  // Where the taps that can be made now lead: the index, in the order of opening, of the lowest screen that offers
  // one (the count of open screens when none does), or nothing when the scene beneath every screen offers one.
  std::optional<size_t> LowestTappable(const std::vector<UIType>& open) const {
    size_t lowest = open.size();
    for (const Node* target : Tappable()) {
      const std::optional<size_t> index = ScreenOf(*target, open);
      if (!index) return std::nullopt;
      lowest = std::min(lowest, *index);
    }
    return lowest;
  }
  static std::optional<size_t> ScreenOf(const Node& node, const std::vector<UIType>& open) {
    for (size_t index = open.size(); index-- > 0;) {
      if (node.IsWithin(UI().GetUIObject(open[index]))) return index;
    }
    return std::nullopt;
  }

  // Whether that screen, open, holds every tap away: nothing of its own nor beneath it (a screen opened before it, or
  // the scene) can be tapped. What was opened over it (the box that the back key opens) may offer taps.
  bool Holds(UIType type) const {
    const std::vector<UIType> open = UI().GetDicOpenUIs();
    const auto at = std::ranges::find(open, type);
    const std::optional<size_t> lowest = LowestTappable(open);
    return at != open.end() && lowest && *lowest > static_cast<size_t>(at - open.begin());
  }

  // The screen that has come to hold every tap away: the highest one that a tap somewhere on the screen reaches,
  // under which and on which nothing can be tapped. None when there is no such screen.
  UIType NewHolder() const {
    const std::vector<UIType> open = UI().GetDicOpenUIs();
    const std::optional<size_t> lowest = LowestTappable(open);
    if (!lowest) return enum_ui_type::None;
    constexpr int kAcross = 5;
    const Vec2 size = screen::Size();
    std::optional<size_t> holder;
    for (int column = 0; column < kAcross; ++column) {
      for (int row = 0; row < kAcross; ++row) {
        const Vec2 point{size.x * (static_cast<float>(column) + 0.5f) / kAcross,
                         size.y * (static_cast<float>(row) + 0.5f) / kAcross};
        const Ref<Node> hit = input::NodeAt(point);
        const std::optional<size_t> index = hit ? ScreenOf(*hit, open) : std::nullopt;
        if (index && *index < *lowest && (!holder || *index > *holder)) holder = index;
      }
    }
    return holder ? open[*holder] : enum_ui_type::None;
  }

  // Fails when one screen has held every tap away for longer than the poor network explains, and then as long again
  // on a sound one while the player closes what was opened over it.
  void CheckForAHoldingScreen(const std::string& last) {
    const double now = TestClock().MonotonicMs() / 1000.0;
    if (held_by_ == enum_ui_type::None || !Holds(held_by_)) {
      held_by_ = NewHolder();
      held_since_ = now;
    }
    if (held_by_ == enum_ui_type::None || now - held_since_ <= kStuckSeconds) return;
    Server().SetFaults({});
    Release();
    for (double waited = 0; waited < kStuckSeconds && Holds(held_by_); waited += kTryingSeconds) {
      if (UI().GetCurrentUI() != held_by_) {
        // What lies over it: the back key first, then whatever it offers to tap.
        WaitOutTheClickLock();
        if (chance_.Chance(0.5)) {
          PressBack();
        } else if (const std::vector<Node*> targets = Tappable(); !targets.empty()) {
          TapTaken(PointOf(*chance_.Pick(targets)));
        }
      }
      Wait(kTryingSeconds);
    }
    Server().SetFaults(faults_);
    if (Holds(held_by_)) {
      Screenshot(Format("Restless-dead-end-seed-{0}", seed_));
      throw test::Stuck(
          Format("seed {0}: a dead end after \"{1}\": {2} has held every tap away for {3} s, the last {4} "
                 "on a sound network",
                 seed_, last, NameOf(held_by_), TestClock().MonotonicMs() / 1000.0 - held_since_, kStuckSeconds));
    }
    held_by_ = enum_ui_type::None;
  }

  static std::vector<UIType> OpenScreens() {
    std::vector<UIType> open = UI().GetDicOpenUIs();
    std::ranges::sort(open);
    return open;
  }
  static std::string Named(const std::vector<UIType>& types) {
    std::string names;
    for (const UIType type : types) names += (names.empty() ? "" : ", ") + std::string(NameOf(type));
    return names;
  }

  // A dialog is a screen that the back key may close; the screens beneath are the hall, the rooms and what covers
  // them while they load.
  static bool IsDialog(UIType type) { return SettingsOf(type).escape_close; }

  // Fails on a dead end: the same screens open through a run of actions, on which the back key and every button in
  // turn change nothing; or a dialog open through a run of actions (one that closes and opens again at once counts
  // as one that stayed), of which the top one closes at no tap. The back key is not a way out of a dialog, as not
  // every phone has one.
  void CheckForDeadEnds(const std::string& last) {
    const std::vector<UIType> open = OpenScreens();
    if (open != open_) {
      open_ = open;
      unchanged_ = 0;
    }
    ++unchanged_;
    std::map<UIType, int> still_open;
    bool stale_dialog = false;
    for (const UIType type : open) {
      if (!IsDialog(type)) continue;
      still_open[type] = dialog_actions_[type] + 1;
      stale_dialog = stale_dialog || still_open[type] >= kPatience;
    }
    dialog_actions_ = std::move(still_open);
    if (unchanged_ < kPatience && !stale_dialog) return;

    // The top dialog: the one opened last.
    Ref<BaseUI> dialog;
    if (stale_dialog) {
      for (const UIType type : UI().GetDicOpenUIs()) {
        if (IsDialog(type)) dialog = UI().GetUI<BaseUI>(type);
      }
    }
    std::vector<std::string> tried;
    if (!TryTheWaysOut(stale_dialog, dialog, open, tried)) {
      // What the player was left looking at.
      Screenshot(Format("Restless-dead-end-seed-{0}", seed_));
      std::string ways;
      for (const std::string& way : tried) ways += "\n    " + way;
      throw test::Stuck(stale_dialog ? Format("seed {0}: a dead end after \"{1}\": no tap closes {2}; tried:{3}", seed_,
                                              last, dialog ? NameOf(dialog->GetUIType()) : "", ways)
                                     : Format("seed {0}: a dead end after \"{1}\": nothing changes on {2}; tried:{3}",
                                              seed_, last, Named(open), ways));
    }
    open_ = OpenScreens();
    unchanged_ = 0;
    dialog_actions_.clear();
  }

  // Tries the ways out of the top dialog, or of the screens that are open, on a sound network, until one leads out;
  // false, with the ways that were tried, when none does.
  bool TryTheWaysOut(bool stale_dialog, const Ref<BaseUI>& dialog, const std::vector<UIType>& open,
                     std::vector<std::string>& tried) {
    const auto found = [&] { return stale_dialog ? !dialog || !dialog->IsOpen() : OpenScreens() != open; };
    // The way out is looked for on a sound network: a dead end is what no reply can mend.
    Server().SetFaults({});
    Release();
    // Every button that a tap reaches, once in each state of the screens that it is seen in: a button that a pop-up
    // covered, or whose tap a pop-up met, is tried again once the pop-up is gone, and one state's tries do not stand
    // for another's. Then the
    // screen's corners, where the mask of a panel with no close button of its own takes the tap that closes it. Off a
    // dialog, the back key first, and again whenever a state has had all its tries, as one screen may stand in front
    // of another.
    std::map<std::string, std::set<std::string>> tapped;
    // Ways not yet tried in each state seen, and a way that once led out of it, to reach the states that have some.
    std::map<std::string, size_t> untried;
    std::map<std::string, std::string> exit_of;
    std::string last_state;
    std::string last_way;
    const auto press_back = [&] {
      tried.emplace_back("back");
      tapped.clear();
      untried.clear();
      last_state.clear();
      WaitOutTheClickLock();
      PressBack();
      Wait(kTryingSeconds);
    };
    if (!stale_dialog) press_back();
    for (size_t step = 0; step < kMostTried; ++step) {
      WaitOutTheClickLock();
      if (found()) break;
      const std::vector<Node*> targets = Tappable();
      std::string state = Named(OpenScreens());
      for (const Node* target : targets) state += "|" + target->Path();
      if (!last_state.empty() && state != last_state) exit_of.try_emplace(last_state, last_way);
      std::vector<std::string> ways;
      for (const Node* target : targets) ways.push_back("tap " + target->Path());
      for (const Vec2 corner : Corners()) ways.push_back(Format("tap at {0},{1}", corner.x, corner.y));
      std::set<std::string>& done = tapped[state];
      std::string way;
      for (const std::string& candidate : ways) {
        if (done.insert(candidate).second) {
          way = candidate;
          break;
        }
      }
      untried[state] = ways.size() - std::min(ways.size(), done.size());
      const bool others_left = std::ranges::any_of(untried, [](const auto& seen) { return seen.second > 0; });
      if (way.empty() && others_left && exit_of.contains(state)) way = exit_of[state];
      if (way.empty() && stale_dialog) break;
      if (way.empty()) {
        press_back();
        continue;
      }
      const auto target = std::ranges::find_if(targets, [&](const Node* node) { return "tap " + node->Path() == way; });
      Vec2 at{};
      if (target != targets.end()) {
        at = PointOf(**target);
      } else {
        for (const Vec2 corner : Corners()) {
          if (way == Format("tap at {0},{1}", corner.x, corner.y)) at = corner;
        }
      }
      if (TapTaken(at)) {
        tried.push_back(way);
      } else {
        // A screen that opened or closed while the finger was down took the tap, as one that comes under a player's
        // finger does: the way is still untried in this state, for when the state comes back.
        tapped[state].erase(way);
        tried.push_back(way + " (met by a screen that came or went)");
      }
      last_state = std::move(state);
      last_way = std::move(way);
      Wait(kTryingSeconds);
    }
    Server().SetFaults(faults_);
    return found();
  }

  // A tap, as TapAt makes it, on a widget that a tap reaches now; false when the screens that are open changed between
  // the press and the release.
  bool TapTaken(Vec2 at) {
    const std::vector<UIType> before = OpenScreens();
    Press(at);
    Step();
    const bool taken = OpenScreens() == before;
    Release();
    Step();
    return taken;
  }

  // A tap while the client holds back every click, as it does for a moment after a close button, is no try: a player
  // taps again once that is over. The wait is bounded, so that clicks held back for good are still a dead end.
  void WaitOutTheClickLock() {
    for (double waited = 0; EventTriggerListener::AreClicksLocked() && waited < kTryingSeconds;
         waited += kRestlessFrame) {
      Step(kRestlessFrame);
    }
  }

  // Just inside the screen's corners, where no panel reaches.
  static std::vector<Vec2> Corners() {
    constexpr float kInset = 24;
    const Vec2 size = screen::Size();
    return {{kInset, kInset}, {size.x - kInset, kInset}, {kInset, size.y - kInset}, {size.x - kInset, size.y - kInset}};
  }

  // Fails on the first balance that the client applied and the server did not hold.
  void CheckTheLedger() {
    if (witness_->Disagreements().empty()) return;
    throw test::Stuck(Format("seed {0}: {1}", seed_, witness_->Disagreements().front()));
  }

  // With a sound network, the client's balances come to agree with the server's.
  void CheckBalances(int action) {
    Server().SetFaults({});
    Release();
    Wait(3);
    if (!Controller().player || Server().GetGate().ConnectionCount() == 0) return;
    for (double waited = 0; waited < kSettleSeconds && !witness_->Unsettled().empty(); waited += kRestlessFrame) {
      Step(kRestlessFrame);
    }
    const std::vector<std::string> unsettled = witness_->Unsettled();
    if (!unsettled.empty()) {
      std::string all;
      for (const std::string& balance : unsettled) all += "\n    " + balance;
      throw test::Stuck(Format("seed {0}, action {1}: the balances did not settle in {2} s on a sound network:{3}",
                               seed_, action, kSettleSeconds, all));
    }
    ++settled_checks_;
  }

  // A whole run: the player signs in, then acts that many times, seeded.
  void Play(uint64_t seed, int actions);

  // The screens that the run has seen open, and those of the hall, by the templates in the hall's archives.
  static std::set<UIType> HallScreens() {
    std::set<std::string> templates;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::SourceFolder() / "assets/hall")) {
      if (entry.path().extension() == ".qml") templates.insert(entry.path().stem().string());
    }
    std::set<UIType> screens;
    for (int type = 0; type < UITypeCount(); ++type) {
      if (templates.contains(std::string(NameOf(static_cast<UIType>(type))))) screens.insert(static_cast<UIType>(type));
    }
    return screens;
  }
  std::string ScreensReached() const {
    const std::set<UIType> hall = HallScreens();
    const auto in_hall = std::ranges::count_if(reached_, [&](UIType type) { return hall.contains(type); });
    return Format("{0} screens, {1} of the hall's {2}: {3}", reached_.size(), in_hall, hall.size(),
                  Named({reached_.begin(), reached_.end()}));
  }
  std::string HallScreensNotReached() const {
    std::vector<UIType> missed;
    std::ranges::copy_if(HallScreens(), std::back_inserter(missed),
                         [&](UIType type) { return !reached_.contains(type); });
    return Named(missed);
  }

  uint64_t seed_;
  Random chance_;
  std::set<UIType> reached_;
  // The screen that holds every tap away, and since when.
  UIType held_by_ = enum_ui_type::None;
  double held_since_ = -1;
  double stuck_since_ = -1;
  int settled_checks_ = 0;
  sandbox::Faults faults_ = kPoorNetwork;
  std::vector<UIType> open_;
  int unchanged_ = 0;
  // How many actions each open dialog has stayed open.
  std::map<UIType, int> dialog_actions_;
  std::unique_ptr<test::LedgerWitness> witness_;
};

void Restless::Play(uint64_t seed, int actions) {
  seed_ = seed;
  chance_.Seed(seed);
  SCOPED_TRACE(Format("seed {0}", seed_));
  SignIn();
  faults_.seed = seed_;
  Server().SetFaults(faults_);
  std::vector<std::string> recent;
  for (int action = 1; action <= actions; ++action) {
    std::string what = Act();
    recent.push_back(std::move(what));
    if (recent.size() > 20) recent.erase(recent.begin());
    for (const UIType type : UI().GetDicOpenUIs()) reached_.insert(type);
    try {
      CheckTheLedger();
      CheckForAWayOut(recent.back());
      CheckForAHoldingScreen(recent.back());
      CheckForDeadEnds(recent.back());
      CheckTheLedger();
      if (action % kSettleEvery == 0 || action == actions) {
        CheckBalances(action);
        CheckTheLedger();
        faults_.seed = seed_ + action;
        Server().SetFaults(faults_);
      }
    } catch (const test::Stuck&) {
      std::fprintf(stderr, "seed %llu, action %d; reached %s; the last actions:\n",
                   static_cast<unsigned long long>(seed_), action, ScreensReached().c_str());
      for (const std::string& step : recent) std::fprintf(stderr, "  %s\n", step.c_str());
      throw;
    }
    if (action % kReportEvery == 0) {
      std::fprintf(stderr, "seed %llu: %d of %d actions, %s compared, balances settled %d times; on %s; reached %s\n",
                   static_cast<unsigned long long>(seed_), action, actions, witness_->ComparisonsByKind().c_str(),
                   settled_checks_, Named(UI().GetDicOpenUIs()).c_str(), ScreensReached().c_str());
    }
  }
  Server().SetFaults({});
  RecordProperty("compared_balances", witness_->Comparisons());
  RecordProperty("settled_checks", settled_checks_);
  RecordProperty("screens_reached", static_cast<int>(reached_.size()));
  std::fprintf(stderr, "seed %llu: %d actions, balances compared: %s; settled %d times; reached %s\n",
               static_cast<unsigned long long>(seed_), actions, witness_->ComparisonsByKind().c_str(), settled_checks_,
               ScreensReached().c_str());
  std::fprintf(stderr, "seed %llu: the hall's screens not reached: %s\n", static_cast<unsigned long long>(seed_),
               HallScreensNotReached().c_str());
  EXPECT_GE(witness_->Comparisons(), static_cast<int>(actions * kLeastComparisonsPerAction))
      << "too few balances were compared for the run to prove anything";
  EXPECT_GE(witness_->Comparisons("gold"), 1) << "no change of gold was compared";
}

// A run of one's own choosing: CORAL_RESTLESS_SEED and CORAL_RESTLESS_ACTIONS, either of which may be left out.
TEST_F(Restless, PlayerMeetsAPoorNetwork) {
  if (!std::getenv("CORAL_RESTLESS_SEED") && !std::getenv("CORAL_RESTLESS_ACTIONS")) {
    GTEST_SKIP()
        << "CI runs the seeds of kCiRuns; CORAL_RESTLESS_SEED or CORAL_RESTLESS_ACTIONS makes a run of this one";
  }
  Play(FromEnvironment("CORAL_RESTLESS_SEED", kDefaultSeed),
       static_cast<int>(FromEnvironment("CORAL_RESTLESS_ACTIONS", kDefaultActions)));
}

class RestlessInCi : public Restless, public testing::WithParamInterface<RestlessRun> {};

TEST_P(RestlessInCi, PlayerMeetsAPoorNetwork) { Play(GetParam().seed, GetParam().actions); }

INSTANTIATE_TEST_SUITE_P(Seeds, RestlessInCi, testing::ValuesIn(kCiRuns),
                         [](const testing::TestParamInfo<RestlessRun>& run) {
                           return Format("seed{0}_{1}actions", run.param.seed, run.param.actions);
                         });

// A tap while the client holds back every click is no way tried: right after a payment's reward pop-up closes over
// the QR code it came with, the search for a way out must still find the code's own close button.
TEST_F(Restless, AWayOutIsTriedOnceTheClickLockIsOver) {
  SignInPastTheAnnouncement();
  Tap("CoinShowButton");
  AwaitScreen(enum_ui_type::RechargeUI);
  Await("the shop's cells", [&] { return Find("RechargeUI/Content").ChildCount() > 0; });
  Tap(CellWith("RechargeUI/Content", "txtItemCount", "金币 x12万"));
  AwaitScreen(enum_ui_type::PayUI);
  Tap(CellWith("PayUI/Content", "PayName", "支付宝扫码"));
  AwaitScreen(enum_ui_type::PayQRCodeUI);
  AwaitScreen(enum_ui_type::AwardUI);
  Pass(1);
  Tap("AwardUI/btnRelease");
  ASSERT_TRUE(EventTriggerListener::AreClicksLocked()) << "the close button holds back every click for a moment";

  std::vector<std::string> tried;
  EXPECT_TRUE(TryTheWaysOut(/*stale_dialog=*/true, UI().GetUI<BaseUI>(enum_ui_type::PayQRCodeUI), OpenScreens(), tried))
      << testing::PrintToString(tried);
  ASSERT_FALSE(tried.empty());
  EXPECT_EQ(tried.front(), "tap Canvas(Clone)/UIParent/PayQRCodeUI(Clone)/btnRelease");
}

// A pop-up that opens under the finger takes the tap, as a payment's reward pop-up did to the daily packages' close
// button in a long run: the way that it met is tried again once the pop-up is gone, though another way (the buy button,
// to the pay chooser) is known to lead out of that state. Here the reward pop-up opens, once, as the close button is
// pressed.
TEST_F(Restless, AWayWhoseTapAPopUpTookIsTriedAgain) {
  // So that the lobby's button leads to the daily packages.
  Server().Player().State<sandbox::ShopFeature::FirstRecharge>().done = true;
  SignInPastTheAnnouncement();
  Tap("btnFirstCharge");
  AwaitScreen(enum_ui_type::DailyChargeUI);
  Pass(1);
  bool popped = false;
  EventTriggerListener::Get(Find("DailyChargeUI/btnRelease"))
      .SetEventHandle(EnumTouchEventType::OnDown, [&popped](Node&, const PointerEvent&) {
        if (!std::exchange(popped, true)) Common().SetItemData({});
      });

  std::vector<std::string> tried;
  EXPECT_TRUE(
      TryTheWaysOut(/*stale_dialog=*/true, UI().GetUI<BaseUI>(enum_ui_type::DailyChargeUI), OpenScreens(), tried))
      << testing::PrintToString(tried);
  EXPECT_TRUE(popped);
}

}  // namespace
}  // namespace coral
