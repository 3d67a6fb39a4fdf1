#include "account/game_player.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/json.h"
#include "base/log.h"
#include "base/record_reader.h"
#include "content/tables/item_table.h"
#include "content/tables/room_tables.h"
#include "framework/core/message_center.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/player_events.h"
#include "framework/ui/profile_events.h"
#include "net/protocol/platform/item_info.h"
#include "net/protocol/room/gate.h"

namespace coral {
namespace {

// The amounts come from outside, so they wrap round instead of overflowing.
int64_t Sum(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b)); }
int64_t Difference(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

// A member that is missing or unreadable leaves the field as it is, with a warning.
template <class T>
void ReadParameter(const Value& extras, std::string_view name, T& field) {
  try {
    if (!extras.Has(name)) throw ValueError("成员不存在");
    field = FromValue<T>(extras[name]);
  } catch (const ValueError& error) {
    Log::Warn("解析LoginAck数据失败，'{0}':{1}", name, error.what());
  }
}

template <class T>
void ReadOptionalParameter(const Value& extras, std::string_view name, T& field) {
  if (extras.Has(name)) ReadParameter(extras, name, field);
}

int64_t LowestGunValue() {
  const auto& ladder = TFishGunForgeHelper::Rows();
  return ladder.empty() ? 0 : ladder.front()->GunValue;
}

}  // namespace

GamePlayer::GamePlayer(const KXPROTO::CLGTLoginAck& login)
    : UserID(login.user_id),
      NickName(login.nickname),
      Gender(static_cast<EnumPlayerGenderType>(login.gender)),
      Head(login.head),
      HeadFrame(login.head_frame),
      Level(login.level),
      LevelExp(login.level_exp),
      VIPLevel(login.vip_level),
      VIPLevelExp(login.vip_level_exp),
      Phone(login.phone),
      Currency(login.currency),
      BindCurrency(login.bind_currency),
      Diamond(login.diamond),
      integral(login.integral),
      IsChangeName(login.nickname_mdf) {
  for (const auto& item : login.items) StoreItem({item.item_id, item.item_sub_id, item.item_count});
  TimeHelper::SetServerTimestamp(int64_t{login.server_timestamp} * 1000);
  if (!Sys().IsGameEditor) ReadExtraParameters(login.extra_params);
}

void GamePlayer::ReadExtraParameters(const std::string& json) {
  const Value extras = ParseJson(json).value_or(Value());
  ReadParameter(extras, "guild_id", GuildId);
  ReadParameter(extras, "guild_join_list_state", GuildJoinListState);
  ReadParameter(extras, "month_card_expire_time", MonthCardExpireTime);
  ReadParameter(extras, "month_card_has_fetched", MonthCardHasFetched);
  ReadParameter(extras, "finish_first_recharge", FinishFirstRecharge);
  ReadParameter(extras, "relief_finish_count", ReliefFinishCount);
  ReadParameter(extras, "has_unread_mail", HasUnReadMail);
  ReadParameter(extras, "fetched_first_package", FetchedFirstPackage);

  int32_t max_gun_value = 0;
  ReadParameter(extras, "max_gun_value", max_gun_value);
  UnLockGun = std::max<int64_t>(max_gun_value, LowestGunValue());

  ReadParameter(extras, "bank_password_flag", BankPasswordFlag);
  ReadParameter(extras, "is_businessman", IsBusinessman);
  if (const Value& server = extras["running_game_server"]; !server.IsNull()) {
    ReadParameter(extras, "running_game_server", RunningGameServer.emplace());
  }
  ReadOptionalParameter(extras, "rank_reward_gold", RankRewardGold);
  ReadOptionalParameter(extras, "rank_reward_warhead", RankRewardWarhead);
  ReadParameter(extras, "magic_value", MagicValue);
  ReadParameter(extras, "magic_item_id", MagicItemId);
  ReadParameter(extras, "magic_item_sub_id", MagicItemSubId);
  ReadParameter(extras, "magic_factor", MagicFactor);
}

const ItemInfo* GamePlayer::GetItem(int32_t id, int32_t sub_id) const {
  const auto found = std::ranges::find(ItemList, ItemKey{id, sub_id}, &ItemInfo::Key);
  return found == ItemList.end() ? nullptr : &*found;
}

int64_t GamePlayer::ItemCount(ItemKey item) const {
  const ItemInfo* held = GetItem(item.id, item.sub_id);
  return held ? held->ItemCount : 0;
}

void GamePlayer::StoreItem(const ItemInfo& item) {
  const auto found = std::ranges::find(ItemList, item.Key(), &ItemInfo::Key);
  if (found == ItemList.end()) return ItemList.push_back(item);
  *found = item;
}

template <class T>
void GamePlayer::Change(T& field, T value, std::string_view event, ValueMap details) {
  if (field == value) return;
  const T old_value = std::exchange(field, value);
  details.insert(details.begin(), {{"OldValue", old_value}, {"NewValue", value}});
  Raise(event, std::move(details));
}

void GamePlayer::AddTo(int64_t& balance, int64_t delta, int32_t reason, std::string_view event) {
  Change(balance, Sum(balance, delta), event, {{"Delta", delta}, {"Reason", reason}});
}

void GamePlayer::Raise(std::string_view event, ValueMap parameters) {
  Bus().SendMessage(event, this, {}, std::move(parameters));
}

void GamePlayer::SetCurrency(int64_t value) { Change(Currency, value, MsgType::CLIENT_PLAYER_CURRENCY_CHANGED); }

void GamePlayer::DeltaCurrency(int64_t delta, int32_t reason) {
  AddTo(Currency, delta, reason, MsgType::CLIENT_PLAYER_CURRENCY_CHANGED);
}

void GamePlayer::SetDiamond(int64_t value) { Change(Diamond, value, MsgType::CLIENT_PLAYER_DIAMOND_CHANGED); }

void GamePlayer::DeltaDiamond(int64_t delta, int32_t reason) {
  AddTo(Diamond, delta, reason, MsgType::CLIENT_PLAYER_DIAMOND_CHANGED);
}

void GamePlayer::DeltaBindCurrency(int64_t delta, int32_t reason) {
  AddTo(BindCurrency, delta, reason, MsgType::CLIENT_PLAYER_BINDCURRENCY_CHANGED);
}

void GamePlayer::DeltaIntegral(int64_t delta) {
  if (delta == 0) return;
  const int64_t old_points = Integral();
  integral = Sum(integral, delta);
  Raise(MsgType::CLIENT_PLAYER_INTEGRAL_CHANGED, {{"OldValue", old_points}, {"NewValue", Integral()}});
}

void GamePlayer::SetMagicValue(int64_t value) { Change(MagicValue, value, MsgType::CLIENT_PLAYER_MAGIC_CHANGED); }

void GamePlayer::DeltaMagicValue(int64_t delta, int32_t reason) {
  AddTo(MagicValue, delta, reason, MsgType::CLIENT_PLAYER_MAGIC_CHANGED);
}

void GamePlayer::SetUnLockGun(int64_t value, int64_t delta) {
  Change(UnLockGun, value, MsgType::CLIENT_PLAYER_UNLOCKGUN_CHANGED, {{"Delta", delta}});
}

void GamePlayer::SetNewHead(int32_t head_id) { Change(Head, head_id, MsgType::CLIENT_PLAYER_HEADID); }

void GamePlayer::SetNickName(const std::string& nickname) {
  if (nickname != NickName) IsChangeName = 1;
  Change(NickName, nickname, MsgType::CLIENT_PLAYER_NICKNAME);
}

void GamePlayer::SetGuildId(int32_t id) {
  if (std::exchange(GuildId, id) != id) Raise(MsgType::CLIENT_PLAYER_GUILDID, {{"NewValue", id}});
}

void GamePlayer::DeltaLaserEnergy(int64_t delta) {
  if (delta != 0) SetLaserEnergy(std::max<int64_t>(Sum(LaserGunEnergy, delta), 0));
}

void GamePlayer::SyncResource(int64_t diamond, int64_t currency, int64_t integral_units) {
  DeltaDiamond(Difference(diamond, Diamond));
  DeltaCurrency(Difference(currency, Currency));
  DeltaIntegral(Difference(integral_units, integral));
}

void GamePlayer::SetVipLevel(int32_t vip_level, int64_t vip_level_exp) {
  VIPLevelExp = vip_level_exp;
  const bool changed = std::exchange(VIPLevel, vip_level) != vip_level;
  Raise(MsgType::CLIENT_PLAYER_VIPLEVEL,
        {{"VIPLevel", vip_level}, {"VIPLevelExp", vip_level_exp}, {"VIPLevelChange", changed}});
}

void GamePlayer::SetLevelExp(int64_t exp) {
  LevelExp = exp;
  Raise(MsgType::CLIENT_PLAYER_LEVELEXP, {{"Exp", exp}});
}

void GamePlayer::SetLevel(int32_t level, const std::vector<KXPROTO::CLPFItemInfo>& rewards) {
  Level = level;
  Raise(MsgType::CLIENT_PLAYER_LEVEL, {{"Level", level}, {"Rewards", Value::Of(rewards)}});
}

void GamePlayer::SetItem(const std::vector<KXPROTO::CLPFItemInfo>& items) {
  for (const auto& record : items) {
    const ItemInfo item{record.item_id, record.item_sub_id, record.item_count};
    StoreItem(item);
    Bus().SendMessage(MsgType::CLIENT_PLAYER_ITEM_CHANGED, this, ItemRow(item.Key()));
  }
}

void GamePlayer::SetMultipleHitRate(int32_t rate) {
  MultipleHit = rate;
  Raise(MsgType::ROOM_MUILTIPLE_HIT_CHANGE);
}

void GamePlayer::SetLaserEnergy(int64_t value) {
  LaserGunEnergy = value;
  Raise(MsgType::ROOM_PLAYER_LASER_ENERGY_CHANGE);
}

GamePlayer* FindPlayer() { return GameController::Instance().Player.get(); }

GamePlayer& Player() {
  if (GamePlayer* player = FindPlayer()) return *player;
  throw std::logic_error("no player has signed in yet");
}

}  // namespace coral
