#include <gtest/gtest.h>

#include "platform/digest.h"
#include "platform/gzip.h"
#include "platform/qr_code.h"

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

}  // namespace
}  // namespace coral::test
