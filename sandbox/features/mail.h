// The mailbox: system mail with attachments, read, fetched and removed; a newcomer finds a few letters of welcome.
#pragma once

#include <string>
#include <vector>

#include "net/protocol/platform/mail.h"
#include "sandbox/feature.h"

namespace coral::sandbox {

class MailFeature final : public Feature {
 public:
  struct Mailbox {
    bool seeded = false;
    std::vector<CLPFMailInfo> mails;  // the newest first
  };

  static constexpr int8_t kUnread = 1;
  static constexpr int8_t kReadWithItems = 2;
  static constexpr int8_t kDone = 3;
  // What a new account finds: the welcome and the day's letters, three of them with attachments.
  static constexpr int kNewcomerMails = 5;

  explicit MailFeature(Sandbox& sandbox);

  void AddLoginExtras(Account& account, ValueMap& extras) override;

  // Delivers a new mail, with the notice when its owner is online.
  const CLPFMailInfo& Send(Account& account, std::string title, std::string content, const Items& items = {});
  // The mailbox, seeded on first use.
  Mailbox& BoxOf(Account& account);
  // For tests of long lists: the mailbox holds that many letters of the usual kinds instead, an older one every hour
  // and a half, and every fourth one read.
  void FillWith(Account& account, int count);

 private:
  static constexpr int kNoSuchMail = 1;
  static constexpr int kAlreadyFetched = 2;
  static constexpr int kExpired = 3;
  static constexpr int kFetchFirst = 2;
  static constexpr int8_t kRemoveGiven = 1;
  static constexpr int8_t kRemoveFinished = 2;

  CLPFMailBatchQueryContentAck Contents(Account& player, const CLPFMailBatchQueryContentReq& request);
  CLPFMailAccessAck Access(Account& player, const CLPFMailAccessReq& request);
  CLPFMailFetchItemAck Fetch(Account& player, const CLPFMailFetchItemReq& request);
  CLPFMailRemoveAck Remove(Account& player, const CLPFMailRemoveReq& request);

  CLPFMailInfo& Make(Mailbox& box, std::string title, std::string content, const Items& items, uint32_t received);
  CLPFMailInfo* Find(Mailbox& box, int32_t id);
  int8_t HasUnread(Account& account);
  // Letters of the newcomer's kinds or of every kind, the first on top, each older than the one above it.
  void Seed(Mailbox& box, int count, bool newcomer);

  int32_t next_id_ = 1;
};

}  // namespace coral::sandbox
