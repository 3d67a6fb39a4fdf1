/*
 * Sends code requests and derives the button's text and the tap lock from the time of the last
 * one.
 */
#include "account/sms_kit_manager.h"

#include "account/net_controller.h"
#include "base/clock.h"
#include "base/format.h"
#include "framework/core/sys_defines.h"
#include "platform/platform.h"

namespace coral {

const std::string& SmsKitManager::AppKey() { return Platform::Get().GetSettings().sms_app_key; }

void SmsKitManager::ReqShortMessage(std::string_view phone) {
  Net().SendSmsSendPhoneCode(phone);
  last_verify_time_ = Clock::Get().MonotonicMs();
}

std::string SmsKitManager::ButtonText() const {
  const int64_t seconds = SecondsLeft();
  return seconds > 0 ? Format("{0}s", seconds) : "获取";
}

int64_t SmsKitManager::SecondsLeft() const {
  // Milliseconds are cut to whole seconds: with a wait of 60, 999 ms still gives 60 and 59000 ms
  // gives 1. Later it turns negative, so callers test for more than 0.
  return last_verify_time_ ? SysDefines::kVerifyWait - (Clock::Get().MonotonicMs() - *last_verify_time_) / 1000 : 0;
}

}  // namespace coral
