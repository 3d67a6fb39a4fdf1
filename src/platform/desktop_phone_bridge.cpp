#include "platform/desktop_phone_bridge.h"

#include "base/log.h"
#include "platform/desktop.h"
#include "platform/files.h"

namespace coral {

DesktopPhoneBridge::DesktopPhoneBridge(std::filesystem::path packaged_folder, std::string authorisation_code)
    : packaged_folder_(std::move(packaged_folder)), authorisation_code_(std::move(authorisation_code)) {}

void DesktopPhoneBridge::WechatLogin(std::string_view app_id) {
  log::Info("Phone hand-off: WechatLogin for the app {0}", app_id);
  if (!authorisation_code_.empty()) wechat_authorised.Raise(authorisation_code_);
}

void DesktopPhoneBridge::WechatPay(const WechatPayOrder& order) {
  log::Info("Phone hand-off: WechatPay for the app {0}", order.app_id);
}

void DesktopPhoneBridge::AliPay(std::string_view) { log::Info("Phone hand-off: AliPay"); }

void DesktopPhoneBridge::UpdateNewApk(std::string_view) { log::Info("Phone hand-off: UpdateNewApk"); }

std::optional<std::string> DesktopPhoneBridge::ReadAsset(std::string_view relative_path) {
  if (!IsSafeRelativePath(relative_path)) return std::nullopt;
  return ReadFile(packaged_folder_ / relative_path);
}

void DesktopPhoneBridge::OpenInBrowser(std::string_view url) {
  log::Info("Phone hand-off: a web address for the browser");
  if (!StartProgram("xdg-open", {std::string(url)})) log::Warn("Cannot start xdg-open to open a web address");
}

}  // namespace coral
