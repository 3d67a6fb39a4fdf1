/*
 * Turns a JSON config file into Settings and gives up with a UsageError at the first thing wrong.
 * Load() reads the file, Parse() walks its members, and Apply() picks the reader for each name,
 * which has Member check the value's kind, size or range before it is stored. A setting that the
 * file leaves out keeps its default.
 */
#include "platform/settings.h"

#include <functional>
#include <limits>
#include <map>

#include "base/format.h"
#include "base/json.h"
#include "platform/desktop.h"
#include "platform/files.h"

namespace coral {
namespace {

constexpr size_t kArchiveMarkerBytes = 5;
constexpr size_t kScriptKeyBytes = 6;

// One member of the file, read as what its setting needs.
class Member {
 public:
  // Keeps a view and a reference, so the key and the value must outlive it. Apply() uses it within
  // one call.
  Member(std::string_view key, const Value& value) : key_(key), value_(value) {}

  std::string Text() const {
    Require(value_.GetKind() == Value::Kind::String, "a text");
    return value_.AsString();
  }

  std::string TextOfSize(size_t bytes) const {
    // Counts bytes, not characters: an accented letter in UTF-8 takes two or more. Text() comes
    // first, so a number is refused for its kind.
    Require(Text().size() == bytes, Format("a text of {0} bytes", bytes));
    return Text();
  }

  std::string WebAddress() const {
    Require(IsWebAddress(Text()), "an http or https address");
    return Text();
  }

  uint8_t Byte() const { return static_cast<uint8_t>(Whole(0, std::numeric_limits<uint8_t>::max())); }

  // Signed or not: only the bits matter.
  int32_t Bits32() const {
    // Both -1 and 4294967295 are taken and give the same 32 bits, -1 as the result.
    return static_cast<int32_t>(Whole(std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max()));
  }

 private:
  int64_t Whole(int64_t min, int64_t max) const {
    // The kind is tested first, so the value is read as an integer only when it is one.
    Require(value_.GetKind() == Value::Kind::Int && value_.AsInt64() >= min && value_.AsInt64() <= max,
            Format("a whole number from {0} to {1}", min, max));
    return value_.AsInt64();
  }

  void Require(bool holds, std::string_view what) const {
    if (!holds) throw UsageError(Format("the setting {0} must be {1}", key_, what));
  }

  std::string_view key_;
  const Value& value_;
};

void Apply(Settings& settings, std::string_view key, const Value& value) {
  const Member member(key, value);
  // Made anew for each member, as the readers refer to this call's arguments. Only the one that is
  // looked up runs.
  const std::map<std::string_view, std::function<void()>> readers = {
      {"web_api_url", [&] { settings.web_api_url = member.WebAddress(); }},
      {"web_app_key", [&] { settings.web_app_key = member.Text(); }},
      {"web_app_secret", [&] { settings.web_app_secret = member.Text(); }},
      {"geolocation_url", [&] { settings.geolocation_url = member.Text().empty() ? "" : member.WebAddress(); }},
      {"scrambler_key", [&] { settings.scrambler_key = member.Bits32(); }},
      {"scrambler_multiplier", [&] { settings.scrambler_multiplier = member.Byte(); }},
      {"scrambler_addend", [&] { settings.scrambler_addend = member.Byte(); }},
      {"sms_app_key", [&] { settings.sms_app_key = member.Text(); }},
      {"archive_marker", [&] { settings.archive_marker = member.TextOfSize(kArchiveMarkerBytes); }},
      {"archive_key", [&] { settings.archive_key = member.Byte(); }},
      {"script_key", [&] { settings.script_key = member.TextOfSize(kScriptKeyBytes); }},
  };
  const auto reader = readers.find(key);
  // An unknown name is an error, so that a misspelt setting does not quietly leave the default in
  // place.
  if (reader == readers.end()) throw UsageError(Format("there is no setting {0}", ToJson(key)));
  reader->second();
}

}  // namespace

Settings Settings::Parse(std::string_view json) {
  const std::optional<Value> object = ParseJson(json);
  if (!object || object->GetKind() != Value::Kind::Map) throw UsageError("the config file is not a JSON object");
  Settings settings;
  // Filled in a local object: when a member is refused, the caller gets the exception and no
  // half-filled settings.
  for (const auto& [key, value] : object->AsMap()) Apply(settings, key, value);
  return settings;
}

Settings Settings::Load(const std::filesystem::path& file) {
  const std::optional<std::string> json = ReadFile(file);
  if (!json) throw UsageError(Format("cannot read the config file {0}", file.string()));
  return Parse(*json);
}

}  // namespace coral
