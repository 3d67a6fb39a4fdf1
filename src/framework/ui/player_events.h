// The player profile's level, looks and standing have changed. Scripts see these names, so their odd spellings stay.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/event.h"
#include "framework/core/msg_type.h"

namespace kxproto {
struct CLPFItemInfo;
}  // namespace kxproto

namespace coral::msg_type {

CORAL_EVENT(CLIENT_PLAYER_FORGE);
CORAL_EVENT(CLIENT_PLAYER_HEADID);
CORAL_EVENT(CLIENT_PLAYER_NICKNAME);
CORAL_EVENT(CLIENT_PLAYER_VIPLEVEL);
CORAL_EVENT(CLIENT_PLAYER_GUILDID);
CORAL_EVENT(CLIENT_PLAYER_LEVEL);
CORAL_EVENT(CLIENT_PLAYER_LEVELEXP);

}  // namespace coral::msg_type

namespace coral {

// The profile sends each.
struct HeadChanged : ValueChange<int32_t> {
  static constexpr std::string_view kName = msg_type::CLIENT_PLAYER_HEADID;
};
struct NicknameChanged : ValueChange<std::string> {
  static constexpr std::string_view kName = msg_type::CLIENT_PLAYER_NICKNAME;
};

struct GuildIdChanged {
  static constexpr std::string_view kName = msg_type::CLIENT_PLAYER_GUILDID;
  CORAL_FIELDS((int32_t, NewValue))
};

// Also when only the experience moved: the last field says whether the level did.
struct VipLevelChanged {
  static constexpr std::string_view kName = msg_type::CLIENT_PLAYER_VIPLEVEL;
  CORAL_FIELDS((int32_t, VIPLevel)(int64_t, VIPLevelExp)(bool, VIPLevelChange))
};

struct LevelExpChanged {
  static constexpr std::string_view kName = msg_type::CLIENT_PLAYER_LEVELEXP;
  CORAL_FIELDS((int64_t, Exp))
};

// With what the new level gives.
struct LevelChanged {
  static constexpr std::string_view kName = msg_type::CLIENT_PLAYER_LEVEL;
  CORAL_FIELDS((int32_t, Level)(std::shared_ptr<const std::vector<kxproto::CLPFItemInfo>>, Rewards))
};

}  // namespace coral
