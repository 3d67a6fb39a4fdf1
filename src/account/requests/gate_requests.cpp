/*
 * Builds the requests that start, switch and end a session, largely from the values in Sys() and
 * Platform, so those must be filled in before the call. Hand and login raise events with the bare
 * reply, an access request also carries the caller's callback to its event, and logout expects no
 * reply.
 */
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

using namespace kxproto;

namespace {

constexpr uint32_t kProduct = 1;

// A guest is known by the device id, phone and WeChat sign-ins by the stored login token. Only
// nullopt stops a login; an empty string would still be sent.
std::optional<std::string> Credential() {
  switch (Sys().login_type) {
    case kGuestLogin:
      return Platform::Get().DeviceId();
    case kPhoneLogin:
    case kWechatLogin:
      return Sys().login_token;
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
  const CLGTHandReq request{.platform = Sys().platform,
                            .product = kProduct,
                            .version = SysDefines::kVersion,
                            .device = Platform::Get().DeviceId(),
                            .channel = "com.game.fishing.android",
                            .country = "ZH-CN",
                            .language = "CN"};
  Ask(request, msg_type::NET_HAND_ACK);
}

void GateRequests::SendLoginPlatformReq(int32_t random_key) {
  const auto credential = Credential();
  // Returns before Ask, so neither an event nor a wait screen follows.
  if (!credential) return;
  // The credential and quindle_token are joined by a comma and scrambled as one text with the
  // caller's key: "abc" and "xyz" go in as "abc,xyz".
  const CLGTLoginReq request{.login_type = Sys().login_type,
                             .token = Scramble(*credential + "," + Sys().quindle_token, random_key),
                             .ip = Sys().client_ip,
                             .region = Sys().address,
                             .pc_type = static_cast<int32_t>(Sys().platform)};
  Ask(request, msg_type::NET_LOGIN_PLATFORM_ACK, {}, WaitScreen::Yes);
}

void GateRequests::SendAccessServiceReq(int32_t group_id, EnumAccessServiceType action_type,
                                        AccessServiceCallback action) {
  // JoinGame is sent as 1 and QuitGame as 2. The callback stays in the client: it is not called
  // here, but shared with the event for a listener to run.
  Ask(CLGTAccessServiceReq{.group_id = group_id, .action = static_cast<int32_t>(action_type)},
      AccessServiceAsked{.ActionType = action_type, .Action = Shared(std::move(action)), .GroupId = group_id},
      WaitScreen::Yes);
}

void GateRequests::SendLastGameQueryReq() { Ask(CLPFLastGameQueryReq{}, msg_type::NET_LAST_GAME_QUERY_ACK); }

void GateRequests::SendLogoutReq() { Tell(CLPFLogoutReq{}); }

}  // namespace coral
