/*
 * Keeps a mailbox for each account, newest letter first, and serves the list, read, fetch and
 * remove requests on it. The handlers reach a mailbox through BoxOf, which fills it with starter
 * letters on first use, and new letters enter through Make, which assigns the id and puts them on
 * top. A letter starts unread; reading moves it to done, or to read-with-items if something is
 * attached, and fetching moves it to done. Only done letters can be removed.
 */
#include "sandbox/features/mail.h"

#include <algorithm>

#include "base/format.h"

namespace coral::sandbox {
namespace {

constexpr uint32_t kMailLifeSeconds = 30 * 86'400;
// Ninety minutes between neighbouring seeded letters.
constexpr uint32_t kSeedSpacingSeconds = 5'400;
constexpr size_t kMaxIds = CLPFMailQueryAllIdsAck::kArrayMaxLength;

struct Letter {
  const char* title;
  const char* content;
  Items items;
};

// The letters of the seeded mailboxes, the newest first. A newcomer finds those of the first kinds only; a long
// mailbox holds them all, over and over.
struct Letters {
  // Order matters: newcomers get the first newcomer_kinds entries, so inserting a letter near the
  // front changes what they receive.
  std::vector<Letter> all;
  size_t newcomer_kinds;
};

const Letters& TheLetters() {
  // Built on the first call and shared by all mailboxes from then on; Make receives copies of the
  // texts.
  static const Letters kLetters = {
      .all =
          {
              {"欢迎来到珊瑚炮手，新手专属礼包已经送达，祝您在深海中捕获更多的黄金鱼和宝藏！",
               "新手礼包包含金币、钻石和弹头，可以帮助您更快地解锁更高倍数的炮台。",
               {ItemInfo::Of(kGoldItem, 88'888), ItemInfo::Of(kDiamondItem, 20), ItemInfo::Of(kBronzeWarheadItem, 3)}},
              {"每日登录奖励",
               "感谢您今天登录珊瑚炮手，这是为您准备的每日奖励，请查收。",
               {ItemInfo::Of(kGoldItem, 20'000)}},
              {"活动公告", "深海寻宝活动本周末开启，届时捕获黄金鱼可获得双倍积分，敬请期待。", {}},
              {"系统维护补偿",
               "亲爱的玩家，服务器已于今日凌晨完成维护，感谢您的耐心等待。附件是本次维护的补偿，祝您捕鱼愉快！",
               {ItemInfo::Of(kDiamondItem, 50), ItemInfo::Of(kGoldItem, 100'000), ItemInfo::Of(kSilverWarheadItem, 2)}},
              {"版本更新说明", "新版本增加了公会红包与会长福利，修复了部分已知问题。", {}},
              {"排行榜奖励",
               "恭喜您在昨日的金币排行榜中名列前茅，这是您的排名奖励。",
               {ItemInfo::Of(kGoldItem, 50'000)}},
              {"好友赠送", "您的好友向您赠送了金币，快去感谢他吧。", {ItemInfo::Of(kGoldItem, 10'000)}},
          },
      .newcomer_kinds = 5,
  };
  return kLetters;
}

}  // namespace

MailFeature::MailFeature(Sandbox& sandbox) : Feature(sandbox) {
  On<CLPFMailQueryAllIdsReq>([this](Account& player) {
    CLPFMailQueryAllIdsAck reply;
    for (const auto& mail : BoxOf(player).mails) {
      // The reply's array has a fixed maximum. As the box runs from newest to oldest, it is the
      // oldest ids that are left out.
      if (reply.array.size() == kMaxIds) break;
      reply.array.push_back(mail.id);
    }
    return reply;
  });
  On(&MailFeature::Contents);
  On(&MailFeature::Access);
  On(&MailFeature::Fetch);
  On(&MailFeature::Remove);
}

void MailFeature::AddLoginExtras(Account& account, ValueMap& extras) {
  Put(extras, "has_unread_mail", HasUnread(account));
}

MailFeature::Mailbox& MailFeature::BoxOf(Account& account) {
  auto& box = account.State<Mailbox>();
  // The exchange marks the box as seeded and tells whether it already was, so this happens once
  // per account. A bystander's box is marked too but stays empty.
  if (!std::exchange(box.seeded, true) && !account.is_bystander) Seed(box, kNewcomerMails, true);
  return box;
}

void MailFeature::FillWith(Account& account, int count) {
  // Going through BoxOf first sets the seeded flag; otherwise the next access would add the
  // newcomer letters on top of these.
  Mailbox& box = BoxOf(account);
  box.mails.clear();
  Seed(box, count, false);
}

const CLPFMailInfo& MailFeature::Send(Account& account, std::string title, std::string content, const Items& items) {
  // The result refers to the letter inside the mailbox, not to a copy, so it should not be kept
  // across later changes to the box.
  const CLPFMailInfo& mail = Make(BoxOf(account), std::move(title), std::move(content), items, sandbox_.NowSeconds());
  Push(account, CLPFMailArriveNtf{.mail_info = mail});
  return mail;
}

// Reading the contents does not change a letter's state; only Access does that. Ids that are not
// found are reported back in invalid_array instead of failing the whole request.
CLPFMailBatchQueryContentAck MailFeature::Contents(Account& player, const CLPFMailBatchQueryContentReq& request) {
  CLPFMailBatchQueryContentAck reply;
  Mailbox& box = BoxOf(player);
  for (const int32_t id : request.array) {
    if (const CLPFMailInfo* mail = Find(box, id)) {
      reply.result_array.push_back(*mail);
    } else {
      reply.invalid_array.push_back(id);
    }
  }
  return reply;
}

CLPFMailAccessAck MailFeature::Access(Account& player, const CLPFMailAccessReq& request) {
  // Only an unread letter changes, so opening one again cannot reopen a finished one. An unknown
  // id is no error; the reply just carries the current unread flag.
  if (CLPFMailInfo* mail = Find(BoxOf(player), request.mail_id); mail && mail->state == kUnread) {
    mail->state = mail->items.empty() ? kDone : kReadWithItems;
  }
  return {.has_unread_mail = HasUnread(player)};
}

CLPFMailFetchItemAck MailFeature::Fetch(Account& player, const CLPFMailFetchItemReq& request) {
  CLPFMailInfo* mail = Find(BoxOf(player), request.mail_id);
  Require(mail != nullptr, kNoSuchMail);
  Require(mail->state != kDone && !mail->items.empty(), kAlreadyFetched);
  Require(mail->expire_time > sandbox_.NowSeconds(), kExpired);
  // Set before the items are given, so a second fetch fails the state check above. The letter need
  // not have been opened first, and it keeps its item list for display and for the reply.
  mail->state = kDone;
  Items items;
  for (const auto& item : mail->items) items.push_back(FromWire(item));
  Give(player, items);
  return {.items = mail->items, .has_unread_mail = HasUnread(player)};
}

CLPFMailRemoveAck MailFeature::Remove(Account& player, const CLPFMailRemoveReq& request) {
  Mailbox& box = BoxOf(player);
  std::vector<int32_t> removed;
  if (request.remove_type == kRemoveGiven) {
    // All the ids are checked before anything is erased, so one unknown or unfinished letter fails
    // the request and leaves the box whole.
    for (const int32_t id : request.remove_ids) {
      const CLPFMailInfo* mail = Find(box, id);
      Require(mail != nullptr, kNoSuchMail);
      Require(mail->state == kDone, kFetchFirst);
    }
    removed = request.remove_ids;
  } else if (request.remove_type == kRemoveFinished) {
    for (const auto& mail : box.mails) {
      if (mail.state == kDone) removed.push_back(mail.id);
    }
  }
  std::erase_if(box.mails, [&](const CLPFMailInfo& mail) { return std::ranges::count(removed, mail.id) > 0; });
  // Shortens only the reply. It has to follow the erase, since cutting the list earlier would
  // leave finished letters in the box.
  if (removed.size() > CLPFMailRemoveAck::kRemovedIdsMaxLength) {
    removed.resize(CLPFMailRemoveAck::kRemovedIdsMaxLength);
  }
  return {.has_unread_mail = HasUnread(player), .removed_ids = removed};
}

CLPFMailInfo& MailFeature::Make(Mailbox& box, std::string title, std::string content, const Items& items,
                                uint32_t received) {
  // Ids come from one counter for the whole feature, so no two mailboxes share an id.
  CLPFMailInfo mail{.id = next_id_++,
                    .type = 1,
                    .title = std::move(title),
                    .content = std::move(content),
                    .items = ToWire(items),
                    .state = kUnread,
                    .receive_time = received,
                    .expire_time = received + kMailLifeSeconds};
  box.mails.insert(box.mails.begin(), std::move(mail));
  return box.mails.front();
}

CLPFMailInfo* MailFeature::Find(Mailbox& box, int32_t id) {
  const auto found = std::ranges::find(box.mails, id, &CLPFMailInfo::id);
  return found == box.mails.end() ? nullptr : &*found;
}

int8_t MailFeature::HasUnread(Account& account) {
  // Going through BoxOf means that the login extras alone are enough to seed a new account's
  // mailbox, and its letters then count as unread.
  return std::ranges::any_of(BoxOf(account).mails, [](const auto& mail) { return mail.state == kUnread; }) ? 1 : 0;
}

// Oldest first, so that the first letter ends up on top. In a long mailbox every fourth one has been read already.
void MailFeature::Seed(Mailbox& box, int count, bool newcomer) {
  const uint32_t now = sandbox_.NowSeconds();
  const Letters& letters = TheLetters();
  const size_t kinds = newcomer ? letters.newcomer_kinds : letters.all.size();
  for (int index = count - 1; index >= 0; --index) {
    // Wraps round when count exceeds the number of kinds: with seven letters, index 9 uses letter
    // 2.
    const Letter& letter = letters.all[static_cast<size_t>(index) % kinds];
    // Index 0 is received now and index 4 is dated 21,600 seconds, or six hours, earlier. The
    // expiry time moves back with it.
    CLPFMailInfo& mail = Make(box, letter.title, letter.content, letter.items, now - index * kSeedSpacingSeconds);
    // Hits indexes 3, 7, 11 and so on. Index 3 has items attached and becomes read-with-items;
    // index 11 wraps to letter 4, which has none, and becomes done.
    if (!newcomer && index % 4 == 3) mail.state = letter.items.empty() ? kDone : kReadWithItems;
  }
}

}  // namespace coral::sandbox
