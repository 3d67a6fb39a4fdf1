/*
 * Exercises the message bus from both of its sides: listeners bound to a name, which get a
 * Message, and listeners bound to a typed record such as GunRotated. Listeners made through Add
 * append a tag to heard_ when a send reaches them, so comparing heard_ after the send shows who
 * was called and in what order. A binding lasts no longer than its owner, which is why the fixture
 * keeps the owners in listeners_. The singletons are shut down after each fixture test, so
 * bindings don't carry over into the next. The last two tests need no bus and pin down event names
 * and the lookup of screen types.
 */
#include "framework/core/message_center.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "account/events/guild_events.h"
#include "account/events/site_events.h"
#include "account/events/welfare_events.h"
#include "framework/core/enum_ui_type.h"
#include "framework/core/msg_type.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/ui/player_events.h"
#include "framework/ui/profile_events.h"
#include "net/net_events.h"
#include "room/model/room_player_events.h"
#include "room/model/wheel_events.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

class Bus : public testing::Test {
 protected:
  // A destructor's body runs before the members are destroyed, so heard_ and the owners in
  // listeners_ still exist while the singletons go down.
  ~Bus() override { ShutDownSingletons(); }

  struct Listener : Object {};

  std::vector<std::string> heard_;
  // Held by pointer so that the references Add returns stay good when the vector grows, even when
  // it grows in the middle of a dispatch. Resetting an element ends one owner and leaves the
  // indexes of the others as they were.
  std::vector<std::unique_ptr<Listener>> listeners_;

  // Makes a new owner on each call, so several listeners can share a name. The tag is recorded
  // before `also` runs, so a listener that throws or removes itself still shows in heard_. What
  // `also` captures by reference has to live until the last send.
  Listener& Add(std::string_view name, const std::string& tag, const std::function<void(const Message&)>& also = {}) {
    Listener& listener = *listeners_.emplace_back(std::make_unique<Listener>());
    MessageCenter::Instance().AddListener(name, listener, [this, tag, also](const Message& message) {
      heard_.push_back(tag);
      if (also) also(message);
    });
    return listener;
  }
};

TEST_F(Bus, AnOwnerListensOnceAndAListenerEndsWithItsOwner) {
  Listener& first = Add("CLIENT_SIGNED_SHOW", "a");
  // Same name and same owner as the binding above, so this one is not taken up: the send gives "a"
  // and "b" without an "again".
  MessageCenter::Instance().AddListener("CLIENT_SIGNED_SHOW", first,
                                        [this](const Message&) { heard_.push_back("again"); });
  Add("CLIENT_SIGNED_SHOW", "b");
  MessageCenter::Instance().SendMessage(msg_type::CLIENT_SIGNED_SHOW);
  EXPECT_EQ(heard_, (std::vector<std::string>{"a", "b"}));

  // Destroying the owner is all it takes to end the binding; there is no RemoveListener call.
  listeners_.front().reset();
  heard_.clear();
  MessageCenter::Instance().SendMessage(msg_type::CLIENT_SIGNED_SHOW);
  EXPECT_EQ(heard_, (std::vector<std::string>{"b"}));
}

// Mend: a listener that removed itself made the walk skip the next one.
TEST_F(Bus, RemovingListenersDuringADispatchSkipsNoOther) {
  Listener* second = nullptr;
  Listener* third = nullptr;
  // The walk goes: "first" removes itself and adds "added" at the end, "second" removes "third"
  // before its turn, then "fourth" and "added" are called.
  Listener& first = Add("NET_ACT_SIGN", "first", [&](const Message&) {
    MessageCenter::Instance().RemoveListener("NET_ACT_SIGN", *listeners_[0]);
    Add("NET_ACT_SIGN", "added");
  });
  // Captures the variable `third` by reference, not its value, which is still null here. It is
  // read during the send, after the assignment below.
  second = &Add("NET_ACT_SIGN", "second",
                [&](const Message&) { MessageCenter::Instance().RemoveListener("NET_ACT_SIGN", *third); });
  third = &Add("NET_ACT_SIGN", "third");
  Add("NET_ACT_SIGN", "fourth");
  (void)first;
  (void)second;
  MessageCenter::Instance().SendMessage(msg_type::NET_ACT_SIGN);
  EXPECT_EQ(heard_, (std::vector<std::string>{"first", "second", "fourth", "added"}))
      << "what was removed before its turn is not called; what was added is, at the end";
  heard_.clear();
  // "first" is gone, so no further "added" is made. "second" removes "third" once more, which has
  // no binding left, and that changes nothing.
  MessageCenter::Instance().SendMessage(msg_type::NET_ACT_SIGN);
  EXPECT_EQ(heard_, (std::vector<std::string>{"second", "fourth", "added"}));
}

TEST_F(Bus, TheOrdinarySendIsRepeatedForTheScriptsWithItsParametersNumbered) {
  std::vector<Message> repeated;
  // Copies the message, so that it can be examined after the send has returned.
  Add(msg_type::KOVRET_RECEIVE_DATA, "lua", [&](const Message& message) { repeated.push_back(message); });
  Add(msg_type::CLIENT_PLAYER_LEVEL, "level", [](const Message& message) { EXPECT_EQ(message["k"].AsInt(), 2); });
  // Both maps carry "k". In the merged message the later map wins, so the level listener reads 2,
  // while the scripts' copy keeps the maps apart under "0" and "1" and loses neither value.
  MessageCenter::Instance().SendMerged(msg_type::CLIENT_PLAYER_LEVEL, "hub", 7,
                                       {ValueMap{{"k", 1}}, ValueMap{{"k", 2}}});
  ASSERT_EQ(repeated.size(), 1u);
  const Message& lua = repeated[0];
  EXPECT_EQ(lua["MsgType"].AsString(), "CLIENT_PLAYER_LEVEL");
  EXPECT_EQ(lua["Sender"].AsString(), "hub");
  EXPECT_EQ(lua["Content"].AsInt(), 7);
  EXPECT_EQ(lua["Params"]["0"]["k"].AsInt(), 1);
  EXPECT_EQ(lua["Params"]["1"]["k"].AsInt(), 2);

  // The connection's own send is not repeated.
  Message(msg_type::NET_CONNECT, {}, 2).Send();
  EXPECT_EQ(repeated.size(), 1u);
}

TEST_F(Bus, AParameterThatIsNoMapIsSkippedWithAWarning) {
  Add(msg_type::CLIENT_SIGNED_SHOW, "x", [](const Message& message) {
    EXPECT_TRUE(message["0"].IsNull());
    EXPECT_EQ(message["a"].AsInt(), 1);
  });
  // The 5 comes first on purpose: it is dropped, and the map after it is still merged, so one bad
  // parameter does not cost the others. Nor does the 5 turn up under its index, as message["0"] is
  // null.
  MessageCenter::Instance().SendMerged(msg_type::CLIENT_SIGNED_SHOW, {}, {}, {Value(5), ValueMap{{"a", 1}}});
  EXPECT_NE(test::LoggedText().find("Message dicParam Type Is Not Dictionary"), std::string::npos);
}

TEST_F(Bus, AThrowingListenerEndsTheWalkAndReachesTheSender) {
  // The bus lets the exception through to the caller of SendMessage, so "after" is not reached. A
  // listener that must not stop those behind it has to catch its own exceptions.
  Add("CLIENT_MAIL_OPEN", "throws", [](const Message&) { throw std::runtime_error("broken"); });
  Add("CLIENT_MAIL_OPEN", "after");
  EXPECT_THROW(MessageCenter::Instance().SendMessage("CLIENT_MAIL_OPEN"), std::runtime_error);
  EXPECT_EQ(heard_, (std::vector<std::string>{"throws"}));
}

TEST_F(Bus, ATypedListenerGetsTheRecordItWasRaisedWithAndOneByNameItsFields) {
  // Owner and handler in one. It lives in the test's body, so it is destroyed before the fixture
  // shuts the singletons down.
  struct Seat : Object {
    // The record carries the event's fields; who sent it has to be read from the message that
    // comes along.
    void OnRotated(const GunRotated& event, const Message& message) {
      angles = event.Angle;
      seat = event.ClientSeat;
      sender = message.sender.AsRef<Object>().Get();
    }
    std::shared_ptr<const std::vector<int32_t>> angles;
    int32_t seat = 0;
    Object* sender = nullptr;
  } seat;
  MessageCenter::Instance().AddListener<GunRotated>(seat, &Seat::OnRotated);
  std::vector<int32_t> by_name;
  // One send serves both kinds of listener. This one is bound to the name GunRotated goes out
  // under and reads the field by its name, as a plain vector although the record holds a shared
  // pointer.
  Add(msg_type::ROOM_GUN_ROTATION_CHANGED, "by name",
      [&](const Message& message) { by_name = message["Angle"].As<std::vector<int32_t>>(); });

  const auto angles = std::make_shared<const std::vector<int32_t>>(std::vector{90, 45});
  Listener& sender = *listeners_.emplace_back(std::make_unique<Listener>());
  MessageCenter::Instance().Send(GunRotated{.ClientSeat = 2, .Angle = angles}, &sender);
  EXPECT_EQ(seat.angles, angles);  // the very pointer, not a copy
  EXPECT_EQ(seat.seat, 2);
  EXPECT_EQ(seat.sender, &sender);
  EXPECT_EQ(by_name, (std::vector{90, 45}));
}

// What a script raises by name reaches a typed listener: numbers parse, a missing field reads as zero, and an optional
// one stays empty.
TEST_F(Bus, AnEventRaisedByNameReachesATypedListener) {
  Listener& owner = *listeners_.emplace_back(std::make_unique<Listener>());
  std::vector<CurrencyChanged> heard_changes;
  MessageCenter::Instance().AddListener<CurrencyChanged>(
      owner, [&](const CurrencyChanged& event) { heard_changes.push_back(event); });
  MessageCenter::Instance().SendMessage(msg_type::CLIENT_PLAYER_CURRENCY_CHANGED, {}, {},
                                        {{"NewValue", "12"}, {"Delta", 4}});
  // A send without parameters still calls the typed listener, which gives the second record.
  MessageCenter::Instance().SendMessage(msg_type::CLIENT_PLAYER_CURRENCY_CHANGED);
  ASSERT_EQ(heard_changes.size(), 2U);
  EXPECT_EQ(heard_changes[0].OldValue, 0);
  EXPECT_EQ(heard_changes[0].NewValue, 12);
  EXPECT_EQ(heard_changes[0].Delta, 4);
  EXPECT_FALSE(heard_changes[0].Reason.has_value());
  // An optional field tells absent from zero: Delta has no value here, whereas the missing
  // OldValue above reads as 0.
  EXPECT_FALSE(heard_changes[1].Delta.has_value());
}

// A listener that comes and goes, as a screen's does each time it opens, leaves nothing behind for the walks, once
// the walks of its name have ended.
TEST_F(Bus, ListenersThatComeAndGoLeaveNothingBehind) {
  EXPECT_EQ(MessageCenter::Instance().EntryCount(msg_type::CLIENT_SIGNED_SHOW), 0u) << "nobody has listened yet";
  Listener& screen = *listeners_.emplace_back(std::make_unique<Listener>());
  Add(msg_type::CLIENT_SIGNED_SHOW, "stays");
  MessageCenter::Instance().SendMessage(msg_type::CLIENT_SIGNED_SHOW);
  // Adding a listener clears away the entry removed in the round before. Fifty rounds therefore
  // end with "stays" and one removed entry, 2 in all; without the clearing there would be 51.
  for (int opened = 0; opened < 50; ++opened) {
    MessageCenter::Instance().AddListener(msg_type::CLIENT_SIGNED_SHOW, screen, [](const Message&) {});
    MessageCenter::Instance().RemoveListener(msg_type::CLIENT_SIGNED_SHOW, screen);
    MessageCenter::Instance().SendMessage(msg_type::CLIENT_SIGNED_SHOW);
  }
  // The last one removed stays until the next listener is added.
  EXPECT_EQ(MessageCenter::Instance().EntryCount(msg_type::CLIENT_SIGNED_SHOW), 2u);
  // One send before the loop and fifty within it, each heard by "stays".
  EXPECT_EQ(heard_.size(), 51u);
}

// A record's send is repeated for the scripts as a send by name is, its fields as the first parameter map.
TEST_F(Bus, ARecordsSendIsRepeatedForTheScriptsWithItsFields) {
  std::vector<Message> repeated;
  Add(msg_type::KOVRET_RECEIVE_DATA, "lua", [&](const Message& message) { repeated.push_back(message); });
  Add(msg_type::ROOM_GUN_ROTATION_CHANGED, "typed");
  const auto angles = std::make_shared<const std::vector<int32_t>>(std::vector{30});
  MessageCenter::Instance().Send(GunRotated{.ClientSeat = 3, .Angle = angles}, "seat", 9);
  ASSERT_EQ(repeated.size(), 1u);
  // "lua" was added first but is heard last, because the repeat for the scripts goes out after the
  // record's own listeners have been called.
  EXPECT_EQ(heard_, (std::vector<std::string>{"typed", "lua"}));
  EXPECT_EQ(repeated[0]["MsgType"].AsString(), msg_type::ROOM_GUN_ROTATION_CHANGED);
  EXPECT_EQ(repeated[0]["Sender"].AsString(), "seat");
  EXPECT_EQ(repeated[0]["Content"].AsInt(), 9);
  EXPECT_EQ(repeated[0]["Params"]["0"]["ClientSeat"].AsInt(), 3);
  EXPECT_TRUE(repeated[0]["Params"]["1"].IsNull());
}

// Names are matched by the string's value, not by the constant's identifier: NET_VIPLOTTERY_QUERY
// reaches listeners of "NET_VIPWHEEL_QUERY". Changing a value, even the trailing space in the
// first, makes it another event for whoever uses the string.
TEST(EventNames, KeepTheirIrregularValuesAndSpellings) {
  EXPECT_EQ(msg_type::ROOM_ALL_PLAYER_SET_READY, "ROOM_ALL_PLAYER_SET_READY ");
  EXPECT_EQ(msg_type::CLIENT_PLAYER_VIPLOTTERY_QUERY, "CLIENT_PLAYER_VIPLOTTERY_CHANGED");
  EXPECT_EQ(msg_type::NET_VIPLOTTERY_QUERY, "NET_VIPWHEEL_QUERY");
  EXPECT_EQ(msg_type::NET_VIPLOTTERY_ACT, "NET_VIPWHEEL_ACT");
  EXPECT_EQ(msg_type::NET_MUILTIPLE_HIT_CHANGE_ACK, "NET_MULTIPLE_HIT_CHANGE_ACK");
  EXPECT_EQ(msg_type::ROOM_MUILTIPLE_HIT_CHANGE, "ROOM_MULTIPLE_HIT_CHANGE");
  EXPECT_EQ(msg_type::NET_CUILD_BAGQUERY_ACK, "NET_CUILD_BAGQUERY_ACK");
  EXPECT_EQ(msg_type::ROOM_ENTER_TREASURE_OHTER_PLAYER, "ROOM_ENTER_TREASURE_OHTER_PLAYER");
}

TEST(ScreenTypes, AreNamedAndFoundByTheirNamesAndNothingElseIs) {
  EXPECT_EQ(NameOf(enum_ui_type::LoginUI), "LoginUI");
  EXPECT_EQ(ParseUIType("LoginUI"), enum_ui_type::LoginUI);
  // Derived from the count, so the check follows the list as it grows. One past the last gives
  // "None", the same name as the None type, so the name alone cannot tell the two apart.
  const auto last = static_cast<UIType>(UITypeCount() - 1);
  EXPECT_EQ(ParseUIType(NameOf(last)), last);
  EXPECT_EQ(NameOf(static_cast<UIType>(UITypeCount())), "None");
  EXPECT_EQ(NameOf(enum_ui_type::None), "None");
  EXPECT_EQ(ParseUIType("NoSuchUI"), std::nullopt);
  EXPECT_EQ(ParseUIType(""), std::nullopt);
}

}  // namespace
}  // namespace coral
