// The sandbox shares the codec, so no exchange with it can show a swapped or mis-sized field. These bytes were written
// out by hand from the protocol's description.
#include <gtest/gtest.h>

#include "net/protocol/frame.h"
#include "net/protocol/platform/binding.h"
#include "net/protocol/platform/exchange_cards.h"
#include "net/protocol/platform/guild.h"
#include "net/protocol/platform/mail.h"
#include "net/protocol/platform/notices.h"
#include "net/protocol/platform/ranking.h"
#include "net/protocol/platform/trades.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/gate.h"
#include "net/protocol/room/login_reply.h"
#include "net/protocol/room/shooting.h"
#include "tests/net/protocol/hex.h"

namespace coral::test {
namespace {

using namespace kxproto;

// Checks both directions against the same bytes: the message must encode to them, and what is
// decoded from them must encode to them again. The decoded fields are not compared one by one, so
// give neighbouring fields of one size different values; a swap of two equal values would pass
// unseen.
void ExpectWire(const INetProtocol& message, const std::string& ids_and_body) {
  SCOPED_TRACE(message.Type().Name());
  const Bytes frame = Framed(Hex(ids_and_body));
  EXPECT_EQ(EncodeFrame(message), frame);

  const SharedMessage decoded = DecodeFrame(frame);
  // Unknown ids decode to an empty message, which must not be dereferenced below. A failure here
  // leaves this helper alone, and the calls after it still run.
  ASSERT_TRUE(decoded);
  EXPECT_EQ(&decoded.Type(), &message.Type());
  EXPECT_EQ(EncodeFrame(*decoded), frame);
}

// 4 bytes of length, 2 of module id and 2 of message id make 8, lowest byte first.
TEST(WireFormat, TheLengthCountsItself) { EXPECT_EQ(EncodeFrame(CLGTKeepAlive{}), Hex("08000000 0100 0800")); }

TEST(WireFormat, Gate) {
  // A string is a two-byte count of its bytes and then the bytes, with no terminator: "ZH" becomes
  // 0200 5A48.
  ExpectWire(
      CLGTHandReq{
          .platform = 2, .product = 1, .version = 3, .device = "d", .channel = "ch", .country = "ZH", .language = "CN"},
      "0100 0000  02000000 01000000 03000000 0100 64 0200 6368 0200 5A48 0200 434E");
  // The error code takes one byte, so -1 is FF, and the digits of random_key show the byte order.
  ExpectWire(CLGTHandAck{.errcode = -1, .payload = 7, .random_key = 0x12345678}, "0100 0100  FF 07000000 78563412");
  // Several values are chosen for their size. The nickname is one character but three bytes, so
  // its count is 3; 5'000'000'000 does not fit in four bytes; 4'000'000'000 fits in four only when
  // unsigned.
  ExpectWire(CLGTLoginAck{.user_id = 1'000'000,
                          .nickname = "鱼",
                          .nickname_mdf = 1,
                          .gender = 2,
                          .head = 3,
                          .head_frame = 4,
                          .level = 5,
                          .level_exp = 6,
                          .vip_level = 7,
                          .vip_level_exp = 8,
                          .phone = "9",
                          .diamond = 10,
                          .currency = 5'000'000'000,
                          .bind_currency = 12,
                          .integral = 13,
                          .item_len = 1,
                          .items = {{.item_id = 1, .item_sub_id = 2, .item_count = 3}},
                          .server_timestamp = 4'000'000'000,
                          .extra_params = "{}"},
             "0100 0500  00 40420F00 0300 E9B1BC 01 02000000 03000000 04000000 05000000 0600000000000000"
             "07000000 0800000000000000 0100 39 0A00000000000000 00F2052A01000000 0C00000000000000 0D00000000000000"
             "01000000 01000000 02000000 0300000000000000  00286BEE 0200 7B7D");
  // The string between token and region is not set here and still takes its two count bytes, 0000.
  ExpectWire(CLGTLoginReq{.login_type = 4, .token = "t", .region = "r", .pc_type = 2},
             "0100 0300  04 0100 74 0000 0100 72 02000000");
  ExpectWire(CLGTDisconnectNtf{.code = 200}, "0100 0200  C8");
}

TEST(WireFormat, FishingHall) {
  ExpectWire(CLFMEnterServerNtf{.gun_id = 1, .max_gun_value = 2, .bonus_pool = 3, .bonus_count = 4, .multiple_hit = 5},
             "0A00 0000  01000000 0200000000000000 0300000000000000 04000000 05000000");
  ExpectWire(CLFMGunForgeReq{.use_crystal = 1}, "0A00 0500  01");
  // amount_len counts both arrays: three one-byte amounts are followed directly by three one-byte
  // flags, without a second count.
  ExpectWire(CLFMRoomUserCountDetailAck{.amount_len = 3, .amount_array = {4, 0, 2}, .password_exist = {0, 1, 0}},
             "0A00 0C00  00 03000000 040002 000100");
  // A record of the array holds a string, so records differ in length and the next one is found
  // only by reading this one through. The reply has no error code, and its body starts with
  // my_day_integral.
  ExpectWire(
      CLFMMatchRankAck{.my_day_integral = 1,
                       .my_day_rank = 2,
                       .my_week_integral = 3,
                       .top_week_user_id = 4,
                       .top_week_nickname = "n",
                       .top_week_integral = 5,
                       .rank_section_len = 1,
                       .rank_section_array = {{.min_rank = 6, .max_rank = 7, .nickname = "m", .integral = 8}}},
      "0A00 0800  01000000 02000000 03000000 04000000 0100 6E 05000000  01000000 06000000 07000000 0100 6D 08000000");
}

TEST(WireFormat, FishingRoom) {
  // -30 is FFFFFFE2, sent as E2FFFFFF, and 258 is 0102, sent as 02010000. The multiple has a
  // single byte, where 200 is C8.
  ExpectWire(CLFRShootReq{.angle = -30, .lock_fish = 258, .multiple = 200}, "0B00 1200  E2FFFFFF 02010000 C8");
  ExpectWire(CLFRShootReq2{.angle = 90, .lock_fish = -1, .multiple = 5, .multipleCost = 2},
             "0B00 7100  5A000000 FFFFFFFF 05 02");
  ExpectWire(
      CLFREnterGameWithPasswordAck{
          .time_stamp = 0x0102030405060708, .room_id = 5, .match_finish_count = 2, .is_matching = 1},
      "0B00 6B00  00 0807060504030201 05000000 02000000 01");
  // Both counts take one byte here, while the item count of CLGTLoginAck takes four, so the width
  // of a count cannot be carried over from another message.
  ExpectWire(CLFRHitNtf{.seat_id = 1,
                        .bullet_id = 2,
                        .fish_id = 3,
                        .is_boom = 1,
                        .currency_delta = 4,
                        .diamond_delta = 5,
                        .match_integral_delta = 6,
                        .item_len = 1,
                        .items = {{.item_id = 7, .item_sub_id = 8, .item_count = 9}},
                        .related_fish_len = 2,
                        .related_fish_array = {10, 11},
                        .related_remove_reason = 4},
             "0B00 1A00  01000000 02000000 03000000 01 0400000000000000 0500000000000000 06000000"
             "01 07000000 08000000 0900000000000000  02 0A000000 0B000000  04");

  // The rates stand inside the fish, behind a four-byte count and in front of is_multiple_group,
  // and one rate makes the fish 24 bytes longer.
  const CLFRFishAppearInfo fish{.fish_id = 1,
                                .config_id = 2,
                                .start_time = 3,
                                .stop_time = 4,
                                .path_id = 5,
                                .offset_x = -6,
                                .offset_y = 7,
                                .rate_len = 1,
                                .rates = {{.time = 8, .duration = 9, .rate = 10, .reason = 1}},
                                .is_multiple_group = 1};
  // boss_info is written in full, 21 bytes, although has_boss is 0: the flag does not shorten the
  // body. Leaving the record out would shift energy and the treasures behind it.
  ExpectWire(
      CLFRGetReadyAck{.fish_count = 1,
                      .fishes = {fish},
                      .background_id = 2,
                      .in_tide = 1,
                      .tide_left_time = 3,
                      .has_boss = 0,
                      .boss_info = {.config_id = 4, .start_time = 5, .stop_time = 6, .left_blood = 100},
                      .energy = 7,
                      .treasure_length = 1,
                      .treasure_array = {8}},
      "0B00 0500  00  00000000  01000000"
      "01000000 02000000 0300000000000000 0400000000000000 05000000 FAFFFFFF 07000000"
      "01000000 0800000000000000 0900000000000000 0A000000 01000000  01"
      "00000000  02000000 01 03000000  00 04000000 0500000000000000 0600000000000000 64  0700000000000000  01 08");
}

TEST(WireFormat, Platform) {
  ExpectWire(CLPFRankRewardFetchReq{.rank_type = 2}, "0200 D400  02");
  ExpectWire(CLPFMailGiftSendReq{.gift_length = 1, .gift_array = {{.id = 2, .amount = 3}}, .dest_user_id = 4},
             "0200 CC00  01 02000000 03000000 04000000");
  ExpectWire(CLPFWarheadExchangeReq{.item_id = 1, .item_sub_id = 7, .item_count = 10, .action = 2},
             "0200 E300  01000000 07000000 0A00000000000000 02");
  ExpectWire(
      CLPFAccountUniformUnbindReq{
          .phone = "1", .sms_app_key = "k", .sms_zone = "86", .sms_code = "2", .type = 4, .sms_channel = 3},
      "0200 AA00  0100 31 0100 6B 0200 3836 0100 32 04 03000000");
  ExpectWire(CLPFGuildKickMemberNtf{.user_id = 5, .nickname = "a", .job = 1}, "0200 4600  05000000 0100 61 01");
  ExpectWire(CLPFSubGamesOnlineCountAck{.array_len = 1, .array = {{.group_id = 2, .service_id = 3, .online_count = 4}}},
             "0200 9700  01 02000000 03000000 04000000");
  // A negative score is sign-extended over eight bytes: -2 is FE and seven times FF.
  ExpectWire(CLPFRoomGoldUpdateNtf{.groupId = 3, .Score = -2}, "0200 5F00  03000000 FEFFFFFFFFFFFFFF");
  ExpectWire(CLPFAccountBindStateAck{.bind_type_length = 2, .bind_type_array = {1, 4}}, "0200 A100  00 02 0104");
  // INT64_MIN has just its top bit set, so the 80 comes last; cut to 32 bits, the number would
  // arrive as 0.
  ExpectWire(CLPFCdkeyUseReqAck{.errcode = 3, .cdkey_Num = INT64_MIN}, "0200 9D00  03 0000000000000080");
}

}  // namespace
}  // namespace coral::test
