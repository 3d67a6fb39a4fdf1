// The vault's events. Scripts see these names, so their odd spellings stay.
#pragma once

#include <memory>
#include <string>

#include "framework/core/event.h"
#include "framework/core/msg_type.h"

namespace coral::msg_type {

// Each CLIENT_ name in this list has a NET_ counterpart with the same ending. They remain separate
// events, and the structs below attach to the NET_ ones only.
CORAL_EVENT(CLIENT_BANK_PASSWORD_INIT_ACK);
CORAL_EVENT(CLIENT_BANK_PASSWORD_VERIFY_ACK);
CORAL_EVENT(CLIENT_BANK_PASSWORD_MODIFY_ACK);
CORAL_EVENT(CLIENT_BANK_PASSWORD_RESET_ACK);
CORAL_EVENT(CLIENT_BANK_ITEM_QUERY_ACK);
CORAL_EVENT(CLIENT_BANK_ITEM_STORE_ACK);
CORAL_EVENT(CLIENT_BANK_ITEM_FETCH_ACK);
CORAL_EVENT(CLIENT_BANK_ITEM_SEND_ACK);
CORAL_EVENT(CLIENT_BANK_ITEM_LOG_QUERY_ACK);
CORAL_EVENT(NET_BANK_PASSWORD_INIT_ACK);
CORAL_EVENT(NET_BANK_PASSWORD_VERIFY_ACK);
CORAL_EVENT(NET_BANK_PASSWORD_MODIFY_ACK);
CORAL_EVENT(NET_BANK_PASSWORD_RESET_ACK);
CORAL_EVENT(NET_BANK_ITEM_QUERY_ACK);
CORAL_EVENT(NET_BANK_ITEM_STORE_ACK);
CORAL_EVENT(NET_BANK_ITEM_FETCH_ACK);
CORAL_EVENT(NET_BANK_ITEM_SEND_ACK);
CORAL_EVENT(NET_BANK_ITEM_LOG_QUERY_ACK);

}  // namespace coral::msg_type

namespace kxproto {
// Declared in its own namespace, because a declaration inside coral would introduce a different
// type. The incomplete type suffices for the shared_ptr in BankItemAsked.
struct CLPFItemInfo;
}  // namespace kxproto

namespace coral {

// What a request leaves on its reply's event, under the names that scripts read.
struct BankPasswordInitAsked {
  static constexpr std::string_view kName = msg_type::NET_BANK_PASSWORD_INIT_ACK;
  // The string is the struct's own copy, so it stays valid after the caller's text is gone. The
  // four password structs have the same field and differ in their kName, which decides the reply
  // that carries it.
  CORAL_FIELDS((std::string, Password))
};

struct BankPasswordVerifyAsked {
  static constexpr std::string_view kName = msg_type::NET_BANK_PASSWORD_VERIFY_ACK;
  CORAL_FIELDS((std::string, Password))
};

struct BankPasswordModifyAsked {
  static constexpr std::string_view kName = msg_type::NET_BANK_PASSWORD_MODIFY_ACK;
  CORAL_FIELDS((std::string, Password))
};

struct BankPasswordResetAsked {
  static constexpr std::string_view kName = msg_type::NET_BANK_PASSWORD_RESET_ACK;
  CORAL_FIELDS((std::string, Password))
};

// The item that a store, fetch or send named.
struct BankItemAsked {
  // This base has no kName and so belongs to no event by itself. The three structs derived from it
  // inherit the field and add the event's name.
  CORAL_FIELDS((std::shared_ptr<const kxproto::CLPFItemInfo>, Item))
};
struct BankItemStoreAsked : BankItemAsked {
  static constexpr std::string_view kName = msg_type::NET_BANK_ITEM_STORE_ACK;
};
struct BankItemFetchAsked : BankItemAsked {
  static constexpr std::string_view kName = msg_type::NET_BANK_ITEM_FETCH_ACK;
};
// A send notes the item but not its recipient, so a listener cannot learn the recipient from this
// struct.
struct BankItemSendAsked : BankItemAsked {
  static constexpr std::string_view kName = msg_type::NET_BANK_ITEM_SEND_ACK;
};

}  // namespace coral
