/*
 * Runs the common part of a fishing room's screen: its buttons, the sliding panel, the automatic
 * and penetrating fire switches, the sea behind and the room's banners. OnAwake collects the
 * tagged buttons and binds clicks, OnStart fills in the first state and then listens to room
 * events, and OnRelease settles payouts. Clicks on tagged buttons all pass through one handler
 * that decides by node name. The fire switches raise events instead of calling the scene, and the
 * automatic one also follows events raised elsewhere.
 */
#include "room/screens/base_fishing_ui.h"

#include <algorithm>
#include <array>

#include "account/events/site_events.h"
#include "account/net_controller.h"
#include "content/tables/room_tables.h"
#include "engine/clip_player.h"
#include "engine/graphic.h"
#include "engine/scenes.h"
#include "framework/core/ui_types/fish_hand_book_ui.h"
#include "framework/core/ui_types/month_card_ui.h"
#include "framework/core/ui_types/room_password_ui.h"
#include "framework/core/ui_types/setting_ui.h"
#include "framework/ui/player_events.h"
#include "framework/ui/profile_events.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/welfare_hub.h"
#include "room/model/bullet_events.h"
#include "room/model/fish_events.h"
#include "room/model/fishing_room_controller.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_events.h"
#include "room/model/room_player.h"
#include "room/model/room_player_events.h"
#include "room/model/wheel_events.h"
#include "room/scene/fishing_site_ctrl.h"
#include "room/scene/room_links.h"
#include "room/screens/fish_room_players_property.h"
#include "room/screens/room_layers.h"

namespace coral {
namespace {

constexpr std::string_view kButtonTag = "fishingBtn";
constexpr float kMovePanelShift = -114;
constexpr float kMovePanelSeconds = 0.4f;
constexpr Color kDarkBackground{0.314f, 0.314f, 0.314f, 1};
constexpr int32_t kPasswordRoom = 1;
constexpr size_t kAlonePlayers = 1;
constexpr int kSetPassword = 1;
// The seas the server's background ids name, from 1.
constexpr std::array<std::string_view, 4> kSeas = {"Art/sea", "Art/Sea/abyss", "Art/Sea/ruins", "Art/Sea/wreck"};
// Only these names reach OnClickItem, so a new item button needs its name here as well as the tag.
constexpr std::array<std::string_view, 8> kItemButtons = {"btnItem_1_1",  "btnItem_1_2", "btnItem_1_3",
                                                          "btnItem_1_4",  "btnItem_1_5", "btnItem_1_15",
                                                          "btnItem_1_16", "btnItem_1_17"};

// The room's buttons, shown or not: some show only in some rooms (the energy room's magic and summons), once the
// screen has learnt its room, and must answer then.
void CollectButtons(Node& node, std::vector<Ref<Node>>& found) {
  if (node.Tag() == kButtonTag) found.emplace_back(&node);
  for (const Ref<Node>& child : node.Children()) CollectButtons(*child, found);
}

}  // namespace

// Logs when there is no room, so it suits handlers that expect one; callers must still check for
// null.
FishingRoomModule* BaseFishingUI::Module() const {
  FishingRoomModule* module = RoomModuleOrNull();
  if (!module) log::Error("不在捕鱼房间中");
  return module;
}

// Adds the component at the first use, so callers need not care which of them comes first.
FishRoomPlayersProperty& BaseFishingUI::RoomPlayers() const {
  return GetNode().Child("fishRoomPlayersProperty").GetOrAdd<FishRoomPlayersProperty>();
}

Ref<Node> BaseFishingUI::SprBackground() const {
  Ref<Node> found = scenes::ActiveRoot().FindDeep("FishBackgroud");
  if (!found) log::Error("未发现背景");
  return found;
}

void BaseFishingUI::OnAwake() {
  StackRoomLayers(GetNode());
  // The row may be missing; later uses of room_ check for that.
  room_ = TFishRoomHelper::GetRow(Sys().room_config_id);
  lst_table_multiple_hit_ = TFishMultipleHitHelper::Rows();
  std::vector<Ref<Node>> buttons;
  CollectButtons(GetNode(), buttons);
  for (const Ref<Node>& tagged : buttons) {
    // ShowSwitch requires a Button on its node, and a tagged node may come without one.
    if (!tagged->Get<ui::Button>()) tagged->Add<ui::Button>();
    // Names must be unique among tagged nodes: of two with the same name both get the click, but
    // only the later stays in the map.
    btn_dic_[tagged->Name()] = tagged;
    OnClick(
        *tagged, [this](Node& button) { OnFishingBtnClick(button); }, kLockSelfClick);
  }
  if (const auto found = btn_dic_.find("btnSwitch"); found != btn_dic_.end()) ShowSwitch(*found->second);
  awake_time_ = time_helper::GetServerTimestamp();
  OnClick("togAuto", [this] { OnAutoToggle(); });
  // Not every room's screen has this toggle, while togAuto is taken for granted.
  if (GetNode().FindDeep("togPenetrate")) OnClick("togPenetrate", [this] { OnPenetrateToggle(); });
  BindItemButtons();
}

void BaseFishingUI::OnStart() {
  // The first state is set here, since the listeners below only bring later changes.
  InitItemButtons();
  SetMultipleHit();
  Listen(msg_type::CLIENT_PLAYER_ITEM_CHANGED, &BaseFishingUI::PlayerItemChange);
  Listen<ItemUsed>(&BaseFishingUI::PlayerUseItem);
  Listen<FishDestroyed>(&BaseFishingUI::FishDestroy);
  Listen<FishCreated>(&BaseFishingUI::FishCreate);
  Listen<FishCreateGold>(&BaseFishingUI::OnFishCreateGold);
  Listen<FishTalked>(&BaseFishingUI::OnFishTalk);
  Listen(msg_type::ROOM_MUILTIPLE_HIT_CHANGE, &BaseFishingUI::SetMultipleHit);
  // The event can come without a change of level, and then the multiples need no refresh.
  Listen<VipLevelChanged>([this](const VipLevelChanged& event) {
    if (event.VIPLevelChange) SetMultipleHit();
  });
  Listen<OtherLeftTreasure>(&BaseFishingUI::OtherPlayerExitTreasureGame);
  Listen(msg_type::CLIENT_TREASURE_BALANCE_SHOW, &BaseFishingUI::OnTreasureGameBalance);
  Listen(msg_type::ROOM_PLAYER_CLOSE_ITEM_AUTO_USE, &BaseFishingUI::OnPlayerCloseItemAutoUse);
  Listen<BulletCreated>(&BaseFishingUI::BulletCreate);
  Listen(msg_type::ROOM_SWITCHBACKGROUND_NTF, &BaseFishingUI::SwitchBackgroundNtf);
  Listen(msg_type::ROOM_FISHTIDE_NTF, &BaseFishingUI::FishTideNtf);
  Listen<AutoFireChanged>(&BaseFishingUI::OnAutoChange);
  Listen<BackgroundDarkened>(&BaseFishingUI::SetBackgroundColor);
  Listen(msg_type::ROOM_PLAY_LASER_UI, &BaseFishingUI::PlayLaserGunUi);
  Listen(msg_type::ROOM_ALL_PLAYER_SET_READY, &BaseFishingUI::OnAllPlayerSetReady);
  // A room of type 2 plays "fishRoom_2".
  if (room_) PlayMusic(Format("fishRoom_{0}", static_cast<int>(room_->Type)));
}

// The listeners end with the screen. Coins still flying land no more: the room pays what they carry now.
void BaseFishingUI::OnRelease() {
  // Uses RoomModuleOrNull and not Module, so that a release after the room has gone logs no error.
  if (FishingRoomModule* module = RoomModuleOrNull()) module->SettlePayouts();
}

// The branches compare node names, so renaming a button in a template silently cuts its action; an
// unknown name does nothing.
void BaseFishingUI::OnFishingBtnClick(Node& button) {
  const std::string& name = button.Name();
  if (name == "btnGold") {
    Toast("暂未开放");
  } else if (name == "btnQuit") {
    Controller().QuitScene(SysDefines::kQuitFishScene);
  } else if (name == "btnFishBook") {
    UI().OpenUI(enum_ui_type::FishHandBookUI);
  } else if (name == "btnMusic") {
    UI().OpenUI(enum_ui_type::SettingUI);
  } else if (name == "btnSwitch") {
    OnBtnSwitch(button);
  } else if (std::ranges::find(kItemButtons, name) != kItemButtons.end()) {
    OnClickItem(button, name);
  }
}

Tween BaseFishingUI::MovePanelTween() {
  // Made on first use, and again only if the earlier tween has died.
  if (!move_panel_.IsAlive()) {
    // By its offset from where its holder puts it, which the holder carries along the window's right side as the window
    // changes shape, in the slide or after it: a local place would hold it where the window's side was.
    Node& panel = GetNode().Child("movePanel");
    // Starts paused, so making it moves nothing, and is kept alive at its end, so that the same
    // tween can run back and bring the panel to where it began.
    move_panel_ = Animate(panel)
                      .MoveOffset(Vec2(kMovePanelShift, 0), kMovePanelSeconds)
                      .SetEase(Ease::OutBack)
                      .SetAutoKill(false)
                      .Pause();
  }
  return move_panel_;
}

void BaseFishingUI::OnBtnSwitch(Node& button) {
  if (!btn_dic_.contains(button.Name())) return;
  // Flipped before ShowSwitch, which draws the button from the new state.
  is_open_move_panel_ = !is_open_move_panel_;
  ShowSwitch(button);
  const Tween tween = MovePanelTween();
  if (is_open_move_panel_) {
    tween.PlayForward();
  } else {
    tween.PlayBackwards();
  }
}

// Greyed while the panel is shut, from the start as after a close; its clicks still come. Its arrow points the way
// that the panel will slide.
void BaseFishingUI::ShowSwitch(Node& button) {
  button.Require<ui::Button>().SetInteractable(is_open_move_panel_);
  button.Child("Arrows").SetLocalScale(Vec3(is_open_move_panel_ ? 1 : -1, 1, 1));
}

void BaseFishingUI::OnAutoToggle() {
  // Allowed by time left on the month card or, failing that, by the global table's switch; a
  // missing row counts as not allowed.
  const bool allowed = Welfares().GetMonthCardRemainTime() > 0 || [] {
    const auto global = TFishGlobalHelper::GetRow(1);
    return global && global->IsAutoGun == 1;
  }();
  if (allowed) {
    is_auto_ = !is_auto_;
  } else {
    UI().OpenUI(enum_ui_type::MonthCardUI);
  }
  // Set in both cases, because a refused click must leave the toggle showing the unchanged state.
  Toggle("togAuto").SetIsOnSilently(is_auto_);
  // Raised after a refusal too, then carrying the old value. This screen hears it as well, and
  // OnAutoChange just stores the same value again.
  Raise(AutoFireChanged{.Auto = is_auto_});
}

void BaseFishingUI::OnAutoChange(const AutoFireChanged& event) {
  // Taken as it comes, without the month card check, which guards only the player's own click.
  is_auto_ = event.Auto;
  Toggle("togAuto").SetIsOnSilently(is_auto_);
}

void BaseFishingUI::OnPenetrateToggle() {
  is_penetrate_ = !is_penetrate_;
  // Unlike automatic fire, this needs no permission, and the screen keeps the only copy that it
  // flips.
  Raise(PenetrateFireChanged{.Penetrate = is_penetrate_});
}

void BaseFishingUI::BulletCreate(const BulletCreated& event) {
  const RoomPlayerPtr& player = event.Player;
  if (!player) return;
  // Seats on the screen go by client seat, not by the server's number. A shot from a player
  // without a seat object shows nothing.
  if (FishingSiteCtrl* seat = RoomPlayers().GetSiteCtrlBySiteId(player->GetClientSeat())) seat->Fire();
}

void BaseFishingUI::SwitchBackgroundNtf() {
  const FishingRoomModule* module = Module();
  const Ref<Node> background = SprBackground();
  if (!module || !background) return;
  // Ids count from 1 and the list from 0: id 2 shows kSeas[1], "Art/Sea/abyss".
  const int32_t id = module->FishBackgroudId();
  // An id the client has no sea for keeps the sea that is shown.
  if (id >= 1 && static_cast<size_t>(id) <= kSeas.size()) {
    background->Require<ui::Image>().SetPicture(kSeas[static_cast<size_t>(id - 1)]);
  }
  // The effects are the children of the background's first child, so a background without children
  // has none to switch.
  if (background->ChildCount() == 0) return;
  const std::vector<Ref<Node>> effects = background->ChildAt(0).Children();
  // In the ids' order: id 2 shows the second effect and hides the others.
  for (size_t i = 0; i < effects.size(); ++i) effects[i]->SetActive(id == static_cast<int32_t>(i) + 1);
}

void BaseFishingUI::SetBackgroundColor(const BackgroundDarkened& event) {
  const Ref<Node> background = SprBackground();
  if (!background) return;
  // Sets the colour outright instead of scaling the present one, so repeated dark events do not
  // darken it further.
  background->Require<ui::Graphic>().SetColor(event.Dark ? kDarkBackground : Color{});
}

// A tide drops the arrival tips that wait, and rolls its banner in: made once, replayed after.
void BaseFishingUI::FishTideNtf() {
  fish_come_queue_.clear();
  if (!tide_come_) {
    // If the spawn yields nothing, tide_come_ stays empty and the next tide tries again.
    tide_come_ = Pools().Spawn("UIPrefab/TideCome", EffectT());
    return;
  }
  // Turned off first, because a banner still showing from the last tide would not be enabled anew
  // by SetActive(true) alone.
  tide_come_->SetActive(false);
  tide_come_->SetActive(true);
  if (const Ref<ClipPlayer> clips = tide_come_->Get<ClipPlayer>()) clips->Play("TideCome");
}

void BaseFishingUI::PlayLaserGunUi() {
  Pools().Spawn("UIControl/laserGunUI", EffectT());
  PlaySound("laserUI");
}

void BaseFishingUI::OnAllPlayerSetReady() {
  FishingRoomModule* module = Module();
  const FishingRoomController* controller = FindRoomController();
  // Both the module and the controller are needed below, and a room without its table row cannot
  // tell whether it takes a password.
  if (!room_ || !module || !controller) return;
  if (room_->PasswordRoom != kPasswordRoom || !controller->IsSpecifiedRoom()) return;
  // Asks for a password only while nobody else is seated; with two players in the list the window
  // stays shut.
  if (module->RoomPlayerList().size() > kAlonePlayers) return;
  // The type is spelled out so that the value holds a std::function, which its reader can name,
  // and not the lambda's own type.
  const std::function<void(int32_t)> callback = [](int32_t password) { Net().SendSetRoomPasswordReq(password); };
  UI().OpenUI(enum_ui_type::RoomPasswordUI, {ValueMap{{"Type", kSetPassword}, {"Callback", Value::Of(callback)}}});
}

}  // namespace coral
