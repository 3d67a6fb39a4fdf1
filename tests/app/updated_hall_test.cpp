// A start that finds the hall's templates and pictures out of date: the update fetches their archives, the hall's
// archives are read again, and the screens that come from them open and work, the welfare centre with every tab.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "activities/welfare_ui.h"
#include "base/format.h"
#include "base/text.h"
#include "content/update/asset_updater.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/welfare_ui.h"
#include "platform/files.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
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

  Tap("btnWelfare");
  AwaitScreen(enum_ui_type::WelfareUI);
  for (int tab = WelfareUI::Achieve; tab < WelfareUI::kTabs; ++tab) {
    const std::string toggle = Format("WelfareUI/togGroup/tog{0}", tab);
    if (!Find(toggle).ActiveInHierarchy()) continue;
    Tap(toggle);
    Pass(0.5);
    EXPECT_TRUE(IsOpen(enum_ui_type::WelfareUI)) << "tab " << tab;
  }
  // Open again after closing, from the archives that the update brought.
  Tap("WelfareUI/btnRelease");
  Pass(1.5);
  Tap("btnWelfare");
  AwaitScreen(enum_ui_type::WelfareUI);
}

}  // namespace
}  // namespace coral
