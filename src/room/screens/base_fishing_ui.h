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
  UIType GetUIType() const override { return EnumUIType::None; }

  bool IsPenetrate() const { return isPenetrate; }
  bool IsMovePanelOpen() const { return isOpenMovePanel; }
  bool IsMulRateOpen() const { return isMulRateOpen; }
  // Automatic use of the lock, multiple-hit or rage item, by its button's name.
  bool IsAutoUse(std::string_view button) const;

  // How many coins a shower of this multiple flies, and how many score images.
  static int32_t GoldCoinCount(int32_t multiple);
  static int32_t ScoreImageCount(int32_t multiple);

  // Effects, which the room screens also play for wheels, boss kills and trades. Positions are in the effect layers.
  void CreateBomb(const std::shared_ptr<RoomPlayer>& player, EnumFishEffect effect, int64_t deltaGold);
  void CreateDrop(const std::shared_ptr<RoomPlayer>& player, Vec3 fishPos, const std::vector<ItemInfo>& itemList);
  void CreateTextGold(const std::shared_ptr<RoomPlayer>& player, EnumFishType fishType, Vec3 fishPos, int64_t delta);
  // The currency is credited to the seat when the last coin lands, after `quenceAction`. The room holds it as owed
  // until then, under `payout` when the room already owes it (a catch), or else under a debt made here; the room
  // pays it should the coins not land.
  void CreateImageGold(const std::shared_ptr<RoomPlayer>& player, int32_t multiple, Vec3 fishPos, int64_t deltaCurrency,
                       std::function<void()> quenceAction = {}, PayoutLedger::Id payout = PayoutLedger::kNone);
  void CreateImageScore(const std::shared_ptr<RoomPlayer>& player, int32_t multiple, Vec3 fishPos,
                        int32_t deltaIntegral, PayoutLedger::Id payout = PayoutLedger::kNone);
  void CreateDieEffect(Vec3 fishPos, int32_t fishId);
  // A place of the room's sea, a fish's or a boss's as its snapshot gives it, in the effect layers: where it is drawn.
  Vec3 SeaPoint(Vec2 at) const;

  // Arrival tips: a special or boss fish's waits its birth delay in the queue; a world boss's drops the queue and
  // replaces the tip on screen. Tips follow one another every 5.5 s.
  virtual void playFishCome(const std::shared_ptr<const TFish>& row);
  virtual void playFishCome(const std::shared_ptr<const TFishBoss>& row);
  size_t WaitingFishCome() const { return fishComeQueue.size(); }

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
  // The fish's place in the effect layers.
  Vec3 FishPosition(const RoomFish& fish) const;
  // A world point in a layer's own units.
  static Vec3 InLayer(const Node& layer, Vec3 world);
  bool IsEnergyRoom() const;
  // The scene's background; empty, logged, when the scene has none.
  Ref<Node> SprBackground() const;

  std::shared_ptr<TFishRoom> room;
  std::map<std::string, Ref<Node>> btnDic;
  bool isAuto = false;
  bool isPenetrate = false;
  bool isOpenMovePanel = false;
  bool isMulRateOpen = false;
  uint64_t awakeTime = 0;
  std::vector<std::shared_ptr<TFishMultipleHit>> lstTableMultipleHit;

 private:
  void onBtnSwitch(Node& button);
  void FishDestroy(const FishDestroyed& event);
  void bulletCreate(const BulletCreated& event);
  void switchBackgroundNtf();
  void setBackgroundColor(const BackgroundDarkened& event);
  void fishTideNtf();
  void playLaserGunUI();
  void onAutoChange(const AutoFireChanged& event);
  void onAllPlayerSetReady();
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
  void setBntItemShow(Node& button, const TItem& item);
  Ref<Node> findButtonInBntDicByKey(const std::string& key) const;
  void onUseItem(Node& button, const TItem& item);
  void UseHeld(const TItem& item, const ItemInfo& held);
  void palyerItemChange(const Message& message);
  void playerUseItem(const ItemUsed& event);
  void onPlayerCloseItemAutoUse();
  Task refImgFill(Ref<Node> fill, uint64_t milliseconds);
  void setMuiltpleHit();
  Tween RateTween();

  // Catches and rewards.
  void fishCreate(const FishCreated& event);
  void fishCreateGold(const FishCreateGold& event);
  Task addFishComeData(std::shared_ptr<const TFish> row);
  void dequeueFishCome();
  Task playFishComeAnimation();
  // Returns the tip on screen to its pool, unless it has gone back by itself already.
  void ReturnFishComeTip();
  void CheckTreasureGame();
  void otherPlayerExitTreasureGame(const OtherLeftTreasure& event);
  void onTreasureGameBalance();
  void onFishTalk(const FishTalked& event);
  void playIceEffect();
  void playSmallBell(int32_t subId);
  void playFullBombEffect(int32_t bombId);
  Task fullBombCount(int32_t bombId);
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
  Ref<Node> iceEffect;
  std::map<int32_t, Ref<Node>> iceEffectDic;
  int32_t lastRandom = -1;
  Ref<Node> fullBombGo;
  Ref<Node> tideCome;
  std::deque<FishComeData> fishComeQueue;
  bool isShowFishComing = false;
  Ref<Node> fishComeObj;
};

}  // namespace coral
