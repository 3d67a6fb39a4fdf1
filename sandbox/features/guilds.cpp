/*
 * Keeps the guilds in a map by id and handles founding, searching, joining, managing and leaving
 * them. Membership is recorded twice, in the guild's member list and in the account's Membership
 * state, and each way in or out has to change both. Found and AddMember are the way in, for seeded
 * guilds as for requests, and AddMember publishes GuildJoined for other features to act on. A
 * guild either lets players in at once or keeps them as applicants until its chairman decides
 * through Handle. Requests reserved for the chairman go through ChairedBy.
 */
#include "sandbox/features/guilds.h"

#include <algorithm>

#include "content/tables/global_tables.h"

namespace coral::sandbox {
namespace {

// The value of allow_auto_join that lets a player in without the chairman's approval.
constexpr int8_t kAutoJoin = 1;
// Read from the chairman's answer in Handle and sent back to the new member in the notification
// from Enter.
constexpr int32_t kAgree = 1;
constexpr size_t kSeededApplicants = 3;
constexpr uint32_t kHourSeconds = 3'600;

// One row of the table below. The member number includes the chairman, so 6 means a chairman and
// five others. The eight rows ask for 33 players in all.
struct Seed {
  const char* name;
  const char* desc;
  int32_t icon;
  int32_t level;
  int32_t user_level_limit;
  int32_t vip_level_limit;
  int8_t auto_join;
  size_t members;
};

// The guilds that exist before anyone founds one; the made-up players are shared out among them.
constexpr Seed kSeeds[] = {
    {"珊瑚之心", "欢迎各位渔友加入，每天一起打金龙！", 0, 3, 5, 0, 1, 6},
    {"深海猎手", "", 3, 2, 10, 1, 0, 5},
    {"黄金渔港", "活跃玩家优先，红包天天发。", 5, 1, 0, 0, 1, 4},
    {"蓝鲸舰队", "只收VIP2以上的大佬。", 7, 4, 20, 2, 0, 7},
    {"海星乐园", "休闲玩家的家，不强制在线。", 2, 1, 1, 0, 0, 3},
    {"龙宫探宝", "一起寻找龙宫的宝藏！", 6, 2, 8, 0, 0, 4},
    {"潮汐之歌", "每周日晚八点公会活动。", 1, 1, 3, 0, 1, 2},
    {"珍珠湾", "新人友好，有问题找会长。", 4, 1, 1, 0, 0, 2},
};

}  // namespace

GuildsFeature::GuildsFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&GuildsFeature::Recommend);
  On(&GuildsFeature::Search);
  On(&GuildsFeature::Join);
  On(&GuildsFeature::QuickJoin);
  On(&GuildsFeature::Create);
  On(&GuildsFeature::QueryInfo);
  On(&GuildsFeature::JoinList);
  On(&GuildsFeature::Handle);
  On(&GuildsFeature::Kick);
  On(&GuildsFeature::Exit);
  On(&GuildsFeature::Modify);
  On(&GuildsFeature::Upgrade);
}

void GuildsFeature::OnStart() {
  std::vector<Account*> bystanders = sandbox_.GetRoster().Bystanders();
  size_t next = 0;
  for (const Seed& seed : kSeeds) {
    // Made-up players are dealt out in table order until they run out. With only 8 of them, the
    // first guild gets 6, the second gets 2 and the rest are not founded. Those left over stay
    // without a guild, and Found can draw them as applicants.
    if (next >= bystanders.size()) break;
    Guild& guild = Found(*bystanders[next++], seed.name, seed.icon);
    guild.info.desc = seed.desc;
    guild.info.level = seed.level;
    // Found has set the limit for level 1, so it has to be worked out again for the seeded level.
    guild.info.member_limit = MemberLimit(seed.level);
    guild.info.user_level_limit = seed.user_level_limit;
    guild.info.vip_level_limit = seed.vip_level_limit;
    guild.info.allow_auto_join = seed.auto_join;
    // Starts at 1 because the chairman already fills the first place.
    for (size_t i = 1; i < seed.members && next < bystanders.size(); ++i)
      AddMember(guild, *bystanders[next++], kMember);
  }
}

void GuildsFeature::AddLoginExtras(Account& account, ValueMap& extras) {
  // A player without a guild gets 0.
  Put(extras, "guild_id", account.State<Membership>().guild_id);
}

GuildsFeature::Guild* GuildsFeature::Find(int32_t guild_id) {
  const auto found = guilds_.find(guild_id);
  return found == guilds_.end() ? nullptr : &found->second;
}

// Gives null for a player without a guild, whose guild_id is 0. This relies on no guild having the
// id 0.
GuildsFeature::Guild* GuildsFeature::GuildOf(Account& account) { return Find(account.State<Membership>().guild_id); }

GuildsFeature::Guild& GuildsFeature::Found(Account& chairman, std::string name, int32_t icon) {
  const int32_t id = next_id_++;
  // References into a std::map stay valid when other guilds are added, so callers can go on using
  // the one returned here.
  Guild& guild = guilds_[id];
  // Must be filled before AddMember, which copies the id into the chairman's membership and
  // updates the member count in this record.
  guild.info = {.id = id,
                .name = std::move(name),
                .icon = icon,
                .level = 1,
                .member_limit = MemberLimit(1),
                .president_id = chairman.user_id,
                .president_name = chairman.nickname};
  AddMember(guild, chairman, kChairman);
  // Guilds founded by made-up players, as in OnStart, draw no applicants.
  if (chairman.is_bystander) return guild;
  // A new guild draws applicants from the made-up players who have none.
  for (Account* bystander : sandbox_.GetRoster().Bystanders()) {
    // Made-up players apply without a check of the level limits, which Create sets only after this
    // returns. One of them can be waiting at several guilds at once, until AddMember clears the
    // other applications.
    if (guild.applicants.size() == kSeededApplicants) break;
    if (bystander->State<Membership>().guild_id == 0) Apply(guild, *bystander);
  }
  return guild;
}

// Checks neither the member limit nor the entry limits, so callers do that first. The account must
// be without a guild, because the member list of a former guild is not touched here.
void GuildsFeature::AddMember(Guild& guild, Account& account, int8_t job) {
  account.State<Membership>() = {.guild_id = guild.info.id, .job = job};
  guild.members.push_back(account.user_id);
  guild.info.member_count = static_cast<int32_t>(guild.members.size());
  std::erase(guild.applicants, account.user_id);
  // Any other application of the new member lapses.
  for (auto& [id, other] : guilds_) std::erase(other.applicants, account.user_id);
  // Published last, so that subscribers find the membership and the member list complete. The
  // warehouse gives its welcome gift from this event.
  Publish(account, GuildJoined{guild.info.id});
}

void GuildsFeature::Apply(Guild& guild, Account& account) {
  // A second application changes nothing and keeps the first time.
  if (std::ranges::find(guild.applicants, account.user_id) != guild.applicants.end()) return;
  guild.applicants.push_back(account.user_id);
  // The time is made up from the place in the list, counted after the push: the first applicant
  // appears to have asked one hour ago, the second two hours and the third three.
  guild.applied_at[account.user_id] = sandbox_.NowSeconds() - kHourSeconds * guild.applicants.size();
}

CLPFGuildQueryRecommendListAck GuildsFeature::Recommend(Account& player, const CLPFGuildQueryRecommendListReq&) {
  std::vector<Guild*> open;
  for (auto& [id, guild] : guilds_) {
    if (guild.info.member_count < guild.info.member_limit) open.push_back(&guild);
  }
  // Each request starts a set further along, so that asking again shows other guilds.
  size_t& asked = player.State<Browsing>().asked;
  // When all open guilds fit into one reply there is nothing to turn. Otherwise, with 8 open
  // guilds and 3 to a reply, successive requests would start at 0, 3, 6 and then 1, since 9 wraps
  // round.
  if (open.size() > kRecommended) {
    const size_t start = (asked * kRecommended) % open.size();
    std::rotate(open.begin(), open.begin() + static_cast<std::ptrdiff_t>(start), open.end());
  }
  ++asked;
  CLPFGuildQueryRecommendListAck reply;
  for (Guild* guild : open) {
    if (reply.array.size() == kRecommended) break;
    reply.array.push_back(guild->info);
    const bool applied = std::ranges::find(guild->applicants, player.user_id) != guild->applicants.end();
    // The flags are matched to the guilds by position, so each guild pushed above needs exactly
    // one flag here.
    reply.join_flags_array.push_back(applied ? 1 : 0);
  }
  return reply;
}

CLPFGuildSearchAck GuildsFeature::Search(Account& player, const CLPFGuildSearchReq& request) {
  const Guild* guild = Find(request.guild_id);
  Require(guild != nullptr, kNoSuchGuild);
  const bool applied = std::ranges::find(guild->applicants, player.user_id) != guild->applicants.end();
  // The flag tells of a waiting application, not of membership.
  return {.info = guild->info, .join_flag = static_cast<int8_t>(applied ? 1 : 0)};
}

CLPFGuildJoinAck GuildsFeature::Join(Account& player, const CLPFGuildJoinReq& request) {
  Require(player.State<Membership>().guild_id == 0, kAlreadyInGuild);
  Guild* guild = Find(request.guild_id);
  Require(guild != nullptr, kJoinNoGuild);
  Require(guild->info.member_count < guild->info.member_limit, kFull);
  Require(Meets(*guild, player), kBelowLimits);
  // Apply would ignore a repeated application without a word; this check makes the player see an
  // error instead.
  Require(std::ranges::find(guild->applicants, player.user_id) == guild->applicants.end(), kAppliedAlready);
  // Enter makes the player a member at once and notifies them. Otherwise the application waits in
  // the list for Handle.
  if (guild->info.allow_auto_join == kAutoJoin) {
    Enter(*guild, player);
  } else {
    Apply(*guild, player);
  }
  return {};
}

CLPFGuildQuickJoinAck GuildsFeature::QuickJoin(Account& player, const CLPFGuildQuickJoinReq&) {
  Require(player.State<Membership>().guild_id == 0, kAlreadyInGuild);
  // Takes the first guild by id that admits players at once, has room and whose limits the player
  // meets.
  for (auto& [id, guild] : guilds_) {
    if (guild.info.allow_auto_join == kAutoJoin && guild.info.member_count < guild.info.member_limit &&
        Meets(guild, player)) {
      // Calls AddMember and not Enter, so no join notification is sent; the reply itself carries
      // the guild.
      AddMember(guild, player, kMember);
      return {.info = guild.info};
    }
  }
  // Reached when no guild fits: the false condition fails the request, and the return below only
  // satisfies the compiler.
  Require(false, kNoOpenGuild);
  return {};
}

CLPFGuildCreateAck GuildsFeature::Create(Account& player, const CLPFGuildCreateReq& request) {
  Require(player.State<Membership>().guild_id == 0, kAlreadyInGuild);
  Require(!request.name.empty(), kBadName);
  // No guild is exempt from the comparison here, since 0 stands for no guild.
  Require(!NameTaken(request.name, 0), kNameTaken);
  const auto global = TableOf<TGlobal>().GetRow(1);
  // A missing settings row counts as too low a level, which also protects the use of global in the
  // next step.
  Require(global && player.level >= global->GuildCreateUserLevelLimit &&
              player.vip_level >= global->GuildCreateVipLevelLimit,
          kTooLow);
  // The payment comes last among the checks, so a refused request costs no diamonds.
  Require(Take(player, {ItemInfo::Of(kDiamondItem, global->GuildCreateDiamondCost)}), kTooPoor);
  Guild& guild = Found(player, request.name, request.icon);
  // Found writes a fresh info record, so the requested settings can only be applied after it.
  guild.info.user_level_limit = request.user_level_limit;
  guild.info.vip_level_limit = request.vip_level_limit;
  guild.info.allow_auto_join = request.allow_auto_join;
  return {.info = guild.info};
}

CLPFGuildQueryInfoAck GuildsFeature::QueryInfo(Account& player, const CLPFGuildQueryInfoReq&) {
  Guild* guild = GuildOf(player);
  Require(guild != nullptr, kNotInGuild);
  CLPFGuildQueryInfoAck reply{.info = guild->info, .job = player.State<Membership>().job};
  for (const int32_t id : guild->members) {
    // Members without an account in the roster are left out, so the array can be shorter than the
    // member count in info.
    if (Account* member = sandbox_.GetRoster().Find(id)) {
      reply.members_array.push_back(MemberRecord(*member, member->State<Membership>().job));
    }
  }
  return reply;
}

CLPFGuildQueryJoinListAck GuildsFeature::JoinList(Account& player, const CLPFGuildQueryJoinListReq&) {
  Guild& guild = ChairedBy(player);
  CLPFGuildQueryJoinListAck reply;
  for (const int32_t id : guild.applicants) {
    const Account* applicant = sandbox_.GetRoster().Find(id);
    if (!applicant) continue;
    reply.item_array.push_back({.user_id = id,
                                .nickname = applicant->nickname,
                                .gender = applicant->gender,
                                .head = applicant->head,
                                .head_frame = applicant->head_frame,
                                .level = applicant->level,
                                .vip_level = applicant->vip_level,
                                .request_time = guild.applied_at[id]});
  }
  return reply;
}

CLPFGuildHandleJoinAck GuildsFeature::Handle(Account& player, const CLPFGuildHandleJoinReq& request) {
  Guild& guild = ChairedBy(player);
  Account* applicant = sandbox_.GetRoster().Find(request.user_id);
  const bool pending = std::ranges::find(guild.applicants, request.user_id) != guild.applicants.end();
  // The application may have lapsed since the chairman saw the list, for example because the
  // player joined another guild.
  Require(applicant != nullptr && pending && applicant->State<Membership>().guild_id == 0, kApplicationGone);
  CLPFGuildHandleJoinAck reply;
  if (request.agree == kAgree) {
    // Room matters only for an acceptance, so a full guild can still turn applicants down. The
    // guild's level limits are not checked again here.
    Require(guild.info.member_count < guild.info.member_limit, kHandleFull);
    // Enter also removes the application, through AddMember, and notifies the player. A refusal
    // has to do both itself.
    Enter(guild, *applicant);
    reply.new_member = MemberRecord(*applicant, kMember);
  } else {
    std::erase(guild.applicants, request.user_id);
    Push(*applicant, CLPFGuildJoinResponseNtf{.guild_id = guild.info.id,
                                              .guild_name = guild.info.name,
                                              .user_id = applicant->user_id,
                                              .nickname = applicant->nickname,
                                              .agree = 0});
  }
  return reply;
}

CLPFGuildKickMemberAck GuildsFeature::Kick(Account& player, const CLPFGuildKickMemberReq& request) {
  Guild& guild = ChairedBy(player);
  // The whole list is checked before anyone is removed, so one wrong id fails the request and
  // leaves the guild as it was. The chairman cannot be on the list, which keeps each guild from
  // losing its chairman this way.
  for (const int32_t id : request.id_array) {
    Require(id != player.user_id && std::ranges::find(guild.members, id) != guild.members.end(), kNoSuchMember);
  }
  for (const int32_t id : request.id_array) {
    std::erase(guild.members, id);
    if (Account* member = sandbox_.GetRoster().Find(id)) member->State<Membership>() = {};
  }
  // Counted from the list rather than from the request, so an id given twice does not lower the
  // count twice.
  guild.info.member_count = static_cast<int32_t>(guild.members.size());
  return {};
}

CLPFGuildExitAck GuildsFeature::Exit(Account& player, const CLPFGuildExitReq&) {
  Guild* guild = GuildOf(player);
  Require(guild != nullptr, kNotInGuild);
  // Otherwise the guild would be left with nobody able to pass ChairedBy.
  Require(player.State<Membership>().job != kChairman, kChairmanCannotLeave);
  std::erase(guild->members, player.user_id);
  guild->info.member_count = static_cast<int32_t>(guild->members.size());
  player.State<Membership>() = {};
  return {};
}

CLPFGuildModifyInfoAck GuildsFeature::Modify(Account& player, const CLPFGuildModifyInfoReq& request) {
  Guild& guild = ChairedBy(player);
  Require(!request.name.empty(), kModifyBadName);
  // The guild's own id is exempt, so it can keep its name while changing other settings.
  Require(!NameTaken(request.name, guild.info.id), kModifyNameTaken);
  guild.info.name = request.name;
  // Each of these fields is overwritten, so the request must carry the unchanged ones too. Level
  // and member count are not touched.
  guild.info.desc = request.desc;
  guild.info.icon = request.icon;
  guild.info.user_level_limit = request.user_level_limit;
  guild.info.vip_level_limit = request.vip_level_limit;
  guild.info.allow_auto_join = request.allow_auto_join;
  return {};
}

CLPFGuildUpgradeAck GuildsFeature::Upgrade(Account& player, const CLPFGuildUpgradeReq&) {
  Guild& guild = ChairedBy(player);
  const auto global = TableOf<TGlobal>().GetRow(1);
  const size_t level = static_cast<size_t>(guild.info.level);
  // Going from level 1 to 2 costs entry 0 and gives the limit in entry 1, so both arrays must
  // reach that far. With 5 limits and 4 costs, level 4 can still be upgraded and level 5 cannot. A
  // missing settings row gives the same error.
  Require(global && level >= 1 && level < global->GuildMemberLimitArray.size() &&
              level <= global->GuildUpgradeCostArray.size(),
          kTopLevel);
  Require(Take(player, {ItemInfo::Of(kDiamondItem, global->GuildUpgradeCostArray[level - 1])}), kUpgradeTooPoor);
  guild.info.level += 1;
  // Worked out after the level has gone up, so that it gives the new level's limit.
  guild.info.member_limit = MemberLimit(guild.info.level);
  return {.guild_level = guild.info.level, .guild_max_members = guild.info.member_limit};
}

// Separates the two refusals: a player without a guild gets kNotInGuild, a member who is not the
// chairman gets kNotChairman.
GuildsFeature::Guild& GuildsFeature::ChairedBy(Account& player) {
  Guild* guild = GuildOf(player);
  Require(guild != nullptr, kNotInGuild);
  Require(player.State<Membership>().job == kChairman, kNotChairman);
  return *guild;
}

bool GuildsFeature::Meets(const Guild& guild, const Account& account) const {
  // Reaching a limit exactly is enough, and both limits must be met.
  return account.level >= guild.info.user_level_limit && account.vip_level >= guild.info.vip_level_limit;
}

// Compares names exactly and looks through all guilds except the given one.
bool GuildsFeature::NameTaken(const std::string& name, int32_t except) const {
  return std::ranges::any_of(
      guilds_, [&](const auto& entry) { return entry.first != except && entry.second.info.name == name; });
}

int32_t GuildsFeature::MemberLimit(int32_t level) const {
  const auto global = TableOf<TGlobal>().GetRow(1);
  // A limit of 0 makes a guild count as full in Join, QuickJoin and Handle, and keeps it out of
  // Recommend.
  if (!global || level < 1 || global->GuildMemberLimitArray.empty()) return 0;
  // Levels beyond the table share its last entry: with 3 entries, level 2 reads entry 1 and level
  // 7 reads entry 2.
  const size_t index = std::min(static_cast<size_t>(level - 1), global->GuildMemberLimitArray.size() - 1);
  return global->GuildMemberLimitArray[index];
}

// For joins that the player has to be told about. The membership is in place before the
// notification goes out.
void GuildsFeature::Enter(Guild& guild, Account& account) {
  AddMember(guild, account, kMember);
  Push(account, CLPFGuildJoinResponseNtf{.guild_id = guild.info.id,
                                         .guild_name = guild.info.name,
                                         .user_id = account.user_id,
                                         .nickname = account.nickname,
                                         .agree = kAgree});
}

CLPFGuildMember GuildsFeature::MemberRecord(const Account& account, int8_t job) {
  const bool online = sandbox_.GetGate().SessionOf(account) != nullptr;
  return {.user_id = account.user_id,
          .nickname = account.nickname,
          .gender = account.gender,
          .head = account.head,
          .head_frame = account.head_frame,
          .level = account.level,
          .vip_level = account.vip_level,
          .job = job,
          .is_online = static_cast<int8_t>(online ? 1 : 0),
          .last_login_time = sandbox_.NowSeconds() - kHourSeconds * static_cast<uint32_t>(account.user_id % 50),
          .contribute = 0};
}

}  // namespace coral::sandbox
