// The hub's log of the guild warehouse, a page at a time: a member sees only their own lines, the chairman all. A
// screen that uses it includes this header and calls `GuildJournals()`; guild_journal_hub.cpp defines it.
#pragma once

#include <cstdint>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace KXPROTO {
struct CLPFGuildBagLog;
struct CLPFGuildBagQueryLogAck;
}  // namespace KXPROTO

namespace coral {

struct GuildBagLogAsked;

class GuildJournalHub : public HubFeature {
 public:
  void SendGuildBagQueryLog(int32_t operation_type);
  int32_t HouseJournalPage = 0;
  const std::vector<KXPROTO::CLPFGuildBagLog>& GetGuildBagLogsList() const { return guildBagLogsList; }

 protected:
  GuildJournalHub();
  ~GuildJournalHub() override;
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  void OnGuildBagQueryLog(const KXPROTO::CLPFGuildBagQueryLogAck& ack, const GuildBagLogAsked& echo);

  std::vector<KXPROTO::CLPFGuildBagLog> guildBagLogsList;
  bool guildBagLogsEnded = false;  // the last page came back short
};

GuildJournalHub& GuildJournals();

}  // namespace coral
