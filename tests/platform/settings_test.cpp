// The deployment's config file: each setting read to its type and range, and every other file refused with a line
// that names the setting but never its value.
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "tests/support/folders.h"

namespace coral::test {
namespace {

// Parse takes the JSON text itself, so no file is needed here. The first text gives a value for
// each setting checked below, with several at the edge of their range, and the second gives only
// two, so that the others must fall back.
TEST(Settings, EachSettingIsReadAndWhatIsLeftOutKeepsItsDefault) {
  const Settings defaults;
  const Settings read = Settings::Parse(R"({
    "web_api_url": "https://api.example.test:8443/router/rest", "web_app_key": "k", "web_app_secret": "",
    "geolocation_url": "", "scrambler_key": 4294967295, "scrambler_multiplier": 255, "scrambler_addend": 0,
    "sms_app_key": "s", "archive_marker": "ABCDE", "archive_key": 1, "script_key": "reef01"})");
  EXPECT_EQ(read.web_api_url, "https://api.example.test:8443/router/rest");
  EXPECT_EQ(read.web_app_key, "k");
  EXPECT_EQ(read.web_app_secret, "");
  EXPECT_EQ(read.geolocation_url, "") << "empty asks nobody";
  // The setting is compared as a signed number: 4294967295 is 2^32 - 1, all 32 bits set, which
  // reads as -1 in two's complement.
  EXPECT_EQ(read.scrambler_key, -1) << "only the bits matter";
  EXPECT_EQ(read.scrambler_multiplier, 255);
  EXPECT_EQ(read.scrambler_addend, 0);
  EXPECT_EQ(read.sms_app_key, "s");
  EXPECT_EQ(read.archive_marker, "ABCDE");
  EXPECT_EQ(read.archive_key, 1);
  EXPECT_EQ(read.script_key, "reef01");

  const Settings some = Settings::Parse(R"({"scrambler_key": -2147483648, "geolocation_url": "http://10.0.0.1"})");
  // Written as a subtraction because 2147483648 does not fit a 32-bit int, so negating that
  // literal would give a wider type.
  EXPECT_EQ(some.scrambler_key, -2147483647 - 1);
  EXPECT_EQ(some.geolocation_url, "http://10.0.0.1");
  // Compared with a default-constructed Settings and not with literals, so a changed default does
  // not break the test.
  EXPECT_EQ(some.web_api_url, defaults.web_api_url);
  EXPECT_EQ(some.archive_key, defaults.archive_key);
  EXPECT_EQ(Settings::Parse("{}").script_key, defaults.script_key);
}

TEST(Settings, AValueOutOfItsRangeOrOfAnotherTypeIsRefusedWithoutShowingIt) {
  // Each row pairs a text with a fragment its error must contain; an empty fragment marks a text
  // that must parse. The numeric rows step just past a limit, such as 256 where 255 is the
  // highest, and the five-byte marker sits between rows of six and four bytes.
  const struct {
    std::string_view json;
    std::string_view says;
  } cases[] = {
      {"[]", "not a JSON object"},
      {"{", "not a JSON object"},
      {R"({"web_api_url": "ftp://hidden-host/x"})", "web_api_url must be an http or https address"},
      {R"({"web_api_url": "https://"})", "web_api_url must be"},
      {R"({"geolocation_url": "hidden-host"})", "geolocation_url must be"},
      {R"({"web_app_secret": 5})", "web_app_secret must be a text"},
      {R"({"scrambler_key": 4294967296})", "scrambler_key must be a whole number from -2147483648 to 4294967295"},
      {R"({"scrambler_key": -2147483649})", "scrambler_key must be a whole number"},
      {R"({"scrambler_multiplier": 256})", "scrambler_multiplier must be a whole number from 0 to 255"},
      {R"({"scrambler_addend": -1})", "scrambler_addend must be a whole number"},
      {R"({"archive_key": 1.5})", "archive_key must be a whole number"},
      {R"({"archive_key": "1"})", "archive_key must be a whole number"},
      {R"({"archive_marker": "hidde"})", ""},
      {R"({"archive_marker": "hidden"})", "archive_marker must be a text of 5 bytes"},
      {R"({"archive_marker": "hidd"})", "archive_marker must be a text of 5 bytes"},
      {R"({"script_key": "hidden7"})", "script_key must be a text of 6 bytes"},
      {R"({"secret_key": 1})", "there is no setting \"secret_key\""},
  };
  for (const auto& [json, says] : cases) {
    SCOPED_TRACE(json);
    // This case needs its own branch, since searching for an empty fragment succeeds in every
    // message.
    if (says.empty()) {
      EXPECT_NO_THROW(Settings::Parse(json));
      continue;
    }
    try {
      Settings::Parse(json);
      // Reached only if Parse returned without throwing. An exception of another type is not
      // caught below and fails the test too.
      ADD_FAILURE() << "taken";
    } catch (const UsageError& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find(says), std::string::npos) << what;
      if (!what.starts_with("there is no setting")) {
        // "hidd" begins every planted text value, so one search finds a leak of any of them, even
        // one cut short. Numbers are not covered by it.
        EXPECT_EQ(what.find("hidd"), std::string::npos) << what;
      }
    }
  }
}

TEST(Settings, AFileThatCannotBeReadIsRefused) {
  const TempFolder folder;
  EXPECT_THROW(Settings::Load(folder.Path() / "missing.json"), UsageError);
  // A readable file in the same folder shows that the refusal above came from the missing file and
  // not from the folder.
  WriteFileAtomically(folder.Path() / "config.json", R"({"archive_key": 9})");
  EXPECT_EQ(Settings::Load(folder.Path() / "config.json").archive_key, 9);
}

}  // namespace
}  // namespace coral::test
