// The signed-in player's profile, built from a login reply. Everybody reads its fields; the setters also raise the
// events on which screens redraw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/value.h"
#include "content/tables/item_info.h"

namespace kxproto {
struct CLGTLoginAck;
struct CLPFItemInfo;
}  // namespace kxproto

namespace coral {

enum class EnumPlayerGenderType { Unknown, Male, Female };

// The "Reason" of a change. A seat follows the plain ones; the room shows the others there by its own means.
inline constexpr int32_t kReasonPlain = 0;
inline constexpr int32_t kReasonShownByRoom = 1;

// The servers count the integral in ten-thousandths of a point.
inline constexpr int64_t kIntegralUnitsPerPoint = 10'000;

class GamePlayer final : public Object {
 public:
  // Also sets the server clock.
  explicit GamePlayer(const kxproto::CLGTLoginAck& login);

  // In whole points, as the player sees it.
  int64_t Integral() const { return integral / kIntegralUnitsPerPoint; }
  // Null for an item that the player has never held. The pointer lasts until the next SetItem.
  const ItemInfo* GetItem(int32_t id, int32_t sub_id) const;
  // The count in the item list, 0 when it is not there.
  int64_t ItemCount(ItemKey item) const;

  // These raise their event only for a change. It carries "OldValue" and "NewValue", and "Delta" and "Reason" where
  // the operation takes a reason.
  void SetCurrency(int64_t value);
  void DeltaCurrency(int64_t delta, int32_t reason = kReasonPlain);
  void SetDiamond(int64_t value);
  void DeltaDiamond(int64_t delta, int32_t reason = kReasonPlain);
  void DeltaBindCurrency(int64_t delta, int32_t reason = kReasonPlain);
  // The delta is in the servers' units, the event's values in points.
  void DeltaIntegral(int64_t delta);
  void SetMagicValue(int64_t value);
  void DeltaMagicValue(int64_t delta, int32_t reason = kReasonPlain);
  // The delta is only passed on, as "Delta".
  void SetUnLockGun(int64_t value, int64_t delta);
  void SetNewHead(int32_t head_id);
  void SetNickName(const std::string& nickname);
  // Only "NewValue".
  void SetGuildId(int32_t id);
  // Stops at 0.
  void DeltaLaserEnergy(int64_t delta);
  // Applies the differences to the servers' balances.
  void SyncResource(int64_t diamond, int64_t currency, int64_t integral_units);

  // These always raise their event.
  void SetVipLevel(int32_t vip_level, int64_t vip_level_exp);
  void SetLevelExp(int64_t exp);
  // "Rewards" is a shared std::vector<CLPFItemInfo>.
  void SetLevel(int32_t level, const std::vector<kxproto::CLPFItemInfo>& rewards);
  // Replaces the counts. One event an item, with its TItem row, if it has one, as the content.
  void SetItem(const std::vector<kxproto::CLPFItemInfo>& items);
  void SetMultipleHitRate(int32_t rate);
  void SetLaserEnergy(int64_t value);

  void SwitchGun(int32_t gun_id) { this->gun_id = gun_id; }

  int32_t user_id = 0;
  std::string nick_name;
  EnumPlayerGenderType gender = EnumPlayerGenderType::Unknown;
  int32_t head = 0;
  int32_t head_frame = 0;
  int32_t level = 0;
  int64_t level_exp = 0;
  int32_t vip_level = 0;
  int64_t vip_level_exp = 0;
  std::string phone;     // empty while none is bound
  int64_t currency = 0;  // gold
  int64_t bind_currency = 0;
  int64_t diamond = 0;
  int64_t integral = 0;             // in the servers' units
  std::vector<ItemInfo> item_list;  // an entry stays when its count drops to 0
  int32_t is_change_name = 0;
  int32_t guild_id = 0;
  int32_t guild_join_list_state = 0;
  int64_t un_lock_gun = 0;  // the highest unlocked gun value
  int32_t gun_id = 0;
  uint32_t month_card_expire_time = 0;  // Unix seconds
  int32_t month_card_has_fetched = 0;
  int32_t finish_first_recharge = 0;
  int32_t relief_finish_count = 0;
  int32_t has_un_read_mail = 0;
  int32_t fetched_first_package = 0;
  int32_t multiple_hit = 0;
  int32_t bank_password_flag = 0;
  bool is_businessman = false;
  int64_t laser_gun_energy = 0;
  std::optional<std::string> running_game_server;  // set while an inner game waits to be resumed
  int32_t rank_reward_gold = 0;
  int32_t rank_reward_warhead = 0;
  int64_t magic_value = 0;
  int32_t magic_item_id = 0;
  int32_t magic_item_sub_id = 0;
  int64_t magic_factor = 0;

 private:
  void ReadExtraParameters(const std::string& json);
  void StoreItem(const ItemInfo& item);

  // Each sends the event of the field's change, with the profile as its sender.
  template <class E, class T>
  void Change(T& field, T value, E event);
  template <class E>
  void AddTo(int64_t& balance, int64_t delta, int32_t reason);
};

// The current profile, which each login replaces. Before the first, Player throws and FindPlayer answers null.
GamePlayer& Player();
GamePlayer* FindPlayer();

}  // namespace coral
