/*
 * Fills the profile from a login reply and then carries every later change to it. The constructor
 * writes its fields silently, while the setters store first and send on the bus afterwards, so a
 * listener that reads the profile already finds the new state. Balances and most single values go
 * through Change, which stays quiet when nothing differs; the others send by themselves, because
 * their events have another shape or must go out regardless.
 */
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
#include "net/protocol/room/login_reply.h"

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
  // The throw for a missing member shares the handler with a failed conversion, so one bad member
  // costs only its own field and the caller reads on.
  try {
    if (!extras.Has(name)) throw ValueError("成员不存在");
    field = FromValue<T>(extras[name]);
  } catch (const ValueError& error) {
    log::Warn("解析LoginAck数据失败，'{0}':{1}", name, error.what());
  }
}

// Absence is normal here and passes without a warning; a member that is present but unreadable
// still gets one.
template <class T>
void ReadOptionalParameter(const Value& extras, std::string_view name, T& field) {
  if (extras.Has(name)) ReadParameter(extras, name, field);
}

// Looks only at the first row, so it relies on the table being in ascending order.
int64_t LowestGunValue() {
  const auto& ladder = TFishGunForgeHelper::Rows();
  return ladder.empty() ? 0 : ladder.front()->GunValue;
}

}  // namespace

GamePlayer::GamePlayer(const kxproto::CLGTLoginAck& login)
    : user_id(login.user_id),
      nick_name(login.nickname),
      gender(static_cast<EnumPlayerGenderType>(login.gender)),
      head(login.head),
      head_frame(login.head_frame),
      level(login.level),
      level_exp(login.level_exp),
      vip_level(login.vip_level),
      vip_level_exp(login.vip_level_exp),
      phone(login.phone),
      currency(login.currency),
      bind_currency(login.bind_currency),
      diamond(login.diamond),
      integral(login.integral),
      is_change_name(login.nickname_mdf) {
  // Goes through StoreItem so that a key listed twice ends as one entry, with the last count.
  for (const auto& item : login.items) StoreItem({item.item_id, item.item_sub_id, item.item_count});
  // Widened before the multiplication: 1,700,000,000 * 1000 does not fit in 32 bits.
  time_helper::SetServerTimestamp(int64_t{login.server_timestamp} * 1000);
  // In the editor these fields keep their defaults, so un_lock_gun stays 0 without the ladder's
  // minimum.
  if (!Sys().is_game_editor) ReadExtraParameters(login.extra_params);
}

void GamePlayer::ReadExtraParameters(const std::string& json) {
  // Text that does not parse is replaced by a default Value, so it does not end the login.
  const Value extras = ParseJson(json).value_or(Value());
  ReadParameter(extras, "guild_id", guild_id);
  ReadParameter(extras, "guild_join_list_state", guild_join_list_state);
  ReadParameter(extras, "month_card_expire_time", month_card_expire_time);
  ReadParameter(extras, "month_card_has_fetched", month_card_has_fetched);
  ReadParameter(extras, "finish_first_recharge", finish_first_recharge);
  ReadParameter(extras, "relief_finish_count", relief_finish_count);
  ReadParameter(extras, "has_unread_mail", has_un_read_mail);
  ReadParameter(extras, "fetched_first_package", fetched_first_package);

  int32_t max_gun_value = 0;
  ReadParameter(extras, "max_gun_value", max_gun_value);
  // The ladder's first gun is the floor: with a first row of 100, a missing member gives 100, and
  // 500 stays 500.
  un_lock_gun = std::max<int64_t>(max_gun_value, LowestGunValue());

  ReadParameter(extras, "bank_password_flag", bank_password_flag);
  ReadParameter(extras, "is_businessman", is_businessman);
  // Tested before emplace, because a set optional already means that a game waits; null must leave
  // it empty.
  if (const Value& server = extras["running_game_server"]; !server.IsNull()) {
    ReadParameter(extras, "running_game_server", running_game_server.emplace());
  }
  ReadOptionalParameter(extras, "rank_reward_gold", rank_reward_gold);
  ReadOptionalParameter(extras, "rank_reward_warhead", rank_reward_warhead);
  ReadParameter(extras, "magic_value", magic_value);
  ReadParameter(extras, "magic_item_id", magic_item_id);
  ReadParameter(extras, "magic_item_sub_id", magic_item_sub_id);
  ReadParameter(extras, "magic_factor", magic_factor);
}

const ItemInfo* GamePlayer::GetItem(int32_t id, int32_t sub_id) const {
  const auto found = std::ranges::find(item_list, ItemKey{id, sub_id}, &ItemInfo::Key);
  return found == item_list.end() ? nullptr : &*found;
}

int64_t GamePlayer::ItemCount(ItemKey item) const {
  const ItemInfo* held = GetItem(item.id, item.sub_id);
  return held ? held->ItemCount : 0;
}

// Replaces the count and does not add to it: 5 held and 3 stored leaves 3. A known item keeps its
// place in the list.
void GamePlayer::StoreItem(const ItemInfo& item) {
  const auto found = std::ranges::find(item_list, item.Key(), &ItemInfo::Key);
  if (found == item_list.end()) return item_list.push_back(item);
  *found = item;
}

// The event arrives with its extra members, such as Delta and Reason, already filled in; only the
// two values are added here.
template <class E, class T>
void GamePlayer::Change(T& field, T value, E event) {
  if (field == value) return;
  event.OldValue = std::exchange(field, value);
  event.NewValue = value;
  Bus().Send(event, this);
}

// With a balance of 100 and a delta of -30 the event tells 100, 70 and -30. A delta of 0 sends
// nothing, since Change sees an equal value.
template <class E>
void GamePlayer::AddTo(int64_t& balance, int64_t delta, int32_t reason) {
  E event;
  event.Delta = delta;
  event.Reason = reason;
  Change(balance, Sum(balance, delta), event);
}

void GamePlayer::SetCurrency(int64_t value) { Change(currency, value, CurrencyChanged{}); }

void GamePlayer::DeltaCurrency(int64_t delta, int32_t reason) { AddTo<CurrencyChanged>(currency, delta, reason); }

void GamePlayer::SetDiamond(int64_t value) { Change(diamond, value, DiamondChanged{}); }

void GamePlayer::DeltaDiamond(int64_t delta, int32_t reason) { AddTo<DiamondChanged>(diamond, delta, reason); }

void GamePlayer::DeltaBindCurrency(int64_t delta, int32_t reason) {
  AddTo<BindCurrencyChanged>(bind_currency, delta, reason);
}

// Kept apart from AddTo because the field counts units and the event points. From 19,000 units,
// 500 more still sends, with 1 as both old and new value.
void GamePlayer::DeltaIntegral(int64_t delta) {
  if (delta == 0) return;
  const int64_t old_points = Integral();
  integral = Sum(integral, delta);
  Bus().Send(IntegralChanged{{.OldValue = old_points, .NewValue = Integral()}}, this);
}

void GamePlayer::SetMagicValue(int64_t value) { Change(magic_value, value, MagicChanged{}); }

void GamePlayer::DeltaMagicValue(int64_t delta, int32_t reason) { AddTo<MagicChanged>(magic_value, delta, reason); }

// An unchanged value sends nothing, whatever the delta.
void GamePlayer::SetUnLockGun(int64_t value, int64_t delta) {
  Change(un_lock_gun, value, UnlockGunChanged{.Delta = delta});
}

void GamePlayer::SetNewHead(int32_t head_id) { Change(head, head_id, HeadChanged{}); }

void GamePlayer::SetNickName(const std::string& nickname) {
  // Set before Change, so that listeners to the new name already see the mark.
  if (nickname != nick_name) is_change_name = 1;
  Change(nick_name, nickname, NicknameChanged{});
}

void GamePlayer::SetGuildId(int32_t id) {
  if (std::exchange(guild_id, id) != id) Bus().Send(GuildIdChanged{.NewValue = id}, this);
}

// 30 with a delta of -50 gives 0. At 0 a further negative delta still sends the event, as
// SetLaserEnergy does not compare.
void GamePlayer::DeltaLaserEnergy(int64_t delta) {
  if (delta != 0) SetLaserEnergy(std::max<int64_t>(Sum(laser_gun_energy, delta), 0));
}

// Works by differences so that the events carry a Delta: 100 held against 250 gives 150.
// Difference and Sum wrap alike, so the balance lands exactly on the given value even if the
// difference overflows.
void GamePlayer::SyncResource(int64_t diamond, int64_t currency, int64_t integral_units) {
  DeltaDiamond(Difference(diamond, this->diamond));
  DeltaCurrency(Difference(currency, this->currency));
  DeltaIntegral(Difference(integral_units, integral));
}

// Sent also when only the experience moved; VIPLevelChange tells the two cases apart.
void GamePlayer::SetVipLevel(int32_t vip_level, int64_t vip_level_exp) {
  this->vip_level_exp = vip_level_exp;
  const bool changed = std::exchange(this->vip_level, vip_level) != vip_level;
  Bus().Send(VipLevelChanged{.VIPLevel = vip_level, .VIPLevelExp = vip_level_exp, .VIPLevelChange = changed}, this);
}

void GamePlayer::SetLevelExp(int64_t exp) {
  level_exp = exp;
  Bus().Send(LevelExpChanged{.Exp = exp}, this);
}

// The rewards are copied into shared storage, so a listener may keep them after the caller's
// vector is gone.
void GamePlayer::SetLevel(int32_t level, const std::vector<kxproto::CLPFItemInfo>& rewards) {
  this->level = level;
  Bus().Send(
      LevelChanged{.Level = level, .Rewards = std::make_shared<const std::vector<kxproto::CLPFItemInfo>>(rewards)},
      this);
}

// Stores and tells one record at a time: a listener to the first does not yet see the later ones.
void GamePlayer::SetItem(const std::vector<kxproto::CLPFItemInfo>& items) {
  for (const auto& record : items) {
    const ItemInfo item{record.item_id, record.item_sub_id, record.item_count};
    StoreItem(item);
    Bus().SendMessage(msg_type::CLIENT_PLAYER_ITEM_CHANGED, this, ItemRow(item.Key()));
  }
}

// The message carries no value; a listener reads it from the sender.
void GamePlayer::SetMultipleHitRate(int32_t rate) {
  multiple_hit = rate;
  Bus().SendMessage(msg_type::ROOM_MUILTIPLE_HIT_CHANGE, this);
}

void GamePlayer::SetLaserEnergy(int64_t value) {
  laser_gun_energy = value;
  Bus().SendMessage(msg_type::ROOM_PLAYER_LASER_ENERGY_CHANGE, this);
}

// The pointer does not own the profile, so don't keep it across a login, which puts another object
// in its place.
GamePlayer* FindPlayer() { return GameController::Instance().player.get(); }

GamePlayer& Player() {
  if (GamePlayer* player = FindPlayer()) return *player;
  throw std::logic_error("no player has signed in yet");
}

}  // namespace coral
