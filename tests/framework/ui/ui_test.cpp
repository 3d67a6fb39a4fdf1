#include "tests/framework/ui/ui_test.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/assets/res_manager.h"
#include "content/lua/register.h"
#include "content/tables/global_tables.h"
#include "content/tables/item_table.h"
#include "content/tables/language_tables.h"
#include "content/update/register.h"
#include "engine/archive.h"
#include "engine/scenes.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pictures.h"
#include "framework/core/module_manager.h"
#include "framework/core/service.h"
#include "framework/core/singleton.h"
#include "framework/core/ui_types/hot_update_ui.h"
#include "framework/ui/common_module.h"
#include "framework/ui/dialogs/message_box_module.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/register.h"
#include "framework/ui/ui_manager.h"
#include "platform/platform.h"
#include "room/scene/register.h"
#include "tests/support/resource_file.h"
#include "tests/support/wav_file.h"

namespace coral::test {
namespace {

constexpr int kSampleRate = 22050;

// A tenth of a second of a quiet tone, for the sounds that the build would synthesise.
std::string ShortWav() {
  // At 22050 samples a second a period of 50 gives a 441 Hz sawtooth, 2205 samples long. Its peak
  // is 49 * 40 = 1960, well under the 32767 of a signed 16-bit sample.
  constexpr size_t kPeriod = 50;
  constexpr uint32_t kStep = 40;
  return PcmWav(kSampleRate, kSampleRate / 10, [](size_t i) { return static_cast<uint16_t>((i % kPeriod) * kStep); });
}

constexpr char kStandIn[] = R"(import QtQuick
import Coral.Kit

Dialog {
    Behaviour { type: "%2" }
    title: "%1"
    panelWidth: 900
    panelHeight: 520
    Button { objectName: "btnProbe"; text: "试一试"; anchors.centerIn: parent }
    // A cancel button of its own beside the corner cross, under the same name.
    Item {
        objectName: "Buttons"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 300
        height: 100
        Button { objectName: "btnRelease"; anchors.fill: parent; text: "取消" }
    }
}
)";

// Both marks must stay in the template: find would return npos for a missing one and replace would
// throw std::out_of_range. Each mark occurs once, and only the first occurrence is replaced.
std::string StandIn(std::string_view title, std::string_view class_name) {
  std::string qml = kStandIn;
  qml.replace(qml.find("%2"), 2, class_name);
  qml.replace(qml.find("%1"), 2, title);
  return qml;
}

std::map<std::string, std::string> BuiltInFiles() {
  std::map<std::string, std::string> files;
  for (const char* folder : {"assets/hall", "assets/builtin"}) {
    const std::filesystem::path root = SourceFolder() / folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".qml") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      // generic_string writes forward slashes on every platform, which keeps these keys in the
      // same form as the literal ones below.
      files[std::filesystem::relative(entry.path(), root).generic_string()] = text.str();
    }
  }
  for (const char* sound : {"btn1", "get_goods", "btn2"}) files[Format("AudioPrefab/{0}.wav", sound)] = ShortWav();
  files["UIPrefab/HotUpdateUI.qml"] = StandIn("更新", "StandInHotUpdateUI");
  files["UIPrefab/LoginUI.qml"] = StandIn("登录", "StandInLoginUI");
  files["UIPrefab/MainUI_0.qml"] = StandIn("大厅", "StandInMainUI");
  files["UIPrefab/MessageLeaveFishUI.qml"] = StandIn("离开", "StandInMessageLeaveFishUI");
  // ProbeUI reports the type FirstChargeUI, so it sits under that screen's template path while the
  // Behaviour inside names the class ProbeUI.
  files["UIPrefab/FirstChargeUI.qml"] = StandIn("首充", "ProbeUI");
  return files;
}

// The resource compiler takes a moment, and the files do not change while the tests run.
const std::string& BuiltInResources() {
  static const std::string kResources = Archive::Seal(MakeResourceFile(BuiltInFiles()));
  return kResources;
}

// The catalogue's icons are content of the hall's archives: round gems of a colour each stand in for them.
void AddItemIcon(std::string_view name, uint8_t red, uint8_t green, uint8_t blue) {
  constexpr int kSize = 64;
  std::vector<uint8_t> rgba;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The half moves the sample to the middle of the pixel, so the columns run evenly from -31.5
      // to 31.5 and the gem is centred.
      const float dx = x - kSize / 2.0f + 0.5f;
      const float dy = y - kSize / 2.0f + 0.5f;
      const float distance = std::sqrt(dx * dx + dy * dy) / (kSize / 2.0f);
      // Brightness falls from about 1.25 in the top row to about 0.75 in the bottom one.
      const float light = 1.25f - 0.5f * (dy / kSize + 0.5f);
      // The cap is needed because a full channel near the top gives about 255 * 1.25 = 318, and
      // converting a float that does not fit in uint8_t is undefined.
      const auto shade = [light](uint8_t channel) { return static_cast<uint8_t>(std::min(255.0f, channel * light)); };
      rgba.insert(rgba.end(),
                  {shade(red), shade(green), shade(blue), static_cast<uint8_t>(distance < 0.92f ? 255 : 0)});
    }
  }
  ui::pictures::Add(Format("UI/Icon/Item/{0}", name), kSize, kSize, rgba);
}

Settings Offline() {
  Settings settings;
  settings.geolocation_url.clear();
  return settings;
}

}  // namespace

// Nothing is answered here, so the test decides when the launch goes on. A second request replaces
// the stored pair while the count goes up. The parameter is named apart from the member on_url,
// which it would otherwise hide.
void RecordedRequests::GetDownloadUrl(std::function<void(const std::string& md5)> on_url_given,
                                      std::function<void()> on_failure) {
  ++download_url_asks;
  on_url = std::move(on_url_given);
  on_url_failed = std::move(on_failure);
}

// data_ is declared before platform_, so the temporary folder exists by the time the platform is
// given paths inside it.
UITest::UITest() : platform_(std::make_unique<Platform>(Offline(), data_.Path() / "data", data_.Path() / "app")) {
  Resources().SetBuiltIn(Archive::Open(BuiltInResources(), "/builtin"));
  RegisterFramework();
  // The first scene carries the content root and the hall's script host; the fishing scene its spawners.
  RegisterContentUpdate();
  RegisterContentLua();
  RegisterRoomScene();
  RegisterComponents<StandInHotUpdateUI, StandInLoginUI, StandInMainUI, StandInMessageLeaveFishUI, ProbeUI,
                     UnpackedProbeUI>();
  // Connected before the scene loads, so that the launch's request for the download address
  // reaches the recorder that FinishLaunch reads.
  Service<ControllerRequests>::Connect(requests_);
  Modules().SetLaunchList(ModuleManager::ListOf<MessageBoxModule, CommonModule>(), {});
  // Rows 1 and 3 share GameId 1001 and differ in Id and Url, so GameId alone does not pick out one
  // row.
  THotUpdateHelper::LoadData({{.Id = 1, .GameId = 1001, .NameCN = "大厅", .NameEN = "Hall", .Url = "hall/"},
                              {.Id = 2, .GameId = 2001, .NameEN = "Fish", .GameGroupType = 1, .MarqueePos = 280},
                              {.Id = 3, .GameId = 1001, .NameEN = "Hall", .Url = "hall2/", .MarqueePos = -120}});
  AddItemIcon("gold", 255, 200, 40);
  AddItemIcon("diamond", 90, 200, 255);
  AddItemIcon("lock", 230, 80, 80);
  AddItemIcon("frozen", 150, 230, 255);
  // Gold and diamonds both have Id 0 and are told apart by SubId, 2 and 1. The Icon names repeat
  // those added above.
  TItemHelper::LoadData({{.Id = 0, .SubId = 2, .Name = "金币", .Icon = "gold"},
                         {.Id = 0, .SubId = 1, .Name = "钻石", .Icon = "diamond"},
                         {.Id = 3, .SubId = 1, .Name = "锁定卡", .Icon = "lock"},
                         {.Id = 4, .SubId = 1, .Name = "冰冻卡", .Icon = "frozen"}});
  std::vector<TLanguage> texts = {
      {.Id = 1, .key = "SystemNoticeType_3", .CN = "恭喜<color=#ffe98a>{0}</color>捕获{1}，获得{2|a/10000}万金币！"}};
  // Gives the keys LoadingTips_001 to LoadingTips_011 with Ids 101 to 111, clear of the notice's
  // Id 1.
  for (int tip = 1; tip <= 11; ++tip) {
    texts.push_back({.Id = 100 + tip,
                     .key = Format("LoadingTips_{0:D3}", tip),
                     .CN = Format("小提示{0}：金鲨出现时记得换上大炮倍", tip)});
  }
  TLanguageHelper::LoadData(std::move(texts));
  scenes::Load("LoginScene");
  Await("the hot-update screen", [] { return UI().FindUIByUIType(enum_ui_type::HotUpdateUI); });
}

// The tree goes first, then the singletons, then the platform. The members are destroyed only
// after this body, so the temporary folder outlasts all three.
UITest::~UITest() {
  Engine::Get().Clear();
  ShutDownSingletons();
  platform_.reset();
}

// ASSERT_TRUE returns from the function on failure, before an empty std::function could be called
// and throw std::bad_function_call.
void UITest::FinishLaunch() {
  ASSERT_TRUE(Requests().on_url) << "the launch has not asked for the download address";
  // No address and no digest: the tables are left as they are, and the modules load at once.
  Requests().on_url("");
}

// Only one step follows the close. A test that needs the node out of the tree should still call
// AwaitGone, as a closing animation may take longer.
void UITest::Launched() {
  FinishLaunch();
  UI().CloseUI(enum_ui_type::HotUpdateUI);
  Step();
}

std::vector<UIType> UITest::OpenTypes() { return UI().GetDicOpenUIs(); }

void UITest::AwaitScreen(UIType type) {
  // Being found is not enough, the screen must also be Ready. The state is asked for only once the
  // screen has been found.
  Await(Format("{0} to open", NameOf(type)),
        [type] { return UI().FindUIByUIType(type) && UI().GetUI<BaseUI>(type)->State() == EnumObjectState::Ready; });
}

// Watches the node tree and not the manager's list of open screens. Both names are tried because a
// template may carry a suffix: MainUI is looked for as MainUI(Clone) and as MainUI_0(Clone). It
// ends at once for a screen that was never opened.
void UITest::AwaitGone(UIType type) {
  const std::string name(NameOf(type));
  Await(name + " to go", [name] {
    return !Controller().UIParent().FindDeep(name + "(Clone)") && !Controller().UIParent().FindDeep(name + "_0(Clone)");
  });
}

// The input field is asked first, so a node carrying both a field and a label gives the field's
// text.
std::string UITest::Text(std::string_view path) const {
  Node& node = Find(path);
  if (const auto field = node.Get<ui::InputField>()) return field->Text();
  return node.Require<ui::Label>().Text();
}

void UITest::Picture(std::string_view name) {
  Pass(1);
  Screenshot(Format("framework_{0}", name));
}

}  // namespace coral::test
