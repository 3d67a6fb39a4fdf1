// The heads-up layer shown over every fishing room: the room's buttons and their sliding panel, the auto-fire and
// penetrate toggles, the seat panels, the item buttons and the multiple-hit selector, the effects of catches and
// items, and its reactions to the room's background, tide, laser and readiness events. Each room type's screen
// derives from it; it is never opened itself. Its sources are split by feature: items and multiple hits in
// base_fishing_ui_items.cpp, catch and reward effects in base_fishing_ui_effects.cpp.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/tables/fish_tables.h"
#include "content/tables/item_info.h"
#include "content/tables/room_tables.h"
#include "engine/tween.h"
#include "framework/ui/base_ui.h"
#include "room/model/payout_ledger.h"
#include "room/model/room_fish.h"
#include "room/screens/wheels/fish_come_data.h"

namespace coral {

struct AutoFireChanged;
struct BackgroundDarkened;
struct BulletCreated;
struct FishCreateGold;
struct FishCreated;
struct FishDestroyed;
struct FishTalked;
struct ItemUsed;
struct OtherLeftTreasure;

class FishRoomPlayersProperty;
class FishingRoomModule;
class RoomPlayer;
struct TItem;

class BaseFishingUI : public BaseUI {
 public:
  UIType GetUIType() const override { return enum_ui_type::None; }

  bool IsPenetrate() const { return is_penetrate_; }
  bool IsMovePanelOpen() const { return is_open_move_panel_; }
  bool IsMulRateOpen() const { return is_mul_rate_open_; }
  // Automatic use of the lock, multiple-hit or rage item, by its button's name.
  bool IsAutoUse(std::string_view button) const;

  // How many coins a shower of this multiple flies, and how many score images.
  static int32_t GoldCoinCount(int32_t multiple);
  static int32_t ScoreImageCount(int32_t multiple);

  // Effects, which the room screens also play for wheels, boss kills and trades. Positions are in the effect layers.
  void CreateBomb(const std::shared_ptr<RoomPlayer>& player, EnumFishEffect effect, int64_t delta_gold);
  void CreateDrop(const std::shared_ptr<RoomPlayer>& player, Vec3 fish_pos, const std::vector<ItemInfo>& item_list);
  void CreateTextGold(const std::shared_ptr<RoomPlayer>& player, EnumFishType fish_type, Vec3 fish_pos, int64_t delta);
  // The currency is credited to the seat when the last coin lands, after `quenceAction`. The room holds it as owed
  // until then, under `payout` when the room already owes it (a catch), or else under a debt made here; the room
  // pays it should the coins not land.
  void CreateImageGold(const std::shared_ptr<RoomPlayer>& player, int32_t multiple, Vec3 fish_pos,
                       int64_t delta_currency, std::function<void()> sequence_action = {},
                       PayoutLedger::Id payout = PayoutLedger::kNone);
  void CreateImageScore(const std::shared_ptr<RoomPlayer>& player, int32_t multiple, Vec3 fish_pos,
                        int32_t delta_integral, PayoutLedger::Id payout = PayoutLedger::kNone);
  void CreateDieEffect(Vec3 fish_pos, int32_t fish_id);
  // A place of the room's sea, a fish's or a boss's as its snapshot gives it, in the effect layers: where it is drawn.
  Vec3 SeaPoint(Vec2 at) const;

  // Arrival tips: a special or boss fish's waits its birth delay in the queue; a world boss's drops the queue and
  // replaces the tip on screen. Tips follow one another every 5.5 s.
  virtual void PlayFishCome(const std::shared_ptr<const TFish>& row);
  virtual void PlayFishCome(const std::shared_ptr<const TFishBoss>& row);
  size_t WaitingFishCome() const { return fish_come_queue_.size(); }

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnRelease() override;

  // The router of the buttons tagged "fishingBtn"; a room type's screen adds names of its own after calling this.
  virtual void OnFishingBtnClick(Node& button);
  virtual void OnAutoToggle();
  virtual void OnPenetrateToggle();
  // The item buttons, which the room's item rules work.
  virtual void OnClickItem(Node& button, const std::string& name);
  virtual void OnLongPressItem(Node& button, bool pressed);
  virtual void OnRectMulRate();
  virtual void OnMulRateSelect(int32_t index);

  // Null, logged, outside a room.
  FishingRoomModule* Module() const;
  // The layers, room_layers.h: coins and drops; big wins, bombs and full-screen effects; catch amounts; panels;
  // notices, banners and prompts. All five fill the screen, so that a place in one is the same in another.
  Node& DownT() const { return GetNode().Child("down"); }
  Node& UpT() const { return GetNode().Child("up"); }
  Node& AmountsT() const { return GetNode().Child("amounts"); }
  Node& TopT() const { return GetNode().Child("top"); }
  Node& EffectT() const { return GetNode().Child("effect"); }
  FishRoomPlayersProperty& RoomPlayers() const;
  // Where a seat's coins fly to: its cannon's pivot, as a world point.
  std::optional<Vec3> SeatTarget(const RoomPlayer& player) const;
  // A seat target in the upper layer, moved 360 towards the middle of the screen.
  Vec3 OtherSeatAnchor(const RoomPlayer& player) const;
  // A seat's big win or warhead, popped up over the seat, moves to the nearest place where what it shows (its picture
  // and its amount, at the size it stays at) is clear of the heads-up controls and of the seats' names and balances: at
  // 4:3 the seats stand beside the item buttons and the left column.
  void KeepClearOfTheControls(Node& effect) const;
  // The fish's place in the effect layers.
  Vec3 FishPosition(const RoomFish& fish) const;
  // A world point in a layer's own units.
  static Vec3 InLayer(const Node& layer, Vec3 world);
  bool IsEnergyRoom() const;
  // The scene's background; empty, logged, when the scene has none.
  Ref<Node> SprBackground() const;

  std::shared_ptr<TFishRoom> room_;
  std::map<std::string, Ref<Node>> btn_dic_;
  bool is_auto_ = false;
  bool is_penetrate_ = false;
  bool is_open_move_panel_ = false;
  bool is_mul_rate_open_ = false;
  uint64_t awake_time_ = 0;
  std::vector<std::shared_ptr<TFishMultipleHit>> lst_table_multiple_hit_;

 private:
  void OnBtnSwitch(Node& button);
  void ShowSwitch(Node& button);
  void FishDestroy(const FishDestroyed& event);
  void BulletCreate(const BulletCreated& event);
  void SwitchBackgroundNtf();
  void SetBackgroundColor(const BackgroundDarkened& event);
  void FishTideNtf();
  void PlayLaserGunUi();
  void OnAutoChange(const AutoFireChanged& event);
  void OnAllPlayerSetReady();
  Tween MovePanelTween();

  // Items and multiple hits.
  struct AutoUse {
    std::string_view button;
    bool on = false;
    // Swallows the click that ends the long press.
    bool long_press_block = false;
  };
  AutoUse* FindAutoUse(std::string_view button);
  void BindItemButtons();
  void InitItemButtons();
  void SetBtnItemShow(Node& button, const TItem& item);
  Ref<Node> FindButtonInBtnDicByKey(const std::string& key) const;
  void OnUseItem(Node& button, const TItem& item);
  void UseHeld(const TItem& item, const ItemInfo& held);
  void PlayerItemChange(const Message& message);
  void PlayerUseItem(const ItemUsed& event);
  void OnPlayerCloseItemAutoUse();
  Task RefImgFill(Ref<Node> fill, uint64_t milliseconds);
  void SetMultipleHit();
  Tween RateTween();

  // Catches and rewards.
  void FishCreate(const FishCreated& event);
  void OnFishCreateGold(const FishCreateGold& event);
  Task AddFishComeData(std::shared_ptr<const TFish> row);
  void DequeueFishCome();
  Task PlayFishComeAnimation();
  // Returns the tip on screen to its pool, unless it has gone back by itself already.
  void ReturnFishComeTip();
  void CheckTreasureGame();
  void OtherPlayerExitTreasureGame(const OtherLeftTreasure& event);
  void OnTreasureGameBalance();
  void OnFishTalk(const FishTalked& event);
  void PlayIceEffect();
  void PlaySmallBell(int32_t sub_id);
  void PlayFullBombEffect(int32_t bomb_id);
  Task FullBombCount(int32_t bomb_id);
  // What a floating amount or bubble steps aside from: the heads-up buttons, toggles and the panels that open from
  // them, and the seats' names and balances.
  std::vector<Ref<Node>> HudControls() const;
  std::vector<Ref<Node>> SeatAreas() const;
  // Spawns an effect template in a layer at a local point.
  Ref<Node> SpawnAt(std::string_view path, Node& layer, Vec3 local) const;
  // Whether the player still sits where it sat, so that late coins credit nobody else.
  bool StillSeated(const std::shared_ptr<RoomPlayer>& player) const;
  // Pays the room's debt to its seat, as its coins land; what was paid.
  static Payout SettlePayout(PayoutLedger::Id payout);
  void LandCoins(const std::shared_ptr<RoomPlayer>& player, const std::vector<Vec3>& at, std::vector<float> delays,
                 std::string_view coin, std::function<void()> on_last);

  Tween move_panel_;
  Tween rate_panel_;
  std::array<AutoUse, 3> auto_use_{{{"btnItem_1_1"}, {"btnItem_1_15"}, {"btnItem_1_4"}}};
  Ref<Node> ice_effect_;
  std::map<int32_t, Ref<Node>> ice_effect_dic_;
  int32_t last_random_ = -1;
  Ref<Node> full_bomb_go_;
  Ref<Node> tide_come_;
  std::deque<FishComeData> fish_come_queue_;
  bool is_show_fish_coming_ = false;
  Ref<Node> fish_come_obj_;
};

}  // namespace coral
