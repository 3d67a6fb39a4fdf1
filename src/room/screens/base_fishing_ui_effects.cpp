// What the room screen shows when a fish is caught, when coins come without a catch and when an item takes effect, and
// how the own catch of the treasure fish leads into the treasure game.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "base/random.h"
#include "content/tables/item_table.h"
#include "engine/clip_player.h"
#include "engine/screen.h"
#include "framework/ui/screen_kit.h"
#include "room/model/fish_events.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_player.h"
#include "room/model/sea_stage.h"
#include "room/model/wheel_events.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/fishing_site_ctrl.h"
#include "room/scene/room_links.h"
#include "room/screens/base_fishing_ui.h"
#include "room/screens/bomb_eff.h"
#include "room/screens/drop_item.h"
#include "room/screens/fish_room_players_property.h"
#include "room/screens/image_coin_eff.h"
#include "room/screens/keep_clear.h"
#include "room/screens/room_hud_rules.h"
#include "room/screens/text_coin_eff.h"

namespace coral {
namespace {

// A catch of this fish counts as 500 times whatever its table row says, so it sprays 20 coins.
constexpr int32_t kDiamondShowerFish = 33;
constexpr int32_t kDiamondShowerMultiple = 500;
constexpr int32_t kTreasureFish = 44;
// Seconds between the own catch of the treasure fish and the look at whether the room has treasure
// objects for it.
constexpr float kTreasureCheckDelay = 1;
constexpr int32_t kStrongShakeFishA = 38;
constexpr int32_t kStrongShakeFishB = 39;
constexpr float kAnchorRise = 360;

// The grid of a small shower, and how far apart its coins sit.
constexpr int32_t kGridLimit = 80;
constexpr float kGridSpacing = 50;
constexpr float kGridRaise = 30;
// Grids and sprays share this step. A spray of 25 coins starts its last one 2.4 s after the first,
// while a row of eight is under way within 0.7 s.
constexpr float kDelayStep = 0.1f;
constexpr float kSprayReach = 300;
constexpr float kScoreSprayReach = 400;
constexpr float kDropSpacing = 128;
const Vec3 kLabelNudge{10, 65, 0};

constexpr float kFullBombSeconds = 3;
constexpr int32_t kIceGroups = 3;

struct Grid {
  int32_t rows;
  int32_t columns;
};

// Used up to kGridLimit only: below 11 gives 2 coins, 11 to 30 gives 4, and 31 to 80 gives 2 rows
// of 8, so 30 flies 4 coins and 31 flies 16.
Grid GoldGrid(int32_t multiple) {
  if (multiple < 11) return {1, 2};
  if (multiple <= 30) return {1, 4};
  return {2, 8};
}

// Used above kGridLimit: 81 to 300 gives 15 coins, 301 to 500 gives 20, anything higher 25.
int32_t GoldSpray(int32_t multiple) { return multiple <= 300 ? 15 : multiple <= 500 ? 20 : 25; }

// The first multiple that sprays: 300 itself is a spray, whereas kGridLimit is the last multiple
// that still gets a grid.
constexpr int32_t kScoreSprayFrom = 300;
// Below 80 this gives 2 images, from 80 to 119 one row of 4, and from 120 up to the spray limit 2
// rows of 4.
Grid ScoreGrid(int32_t multiple) { return {multiple < 120 ? 1 : 2, multiple < 80 ? 2 : 4}; }
int32_t ScoreSpray(int32_t multiple) { return multiple < 500 ? 15 : 30; }

// Ids 31, 32 and 41 to 43 fall between the ranges and get no flash. FlashesSmall covers only part
// of these ids; it picks the size and does not decide whether there is a flash.
bool Flashes(int32_t id) { return (id >= 20 && id <= 30) || (id >= 33 && id <= 40) || id == kTreasureFish; }
bool FlashesSmall(int32_t id) { return id >= 20 && id <= 27; }

// Zero means no shake, and FishDestroy then leaves the camera alone.
int ShakePower(const TFish& row) {
  switch (row.FishType) {
    case EnumFishType::Special:
    case EnumFishType::Boss:
      return row.Id == kStrongShakeFishA || row.Id == kStrongShakeFishB ? 3 : 2;
    case EnumFishType::Gold:
      return 1;
    default:
      return 0;
  }
}

// None takes the smallest size: it stands for a caught fish without a table row and for the label
// beside the balance once the coins have landed.
float TextScale(EnumFishType type) {
  switch (type) {
    case EnumFishType::None:
    case EnumFishType::Small:
      return 0.6f;
    case EnumFishType::Midle:
      return 0.8f;
    default:
      return 1;
  }
}

// Each row's coins take the delays 0, 0.1, ... in a random order.
std::vector<float> ShuffledDelays(int32_t columns) {
  std::vector<float> delays;
  for (int32_t j = 0; j < columns; ++j) delays.push_back(static_cast<float>(j) * kDelayStep);
  // A Fisher-Yates shuffle from the back. It relies on Range leaving out its upper bound, since an
  // index of j + 1 would lie past the end on the first pass.
  for (int32_t j = columns - 1; j > 0; --j) std::swap(delays[j], delays[Random::Get().Range(0, j + 1)]);
  return delays;
}

// Appends to both lists in step, because LandCoins pairs them by index. The row is centred on the
// fish: four columns with the fish at x = 100 stand at 25, 75, 125 and 175, the first row 30 above
// it and the second 80.
void PlaceGrid(Grid grid, Vec3 fish, std::vector<Vec3>& at, std::vector<float>& delays) {
  for (int32_t r = 0; r < grid.rows; ++r) {
    // Shuffled anew for each row, so two rows start together but do not fly off in the same
    // pattern.
    const std::vector<float> row_delays = ShuffledDelays(grid.columns);
    for (int32_t j = 0; j < grid.columns; ++j) {
      const float x = fish.x + (static_cast<float>(j) - static_cast<float>(grid.columns - 1) / 2) * kGridSpacing;
      at.emplace_back(x, fish.y + kGridRaise + kGridSpacing * static_cast<float>(r), 0);
      delays.push_back(row_delays[j]);
    }
  }
}

// The angle is measured from the y axis, sine giving x and cosine y. With a turn of 1.5 pi the
// quarter with negative x and positive y stays empty; 2 pi covers the full circle. The distance,
// not the area, is drawn evenly, so coins gather near the fish.
void PlaceSpray(int32_t count, float reach, float turn, Vec3 fish, std::vector<Vec3>& at, std::vector<float>& delays) {
  for (int32_t i = 0; i < count; ++i) {
    const float d = Random::Get().Between(0, reach);
    const float a = turn * static_cast<float>(Random::Get().Unit());
    at.emplace_back(fish.x + d * std::sin(a), fish.y + d * std::cos(a), 0);
    delays.push_back(static_cast<float>(i) * kDelayStep);
  }
}

}  // namespace

// Must pick its branch at the same limit as CreateImageGold, or the count will differ from the
// coins flown: 80 gives 16 from the grid, 81 gives 15 from the spray.
int32_t BaseFishingUI::GoldCoinCount(int32_t multiple) {
  if (multiple > kGridLimit) return GoldSpray(multiple);
  const Grid grid = GoldGrid(multiple);
  return grid.rows * grid.columns;
}

// Kept in step with CreateImageScore in the same way: 299 gives 8 images, 300 gives 15.
int32_t BaseFishingUI::ScoreImageCount(int32_t multiple) {
  if (multiple >= kScoreSprayFrom) return ScoreSpray(multiple);
  const Grid grid = ScoreGrid(multiple);
  return grid.rows * grid.columns;
}

bool BaseFishingUI::IsEnergyRoom() const { return room_ && room_->Type == EnumFishingRoomType::Energy; }

Vec3 BaseFishingUI::InLayer(const Node& layer, Vec3 world) { return Vec3(layer.WorldToLocal(Vec2(world)), 0); }

Vec3 BaseFishingUI::SeaPoint(Vec2 at) const {
  // The sea position is first fitted to the canvas at the current screen size, so the result
  // depends on the size at the time of the call.
  const Vec2 local(sea::OnCanvas(Vec3(at, 0), screen::Size()));
  // The spawner's node turns the canvas point into a world point, which is then expressed in the
  // coin layer's units. Without a spawner the canvas point is returned as it is.
  if (FishSpawn* spawner = FishSpawn::Instance())
    return InLayer(DownT(), Vec3(spawner->GetNode().LocalToWorld(local), 0));
  return Vec3(local, 0);
}

Vec3 BaseFishingUI::FishPosition(const RoomFish& fish) const {
  // The cast only allows the accessor to be called on a const fish; nothing but x and y is read
  // here.
  const FishSnapshotInfo& snapshot = const_cast<RoomFish&>(fish).SnapshotInfo();
  return SeaPoint({snapshot.x, snapshot.y});
}

// Empty when the seat has no controller. The callers here then fall back to the world origin, so
// effects still play, only towards that point. A seat without the pivot node uses its own
// position.
std::optional<Vec3> BaseFishingUI::SeatTarget(const RoomPlayer& player) const {
  FishingSiteCtrl* seat = RoomPlayers().GetSiteCtrlBySiteId(player.GetClientSeat());
  if (!seat) return std::nullopt;
  const Ref<Node> pivot = seat->GetNode().FindDeep("rotate");
  return pivot ? pivot->Position() : seat->GetNode().Position();
}

Vec3 BaseFishingUI::OtherSeatAnchor(const RoomPlayer& player) const {
  Vec3 anchor = InLayer(UpT(), SeatTarget(player).value_or(Vec3(0)));
  // Client seats 0 and 1 are shifted up and the others down, which takes both groups away from
  // their own edge.
  anchor.y += player.GetClientSeat() < 2 ? kAnchorRise : -kAnchorRise;
  return anchor;
}

void BaseFishingUI::KeepClearOfTheControls(Node& effect) const {
  // The effect may be at another scale when this runs, so it is measured at 1 and then given its
  // scale back. The callers do this before Play.
  const Vec3 scale = effect.LocalScale();
  effect.SetLocalScale(Vec3(1));
  // Its picture, and its amount with the plate that it stands on, where it has one; not the glow behind them.
  Rect shown;
  // Parts that a template lacks are skipped, and the rectangle grows around those that are found.
  for (const std::string_view part : {"imgIcon", "imgPlate", "count"}) {
    if (const Ref<Node> node = effect.FindDeep(part)) shown = Enclosing(shown, WorldRectOf(*node));
  }
  std::vector<Rect> obstacles;
  // Hidden buttons and closed panels are no obstacle, so the place found depends on what is open
  // at this moment.
  for (const Ref<Node>& control : HudControls()) {
    if (control && control->ActiveInHierarchy()) obstacles.push_back(DrawnRectOf(*control));
  }
  // Taken between the two loops: it marks where the controls end and the seats begin in the one
  // list. Anything added to the list must keep that order.
  const size_t controls = obstacles.size();
  for (const Ref<Node>& seat : SeatAreas()) {
    if (seat && seat->ActiveInHierarchy()) obstacles.push_back(WorldRectOf(*seat));
  }
  const Vec2 move = KeepClearMove(shown, obstacles, {controls});
  effect.SetLocalScale(scale);
  // The move is in world units, like the rectangles, so it is added to the world position and not
  // to the local one.
  if (move != Vec2(0)) effect.SetPosition(effect.Position() + Vec3(move, 0));
}

// Empty when the pool yields nothing, so callers test the result before using it.
Ref<Node> BaseFishingUI::SpawnAt(std::string_view path, Node& layer, Vec3 local) const {
  Ref<Node> made = Pools().Spawn(path, layer);
  if (made) made->SetLocalPosition(local);
  return made;
}

// Outside a room the payout is all zeros, which the landing callbacks take as nothing to show.
Payout BaseFishingUI::SettlePayout(PayoutLedger::Id payout) {
  FishingRoomModule* module = RoomModuleOrNull();
  return module ? module->SettlePayout(payout) : Payout{};
}

// Compares the player object and not just the seat number, so somebody new in the same seat does
// not count. True also implies that the room module exists.
bool BaseFishingUI::StillSeated(const std::shared_ptr<RoomPlayer>& player) const {
  const FishingRoomModule* module = RoomModuleOrNull();
  return module && player && module->GetPlayerBySeatId(player->server_seat) == player;
}

// Plays everything a catch sets off: shake, sound, drops, coins, amount, big win and flash, and
// for the own treasure fish the way into its game. A fish without a table row still pays out, with
// a multiple of 0 and so the smallest grid.
void BaseFishingUI::FishDestroy(const FishDestroyed& event) {
  const RoomPlayerPtr& player = event.Player;
  const RoomFishPtr& fish = event.Fish;
  if (!player || !fish) return;
  const Vec3 position = FishPosition(*fish);
  const auto row = TFishHelper::GetRow(fish->config_id);
  const int32_t id = fish->config_id;
  const int32_t multiple = id == kDiamondShowerFish ? kDiamondShowerMultiple : row ? row->Multiple : 0;
  FishingRoomModule* module = RoomModuleOrNull();
  const bool in_treasure = module && module->is_enter_treasure;
  // The camera stays still while the treasure game is on; the other effects go ahead.
  if (row && !in_treasure) {
    if (const int power = ShakePower(*row); power > 0) Controller().ShakeCamera(power);
  }
  if (row && !row->DieVoice.empty()) PlaySound(row->DieVoice);
  if (event.ItemList) CreateDrop(player, position, *event.ItemList);
  // The room owes the catch's gold (or integral) to the seat and counted the integral that comes with gold; the coins
  // settle the debt as they land.
  const int64_t delta_gold = event.DeltaGold;
  const int32_t delta_integral = event.DeltaIntegral;
  // Only one kind of coin flies: when a catch brings both, the gold shower carries the payout.
  // Passing the event's payout keeps a second debt from being made for the same catch.
  if (delta_gold != 0) {
    CreateImageGold(player, multiple, position, delta_gold, {}, event.Payout);
  } else if (delta_integral != 0) {
    CreateImageScore(player, multiple, position, delta_integral, event.Payout);
  }
  // Gold 0 with integral 40 shows 40; with both at 0 there is neither an amount nor a win effect
  // or its sound.
  if (const int64_t shown = delta_gold != 0 ? delta_gold : delta_integral; shown != 0) {
    CreateTextGold(player, row ? row->FishType : EnumFishType::None, position, shown);
    // A wheel forced by the event wins over the one in the fish's row; Common here means that none
    // is forced.
    const EnumFishEffect force = event.ForceWheel;
    CreateBomb(player, force != EnumFishEffect::Common ? force : row ? row->GoldWheel : EnumFishEffect::Common, shown);
  }
  if (Flashes(id)) CreateDieEffect(position, id);
  // EnterOwnTreasure stands last so that it is called only for the own catch of this fish; when it
  // returns false, no check is scheduled.
  if (module && player->IsPlayerself() && id == kTreasureFish && module->EnterOwnTreasure()) {
    Invoke(kTreasureCheckDelay, [this] { CheckTreasureGame(); });
  }
}

// Without treasure objects no game opens, and the seat must be free to fire again.
void BaseFishingUI::CheckTreasureGame() {
  FishingRoomModule* module = RoomModuleOrNull();
  if (!module) return;
  const std::vector<int8_t>* objects = module->GetTreasureObjectArr();
  if (!objects) return module->LeaveOwnTreasure();
  // The event carries its own copy of the list, so its receivers do not depend on the module's.
  Raise(TreasureGameEntered{.TreasureObjArr = std::make_shared<const std::vector<int8_t>>(*objects)});
}

void BaseFishingUI::OnFishCreateGold(const FishCreateGold& event) {
  const RoomPlayerPtr& player = event.Player;
  const RoomFishPtr& fish = event.Fish;
  if (!player || !fish) return;
  const auto row = TFishHelper::GetRow(fish->config_id);
  // A shower for show: the amount is 0, and a settlement of 0 puts up no label.
  CreateImageGold(player, row ? row->Multiple : 0, FishPosition(*fish), 0);
}

void BaseFishingUI::OtherPlayerExitTreasureGame(const OtherLeftTreasure& event) {
  const RoomPlayerPtr& player = event.Player;
  if (!player) return;
  const int64_t win = event.WinCurrency;
  if (FishingSiteCtrl* seat = RoomPlayers().GetSiteCtrlBySiteId(player->GetClientSeat())) {
    seat->SetOtherPlayerInTreasure(false);
  }
  CreateBomb(player, EnumFishEffect::Roulette, win);
  // No coins fly for this win, so it is credited at once instead of through a debt that landing
  // coins settle.
  player->DeltaCurrency(win);
}

void BaseFishingUI::OnTreasureGameBalance() {
  const FishingRoomModule* module = RoomModuleOrNull();
  // Only shows the own win; nothing is credited here.
  if (module && module->Playerself()) CreateBomb(module->Playerself(), EnumFishEffect::Roulette, module->win_currency);
}

void BaseFishingUI::CreateBomb(const std::shared_ptr<RoomPlayer>& player, EnumFishEffect effect, int64_t delta_gold) {
  if (!player) return;
  const bool own = player->IsPlayerself();
  const std::string machine = IsEnergyRoom() ? "_Machine" : "";
  std::string name;
  // Zero means the middle of the layer and also tells the code below to leave the effect where it
  // is.
  Vec3 at(0);
  switch (effect) {
    case EnumFishEffect::Common:
      // An ordinary win is only a sound.
      PlaySound("JinBiXiaoYu");
      return;
    // Shown by the seat even for the own player, unlike the two big wins below.
    case EnumFishEffect::Roulette:
      PlaySound("Gold_wheel");
      name = "fishBigBomb" + machine;
      at = OtherSeatAnchor(*player);
      break;
    case EnumFishEffect::Rich:
    case EnumFishEffect::Zillionaire: {
      PlaySound("QuanPinBaoJin");
      const std::string base = effect == EnumFishEffect::Rich ? "fishGoldBomb" : "fishBossBomb";
      // The energy room's variant exists here for the own win only; other seats use the same
      // template in each room type.
      name = own ? base + machine : base + "_Other";
      if (!own) at = OtherSeatAnchor(*player);
      break;
    }
    default:
      return;
  }
  if (const Ref<Node> bomb = SpawnAt("UIControl/" + name, UpT(), at)) {
    // The own catch's stands in the middle of the sea; the others by their seats.
    if (at != Vec3(0)) KeepClearOfTheControls(*bomb);
    // Pooled effects may already carry the component from an earlier use, so it is added only when
    // absent.
    bomb->GetOrAdd<BombEff>().Play(std::to_string(delta_gold));
  }
}

void BaseFishingUI::CreateDrop(const std::shared_ptr<RoomPlayer>& player, Vec3 fish_pos,
                               const std::vector<ItemInfo>& item_list) {
  if (!player || item_list.empty()) return;
  const bool own = player->IsPlayerself();
  const Vec3 target = SeatTarget(*player).value_or(Vec3(0));
  const auto n = static_cast<float>(item_list.size());
  for (size_t i = 0; i < item_list.size(); ++i) {
    const ItemInfo& item = item_list[i];
    const auto row = TItemHelper::GetRow(item.ItemID, item.ItemSubID);
    // A warhead gets its large picture as well as the small drop below, which flies to the seat
    // like the other items.
    if (row && row->Effect == EnumItemEffectType::Bomb) {
      const Ref<Node> bomb = own ? SpawnAt("UIControl/dropBomb", UpT(), Vec3(0))
                                 : SpawnAt("UIControl/dropBombOther", UpT(), OtherSeatAnchor(*player));
      if (bomb && !own) KeepClearOfTheControls(*bomb);
      if (bomb) bomb->GetOrAdd<BombEff>().Play(Format("x{0}", item.ItemCount), row);
    }
    // Centres the row on the fish: three items stand at -128, 0 and 128 from it.
    const float x = fish_pos.x + (static_cast<float>(i) - (n - 1) / 2) * kDropSpacing;
    if (const Ref<Node> drop = SpawnAt("UIControl/dropItem", DownT(), Vec3(x, fish_pos.y, 0))) {
      drop->GetOrAdd<DropItem>().Play(target, item);
    }
  }
}

void BaseFishingUI::CreateTextGold(const std::shared_ptr<RoomPlayer>& player, EnumFishType fish_type, Vec3 fish_pos,
                                   int64_t delta) {
  if (!player) return;
  std::string name = player->IsPlayerself() ? "UIControl/txtGoldMy" : "UIControl/txtGoldOhter";
  if (IsEnergyRoom()) name += "_Magic";
  if (const Ref<Node> text = SpawnAt(name, AmountsT(), Vec3(fish_pos.x, fish_pos.y, 0))) {
    auto& amount = text->GetOrAdd<TextCoinEff>();
    // Set before Play, so that the amount knows what to step aside from when it starts.
    amount.KeepClearOf(SeatAreas(), HudControls());
    amount.Play(TextScale(fish_type), std::to_string(delta));
  }
}

// Needs a player and two lists of equal length. The callback belongs to the coin at the last index
// and runs once; with an empty list it would not run at all, but each grid and spray here places
// at least two.
void BaseFishingUI::LandCoins(const std::shared_ptr<RoomPlayer>& player, const std::vector<Vec3>& at,
                              std::vector<float> delays, std::string_view coin, std::function<void()> on_last) {
  const Vec3 target = SeatTarget(*player).value_or(Vec3(0));
  for (size_t i = 0; i < at.size(); ++i) {
    const Ref<Node> made = SpawnAt(coin, DownT(), at[i]);
    const bool last = i + 1 == at.size();
    if (!made) {
      // If the last coin cannot be made, its callback runs now, since otherwise nothing here would
      // settle the payout.
      if (last && on_last) on_last();
      continue;
    }
    // The coin starts at a point local to its layer but flies to a world point. The callback is
    // moved out to the last coin, and the others get an empty one.
    made->GetOrAdd<ImageCoinEff>().SetCoin(target, delays[i],
                                           last ? std::exchange(on_last, {}) : std::function<void()>{});
  }
}

void BaseFishingUI::CreateImageGold(const std::shared_ptr<RoomPlayer>& player, int32_t multiple, Vec3 fish_pos,
                                    int64_t delta_currency, std::function<void()> sequence_action,
                                    PayoutLedger::Id payout) {
  if (!player) return;
  // Without a payout from the caller a new debt is made, but only while the player still sits
  // there. StillSeated has then found the module, which is why the next line uses it unchecked.
  if (payout == PayoutLedger::kNone && StillSeated(player))
    payout = RoomModuleOrNull()->OwePayout(player, {.gold = delta_currency});
  const bool own = player->IsPlayerself();
  const std::string coin = IsEnergyRoom() ? (own ? "UIControl/imgMagic_My" : "UIControl/imgMagic_Other")
                                          : (own ? "UIControl/imgGold_Gold" : "UIControl/imgGold_Silver");
  std::vector<Vec3> at;
  std::vector<float> delays;
  if (multiple <= kGridLimit) {
    PlaceGrid(GoldGrid(multiple), fish_pos, at, delays);
  } else {
    PlaceSpray(GoldSpray(multiple), kSprayReach, 1.5f * std::numbers::pi_v<float>, fish_pos, at, delays);
  }
  // WhileAlive ties the callback to this screen: if the screen goes first, the coins settle
  // nothing and the debt stays with the room.
  LandCoins(player, at, std::move(delays), coin,
            WhileAlive(*this, [this, player, payout, sequence_action = std::move(sequence_action)] {
              // Runs before the settlement, so the caller's action comes ahead of the credit, and
              // it runs even when nothing is paid.
              if (sequence_action) sequence_action();
              // The label shows what the settlement actually paid, not the amount passed in; a
              // debt that pays nothing puts up no label.
              const int64_t delta_currency = SettlePayout(payout).gold;
              if (delta_currency == 0 || !player->IsPlayerself()) return;
              const Vec3 label = RoomPlayers().GetTxtGoldPosBySiteId(player->GetClientSeat());
              // The second amount of a catch, beside the own balance; the first one rose at the
              // fish.
              CreateTextGold(player, EnumFishType::None, InLayer(DownT(), label) + kLabelNudge, delta_currency);
            }));
}

// Works like CreateImageGold, but settles integral, has no energy room coins and sprays over the
// full circle with a wider reach.
void BaseFishingUI::CreateImageScore(const std::shared_ptr<RoomPlayer>& player, int32_t multiple, Vec3 fish_pos,
                                     int32_t delta_integral, PayoutLedger::Id payout) {
  if (!player) return;
  if (payout == PayoutLedger::kNone && StillSeated(player))
    payout = RoomModuleOrNull()->OwePayout(player, {.integral = delta_integral});
  const std::string coin = player->IsPlayerself() ? "UIControl/imgContest_Gold" : "UIControl/imgContest_Silver";
  std::vector<Vec3> at;
  std::vector<float> delays;
  if (multiple < kScoreSprayFrom) {
    PlaceGrid(ScoreGrid(multiple), fish_pos, at, delays);
  } else {
    PlaceSpray(ScoreSpray(multiple), kScoreSprayReach, 2 * std::numbers::pi_v<float>, fish_pos, at, delays);
  }
  LandCoins(player, at, std::move(delays), coin, WhileAlive(*this, [this, player, payout] {
              const int32_t delta_integral = SettlePayout(payout).integral;
              if (delta_integral == 0 || !player->IsPlayerself()) return;
              const Vec3 label = RoomPlayers().GetTxtIntegralPosBySite(player->GetClientSeat());
              CreateTextGold(player, EnumFishType::None, InLayer(DownT(), label) + kLabelNudge, delta_integral);
            }));
}

// Does not ask whether the fish flashes at all: ids outside 20 to 27 get the large effect, so the
// caller decides first.
void BaseFishingUI::CreateDieEffect(Vec3 fish_pos, int32_t fish_id) {
  SpawnAt(FlashesSmall(fish_id) ? "UIControl/eff_fishdie_small" : "UIControl/eff_fishdie", DownT(),
          Vec3(fish_pos.x, fish_pos.y, 0));
}

void BaseFishingUI::PlayIceEffect() {
  const int32_t k = room_hud::NextIceGroup(Random::Get().Range(0, kIceGroups), last_random_);
  // Remembered even if the effect cannot be spawned below; it starts at -1, which is no group's
  // number.
  last_random_ = k;
  if (!ice_effect_) {
    ice_effect_ = Pools().Spawn("UIControl/Effect_Ice_UI", UpT());
    if (!ice_effect_) return;
  }
  // Groups are looked up on first use and kept. A failed lookup leaves the entry empty, so the
  // next call tries again.
  Ref<Node>& group = ice_effect_dic_[k];
  if (!group) group = ice_effect_->Find(Format("group_{0}", k));
  if (!group) {
    log::Error("冰冻特效缺少第 {0} 组", k);
    return;
  }
  ice_effect_->SetActive(true);
  // Off and on again, so that a group that is already active starts afresh.
  group->SetActive(false);
  group->SetActive(true);
}

void BaseFishingUI::PlaySmallBell(int32_t sub_id) {
  if (const Ref<Node> bell = Pools().Spawn(Format("UIControl/fishingSmallBell_{0}", sub_id), UpT())) {
    if (const Ref<ClipPlayer> clips = bell->Get<ClipPlayer>()) clips->Play("lingdang_Anim 1");
  }
  // The sound does not depend on the bell: it plays even when the template or its clip player is
  // absent.
  PlaySound(Format("summonSound_{0}", sub_id));
}

void BaseFishingUI::PlayFullBombEffect(int32_t bomb_id) {
  // Spawned once and kept; later explosions reuse the same node.
  if (!full_bomb_go_) full_bomb_go_ = Pools().Spawn("UIControl/Effect_Boom_UI", UpT());
  if (!full_bomb_go_) return;
  StartTask(FullBombCount(bomb_id));
}

// The warhead's explosion: its own drop among the four shows, then it is hidden three seconds later.
Task BaseFishingUI::FullBombCount(int32_t bomb_id) {
  PlaySound("Item_baozha");
  // A reference of the task's own, so that the node hidden after the wait is the one shown before
  // it.
  const Ref<Node> effect = full_bomb_go_;
  if (!effect) co_return;
  // The number is put after a literal 0, so 3 gives Eff_dantou_03. An id without a matching child
  // leaves all the drops hidden.
  const std::string wanted = Format("Eff_dantou_0{0}", bomb_id);
  if (const Ref<Node> drops = effect->Find("BombDrop")) {
    for (const Ref<Node>& drop : drops->Children()) drop->SetActive(drop->Name() == wanted);
  }
  // The drop is chosen first; switching the whole effect off and on then restarts it with that
  // drop.
  effect->SetActive(false);
  effect->SetActive(true);
  co_await Seconds(kFullBombSeconds);
  // Tested again because the node may have gone during the three seconds.
  if (effect) effect->SetActive(false);
}

}  // namespace coral
