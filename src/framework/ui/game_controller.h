// The client's one controller, on the root canvas: it carries the launch, and then keeps the toasts, the back key, the
// click effect and the player's profile.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/ddol_singleton.h"
#include "framework/ui/toast_queue.h"

namespace coral {

class GamePlayer;
class INetProtocol;

class GameController final : public DDOLSingleton<GameController> {
 public:
  // Creates the canvas and its controller. The launch follows in the next frame.
  static void CreateCanvas();

  // The parents of screens, of the scripts' effects and of toasts.
  Node& UIParent() const;
  Node& UIEffect() const { return Child("UIEffect"); }
  Node& HintMessage() const { return Child("HintMessage"); }
  Node& ClickEffect() const { return Child("ClickEffect"); }

  void CreateHintMessage(std::string_view content);
  // Toasts the reply's error text, if it has one.
  void CreateHintMessageByResponseProtocol(INetProtocol reply);

  // These two ask the player first.
  void QuitGame();
  void QuitScene(std::string_view content);
  // Signs out of the hall, or leaves the room and then its site.
  void DoQuitScene();
  void ReturnToLogin();

  void ShakeCamera();
  // From 1 to 3; any other power does nothing.
  void ShakeCamera(int power);

  // With the authorisation code, from the phone's side of the app.
  void WechatAuth(std::string_view code);
  // With the bind data of the install-attribution service.
  void GetInstallFinish(std::string_view bind_data);
  // Asks the geolocation service for the client's address and region.
  void GetLocalNetInfo();

  // Null until the first sign-in, and replaced by each.
  std::shared_ptr<GamePlayer> player;

 private:
  // The editor's start signs in by its own shorter chain.
  void Start() override;
  void Update() override;

  void Init();
  void Launch();
  // The content address and the configuration package's digest, asking the player to retry when they cannot be had.
  void AskForContent();
  // Loads the configuration package with that MD5, asking the player to retry or quit when it fails.
  void LoadTables(const std::string& md5);
  void FinishLaunch();
  void OnBackKey();
  void PlayClickEffect();

  ToastQueue toasts_;
  bool launched_ = false;
};

inline GameController& Controller() { return GameController::Instance(); }

// Shows a short text once those before it have gone. One that is empty, or already waiting, is dropped.
void Toast(std::string_view text);

}  // namespace coral
