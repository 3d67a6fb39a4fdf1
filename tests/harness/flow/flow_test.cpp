#include "tests/harness/flow/flow_test.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "account/game_player.h"
#include "app/client.h"
#include "base/format.h"
#include "engine/archive.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/touch_options.h"
#include "framework/ui/ui_manager.h"
#include "platform/jobs.h"
#include "platform/platform.h"
#include "platform/secret_store.h"
#include "sandbox/features/profile.h"
#include "sandbox/features/tasks.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/recording_phone.h"

namespace coral::test {
namespace {

// Work on the loopback takes milliseconds; this much real time means that something hangs.
constexpr auto kLongestWork = std::chrono::seconds(60);
// What the links that screens show begin with: the address that scripts/play serves, rather than this run's port.
constexpr std::string_view kShownOrigin = "http://127.0.0.1:8000";
// How often the wait looks again at what the sandbox holds back.
constexpr int kWaitSliceMs = 1;

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The built-in resources as the build's packer made them for the app.
ArchivePtr BuiltIn() {
  static const std::string kSealed = ReadFile(BuildFolder() / "packaged" / Client::kBuiltInFile);
  ArchivePtr archive = Archive::Open(kSealed, Client::kBuiltInRoot);
  if (!archive) throw Stuck("the build's built-in resources are missing or damaged");
  return archive;
}

}  // namespace

FlowTest::FlowTest(InAWindow) : headless_(false) { Start(); }

FlowTest::FlowTest() { Start(); }

void FlowTest::Start() {
  sandbox::Options options;
  // What the build's packer made, as the content server serves it in play.
  options.content_folder = BuildFolder() / "content";
  options.tables_folder = SourceFolder() / "assets/tables";
  options.clock = &TestClock();
  options.link_origin = std::string(kShownOrigin);
  sandbox_ = std::make_unique<sandbox::Sandbox>(options);
  // The account that the flow signs in with is a returning player's, who took the first package and went through
  // the guide; a flow about a newcomer sets these back.
  sandbox::Account& player = sandbox_->GetRoster().Newcomer();
  player.State<sandbox::ProfileFeature::FirstPackage>().fetched = true;
  player.State<sandbox::TasksFeature::Guide>().finished = {1, 2};

  MakeClient();
}

void FlowTest::MakeClient() {
  ClientOptions client;
  client.settings = sandbox_->ClientSettings();
  client.data_folder = DataFolder();
  client.packaged_folder = data_.Path() / "packaged";
  std::filesystem::create_directories(client.packaged_folder);
  client.headless = headless_;
  client.built_in = BuiltIn();
  // The device's keyring outlives a restart of the game.
  if (!secrets_) secrets_ = std::make_shared<MemorySecretStore>();
  client.secrets = secrets_;
  phone_ = std::make_shared<RecordingPhone>(client.packaged_folder);
  client.phone = phone_;
  client_ = std::make_unique<Client>(std::move(client));
}

FlowTest::~FlowTest() {
  client_.reset();
  sandbox_.reset();
}

void FlowTest::Step(float seconds) {
  sandbox_->Poll();
  AwaitBackgroundWork();
  EngineFixture::Step(seconds);
}

// Every job started in an earlier frame lands in this one, however long the machine takes to serve it; only a reply
// that the sandbox holds back for the test is not waited for, as the test lets it go when it means to.
void FlowTest::AwaitBackgroundWork() const {
  const Jobs& jobs = client_->GetPlatform().GetJobs();
  const auto deadline = std::chrono::steady_clock::now() + kLongestWork;
  while (jobs.Working() > static_cast<size_t>(sandbox_->HeldReplies())) {
    if (std::chrono::steady_clock::now() > deadline) throw Stuck("background work has not ended after a minute");
    jobs.WaitForWork(kWaitSliceMs);
  }
}

void FlowTest::Launch() { client_->Start(); }

void FlowTest::Restart() {
  client_.reset();
  MakeClient();
}

void FlowTest::EnterLobby() {
  // Longer than the lock that a close button puts on every click.
  constexpr double kPastClickLock = 1;
  Launch();
  AwaitScreen(enum_ui_type::LoginUI, 60);
  Tap("btnStartGame");
  AwaitScreen(enum_ui_type::MainUI, 60);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  Pass(0.5);
  if (IsOpen(enum_ui_type::NoticeUI)) {
    Tap("NoticeUI/btnRelease");
    Await("the announcement to close", [&] { return !IsOpen(enum_ui_type::NoticeUI); });
  }
  Pass(kPastClickLock);
  // The lobby's picture at its opening shows the loading screen still over it; this one shows the lobby.
  Screenshot(NameOf(enum_ui_type::MainUI));
}

bool FlowTest::IsOpen(UIType type) const {
  if (!UI().FindUIByUIType(type)) return false;
  const Ref<BaseUI> screen = UI().GetUI<BaseUI>(type);
  return screen && screen->State() == EnumObjectState::Ready;
}

void FlowTest::AwaitScreen(UIType type, double timeout_seconds) {
  const std::string name(NameOf(type));
  Await(
      name + " to open", [&] { return IsOpen(type); }, timeout_seconds);
  Step();
  Screenshot(name);
}

std::string FlowTest::Text(std::string_view path) const {
  Node& node = Find(path);
  if (const Ref<ui::Label> label = node.Get<ui::Label>()) return label->Text();
  if (const Ref<ui::InputField> field = node.Get<ui::InputField>()) return field->Text();
  throw Stuck(Format("{0} shows no text", node.Path()));
}

bool FlowTest::IsOn(std::string_view path) const { return Find(path).Require<ui::Toggle>().IsOn(); }

Node& FlowTest::CellWith(std::string_view parent, std::string_view label, std::string_view text) const {
  for (const Ref<Node>& cell : Find(parent).Children()) {
    if (!cell->ActiveInHierarchy()) continue;
    const Ref<Node> shown = cell->FindDeep(label);
    const Ref<ui::Label> shown_label = shown ? shown->Get<ui::Label>() : nullptr;
    if (shown_label && shown_label->Text() == text) return *cell;
  }
  throw Stuck(Format("no cell shows {0}", text));
}

std::vector<std::string> ToastsShown() {
  std::vector<std::string> texts;
  for (const Ref<Node>& toast : Controller().HintMessage().Children()) {
    if (toast->ActiveSelf()) texts.push_back(toast->Child("TipsFont").Require<ui::Label>().Text());
  }
  return texts;
}

std::string FlowTest::TakeReward() {
  AwaitScreen(enum_ui_type::AwardUI);
  std::string first = Text("AwardUI/txtNumber");
  Pass(0.5);
  Tap("AwardUI/btnRelease");
  Await("the popup to close", [&] { return !IsOpen(enum_ui_type::AwardUI); });
  Pass(kClickLockSeconds);
  return first;
}

GamePlayer& FlowTest::Player() const {
  if (!Controller().player) throw Stuck("nobody has signed in");
  return *Controller().player;
}

}  // namespace coral::test
