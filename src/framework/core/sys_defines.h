// The client's constants, and the run-time values that code all over it reads. Scripts see both under these names.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "content/tables/client_constants.h"
#include "framework/core/enum_scene_type.h"
#include "framework/core/enum_ui_type.h"
#include "framework/core/singleton.h"

namespace coral {

// The scrambler's key and the archive marker are secrets, and so are settings and not constants here.
class SysDefines final : public Singleton<SysDefines> {
 public:
  // Resource folders.
  static constexpr std::string_view UIPREFAB = "UIPrefab/";
  static constexpr std::string_view UICONTROLSPREFAB = "UIControl/";
  static constexpr std::string_view UISUBUIPREFAB = "UIPrefab/SubUI/";
  static constexpr std::string_view UIICONPATH = "UI/";
  static constexpr std::string_view UIITEM = kItemIconFolder;
  static constexpr std::string_view UIHEAD = "UI/Icon/Head/";
  static constexpr std::string_view UIRANK = "UI/Icon/Rank/";
  static constexpr std::string_view UIBADGE = "UI/Icon/Badge/";
  static constexpr std::string_view UIBOX = "UI/Icon/Box/";
  static constexpr std::string_view UIHANDBOOK = "UI/HandBook/";
  static constexpr std::string_view FISH = "Fish/";
  static constexpr std::string_view AUDIO = "AudioPrefab/";
  static constexpr std::string_view FISHBACKGROUND = "FishBackground/";
  static constexpr std::string_view FISHEFFECT = "Effect/";
  static constexpr std::string_view ZONEPREFAB = "Zones/";

  // Node tags.
  static constexpr std::string_view MainBtnTag = "mainBtn";
  static constexpr std::string_view FishingBtnTag = "fishingBtn";
  static constexpr std::string_view MainRedDotTag = "mainRedDot";
  static constexpr std::string_view FishingRedDotTag = "fishingRedDot";
  static constexpr std::string_view GiftsTag = "giftsItem";

  // Texts; "{0}" is a gun value.
  static constexpr std::string_view DiamondInsufficient = "钻石不足";
  static constexpr std::string_view QuitGame = "确定要退出游戏？";
  static constexpr std::string_view QuitFishScene = "确定离开捕鱼界面";
  static constexpr std::string_view QuitMainScene = "确定返回登录界面";
  static constexpr std::string_view UnLock = "至少解锁{0}倍炮台才可进入游戏！";
  static constexpr std::string_view ShortGold = "金币不足";
  static constexpr std::string_view ForgeUnLock = "解锁到{0}倍即可开启锻造功能";
  static constexpr std::string_view ForgeEssenceCount = "水晶精华不足";
  static constexpr std::string_view SelectGifts = "请选择礼物";
  static constexpr std::string_view SelectPlayer = "请填写赠送玩家ID";
  static constexpr std::string_view SendGiftsCount = "请使用大于0得数量";
  static constexpr std::string_view DontGiveGiftsToSelf = "不能赠送礼物给自己";
  static constexpr std::string_view GiveGiftsSuccess = "赠送成功";
  static constexpr std::string_view PlayerIDError = "ID输入错误";
  static constexpr std::string_view NewInvestAddTip = "请先进行投资";
  static constexpr std::string_view CheckPlayer = "请先检测赠送玩家是否存在";
  static constexpr std::string_view BusinessmanNotGame = "商人不能玩游戏！";

  static constexpr int BulletLimitNum = 40;
  // Milliseconds.
  static constexpr uint64_t BulletShootCD = 1000;
  static constexpr float BulletSpeed = 1000;
  static constexpr float CannoGunLength = 130;
  // The layer mask of fish.
  static constexpr int FishLayer = 1 << 8;

  // This client's number in content paths.
  static constexpr int ZoneId = kClientZoneId;
  static constexpr int SmsChannel = 3;
  static constexpr uint32_t Version = 1;
  static constexpr int NickNameLength = 12;
  // Integral is kept in ten-thousandths.
  static constexpr int64_t ScoreViewPara = 10000;
  static constexpr int GameID_Hall = 1001;
  static constexpr int GroupId_Fish = 1;
  static constexpr bool IsInnerGameLoadFromNet = true;

  // Seconds.
  static constexpr int VerifyWait = 60;
  static constexpr int TreasureTotalTime = 40;
  static constexpr int TreasureAddSpeedIntervalTime = 10;

  // Loaded ahead of their first use: screens after the hall's update, templates on entering a room.
  static const std::array<UIType, 3> preloadUIArray;
  static constexpr std::array<std::string_view, 14> preloadPrefab = {
      "eff_fishdie",   "eff_fishdie_small", "fishBigBomb",          "fishBossBomb",         "fishBossBomb_Contest",
      "fishGoldBomb",  "fishingSiteSelf",   "fishingSiteOther_0_1", "fishingSiteOther_2_3", "Effect_Boom_UI",
      "Effect_Ice_UI", "dropBomb",          "dropBombOther",        "fishComeTips"};

  // Launch and content.
  bool IsBundleSecret = true;
  // The canvas and its controller exist.
  bool IsCheckVersion = false;
  std::string OssUrl;
  std::string HotUpdateUrl;
  std::string PopularizeUrl;
  // Says who invited the player to install the game.
  std::string QuindleToken;
  bool IsGameEditor = false;
  int GameGroupID = 0;

  // The gate and signing in.
  std::string Ip;
  int64_t Port = 0;
  uint32_t Platform = 0;
  uint8_t LoginType = 0;
  std::string LoginToken;
  std::string ClientIp;
  std::string Address;
  bool IsDisconnect = false;
  // 1 once the login screen, or the lobby, has been opened.
  int FirstLogin = 0;
  int FirstEnterHall = 0;

  // The canvas, as measured in the login scene.
  float ScreentWidth = 1920;
  float ScreentHeight = 1080;
  Rect ScreenRect;
  EnumSceneType SceneType = EnumSceneType::None;
  int MarqueePos = 0;

  // The hall.
  int BusinessmanGameSwitch = 0;
  int RunMode = 0;
  int HallStyle = 0;

  // The room. The site is -1 outside one.
  int SiteId = -1;
  int RoomConfigID = 0;
  int RoomViewAngle = 1;
  bool IsInFishingGame = false;
  double NormalBulletShootRate = 1;
  double PenetrateBulletShootRate = 1;
  double AgateBulletSpeedRate = 0.6;
  double NormalBulletSpeedRate = 1;
  double PenetrateBulletSpeedRate = 1;
};

inline SysDefines& Sys() { return SysDefines::Instance(); }

}  // namespace coral
