// The framework's screens without the rest of the client: the engine with the built-in and hall templates, the login
// scene with its canvas and controller, and a request facade that only records what it is asked.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/enum_ui_type.h"
#include "framework/core/ui_types/first_charge_ui.h"
#include "framework/core/ui_types/hot_update_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_leave_fish_ui.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/controller_services.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
class Platform;
}

namespace coral::test {

class RecordedRequests final : public ControllerRequests {
 public:
  void GetDownloadUrl(std::function<void(const std::string& md5)> on_url, std::function<void()> on_failure) override;
  void SendLogoutReq() override { ++logouts; }
  void SendExitGameReq(std::function<void()> on_left) override { exits.push_back(std::move(on_left)); }
  void SendExitSiteReq(int site_id, int reason) override { site_exits.push_back({site_id, reason}); }
  std::string ErrorText(INetProtocol /*reply*/) const override { return error_text; }

  int download_url_asks = 0;
  std::function<void(const std::string& md5)> on_url;
  std::function<void()> on_url_failed;
  int logouts = 0;
  std::vector<std::function<void()>> exits;
  std::vector<std::pair<int, int>> site_exits;
  std::string error_text;
};

// Stand-ins for the screens of other folders that the framework opens; each shows a button "btnProbe". Their
// templates attach them by these names, so that the real classes keep theirs.
template <UIType kType>
class StandIn : public BaseUI {
 public:
  UIType GetUIType() const override { return kType; }
};
class StandInHotUpdateUI final : public StandIn<enum_ui_type::HotUpdateUI> {};
class StandInLoginUI final : public StandIn<enum_ui_type::LoginUI> {};
class StandInMainUI final : public StandIn<enum_ui_type::MainUI> {};
class StandInMessageLeaveFishUI final : public StandIn<enum_ui_type::MessageLeaveFishUI> {};
// A screen class that the tests register and no archive holds a template for.
class UnpackedProbeUI final : public StandIn<enum_ui_type::FirstChargeUI> {};
// A screen of the default settings that records its hooks, for the life-cycle tests. It closes itself when its
// parameter says "close", and throws when it says "throw". Its closing sound outlives it, so it is counted aside.
class ProbeUI final : public StandIn<enum_ui_type::FirstChargeUI> {
 public:
  std::vector<std::string> calls;
  static inline int closing_sounds_ = 0;

 private:
  void OnAwake() override { calls.push_back("OnAwake"); }
  void SetUI(const Value& params) override {
    calls.push_back("SetUI " + params.At(0).AsString());
    if (params.At(0).AsString() == "close") CloseUI();
    if (params.At(0).AsString() == "throw") throw std::runtime_error("the screen's parameters are broken");
  }
  void OnStart() override { calls.push_back("OnStart"); }
  void OnLoadData() override { calls.push_back("OnLoadData"); }
  void OnUpdate(float /*seconds*/) override {
    if (calls.back() != "OnUpdate") calls.push_back("OnUpdate");
  }
  void OnRelease() override { calls.push_back("OnRelease"); }
  void OnPlayOpenUIAudio() override { calls.push_back("OpenAudio"); }
  void OnPlayCloseUIAudio() override { ++closing_sounds_; }
};

class UITest : public EngineTest {
 public:
  UITest();
  ~UITest() override;

  RecordedRequests& Requests() { return *requests_; }
  // Answers the download address as the web API would, which loads the modules and ends the launch.
  void FinishLaunch();
  // The same, and the hot-update screen closed, as the content update would.
  void Launched();
  // The screen types open, in the order of their opening.
  static std::vector<UIType> OpenTypes();
  // Steps until the screen is gone from the tree, which may take its closing animation.
  void AwaitGone(UIType type);
  void AwaitScreen(UIType type);
  // What a label or an input field shows.
  std::string Text(std::string_view path) const;
  // Into build/<preset>/screens/framework_<name>.png, after a second for the animations to settle.
  void Picture(std::string_view name);

 private:
  TempFolder data_;
  std::unique_ptr<Platform> platform_;
  std::shared_ptr<RecordedRequests> requests_ = std::make_shared<RecordedRequests>();
};

}  // namespace coral::test
