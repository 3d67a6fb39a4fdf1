// What a guild pays out: the red-packet pool that its members' catches fill and from which they grab gold a few times
// a day, with its ranking, and the chairman's daily welfare from the guild's contribution. The guilds that exist
// from the start have a pool, grabs and contribution of their members.
#pragma once

#include <map>

#include "net/protocol/platform/guild_benefits.h"
#include "sandbox/feature.h"

namespace coral::sandbox {

class GuildBenefitsFeature final : public Feature {
 public:
  struct Pool {
    int64_t today_pool = 0;
    int64_t past_pool = 0;
    int64_t today_give_out = 0;
    int32_t total_packet_count = 0;
    int32_t left_packet_count = 0;
    int64_t contribute = 0;
    int64_t welfare_fetched_day = -1;
  };
  // A member's day: the catches that unlock grabs, and the grabs made.
  struct Day {
    int32_t donate_num = 0;
    int32_t grabbed_count = 0;
  };
  // A member's grabs so far, which the ranking orders.
  struct Grabs {
    int32_t grab_count = 0;
    int64_t total_grab_result = 0;
  };

  // The chairman's share of the contribution, in percent.
  static constexpr int64_t kWelfarePercent = 5;

  explicit GuildBenefitsFeature(Sandbox& sandbox);

  void OnStart() override;

  Pool& PoolOf(int32_t guild_id) { return pools_[guild_id]; }
  Day& DayOf(Account& account) { return Daily<Day>(account); }
  Grabs& GrabsOf(Account& account) { return account.State<Grabs>(); }
  int64_t WelfareOf(const Pool& pool) const { return pool.contribute * kWelfarePercent / 100; }
  bool WelfareFetched(const Pool& pool) const { return pool.welfare_fetched_day == sandbox_.Today(); }

 private:
  static constexpr int kNoGuild = 1;
  static constexpr int kNotChairman = 2;
  static constexpr int kAlreadyFetched = 3;
  static constexpr int kNoWelfare = 4;
  static constexpr int kNoGrabLeft = 2;
  static constexpr int kPoolEmpty = 3;

  CLPFGuildQueryRedPacketInfoAck Info(Account& player, const CLPFGuildQueryRedPacketInfoReq&);
  CLPFGuildQueryRedPacketRankAck Rank(Account& player, const CLPFGuildQueryRedPacketRankReq&);
  CLPFGuildActRedPacketAck Grab(Account& player, const CLPFGuildActRedPacketReq&);
  CLPFGuildQueryWelfareAck Welfare(Account& player, const CLPFGuildQueryWelfareReq&);
  CLPFGuildFetchWelfareAck FetchWelfare(Account& player, const CLPFGuildFetchWelfareReq&);

  int32_t GuildIdOf(Account& account) const;
  int32_t GrabsLeft(Account& account);
  int64_t Left(const Pool& pool) const { return pool.today_pool + pool.past_pool - pool.today_give_out; }

  std::map<int32_t, Pool> pools_;
};

}  // namespace coral::sandbox
