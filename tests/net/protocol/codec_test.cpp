/*
 * Takes messages through the codec and back, and pins what it does with limits, counts, short
 * bodies and unknown ids. Expected frames are spelled as hex of ids and body, to which Framed adds
 * the length. Writer and reader follow different rules: the writer refuses or empties what breaks
 * a limit, while the reader fills missing fields with zeros and throws ProtocolError for missing
 * ids or a count it cannot believe.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/json.h"
#include "net/protocol/binary_writer.h"
#include "net/protocol/frame.h"
#include "net/protocol/platform/exchange_cards.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/platform/mail.h"
#include "net/protocol/platform/notices.h"
#include "net/protocol/platform/player.h"
#include "net/protocol/platform/shop.h"
#include "net/protocol/platform/vault.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/gate.h"
#include "net/protocol/room/login_reply.h"
#include "net/protocol/room/shooting.h"
#include "tests/net/protocol/hex.h"

namespace coral::test {
namespace {

using namespace kxproto;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

template <class T>
T Decode(const Bytes& ids_and_body) {
  return DecodeFrame(Framed(ids_and_body)).ToValue().As<T>();
}

// An empty result means that the message was encoded without a ProtocolError.
std::string WriteFailure(const INetProtocol& message) {
  try {
    EncodeFrame(message);
    return "";
  } catch (const ProtocolError& error) {
    return error.what();
  }
}

TEST(Codec, EveryMessageIsFoundByItsIdsAndSurvivesTheWire) {
  // Module id and number of messages. Ids run from 0 without gaps, so in module 2 the last is 231
  // and Find must give nothing for 232; a message added at the end needs its count raised here.
  const std::pair<uint16_t, uint16_t> modules[] = {{1, 9}, {2, 232}, {10, 13}, {11, 117}};
  for (const auto& [mid, count] : modules) {
    EXPECT_EQ(MessageType::Find(mid, count), nullptr);
    for (uint16_t pid = 0; pid < count; ++pid) {
      const MessageType* type = MessageType::Find(mid, pid);
      ASSERT_NE(type, nullptr) << mid << "/" << pid;
      const Bytes frame = EncodeFrame(*SharedMessage(*type));
      const SharedMessage decoded = DecodeFrame(frame);
      EXPECT_EQ(&decoded.Type(), type);
      EXPECT_EQ(EncodeFrame(*decoded), frame) << type->Name();
    }
  }
}

TEST(Codec, EveryRequestKnowsItsReply) {
  std::vector<std::string> unanswered;
  for (const uint16_t mid : {kGateModule, kPlatformModule, kFishingHallModule, kFishingRoomModule}) {
    for (const MessageType& type : MessageType::OfModule(mid)) {
      const std::string name = type.Name();
      if (type.Reply()) {
        // A name ending in Req either swaps that for Ack or keeps it and adds Ack, as
        // CLPFCdkeyUseReqAck does.
        EXPECT_THAT(type.Reply()->Name(), testing::AnyOf(name.substr(0, name.size() - 3) + "Ack", name + "Ack"));
      } else if (name.ends_with("Req")) {
        unanswered.push_back(name);
      }
    }
  }
  EXPECT_THAT(unanswered, ElementsAre("CLGTAdminLoginReq", "CLPFLogoutReq"));
}

TEST(Codec, AStringAtItsLimitInBytesIsSentEmpty) {
  const auto arrives = [](const std::string& nickname) {
    return DecodeFrame(EncodeFrame(CLPFModifyNicknameReq{nickname})).As<CLPFModifyNicknameReq>()->new_nickname ==
           nickname;
  };
  // The limit counts bytes, not characters: 31 letters pass and 32 do not. Ten of these characters
  // take 30 bytes and pass; eleven take 33 and are sent as an empty string, not cut short.
  EXPECT_TRUE(arrives(std::string(31, 'a')));
  EXPECT_TRUE(arrives("一二三四五六七八九十"));
  EXPECT_FALSE(arrives("一二三四五六七八九十百"));
  EXPECT_EQ(EncodeFrame(CLPFModifyNicknameReq{std::string(32, 'a')}), Framed(Hex("0200 1600 0000")));
}

TEST(Codec, NoLimitLetsThroughMoreThanTheByteCountCanSay) {
  const auto frame_size = [](size_t bytes, int32_t limit) {
    BinaryWriter writer;
    writer.BeginFrame(1, 1);
    writer.SafeWriteString(std::string(bytes, 'a'), limit);
    return writer.EndFrame().size();
  };
  // An empty string leaves 10 bytes: 4 of length, 4 of ids and 2 of byte count. With 65537 the
  // two-byte count would wrap to 1, so the string is dropped although the limit of 100000 allows
  // it.
  EXPECT_EQ(frame_size(65535, 100'000), 10u + 65535);
  EXPECT_EQ(frame_size(65537, 100'000), 10u);
  EXPECT_EQ(frame_size(1, -1), 10u);
}

// The connection writes every request with one writer.
TEST(Codec, AWriterUsedAgainHoldsOnlyItsNewFrame) {
  BinaryWriter writer;
  INetProtocol(CLPFModifyNicknameReq{"first"}).ToBinary(writer);
  writer.EndFrame();
  INetProtocol(CLGTKeepAlive{}).ToBinary(writer);
  const auto second = writer.EndFrame();
  EXPECT_EQ(Bytes(second.begin(), second.end()), EncodeFrame(CLGTKeepAlive{}));
}

TEST(Codec, TheCountDecidesHowManyElementsAreWritten) {
  // The count field is written as it stands, even -1, and decides how many elements follow, so the
  // 8 is left out here. A count beyond the array's own size is an error.
  EXPECT_EQ(EncodeFrame(CLPFMailQueryAllIdsAck{.len = 1, .array = {7, 8}}), Framed(Hex("0200 2300 01000000 07000000")));
  EXPECT_EQ(EncodeFrame(CLPFMailQueryAllIdsAck{.len = -1, .array = {7}}), Framed(Hex("0200 2300 FFFFFFFF")));
  EXPECT_THAT(WriteFailure(CLPFMailQueryAllIdsAck{.len = 2, .array = {7}}), HasSubstr("CLPFMailQueryAllIdsAck.array"));
}

TEST(Codec, ACountAboveTheMaximumIsRefusedInTheNameOfItsOwnRecord) {
  const std::vector<CLGTItemInfo> items(101);
  EXPECT_EQ(WriteFailure(CLGTLoginAck{.item_len = 100, .items = items}), "");
  EXPECT_EQ(WriteFailure(CLGTLoginAck{.item_len = 101, .items = items}),
            "CLGTLoginAck.items数组长度超过规定限制，期望:100 实际:101");
  // The array is empty here, so the maximum must be checked before the elements are looked for;
  // otherwise a different failure would be reported.
  EXPECT_EQ(WriteFailure(CLPFMailArriveNtf{.mail_info = {.item_len = 11}}),
            "CLPFMailInfo.items数组长度超过规定限制，期望:10 实际:11");
  // The count travels in one byte and must be reported as 200, not as the negative number a signed
  // byte would give.
  EXPECT_THAT(WriteFailure(CLPFSubGamesOnlineCountAck{.array_len = 200}), HasSubstr("期望:100 实际:200"));
}

TEST(Codec, AnArrayTooLongForItsCountFieldIsRefusedAndNotSentShort) {
  // Cut to one byte, 257 would become 1 and the request would pass with a single fish, so CountOf
  // has to give a number that still exceeds 30.
  const std::vector<int32_t> fish(257);
  EXPECT_THAT(WriteFailure(CLFRHitReq{.related_fish_len = CountOf(fish), .related_fish_array = fish}),
              HasSubstr("期望:30"));
}

TEST(Codec, AShortBodyLeavesTheRestAsZeros) {
  const auto refusal = Decode<CLGTLoginAck>(Hex("0100 0500 02"));
  EXPECT_EQ(refusal.errcode, 2);
  EXPECT_EQ(refusal.user_id, 0);

  // Three items are announced, but the bytes hold one whole item and the item_id of the second.
  // The list still gets three elements.
  const auto list = Decode<CLPFItemGetListAck>(Hex("0200 0400 03000000  01000000 02000000 0300000000000000  04000000"));
  EXPECT_EQ(ToJson(ToValue(list.items)), R"([{"item_id":1,"item_sub_id":2,"item_count":3},)"
                                         R"({"item_id":4,"item_sub_id":0,"item_count":0},)"
                                         R"({"item_id":0,"item_sub_id":0,"item_count":0}])");

  EXPECT_THAT(Decode<CLFMRoomUserCountDetailAck>(Hex("0A00 0C00 00 03000000 010203 01")).password_exist,
              ElementsAre(1, 0, 0));
  // Half of the ten-byte name is there.
  EXPECT_EQ(Decode<CLPFModifyNicknameReq>(Hex("0200 1600 0A00 6162636465")).new_nickname, "abcde");
  // What is left of `lock_fish` must not be taken for the one-byte field behind it.
  EXPECT_EQ(Decode<CLFRShootReq>(Hex("0B00 1200 01000000 0909")).multiple, 0);
}

TEST(Codec, TheReaderAppliesNoLimitsIgnoresWhatTrailsAndRepairsText) {
  EXPECT_EQ(Decode<CLPFModifyNicknameReq>(Hex("0200 1600 2800") + Bytes(42, 'a')).new_nickname, std::string(40, 'a'));
  EXPECT_EQ(Decode<CLPFSubGamesOnlineCountAck>(Hex("0200 9700 C8")).array.size(), 200u);
  EXPECT_EQ(Decode<CLPFModifyNicknameReq>(Hex("0200 1600 0300 61FF62")).new_nickname, "a\uFFFDb");
}

TEST(Codec, ACountIsBelievedUpToAThousandOrTheBytesLeft) {
  // E803 is 1000, accepted with no bytes behind it. A count of 1001 needs at least 1001 bytes
  // left, however large an element is, so 1000 bytes are too few.
  EXPECT_EQ(Decode<CLPFItemGetListAck>(Hex("0200 0400 E8030000")).items.size(), 1000u);
  EXPECT_EQ(Decode<CLPFItemGetListAck>(Hex("0200 0400 E9030000") + Bytes(1001)).items.size(), 1001u);
  for (const Bytes& content : {Hex("0200 0400 E9030000") + Bytes(1000), Hex("0200 0400 FFFFFF7F"),
                               Hex("0200 0400 FFFFFFFF"), Hex("0B00 1500 80")}) {
    EXPECT_THROW(DecodeFrame(Framed(content)), ProtocolError);
  }
}

// Refusing a reply sets its error code, which a reply without one cannot take.
TEST(Codec, OnlyAReplyWithAnErrorCodeTakesOne) {
  SharedMessage refused(MessageType::Of<CLPFModifyHeadAck>());
  EXPECT_TRUE(refused.SetErrcode(3));
  EXPECT_EQ((*refused).Errcode(), 3);
  SharedMessage plain(MessageType::Of<CLGTKeepAlive>());
  EXPECT_FALSE(plain.SetErrcode(3));
  // No value, as opposed to 0, tells a message without the field from a reply whose code is 0.
  EXPECT_EQ((*plain).Errcode(), std::nullopt);
}

TEST(Codec, UnknownIdsGiveNoMessageAndMissingIdsFail) {
  EXPECT_FALSE(DecodeFrame(Framed(Hex("0700 0000"))));
  EXPECT_FALSE(DecodeFrame(Framed(Hex("0200 E800"))));
  EXPECT_THROW(DecodeFrame(Framed({})), ProtocolError);
  EXPECT_THROW(DecodeFrame(Framed(Hex("0200 01"))), ProtocolError);
}

TEST(Codec, TheLogMasksSecretsAndNothingElse) {
  const auto logged = [](const INetProtocol& message) { return ToJson(message.DescribeForLog()); };
  const std::string secret = "hush";
  for (const SharedMessage& message : std::vector<SharedMessage>{
           CLGTHandReq{.device = secret}, CLGTLoginReq{.token = secret}, CLPFRechargeAck{.pay_envir = secret},
           CLPFCdkeyFetchRewardReq{secret}, CLPFBankPasswordInitReq{secret}, CLPFBankPasswordModifyReq{secret, secret},
           CLPFBankPasswordResetReq{.sms_app_key = secret, .sms_code = secret}}) {
    EXPECT_THAT(logged(*message), Not(HasSubstr(secret)));
  }
  EXPECT_EQ(logged(CLGTHandAck{.payload = 5, .random_key = 77}), R"({"errcode":0,"payload":5,"random_key":"***"})");
  EXPECT_EQ(logged(CLGTDisconnectNtf{.code = 7}), R"({"code":7})");
  // This is 2^53 + 1, which a double cannot hold, so the log has to keep 64-bit integers exact.
  EXPECT_EQ(logged(CLPFCdkeyUseReq{9'007'199'254'740'993}), R"({"cdkey_Num":9007199254740993})");
}

}  // namespace
}  // namespace coral::test
