// The guild's events. Scripts see these names, so their odd spellings stay.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/event.h"
#include "framework/core/msg_type.h"

namespace coral::msg_type {

// The constants come before the structs because each kName below is a constexpr initialised from
// one of them. A CLIENT_ name and a NET_ name with the same ending are two separate events.
CORAL_EVENT(CLIENT_GUILD_LIST_REFRESH);
CORAL_EVENT(CLIENT_GUILD_BADGE_REFRESH);
CORAL_EVENT(CLIENT_GUILD_MEMBER_REFRESH);
CORAL_EVENT(CLIENT_GUILD_SEARCH_REFRESH);
CORAL_EVENT(CLIENT_GUILD_MEMBER_QUERY_ACK);
CORAL_EVENT(CLIENT_GUILD_BAGITEM_REFRESH);
CORAL_EVENT(CLIENT_GUILD_BAGLOG_REFRESH);
CORAL_EVENT(CLIENT_GUILD_JOINLIST_REFRESH);
CORAL_EVENT(CLIENT_GUILD_UI_REFRESH);
CORAL_EVENT(CLIENT_GUILD_TRYHANDLEJOIN);
CORAL_EVENT(CLIENT_GUILD_HANDLEJOIN_ACK);
CORAL_EVENT(CLIENT_GUILD_EXIT_ACK);
CORAL_EVENT(CLIENT_GUILD_MODIFYINFO_ACK);
CORAL_EVENT(CLIENT_GUILD_QUERYREDPACKET_ACK);
CORAL_EVENT(CLIENT_GUILD_PACKETRANK_REFRESH);
CORAL_EVENT(CLIENT_GUILD_ACTREDPACKET_ACK);
CORAL_EVENT(CLIENT_GUILD_QUERYWELFARE_ACK);
CORAL_EVENT(CLIENT_GUILD_FETCHWELFARE_ACK);
CORAL_EVENT(NET_GUILD_RECOMMENDLIST_ACK);
CORAL_EVENT(NET_GUILD_JOIN_ACK);
CORAL_EVENT(NET_GUILD_QUICKJOIN_ACK);
CORAL_EVENT(NET_GUILD_SEARCH_ACK);
CORAL_EVENT(NET_GUILD_SEARCH2_ACK);
CORAL_EVENT(NET_GUILD_CREATE_ACK);
// Spelled with CUILD, unlike its neighbours. GuildBagAsked takes its kName from this constant, so
// the two must change together.
CORAL_EVENT(NET_CUILD_BAGQUERY_ACK);
CORAL_EVENT(NET_GUILD_BAGQUERYLOG_ACK);
CORAL_EVENT(NET_GUILD_BAGSTORE_ACK);
CORAL_EVENT(NET_GUILD_BAGFETCH_ACK);
CORAL_EVENT(NET_GUILD_QUERYINFO_ACK);
CORAL_EVENT(NET_GUILD_QUERY_MEMBERS_ACK);
CORAL_EVENT(NET_GUILD_MEMBER_QUERY_ACK);
CORAL_EVENT(NET_GUILD_MODIFYINFO_ACK);
CORAL_EVENT(NET_GUILD_KICK_ACK);
CORAL_EVENT(NET_GUILD_QUERYJOIN_ACK);
CORAL_EVENT(NET_GUILD_HANDLEJOIN_ACK);
CORAL_EVENT(NET_GUILD_EXIT_ACK);
CORAL_EVENT(NET_GUILD_UPGRADE_ACK);
CORAL_EVENT(NET_GUILD_QUERY_REDPACKETINFO_ACK);
CORAL_EVENT(NET_GUILD_QUERY_REDPACKETRANK_ACK);
CORAL_EVENT(NET_GUILD_ACTREDPACKET_ACK);
CORAL_EVENT(NET_GUILD_QUERYWELFARE_ACK);
CORAL_EVENT(NET_GUILD_FETCHWELFARE_ACK);

}  // namespace coral::msg_type

namespace coral {

// A declaration is enough here, since the structs below only hold a shared_ptr to the item. Code
// that reads the item's members needs the full definition.
struct ItemInfo;
// The item's type under another name, since the field that holds it is called so.
using BagItemInfo = ItemInfo;

// What a request leaves on its reply's event, under the names that scripts read.
struct GuildRecommendAsked {
  // kName ties the struct to one event, so the fields are found on the reply to this request and
  // no other.
  static constexpr std::string_view kName = msg_type::NET_GUILD_RECOMMENDLIST_ACK;
  CORAL_FIELDS((int32_t, OperationType))
};

struct GuildJoinAsked {
  static constexpr std::string_view kName = msg_type::NET_GUILD_JOIN_ACK;
  CORAL_FIELDS((int32_t, GuildId))
};

struct GuildInfoAsked {
  static constexpr std::string_view kName = msg_type::NET_GUILD_QUERYINFO_ACK;
  // The member names keep the exact case that scripts read, here with a small first letter, so
  // tidying one would break its readers.
  CORAL_FIELDS((bool, isOpenUI))
};

struct GuildBagAsked {
  static constexpr std::string_view kName = msg_type::NET_CUILD_BAGQUERY_ACK;
  CORAL_FIELDS((int32_t, OperationType))
};

struct GuildBagLogAsked {
  static constexpr std::string_view kName = msg_type::NET_GUILD_BAGQUERYLOG_ACK;
  // GuildBagAsked has the same OperationType but no page. Here both values go with the reply's
  // event, so a listener need not remember which page it asked for.
  CORAL_FIELDS((int32_t, OperationType)(int32_t, Page))
};

struct GuildBagStoreAsked {
  static constexpr std::string_view kName = msg_type::NET_GUILD_BAGSTORE_ACK;
  // The pointer is to a const item, so those who share it cannot alter it through this field. The
  // shared ownership keeps the item alive until the last holder lets go, even after the requester
  // is gone.
  CORAL_FIELDS((std::shared_ptr<const BagItemInfo>, ItemInfo))
};

struct GuildBagFetchAsked {
  static constexpr std::string_view kName = msg_type::NET_GUILD_BAGFETCH_ACK;
  // Unlike a store, a fetch also notes a user id beside the item.
  CORAL_FIELDS((std::shared_ptr<const BagItemInfo>, ItemInfo)(int32_t, UserId))
};

}  // namespace coral
