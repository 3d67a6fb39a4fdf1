// What a script's listener receives of each event that C++ raises with parameters: the event's name, its sender and
// content, and every parameter with its kind and value. The expected texts are the shapes the scripts rely on.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "account/events/account_events.h"
#include "account/events/guild_events.h"
#include "account/events/mail_events.h"
#include "account/events/rank_events.h"
#include "account/events/shop_events.h"
#include "account/events/site_events.h"
#include "account/events/task_events.h"
#include "account/events/vault_events.h"
#include "account/events/welfare_events.h"
#include "account/net_controller.h"
#include "account/requests/request_echoes.h"
#include "content/lua/lua_bundle_loader.h"
#include "content/lua/lua_types.h"
#include "content/lua/qel_main.h"
#include "framework/core/message_center.h"
#include "framework/core/msg_type.h"
#include "framework/ui/client_events.h"
#include "framework/ui/player_events.h"
#include "framework/ui/profile_events.h"
#include "net/net_interfaces.h"
#include "net/protocol/platform/item_info.h"
#include "net/protocol/shared_message.h"
#include "room/model/bullet_events.h"
#include "room/model/fish_events.h"
#include "room/model/room_boss.h"
#include "room/model/room_bullet.h"
#include "room/model/room_events.h"
#include "room/model/room_fish.h"
#include "room/model/room_player.h"
#include "room/model/room_player_events.h"
#include "room/model/wheel_events.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

// The listener writes the shape of what it hears: tables with their keys sorted, numbers with their Lua subtype.
constexpr const char* kListener = R"(
  local function shape(value)
    local kind = type(value)
    if kind == 'table' then
      local keys = {}
      for key in pairs(value) do keys[#keys + 1] = key end
      table.sort(keys, function(a, b) return tostring(a) < tostring(b) end)
      local parts = {}
      for _, key in ipairs(keys) do parts[#parts + 1] = tostring(key) .. '=' .. shape(value[key]) end
      return '{' .. table.concat(parts, ',') .. '}'
    elseif kind == 'number' then
      return math.type(value) .. ':' .. tostring(value)
    elseif kind == 'string' or kind == 'boolean' then
      return kind .. ':' .. tostring(value)
    end
    return kind
  end
  heard = {}
  function OnReceiveKovretData(message)
    heard[#heard + 1] = message:Get('MsgType') .. ' sender=' .. shape(message:Get('Sender')) .. ' content=' ..
                        shape(message.Content) .. ' params=' .. shape(message:Get('Params'))
  end
)";

// Runs a real script host beside a C++ listener and compares what both hear of one event. The
// script appends a line of text to its global heard; the C++ side stores the kinds of the
// parameters. Heard joins the two, because neither is enough alone: a null and a shared list can
// both be missing from the Lua table, while kinds says 0 for one and 10 for the other. One host
// serves a whole test, so heard grows from row to row and heard_ marks how far it was read.
class EventShapes : public test::EngineTest {
 public:
  // The members below have their initial values before this body runs, so sender_node_ can already
  // be given to the bus. Both the script and the C++ listener are in place before a test raises
  // anything.
  EventShapes() {
    host_ = &Node::Create("LuaHost").Add<QelMain>();
    std::string source = kListener;
    // The callback below hands the host an encrypted script and not the plain source, so the
    // listener also passes through the host's own decryption.
    const std::string main = LuaBundleLoader::Encrypt(source);
    // The callback holds its own copy of main, so it does not depend on this constructor's local
    // if the host keeps it for later.
    host_->InitWithScripts(
        [main](const std::string& path) -> std::optional<std::string> {
          // The entry script of the module named Hall below. Without a match here
          // OnReceiveKovretData is not defined, and the rows have no script to hear them.
          if (path == "Assets/GameRes/Hall/LuaBytes/Main.lua.bytes") return main;
          // A request for another script is answered as not found, which differs from an empty
          // file.
          return std::nullopt;
        },
        {}, "Hall");
    // The C++ view of the same repetition: each parameter's kind, which tells a shared pointer from a null.
    Bus().AddListener(msg_type::KOVRET_RECEIVE_DATA, sender_node_,
                      [this](const Message& message) { kinds_ = Kinds(message["Params"]); });
  }

  // What the script heard of one event, and the kinds of its parameters.
  std::string Heard(const std::function<void()>& raise) {
    // Cleared first, so that an event the C++ listener does not hear shows as an empty kinds text
    // and not as the kinds of the row before.
    kinds_.clear();
    // Delivery has to finish inside this call, since the results are read straight after it. The
    // bus delivers before Send returns, and AnsweringConnection replies before Request returns.
    raise();
    // Stays empty when the script hears nothing. The answer then starts with a blank and kinds:,
    // which matches no expected text, so a lost event fails its row.
    std::string text;
    // SetGlobal is used for its access to the Lua state. The callback may read what it likes but
    // must leave one value on the stack for __ignored, hence the pop of heard and the pushed nil
    // at the end.
    host_->GetEnv()->SetGlobal("__ignored", [&](lua_State* state) {
      lua_getglobal(state, "heard");
      // The length of a Lua list is certain only while it has no gaps; the listener keeps to that
      // by appending at #heard + 1.
      const lua_Integer count = luaL_len(state, -1);
      for (lua_Integer i = heard_ + 1; i <= count; ++i) {
        lua_rawgeti(state, -1, i);
        // A row expects one line. Should a raise cause two, they are joined as "first | second",
        // so the extra one fails the comparison instead of being lost. The text is copied into a
        // std::string while its Lua value is still on the stack, because the pointer from
        // lua_tostring is not guaranteed after the pop.
        text += (i > heard_ + 1 ? " | " : "") + std::string(lua_tostring(state, -1));
        // Puts heard back at index -1, where the next lua_rawgeti looks for it.
        lua_pop(state, 1);
      }
      lua_pop(state, 1);
      lua_pushnil(state);  // what the global is set to
      // Moves on whether or not the text will match, so one wrong row cannot shift the rows after
      // it.
      heard_ = count;
    });
    // The listener assigns kinds_ and does not append to it: if a raise caused several events,
    // this holds the kinds of the last one, while text holds them all.
    return text + " kinds:" + kinds_;
  }

 protected:
  // Each parameter with the number of its Value::Kind: 0 null, 1 bool, 2 int, 3 uint, 4 float, 6 string, 7 list,
  // 9 object, 10 shared.
  static std::string Kinds(const Value& params) {
    std::string text;
    // Params is a map of maps. The outer key is the 0 that the script's text shows as
    // params={0={...}}; the names and values sit one level down. The outer number is left out of
    // the kinds text.
    for (const auto& [number, map] : params.AsMap()) {
      // Names come in the order in which the event gives them, unlike the script's sorted text:
      // kinds has OldValue before NewValue, the Lua shape has them the other way round. The
      // expected texts fix that order too, so a reordered event fails here although a script sees
      // no difference.
      for (const auto& [key, value] : map.AsMap()) {
        // The number is the kind and not the value: a Page of 3 gives "Page:2 ". A blank follows
        // the last entry as well, which is why the expected texts end with one. Renumbering
        // Value::Kind would change these texts.
        text += key + ":" + std::to_string(static_cast<int>(value.GetKind())) + " ";
      }
    }
    return text;
  }

  // Used in three ways: as the sender of the events, as the node given with the C++ listener, and
  // as the Fish of the FishTalked row. A script sees it as userdata, so the texts say that a
  // sender is there but not which one.
  Node& sender_node_ = Node::Create("Sender");
  QelMain* host_ = nullptr;
  std::string kinds_;
  // How many lines of heard were read so far. The script does not shorten its table, so this
  // number does not fall during a test.
  lua_Integer heard_ = 0;
};

// A table test: the lambda of a row raises one event, and the text is what Heard must answer. A
// changed name, parameter order, kind or number fails its row. Old and new values differ within a
// row, such as 5 and 8, so a swapped pair shows.
TEST_F(EventShapes, EveryEventReachesTheScriptsAsBefore) {
  Object& sender = sender_node_;
  // Events carry the fish by shared pointer, kind 10. It has no key in the script's table, so
  // FishCreated arrives there as params={0={}}.
  const auto fish = std::make_shared<RoomFish>(7, 1001);
  const std::vector<int32_t> angles{10, 20};
  // Item 4, sub id 0, count 2, in the field order that the ItemInfo echoes of the second test
  // spell out by name.
  const std::vector<ItemInfo> items{{4, 0, 2}};
  // One zeroed element rather than none, so that Rewards missing from the Lua table cannot be put
  // down to an empty list.
  const std::vector<kxproto::CLPFItemInfo> rewards(1);
  // A shared pointer to a const vector lets several rows hand out one list without its changing
  // between them. It arrives as kind 10 with no key in Lua. An ItemList left null gives kind 0 and
  // looks the same to a script, so kinds alone tells the two apart.
  const auto shared_items = std::make_shared<const std::vector<ItemInfo>>(items);
  // Serves as both Angle and FishIdArray in the GunRotated row, since the text records the kind of
  // a shared list and not its contents.
  const auto shared_angles = std::make_shared<const std::vector<int32_t>>(angles);
  // The ItemUsed row wraps this in a shared pointer, and it gets no key in Lua. The ItemInfo echo
  // of the guild bag requests is kind 10 as well but reaches the script as a table of three
  // numbers, so the kind alone does not say what a script can read.
  const ItemUsingInfo using_info{.item_info = {5, 1, 3}, .cooldown = 9, .end_time = 100, .seat_id = 2};
  struct Row {
    // Called from the loop at the end and not while the table is built. The lambdas capture by
    // reference, so the fish, the shared lists and the sender must live until that loop is done.
    std::function<void()> raise;
    // Compared letter for letter, with numbers marked by their Lua subtype: a Time of 1.5F gives
    // float:1.5, while signed, unsigned and enum values give integer:. A parameter that turned
    // from int to float would fail twice, in the Lua text and in its kind.
    std::string expected;
  };
  // The first two rows tell an absent parameter from a null one. Without Delta and Reason,
  // CurrencyChanged sends neither key and kinds lists two entries; a Player left null in later
  // rows stays in kinds as Player:0 and is missing from Lua alone. A Reason of 0, as in the
  // DiamondChanged row, is sent as a number. MagicChanged and MagicTradedOut share one event name
  // but have different keys, which is how a script can tell them apart.
  const Row rows[] = {
      // The profile.
      {[&] { Bus().Send(CurrencyChanged{{.OldValue = 5, .NewValue = 8}}, &sender); },
       "CLIENT_PLAYER_CURRENCY_CHANGED sender=userdata content=nil params={0={NewValue=integer:8,OldValue=integer:5}} "
       "kinds:OldValue:2 NewValue:2 "},
      {[&] { Bus().Send(CurrencyChanged{{.OldValue = 5, .NewValue = 8, .Delta = 3, .Reason = 2}}, &sender); },
       "CLIENT_PLAYER_CURRENCY_CHANGED sender=userdata content=nil "
       "params={0={Delta=integer:3,NewValue=integer:8,OldValue=integer:5,Reason=integer:2}} kinds:OldValue:2 "
       "NewValue:2 Delta:2 Reason:2 "},
      {[&] { Bus().Send(DiamondChanged{{.OldValue = 1, .NewValue = 0, .Delta = -1, .Reason = 0}}, &sender); },
       "CLIENT_PLAYER_DIAMOND_CHANGED sender=userdata content=nil "
       "params={0={Delta=integer:-1,NewValue=integer:0,OldValue=integer:1,Reason=integer:0}} kinds:OldValue:2 "
       "NewValue:2 Delta:2 Reason:2 "},
      {[&] { Bus().Send(BindCurrencyChanged{{.OldValue = 1, .NewValue = 4, .Delta = 3, .Reason = 1}}, &sender); },
       "CLIENT_PLAYER_BINDCURRENCY_CHANGED sender=userdata content=nil "
       "params={0={Delta=integer:3,NewValue=integer:4,OldValue=integer:1,Reason=integer:1}} kinds:OldValue:2 "
       "NewValue:2 Delta:2 Reason:2 "},
      {[&] { Bus().Send(MagicChanged{{.OldValue = 9, .NewValue = 7}}, &sender); },
       "CLIENT_PLAYER_MAGIC_CHANGED sender=userdata content=nil params={0={NewValue=integer:7,OldValue=integer:9}} "
       "kinds:OldValue:2 NewValue:2 "},
      {[&] { Bus().Send(MagicTradedOut{.Delta = 30, .Reason = 0}, &sender); },
       "CLIENT_PLAYER_MAGIC_CHANGED sender=userdata content=nil params={0={Delta=integer:30,Reason=integer:0}} "
       "kinds:Delta:2 Reason:2 "},
      {[&] { Bus().Send(UnlockGunChanged{.OldValue = 100, .NewValue = 200, .Delta = 100}, &sender); },
       "CLIENT_PLAYER_UNLOCKGUN_CHANGED sender=userdata content=nil "
       "params={0={Delta=integer:100,NewValue=integer:200,OldValue=integer:100}} kinds:OldValue:2 NewValue:2 Delta:2 "},
      {[&] { Bus().Send(HeadChanged{{.OldValue = 1, .NewValue = 3}}, &sender); },
       "CLIENT_PLAYER_HEADID sender=userdata content=nil params={0={NewValue=integer:3,OldValue=integer:1}} "
       "kinds:OldValue:2 NewValue:2 "},
      {[&] { Bus().Send(NicknameChanged{{.OldValue = "old", .NewValue = "new"}}, &sender); },
       "CLIENT_PLAYER_NICKNAME sender=userdata content=nil params={0={NewValue=string:new,OldValue=string:old}} "
       "kinds:OldValue:6 NewValue:6 "},
      {[&] { Bus().Send(IntegralChanged{{.OldValue = 2, .NewValue = 6}}, &sender); },
       "CLIENT_PLAYER_INTEGRAL_CHANGED sender=userdata content=nil params={0={NewValue=integer:6,OldValue=integer:2}} "
       "kinds:OldValue:2 NewValue:2 "},
      {[&] { Bus().Send(GuildIdChanged{.NewValue = 12}, &sender); },
       "CLIENT_PLAYER_GUILDID sender=userdata content=nil params={0={NewValue=integer:12}} kinds:NewValue:2 "},
      {[&] { Bus().Send(VipLevelChanged{.VIPLevel = 3, .VIPLevelExp = 40, .VIPLevelChange = true}, &sender); },
       "CLIENT_PLAYER_VIPLEVEL sender=userdata content=nil "
       "params={0={VIPLevel=integer:3,VIPLevelChange=boolean:true,VIPLevelExp=integer:40}} kinds:VIPLevel:2 "
       "VIPLevelExp:2 VIPLevelChange:1 "},
      {[&] { Bus().Send(LevelExpChanged{.Exp = 77}, &sender); },
       "CLIENT_PLAYER_LEVELEXP sender=userdata content=nil params={0={Exp=integer:77}} kinds:Exp:2 "},
      {[&] {
         // Rewards is copied into a new shared list that the event keeps alive while it is
         // delivered. Kinds shows it as 10, but the Lua table holds Level alone, so a script
         // learns the new level and not the rewards.
         Bus().Send(
             LevelChanged{.Level = 4, .Rewards = std::make_shared<const std::vector<kxproto::CLPFItemInfo>>(rewards)},
             &sender);
       },
       "CLIENT_PLAYER_LEVEL sender=userdata content=nil params={0={Level=integer:4}} kinds:Level:2 Rewards:10 "},
      // The hall and its screens.
      {[&] { Bus().Send(ForgeRedDot{.hall = true, .fish = false}, &sender); },
       "CLIENT_REDDOT_FORGE_REFRESH sender=userdata content=nil params={0={fish=boolean:false,hall=boolean:true}} "
       "kinds:hall:1 fish:1 "},
      {[&] { Bus().Send(BombTargetSelected{.result = 1, .fish = 7}, &sender); },
       "CLIENT_BOMB_TARGET_SELECT sender=userdata content=nil params={0={fish=integer:7,result=integer:1}} "
       "kinds:result:2 fish:2 "},
      {[&] {
         // Built by hand and not from an event type: name, sender, empty content, then the
         // parameters. The explicit types decide the kinds, 2 for int32_t and 6 for std::string.
         // The empty content reaches Lua as nil.
         Bus().SendMessage(msg_type::CLIENT_AUTHORIZE_REQ, &sender, {},
                           {{"platform", int32_t{1}}, {"appid", std::string("app")}});
       },
       "CLIENT_AUTHORIZE_REQ sender=userdata content=nil params={0={appid=string:app,platform=integer:1}} "
       "kinds:platform:2 appid:6 "},
      {[&] {
         // Kinds keeps the order of this list, platform before code, while the script's text sorts
         // code before platform.
         Bus().SendMessage(msg_type::CLIENT_AUTHORIZE_ACK, &sender, {},
                           {{"platform", int32_t{2}}, {"code", std::string("c0de")}});
       },
       "CLIENT_AUTHORIZE_ACK sender=userdata content=nil params={0={code=string:c0de,platform=integer:2}} "
       "kinds:platform:2 code:6 "},
      {[&] {
         // The one row of this table with content: the nickname travels there and not as a
         // parameter, so a script finds it in message.Content. The int64_t id is kind 2, the same
         // as an int32_t, and an integer in Lua.
         Bus().SendMessage(msg_type::CLIENT_PLAYER_NICKNAME_QUERY_ACK, &sender, std::string("Nemo"),
                           {{"UserId", int64_t{99}}});
       },
       "CLIENT_PLAYER_NICKNAME_QUERY_ACK sender=userdata content=string:Nemo params={0={UserId=integer:99}} "
       "kinds:UserId:2 "},
      // The room's fish and bosses.
      {[&] { Bus().Send(FishCreated{.Fish = fish}, &sender); },
       "ROOM_FISH_CREATE sender=userdata content=nil params={0={}} kinds:Fish:10 "},
      {[&] {
         // Sets each field but Player, which shows as 0 in kinds and is missing in Lua. The
         // Roulette enumerator arrives as integer 1. Payout is unsigned, kind 3, though Lua has it
         // as a plain integer. The next row sets Fish alone: the numbers left out are sent as 0
         // and keep their keys, and ItemList goes from kind 10 to 0.
         Bus().Send(FishDestroyed{.Fish = fish,
                                  .DeltaGold = 50,
                                  .ItemList = shared_items,
                                  .DeltaIntegral = 2,
                                  .ForceWheel = EnumFishEffect::Roulette,
                                  .Payout = 9},
                    &sender);
       },
       "ROOM_FISH_DESTROY sender=userdata content=nil "
       "params={0={DeltaGold=integer:50,DeltaIntegral=integer:2,ForceWheel=integer:1,Payout=integer:9}} kinds:Fish:10 "
       "DeltaGold:2 Player:0 ItemList:10 DeltaIntegral:2 ForceWheel:2 Payout:3 "},
      {[&] { Bus().Send(FishDestroyed{.Fish = fish}, &sender); },
       "ROOM_FISH_DESTROY sender=userdata content=nil "
       "params={0={DeltaGold=integer:0,DeltaIntegral=integer:0,ForceWheel=integer:0,Payout=integer:0}} kinds:Fish:10 "
       "DeltaGold:2 Player:0 ItemList:0 DeltaIntegral:2 ForceWheel:2 Payout:3 "},
      {[&] { Bus().Send(FishRemoved{.FishList = {fish}, .Reason = 3, .Delta = 20}, &sender); },
       "ROOM_REMOVE_FISH sender=userdata content=nil params={0={Delta=integer:20,FishList={},Reason=integer:3}} "
       "kinds:FishList:7 Reason:2 Player:0 Delta:2 "},
      {[&] { Bus().Send(FishCreateGold{.Fish = fish}, &sender); },
       "ROOM_FISH_CREATE_GOLD sender=userdata content=nil params={0={}} kinds:Fish:10 Player:0 "},
      {[&] { Bus().Send(HornBossBorn{.FishId = 7, .ConfigId = 1001, .DeathTime = 5000}, &sender); },
       "ROOM_HORN_BOSS_BORN sender=userdata content=nil "
       "params={0={ConfigId=integer:1001,DeathTime=integer:5000,FishId=integer:7}} kinds:FishId:2 ConfigId:2 "
       "DeathTime:3 "},
      {[&] { Bus().Send(HornBossDead{.FishId = 7, .ConfigId = 1001, .Reason = FishRemoveReason::Taken}, &sender); },
       "ROOM_HORN_BOSS_DEAD sender=userdata content=nil "
       "params={0={ConfigId=integer:1001,FishId=integer:7,Reason=integer:1}} kinds:FishId:2 ConfigId:2 Reason:2 "},
      {[&] { Bus().Send(FishTalked{.Fish = &sender_node_, .Talk = "hi", .Time = 1.5F}, &sender); },
       "ROOM_FISH_TALK sender=userdata content=nil params={0={Fish=userdata,Talk=string:hi,Time=float:1.5}} "
       "kinds:Fish:9 Talk:6 Time:4 "},
      {[&] { Bus().Send(BossCreated{}, &sender); },
       "ROOM_BOSS_CREATE sender=userdata content=nil params={0={}} kinds:Boss:0 "},
      {[&] { Bus().Send(BossDestroyed{.DeltaGold = 9, .ItemList = shared_items, .Reason = 2, .Id = 3}, &sender); },
       "ROOM_BOSS_DESTROY sender=userdata content=nil params={0={DeltaGold=integer:9,Id=integer:3,Reason=integer:2}} "
       "kinds:DeltaGold:2 Player:0 ItemList:10 Reason:2 Id:2 "},
      {[&] { Bus().Send(BossCreateGold{.DeltaGold = 9}, &sender); },
       "ROOM_BOSS_CREATE_GOLD sender=userdata content=nil params={0={DeltaGold=integer:9}} kinds:DeltaGold:2 Player:0 "
       "RoomBoss:0 "},
      {[&] { Bus().Send(BossBloodChanged{{.OldValue = 10, .NewValue = 4}}, &sender); },
       "ROOM_BOSS_BLOOD_CHANGE sender=userdata content=nil params={0={NewValue=integer:4,OldValue=integer:10}} "
       "kinds:OldValue:2 NewValue:2 "},
      {[&] {
         // Rank is a list holding one map. Lua counts it from 1, hence Rank={1={...}}. The null
         // info drops out of the inner table, while killFlag stays, since 0 is a value and not
         // nil. Kinds describes the outer level alone, so Rank is 7 whatever it holds. The
         // FishList of FishRemoved is a list too, but its one shared fish leaves no entry, so it
         // comes out as {}.
         Bus().Send(BossRankArrived{.Rank = {ValueMap{{"rank", 1}, {"info", Value()}, {"killFlag", 0}}}, .ConfigId = 8},
                    &sender);
       },
       "ROOM_BOSS_RANK_ACK sender=userdata content=nil "
       "params={0={ConfigId=integer:8,Rank={1={killFlag=integer:0,rank=integer:1}}}} kinds:Rank:7 ConfigId:2 "},
      {[&] {
         // Delta and Gain carry the same 300 under two names, and the expected text wants both, so
         // dropping either key fails the row.
         Bus().Send(BossKilled{.Rank = 1, .Delta = 300, .ItemList = shared_items, .Gain = 300, .Id = 6}, &sender);
       },
       "ROOM_BOSS_KILL_NTF sender=userdata content=nil "
       "params={0={Delta=integer:300,Gain=integer:300,Id=integer:6,Rank=integer:1}} kinds:Rank:2 Delta:2 ItemList:10 "
       "Gain:2 Id:2 "},
      // The room's bullets.
      {[&] { Bus().Send(BulletCreated{}, &sender); },
       "ROOM_BULLET_CREATE sender=userdata content=nil params={0={}} kinds:Bullet:0 Player:0 "},
      {[&] { Bus().Send(BulletDestroyed{.IsShowNet = true}, &sender); },
       "ROOM_BULLET_DESTROY sender=userdata content=nil params={0={IsShowNet=boolean:true}} kinds:Bullet:0 "
       "IsShowNet:1 "},
      {[&] { Bus().Send(BulletRenumbered{.NewBulletId = 41}, &sender); },
       "ROOM_BULLET_UPDATE_INFO sender=userdata content=nil params={0={NewBulletId=integer:41}} kinds:Bullet:0 "
       "NewBulletId:2 "},
      {[&] { Bus().Send(PenetratingWeb{.IsShowNet = true}, &sender); },
       "ROOM_PENETRATE_CREATE_WEB sender=userdata content=nil params={0={IsShowNet=boolean:true}} kinds:Bullet:0 "
       "IsShowNet:1 "},
      // The room's players.
      {[&] { Bus().Send(RoomCurrencyChanged{{.OldValue = 1, .NewValue = 2}}, &sender); },
       "ROOM_PLAYER_CURRENCY_CHANGED sender=userdata content=nil params={0={NewValue=integer:2,OldValue=integer:1}} "
       "kinds:OldValue:2 NewValue:2 "},
      {[&] { Bus().Send(RoomDiamondChanged{{.OldValue = 3, .NewValue = 2}}, &sender); },
       "ROOM_PLAYER_DIAMOND_CHANGED sender=userdata content=nil params={0={NewValue=integer:2,OldValue=integer:3}} "
       "kinds:OldValue:2 NewValue:2 "},
      {[&] { Bus().Send(GunValueChanged{{.OldValue = 10, .NewValue = 20}}, &sender); },
       "ROOM_PLAYER_GUNVALUE_CHANGED sender=userdata content=nil params={0={NewValue=integer:20,OldValue=integer:10}} "
       "kinds:OldValue:2 NewValue:2 "},
      {[&] { Bus().Send(GunChanged{.GunId = 2, .ClientSeat = 1}, &sender); },
       "ROOM_PLAYER_GUN_CHANGED sender=userdata content=nil params={0={ClientSeat=integer:1,GunId=integer:2}} "
       "kinds:GunId:2 ClientSeat:2 "},
      {[&] { Bus().Send(MatchBulletsLeft{{.OldValue = 5, .NewValue = 4}}, &sender); },
       "ROOM_MATCH_BULLETS_LEFT sender=userdata content=nil params={0={NewValue=integer:4,OldValue=integer:5}} "
       "kinds:OldValue:2 NewValue:2 "},
      {[&] { Bus().Send(GameIntegralChanged{{.OldValue = 5, .NewValue = 9}}, &sender); },
       "ROOM_MATCH_GAME_INTEGRAL sender=userdata content=nil params={0={NewValue=integer:9,OldValue=integer:5}} "
       "kinds:OldValue:2 NewValue:2 "},
      {[&] { Bus().Send(GunRotated{.ClientSeat = 2, .Angle = shared_angles, .FishIdArray = shared_angles}, &sender); },
       "ROOM_GUN_ROTATION_CHANGED sender=userdata content=nil params={0={ClientSeat=integer:2}} kinds:ClientSeat:2 "
       "Angle:10 FishIdArray:10 "},
      {[&] { Bus().Send(ItemUsed{.ItemInfo = std::make_shared<const ItemUsingInfo>(using_info)}, &sender); },
       "ROOM_PLAYER_USEITEM sender=userdata content=nil params={0={}} kinds:ItemInfo:10 Player:0 "},
      {[&] { Bus().Send(OtherUsedLaser{.Angle = 45}, &sender); },
       "ROOM_OTHER_USE_LAYER sender=userdata content=nil params={0={Angle=integer:45}} kinds:Player:0 Angle:2 "},
      {[&] { Bus().Send(PlayerJoined{}, &sender); },
       "ROOM_PLAYER_JOIN sender=userdata content=nil params={0={}} kinds:Player:0 "},
      {[&] { Bus().Send(PlayerLeft{}, &sender); },
       "ROOM_PLAYER_LEAVE sender=userdata content=nil params={0={}} kinds:Player:0 "},
      // The room's wheels, games and switches.
      {[&] { Bus().Send(FishWheel1{.ConfigId = 1, .Multiple = 2, .DeltaCurrency = 3}, &sender); },
       "ROOM_FISH_WHEEL1 sender=userdata content=nil "
       "params={0={ConfigId=integer:1,DeltaCurrency=integer:3,Multiple=integer:2}} kinds:ConfigId:2 Multiple:2 "
       "DeltaCurrency:2 Player:0 "},
      {[&] { Bus().Send(FishWheel2{.ConfigId = 1, .DeltaCurrency = 3, .Multiple = 2, .Degree = 90}, &sender); },
       "ROOM_FISH_WHEEL2 sender=userdata content=nil "
       "params={0={ConfigId=integer:1,Degree=integer:90,DeltaCurrency=integer:3,Multiple=integer:2}} kinds:ConfigId:2 "
       "DeltaCurrency:2 Multiple:2 Degree:2 Player:0 "},
      {[&] { Bus().Send(FishWheel3{.ConfigId = 1, .DeltaCurrency = 3, .Multiple = 2, .GunValue = 500}, &sender); },
       "ROOM_FISH_WHEEL3 sender=userdata content=nil "
       "params={0={ConfigId=integer:1,DeltaCurrency=integer:3,GunValue=integer:500,Multiple=integer:2}} "
       "kinds:ConfigId:2 DeltaCurrency:2 Multiple:2 GunValue:2 Player:0 "},
      {[&] {
         // Two pairs hold the same data under different names: CurrencyDelta with Delta, and Items
         // with ItemList. Both names of a pair must arrive, the numbers in the Lua table and the
         // lists as kind 10 in kinds, so neither can disappear unnoticed.
         Bus().Send(HornWheelResult{.SeatId = 1,
                                    .Multiple = 2,
                                    .CurrencyDelta = 3,
                                    .Items = shared_items,
                                    .Delta = 3,
                                    .ItemList = shared_items},
                    &sender);
       },
       "ROOM_HORN_WHEEL_RESULT_SHOW sender=userdata content=nil "
       "params={0={CurrencyDelta=integer:3,Delta=integer:3,Multiple=integer:2,SeatId=integer:1}} kinds:SeatId:2 "
       "Multiple:2 CurrencyDelta:2 Items:10 Delta:2 ItemList:10 "},
      {[&] { Bus().Send(TreasureSeatTaken{.SeatId = 3}, &sender); },
       "ROOM_STAY_IN_TREASURE_GAME_SEAT sender=userdata content=nil params={0={SeatId=integer:3}} kinds:SeatId:2 "},
      {[&] { Bus().Send(OtherEnteredTreasure{}, &sender); },
       "ROOM_ENTER_TREASURE_OHTER_PLAYER sender=userdata content=nil params={0={}} kinds:Player:0 "},
      {[&] { Bus().Send(OtherLeftTreasure{.WinCurrency = 70, .Multiple = 3}, &sender); },
       "ROOM_EXIT_TREASURE_OHTER_PLAYER sender=userdata content=nil "
       "params={0={Multiple=integer:3,WinCurrency=integer:70}} kinds:Player:0 WinCurrency:2 Multiple:2 "},
      {[&] {
         // A shared list of int8_t behaves as those of ItemInfo and int32_t do: kind 10 and no key
         // in Lua. The script hears that the game was entered, but not with which objects.
         Bus().Send(TreasureGameEntered{.TreasureObjArr =
                                            std::make_shared<const std::vector<int8_t>>(std::vector<int8_t>{1, 2})},
                    &sender);
       },
       "ROOM_TREASURE_GAME_ENTER sender=userdata content=nil params={0={}} kinds:TreasureObjArr:10 "},
      {[&] { Bus().Send(AutoFireChanged{.Auto = false}, &sender); },
       "ROOM_AUTO_FIRE_CHANGE sender=userdata content=nil params={0={Auto=boolean:false}} kinds:Auto:1 "},
      {[&] { Bus().Send(PenetrateFireChanged{.Penetrate = true}, &sender); },
       "ROOM_PENETRATE_FIRE_CHANGE sender=userdata content=nil params={0={Penetrate=boolean:true}} kinds:Penetrate:1 "},
      {[&] { Bus().Send(ReliefWanted{.isOpen = 1}, &sender); },
       "ROOM_TRYGET_RELIEF sender=userdata content=nil params={0={isOpen=integer:1}} kinds:isOpen:2 "},
      {[&] { Bus().Send(BackgroundDarkened{.Dark = true}, &sender); },
       "ROOM_SET_BG_COLOR sender=userdata content=nil params={0={Dark=boolean:true}} kinds:Dark:1 "},
  };
  // EXPECT and not ASSERT, so one wrong row does not hide the rest. The rows share one host, and
  // the running count in Heard keeps a row from seeing the lines of those before it.
  for (const auto& [raise, expected] : rows) EXPECT_EQ(Heard(raise), expected);
}

// The events on which the echoes are left.
template <class... Echoes>
std::vector<std::string_view> EchoEvents(EchoList<Echoes...> /*echoes*/) {
  // The argument is there for its type, from which the pack Echoes is deduced; its value is not
  // read. For a list of two echoes A and B the expansion is {A::kName, B::kName}, in list order,
  // and an empty list gives an empty vector.
  return {Echoes::kName...};
}

// A connection that answers every request at once with a reply of its type, all zero: a success.
class AnsweringConnection final : public INetComponent {
 public:
  // The responser is dropped and will not be called: a reply here goes to the callback given to
  // Request and nowhere else.
  void AddResponser(std::shared_ptr<INetResponser>) override {}
  void ConnectWithTimeout(std::string_view, int32_t, int32_t) override {}
  void Disconnect() override {}
  // A message sent one way gets no answer, so a send method tested below has to go through Request
  // for its reply to be heard.
  void Send(const INetProtocol&) override {}
  void Send(std::span<const uint8_t>) override {}
  // The request is not read, so the content of a reply does not depend on the arguments. What
  // differs between two rows of one reply type is the echo: JoinGame and QuitGame give equal
  // content, but ActionType 1 and 2.
  void Request(const INetProtocol&, const MessageType& reply, ReplyCallback callback, WaitScreen) override {
    // Runs before Request returns, so the reply's event is raised inside the send call, where
    // Heard expects it. The zeroed message has errcode 0, empty strings and arrays of length 0.
    callback(SharedMessage(reply));
  }
  void ClearWaiting(const MessageType&) override {}
  // No for any type: a request is answered before Request returns, so none is left waiting.
  bool IsWaiting(const MessageType&) const override { return false; }
  // Nothing is queued for later, so there is nothing to do per frame.
  void Run() override {}
};

// The send methods to the servers, as NetController has them, over a connection that answers at once.
class EchoingRequests final : public ServerRequests {
 public:
  // Keeps a reference, so the sender must outlive this object. The test passes the fixture's node,
  // which lives longer than a local of the test.
  explicit EchoingRequests(Object& sender) : sender_(sender) {}
  // Gives out the answering connection, so that a request made through it has its reply at once
  // and needs no server or waiting.
  INetComponent& Connection() override { return connection_; }

 private:
  // The object that the replies' events name as their sender, which the expected texts show as
  // sender=userdata.
  Object& Sender() override { return sender_; }

  Object& sender_;
  AnsweringConnection connection_;
};

// Sends one request per row and checks what a script hears of the reply: the zeroed content under
// its field names, and as parameters the echo, which repeats some of the request's own arguments.
// The end of the test compares the events of the rows with RequestEchoes, so an echo added there
// without a row here fails.
TEST_F(EventShapes, RepliesReachTheScriptsWithTheirRequestsEchoes) {
  EchoingRequests net(sender_node_);
  // The guild bag rows echo this as ItemID 4, ItemSubID 1 and ItemCount 2. The bank rows pass the
  // same three numbers as plain arguments, and their echo has the protocol's spelling: item_id,
  // item_sub_id and item_count. Both are kind 10 and both reach Lua as tables.
  const ItemInfo item{4, 1, 2};
  struct Row {
    // Captures net and item by reference; both live until the loop below has run.
    std::function<void()> send;
    // Zeroed fields of the reply still appear in the content, as integer:0 or as string: with
    // nothing after it, and an array as {} beside its length of 0. A protocol field that is
    // renamed, added or removed therefore fails the row as well, even when the echo is right.
    std::string expected;
  };
  // Which arguments are echoed differs from call to call. Phone binding echoes the number and not
  // the password; changing the bank password echoes the new 333 and not the old 222. Echoes keep
  // their own order: SendGuildBagQueryLogReq(2, 1) means Page 2 and OperationType 1, yet kinds
  // lists OperationType first. A callback is echoed as kind 10 when given and 0 when left out, and
  // has no key in Lua either way. The Type of the uniform rows is unsigned, kind 3.
  const Row rows[] = {
      {[&] { net.SendAgentQueryContributionListReq(3); },
       "NET_AGENT_QUERY_SUB_LIST_ACK sender=userdata content={data_array={},data_length=integer:0,errcode=integer:0} "
       "params={0={Page=integer:3}} kinds:Page:2 "},
      {[&] { net.SendAgentQueryContributionUserReq(77, 1); },
       "NET_AGENT_QUERY_USER_ACK sender=userdata content={data_array={},data_length=integer:0,errcode=integer:0} "
       "params={0={Page=integer:1,UserId=integer:77}} kinds:UserId:2 Page:2 "},
      {[&] { net.SendAccountPhoneBindReq("13800", "k", "86", "c", "pw"); },
       "NET_ACCOUNT_PHONE_BIND_ACK sender=userdata content={errcode=integer:0} params={0={Phone=string:13800}} "
       "kinds:Phone:6 "},
      {[&] { net.SendAccountPhoneChange2Req("13900", "k", "86", "c"); },
       "NET_ACCOUNT_PHONE_CHANGE2_ACK sender=userdata content={errcode=integer:0} params={0={Phone=string:13900}} "
       "kinds:Phone:6 "},
      {[&] { net.SendAccountUniformBindReq("13800", "k", "86", "c", 2, "t"); },
       "NET_ACCOUNT_UNIFORM_BIND_ACK sender=userdata content={errcode=integer:0} params={0={Type=integer:2}} "
       "kinds:Type:3 "},
      {[&] { net.SendAccountUniformUnbindReq("13800", "k", "86", "c", 3); },
       "NET_ACCOUNT_UNIFORM_UNBIND_ACK sender=userdata content={errcode=integer:0} params={0={Type=integer:3}} "
       "kinds:Type:3 "},
      {[&] { net.SendAccessServiceReq(6, EnumAccessServiceType::JoinGame, [](const std::string&) {}); },
       "NET_ACCESSSERVICE_ACK sender=userdata content={errcode=integer:0,game_data=string:} "
       "params={0={ActionType=integer:1,GroupId=integer:6}} kinds:ActionType:2 Action:10 GroupId:2 "},
      {[&] { net.SendAccessServiceReq(6, EnumAccessServiceType::QuitGame); },
       "NET_ACCESSSERVICE_ACK sender=userdata content={errcode=integer:0,game_data=string:} "
       "params={0={ActionType=integer:2,GroupId=integer:6}} kinds:ActionType:2 Action:0 GroupId:2 "},
      {[&] { net.SendGuildQueryRecommendListReq(1); },
       "NET_GUILD_RECOMMENDLIST_ACK sender=userdata "
       "content={array={},join_flags_array={},join_flags_len=integer:0,len=integer:0} "
       "params={0={OperationType=integer:1}} kinds:OperationType:2 "},
      {[&] { net.SendGuildJoinReq(12); },
       "NET_GUILD_JOIN_ACK sender=userdata content={errcode=integer:0} params={0={GuildId=integer:12}} "
       "kinds:GuildId:2 "},
      {[&] { net.SendGuildQueryInfoReq(true); },
       "NET_GUILD_QUERYINFO_ACK sender=userdata "
       "content={errcode=integer:0,info={allow_auto_join=integer:0,desc=string:,icon=integer:0,id=integer:0,level="
       "integer:0,member_count=integer:0,member_limit=integer:0,name=string:,president_id=integer:0,president_name="
       "string:,user_level_limit=integer:0,vip_level_limit=integer:0},job=integer:0,members_array={},members_len="
       "integer:0} params={0={isOpenUI=boolean:true}} kinds:isOpenUI:1 "},
      {[&] { net.SendGuildBagQueryInfoReq(1); },
       "NET_CUILD_BAGQUERY_ACK sender=userdata "
       "content={errcode=integer:0,item_array={},item_len=integer:0,log_array={},log_len=integer:0} "
       "params={0={OperationType=integer:1}} kinds:OperationType:2 "},
      {[&] { net.SendGuildBagQueryLogReq(2, 1); },
       "NET_GUILD_BAGQUERYLOG_ACK sender=userdata content={errcode=integer:0,log_array={},log_len=integer:0} "
       "params={0={OperationType=integer:1,Page=integer:2}} kinds:OperationType:2 Page:2 "},
      {[&] { net.SendGuildBagStoreItemReq(item); },
       "NET_GUILD_BAGSTORE_ACK sender=userdata "
       "content={bag_log={item_count=integer:0,item_id=integer:0,item_sub_id=integer:0,nickname=string:,timestamp="
       "integer:0,type=integer:0,user_id=integer:0},errcode=integer:0} "
       "params={0={ItemInfo={ItemCount=integer:2,ItemID=integer:4,ItemSubID=integer:1}}} kinds:ItemInfo:10 "},
      {[&] { net.SendGuildBagFetchItemReq(item, 55); },
       "NET_GUILD_BAGFETCH_ACK sender=userdata "
       "content={bag_log={item_count=integer:0,item_id=integer:0,item_sub_id=integer:0,nickname=string:,timestamp="
       "integer:0,type=integer:0,user_id=integer:0},errcode=integer:0} "
       "params={0={ItemInfo={ItemCount=integer:2,ItemID=integer:4,ItemSubID=integer:1},UserId=integer:55}} "
       "kinds:ItemInfo:10 UserId:2 "},
      {[&] { net.SendMailAccessReq(8); },
       "NET_MAIL_ACCESS_ACK sender=userdata content={has_unread_mail=integer:0} params={0={accessId=integer:8}} "
       "kinds:accessId:2 "},
      {[&] { net.SendMailFetchItem(9); },
       "NET_MAIL_FETCH_ACK sender=userdata "
       "content={errcode=integer:0,has_unread_mail=integer:0,item_len=integer:0,items={}} "
       "params={0={fetchId=integer:9}} kinds:fetchId:2 "},
      {[&] { net.SendModifyNicknameReq("Nemo"); },
       "NET_MODIFYNICKNAME_ACK sender=userdata content={errcode=integer:0} params={0={NickName=string:Nemo}} "
       "kinds:NickName:6 "},
      {[&] { net.SendPlayerNicknameQueryReq(99); },
       "NET_PLAYER_NICKNAME_QUERY_ACK sender=userdata content={errcode=integer:0,nickname=string:} "
       "params={0={UserId=integer:99}} kinds:UserId:2 "},
      {[&] { net.SendRankRewardFetchReq(2); },
       "NET_RANK_REWARD_FETCH_ACK sender=userdata content={errcode=integer:0,item_len=integer:0,items={}} "
       "params={0={rankType=integer:2}} kinds:rankType:2 "},
      {[&] { net.SendGetRankListReq(3); },
       "NET_RANKINFO_ACK sender=userdata "
       "content={errcode=integer:0,fetched_lastday_reward=integer:0,my_lastday_rank=integer:0,rank_len=integer:0,rank_"
       "rows={}} params={0={rankType=integer:3}} kinds:rankType:2 "},
      {[&] { net.SendTaskFetchTaskRewardsReq(31); },
       "NET_TASK_FETCH_ACK sender=userdata content={errcode=integer:0,item_len=integer:0,items={}} "
       "params={0={taskId=integer:31}} kinds:taskId:2 "},
      {[&] { net.SendTaskFetchActiveRewardsReq(32); },
       "NET_TASK_ACTIVE_FETCH_ACK sender=userdata content={errcode=integer:0,item_len=integer:0,items={}} "
       "params={0={taskId=integer:32}} kinds:taskId:2 "},
      {[&] { net.SendTaskAchieveFetchRewardReq(33); },
       "NET_TASK_ACHIEVE_FETCH_ACK sender=userdata content={errcode=integer:0,item_len=integer:0,items={}} "
       "params={0={taskId=integer:33}} kinds:taskId:2 "},
      {[&] { net.SendShakeNumberFetchBoxRewardReq(4); },
       "NET_SHAKENUMBER_FETCHBOX_ACK sender=userdata content={errcode=integer:0,item_len=integer:0,items={}} "
       "params={0={day=integer:4}} kinds:day:2 "},
      {[&] { net.SendInvestGunFetchRewardReq(500); },
       "NET_INVEST_GUN_FETCH_ACK sender=userdata content={errcode=integer:0,item_len=integer:0,items={}} "
       "params={0={gunValue=integer:500}} kinds:gunValue:2 "},
      {[&] { net.SendInvestCostFetchRewardReq(6); },
       "NET_INVEST_COST_FETCH_ACK sender=userdata content={errcode=integer:0,item_len=integer:0,items={}} "
       "params={0={rewardId=integer:6}} kinds:rewardId:2 "},
      {[&] { net.SendItemBuyReq(1, 0, 5, [] {}); },
       "NET_ITEM_BUY_ACK sender=userdata "
       "content={errcode=integer:0,item={item_count=integer:0,item_id=integer:0,item_sub_id=integer:0}} params={0={}} "
       "kinds:action:10 "},
      {[&] { net.SendItemBuyReq(1, 0, 5); },
       "NET_ITEM_BUY_ACK sender=userdata "
       "content={errcode=integer:0,item={item_count=integer:0,item_id=integer:0,item_sub_id=integer:0}} params={0={}} "
       "kinds:action:0 "},
      {[&] { net.SendFShopBuyReq(21); },
       "NET_SHOP_BUY sender=userdata content={errcode=integer:0,item_len=integer:0,items={}} "
       "params={0={shopId=integer:21}} kinds:shopId:2 "},
      {[&] { net.SendRechargeReq(2, 21, 1); },
       "CLIENT_PAY_REQ sender=userdata content={errcode=integer:0,pay_envir=string:} params={0={PayMode=integer:2}} "
       "kinds:PayMode:2 "},
      {[&] { net.SendMagicTradeInReq(7, 1, 10, 3); },
       "NET_MAGIC_TRADE_IN_ACK sender=userdata content={errcode=integer:0,latest_magic_value=integer:0} "
       "params={0={Factor=integer:3,ItemId=integer:7,ItemSubId=integer:1}} kinds:ItemId:2 ItemSubId:2 Factor:2 "},
      {[&] { net.SendMagicTradeOutReq(10); },
       "NET_MAGIC_TRADE_OUT_ACK sender=userdata content={errcode=integer:0,latest_magic_value=integer:0} "
       "params={0={Count=integer:10}} kinds:Count:2 "},
      {[&] { net.SendRealGoodsCreateOrderReq(41, "n", "p", "a"); },
       "NET_REALGOODS_CREATEORDER_ACK sender=userdata content={errcode=integer:0} params={0={GoodsId=integer:41}} "
       "kinds:GoodsId:2 "},
      {[&] { net.SendEnterSiteReq(1, 2, 3, 4); },
       "NET_ENTERSITE_ACK sender=userdata content={errcode=integer:0} "
       "params={0={Password=integer:4,RoomId=integer:2,SeatId=integer:3,SiteId=integer:1}} kinds:SiteId:2 RoomId:2 "
       "SeatId:2 Password:2 "},
      {[&] { net.SendExitSiteReq(1, 5); },
       "NET_EXITSITE_ACK sender=userdata content={errcode=integer:0} params={0={Reason=integer:5,SiteId=integer:1}} "
       "kinds:SiteId:2 Reason:2 "},
      {[&] { net.SendMatchRankReq(2); },
       "NET_MATCHRANK sender=userdata "
       "content={my_day_integral=integer:0,my_day_rank=integer:0,my_week_integral=integer:0,rank_section_array={},rank_"
       "section_len=integer:0,top_week_integral=integer:0,top_week_nickname=string:,top_week_user_id=integer:0} "
       "params={0={matchType=integer:2}} kinds:matchType:2 "},
      {[&] { net.SendBankPasswordInitReq("111"); },
       "NET_BANK_PASSWORD_INIT_ACK sender=userdata content={errcode=integer:0} params={0={Password=string:111}} "
       "kinds:Password:6 "},
      {[&] { net.SendBankPasswordVerifyReq("222"); },
       "NET_BANK_PASSWORD_VERIFY_ACK sender=userdata content={errcode=integer:0} params={0={Password=string:222}} "
       "kinds:Password:6 "},
      {[&] { net.SendBankPasswordModifyReq("222", "333"); },
       "NET_BANK_PASSWORD_MODIFY_ACK sender=userdata content={errcode=integer:0} params={0={Password=string:333}} "
       "kinds:Password:6 "},
      {[&] { net.SendBankPasswordResetReq("13800", "k", "86", "c", "444"); },
       "NET_BANK_PASSWORD_RESET_ACK sender=userdata content={errcode=integer:0} params={0={Password=string:444}} "
       "kinds:Password:6 "},
      {[&] { net.SendBankItemStoreReq(4, 1, 2); },
       "NET_BANK_ITEM_STORE_ACK sender=userdata content={errcode=integer:0} "
       "params={0={Item={item_count=integer:2,item_id=integer:4,item_sub_id=integer:1}}} kinds:Item:10 "},
      {[&] { net.SendBankItemFetchReq(4, 1, 2); },
       "NET_BANK_ITEM_FETCH_ACK sender=userdata content={errcode=integer:0} "
       "params={0={Item={item_count=integer:2,item_id=integer:4,item_sub_id=integer:1}}} kinds:Item:10 "},
      {[&] { net.SendBankItemSendReq(4, 1, 2, 55); },
       "NET_BANK_ITEM_SEND_ACK sender=userdata content={errcode=integer:0} "
       "params={0={Item={item_count=integer:2,item_id=integer:4,item_sub_id=integer:1}}} kinds:Item:10 "},
  };
  // With std::less<> the set can look up a string_view directly, without a std::string made for
  // it. Repeats fold into one entry: NET_ACCESSSERVICE_ACK and NET_ITEM_BUY_ACK have two rows
  // each, with and without a callback.
  std::set<std::string, std::less<>> events;
  for (const auto& [send, expected] : rows) {
    // A mismatch is reported and the loop goes on, so the names of the later rows are still
    // collected for the check below.
    EXPECT_EQ(Heard(send), expected);
    // The name ends at the first blank: "NET_GUILD_JOIN_ACK sender=userdata ..." gives
    // NET_GUILD_JOIN_ACK. It comes from the expected text and not from the heard one, so a row
    // that fails still counts as covering its echo and is not reported a second time.
    events.insert(expected.substr(0, expected.find(' ')));
  }
  // Every echo that a send method may leave has a row above.
  for (const std::string_view event : EchoEvents(RequestEchoes{}))
    EXPECT_TRUE(events.contains(event)) << "no row sends the request whose echo " << event << " carries";
}

}  // namespace
}  // namespace coral
