// The account's events: bindings, agents and nicknames. Scripts see these names, so their odd spellings stay.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/event.h"
#include "framework/core/msg_type.h"

namespace coral::msg_type {

CORAL_EVENT(CLIENT_PLAYER_NICKNAME_QUERY_ACK);
CORAL_EVENT(CLIENT_ACCOUNT_BIND_STATE_ACK);
CORAL_EVENT(CLIENT_ACCOUNT_PHONE_BIND_ACK);
CORAL_EVENT(CLIENT_ACCOUNT_PHONE_CHANGE1_ACK);
CORAL_EVENT(CLIENT_ACCOUNT_PHONE_CHANGE2_ACK);
CORAL_EVENT(CLIENT_ACCOUNT_UNIFORM_BIND_ACK);
CORAL_EVENT(CLIENT_ACCOUNT_UNIFORM_UNBIND_ACK);
CORAL_EVENT(CLIENT_AGENT_QUERY_INFO_ACK);
CORAL_EVENT(CLIENT_AGENT_QUERY_SUB_AMOUNT_ACK);
CORAL_EVENT(CLIENT_AGENT_QUERY_SUB_LIST_ACK);
CORAL_EVENT(CLIENT_AGENT_QUERY_USER_ACK);
CORAL_EVENT(NET_MODIFYNICKNAME_ACK);
CORAL_EVENT(NET_ACCOUNT_BIND_STATE_ACK);
CORAL_EVENT(NET_ACCOUNT_PHONE_BIND_ACK);
CORAL_EVENT(NET_ACCOUNT_PHONE_CHANGE1_ACK);
CORAL_EVENT(NET_ACCOUNT_PHONE_CHANGE2_ACK);
CORAL_EVENT(NET_ACCOUNT_UNIFORM_BIND_ACK);
CORAL_EVENT(NET_ACCOUNT_UNIFORM_UNBIND_ACK);
CORAL_EVENT(NET_PLAYER_NICKNAME_QUERY_ACK);
CORAL_EVENT(NET_AGENT_QUERY_INFO_ACK);
CORAL_EVENT(NET_AGENT_QUERY_SUB_AMOUNT_ACK);
CORAL_EVENT(NET_AGENT_QUERY_SUB_LIST_ACK);
CORAL_EVENT(NET_AGENT_QUERY_USER_ACK);

}  // namespace coral::msg_type

#include "net/net_events.h"

namespace coral {

// What a request leaves on its reply's event, under the names that scripts read.
enum class EnumAccessServiceType;

struct ContributionListAsked {
  static constexpr std::string_view kName = msg_type::NET_AGENT_QUERY_SUB_LIST_ACK;
  CORAL_FIELDS((int32_t, Page))
};

struct ContributionUserAsked {
  static constexpr std::string_view kName = msg_type::NET_AGENT_QUERY_USER_ACK;
  CORAL_FIELDS((int32_t, UserId)(int32_t, Page))
};

struct PhoneBindAsked {
  static constexpr std::string_view kName = msg_type::NET_ACCOUNT_PHONE_BIND_ACK;
  CORAL_FIELDS((std::string, Phone))
};

struct PhoneChangeAsked {
  static constexpr std::string_view kName = msg_type::NET_ACCOUNT_PHONE_CHANGE2_ACK;
  CORAL_FIELDS((std::string, Phone))
};

struct UniformBindAsked {
  static constexpr std::string_view kName = msg_type::NET_ACCOUNT_UNIFORM_BIND_ACK;
  CORAL_FIELDS((uint8_t, Type))
};

struct UniformUnbindAsked {
  static constexpr std::string_view kName = msg_type::NET_ACCOUNT_UNIFORM_UNBIND_ACK;
  CORAL_FIELDS((uint8_t, Type))
};

struct NicknameModifyAsked {
  static constexpr std::string_view kName = msg_type::NET_MODIFYNICKNAME_ACK;
  CORAL_FIELDS((std::string, NickName))
};

struct NicknameAsked {
  static constexpr std::string_view kName = msg_type::NET_PLAYER_NICKNAME_QUERY_ACK;
  CORAL_FIELDS((int32_t, UserId))
};

// The hub passes a nickname on, as the content, with the player it names.
struct NicknameAnswered {
  static constexpr std::string_view kName = msg_type::CLIENT_PLAYER_NICKNAME_QUERY_ACK;
  CORAL_FIELDS((std::optional<int32_t>, UserId))
};

// The action is the caller's callback, with the game data that a join brings, or null.
struct AccessServiceAsked {
  static constexpr std::string_view kName = msg_type::NET_ACCESSSERVICE_ACK;
  CORAL_FIELDS((EnumAccessServiceType, ActionType)(std::shared_ptr<const std::function<void(const std::string&)>>,
                                                   Action)(int32_t, GroupId))
};

}  // namespace coral
