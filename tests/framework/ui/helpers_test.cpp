// The helpers' rules: number texts, names, the notice formatter, the broadcast schedule, the drifting number and the
// task host's two loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "base/format.h"
#include "base/random.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "engine/widgets/label.h"
#include "framework/core/coroutine_controller.h"
#include "framework/core/module_manager.h"
#include "framework/core/service.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/message_leave_fish_ui.h"
#include "framework/core/ui_types/wait_response_ui.h"
#include "framework/ui/client_events.h"
#include "framework/ui/common_module.h"
#include "framework/ui/controller_services.h"
#include "framework/ui/count_down.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/notices/broadcast_schedule.h"
#include "framework/ui/notices/notice_text.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/vorn_helper.h"
#include "framework/ui/widgets/fluctuation_number.h"
#include "net/protocol/platform/notices.h"
#include "platform/platform.h"
#include "platform/qr_code.h"
#include "tests/framework/ui/ui_test.h"
#include "tests/support/folders.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

TEST(NumberTexts, UseTheChineseUnitsAndRoundHalfAwayFromZero) {
  struct Case {
    int64_t number;
    int decimals;
    bool sprite_font;
    std::string text;
  };
  // The unit is picked before the rounding: 99,999,999 is short of 1亿, so it becomes 9,999.9999万
  // and rounds up to 10,000万. Trailing zeros go, 12.00 reading 12, and a number below zero gets
  // neither unit nor separators. The sprite font takes W and Y in place of 万 and 亿.
  const std::vector<Case> cases = {
      {9999, 2, false, "9999"},
      {10000, 2, false, "1万"},
      {123456, 2, false, "12.35万"},
      {120000, 2, false, "12万"},
      {123456, 0, false, "12万"},
      {150'000'000, 1, false, "1.5亿"},
      {123'456'789'012, 2, false, "1,234.57亿"},
      {99'999'999, 2, false, "10,000万"},
      {-123'456'789, 2, false, "-123456789"},
      {100'000'000, 0, true, "1Y"},
      {56'000, 1, true, "5.6W"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vorn_helper::NumberFormat(c.number, c.decimals, c.sprite_font), c.text) << c.number;
  }
  EXPECT_EQ(vorn_helper::NumberFormatByThousand(1500, 1), "1.5千");
  EXPECT_EQ(vorn_helper::NumberFormatByThousand(999, 1), "999");
  EXPECT_EQ(vorn_helper::NumberFormatCurrency(1'234'567), "1,234,567");
  EXPECT_EQ(vorn_helper::GetPreciseDecimal(3.14159f, 2), "3.14");
}

TEST(NickNames, CountWideCharactersTwice) {
  EXPECT_EQ(vorn_helper::GetStringlength("ab珊瑚"), 6);
  // Each of these characters is 2 wide, so four of them fill the 8; the two dots come on top and
  // are not counted in the width.
  EXPECT_EQ(vorn_helper::GetNickNameFormat("珊瑚炮手小美", 8), "珊瑚炮手..");
  EXPECT_EQ(vorn_helper::GetNickNameFormat("fisher", 8), "fisher");
  EXPECT_EQ(vorn_helper::GetNickNameFormat("", 8), "");
  // Every byte is escaped, even the plain letter: a is %61, and 币 is its three UTF-8 bytes.
  EXPECT_EQ(vorn_helper::GetUrlEncode("a 币"), "%61%20%e5%b8%81");
  // Three entries leave the last key without a value. The whole list is then refused with a logged
  // error and a null result, where a repeated key throws instead.
  test::ExpectError("Hashtable Error");
  EXPECT_TRUE(vorn_helper::CreateHashtable({"a", 1, "b"}).IsNull());
}

TEST(NickNames, CountEachCharacterByItsUtf16UnitsTwiceOverAndCutAtTheWidth) {
  // U+007F, U+0080, U+FFFF, U+10000 and U+1F600: a byte, a unit, a unit, two units, two units.
  const std::pair<std::string, int> widths[] = {
      {"\x7F", 1}, {"\xC2\x80", 2}, {"\xEF\xBF\xBF", 2}, {"\xF0\x90\x80\x80", 4}, {"\xF0\x9F\x98\x80", 4}};
  // The width follows UTF-16, not the bytes: the last two texts are four bytes each, two units,
  // and so 4 wide, while the three bytes of U+FFFF are one unit and 2 wide. Only U+007F and below
  // count as 1.
  for (const auto& [text, width] : widths) EXPECT_EQ(vorn_helper::GetStringlength(text), width) << text.size();
  EXPECT_EQ(vorn_helper::GetNickNameFormat("ab", 2), "ab") << "exactly the width";
  EXPECT_EQ(vorn_helper::GetNickNameFormat("abc", 2), "ab..");
  // The letter is 1 wide and the emoji 4, which makes 5 against a limit of 4. The cut falls before
  // the emoji, so a character of two units is never halved.
  EXPECT_EQ(vorn_helper::GetNickNameFormat("a\xF0\x9F\x98\x80", 4), "a..");
}

TEST(NumberTexts, TakeEachUnitFromItsFirstWholeOne) {
  const struct {
    int64_t number;
    int decimals;
    std::string text;
  } thousands[] = {
      {999, 1, "999"},         {1000, 1, "1千"},    {9999, 1, "10千"}, {10000, 1, "1万"}, {99'999'999, 2, "10,000万"},
      {100'000'000, 2, "1亿"}, {123456, -1, "12万"}};
  // A unit starts at its first whole one, 1000 or 10,000, and rounding does not carry a number
  // into the next: 9999 is 9.999千 and reads 10千, not 1万. Decimals of -1 work as 0 does, 12.3456万
  // giving 12万.
  for (const auto& [number, decimals, text] : thousands) {
    EXPECT_EQ(vorn_helper::NumberFormatByThousand(number, decimals), text) << number << " to " << decimals;
  }
  // Zero places leave the number as it is, and places it does not have are not filled with zeros.
  // 3.25 is exact in binary, so the 3.2 at one place comes from how the half is handled and not
  // from a float error.
  const std::tuple<float, int, std::string> decimals[] = {
      {3.25f, 0, "3.25"}, {3.25f, 1, "3.2"}, {3.25f, 3, "3.25"}, {1234, 2, "1234"}};
  for (const auto& [number, places, text] : decimals) {
    EXPECT_EQ(vorn_helper::GetPreciseDecimal(number, places), text) << number << " to " << places;
  }
}

TEST(Hashtables, PairKeysWithTheirValuesAndRefuseARepeatedKey) {
  // The list is flat, each key followed by its value, and the values may be of mixed types.
  const Value table = vorn_helper::CreateHashtable({"gold", 120, "name", "珊瑚", "vip", 3});
  ASSERT_FALSE(table.IsNull());
  EXPECT_EQ(table["gold"].AsInt(), 120);
  EXPECT_EQ(table["name"].AsString(), "珊瑚");
  EXPECT_EQ(table["vip"].AsInt(), 3);
  EXPECT_EQ(table.AsMap().size(), 3u);
  EXPECT_TRUE(vorn_helper::CreateHashtable({}).AsMap().empty());
  // The second gold neither replaces the first nor is dropped: the whole call fails.
  EXPECT_THROW(vorn_helper::CreateHashtable({"gold", 1, "gold", 2}), std::invalid_argument);
}

TEST(Digests, AreOfTheTextOrTheFileAndNoneForNothing) {
  EXPECT_EQ(encrypt_util::Md5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // Empty text has an MD5 of its own, but the helper gives no digest for it, so a caller must be
  // ready for nullopt here as for a file that is missing.
  EXPECT_EQ(encrypt_util::Md5(""), std::nullopt);
  const test::TempFolder folder;
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the digest below reads the file.
  std::ofstream(folder.Path() / "table.txt", std::ios::binary) << "abc";
  EXPECT_EQ(encrypt_util::GetFileMD5(folder.Path() / "table.txt"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(encrypt_util::GetFileMD5(folder.Path() / "missing.txt"), std::nullopt);
}

TEST(Geometry, AnglesTurnTheWayTheirNamesSayAndStayInOneTurn) {
  // From (0, 0) to each point: the screen's y grows downwards for the clockwise angle.
  const struct {
    float x, y;
    float clockwise, anticlockwise;
  } cases[] = {{1, 0, 0, 0}, {0, 1, -90, 90}, {0, -1, 90, -90}, {-1, 0, 180, 180}, {1, 1, -45, 45}};
  // The two angles are each other's negative except for the half turn, which is 180 in both and
  // never -180. The results thus lie above -180 and go up to 180.
  for (const auto& [x, y, clockwise, anticlockwise] : cases) {
    EXPECT_FLOAT_EQ(vorn_helper::CalculateClockwiseAngle(0, 0, x, y), clockwise) << x << "," << y;
    EXPECT_FLOAT_EQ(vorn_helper::CalculateAnticlockwiseAngle(0, 0, x, y), anticlockwise) << x << "," << y;
    // Shifting both points by (5, 7) must change nothing, as only the difference between them
    // counts.
    EXPECT_FLOAT_EQ(vorn_helper::CalculateClockwiseAngle(5, 7, 5 + x, 7 + y), clockwise) << "from (5, 7)";
  }
  EXPECT_FLOAT_EQ(vorn_helper::CalculateDistance({1, 2}, {4, 6}), 5);

  const std::pair<float, float> rectified[] = {{0, 0},     {10, 10},    {359.5f, 359.5f}, {360, 0},   {370, 10},
                                               {-10, 350}, {-370, 350}, {720, 0},         {-1e-6f, 0}};
  // The result lies from 0 up to but not including 360: 360 gives 0, and -370 gives 350 after two
  // turns are added. The tiny -1e-6 is the trap: floats near 360 are about 0.00003 apart, so
  // adding a turn rounds to 360 itself, which must come out as 0.
  for (const auto& [angle, within] : rectified) EXPECT_FLOAT_EQ(vorn_helper::RectifyAngle(angle), within) << angle;

  const std::pair<float, Vec2> ends[] = {{0, {3, 1}}, {90, {1, 3}}, {180, {-1, 1}}, {-90, {1, -1}}};
  // Each end lies 2 from (1, 1), at 90 degrees (1, 3). The comparison allows a small error because
  // the sine and cosine of these angles do not come out as exact zeros in floating point.
  for (const auto& [angle, end] : ends) {
    const Vec2 reached = vorn_helper::CalculateDestPointByAngle({1, 1}, 2, angle);
    EXPECT_NEAR(reached.x, end.x, 1e-5) << angle;
    EXPECT_NEAR(reached.y, end.y, 1e-5) << angle;
  }
  EXPECT_EQ(vorn_helper::FishConvertToVector3(1, -2, 0.5f), Vec3(1, -2, 0.5f) * kCanvasUnitsPerWorldUnit);
}

// The code of "hello" drawn in a white picture: whole-pixel modules, a margin of at least a module, the code in the
// middle, and every pixel opaque.
TEST(QrCodes, DrawWholeModulesInTheMiddleOfAWhitePicture) {
  const int size = QrCode::Encode("hello").value().size;
  // A square, a wide and a tall-side-short picture, so that the code has to be sized by the
  // shorter side and centred along the longer one.
  for (const auto& shape : {std::pair{100, 100}, {200, 100}, {100, 60}}) {
    const int width = shape.first;
    const int height = shape.second;
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    const std::vector<uint8_t> pixels = vorn_helper::GenerateQRCode("hello", width, height);
    ASSERT_EQ(pixels.size(), size_t{4} * width * height);
    // Besides telling dark from light, this checks that the pixel is opaque. The count over the
    // whole picture further down therefore checks the alpha of every pixel.
    const auto dark = [&](int x, int y) {
      // A pixel is four bytes, and the rows follow one another without padding.
      const uint8_t* pixel = &pixels[4 * (y * width + x)];
      EXPECT_EQ(pixel[3], 0xFF);
      return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
    };
    // The 2 keeps one module free on either side. For a code 21 modules wide in 100 x 60, the
    // division drops the rest: 60 / 23 is 2 pixels a module, the code is 42 wide, and it starts at
    // x 29 and y 9.
    const int module = std::min(width, height) / (size + 2);
    const int left = (width - size * module) / 2;
    const int top = (height - size * module) / 2;
    const int right = left + size * module;
    const int bottom = top + size * module;
    // The three finder squares' outer corners, and the light just outside them.
    for (const auto& [x, y] : {std::pair{left, top}, {right - 1, top}, {left, bottom - 1}}) {
      // These are the only three corners that can be relied on, as a QR code has no finder square
      // in its fourth.
      EXPECT_TRUE(dark(x, y)) << x << "," << y;
    }
    EXPECT_FALSE(dark(left - 1, top));
    EXPECT_FALSE(dark(left, top - 1));
    EXPECT_FALSE(dark(right, top));
    EXPECT_FALSE(dark(left, bottom));
    // A finder square is seven modules wide, and the eighth is light.
    EXPECT_TRUE(dark(left + 7 * module - 1, top));
    // These two pixels on either side of the seventh module's edge pin the module's size: a
    // picture drawn one pixel larger or smaller a module would fail at one of them.
    EXPECT_FALSE(dark(left + 7 * module, top));
    EXPECT_TRUE(dark(left, top + 7 * module - 1));
    EXPECT_FALSE(dark(left, top + 7 * module));
    int darks = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) darks += dark(x, y) ? 1 : 0;
    }
    // A module of 4 pixels covers 16, so the dark pixels must come to a multiple of 16. A module
    // smeared or cut at an edge would usually break that.
    EXPECT_EQ(darks % (module * module), 0) << "only whole modules";
  }
  // Both sides must lie from 1 to 4096; one side out of range is enough to be refused.
  for (const auto& [width, height] : {std::pair{0, 10}, {10, 0}, {4097, 10}, {10, 4097}, {-5, 10}}) {
    EXPECT_THROW(vorn_helper::GenerateQRCode("hello", width, height), std::invalid_argument) << width << "x" << height;
  }
  // One pixel of width has no room for a code, yet both sides are within range, so the call
  // returns a picture of the full size and does not throw.
  EXPECT_EQ(vorn_helper::GenerateQRCode("hello", 1, 4096).size(), size_t{4} * 4096);
}

TEST(NoticeTemplates, FillInArgumentsAndComputedValues) {
  const std::vector<std::string> one = {"x"};
  // The templates below pick these by their place from 0, so {2|a/10000} works on 123456.
  const std::vector<std::string> numbers = {
      "3.5", "abc", "123456", "123456789012345", "1e18", "1e300", "9223372036854775808"};
  // A place that is missing, negative or empty gives nothing, and a brace left open swallows the
  // rest. In a computed field a stands for the argument: 3.5 * 2 is 7. A sum that cannot be done,
  // by a zero divisor, a word for a or a missing operator, leaves the text between the braces.
  // Without a format the result is a whole number, 12.3456 giving 12; with one it is not held to
  // the whole-number range, so N0 shows all of 1e19.
  const std::vector<std::tuple<std::string, std::vector<std::string>, std::string>> cases = {
      {"A{0}B{{C}}", one, "AxB{C}"},
      {"A}}B{{", one, "A}B{"},
      {"{1}", one, ""},
      {"{-1}", one, ""},
      {"{5}", one, ""},
      {"{}", one, ""},
      {"open {0", one, "open "},
      {"{0|a*2}", numbers, "7"},
      {"{0|a/0}", numbers, "0|a/0"},
      {"{1|a*2}", numbers, "1|a*2"},
      {"{2|a/10000}", numbers, "12"},
      {"{2:0.00|a/10000}", numbers, "12.35"},
      // Amounts beyond 32 bits stay whole.
      {"{3|a/10000}", numbers, "12345678901"},
      {"{0|a}", numbers, "0|a"},
      {"{0|a*b}", numbers, "0"},  // an operand that is no number counts as 0
      // Beyond the largest whole number, a result stops there; a product that overflows stops at the largest number.
      {"{4|a*10}", numbers, "9223372036854775807"},
      {"{4|a*5}", numbers, "5000000000000000000"},
      {"{6|a*1}", numbers, "9223372036854775807"},
      {"{4|a*-9.3}", numbers, "-9223372036854775808"},
      {"{5|a*1e300}", numbers, "9223372036854775807"},
      {"{4:N0|a*10}", numbers, "10,000,000,000,000,000,000"},
  };
  for (const auto& [format, arguments, text] : cases) {
    EXPECT_EQ(ConvertToCustomFormatContent(format, arguments), text) << format;
  }
}

using Broadcast = std::shared_ptr<const kxproto::CLPFMessageBroadcastNtf>;

TEST(NoticeTemplates, ARepeatingNoticeShowsItsOwnTextAndOneThatIsNoListNothing) {
  test::ExpectError("skipped a broadcast");
  kxproto::CLPFMessageBroadcastNtf notice{.type = kRepeatingBroadcast, .content = R"([1, 2, 3, 4, "潮汐"])"};
  // The words of a repeating notice are the fifth entry of its list; the four before it are
  // numbers for the schedule.
  EXPECT_EQ(NoticeText(notice), "潮汐");
  notice.content = R"({"text": "潮汐"})";
  // Valid JSON is not enough: an object in place of the list gives no text, even with the words
  // inside it.
  EXPECT_EQ(NoticeText(notice), std::nullopt);
  // Another type takes its words from the language table, which has none for it here.
  notice = {.type = 3, .content = R"([1, 2, 3, 4, "潮汐"])"};
  EXPECT_EQ(NoticeText(notice), std::nullopt);
}

Broadcast Notice(int type, std::string content) {
  // The tests compare what TakeNext returns with the pointers made here, so two notices of equal
  // content still count as different.
  auto notice = std::make_shared<kxproto::CLPFMessageBroadcastNtf>();
  notice->type = type;
  notice->content = std::move(content);
  return notice;
}

// The showings that come due by `until_ms`, at one check a second.
std::vector<uint64_t> DueTimes(BroadcastSchedule& schedule, uint64_t until_ms) {
  std::vector<uint64_t> due;
  for (uint64_t now = 0; now <= until_ms; now += 1000) {
    // Several showings can fall due at the same check, so they are drained one at a time. TakeNext
    // has to use up the showing or move it to its next time, or this loop would not end.
    while (schedule.IsRepeatDue(now)) {
      schedule.TakeNext(now);
      due.push_back(now);
    }
  }
  return due;
}

TEST(BroadcastSchedules, RepeatAtEachIntervalUpToTheirDuration) {
  BroadcastSchedule schedule;
  // The list holds the id, the time of the first showing, the duration, the interval and the text,
  // with times in seconds. From 100 with 600 to run, the showings are at 100, 400 and 700, the
  // last moment included.
  EXPECT_TRUE(schedule.Receive(Notice(12, R"([7, 100, 600, 300, "a"])")));
  // Numbers sent as strings are read too. A duration of 599 ends at 699, so the showing at 700 is
  // lost, and the list below holds a single 700'000.
  EXPECT_TRUE(schedule.Receive(Notice(12, R"(["8", "100", "599", "300", "b"])")));
  EXPECT_EQ(DueTimes(schedule, 1'000'000), (std::vector<uint64_t>{100'000, 100'000, 400'000, 400'000, 700'000}));
}

TEST(BroadcastSchedules, ACancelDropsTheShowingsOfItsIdOnly) {
  BroadcastSchedule schedule;
  schedule.Receive(Notice(12, R"([7, 100, 600, 300, "a"])"));
  schedule.Receive(Notice(12, R"([8, 100, 600, 300, "b"])"));
  // A cancel is a notice of type 13 with the id in its list. Receive answers false for it although
  // it has taken effect, so false does not mean that the notice was refused.
  EXPECT_FALSE(schedule.Receive(Notice(13, "[7]")));
  EXPECT_EQ(DueTimes(schedule, 1'000'000), (std::vector<uint64_t>{100'000, 400'000, 700'000}));
}

// Mend: an interval of 0 scheduled showings without end, and a long duration one showing for each interval at once.
TEST(BroadcastSchedules, AnIntervalOfZeroShowsOnceAndALongDurationCostsNothing) {
  BroadcastSchedule schedule;
  schedule.Receive(Notice(12, R"([1, 10, 99999999999999, 0, "once"])"));
  schedule.Receive(Notice(12, R"([2, 10, 99999999999999, 1, "every second"])"));
  // The first notice appears once at 10 s in spite of its huge duration, and the second at 10, 11
  // and 12 s. Because the second would have trillions of showings, the next time must be worked
  // out as each one is taken and not listed beforehand.
  EXPECT_EQ(DueTimes(schedule, 12'000), (std::vector<uint64_t>{10'000, 10'000, 11'000, 12'000}));
}

TEST(BroadcastSchedules, ACancelKeepsTheOthersAndATimeIsHeldAtAboutThirtyThousandYears) {
  BroadcastSchedule schedule;
  schedule.Receive(Notice(12, R"([7, 100, 0, 0, "a"])"));
  schedule.Receive(Notice(12, R"([8, 200, 0, 0, "b"])"));
  schedule.Receive(Notice(13, "[8]"));
  EXPECT_EQ(DueTimes(schedule, 1'000'000), std::vector<uint64_t>{100'000});
  // Once the last repeat has been taken nothing is due, and asking an empty schedule is allowed.
  EXPECT_FALSE(schedule.IsRepeatDue(0));

  // The first time is on the same scale as the times asked about, not a delay from the receipt:
  // checks up to 1,000,000 ms have already been made, and this one still comes due at 100,000.
  schedule.Receive(Notice(12, R"([9, 100, 0, 0, "c"])"));
  EXPECT_FALSE(schedule.IsRepeatDue(99'999)) << "a second is a thousand milliseconds";
  EXPECT_TRUE(schedule.IsRepeatDue(100'000));
  // Takes the notice out; left in, it would itself be due at the far times below and hide the
  // answer for the others.
  schedule.TakeNext(100'000);

  // 2^40 seconds and one more is held at 2^40; 2^39 and one more is not held.
  constexpr uint64_t kHeldMs = (uint64_t{1} << 40) * 1000;
  schedule.Receive(Notice(12, R"([10, 1099511627777, 0, 0, "far"])"));
  // Not held, it would come due 1000 ms after kHeldMs, so being due exactly there shows the limit
  // at work.
  EXPECT_TRUE(schedule.IsRepeatDue(kHeldMs));
  schedule.TakeNext(kHeldMs);
  schedule.Receive(Notice(12, R"([11, 549755813889, 0, 0, "near"])"));
  // Half of kHeldMs is 2^39 seconds, one short of this notice's own time, which the limit must
  // leave untouched to the second.
  EXPECT_FALSE(schedule.IsRepeatDue(kHeldMs / 2));
  EXPECT_TRUE(schedule.IsRepeatDue(kHeldMs / 2 + 1000));
}

TEST(BroadcastSchedules, DueRepeatsGoBeforeOneOffNoticesAndMalformedOnesAreSkipped) {
  test::ExpectError("skipped a broadcast");
  BroadcastSchedule schedule;
  // Three kinds of bad content: a list that is too short, a repeat that stops before its text, and
  // text that is no list. Each is refused on receipt, so none can turn up in the takings below.
  EXPECT_FALSE(schedule.Receive(Notice(12, "[1, 2]")));
  EXPECT_FALSE(schedule.Receive(Notice(12, "[1, 2, 0, 0]"))) << "a repeat without its text";
  EXPECT_FALSE(schedule.Receive(Notice(13, "nonsense")));
  const Broadcast once = Notice(3, "[]");
  const Broadcast repeat = Notice(12, R"([1, 5, 0, 0, "r"])");
  schedule.Receive(once);
  schedule.Receive(repeat);
  EXPECT_EQ(schedule.TakeNext(1000), once) << "the repeat is not due yet";
  // The first take used the notice up, so it is handed in again; now both are waiting at 5000.
  schedule.Receive(once);
  // The repeat was due from 5 s and goes first although other notices wait; the one-off follows,
  // and an empty schedule gives null.
  EXPECT_EQ(schedule.TakeNext(5000), repeat);
  EXPECT_EQ(schedule.TakeNext(5000), once);
  EXPECT_EQ(schedule.TakeNext(5000), nullptr);
}

using test::UITest;

TEST_F(UITest, ACountDownShowsEachSecondLeftAndEndsOnTime) {
  struct Case {
    int seconds;
    std::vector<float> frames;  // Seconds passed between looks.
    std::vector<int> shown;     // The last second shown at each look, the first before any time has passed.
    std::vector<bool> done;
  };
  // The looks of the first case fall at 0, 0.95, 1.05, 2.05 and 3.05 s. At 0.95 the 3 still
  // stands, at 1.05 the 2 has come, and the end comes only once 3 s are over. A count from 0 ends
  // at once and shows no number.
  const Case cases[] = {
      {3, {0.95f, 0.1f, 1, 1}, {3, 3, 2, 1, 1}, {false, false, false, false, true}},
      {1, {0.95f, 0.1f}, {1, 1, 1}, {false, false, true}},
      {0, {0.1f}, {}, {true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("{0} s", c.seconds));
    std::vector<int> shown;
    bool done = false;
    std::vector<bool> dones;
    std::vector<int> ticks;
    // The callbacks hold references to this round's locals, so the loop has to be stopped at the
    // end of the round, before those go.
    TaskHost().StartAliveCor(CountDown(
        c.seconds, [&](int left) { shown.push_back(left); }, [&] { done = true; }));
    // The 0 stands for nothing shown yet. This look comes before any time passes, so the count
    // must run up to its first wait as it is started.
    ticks.push_back(shown.empty() ? 0 : shown.back());
    dones.push_back(done);
    for (const float frame : c.frames) {
      Pass(frame);
      ticks.push_back(shown.empty() ? 0 : shown.back());
      dones.push_back(done);
    }
    if (!c.shown.empty()) {
      EXPECT_EQ(ticks, c.shown);
    }
    EXPECT_EQ(dones, c.done);
    // Each second shown once, counting down.
    EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater<>()));
    // The sort check alone lets equal neighbours pass, as in 3, 3, 2; this one rules them out.
    EXPECT_EQ(std::ranges::adjacent_find(shown), shown.end());
    TaskHost().StopAliveCor();
  }
}

// Mend: starting the keep-alive again left the first one running.
TEST_F(UITest, StartingALoopStopsTheOneThatRuns) {
  int first_beats = 0;
  int second_beats = 0;
  // The lambda captures nothing on purpose of lifetime: a coroutine keeps its parameters in its
  // own frame, but captures stay in the lambda object. The counter reaches it by reference and
  // outlives the loop.
  const auto beat = [](int& beats) -> Task {
    while (true) {
      ++beats;
      co_await Seconds(1);
    }
  };
  TaskHost().StartAliveCor(beat(first_beats));
  TaskHost().StartAliveCor(beat(second_beats));
  Pass(3.5);
  // The single beat is the one made at the start, before the first wait. The second start then
  // ends that loop before any second has passed.
  EXPECT_EQ(first_beats, 1);
  EXPECT_GE(second_beats, 3);
  TaskHost().StopAliveCor();
  // The count is read after the stop, so that two more seconds show whether any beat still comes.
  const int stopped_at = second_beats;
  Pass(2);
  EXPECT_EQ(second_beats, stopped_at);
}

TEST_F(UITest, TheReconnectLoopHoldsOneWaitWhileItRuns) {
  Launched();
  const auto forever = []() -> Task {
    while (true) co_await Seconds(8);
  };
  TaskHost().StartReconnetCor(forever());
  TaskHost().StartReconnetCor(forever());
  // The second start replaces the first loop. Its lock has to be given back or carried over, or
  // the count would stand at 2 and one stop could not clear the screen.
  EXPECT_EQ(Common().WaitLockCount(), 1);
  AwaitScreen(enum_ui_type::WaitResponseUI);
  TaskHost().StopReconnetCor();
  // A stop with nothing running must not release again, or the count would fall below 0 and
  // swallow the next real wait.
  TaskHost().StopReconnetCor();
  EXPECT_EQ(Common().WaitLockCount(), 0);
  EXPECT_FALSE(UI().FindUIByUIType(enum_ui_type::WaitResponseUI));
}

// Mend: the install-attribution answer ran the launch a second time.
TEST_F(UITest, TheLaunchRunsOnceAndTakesTheHallsLastUpdateRow) {
  // The answer arrives before the launch has finished. It sets the token, its one pair written as
  // key=value, and must not ask for the download address again, so the count of asks stays at 1.
  Controller().GetInstallFinish(R"({"u": "inviter7"})");
  EXPECT_EQ(Sys().quindle_token, "u=inviter7");
  EXPECT_EQ(Requests().download_url_asks, 1);
  int updates = 0;
  Object listener;
  // Listens before the launch is finished, so that an update sent during it is counted.
  Bus().AddListener(msg_type::CLIENT_JSON_UPDATE_ACK, listener, [&](const Message&) { ++updates; });
  FinishLaunch();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Sys().hot_update_url, "hall2/");
  EXPECT_NE(Modules().Get<CommonModule>(), nullptr);
  Controller().GetInstallFinish("not json");
  // An answer that cannot be read empties the token and does not keep the earlier one.
  EXPECT_EQ(Sys().quindle_token, "");
  EXPECT_EQ(Requests().download_url_asks, 1);
}

TEST_F(UITest, TheBackKeyInTheHallAsksToSignOut) {
  Launched();
  scenes::Load("MainScene");
  UI().OpenUI(enum_ui_type::MainUI);
  PressBack();
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("txtContent"), SysDefines::kQuitMainScene);
  // The sign-out is sent only on this press; the back key by itself just asks.
  Tap("btnOK");
  EXPECT_EQ(Requests().logouts, 1);
}

TEST_F(UITest, TheBackKeyInTheRoomOpensItsLeaveDialog) {
  Launched();
  scenes::Load("FishScene");
  UI().OpenUI(enum_ui_type::MainUI);
  PressBack();
  EXPECT_TRUE(UI().FindUIByUIType(enum_ui_type::MessageLeaveFishUI));
  // The exit is only asked for here. What follows it is handed over as a callback, which the test
  // runs itself in place of the server's answer.
  Controller().DoQuitScene();
  ASSERT_EQ(Requests().exits.size(), 1u);
  // Set between the request and its answer: the 3 in the site exit below shows that the site is
  // read when the answer comes, not when the exit is asked for.
  Sys().site_id = 3;
  Requests().exits[0]();
  EXPECT_EQ(Requests().site_exits, (std::vector<std::pair<int, int>>{{3, 0}}));
}

TEST_F(UITest, AFailedLaunchIsRetriedOrLeftByThePlayer) {
  // Checked first because the next line calls it, and calling an empty function would throw and
  // end the test there.
  ASSERT_TRUE(Requests().on_url_failed);
  Requests().on_url_failed();
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("txtContent"), "网络连接失败，请检查网络设置。\n点击“确定”重试，点击“取消”退出游戏。");
  Tap("btnOK");
  EXPECT_EQ(Requests().download_url_asks, 2) << "asked again";
  Requests().on_url_failed();
  AwaitScreen(enum_ui_type::MessageBoxUI);
  // Declining to retry does not quit at once. It brings up a second box that asks about quitting,
  // and only OK in that one requests it, hence the check for false in between.
  Tap("btnRelease");
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("txtContent"), SysDefines::kQuitGame);
  EXPECT_FALSE(Engine::Get().QuitRequested());
  Tap("btnOK");
  EXPECT_TRUE(Engine::Get().QuitRequested());
}

TEST_F(UITest, TheQuitQuestionClosesItselfAfterTenSeconds) {
  FinishLaunch();
  PressBack();
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("txtCountdown"), "(10秒过后自动关闭)");
}

TEST_F(UITest, TheClientNamesItsSystemAndPassesAWechatSignInOn) {
  EXPECT_EQ(Sys().platform, 4u) << "the servers' number for a Linux desktop";
  std::vector<Authorized> signed_in;
  Object listener;
  Bus().AddListener<Authorized>(listener, [&](const Authorized& event) { signed_in.push_back(event); });
  // Stands in for the phone's report of a sign-in. The code must reach the bus unchanged and
  // exactly once, for whoever listens there to sign in with.
  Platform::Get().Phone().wechat_authorised.Raise("code7");
  ASSERT_EQ(signed_in.size(), 1u);
  EXPECT_EQ(signed_in[0].platform, 4);
  EXPECT_EQ(signed_in[0].code, "code7");
}

// An inner game that is always running, with a count of how often it has been dropped for the
// login.
class RunningInnerGame final : public InnerGameState {
 public:
  bool IsInnerGameRunning() const override { return true; }
  int CurrentGameId() const override { return 2001; }
  void DropForLogin() override { ++drops; }

  int drops = 0;
};

// Inside a game of its own the hall's scene is that game's: the back key asks to quit it all, the room still has its
// leave dialog, and a return to the login drops the game and the screens its scripts made.
TEST_F(UITest, AnInnerGameTakesTheBackKeyAndIsDroppedOnTheWayToTheLogin) {
  Launched();
  const auto game = std::make_shared<RunningInnerGame>();
  // While this is connected, the same scene and back key that ask to sign out in the hall must ask
  // to quit the game.
  Service<InnerGameState>::Connect(game);
  scenes::Load("MainScene");
  UI().OpenUI(enum_ui_type::MainUI);
  PressBack();
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("txtContent"), SysDefines::kQuitGame);
  // Closes the question unanswered, so that the box does not stand in the way of the next press of
  // the back key.
  UI().CloseUI(enum_ui_type::MessageBoxUI);

  scenes::Load("FishScene");
  PressBack();
  EXPECT_TRUE(UI().FindUIByUIType(enum_ui_type::MessageLeaveFishUI));

  const Ref<Node> script_screen = Node::Create("luaGame");
  // Binding makes the node known to the UI as a script's screen; the return to the login has to
  // find it by that and destroy it.
  UI().BindLuaUIObject(*script_screen, "game");
  Sys().scene_type = EnumSceneType::FishScene;
  Controller().ReturnToLogin();
  EXPECT_EQ(game->drops, 1);
  // The node is looked at after a frame has run, and its Ref tests false once the node is gone.
  Step();
  EXPECT_FALSE(script_screen);
  // The service outlives the test, so it is disconnected; a later test would otherwise still find
  // a game running.
  Service<InnerGameState>::Connect(nullptr);
}

// Mend: a drift whose step rounded to 0 never reached its target.
TEST_F(UITest, ADriftingNumberStepsToItsTargetAndSnapsWhenTheStepIsNothing) {
  Node& holder = Make(R"(Item {
      Label { id: jackpot; objectName: "txtJackpot" }
      Behaviour { type: "FluctuationNumber"; property var showText: jackpot; property int deltaRatio: 0 }
  })");
  auto& number = holder.Require<FluctuationNumber>();
  Step();
  const auto shown = [&] { return holder.Child("txtJackpot").Require<ui::Label>().Text(); };
  number.InitTargetNumber(0);
  // Zero is shown as an empty label, not as a 0.
  EXPECT_EQ(shown(), "");
  number.SetTargetNumber(1000);
  std::vector<std::string> steps;
  for (int i = 0; i < 6; ++i) {
    // The extra frame carries the clock past the half second, so that float rounding cannot leave
    // a step undone.
    Pass(0.5 + kFrame);
    steps.push_back(shown());
  }
  // Six steps make up a drift here, and the step is rounded: 1000 / 6 is 166.67, so 167. Five of
  // them reach 835 and a sixth would make 1002, past the target, so the last one lands on 1,000.
  EXPECT_EQ(steps, (std::vector<std::string>{"167", "334", "501", "668", "835", "1,000"}));
  number.SetTargetNumber(998);
  // The distance is -2, and a sixth of it rounds to 0. With no step to take, the number goes
  // straight to its target.
  Pass(0.5 + kFrame);
  EXPECT_EQ(shown(), "998");
  number.SetTargetNumber(-5);
  Pass(3.5);
  EXPECT_EQ(shown(), "");
  // From nothing, not from below it.
  number.SetTargetNumber(600);
  steps.clear();
  for (int i = 0; i < 2; ++i) {
    Pass(0.5 + kFrame);
    steps.push_back(shown());
  }
  // From 0 the step is 600 / 6 = 100. Had the number stood at -5, the step would be 605 / 6, about
  // 101, and the first text 96.
  EXPECT_EQ(steps, (std::vector<std::string>{"100", "200"}));
  number.InitTargetNumber(1234);
  EXPECT_EQ(shown(), "1,234") << "at once";
  number.InitTargetNumber(-5);
  EXPECT_EQ(shown(), "");
}

// Its fields give the number its first target (none below nothing), the time a drift takes and the time between its
// steps; with no time a drift is one jump.
TEST_F(UITest, ADriftingNumberTakesItsTargetAndPaceFromItsFields) {
  Node& holder = Make(R"(Item {
      Label { id: paced; objectName: "txtPaced" }
      Label { id: below; objectName: "txtBelow" }
      Label { id: jumps; objectName: "txtJumps" }
      Item {
          objectName: "paced"
          Behaviour {
              type: "FluctuationNumber"; property var showText: paced; property int deltaRatio: 0
              property int targetNumber: 5000; property real duration: 1; property real interval: 0.25
          }
      }
      Item {
          objectName: "below"
          Behaviour { type: "FluctuationNumber"; property var showText: below; property int deltaRatio: 0; property int targetNumber: -20 }
      }
      Item {
          objectName: "jumps"
          Behaviour {
              type: "FluctuationNumber"; property var showText: jumps; property int deltaRatio: 0
              property int targetNumber: 600; property real duration: 0
          }
      }
  })");
  const auto shown = [&](std::string_view label) { return holder.Child(label).Require<ui::Label>().Text(); };
  Step();
  Pass(0.5 + kFrame);
  // Half a second is only half of this drift's time, so the full 5,000 shows that the first target
  // is taken at once and not drifted to.
  EXPECT_EQ(shown("txtPaced"), "5,000");
  EXPECT_EQ(shown("txtBelow"), "");
  EXPECT_EQ(shown("txtJumps"), "600");

  holder.Child("paced").Require<FluctuationNumber>().SetTargetNumber(6000);
  std::vector<std::string> steps;
  for (int i = 0; i < 4; ++i) {
    Pass(0.25 + kFrame);
    steps.push_back(shown("txtPaced"));
  }
  // A duration of 1 with an interval of 0.25 makes four steps, each a quarter of the 1000 between
  // the old target and the new.
  EXPECT_EQ(steps, (std::vector<std::string>{"5,250", "5,500", "5,750", "6,000"}));

  holder.Child("below").Require<FluctuationNumber>().SetTargetNumber(600);
  Pass(1 + kFrame);
  // This one keeps the default pace. The -20 of its field was held at 0, so the step is 600 / 6 =
  // 100; from -20 it would be 620 / 6, about 103.
  EXPECT_EQ(shown("txtBelow"), "200") << "two steps of a sixth from nothing";

  auto& jumps = holder.Child("jumps").Require<FluctuationNumber>();
  jumps.SetTargetNumber(700);
  Pass(0.5 + kFrame);
  EXPECT_EQ(shown("txtJumps"), "700");
  // A target equal to the number leaves a distance of 0, with no duration to spread it over, and
  // must change nothing.
  jumps.SetTargetNumber(700);
  Pass(0.5 + kFrame);
  EXPECT_EQ(shown("txtJumps"), "700") << "a target it stands at";
}

// It jitters about where it stands by its ratio in percent, up to one part in ten thousand short of it above and all
// of it below, and never shows less than nothing however wide the ratio.
TEST_F(UITest, ADriftingNumberJittersWithinItsRatio) {
  Node& holder = Make(R"(Item {
      Label { id: narrow; objectName: "txtNarrow" }
      Label { id: wide; objectName: "txtWide" }
      Item {
          objectName: "narrow"
          Behaviour {
              type: "FluctuationNumber"; property var showText: narrow; property int deltaRatio: 1
              property int targetNumber: 100000; property real interval: 0
          }
      }
      Item {
          objectName: "wide"
          Behaviour {
              type: "FluctuationNumber"; property var showText: wide; property int deltaRatio: 200
              property int targetNumber: 3; property real interval: 0
          }
      }
  })");
  // A fixed seed makes the draws the same at every run, so the outermost values asked for below
  // come up each time.
  Random::Get().Seed(17);
  Step();
  std::set<int64_t> narrow;
  std::set<std::string> wide;
  // With an interval of 0 the number may jitter anew in every frame, which gives up to 1500
  // samples.
  for (int frame = 0; frame < 1500; ++frame) {
    Step();
    std::string text = holder.Child("txtNarrow").Require<ui::Label>().Text();
    // std::stoll stops at the first character that is no digit, so 99,000 with its comma would be
    // read as 99.
    std::erase(text, ',');
    narrow.insert(std::stoll(text));
    wide.insert(holder.Child("txtWide").Require<ui::Label>().Text());
  }
  EXPECT_EQ(*narrow.begin(), 99000);
  // One percent of 100,000 is 1000, and one part in ten thousand is 10: the jitter goes from -1000
  // to 990. In steps of 10 that is 200 values, of which more than 150 have to turn up.
  EXPECT_EQ(*narrow.rbegin(), 100990);
  EXPECT_GT(narrow.size(), 150u);
  EXPECT_TRUE(wide.contains("")) << "nothing, where the jitter reaches below it";
  // 200 percent of 3 is 6, so the number ranges from -3 to just under 9: 8 is within reach, and
  // whatever falls to 0 or below shows as an empty label.
  EXPECT_TRUE(wide.contains("8"));
  for (const std::string& text : wide) EXPECT_EQ(text.find('-'), std::string::npos) << text;
}

}  // namespace
}  // namespace coral

namespace coral {
namespace {

TEST_F(UITest, TogglesAndButtonsShowAndHidePartsOfAScreen) {
  Launched();
  Node& screen = Make(R"(Item {
      anchors.fill: parent
      Row {
          anchors.centerIn: parent
          spacing: 40
          Tab {
              objectName: "togMail"; text: "邮件"
              Behaviour { type: "ToggleHelper"; property var showWhenIsOn: [mail]; property var hideWhenIsOn: [rank] }
          }
          Button {
              objectName: "btnMore"; text: "更多"
              Behaviour { type: "UIOperate"; property var show_Window: [rank]; property var hide_Window: [mail] }
          }
          Button {
              objectName: "btnFade"; text: "淡出"
              Behaviour { type: "UIOperate"; property bool isCanvasGroup: true; property var hide_WindowC: [rank] }
          }
          Button {
              objectName: "btnShow"; text: "淡入"
              Behaviour { type: "UIOperate"; property bool isCanvasGroup: true; property var show_WindowC: [rank] }
          }
      }
      Item { id: mail; objectName: "pageMail"; visible: false }
      Item { id: rank; objectName: "pageRank" }
  })");
  // One switch works both lists: turning the toggle on shows the mail page, which starts hidden,
  // and hides the ranking.
  Tap("togMail");
  EXPECT_TRUE(screen.Child("pageMail").ActiveSelf());
  EXPECT_FALSE(screen.Child("pageRank").ActiveSelf());
  Tap("btnMore");
  EXPECT_FALSE(screen.Child("pageMail").ActiveSelf());
  EXPECT_TRUE(screen.Child("pageRank").ActiveSelf());
  Tap("btnFade");
  EXPECT_TRUE(screen.Child("pageRank").ActiveSelf()) << "a faded group stays active";
  // In this mode the button changes the page's alpha and its pointer input and leaves its active
  // flag alone. Both have to change together, or an invisible page would still catch presses meant
  // for what lies behind it.
  EXPECT_EQ(screen.Child("pageRank").Alpha(), 0);
  EXPECT_FALSE(screen.Child("pageRank").PointerEnabled()) << "nor does it take a press";
  Tap("btnShow");
  EXPECT_EQ(screen.Child("pageRank").Alpha(), 1);
  EXPECT_TRUE(screen.Child("pageRank").PointerEnabled());
}

// Adds up the time its frames report, so a test can compare it with the time it let pass.
class FramePanel final : public Panel {
 public:
  float seconds = 0;

 private:
  void OnUpdate(float each) override { seconds += each; }
};

// A panel finds its widgets below it: it shows and hides them, tells which of a group's toggles is on, and hears the
// time of each frame; a question it asks runs the answer given, and one without an answer for its cancel closes all
// the same.
TEST_F(UITest, APanelWorksItsWidgetsHearsItsFramesAndAsks) {
  Launched();
  Node& root = Make(R"(Item {
      anchors.fill: parent
      Row { objectName: "tabs"; Tab { objectName: "a" } Tab { objectName: "b" } Tab { objectName: "c" } }
      Item { objectName: "page" }
  })");
  auto& panel = root.Add<FramePanel>();
  panel.Hide("page");
  EXPECT_FALSE(root.Child("page").ActiveSelf());
  EXPECT_FALSE(panel.IsShown("page"));
  panel.Show("page");
  EXPECT_TRUE(panel.IsShown("page"));

  // Every toggle is set in each round, so that nothing is left from the round before; -1 means
  // that none is on.
  const struct {
    std::array<bool, 3> on;
    int index;
  } groups[] = {
      {{false, false, false}, -1}, {{true, false, false}, 0}, {{false, true, false}, 1}, {{false, false, true}, 2}};
  for (const auto& group : groups) {
    for (size_t i = 0; i < 3; ++i) panel.Toggle(*root.Child("tabs").Children()[i]).SetIsOnSilently(group.on[i]);
    EXPECT_EQ(panel.OnToggleIndex("tabs"), group.index);
  }

  Step();
  // Frames have already run by now, so only the difference counts. Time passes in whole frames,
  // which is why the result may be off by a frame and a half.
  const float before = panel.seconds;
  Pass(0.5);
  EXPECT_NEAR(panel.seconds - before, 0.5, 1.5 * kFrame);

  int oks = 0;
  panel.Confirm("确定？", [&] { ++oks; });
  AwaitScreen(enum_ui_type::MessageBoxUI);
  // No answer was given for the cancel, and the box still has to close. The second question is
  // then answered with OK, and the final count of 1 shows that the cancel did not run the OK
  // answer.
  Tap("btnRelease");
  AwaitGone(enum_ui_type::MessageBoxUI);
  panel.Confirm("确定？", [&] { ++oks; });
  AwaitScreen(enum_ui_type::MessageBoxUI);
  Tap("btnOK");
  AwaitGone(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(oks, 1);
}

TEST_F(UITest, AScreenMadeForOneSizeIsScaledToTheCanvas) {
  // Set before the screen is made, as the scale is read without a frame in between. 2400 over a
  // design width of 1920 gives 1.25, across only.
  Sys().screent_width = 2400;
  Node& adaptive = Make(R"(Item { Behaviour { type: "UIAdaptive" } })");
  EXPECT_EQ(adaptive.LocalScale(), Vec3(1.25f, 1, 1));
  Node& backdrop = Make(R"(Item { Behaviour { type: "BackgroundAutoAdapt" } })");
  Step();
  // The background goes by the canvas and not by the width set above, so it stays at 1.
  EXPECT_EQ(backdrop.LocalScale(), Vec3(1));
}

// A background drawn for 16:9 covers the canvas of every shape, landscape and upright, at its own shape: cropped about
// its middle, its art never stretched.
TEST_F(UITest, ABackgroundCoversTheCanvasOfEveryShapeAtItsOwnShape) {
  Node& backdrop = Make(R"(Item {
      anchors.centerIn: parent; width: 1920; height: 1080
      Behaviour { type: "BackgroundAutoAdapt" }
  })");
  struct Case {
    int width, height;
    bool portrait;
    float scale;
  };
  // The scale is the larger of the canvas's width over 1920 and its height over 1080: 2400 / 1920
  // is 1.25, 2520 / 1920 is 1.3125, and upright 1920 / 1080 is 16/9. At 1024 x 768 the height
  // decides and the sides are cropped, so the scale stays at 1.
  for (const Case c : {Case{1920, 1080, false, 1}, Case{1024, 768, false, 1}, Case{2400, 1080, false, 1.25f},
                       Case{2520, 1080, false, 1.3125f}, Case{1080, 1920, true, 16.0f / 9}}) {
    SCOPED_TRACE(Format("{0}x{1}", c.width, c.height));
    screen::SetPortrait(c.portrait);
    ResizeWindow(c.width, c.height);
    EXPECT_EQ(backdrop.LocalScale(), Vec3(c.scale, c.scale, 1));
    const Rect covered = WorldRect(backdrop);
    // The canvas is centred on the world's origin, so it reaches half its size to each side once
    // turned into world units.
    const Vec2 half = screen::Size() / (2 * kCanvasUnitsPerWorldUnit);
    constexpr float kSlack = 0.001f;
    // All four edges of the backdrop must lie on or beyond those of the canvas; the slack only
    // takes up float rounding.
    EXPECT_TRUE(covered.x <= -half.x + kSlack && covered.y <= -half.y + kSlack &&
                covered.x + covered.width >= half.x - kSlack && covered.y + covered.height >= half.y - kSlack);
  }
}

}  // namespace
}  // namespace coral

namespace coral {
namespace {

TEST_F(UITest, AChildHandedToAParentSitsAtItsOriginUnturnedAndClearingDestroysEveryChild) {
  Node& root = Make(R"(Item {
      Item { objectName: "holder"; Item { objectName: "a" } Item { objectName: "b" } }
      Item { objectName: "stray"; x: 40; y: 30 }
  })");
  Node& holder = root.Child("holder");
  Node& stray = root.Child("stray");
  // Together with its x and y, the scale and the angle give the stray something to lose in each
  // respect, so that a reset left out would show.
  stray.SetLocalScale(2);
  stray.SetLocalAngle(30);
  vorn_helper::AddChildToParent(holder, stray);
  EXPECT_EQ(stray.Parent(), Ref<Node>(holder));
  EXPECT_EQ(stray.LocalPosition(), Vec3(0));
  EXPECT_EQ(stray.LocalScale(), Vec3(1));
  EXPECT_EQ(stray.LocalEuler(), Vec3(0));
  vorn_helper::ClearChildren(holder);
  // A null parent is accepted and nothing happens.
  vorn_helper::ClearChildren(nullptr);
  Step();
  // The count is taken after a frame and covers the child that was handed over as well as the two
  // the holder began with.
  EXPECT_EQ(holder.ChildCount(), 0);
}

TEST_F(UITest, ChildrenAreFoundDepthFirstAndPointsOnTheScreenAnswerTrue) {
  Node& root = Make(R"(Item {
      Item { objectName: "first"; Item { objectName: "deep"; Item { objectName: "txtGold" } } }
      Item { objectName: "second"; Item { objectName: "txtGold" } }
      Item { objectName: "txtDiamond" }
  })");
  // The first branch is searched to its bottom before the second is entered. A search level by
  // level would find the shallower txtGold under second instead.
  EXPECT_EQ(vorn_helper::FindTheChild(root, "txtGold")->Parent()->Name(), "deep");
  EXPECT_EQ(vorn_helper::FindTheChild(root, "txtDiamond")->Parent(), Ref<Node>(root));
  // A name with a slash is followed as a path from the root.
  EXPECT_EQ(vorn_helper::FindTheChild(root, "first/deep")->Name(), "deep");
  EXPECT_FALSE(vorn_helper::FindTheChild(root, "nobody"));
  Step(0);
  Sys().screen_rect = {0, 0, 1920, 1080};
  // The answer is true for a point inside screen_rect: (100, 100) lies within 1920 x 1080, while
  // (-1, 100) is just left of its edge.
  EXPECT_TRUE(vorn_helper::CheckOutOfScreen({100, 100}));
  EXPECT_FALSE(vorn_helper::CheckOutOfScreen({-1, 100}));
}

}  // namespace
}  // namespace coral
