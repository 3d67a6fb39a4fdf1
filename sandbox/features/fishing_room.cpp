/*
 * Runs the fishing rooms, which open when a player enters and are erased when the last human
 * leaves. The map rooms_ owns them by kind and number, and places_ says which room and seat a
 * player has. A shot is checked, paid and stored as a bullet; a later hit report finds that
 * bullet, draws for the catch and pays out. Each tick drops old fish and bullets, takes tides and
 * new fish from the FishStream and lets robots come, go and shoot. Added Rules can admit a room
 * kind and refuse a shot or a catch.
 */
#include "sandbox/features/fishing_room.h"

#include <algorithm>

#include "content/tables/fish_tables.h"
#include "content/tables/global_tables.h"
#include "content/tables/room_tables.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fish.h"
#include "net/protocol/room/penetrating.h"
#include "net/protocol/room/seat.h"
#include "net/protocol/room/shooting.h"

namespace coral::sandbox {
namespace {

using namespace kxproto;

// The entry's codes.
constexpr int kGunTooLow = 1;
constexpr int kRoomClosed = 2;
constexpr int kRoomTooPoor = 3;
constexpr int kRoomFull = 4;
constexpr int kWrongPassword = 6;
// The codes that most room requests share.
constexpr int kNotInRoom = 1;
// Values repeat because each request reads its codes by itself: 2 means too poor for a shot, no
// such bullet for a hit and a locked gun for a gun change.
constexpr int kShotTooPoor = 2;
constexpr int kTooManyBullets = 3;
constexpr int kNoSuchBullet = 2;
constexpr int kGunLocked = 2;
constexpr int kGunNotHere = 3;
constexpr int kNoPasswordHere = 2;
constexpr int kNotSixDigits = 3;
constexpr int kNotAlone = 4;
constexpr int kTideRunning = 2;
constexpr int kNoPiercingHere = 5;

constexpr int32_t kHighestPassword = 999'999;
constexpr int32_t kDefaultBulletLimit = 40;
// Unless the table says otherwise.
constexpr int32_t kBackgrounds = 3;

// Robots sit for a minute or three, a new one every half minute or so, and never take the last free seat.
constexpr int64_t kRobotStayMinMs = 60'000;
constexpr int64_t kRobotStayEndMs = 180'000;
constexpr int64_t kRobotArrivalMinMs = 15'000;
constexpr int64_t kRobotArrivalEndMs = 45'000;
constexpr int64_t kRobotShotMinMs = 400;
constexpr int64_t kRobotShotEndMs = 1'200;
constexpr int64_t kRobotGoldMin = 50'000;
constexpr int64_t kRobotGoldEnd = 900'000;
// The end of a robot range is itself never drawn, so the angles run from 25 to 155.
constexpr int32_t kRobotAngleMin = 25;
constexpr int32_t kRobotAngleEnd = 156;
constexpr double kRobotLockChance = 0.2;
// The world's tables: each changes about this often, at moments of its own. The first tables of the list are the
// busier ones, as players fill a list from its top.
constexpr int64_t kCrowdChangeMs = 40'000;
constexpr int32_t kBusyTables = 20;
// A robot's bullet that nobody reports within this long has missed.
constexpr int64_t kRobotBulletLifeMs = 30'000;
// Now and then a robot fires a penetrating shot.
constexpr double kRobotPierceChance = 0.2;
// A penetrating bullet crosses the screen in about a second and leaves it, its last hits following within a reply's
// time. Kept no longer, it leaves the clone's four cannons room to fire within the bullet limit.
constexpr int64_t kPenetratingLifeMs = 2'000;

// The fish whose death takes others along, and how: 1 fire, 2 lightning, 3 the fish king (its own kin only), 4 the
// black hole. At most this many others go with one.
constexpr std::pair<int32_t, int8_t> kFunctionalFish[] = {{40, 1}, {41, 2}, {42, 3}, {43, 4}};
constexpr size_t kMostTakenAlong = 6;

// A kind that the table does not have counts as a gold room.
bool IsEnergyRoom(const TableSet& tables, int32_t config_id) {
  const auto row = tables.Get<TFishRoom>().GetRow(config_id);
  return row && row->Type == EnumFishingRoomType::Energy;
}

// A fixed scramble of the bits, so that the world's tables need no state and no draw from the shared random source.
uint64_t Mix(uint64_t value) {
  // Unsigned arithmetic wraps round by definition, and each of these steps can be undone, so two
  // different inputs never give the same result.
  value += 0x9e37'79b9'7f4a'7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58'476d'1ce4'e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d0'49bb'1331'11ebULL;
  return value ^ (value >> 31);
}

// Range is called with int, so the bounds must fit one; the largest passed in this code is
// 900,000.
int Between(Random& random, int64_t min, int64_t end) {
  return random.Range(static_cast<int>(min), static_cast<int>(end));
}

}  // namespace

// An energy room stakes and pays magic value where the others use gold.
int64_t FishingRoomFeature::Purse(const Account& player, int32_t config_id) const {
  return IsEnergyRoom(sandbox_.Tables(), config_id) ? player.magic : player.gold;
}

// Makes the same choice as Purse, so that the currency that was checked is also the one that
// changes. A negative delta is a charge.
void FishingRoomFeature::Pay(Account& player, int32_t config_id, int64_t delta) {
  sandbox_.GetLedger().Add(player, IsEnergyRoom(sandbox_.Tables(), config_id) ? Resource::Magic : Resource::Gold, delta,
                           Notify::No);
}

// Counts robots as well. Humans counts players alone, and it is that number which decides whether
// a room is full for a player and when it closes.
int32_t FishingRoomFeature::Room::Occupants() const {
  return static_cast<int32_t>(std::ranges::count_if(seats, [](const Seat& seat) { return !seat.IsEmpty(); }));
}

int32_t FishingRoomFeature::Room::Humans() const {
  return static_cast<int32_t>(std::ranges::count_if(seats, [](const Seat& seat) { return seat.player != nullptr; }));
}

FishingRoomFeature::FishingRoomFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&FishingRoomFeature::Enter);
  On(&FishingRoomFeature::GetReady);
  On(&FishingRoomFeature::Exit);
  On(&FishingRoomFeature::Shoot);
  On(&FishingRoomFeature::MultiShoot);
  On(&FishingRoomFeature::Hit);
  On<CLFRRobotHitRpt>([this](Account& player, const CLFRRobotHitRpt& report) { RobotHit(player, report); });
  On(&FishingRoomFeature::ChangeGunValue);
  On(&FishingRoomFeature::SwitchGun);
  On(&FishingRoomFeature::SetPassword);
  On(&FishingRoomFeature::TideForTest);
}

void FishingRoomFeature::Summon(const Account& player, int32_t fish_config_id) {
  const auto found = places_.find(player.user_id);
  const auto row = TableOf<TFish>().GetRow(fish_config_id);
  // A player who sits nowhere, or a fish that the table lacks, makes the call do nothing. The
  // stream needs the multiple because MultipleOf later prices the fish by it.
  if (found == places_.end() || !found->second.room || !row) return;
  found->second.room->stream->Summon(fish_config_id, row->Multiple);
}

int32_t FishingRoomFeature::SeatOf(const Account& player) const {
  const auto found = places_.find(player.user_id);
  // Leave empties a place but keeps its entry in the map, so a missing entry and one without a
  // room both mean that the player sits nowhere.
  return found == places_.end() || !found->second.room ? -1 : found->second.seat;
}

FishingRoomFeature::Room* FishingRoomFeature::RoomOf(const Account& player) {
  const auto found = places_.find(player.user_id);
  return found == places_.end() ? nullptr : found->second.room;
}

// The result is sorted by room number, which Choose relies on for its ties. The pointers hold only
// until a room closes, so they must not be kept.
std::map<int32_t, const FishingRoomFeature::Room*> FishingRoomFeature::RoomsOf(int32_t config_id) const {
  std::map<int32_t, const Room*> rooms;
  for (const auto& [key, room] : rooms_) {
    if (key.first == config_id) rooms[key.second] = room.get();
  }
  return rooms;
}

int32_t FishingRoomFeature::Crowd(int32_t config_id, int32_t room_id) const {
  const auto row = TableOf<TFishRoom>().GetRow(config_id);
  // Only numbers from 0 to kTables - 1 in common and energy rooms have imagined players; with
  // robots switched off there are none at all.
  if (!robots_coming_ || !row || room_id < 0 || room_id >= kTables ||
      (row->Type != EnumFishingRoomType::Common && row->Type != EnumFishingRoomType::Energy))
    return 0;
  const uint64_t table =
      Mix((static_cast<uint64_t>(static_cast<uint32_t>(config_id)) << 32) | static_cast<uint32_t>(room_id));
  const auto now = static_cast<uint64_t>(sandbox_.NowMs());
  // The remainder shifts each table's clock, so that they do not all change together. With a
  // remainder of 15,000 the turn goes from 0 to 1 when now reaches 25,000, and then again every
  // 40,000 ms.
  const uint64_t turn = (now + table % kCrowdChangeMs) / kCrowdChangeMs;
  // The roll depends on nothing but the table and the turn. Asking twice within a turn gives the
  // same crowd, so the list and the room that opens from it agree without anything being stored.
  const uint64_t roll = Mix(table ^ turn);
  // Busy tables are seldom empty; the quiet ones at the end of the list mostly are.
  const uint64_t empty_in_ten = room_id < kBusyTables ? 2 : 7;
  if (roll % 10 < empty_in_ten) return 0;
  // The last digit has already decided on empty or not, so the other digits choose the number. A
  // roll of 47 passes with its 7 and gives 4 % (kSeats - 1) + 1 players. The crowd is never more
  // than kSeats - 1, which leaves a seat for whoever opens the room.
  return static_cast<int32_t>((roll / 10) % (kSeats - 1)) + 1;
}

int32_t FishingRoomFeature::AtTable(int32_t config_id, int32_t room_id) const {
  const auto open = rooms_.find({config_id, room_id});
  // An open room is counted as it is. The imagined crowd stands in only until then, as NewRoom
  // turns it into robots.
  return open != rooms_.end() ? open->second->Occupants() : Crowd(config_id, room_id);
}

int32_t FishingRoomFeature::Players(int32_t config_id) const {
  int32_t players = 0;
  for (int32_t room_id = 0; room_id < kTables; ++room_id) players += AtTable(config_id, room_id);
  // A player may ask for a room number of kTables or above. Such rooms are missed by the loop over
  // the tables and are added here; those within the range are skipped, or they would count twice.
  for (const auto& [number, room] : RoomsOf(config_id)) {
    if (number < 0 || number >= kTables) players += room->Occupants();
  }
  return players;
}

void FishingRoomFeature::OnLogout(Session& session) {
  if (session.IsSignedIn()) Leave(session.Player());
}

void FishingRoomFeature::OnQuitGroup(Session& session, int32_t group) {
  if (group == kFishingGroup) Leave(session.Player());
}

CLFREnterGameWithPasswordAck FishingRoomFeature::Enter(Account& player, const CLFREnterGameWithPasswordReq& request) {
  // The checks of the entry come before Leave, so that a refused player keeps the seat held so
  // far.
  Require(player.State<SiteVisit>().inside, kRoomClosed);
  const auto row = TableOf<TFishRoom>().GetRow(request.config_id);
  // Matches come with their own rules.
  Require(row && (row->Type == EnumFishingRoomType::Common || row->Type == EnumFishingRoomType::Energy ||
                  std::ranges::any_of(rules_, [&](const Rules* rules) { return rules->Admits(*row); })),
          kRoomClosed);
  Require(player.max_gun_value >= row->Unlock, kGunTooLow);
  Require(Purse(player, request.config_id) >= row->LimitMinCurrency, kRoomTooPoor);
  if (request.room_id >= 0) {
    const auto chosen = rooms_.find({request.config_id, request.room_id});
    if (chosen != rooms_.end()) {
      // Robots are left out of this count, since one of them gives up its seat when no other is
      // free.
      Require(chosen->second->Humans() < kSeats, kRoomFull);
      Require(!chosen->second->password || *chosen->second->password == request.password, kWrongPassword);
    }
  }

  // If the player was alone, this erases the old room, which may be the very one asked for. Choose
  // therefore looks the room up again, and nothing found before this line may be used for it.
  Leave(player);
  Room& room = Choose(request, row->MinGun);
  auto free = std::ranges::find_if(room.seats, [](const Seat& seat) { return seat.IsEmpty(); });
  // A room that reaches this point has fewer than kSeats humans, so when no seat is empty at least
  // one holds a robot and the search below finds it.
  if (free == room.seats.end()) {
    // A human takes a robot's place.
    free = std::ranges::find_if(room.seats, [](const Seat& seat) { return seat.robot.has_value(); });
    ClearSeat(room, static_cast<int32_t>(free - room.seats.begin()));
  }
  // A seat set in next_seat_ wins over the one found above, as long as it is in range and no human
  // has it. A robot sitting there has to go first, so that its bullets are dropped and the others
  // hear of it.
  if (next_seat_ >= 0 && next_seat_ < kSeats && !room.seats[next_seat_].player) {
    if (room.seats[next_seat_].robot) ClearSeat(room, next_seat_);
    free = room.seats.begin() + next_seat_;
  }
  const auto seat_id = static_cast<int32_t>(free - room.seats.begin());
  *free = {.player = &player,
           .gun_value = std::clamp(player.max_gun_value, row->MinGun, row->MaxGun),
           .gun_id = free->gun_id};
  PlaceOf(player) = {&room, seat_id};
  Tell(room, CLFRPlayerJoinNtf{.player = InfoOf(room.config_id, *free, seat_id)}, seat_id);
  CLFREnterGameWithPasswordAck ack{
      .time_stamp = static_cast<uint64_t>(sandbox_.NowMs()), .room_id = room.room_id, .is_matching = 0};
  // The rules run after the seat and the place are set, so that they already find the player in
  // the room.
  for (Rules* rules : rules_) rules->OnEnter(player, room, ack);
  return ack;
}

// The second parameter is not used; a request for a given number of 0 or above opens that room if
// it does not exist yet.
FishingRoomFeature::Room& FishingRoomFeature::Choose(const CLFREnterGameWithPasswordReq& request, int64_t) {
  if (request.room_id >= 0) {
    const auto chosen = rooms_.find({request.config_id, request.room_id});
    return chosen != rooms_.end() ? *chosen->second : NewRoom(request.config_id, request.room_id);
  }
  // The fullest open room that has a seat, so that players meet; else the lowest number that is free.
  Room* best = nullptr;
  for (const auto& [number, room] : RoomsOf(request.config_id)) {
    // A room with a password is passed over here, because this path never compares one. It can be
    // entered only by its number.
    if (room->password || room->Humans() >= kSeats) continue;
    // The comparison is strict and the rooms come in rising order, so of two equally full rooms
    // the lower number wins.
    if (!best || room->Humans() > best->Humans()) best = const_cast<Room*>(room);
  }
  if (best) return *best;
  // Numbering starts at 1 and fills gaps: with rooms 1, 2 and 4 open the next one is 3.
  int32_t number = 1;
  while (rooms_.contains({request.config_id, number})) ++number;
  return NewRoom(request.config_id, number);
}

FishingRoomFeature::Room& FishingRoomFeature::NewRoom(int32_t config_id, int32_t room_id) {
  auto room = std::make_unique<Room>();
  room->config_id = config_id;
  room->room_id = room_id;
  room->stream = std::make_unique<FishStream>(sandbox_.Tables(), sandbox_.GetRandom(), sandbox_.NowMs());
  room->next_robot_ms = sandbox_.NowMs() + Between(sandbox_.GetRandom(), kRobotArrivalMinMs, kRobotArrivalEndMs);
  // The players the world had at this table are there when the first player sits down.
  const int32_t crowd = Crowd(config_id, room_id);
  // The map holds a pointer to each room, so the room itself does not move when others open or
  // close. The references here and the room pointers in places_ depend on that.
  Room& made = *(rooms_[{config_id, room_id}] = std::move(room));
  for (int32_t seated = 0; seated < crowd; ++seated) {
    std::vector<int32_t> free;
    for (int32_t seat = 0; seat < kSeats; ++seat) {
      if (made.seats[seat].IsEmpty()) free.push_back(seat);
    }
    // SeatRobot fails when there is no bystander to model a robot on. Another try would fail too,
    // so the room opens with the robots it has.
    if (free.empty() || !SeatRobot(made, sandbox_.GetRandom().Pick(free), sandbox_.NowMs())) break;
  }
  return made;
}

CLFRRoomPlayerInfo FishingRoomFeature::InfoOf(int32_t config_id, const Seat& seat, int32_t seat_id) const {
  CLFRRoomPlayerInfo info{.seat_id = seat_id, .gun_id = seat.gun_id, .gun_value = seat.gun_value};
  // An empty seat leaves the player fields at their defaults. A robot has no account, so it shows
  // level 1 and its own gold, while a player shows the currency that the room is played with.
  if (const Account* player = seat.player) {
    info.user_id = player->user_id;
    info.nickname = player->nickname;
    info.gender = player->gender;
    info.head = player->head;
    info.head_frame = player->head_frame;
    info.level = player->level;
    info.level_exp = player->level_exp;
    info.vip_level = player->vip_level;
    info.vip_level_exp = player->vip_exp;
    info.currency = Purse(*player, config_id);
    info.bind_currency = player->bound_gold;
    info.diamond = player->diamonds;
  } else if (seat.robot) {
    info.user_id = seat.robot->user_id;
    info.nickname = seat.robot->nickname;
    info.head = seat.robot->head;
    info.level = 1;
    info.currency = seat.robot->gold;
  }
  return info;
}

CLFRGetReadyAck FishingRoomFeature::GetReady(Account& player, const CLFRGetReadyReq&) {
  const Place& place = PlaceOf(player);
  Require(place.room != nullptr, kNotInRoom);
  Room& room = *place.room;
  CLFRGetReadyAck snapshot{.background_id = room.background_id};
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    if (!room.seats[seat].IsEmpty()) snapshot.players.push_back(InfoOf(room.config_id, room.seats[seat], seat));
  }
  for (const auto& [id, fish] : room.fish) {
    // The list in the reply has a fixed limit; fish beyond it stay in the room and can be hit, but
    // are left out of the snapshot.
    if (snapshot.fishes.size() < static_cast<size_t>(CLFRGetReadyAck::kFishesMaxLength))
      snapshot.fishes.push_back(fish.info);
  }
  const int64_t now = sandbox_.NowMs();
  snapshot.in_tide = room.stream->InTide(now) ? 1 : 0;
  snapshot.tide_left_time = room.stream->TideLeftMs(now);
  snapshot.energy = player.State<LaserCharge>().energy;
  if (snapshot_extra_) snapshot_extra_(room, snapshot);
  // From now on RequireSeated lets this player fire and report hits; before that it answers
  // kNotInRoom even though the seat is taken.
  room.seats[place.seat].ready = true;
  return snapshot;
}

CLFRExitGameAck FishingRoomFeature::Exit(Account& player, const CLFRExitGameReq&) {
  Require(RoomOf(player) != nullptr, kNotInRoom);
  Leave(player);
  return {};
}

void FishingRoomFeature::Leave(Account& player) {
  const auto found = places_.find(player.user_id);
  if (found == places_.end() || !found->second.room) return;
  // Emptying the place first means that a lookup from the rules below finds the player in no room.
  // It also makes a second Leave harmless, as when a group is quit and a logout follows.
  const Place place = std::exchange(found->second, {});
  Room& room = *place.room;
  // The rules run before ClearSeat, while the seat still holds the player's data.
  for (Rules* rules : rules_) rules->OnLeave(player, room);
  ClearSeat(room, place.seat);
  if (room.Humans() > 0) return;
  // Nobody is left to watch: the robots go with the room.
  rooms_.erase({room.config_id, room.room_id});
}

void FishingRoomFeature::ClearSeat(Room& room, int32_t seat_id) {
  room.seats[seat_id] = {};
  // Bullets carry only a seat number. Left behind, they would belong to whoever sits down next and
  // would count against that player's bullet limit.
  std::erase_if(room.bullets, [&](const auto& bullet) { return bullet.second.seat == seat_id; });
  Tell(room, CLFRPlayerLeaveNtf{.seat_id = seat_id}, seat_id);
}

void FishingRoomFeature::AddFish(Room& room, CLFRFishAppearInfo info, int32_t multiple) {
  // The room takes a copy first, because the notice below moves info away. The caller must supply
  // an id that no other fish in the room has, or that fish is replaced.
  room.fish[info.fish_id] = {info, multiple};
  Tell(room, CLFRFishAppearNtf{.fishes = {std::move(info)}});
}

std::vector<FishingRoomFeature::Room*> FishingRoomFeature::AllRooms() {
  std::vector<Room*> rooms;
  for (const auto& [key, room] : rooms_) rooms.push_back(room.get());
  return rooms;
}

FishingRoomFeature::Seated FishingRoomFeature::RequireSeated(const Account& player) {
  const Place& place = PlaceOf(player);
  Require(place.room != nullptr && place.room->seats[place.seat].ready, kNotInRoom);
  return {*place.room, place.seat};
}

// Normal shots are paid when fired, by the rules of the room; penetrating ones cost nothing until they hit, and the
// matches, which count their shots, have none.
FishingRoomFeature::Volley FishingRoomFeature::Fire(Account& player, size_t bullets, bool penetrating) {
  const auto [room, seat_id] = RequireSeated(player);
  const Seat& seat = room.seats[seat_id];
  const auto global = TableOf<TFishGlobal>().GetRow(1);
  const int32_t limit = global && global->BulletLimit > 0 ? global->BulletLimit : kDefaultBulletLimit;
  // The limit holds for each seat and counts a whole volley at once. With a limit of 40 and 38
  // bullets in flight, four more make 42 and none of them is fired.
  const auto flying =
      std::ranges::count_if(room.bullets, [seat = seat_id](const auto& bullet) { return bullet.second.seat == seat; });
  Require(flying + static_cast<std::ptrdiff_t>(bullets) <= limit, kTooManyBullets);
  Volley volley{.room = &room, .seat = seat_id};
  if (penetrating) {
    const auto row = TableOf<TFishRoom>().GetRow(room.config_id);
    Require(row && (row->Type == EnumFishingRoomType::Common || row->Type == EnumFishingRoomType::Energy),
            kNoPiercingHere);
  } else {
    volley.cost = seat.gun_value * static_cast<int64_t>(bullets);
    CLFRShootAck rules_say;
    for (Rules* rules : rules_) {
      // The first rule that answers with something other than 0 ends the request, and its answer
      // becomes the code. Nothing has been paid or stored by then.
      const int32_t refused = rules->OnShoot(player, room, volley.cost, rules_say);
      Require(refused == 0, refused);
    }
    volley.multiple = rules_say.multiple;
  }
  // A volley that costs nothing, as a penetrating one does, goes through whatever the purse holds.
  Require(volley.cost == 0 || Purse(player, room.config_id) >= volley.cost, kShotTooPoor);
  volley.energy_delta = Spend(player, room, seat_id, volley.cost);
  for (size_t i = 0; i < bullets; ++i) {
    const int32_t bullet_id = room.next_bullet_id++;
    // The bullet keeps the gun value it was fired with, so changing the gun afterwards does not
    // alter what it pays.
    room.bullets[bullet_id] = {seat_id, seat.gun_value, sandbox_.NowMs(), penetrating};
    volley.bullet_ids.push_back(bullet_id);
  }
  return volley;
}

// Charges the player and returns the laser energy gained. A cost of 0 or less does nothing, and
// magic value is not published as GoldSpent.
int64_t FishingRoomFeature::Spend(Account& player, const Room& room, int32_t seat, int64_t cost) {
  if (cost <= 0) return 0;
  Pay(player, room.config_id, -cost);
  if (!IsEnergyRoom(sandbox_.Tables(), room.config_id)) Publish(player, GoldSpent{cost});
  return ChargeLaser(player, room.seats[seat], cost);
}

// The charge grows with what is staked, up to a ceiling that the seat's gun value sets.
int64_t FishingRoomFeature::ChargeLaser(Account& player, const Seat& seat, int64_t paid) const {
  const auto global = TableOf<TFishGlobal>().GetRow(1);
  if (!global || paid <= 0 || global->EnergyAddDegreeForCost <= 0) return 0;
  int64_t& energy = player.State<LaserCharge>().energy;
  const int64_t ceiling = seat.gun_value * global->EnergyMaxValueDegree;
  // Energy is added up to the ceiling and never taken away. With a ceiling of 5,000, 4,900 stored
  // and 200 earned, only 100 is added; if a lower gun value puts the ceiling under the stored
  // energy, the inner max gives 0.
  const int64_t added = std::min(paid * global->EnergyAddDegreeForCost, std::max<int64_t>(ceiling - energy, 0));
  energy += added;
  return added;
}

CLFRShootAck FishingRoomFeature::Shoot(Account& player, const CLFRShootReq& request) {
  const Volley volley = Fire(player, 1, false);
  const int32_t bullet_id = volley.bullet_ids.front();
  Tell(*volley.room,
       CLFRShootNtf{.seat_id = volley.seat,
                    .currency_delta = -volley.cost,
                    .bullet_id = bullet_id,
                    .angle = request.angle,
                    .lock_fish = request.lock_fish,
                    .multiple = volley.multiple},
       volley.seat);
  return {.currency_delta = -volley.cost,
          .bullet_id = bullet_id,
          .lock_fish = request.lock_fish,
          .multiple = volley.multiple,
          .energy_delta = volley.energy_delta};
}

// The clone's cannons fire together: one bullet each, each at the seat's stake.
CLFRMultiShootAck FishingRoomFeature::MultiShoot(Account& player, const CLFRMultiShootReq& request) {
  // One payment covers the whole volley, so it is fired completely or not at all. An empty array
  // gives a volley of no bullets at no cost.
  const Volley volley = Fire(player, request.shoot_array.size(), false);
  CLFRMultiShootAck ack{
      .currency_delta = -volley.cost, .multiple = volley.multiple, .energy_delta = volley.energy_delta};
  for (size_t i = 0; i < request.shoot_array.size(); ++i) {
    const CLFRShootInfo& shot = request.shoot_array[i];
    // Fire hands out one id for each shot in order, so the same index fits both arrays.
    ack.bullet_array.push_back({.bullet_id = volley.bullet_ids[i], .angle = shot.angle, .lock_fish = shot.lock_fish});
  }
  ack.bullet_len = static_cast<int8_t>(ack.bullet_array.size());
  Tell(*volley.room,
       CLFRMultiShootNtf{.seat_id = volley.seat,
                         .currency_delta = -volley.cost,
                         .bullet_len = ack.bullet_len,
                         .bullet_array = ack.bullet_array,
                         .multiple = ack.multiple},
       volley.seat);
  return ack;
}

std::optional<FishCaught> FishingRoomFeature::Judge(Room& room, int64_t gun_value, int32_t fish_id, bool sure) {
  const auto found = room.fish.find(fish_id);
  const auto now = static_cast<uint64_t>(sandbox_.NowMs());
  // Fish are stored before they are born, so the start time has to be checked too. An id that is
  // gone, for instance because another bullet caught the fish, ends here as a miss.
  if (found == room.fish.end() || now < found->second.info.start_time) return std::nullopt;
  const int32_t multiple = found->second.multiple;
  if (std::ranges::any_of(rules_,
                          [&](const Rules* rules) { return !rules->MayCatch(room, found->second.info.config_id); }))
    return std::nullopt;
  sure = sure || (sure_catch_ != 0 && found->second.info.config_id == sure_catch_);
  // The chance falls as the prize rises, so each fish returns kReturn times the stake on average.
  // A multiple of 30 pays 30 stakes at a chance of kReturn / 30. The test for 0 has to stand first
  // because of the division, and it holds for a sure catch as well.
  if (multiple <= 0 || (!sure && !sandbox_.GetRandom().Chance(kReturn / multiple))) return std::nullopt;
  const FishCaught caught{
      .fish_config_id = found->second.info.config_id, .gold = gun_value * multiple, .multiple = multiple};
  // Removing the fish makes sure that it is paid once. The result has to be filled in before,
  // since found is no longer valid after the erase.
  room.fish.erase(found);
  return caught;
}

std::optional<FishingRoomFeature::Payout> FishingRoomFeature::Catch(Room& room, int32_t seat, int64_t gun_value,
                                                                    int32_t fish_id, bool sure) {
  const std::optional<FishCaught> caught = Judge(room, gun_value, fish_id, sure);
  if (!caught) return std::nullopt;
  Payout payout{.caught = *caught};
  // A wheel's catch is paid by the wheel's own notice.
  if (special_pay_ && special_pay_(room, seat, *caught, gun_value)) return payout;
  // The caught fish sets the sum first, because TakeAlong adds the others on top of it.
  payout.gold = caught->gold;
  TakeAlong(room, gun_value, payout);
  return payout;
}

CLFRHitAck FishingRoomFeature::Hit(Account& player, const CLFRHitReq& request) {
  const auto [room, seat] = RequireSeated(player);
  const auto bullet = room.bullets.find(request.bullet_id);
  // The bullet must have been fired from the player's own seat and not be a penetrating one, which
  // this request does not settle. A bullet that was used already is no longer in the map.
  Require(bullet != room.bullets.end() && bullet->second.seat == seat && !bullet->second.penetrating, kNoSuchBullet);
  const Bullet fired = bullet->second;
  // The bullet is spent whether or not the fish is caught, so one shot has one chance. Its data
  // was copied because the erase destroys the entry.
  room.bullets.erase(bullet);

  const std::optional<Payout> payout = Catch(room, seat, fired.gun_value, request.fish_id);
  if (!payout) return {};
  CLFRHitAck ack{.is_boom = 1,
                 .currency_delta = payout->gold,
                 .related_fish_len = static_cast<int8_t>(payout->along.size()),
                 .related_fish_array = payout->along,
                 .related_remove_reason = payout->reason};
  for (Rules* rules : rules_) rules->OnCatch(player, room, payout->caught, ack);
  // Pays the sum in the reply and not the one in the payout, and only after the rules have run, so
  // that the balance agrees with what the player is told.
  Pay(player, room.config_id, ack.currency_delta);
  Publish(player, payout->caught);
  Tell(room,
       CLFRHitNtf{.seat_id = seat,
                  .bullet_id = request.bullet_id,
                  .fish_id = request.fish_id,
                  .is_boom = 1,
                  .currency_delta = ack.currency_delta,
                  .match_integral_delta = ack.match_integral_delta,
                  .related_fish_len = ack.related_fish_len,
                  .related_fish_array = ack.related_fish_array,
                  .related_remove_reason = ack.related_remove_reason},
       seat);
  return ack;
}

void FishingRoomFeature::TakeAlong(Room& room, int64_t gun_value, Payout& payout) {
  const int32_t config_id = payout.caught.fish_config_id;
  const auto functional = std::ranges::find(kFunctionalFish, config_id, &std::pair<int32_t, int8_t>::first);
  if (functional == std::end(kFunctionalFish)) return;
  const auto row = TableOf<TFish>().GetRow(config_id);
  const auto now = static_cast<uint64_t>(sandbox_.NowMs());
  // Judge has already removed the caught fish, so it cannot turn up among the others.
  for (auto it = room.fish.begin(); it != room.fish.end() && payout.along.size() < kMostTakenAlong;) {
    const Fish& other = it->second;
    const bool kin = row && std::ranges::find(row->FishRelatedIds, other.info.config_id) != row->FishRelatedIds.end();
    const auto other_row = TableOf<TFish>().GetRow(other.info.config_id);
    const bool boss = other_row && other_row->FishType == EnumFishType::Boss;
    // Left alone are fish that are not born yet, bosses and, for the fish king, those not listed
    // in FishRelatedIds.
    if (now < other.info.start_time || boss || (functional->second == 3 && !kin)) {
      ++it;
      continue;
    }
    payout.along.push_back(it->first);
    // Each fish pays its own multiple of the same stake. At a gun value of 100, two fish with
    // multiples 3 and 10 add 1,300.
    payout.gold += gun_value * other.multiple;
    it = room.fish.erase(it);
  }
  // The reason is given even when no other fish was there to go along.
  payout.reason = functional->second;
}

CLFRAcrossHitNtf FishingRoomFeature::AcrossHitNotice(int32_t seat, int32_t bullet_id, int32_t fish_id, int64_t cost,
                                                     const std::optional<Payout>& payout) {
  // Cost and prize stay apart: a hit for 100 that wins 3,000 gives a currency_delta of -100 and a
  // win_currency of 3,000. Without a catch only the cost is filled in.
  CLFRAcrossHitNtf notice{.seat_id = seat, .bullet_id = bullet_id, .fish_id = fish_id, .currency_delta = -cost};
  if (!payout) return notice;
  notice.is_boom = 1;
  notice.win_currency = payout->gold;
  notice.related_fish_len = static_cast<int8_t>(payout->along.size());
  notice.related_fish_array = payout->along;
  notice.related_remove_reason = payout->reason;
  return notice;
}

// A penetrating robot bullet stays, and the robot pays for each fish it flies through while it can.
void FishingRoomFeature::RobotHit(Account& player, const CLFRRobotHitRpt& report) {
  Room* room = RoomOf(player);
  if (!room) return;
  const auto bullet = room->bullets.find(report.bullet_id);
  // The report comes from a player about somebody else's shot, so it is accepted only for a bullet
  // whose seat holds a robot in the player's own room.
  if (bullet == room->bullets.end() || !room->seats[bullet->second.seat].robot) return;
  const Bullet fired = bullet->second;
  Robot& robot = *room->seats[fired.seat].robot;
  if (fired.penetrating) {
    // The fish is looked up before the robot pays, so a late report about a fish that is gone
    // costs it nothing.
    if (robot.gold < fired.gun_value || !room->fish.contains(report.fish_id)) return;
    robot.gold -= fired.gun_value;
    const std::optional<Payout> payout = Catch(*room, fired.seat, fired.gun_value, report.fish_id);
    if (payout) robot.gold += payout->gold;
    // This notice is sent for a miss too, since the robot has paid for the hit either way.
    Tell(*room, AcrossHitNotice(fired.seat, report.bullet_id, report.fish_id, fired.gun_value, payout));
    return;
  }
  // Several players may report the same shot. The first report removes the bullet, and the others
  // then find nothing.
  room->bullets.erase(bullet);
  const std::optional<Payout> payout = Catch(*room, fired.seat, fired.gun_value, report.fish_id);
  // A miss needs no notice, because the price was already told when the robot fired.
  if (!payout) return;
  robot.gold += payout->gold;
  Tell(*room, CLFRHitNtf{.seat_id = fired.seat,
                         .bullet_id = report.bullet_id,
                         .fish_id = report.fish_id,
                         .is_boom = 1,
                         .currency_delta = payout->gold,
                         .related_fish_len = static_cast<int8_t>(payout->along.size()),
                         .related_fish_array = payout->along,
                         .related_remove_reason = payout->reason});
}

CLFRGunValueChangeAck FishingRoomFeature::ChangeGunValue(Account& player, const CLFRGunValueChangeReq& request) {
  const Place& place = PlaceOf(player);
  Require(place.room != nullptr, kNotInRoom);
  const auto row = TableOf<TFishRoom>().GetRow(place.room->config_id);
  // Two limits apply: what the player has unlocked and what the room allows. Each has its own
  // code.
  Require(request.gun_value <= player.max_gun_value, kGunLocked);
  Require(row && request.gun_value >= row->MinGun && request.gun_value <= row->MaxGun, kGunNotHere);
  place.room->seats[place.seat].gun_value = request.gun_value;
  Tell(*place.room, CLFRGunValueChangeNtf{.seat_id = place.seat, .gun_value = request.gun_value}, place.seat);
  return {.gun_value = request.gun_value};
}

// A gun opens with the VIP level, or for some also with a gun value reached; the sandbox sells no month card, so a
// gun that needs one stays locked.
CLFRGunSwitchAck FishingRoomFeature::SwitchGun(Account& player, const CLFRGunSwitchReq& request) {
  constexpr int32_t kByVip = 1;
  constexpr int32_t kByVipOrGunValue = 3;
  const Place& place = PlaceOf(player);
  Require(place.room != nullptr, kNotInRoom);
  const auto gun = TableOf<TFishGun>().GetRow(request.gun_id);
  Require(gun != nullptr, kGunNotHere);
  const bool by_vip = player.vip_level >= gun->UnlockValue;
  const auto forge = TableOf<TFishGunForge>().GetRow(gun->UnlockForge);
  const bool by_value = forge && player.max_gun_value >= forge->GunValue;
  // Any other unlock type is refused. For a gun of type 3 that asks for VIP level 5, a player of
  // level 2 still gets it once the gun value in the forge row is reached.
  Require((gun->UnlockType == kByVip && by_vip) || (gun->UnlockType == kByVipOrGunValue && (by_vip || by_value)),
          kGunLocked);
  place.room->seats[place.seat].gun_id = request.gun_id;
  Tell(*place.room, CLFRGunSwitchNtf{.seat_id = place.seat, .gun_id = request.gun_id}, place.seat);
  return {};
}

CLFRSetRoomPasswordAck FishingRoomFeature::SetPassword(Account& player, const CLFRSetRoomPasswordReq& request) {
  Room* room = RoomOf(player);
  Require(room != nullptr, kNotInRoom);
  const auto row = TableOf<TFishRoom>().GetRow(room->config_id);
  Require(row && row->PasswordRoom == 1, kNoPasswordHere);
  Require(request.password >= 0 && request.password <= kHighestPassword, kNotSixDigits);
  // Robots do not count, so a player can lock a room that only robots share.
  Require(room->Humans() == 1, kNotAlone);
  // From now on Choose passes the room over and ComeAndGo brings no new robots. Those already
  // seated stay until their time is up.
  room->password = request.password;
  return {};
}

CLFRFishTideForTestAck FishingRoomFeature::TideForTest(Account& player, const CLFRFishTideForTestReq&) {
  Room* room = RoomOf(player);
  Require(room != nullptr, kNotInRoom);
  Require(!room->stream->InTide(sandbox_.NowMs()), kTideRunning);
  // This only makes the tide due. The next tick starts it through TideBegins, which also sets the
  // time of the one after it.
  room->stream->TideNow(sandbox_.NowMs());
  return {};
}

void FishingRoomFeature::OnTick() {
  const int64_t now = sandbox_.NowMs();
  // Nothing called from TickRoom may open or close a room, as that would change the map during the
  // loop.
  for (auto& [key, room] : rooms_) TickRoom(*room, now);
}

void FishingRoomFeature::TickRoom(Room& room, int64_t now_ms) {
  std::erase_if(room.fish, [&](const auto& fish) {
    // A fish stays for held_ms beyond its planned end. It is removed without a notice, as its stop
    // time was sent along when it appeared.
    return static_cast<int64_t>(fish.second.info.stop_time) + fish.second.held_ms <= now_ms;
  });
  std::erase_if(room.bullets, [&](const auto& bullet) {
    const int64_t age = now_ms - bullet.second.fired_ms;
    return (bullet.second.penetrating && age > kPenetratingLifeMs) ||
           (room.seats[bullet.second.seat].robot && age > kRobotBulletLifeMs);
  });
  // This has to come before Due, which sends the fish of a tide only after TideBegins has marked
  // it as pending.
  if (room.stream->TideBegins(now_ms)) {
    // The backgrounds go round: 1, 2, 3 and then 1 again, since 3 % 3 + 1 is 1.
    room.background_id = room.background_id % kBackgrounds + 1;
    Tell(room, CLFRFishTideStartNtf{.background_id = room.background_id,
                                    .duration = static_cast<int32_t>(FishStream::kTideMs)});
  }
  CLFRFishAppearNtf appear;
  for (CLFRFishAppearInfo& info : room.stream->Due(now_ms, room.next_fish_id)) {
    // Stored before the notice goes out, so that a hit on a fish the players have just seen finds
    // it. The copy has to be made before the move on the next line.
    room.fish[info.fish_id] = {info, room.stream->MultipleOf(info.config_id)};
    appear.fishes.push_back(std::move(info));
    // A notice holds a limited number of fish, so a full one is sent and the list starts afresh;
    // the rest follows after the loop.
    if (appear.fishes.size() == static_cast<size_t>(CLFRFishAppearNtf::kFishesMaxLength)) {
      Tell(room, appear);
      appear.fishes.clear();
    }
  }
  if (!appear.fishes.empty()) Tell(room, appear);
  // Robots leave before the shooting starts, so none fires in the tick in which its time runs out.
  ComeAndGo(room, now_ms);
  RobotsShoot(room, now_ms);
}

void FishingRoomFeature::ComeAndGo(Room& room, int64_t now_ms) {
  Random& random = sandbox_.GetRandom();
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    if (room.seats[seat].robot && now_ms >= room.seats[seat].robot->leave_ms) ClearSeat(room, seat);
  }
  if (!robots_coming_ || room.password || now_ms < room.next_robot_ms) return;
  // The next arrival is set even if no robot can sit down now, so a full room waits a whole
  // interval before the next try.
  room.next_robot_ms = now_ms + Between(random, kRobotArrivalMinMs, kRobotArrivalEndMs);
  // One seat stays free for a player.
  if (room.Occupants() >= kSeats - 1) return;
  std::vector<int32_t> free;
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    if (room.seats[seat].IsEmpty()) free.push_back(seat);
  }
  // At least two seats are empty after the check above, so there is one to pick from.
  SeatRobot(room, random.Pick(free), now_ms);
}

// The seat must be empty, since only the robot and the gun value are set. False means that the
// room kind is unknown or that no bystander is there.
bool FishingRoomFeature::SeatRobot(Room& room, int32_t seat_id, int64_t now_ms) {
  Random& random = sandbox_.GetRandom();
  const auto row = TableOf<TFishRoom>().GetRow(room.config_id);
  const auto bystanders = sandbox_.GetRoster().Bystanders();
  if (!row || bystanders.empty()) return false;
  const Account& model = *random.Pick(bystanders);
  Seat& seat = room.seats[seat_id];
  // The name and head are borrowed from a random bystander, but the id comes from a counter of its
  // own, so two robots with the same model can be told apart.
  seat.robot = Robot{.user_id = next_robot_id_++,
                     .nickname = model.nickname,
                     .head = model.head,
                     .gold = int64_t{Between(random, kRobotGoldMin, kRobotGoldEnd)},
                     .leave_ms = now_ms + Between(random, kRobotStayMinMs, kRobotStayEndMs),
                     .next_shot_ms = now_ms + kRobotShotEndMs};
  seat.gun_value = row->MinGun;
  Tell(room, CLFRPlayerJoinNtf{.player = InfoOf(room.config_id, seat, seat_id)});
  return true;
}

// Takes the last free seat as well, unlike ComeAndGo. A human can still get in, because Enter then
// removes a robot.
void FishingRoomFeature::FillWithRobots(const Account& player) {
  Room* room = RoomOf(player);
  if (!room) return;
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    if (room->seats[seat].IsEmpty() && !SeatRobot(*room, seat, sandbox_.NowMs())) return;
  }
}

void FishingRoomFeature::RobotsShoot(Room& room, int64_t now_ms) {
  Random& random = sandbox_.GetRandom();
  for (int32_t seat_id = 0; seat_id < kSeats; ++seat_id) {
    Seat& seat = room.seats[seat_id];
    // A robot that cannot pay for a shot sits idle until its time is up or a bullet still in
    // flight wins it some gold.
    if (!seat.robot || now_ms < seat.robot->next_shot_ms || seat.robot->gold < seat.gun_value) continue;
    seat.robot->next_shot_ms = now_ms + Between(random, kRobotShotMinMs, kRobotShotEndMs);
    const int32_t bullet_id = room.next_bullet_id++;
    const int32_t angle = Between(random, kRobotAngleMin, kRobotAngleEnd);
    // A penetrating shot is paid at its hits.
    if (random.Chance(kRobotPierceChance)) {
      // The bullet is marked as penetrating and no gold is taken; RobotHit charges the gun value
      // for each reported fish.
      room.bullets[bullet_id] = {seat_id, seat.gun_value, now_ms, true};
      Tell(room, CLFRAcrossShootNtf{.seat_id = seat_id, .bullet_id = bullet_id, .angle = angle});
      continue;
    }
    // An ordinary shot is paid here, which is why RobotHit only ever adds gold for one.
    seat.robot->gold -= seat.gun_value;
    int32_t lock = 0;
    // The last entry of the fish map becomes the target. Without any fish, or in about four shots
    // out of five, lock stays 0.
    if (!room.fish.empty() && random.Chance(kRobotLockChance)) lock = std::prev(room.fish.end())->first;
    room.bullets[bullet_id] = {seat_id, seat.gun_value, now_ms};
    Tell(room, CLFRShootNtf{.seat_id = seat_id,
                            .currency_delta = -seat.gun_value,
                            .bullet_id = bullet_id,
                            .angle = angle,
                            .lock_fish = lock});
  }
}

}  // namespace coral::sandbox
