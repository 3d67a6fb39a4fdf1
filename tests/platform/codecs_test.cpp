#include <gtest/gtest.h>

#define ZLIB_CONST
#include <zlib.h>

#include "base/json.h"
#include "platform/charset.h"
#include "platform/digest.h"
#include "platform/gzip.h"
#include "platform/qr_code.h"
#include "platform/scrambler.h"
#include "platform/xml.h"

namespace coral::test {
namespace {

TEST(Codecs, Md5AndBase64GiveTheKnownAnswers) {
  EXPECT_EQ(Md5Hex(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog"), "9E107D9D372BB6826BD81D3542A419D6");
  EXPECT_EQ(Md5Hex(std::string_view("\0", 1)), "93B885ADFE0DA089CDF634904FD59F71");

  const std::pair<std::string_view, std::string_view> pairs[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFF\xFE", "//4="}};
  for (const auto& [plain, encoded] : pairs) {
    EXPECT_EQ(Base64Encode(plain), encoded);
    EXPECT_EQ(Base64Decode(encoded), plain) << encoded;
  }
  for (const std::string_view bad : {"Zg=", "Z", "Zm9v!A==", "Zg==Zg==x", "Zm 9v"}) {
    EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
  }
}

TEST(Codecs, GzipRoundTripsAndRefusesDamagedOrOversizedData) {
  // What `gzip -n` makes of "hello".
  const std::string hello_gz(
      "\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xcb\x48\xcd\xc9\xc9\x07\x00\x86\xa6\x10\x36\x05"
      "\x00\x00\x00",
      25);
  EXPECT_EQ(Gunzip(hello_gz, 100), "hello");
  EXPECT_EQ(Gunzip(hello_gz + hello_gz, 100), "hellohello");
  EXPECT_EQ(Gunzip(hello_gz + "x", 100), std::nullopt) << "one stray byte after the last member";
  EXPECT_EQ(Gunzip(hello_gz, 4), std::nullopt);
  EXPECT_EQ(Gunzip(hello_gz.substr(0, 20), 100), std::nullopt);
  EXPECT_EQ(Gunzip("", 100), std::nullopt);
  EXPECT_EQ(Gunzip("hello", 100), std::nullopt);
  std::string flipped = hello_gz;
  flipped[12] ^= 0x10;
  EXPECT_EQ(Gunzip(flipped, 100), std::nullopt);

  std::string tables;
  for (int i = 0; i < 20'000; ++i) tables += std::to_string(i * 7919 % 1000) + ",";
  const std::string packed = Gzip(tables);
  EXPECT_LT(packed.size(), tables.size() / 2);
  EXPECT_EQ(Gzip(tables), packed);
  EXPECT_EQ(Gunzip(packed, tables.size()), tables);
  EXPECT_EQ(Gunzip(Gzip(""), 0), "");

  // A server's gzip reaches back as far as the format allows, 32 KiB: here to a block 20 KiB before.
  std::string block;
  for (uint32_t i = 0, x = 1; i < 20'000; ++i) block += static_cast<char>((x = x * 1'103'515'245 + 12'345) >> 24);
  z_stream stream{};
  ASSERT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
  const std::string twice = block + block;
  std::string foreign(deflateBound(&stream, twice.size()), '\0');
  stream.next_in = reinterpret_cast<const Bytef*>(twice.data());
  stream.avail_in = static_cast<uInt>(twice.size());
  stream.next_out = reinterpret_cast<Bytef*>(foreign.data());
  stream.avail_out = static_cast<uInt>(foreign.size());
  ASSERT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  foreign.resize(stream.total_out);
  deflateEnd(&stream);
  ASSERT_LT(foreign.size(), twice.size() * 3 / 4) << "the second block is a reference to the first";
  EXPECT_EQ(Gunzip(foreign, twice.size()), twice);
}

TEST(Codecs, QrCodesHaveTheirFinderPatternsAndGrowWithTheText) {
  EXPECT_EQ(QrCode::Encode(""), std::nullopt);
  EXPECT_EQ(QrCode::Encode(std::string(8000, 'x')), std::nullopt);

  const auto code = QrCode::Encode("https://pay.example/q?o=1");
  ASSERT_TRUE(code);
  EXPECT_EQ(code->size, 25);  // version 2, as 25 bytes are more than version 1 holds at level L
  ASSERT_EQ(code->modules.size(), 25u * 25u);
  // A finder pattern: a dark ring, a light ring and a dark 3x3 centre, at three corners.
  for (const auto& [left, top] : {std::pair{0, 0}, {code->size - 7, 0}, {0, code->size - 7}}) {
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 7; ++x) {
        const int ring = std::max(std::abs(x - 3), std::abs(y - 3));
        EXPECT_EQ(code->IsDark(left + x, top + y), ring != 2) << left + x << "," << top + y;
      }
    }
  }
  // The timing pattern alternates between the finder patterns.
  for (int x = 8; x < code->size - 8; ++x) EXPECT_EQ(code->IsDark(x, 6), x % 2 == 0) << x;
  EXPECT_FALSE(code->IsDark(-1, 0));
  EXPECT_FALSE(code->IsDark(0, code->size));

  EXPECT_EQ(QrCode::Encode("1")->size, 21);
  EXPECT_NE(QrCode::Encode("https://pay.example/q?o=2")->modules, code->modules);
}

// The scrambled texts that the servers take apart: the key's four bytes, least significant first, and then the text,
// under a key stream that starts from the key's lowest byte. Worked out by hand, not by the code.
TEST(Codecs, ScrambledTextsHaveTheServersFormAndNeedTheirKey) {
  EXPECT_EQ(CA3Encode("pw1", 0x12345678, 5, 3), "I5zB3o+JyA==");
  EXPECT_EQ(CA3Encode("", 0x12345678, 5, 3), "I5zB3g==");
  EXPECT_EQ(CA3Encode("密码", -2, 7, 11), "Awk6kejJUzm9Vw==");
  EXPECT_EQ(CA3Decode("Awk6kejJUzm9Vw==", -2, 7, 11), "密码");
  EXPECT_EQ(CA3Decode("I5zB3o+JyA==", 0x12345678, 5, 3), "pw1");
  EXPECT_EQ(CA3Decode("I5zB3g==", 0x12345678, 5, 3), "");
  // Another key, another stream, or no text of this scrambler at all.
  EXPECT_EQ(CA3Decode("I5zB3o+JyA==", 0x12345679, 5, 3), "");
  EXPECT_EQ(CA3Decode("I5zB3o+JyA==", 0x13345678, 5, 3), "");
  EXPECT_EQ(CA3Decode("I5zB3o+JyA==", 0x12345678, 5, 4), "");
  EXPECT_EQ(CA3Decode("I5zB", 0x12345678, 5, 3), "");
  EXPECT_EQ(CA3Decode("not base64!", 0x12345678, 5, 3), "");
  // Bytes that are no UTF-8 do not come out as such.
  EXPECT_EQ(CA3Decode(CA3Encode("a\xFF", 9, 5, 3), 9, 5, 3), "a\uFFFD");
}

// A text in another character set comes out as UTF-8, each byte that means nothing there as U+FFFD, however long.
TEST(Codecs, TextsInANamedCharacterSetComeOutAsUtf8) {
  EXPECT_EQ(DecodeText("\xD6\xD0 a", "GBK"), "中 a");
  EXPECT_EQ(DecodeText("a\xFF\xFF"
                       "b",
                       "GBK"),
            "a\uFFFD\uFFFDb");
  EXPECT_EQ(DecodeText("a\xD6", "GBK"), "a\uFFFD") << "a character cut off at the end";
  EXPECT_EQ(DecodeText("", "GBK"), "");
  std::string many;
  for (int i = 0; i < 3000; ++i) many += "\xD6\xD0";
  std::string wanted;
  for (int i = 0; i < 3000; ++i) wanted += "中";
  EXPECT_EQ(DecodeText(many, "gbk"), wanted) << "more than one block of output";
  EXPECT_EQ(DecodeText("a", "no-such-set"), std::nullopt);
  EXPECT_EQ(DecodeText("a", ""), std::nullopt);
  EXPECT_EQ(DecodeText("a", "UTF-8//IGNORE"), std::nullopt);

  EXPECT_EQ(CharsetOf("text/html; Charset=\"GBK\""), "GBK");
  EXPECT_EQ(CharsetOf("text/xml;charset= utf-8 ;q=1"), "utf-8");
  EXPECT_EQ(CharsetOf("text/html; format=charset"), "");
  EXPECT_EQ(CharsetOf("text/html"), "");
}

// XML in the shape of the same data as JSON: an element its text, or a map of its children by name, a repeated name a
// list; nothing for what is not well-formed, declares a type or nests beyond reason.
TEST(Codecs, XmlReadsInTheShapeOfJsonAndRefusesWhatItCannotTrust) {
  const auto json = [](std::string_view xml) {
    const std::optional<Value> value = ParseXml(xml);
    return value ? ToJson(*value) : std::string("none");
  };
  EXPECT_EQ(json(R"(<?xml version="1.0"?><r a="1"><b>1</b><c>x &amp; y</c><b>2</b><d/></r>)"),
            R"({"r":{"b":["1","2"],"c":"x & y","d":""}})");
  EXPECT_EQ(json("<r><s><t>deep</t></s></r>"), R"({"r":{"s":{"t":"deep"}}})");
  EXPECT_EQ(json("<r>text</r>"), R"({"r":"text"})");
  EXPECT_EQ(json("<r><b>1</b></r"), "none");
  EXPECT_EQ(json("<r><b>1</r>"), "none");
  EXPECT_EQ(json(R"(<!DOCTYPE r [<!ENTITY e "x">]><r>&e;</r>)"), "none");
  const auto nested = [](int depth) {
    std::string xml;
    for (int i = 0; i < depth; ++i) xml += "<a>";
    for (int i = 0; i < depth; ++i) xml += "</a>";
    return xml;
  };
  EXPECT_NE(json(nested(65)), "none");
  EXPECT_EQ(json(nested(66)), "none");

  EXPECT_EQ(EscapeXml(R"(<a & "b">)"), "&lt;a &amp; &quot;b&quot;&gt;");
}

}  // namespace
}  // namespace coral::test
