// The mailbox, and the gifts that players send through it.
#pragma once

#include "net/protocol/platform/item_info.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLPFMailQueryAllIdsAck;
struct CLPFMailBatchQueryContentAck;
struct CLPFMailAccessAck;
struct CLPFMailFetchItemAck;
struct CLPFMailRemoveAck;
struct CLPFMailGiftSendAck;
struct CLPFMailGiftLogQueryAck;
struct CLPFMailGiftRecallAck;

// clang-format off
struct CLPFMailQueryAllIdsReq {
  // Reading the mailbox takes two steps: this request gets the ids, and
  // CLPFMailBatchQueryContentReq then turns ids into mails.
  static constexpr uint16_t mid = kPlatformModule, pid = 34;
  using Ack = CLPFMailQueryAllIdsAck;
  CORAL_FIELDS()
};

struct CLPFMailQueryAllIdsAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 35;
  // Ten times the limit of one content query, so a long list must be split: 250 ids need three
  // batches, of 100, 100 and 50.
  static constexpr int32_t kArrayMaxLength = 1000;
  CORAL_FIELDS(
    (int32_t, len)
    (std::vector<int32_t>, array, Counted{self.len, kArrayMaxLength})
  )
};

struct CLPFMailBatchQueryContentReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 36;
  using Ack = CLPFMailBatchQueryContentAck;
  static constexpr int32_t kArrayMaxLength = 100;
  // The language goes with each batch, so every batch of one mailbox should name the same one if
  // the texts are to match.
  CORAL_FIELDS(
    (int32_t, len)
    (std::vector<int32_t>, array, Counted{self.len, kArrayMaxLength})
    (std::string, language, MaxBytes{16})
  )
};

// Shared by the content reply and CLPFMailArriveNtf, so a change of its fields alters both
// messages.
struct CLPFMailInfo {
  static constexpr int32_t kItemsMaxLength = 10;
  CORAL_FIELDS(
    (int32_t, id)
    (int8_t, type)
    (std::string, title, MaxBytes{256})
    (std::string, content, MaxBytes{512})
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
    (int8_t, state)  // 1 unread, 2 read with goods still to fetch, 3 done
    (uint32_t, receive_time)  // Unix seconds
    (uint32_t, expire_time)
  )
};

struct CLPFMailBatchQueryContentAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 37;
  static constexpr int32_t kInvalidArrayMaxLength = 100;
  static constexpr int32_t kResultArrayMaxLength = 100;
  // Ids asked for can come back in either list. Of five ids with two mails gone, invalid_len is 2
  // and result_len is 3, so match the results by their id and not by their position in the
  // request.
  CORAL_FIELDS(
    (int32_t, invalid_len)
    // mails that no longer exist
    (std::vector<int32_t>, invalid_array, Counted{self.invalid_len, kInvalidArrayMaxLength})
    (int32_t, result_len)
    (std::vector<CLPFMailInfo>, result_array, Counted{self.result_len, kResultArrayMaxLength})
  )
};

struct CLPFMailAccessReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 38;
  using Ack = CLPFMailAccessAck;
  CORAL_FIELDS((int32_t, mail_id))
};

struct CLPFMailAccessAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 39;
  // Neither an errcode nor the mail's id is returned, just the state of the unread mark. The
  // caller must remember which mail it opened.
  CORAL_FIELDS((int8_t, has_unread_mail))
};

struct CLPFMailFetchItemReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 40;
  using Ack = CLPFMailFetchItemAck;
  CORAL_FIELDS((int32_t, mail_id))
};

struct CLPFMailFetchItemAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 41;
  // The same limit as the items of one CLPFMailInfo. If that one is raised, raise this as well, or
  // a full mail could hold more than its fetch reply may list.
  static constexpr int32_t kItemsMaxLength = 10;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
    (int8_t, has_unread_mail)
  )
};

struct CLPFMailRemoveReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 42;
  using Ack = CLPFMailRemoveAck;
  // Equal to the limit of the id list, so a whole mailbox fits in one removal.
  static constexpr int32_t kRemoveIdsMaxLength = 1000;
  CORAL_FIELDS(
    (int8_t, remove_type)
    (int32_t, remove_len)
    (std::vector<int32_t>, remove_ids, Counted{self.remove_len, kRemoveIdsMaxLength})
  )
};

struct CLPFMailRemoveAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 43;
  static constexpr int32_t kRemovedIdsMaxLength = 1000;
  // The reply lists the ids that went. Drop these from the local list, not the ones asked for,
  // because the two may differ.
  CORAL_FIELDS(
    (int8_t, errcode)
    (int8_t, has_unread_mail)
    (int32_t, removed_len)
    (std::vector<int32_t>, removed_ids, Counted{self.removed_len, kRemovedIdsMaxLength})
  )
};

struct CLPFMailArriveNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 44;
  // The complete mail comes with the notice, so no content query is needed to show it.
  CORAL_FIELDS((CLPFMailInfo, mail_info))
};

struct CLPFMailDeleteNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 45;
  CORAL_FIELDS((int32_t, mail_id))
};

struct CLPFMailGiftData {
  // This id selects a gift row. It is neither a mail id nor the recordNumber used for a recall.
  CORAL_FIELDS(
    (int32_t, id)  // a row of TMailGift
    (int32_t, amount)
  )
};

struct CLPFMailGiftSendReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 204;
  using Ack = CLPFMailGiftSendAck;
  static constexpr int32_t kGiftArrayMaxLength = 10;
  // The count is an int8_t, which ends at 127. The limit of 10 fits, but one above 127 would need
  // a wider count field.
  CORAL_FIELDS(
    (int8_t, gift_length)
    (std::vector<CLPFMailGiftData>, gift_array, Counted{self.gift_length, kGiftArrayMaxLength})
    (int32_t, dest_user_id)
  )
};

struct CLPFMailGiftSendAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 205;
  // No record number comes back from sending. To recall a gift, the sender first has to find its
  // recordNumber through CLPFMailGiftLogQueryReq.
  CORAL_FIELDS((int8_t, errcode))
};

struct CLPFMailGiftLogQueryReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 206;
  using Ack = CLPFMailGiftLogQueryAck;
  CORAL_FIELDS()
};

struct CLPFMailGiftLogInfo {
  // The recordNumber identifies the entry and is what a recall sends back. A status of 0 marks a
  // gift that has not yet been received.
  CORAL_FIELDS(
    (int32_t, refer_user_id)
    (std::string, refer_nickname, MaxBytes{32})
    (CLPFItemInfo, item)
    (uint32_t, timestamp)
    (int32_t, status)  // 0 not yet received, 1 received, 2 recalled
    (int64_t, recordNumber)
  )
};

struct CLPFMailGiftLogQueryAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 207;
  static constexpr int32_t kLogArrayMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, log_length)
    (std::vector<CLPFMailGiftLogInfo>, log_array, Counted{self.log_length, kLogArrayMaxLength})
  )
};

struct CLPFMailGiftRecallReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 208;
  using Ack = CLPFMailGiftRecallAck;
  // Keep this number in 64 bits all the way from the log entry. It is wider than the int32_t mail
  // ids and could be cut short in a variable meant for those.
  CORAL_FIELDS((int64_t, recordNumber))
};

struct CLPFMailGiftRecallAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 209;
  // The number is returned with the result, so the reply can be matched to its log entry even when
  // several recalls are under way.
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, recordNumber)
  )
};
// clang-format on

}  // namespace kxproto
