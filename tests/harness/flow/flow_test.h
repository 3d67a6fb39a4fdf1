// The fixture for flows: the real client without a display, against an in-process sandbox on the loopback, on the
// test's clock and worked by real pointer events.
//
//   TEST_F(Lobby, SigningInPaysTheDaysRewardOnce) {
//     Tap("btnWelfare");
//     ...
//   }
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/enum_ui_type.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/support/folders.h"

namespace coral {
class Client;
class SecretStore;
class GamePlayer;
namespace sandbox {
class Sandbox;
}
}  // namespace coral

namespace coral::test {

class RecordingPhone;

// The texts of the toasts on display now, oldest first.
std::vector<std::string> ToastsShown();

class FlowTest : public EngineFixture {
 public:
  // The sandbox listens at once; the client is made, and launches when the test calls Launch.
  FlowTest();
  // The same client in a window on the display that DISPLAY names, for the benchmarks that time its drawing.
  struct InAWindow {};
  explicit FlowTest(InAWindow);
  ~FlowTest() override;

  // A frame of the sandbox and of the client. A reply lands in the frame after the one that asked for it, or in the
  // first frame after the sandbox stops holding it, whatever the machine's load: the same flow sees the same frames
  // in every run.
  void Step(float seconds) override;
  using EngineFixture::Step;

  // Loads the first scene, whose bootstrap starts the launch.
  void Launch();
  // Ends the client as a player who closes the game does, and makes a new one on the same data folder against the same
  // servers, as the next start of the game on that device. It launches when the test calls Launch.
  void Restart();
  // Launches, signs in as a guest by the login screen's button, and waits in the lobby until it takes taps: the
  // loading screen gone, the day's announcement closed and its click lock over.
  void EnterLobby();
  // Until the screen of that type is open and has had its first frame; then its picture is saved under its name.
  void AwaitScreen(UIType type, double timeout_seconds = 30);
  bool IsOpen(UIType type) const;

  // A label's or an input field's text; a toggle's state.
  std::string Text(std::string_view path) const;
  bool IsOn(std::string_view path) const;
  // The shown cell under `parent` with a label `label` that reads `text`; Stuck when there is none.
  Node& CellWith(std::string_view parent, std::string_view label, std::string_view text) const;
  // Until the reward popup opens; then its first count, once the popup has been closed again and its click lock is
  // over (a tap before that ends would prove nothing).
  std::string TakeReward();

  sandbox::Sandbox& Server() const { return *sandbox_; }
  Client& GetClient() const { return *client_; }
  // The signed-in player's profile; Stuck before the first sign-in.
  GamePlayer& Player() const;
  // What the client handed to the phone's pay apps and browser.
  RecordingPhone& Phone() const { return *phone_; }
  // Where the client keeps its downloads and preferences.
  std::filesystem::path DataFolder() const { return data_.Path() / "data"; }

 private:
  void Start();
  void MakeClient();
  void AwaitBackgroundWork() const;

  bool headless_ = true;
  TempFolder data_;
  std::unique_ptr<sandbox::Sandbox> sandbox_;
  std::shared_ptr<SecretStore> secrets_;
  std::shared_ptr<RecordingPhone> phone_;
  std::unique_ptr<Client> client_;
};

}  // namespace coral::test
