#include "account/requests/gate_requests.h"

#include "account/events/account_events.h"
#include "account/events/site_events.h"
#include "account/login_type.h"
#include "framework/core/sys_defines.h"
#include "net/net_events.h"
#include "net/protocol/platform/player.h"
#include "net/protocol/room/gate.h"
#include "platform/platform.h"
#include "platform/scrambler.h"

namespace coral {

using namespace KXPROTO;

namespace {

constexpr uint32_t kProduct = 1;

std::optional<std::string> Credential() {
  switch (Sys().LoginType) {
    case kGuestLogin:
      return Platform::Get().DeviceId();
    case kPhoneLogin:
    case kWechatLogin:
      return Sys().LoginToken;
    default:
      return std::nullopt;
  }
}

std::string Scramble(const std::string& text, int32_t key) {
  const Settings& settings = Platform::Get().GetSettings();
  return CA3Encode(text, key, settings.scrambler_multiplier, settings.scrambler_addend);
}

}  // namespace

void GateRequests::SendHandReq() {
  const CLGTHandReq request{.platform = Sys().Platform,
                            .product = kProduct,
                            .version = SysDefines::Version,
                            .device = Platform::Get().DeviceId(),
                            .channel = "com.game.fishing.android",
                            .country = "ZH-CN",
                            .language = "CN"};
  Ask(request, MsgType::NET_HAND_ACK);
}

void GateRequests::SendLoginPlatformReq(int32_t random_key) {
  const auto credential = Credential();
  if (!credential) return;
  const CLGTLoginReq request{.login_type = Sys().LoginType,
                             .token = Scramble(*credential + "," + Sys().QuindleToken, random_key),
                             .ip = Sys().ClientIp,
                             .region = Sys().Address,
                             .pc_type = static_cast<int32_t>(Sys().Platform)};
  Ask(request, MsgType::NET_LOGIN_PLATFORM_ACK, {}, WaitScreen::Yes);
}

void GateRequests::SendAccessServiceReq(int32_t group_id, EnumAccessServiceType action_type,
                                        AccessServiceCallback action) {
  Ask(CLGTAccessServiceReq{.group_id = group_id, .action = static_cast<int32_t>(action_type)},
      AccessServiceAsked{.ActionType = action_type, .Action = Shared(std::move(action)), .GroupId = group_id},
      WaitScreen::Yes);
}

void GateRequests::SendLastGameQueryReq() { Ask(CLPFLastGameQueryReq{}, MsgType::NET_LAST_GAME_QUERY_ACK); }

void GateRequests::SendLogoutReq() { Tell(CLPFLogoutReq{}); }

}  // namespace coral
