/*
 * Takes a session from handshake to signed-in account and then tracks which server group it is in.
 * Greet stores a random key in the session, Login needs that key to unscramble the token, and
 * AccessService needs the sign-in that Login performs. Other features take part through hooks:
 * OnLogin, OnJoinGroup and OnQuitGroup, and AddLoginExtras while the profile is being built. The
 * account's running_group outlives a single request, so a later login or query can point the
 * player back to an unfinished game.
 */
#include "sandbox/features/login.h"

#include <limits>

#include "base/json.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/platform/player.h"
#include "net/protocol/room/gate.h"
#include "net/protocol/room/login_reply.h"
#include "sandbox/scrambling.h"

namespace coral::sandbox {
namespace {

constexpr int kInvalidToken = 1;
constexpr int kServiceUnavailable = 1;
constexpr int kNoGameRunning = 1;
// Any other action value is treated as leaving the group.
constexpr int32_t kJoinGame = 1;

// The client expects every one of these, whether or not a feature has something to say.
constexpr const char* kNumericExtras[] = {"guild_id",
                                          "guild_join_list_state",
                                          "month_card_expire_time",
                                          "month_card_has_fetched",
                                          "finish_first_recharge",
                                          "relief_finish_count",
                                          "has_unread_mail",
                                          "fetched_first_package",
                                          "bank_password_flag",
                                          "rank_reward_gold",
                                          "rank_reward_warhead",
                                          "magic_item_id",
                                          "magic_item_sub_id",
                                          "magic_factor"};

Items ItemsOf(const Account& account) {
  Items items;
  for (const auto& [item, count] : account.items) items.push_back(ItemInfo::Of(item, count));
  return items;
}

}  // namespace

LoginFeature::LoginFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&LoginFeature::Greet);
  On(&LoginFeature::Login);
  On(&LoginFeature::AccessService);
  // Deliberately empty: the message is accepted and needs no reply.
  On<CLGTKeepAlive>([](Session&) {});
  On<CLPFLogoutReq>([](Session& session) { session.Kick(0); });
  On<CLPFItemGetListReq>([](Account& player) { return CLPFItemGetListAck{.items = ToWire(ItemsOf(player))}; });
  On<CLPFLastGameQueryReq>([](Account& player) {
    Require(player.running_group != 0, kNoGameRunning);
    return CLPFLastGameQueryAck{.group_id = player.running_group};
  });
}

CLGTHandAck LoginFeature::Greet(Session& session, const CLGTHandReq&) {
  // The range starts at 1 because Login reads a key of 0 as a session that has not been greeted.
  session.random_key = sandbox_.GetRandom().Range(1, std::numeric_limits<int32_t>::max());
  return {.random_key = session.random_key};
}

CLGTLoginAck LoginFeature::Login(Session& session, const CLGTLoginReq& request) {
  const std::string token = Unscramble(request.token, session.random_key, sandbox_.ClientSettings());
  // Only the part before the first comma identifies the player: "abc,123" is looked up as "abc".
  // Without a comma, find gives npos and substr keeps the whole token.
  const auto identity =
      sandbox_.GetIdentities().Recognise(IdentityKind{request.login_type}, token.substr(0, token.find(',')));
  // A missing handshake and an unrecognised token give the same code. No account is looked up or
  // created before this check.
  Require(session.random_key != 0 && identity, kInvalidToken);

  Account& account = AccountOf(*identity);
  sandbox_.GetGate().SignIn(session, account, kSignedInElsewhere);
  sandbox_.NoteSignIn(account);
  // The hooks run after SignIn, and the profile is built after the hooks, so whatever they change
  // on the account is already in the reply.
  sandbox_.ForEachFeature([&](Feature& feature) { feature.OnLogin(session); });
  return ProfileOf(account);
}

CLGTAccessServiceAck LoginFeature::AccessService(Session& session, const CLGTAccessServiceReq& request) {
  Require(session.IsSignedIn(), kServiceUnavailable);
  Account& player = session.Player();
  const int32_t group = request.group_id;

  if (request.action != kJoinGame) {
    // The hooks run before the group fields are cleared, so they can still see where the player
    // was. Each field is cleared only if it names this group, so leaving an old group does not
    // disturb a newer one.
    sandbox_.ForEachFeature([&](Feature& feature) { feature.OnQuitGroup(session, group); });
    if (session.group == group) session.group = 0;
    if (player.running_group == group) player.running_group = 0;
    return {};
  }

  // Must be read before running_group is overwritten below; afterwards it would be true for every
  // group but the fishing one, and saved game data would be sent to a fresh join.
  const bool resumes = player.running_group == group;
  session.group = group;
  // The fishing group is not recorded as running, so neither the last-game query nor the login
  // extras name it because of this join.
  if (group != kFishingGroup) player.running_group = group;
  sandbox_.ForEachFeature([&](Feature& feature) { feature.OnJoinGroup(session, group); });
  return {.game_data = resumes ? player.running_game_data : ""};
}

Account& LoginFeature::AccountOf(const Identity& identity) {
  // An identity that has an owner leads back to the same account. Otherwise a new account is
  // enrolled and bound, and without that Bind the next login would create another one.
  if (const auto owner = sandbox_.GetIdentities().OwnerOf(identity)) return *sandbox_.GetRoster().Find(*owner);
  Account& account = sandbox_.GetRoster().Enrol();
  if (identity.kind == IdentityKind::Phone) account.phone = identity.name;
  sandbox_.GetIdentities().Bind(identity, account.user_id);
  return account;
}

CLGTLoginAck LoginFeature::ProfileOf(Account& account) {
  return {.user_id = account.user_id,
          .nickname = account.nickname,
          .nickname_mdf = static_cast<int8_t>(account.nickname_changed),
          .gender = account.gender,
          .head = account.head,
          .head_frame = account.head_frame,
          .level = account.level,
          .level_exp = account.level_exp,
          .vip_level = account.vip_level,
          .vip_level_exp = account.vip_exp,
          .phone = account.phone,
          .diamond = account.diamonds,
          .currency = account.gold,
          .bind_currency = account.bound_gold,
          .integral = account.integral,
          .items = ToWire<CLGTItemInfo>(ItemsOf(account)),
          .server_timestamp = sandbox_.NowSeconds(),
          .extra_params = ToJson(ExtrasOf(account))};
}

ValueMap LoginFeature::ExtrasOf(Account& account) {
  ValueMap extras = {{"max_gun_value", account.max_gun_value},
                     {"is_businessman", account.is_businessman},
                     {"magic_value", account.magic}};
  // The zeros go in first, the features' values next and the account's own login_extras last. This
  // relies on a later Put replacing an earlier one, so moving the loop down would wipe out real
  // values.
  for (const char* name : kNumericExtras) Put(extras, name, 0);
  if (account.running_group != 0) Put(extras, "running_game_server", std::to_string(account.running_group));
  sandbox_.ForEachFeature([&](Feature& feature) { feature.AddLoginExtras(account, extras); });
  for (const auto& [name, value] : account.login_extras) Put(extras, name, value);
  return extras;
}

}  // namespace coral::sandbox
