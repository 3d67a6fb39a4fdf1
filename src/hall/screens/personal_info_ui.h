// The player's profile: head, nickname, VIP, ID, level and experience; the choice of one of twelve heads, the
// nickname while it may still be set, and the account's bindings to a phone, WeChat and the device.
#pragma once

#include <string>

#include "framework/ui/base_ui.h"

namespace coral {

struct Authorized;

class PersonalInfoUI final : public BaseUI {
  void OnStart() override;
  void InitView();
  void SetNickName(const std::string& name);
  void CheckNickName(const std::string& name);
  void SetBindButtonState();

  void OpenHeadPanel();
  void CloseHeadPanel();
  void SelectHead(int head);
  void ConfirmHead();
  // From the profile, which has the new head.
  void OnHeadChanged();

  // WeChat and the device are bound and unbound on the strength of a code sent to the phone.
  void VerifyThen(void (PersonalInfoUI::*with_code)(const std::string&));
  void OnWechatCode(const std::string& code);
  void OnDeviceCode(const std::string& code);
  void OnAuthorized(const Authorized& event);

  int change_head_id_ = -1;
  bool is_first_open_setting_head_ = true;
  std::string wechat_phone_verify_code_;
};

}  // namespace coral
