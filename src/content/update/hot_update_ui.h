// The first screen: once the launch has loaded the tables it brings the hall's content up to date, shows how far that
// has come, asks the player to retry or quit when a step fails, and then hands over to the login screen.
#pragma once

#include <cstdint>
#include <string>

#include "content/update/asset_updater.h"
#include "framework/ui/base_ui.h"

namespace coral {

class HotUpdateUI final : public BaseUI {
 public:
  void OnCheckDone(int64_t total_bytes);
  void OnProgress(ProgressType type, int64_t loaded, int64_t total);
  void OnError(int error_code, const std::string& error);
  void OnComplete();
  // The actions of the box that a failure opens.
  void OnBtnOk();
  void OnBtnCancel();

 private:
  void OnAwake() override;
  void OnJsonLoaded();
  Task Complete();
};

}  // namespace coral
