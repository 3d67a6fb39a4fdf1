// The hub's log of the guild warehouse, a page at a time: a member sees only their own lines, the chairman all. A
// screen that uses it includes this header and calls `GuildJournals()`; guild_journal_hub.cpp defines it.
#pragma once

#include <cstdint>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace kxproto {
struct CLPFGuildBagLog;
struct CLPFGuildBagQueryLogAck;
}  // namespace kxproto

namespace coral {

struct GuildBagLogAsked;

class GuildJournalHub : public HubFeature {
 public:
  void SendGuildBagQueryLog(int32_t operation_type);
  int32_t house_journal_page = 0;
  const std::vector<kxproto::CLPFGuildBagLog>& GetGuildBagLogsList() const { return guild_bag_logs_list_; }

 protected:
  GuildJournalHub();
  ~GuildJournalHub() override;
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  void OnGuildBagQueryLog(const kxproto::CLPFGuildBagQueryLogAck& ack, const GuildBagLogAsked& echo);

  std::vector<kxproto::CLPFGuildBagLog> guild_bag_logs_list_;
  bool guild_bag_logs_ended_ = false;  // the last page came back short
};

GuildJournalHub& GuildJournals();

}  // namespace coral
