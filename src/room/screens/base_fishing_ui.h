// The heads-up layer shown over every fishing room: the room's buttons and their sliding panel, the auto-fire and
// penetrate toggles, the seat panels, and its reactions to the room's background, tide, laser and readiness events.
// Each room type's screen derives from it; it is never opened itself.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/tables/room_tables.h"
#include "engine/tween.h"
#include "framework/ui/base_ui.h"

namespace coral {

class FishRoomPlayersProperty;
class FishingRoomModule;

class BaseFishingUI : public BaseUI {
 public:
  EnumUIType GetUIType() const override { return EnumUIType::None; }

  bool IsAuto() const { return isAuto; }
  bool IsPenetrate() const { return isPenetrate; }
  bool IsMovePanelOpen() const { return isOpenMovePanel; }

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

  // Null, logged, outside a room.
  FishingRoomModule* Module() const;
  Node& DownT() const { return GetNode().Child("down"); }
  Node& UpT() const { return GetNode().Child("up"); }
  Node& TopT() const { return GetNode().Child("top"); }
  Node& EffectT() const { return GetNode().Child("effect"); }
  FishRoomPlayersProperty& RoomPlayers() const;
  // The scene's background; empty, logged, when the scene has none.
  Ref<Node> SprBackground() const;

  std::shared_ptr<TFishRoom> room;
  std::map<std::string, Ref<Node>> btnDic;
  bool isAuto = false;
  bool isPenetrate = false;
  bool isOpenMovePanel = false;
  uint64_t awakeTime = 0;

 private:
  void onBtnSwitch(Node& button);
  void FishDestroy(const Message& message);
  void bulletCreate(const Message& message);
  void switchBackgroundNtf();
  void setBackgroundColor(const Message& message);
  void fishTideNtf();
  void playLaserGunUI();
  void onAutoChange(const Message& message);
  void onAllPlayerSetReady();
  Tween MovePanelTween();

  Tween move_panel_;
};

}  // namespace coral
