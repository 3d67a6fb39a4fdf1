#include <algorithm>
#include <array>
#include <span>

#include "base/log.h"
#include "base/text.h"
#include "base/utf8.h"
#include "framework/ui/vorn_helper.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/scrambler.h"

namespace coral::vorn_helper {
namespace {

struct Unit {
  int64_t size;
  std::string_view name;
};

// `units` go from the largest down.
std::string InUnits(int64_t number, int decimals, std::initializer_list<Unit> units) {
  const auto unit = std::ranges::find_if(units, [number](const Unit& each) { return number >= each.size; });
  if (unit == units.end()) return std::to_string(number);

  constexpr int kMostDecimals = 15;
  std::string text = FormatNumber(static_cast<double>(number) / static_cast<double>(unit->size),
                                  Format("N{0}", std::clamp(decimals, 0, kMostDecimals)));
  if (Contains(text, ".")) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
  }
  return text.append(unit->name);
}

// Beyond U+FFFF a character is two UTF-16 units, and each of them counts.
int WidthOf(char32_t character) { return character < 0x80 ? 1 : character <= 0xFFFF ? 2 : 4; }

}  // namespace

std::string NumberFormat(int64_t number, int decimals, bool sprite_font) {
  return InUnits(number, decimals, {{100'000'000, sprite_font ? "Y" : "亿"}, {10'000, sprite_font ? "W" : "万"}});
}

std::string NumberFormatByThousand(int64_t number, int decimals) {
  return InUnits(number, decimals, {{100'000'000, "亿"}, {10'000, "万"}, {1'000, "千"}});
}

std::string NumberFormatCurrency(int64_t number) { return Format("{0:N0}", number); }

std::string GetPreciseDecimal(float number, int decimals) {
  const std::string text = Value(number).AsString();
  const size_t point = text.find('.');
  return decimals > 0 && point != std::string::npos ? text.substr(0, point + 1 + decimals) : text;
}

int GetStringlength(std::string_view text) {
  int width = 0;
  for (const char32_t character : ToCodePoints(text)) width += WidthOf(character);
  return width;
}

std::string GetNickNameFormat(std::string_view name, int width) {
  std::u32string kept;
  for (const char32_t character : ToCodePoints(name)) {
    width -= WidthOf(character);
    if (width < 0) return FromCodePoints(kept) + "..";
    kept += character;
  }
  return std::string(name);
}

std::string GetUrlEncode(std::string_view text) {
  std::string encoded;
  for (size_t i = 0; i < text.size(); ++i) encoded += '%' + ToHex(text.substr(i, 1));
  return encoded;
}

Value CreateHashtable(const ValueList& arguments) {
  if (arguments.size() % 2 != 0) {
    log::Error("Hashtable Error: Hash requires an even number of arguments!");
    return {};
  }
  ValueMap table;
  for (size_t i = 0; i < arguments.size(); i += 2) Put(table, arguments[i].AsString(), arguments[i + 1]);
  if (table.size() * 2 != arguments.size()) throw std::invalid_argument("a key of the table is repeated");
  return table;
}

int32_t CA3Key() { return Platform::Get().GetSettings().scrambler_key; }

std::string CA3Encode(std::string_view text, int32_t key) {
  const Settings& settings = Platform::Get().GetSettings();
  return coral::CA3Encode(text, key, settings.scrambler_multiplier, settings.scrambler_addend);
}

std::string CA3Decode(std::string_view scrambled, int32_t key) {
  const Settings& settings = Platform::Get().GetSettings();
  return coral::CA3Decode(scrambled, key, settings.scrambler_multiplier, settings.scrambler_addend);
}

}  // namespace coral::vorn_helper

namespace coral::encrypt_util {

std::optional<std::string> Md5(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return Md5Hex(text);
}

std::optional<std::string> GetFileMD5(const std::filesystem::path& file) {
  const auto bytes = ReadFile(file);
  if (!bytes) return std::nullopt;
  return Md5Hex(*bytes);
}

}  // namespace coral::encrypt_util
