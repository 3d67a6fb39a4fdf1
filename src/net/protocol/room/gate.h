// The gate's messages: the handshake, the login, the keep-alive and joining an inner game's servers. The login's reply
// is in login_reply.h.
#pragma once

#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLGTHandAck;
struct CLGTLoginAck;
struct CLGTAccessServiceAck;

// clang-format off
struct CLGTHandReq {
  static constexpr uint16_t mid = kGateModule, pid = 0;
  using Ack = CLGTHandAck;
  CORAL_FIELDS(
    (uint32_t, platform)  // 1 iPhone, 2 Android, 3 other, 4 Linux, 5 macOS
    (uint32_t, product)
    (uint32_t, version)
    (std::string, device, MaxBytes{64})
    (std::string, channel, MaxBytes{32})
    (std::string, country, MaxBytes{16})
    (std::string, language, MaxBytes{16})
  )
};

struct CLGTHandAck {
  static constexpr uint16_t mid = kGateModule, pid = 1;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, payload)
    (int32_t, random_key)  // scrambles the token of the login that follows
  )
};

// The server is about to close the connection.
struct CLGTDisconnectNtf {
  static constexpr uint16_t mid = kGateModule, pid = 2;
  CORAL_FIELDS(
    (uint8_t, code)  // selects the text to show; 0 has none
  )
};

struct CLGTLoginReq {
  static constexpr uint16_t mid = kGateModule, pid = 3;
  using Ack = CLGTLoginAck;
  CORAL_FIELDS(
    (uint8_t, login_type)  // 1 guest, 2 phone account, 4 WeChat
    (std::string, token, MaxBytes{256})  // scrambled: the credential, a comma and the install token
    (std::string, ip, MaxBytes{30})
    (std::string, region, MaxBytes{256})
    (int32_t, pc_type)  // the handshake's platform code again
  )
};

struct CLGTAdminLoginReq {
  static constexpr uint16_t mid = kGateModule, pid = 4;
  CORAL_FIELDS((int32_t, user_id))
};

struct CLGTAccessServiceReq {
  static constexpr uint16_t mid = kGateModule, pid = 6;
  using Ack = CLGTAccessServiceAck;
  CORAL_FIELDS(
    (int32_t, group_id)
    (int32_t, action)  // 1 joins the server group, 2 leaves it
    (std::string, app_id, MaxBytes{64})
  )
};

struct CLGTAccessServiceAck {
  static constexpr uint16_t mid = kGateModule, pid = 7;
  CORAL_FIELDS(
    (int8_t, errcode)
    (std::string, game_data, MaxBytes{4096})  // what the inner game needs to resume, if anything
  )
};

struct CLGTKeepAlive {
  static constexpr uint16_t mid = kGateModule, pid = 8;
  CORAL_FIELDS()
};
// clang-format on

}  // namespace kxproto
