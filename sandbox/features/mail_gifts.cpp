/*
 * Turns a sender's gold into a mail attachment and keeps a record of it in the sender's own state,
 * so that the gift can be listed and taken back later. Sending checks the request, takes the gold,
 * mails it and then stores the receiver's and mail's ids. Whether a gift was fetched is not
 * stored: each query looks the mail up again in the receiver's mailbox.
 */
#include "sandbox/features/mail_gifts.h"

#include <algorithm>
#include <limits>

#include "base/format.h"
#include "content/tables/shop_tables.h"
#include "sandbox/features/mail.h"
#include "sandbox/roster.h"

namespace coral::sandbox {
namespace {

constexpr int kGiftNoSuchPlayer = 1;
constexpr int kGiftTooPoor = 2;
constexpr int kGiftToSelf = 3;
constexpr int kBadCount = 4;
// Answer codes count from 1 again for each request, so the same number means different things to a
// sender and to a recall.
constexpr int kNoSuchRecord = 1;
constexpr int kGiftAlreadyFetched = 2;
constexpr int kNotAllowed = 3;
constexpr int32_t kNotFetched = 0;
constexpr int32_t kFetched = 1;
constexpr int32_t kRecalled = 2;
constexpr size_t kLogLength = CLPFMailGiftLogQueryAck::kLogArrayMaxLength;

}  // namespace

MailGiftsFeature::MailGiftsFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&MailGiftsFeature::Send);
  On(&MailGiftsFeature::QueryLog);
  On(&MailGiftsFeature::Recall);
}

CLPFMailGiftSendAck MailGiftsFeature::Send(Account& player, const CLPFMailGiftSendReq& request) {
  Account* receiver = sandbox_.GetRoster().Find(request.dest_user_id);
  Require(receiver != nullptr, kGiftNoSuchPlayer);
  Require(receiver != &player, kGiftToSelf);
  Require(!request.gift_array.empty(), kBadCount);
  int64_t gold = 0;
  for (const CLPFMailGiftData& gift : request.gift_array) {
    const auto row = TableOf<TMailGift>().GetRow(gift.id);
    Require(row && !row->Items.empty() && row->Items[0].ItemCount > 0 && gift.amount > 0, kBadCount);
    const int64_t value = row->Items[0].ItemCount;
    // Dividing the room that is left keeps the sum itself from overflowing. With a limit of 100,
    // 40 already summed and a value of 25, (100 - 40) / 25 allows 2; an amount of 3 would reach
    // 115 and is refused.
    Require(gift.amount <= (std::numeric_limits<int64_t>::max() - gold) / value, kBadCount);
    gold += gift.amount * value;
  }
  // Gold leaves the sender after the whole list has passed, so a bad entry at the end costs
  // nothing.
  Require(Take(player, {ItemInfo::Of(kGoldItem, gold)}), kGiftTooPoor);
  const CLPFMailInfo& mail = sandbox_.Get<MailFeature>().Send(
      *receiver, "好友赠礼", Format("{0}（ID:{1}）送给您一份礼物", player.nickname, player.user_id),
      {ItemInfo::Of(kGoldItem, gold)});
  // Ids are kept rather than pointers, since mailboxes change between this call and a later
  // lookup.
  player.State<Gifts>().sent.push_back({.record_number = next_record_++,
                                        .receiver = receiver->user_id,
                                        .mail_id = mail.id,
                                        .gold = gold,
                                        .timestamp = sandbox_.NowSeconds()});
  return {};
}

// The pointer leads into the mailbox's vector and holds until that vector changes; null means that
// the receiver or the mail is gone.
const CLPFMailInfo* MailGiftsFeature::MailOf(const Sent& sent) {
  Account* receiver = sandbox_.GetRoster().Find(sent.receiver);
  if (!receiver) return nullptr;
  const auto& mails = sandbox_.Get<MailFeature>().BoxOf(*receiver).mails;
  const auto mail = std::ranges::find(mails, sent.mail_id, &CLPFMailInfo::id);
  return mail == mails.end() ? nullptr : &*mail;
}

int32_t MailGiftsFeature::StatusOf(const Sent& sent) {
  // This must come first: a recall erases the mail, and a missing mail would otherwise count as
  // fetched.
  if (sent.recalled) return kRecalled;
  const CLPFMailInfo* mail = MailOf(sent);
  // A mail that is gone was fetched and removed.
  return mail && mail->state != MailFeature::kDone ? kNotFetched : kFetched;
}

CLPFMailGiftLogQueryAck MailGiftsFeature::QueryLog(Account& player, const CLPFMailGiftLogQueryReq&) {
  const auto& sent = player.State<Gifts>().sent;
  CLPFMailGiftLogQueryAck ack;
  // Walking backwards puts the newest gift on top and lets the oldest fall off once the log is
  // full.
  for (auto entry = sent.rbegin(); entry != sent.rend() && ack.log_array.size() < kLogLength; ++entry) {
    const Account* receiver = sandbox_.GetRoster().Find(entry->receiver);
    ack.log_array.push_back({.refer_user_id = entry->receiver,
                             .refer_nickname = receiver ? receiver->nickname : std::string(),
                             .item = {kGoldItem.id, kGoldItem.sub_id, entry->gold},
                             .timestamp = entry->timestamp,
                             .status = StatusOf(*entry),
                             .recordNumber = entry->record_number});
  }
  return ack;
}

CLPFMailGiftRecallAck MailGiftsFeature::Recall(Account& player, const CLPFMailGiftRecallReq& request) {
  Require(player.is_businessman, kNotAllowed);
  auto& sent = player.State<Gifts>().sent;
  // The search covers the caller's own gifts, so another player's record number is answered as
  // unknown.
  const auto entry = std::ranges::find(sent, request.recordNumber, &Sent::record_number);
  Require(entry != sent.end() && !entry->recalled, kNoSuchRecord);
  // A status of not fetched also proves that the receiver and the mail were both found, which the
  // dereference below relies on.
  Require(StatusOf(*entry) == kNotFetched, kGiftAlreadyFetched);
  Account* receiver = sandbox_.GetRoster().Find(entry->receiver);
  auto& mails = sandbox_.Get<MailFeature>().BoxOf(*receiver).mails;
  std::erase_if(mails, [&](const CLPFMailInfo& mail) { return mail.id == entry->mail_id; });
  Push(*receiver, CLPFMailDeleteNtf{.mail_id = entry->mail_id});
  // The mark blocks a second refund: repeating the request ends with kNoSuchRecord.
  entry->recalled = true;
  Give(player, {ItemInfo::Of(kGoldItem, entry->gold)});
  return {.recordNumber = request.recordNumber};
}

}  // namespace coral::sandbox
