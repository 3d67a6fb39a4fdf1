// Guilds: the recommended list, search, applications and quick joining, founding, the members, the chairman's
// handling of applications, removals, the guild's setup and its upgrade. Made-up players fill a few guilds from
// the start, and a newly founded guild soon has some applicants.
#pragma once

#include <map>
#include <vector>

#include "net/protocol/platform/guild.h"
#include "sandbox/feature.h"

namespace coral::sandbox {

// Published when an account becomes a member of a guild, its chairman included.
struct GuildJoined {
  int32_t guild_id;
};

class GuildsFeature final : public Feature {
 public:
  static constexpr int8_t kChairman = 1;
  static constexpr int8_t kMember = 3;

  struct Membership {
    int32_t guild_id = 0;
    int8_t job = 0;
  };
  struct Browsing {
    size_t asked = 0;
  };
  struct Guild {
    CLPFGuildInfo info;
    std::vector<int32_t> members;     // user ids, the chairman first
    std::vector<int32_t> applicants;  // in the order they applied
    std::map<int32_t, uint32_t> applied_at;
  };

  explicit GuildsFeature(Sandbox& sandbox);

  void OnStart() override;
  void AddLoginExtras(Account& account, ValueMap& extras) override;

  std::map<int32_t, Guild>& Guilds() { return guilds_; }
  Guild* Find(int32_t guild_id);
  Guild* GuildOf(Account& account);
  // Makes the player the chairman of a new guild with some members and applicants, as a test arranges it.
  Guild& Found(Account& chairman, std::string name, int32_t icon);
  void AddMember(Guild& guild, Account& account, int8_t job);
  void Apply(Guild& guild, Account& account);

 private:
  static constexpr int kAlreadyInGuild = 1;
  static constexpr int kNameTaken = 2;
  static constexpr int kBadName = 3;
  static constexpr int kTooPoor = 4;
  static constexpr int kTooLow = 5;
  static constexpr int kNoSuchGuild = 1;
  static constexpr int kNoOpenGuild = 2;
  static constexpr int kJoinNoGuild = 2;
  static constexpr int kFull = 3;
  static constexpr int kBelowLimits = 4;
  static constexpr int kAppliedAlready = 5;
  static constexpr int kNotInGuild = 1;
  static constexpr int kNotChairman = 2;
  static constexpr int kApplicationGone = 3;
  static constexpr int kHandleFull = 4;
  static constexpr int kModifyNameTaken = 3;
  static constexpr int kModifyBadName = 4;
  static constexpr int kTopLevel = 4;
  static constexpr int kNoSuchMember = 3;
  static constexpr int kUpgradeTooPoor = 3;
  static constexpr int kChairmanCannotLeave = 2;
  static constexpr size_t kRecommended = CLPFGuildQueryRecommendListAck::kArrayMaxLength;

  CLPFGuildQueryRecommendListAck Recommend(Account& player, const CLPFGuildQueryRecommendListReq&);
  CLPFGuildSearchAck Search(Account& player, const CLPFGuildSearchReq& request);
  CLPFGuildJoinAck Join(Account& player, const CLPFGuildJoinReq& request);
  CLPFGuildQuickJoinAck QuickJoin(Account& player, const CLPFGuildQuickJoinReq& request);
  CLPFGuildCreateAck Create(Account& player, const CLPFGuildCreateReq& request);
  CLPFGuildQueryInfoAck QueryInfo(Account& player, const CLPFGuildQueryInfoReq& request);
  CLPFGuildQueryJoinListAck JoinList(Account& player, const CLPFGuildQueryJoinListReq& request);
  CLPFGuildHandleJoinAck Handle(Account& player, const CLPFGuildHandleJoinReq& request);
  CLPFGuildKickMemberAck Kick(Account& player, const CLPFGuildKickMemberReq& request);
  CLPFGuildExitAck Exit(Account& player, const CLPFGuildExitReq& request);
  CLPFGuildModifyInfoAck Modify(Account& player, const CLPFGuildModifyInfoReq& request);
  CLPFGuildUpgradeAck Upgrade(Account& player, const CLPFGuildUpgradeReq& request);

  Guild& ChairedBy(Account& player);
  bool Meets(const Guild& guild, const Account& account) const;
  bool NameTaken(const std::string& name, int32_t except) const;
  int32_t MemberLimit(int32_t level) const;
  void Enter(Guild& guild, Account& account);
  CLPFGuildMember MemberRecord(const Account& account, int8_t job);

  std::map<int32_t, Guild> guilds_;
  int32_t next_id_ = 10'001;
};

}  // namespace coral::sandbox
