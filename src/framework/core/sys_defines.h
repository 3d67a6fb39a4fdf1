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
  static constexpr std::string_view kUiprefab = "UIPrefab/";
  static constexpr std::string_view kUicontrolsprefab = "UIControl/";
  static constexpr std::string_view kUisubuiprefab = "UIPrefab/SubUI/";
  static constexpr std::string_view kUiiconpath = "UI/";
  static constexpr std::string_view kUiitem = kItemIconFolder;
  static constexpr std::string_view kUihead = "UI/Icon/Head/";
  static constexpr std::string_view kUirank = "UI/Icon/Rank/";
  static constexpr std::string_view kUibadge = "UI/Icon/Badge/";
  static constexpr std::string_view kUibox = "UI/Icon/Box/";
  static constexpr std::string_view kUihandbook = "UI/HandBook/";
  static constexpr std::string_view kFish = "Fish/";
  static constexpr std::string_view kAudio = "AudioPrefab/";
  static constexpr std::string_view kFishbackground = "FishBackground/";
  static constexpr std::string_view kFisheffect = "Effect/";
  static constexpr std::string_view kZoneprefab = "Zones/";

  // Node tags.
  static constexpr std::string_view kMainBtnTag = "mainBtn";
  static constexpr std::string_view kFishingBtnTag = "fishingBtn";
  static constexpr std::string_view kMainRedDotTag = "mainRedDot";
  static constexpr std::string_view kFishingRedDotTag = "fishingRedDot";
  static constexpr std::string_view kGiftsTag = "giftsItem";

  // Texts; "{0}" is a gun value.
  static constexpr std::string_view kDiamondInsufficient = "钻石不足";
  static constexpr std::string_view kQuitGame = "确定要退出游戏？";
  static constexpr std::string_view kQuitFishScene = "确定离开捕鱼界面";
  static constexpr std::string_view kQuitMainScene = "确定返回登录界面";
  static constexpr std::string_view kUnLock = "至少解锁{0}倍炮台才可进入游戏！";
  static constexpr std::string_view kShortGold = "金币不足";
  static constexpr std::string_view kForgeUnLock = "解锁到{0}倍即可开启锻造功能";
  static constexpr std::string_view kForgeEssenceCount = "水晶精华不足";
  static constexpr std::string_view kSelectGifts = "请选择礼物";
  static constexpr std::string_view kSelectPlayer = "请填写赠送玩家ID";
  static constexpr std::string_view kSendGiftsCount = "请使用大于0得数量";
  static constexpr std::string_view kDontGiveGiftsToSelf = "不能赠送礼物给自己";
  static constexpr std::string_view kGiveGiftsSuccess = "赠送成功";
  static constexpr std::string_view kPlayerIDError = "ID输入错误";
  static constexpr std::string_view kNewInvestAddTip = "请先进行投资";
  static constexpr std::string_view kCheckPlayer = "请先检测赠送玩家是否存在";
  static constexpr std::string_view kBusinessmanNotGame = "商人不能玩游戏！";

  static constexpr int kBulletLimitNum = 40;
  // Milliseconds.
  static constexpr uint64_t kBulletShootCD = 1000;
  static constexpr float kBulletSpeed = 1000;
  static constexpr float kCannoGunLength = 130;
  // The layer mask of fish.
  static constexpr int kFishLayer = 1 << 8;

  // This client's number in content paths.
  static constexpr int kZoneId = kClientZoneId;
  static constexpr int kSmsChannel = 3;
  static constexpr uint32_t kVersion = 1;
  static constexpr int kNickNameLength = 12;
  // Integral is kept in ten-thousandths.
  static constexpr int64_t kScoreViewPara = 10000;
  static constexpr int kGameIDHall = 1001;
  static constexpr int kGroupIdFish = 1;
  static constexpr bool kIsInnerGameLoadFromNet = true;

  // Seconds.
  static constexpr int kVerifyWait = 60;
  static constexpr int kTreasureTotalTime = 40;
  static constexpr int kTreasureAddSpeedIntervalTime = 10;

  // Loaded ahead of their first use: screens after the hall's update, templates on entering a room.
  static const std::array<UIType, 3> kPreloadUIArray;
  static constexpr std::array<std::string_view, 14> kPreloadPrefab = {
      "eff_fishdie",   "eff_fishdie_small", "fishBigBomb",          "fishBossBomb",         "fishBossBomb_Contest",
      "fishGoldBomb",  "fishingSiteSelf",   "fishingSiteOther_0_1", "fishingSiteOther_2_3", "Effect_Boom_UI",
      "Effect_Ice_UI", "dropBomb",          "dropBombOther",        "fishComeTips"};

  // Launch and content.
  bool is_bundle_secret = true;
  // The canvas and its controller exist.
  bool is_check_version = false;
  std::string oss_url;
  std::string hot_update_url;
  std::string popularize_url;
  // Says who invited the player to install the game.
  std::string quindle_token;
  bool is_game_editor = false;
  int game_group_id = 0;

  // The gate and signing in.
  std::string ip;
  int64_t port = 0;
  uint32_t platform = 0;
  uint8_t login_type = 0;
  std::string login_token;
  std::string client_ip;
  std::string address;
  bool is_disconnect = false;
  // 1 once the login screen, or the lobby, has been opened.
  int first_login = 0;
  int first_enter_hall = 0;

  // The canvas, as measured in the login scene.
  float screent_width = 1920;
  float screent_height = 1080;
  Rect screen_rect;
  EnumSceneType scene_type = EnumSceneType::None;
  int marquee_pos = 0;

  // The hall.
  int businessman_game_switch = 0;
  int run_mode = 0;
  int hall_style = 0;

  // The room. The site is -1 outside one.
  int site_id = -1;
  int room_config_id = 0;
  int room_view_angle = 1;
  bool is_in_fishing_game = false;
  double normal_bullet_shoot_rate = 1;
  double penetrate_bullet_shoot_rate = 1;
  double agate_bullet_speed_rate = 0.6;
  double normal_bullet_speed_rate = 1;
  double penetrate_bullet_speed_rate = 1;
};

inline SysDefines& Sys() { return SysDefines::Instance(); }

}  // namespace coral
