// What the platform announces to everybody.
#pragma once

#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLPFSubGamesOnlineCountAck;

// clang-format off
struct CLPFMessageBroadcastNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 94;
  CORAL_FIELDS(
    (int32_t, type)  // 12 starts a repeating notice and 13 withdraws it; any other selects a text to show once
    (std::string, content, MaxBytes{4096})  // a JSON array of the notice's arguments
  )
};

struct CLPFRoomGoldUpdateNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 95;
  CORAL_FIELDS(
    (int32_t, groupId)
    (int64_t, Score)
  )
};

struct CLPFAnnouncementChangedNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 138;
  CORAL_FIELDS(
    (int8_t, content_type)  // only 0 concerns the client
  )
};

// A new configuration package is ready to be downloaded.
struct CLPFClientConfigPublishNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 149;
  CORAL_FIELDS((std::string, md5, MaxBytes{40}))
};

struct CLPFSubGamesOnlineCountReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 150;
  using Ack = CLPFSubGamesOnlineCountAck;
  CORAL_FIELDS()
};

struct CLPFSubGamesOnlineCountInfo {
  CORAL_FIELDS(
    (int32_t, group_id)
    (int32_t, service_id)
    (int32_t, online_count)
  )
};

struct CLPFSubGamesOnlineCountAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 151;
  static constexpr int32_t kArrayMaxLength = 100;
  CORAL_FIELDS(
    (uint8_t, array_len)
    (std::vector<CLPFSubGamesOnlineCountInfo>, array, Counted{self.array_len, kArrayMaxLength})
  )
};

struct CLPFDdzMatchStartingNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 222;
  CORAL_FIELDS(
    (int32_t, config_id)
    (int32_t, left_time)
  )
};

struct CLPFBroadcastPositionChangeNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 229;
  CORAL_FIELDS((int32_t, groupId))
};
// clang-format on

}  // namespace kxproto
