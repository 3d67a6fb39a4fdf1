// Gifts: a player sends gold, as gifts of the gift table, to another player by mail; the sender sees what was sent
// and whether it has been fetched, and a businessman can take back what has not.
#pragma once

#include <cstdint>
#include <vector>

#include "net/protocol/platform/mail.h"
#include "sandbox/feature.h"

namespace coral::sandbox {

class MailGiftsFeature final : public Feature {
 public:
  struct Sent {
    int64_t record_number = 0;
    int32_t receiver = 0;
    int32_t mail_id = 0;
    int64_t gold = 0;
    uint32_t timestamp = 0;
    bool recalled = false;
  };
  struct Gifts {
    std::vector<Sent> sent;  // the oldest first
  };

  explicit MailGiftsFeature(Sandbox& sandbox);

 private:
  CLPFMailGiftSendAck Send(Account& player, const CLPFMailGiftSendReq& request);
  CLPFMailGiftLogQueryAck QueryLog(Account& player, const CLPFMailGiftLogQueryReq&);
  CLPFMailGiftRecallAck Recall(Account& player, const CLPFMailGiftRecallReq& request);
  // 0 not fetched yet, 1 fetched, 2 taken back.
  int32_t StatusOf(const Sent& sent);
  const CLPFMailInfo* MailOf(const Sent& sent);

  int64_t next_record_ = 1;
};

}  // namespace coral::sandbox
