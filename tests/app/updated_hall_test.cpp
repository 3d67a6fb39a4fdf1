// A start that finds the hall's templates and pictures out of date: the update fetches their archives, the hall's
// archives are read again, and the screens that come from them open and work, the welfare centre with every tab, also
// once an inner game has been entered and left.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "activities/welfare_ui.h"
#include "app/client.h"
#include "base/format.h"
#include "base/text.h"
#include "content/update/app_root.h"
#include "content/update/asset_updater.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/move_coin_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/core/ui_types/welfare_ui.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/support/folders.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

namespace fs = std::filesystem;

// The archives that hold the hall's screens and the handbook's pictures.
const std::vector<std::string> kOutOfDate = {"uiprefab", "ui/handbook"};

class UpdatedHall : public test::FlowTest {
 public:
  fs::path Hall() const { return DataFolder() / "Hall"; }

  // Makes the device's hall as an older version left it: without the archives of `names`, and with a file list that
  // does not name them.
  void AgeTheHall(const std::vector<std::string>& names) {
    const fs::path list_file = Hall() / "ab_file_list.ftxt";
    const std::optional<std::string> list = ReadFile(list_file);
    ASSERT_TRUE(list) << "there is no file list on the device";
    std::string kept;
    for (const std::string& line : Split(*list, '\n')) {
      const std::string name = line.substr(0, line.find('|'));
      if (std::find(names.begin(), names.end(), name) != names.end()) continue;
      kept += line + "\n";
    }
    for (const FileNode& node : AssetUpdater::TextToBundleMap(*list, true).nodes) {
      if (std::find(names.begin(), names.end(), node.file_path) == names.end()) continue;
      ASSERT_TRUE(fs::remove(Hall() / AssetUpdater::FileName(node))) << node.file_path;
    }
    WriteFileAtomically(list_file, kept);
  }

  // Opens the welfare centre from the lobby and taps each of its tabs in turn, every one of which leaves it open.
  void OpenTheWelfareCentreWithEveryTab() {
    Tap("btnWelfare");
    AwaitScreen(enum_ui_type::WelfareUI);
    for (int tab = WelfareUI::Achieve; tab < WelfareUI::kTabs; ++tab) {
      const std::string toggle = Format("WelfareUI/togGroup/tog{0}", tab);
      if (!Find(toggle).ActiveInHierarchy()) continue;
      Tap(toggle);
      Pass(0.5);
      EXPECT_TRUE(IsOpen(enum_ui_type::WelfareUI)) << "tab " << tab;
    }
  }
};

TEST_F(UpdatedHall, FetchesTheScreensArchivesAndOpensTheWelfareCentreWithEveryTab) {
  test::AllowError("PrizeRecordUI");
  Launch();
  AwaitScreen(enum_ui_type::LoginUI, 60);
  Restart();
  AgeTheHall(kOutOfDate);
  Server().Content().ClearReceived();

  EnterLobby();
  // Only what the device lacked came again.
  EXPECT_EQ(Server().Content().Received(".bundle").size(), kOutOfDate.size());
  for (const std::string& name : kOutOfDate) EXPECT_EQ(Server().Content().Received(name + "_").size(), 1u) << name;

  OpenTheWelfareCentreWithEveryTab();
  // Open again after closing, from the archives that the update brought.
  Tap("WelfareUI/btnRelease");
  Pass(1.5);
  Tap("btnWelfare");
  AwaitScreen(enum_ui_type::WelfareUI);
}

// After the update an inner game, which loads archives of its own, is entered and left: the hall's archives are closed
// for it and read again after it, and the welfare centre then opens from them with every tab.
TEST_F(UpdatedHall, OpensTheWelfareCentreAfterAnInnerGameWasEnteredAndLeft) {
  test::AllowError("PrizeRecordUI");
  Launch();
  AwaitScreen(enum_ui_type::LoginUI, 60);
  Restart();
  // The games that ship with the app, as the build packs them.
  fs::copy(test::BuildFolder() / "packaged/TapGame", GetClient().GetPlatform().PackagedFolder() / "TapGame",
           fs::copy_options::recursive | fs::copy_options::skip_existing);
  AgeTheHall(kOutOfDate);
  Server().Content().ClearReceived();
  EnterLobby();
  ASSERT_EQ(Server().Content().Received(".bundle").size(), kOutOfDate.size());

  Tap("Unopen");
  AwaitShown("btnTap");
  Await(
      "the coin transition to end", [&] { return !IsOpen(enum_ui_type::MoveCoinUI); }, 5);
  Tap("btnTap");
  Await("the server's answer", [&] { return Shown("txtScore") && Text("txtScore") == "得分：1"; });
  Tap("btnBack");
  AwaitScreen(enum_ui_type::MainUI);
  Await(
      "the coin transition to end", [&] { return !IsOpen(enum_ui_type::MoveCoinUI); }, 5);
  EXPECT_FALSE(AppRoot::Get().IsInnerGameRunning());
  Pass(0.5);
  if (IsOpen(enum_ui_type::NoticeUI)) Tap("NoticeUI/btnRelease");
  Pass(1.2);

  OpenTheWelfareCentreWithEveryTab();
}

}  // namespace
}  // namespace coral
