// Asks for SMS verification codes, and keeps the one cooldown that every get-code button of the client shares.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/ddol_singleton.h"

namespace coral {

class SmsKitManager final : public DDOLSingleton<SmsKitManager> {
 public:
  // Every request that an SMS code verifies carries these two.
  static constexpr char kSMSZone[] = "86";
  static const std::string& AppKey();

  // The cooldown starts at once, whatever the answer.
  void ReqShortMessage(std::string_view phone);

  // While it lasts, a get-code button ignores its taps.
  bool IsCoolingDown() const { return SecondsLeft() > 0; }
  // What such a button reads: "获取", or from "60s" down to "1s".
  std::string ButtonText() const;

 private:
  int64_t SecondsLeft() const;

  // By the monotonic clock, which setting the date does not move.
  std::optional<int64_t> last_verify_time_;
};

inline SmsKitManager& Sms() { return SmsKitManager::Instance(); }

}  // namespace coral
