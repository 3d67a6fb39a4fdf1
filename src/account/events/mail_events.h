// The mail's and the gifts' events. Scripts see these names, so their odd spellings stay.
#pragma once

#include <cstdint>

#include "framework/core/event.h"
#include "framework/core/msg_type.h"

namespace coral::msg_type {

CORAL_EVENT(CLIENT_ALL_MAIL_ACK);
CORAL_EVENT(CLIENT_MAIL_REFRESH);
CORAL_EVENT(CLIENT_MAIL_OPEN);
CORAL_EVENT(CLIENT_MAIL_FETCH);
CORAL_EVENT(CLIENT_MAIL_SEND_ACK);
CORAL_EVENT(CLIENT_REDDOT_MAIL_REFRESH);
CORAL_EVENT(CLIENT_MAIL_GIFT_SEND_ACK);
CORAL_EVENT(CLIENT_MAIL_GIFT_LOG_QUERY_ACK);
CORAL_EVENT(CLIENT_MAIL_GIFT_RECALL_ACK);
CORAL_EVENT(NET_QUERY_ALL_MAIL);
CORAL_EVENT(NET_MAIL_CONTENT_ACK);
CORAL_EVENT(NET_MAIL_ACCESS_ACK);
CORAL_EVENT(NET_MAIL_FETCH_ACK);
CORAL_EVENT(NET_MAIL_REMOVE_ACK);
CORAL_EVENT(NET_MAIL_ARRIVE_NTF);
CORAL_EVENT(NET_MAIL_DELETE_NTF);
CORAL_EVENT(NET_MAIL_SEND_ACK);
CORAL_EVENT(NET_MAIL_GIFT_SEND_ACK);
CORAL_EVENT(NET_MAIL_GIFT_LOG_QUERY_ACK);
CORAL_EVENT(NET_MAIL_GIFT_RECALL_ACK);

}  // namespace coral::msg_type

namespace coral {

// What a request leaves on its reply's event, under the names that scripts read.
struct MailAccessAsked {
  static constexpr std::string_view kName = msg_type::NET_MAIL_ACCESS_ACK;
  CORAL_FIELDS((int32_t, accessId))
};

struct MailFetchAsked {
  static constexpr std::string_view kName = msg_type::NET_MAIL_FETCH_ACK;
  CORAL_FIELDS((int32_t, fetchId))
};

}  // namespace coral
