/*
 * Fills placeholders in format texts, writes numbers by pattern and reads them back.
 * FormatValues() finds the placeholders, Expand() picks the argument, and FormatNumber() chooses
 * between the general, the standard and the custom patterns. Apart from hexadecimal and whole
 * numbers in the plain general form, numbers become a Decimal, which Write() rounds and lays out
 * by a Layout. Rounding therefore works on decimal digits, not on the binary value. The parsers
 * use from_chars, which ignores the locale.
 */
#include "base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/json.h"
#include "base/text.h"

namespace coral {
namespace {

using Kind = Value::Kind;

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;
constexpr int kDefaultDecimals = 2;
// A number below 0.0001 is written with an exponent by the general pattern.
constexpr int kSmallestPlainExponent = -4;

bool IsWhole(const Value& value) { return value.GetKind() == Kind::Int || value.GetKind() == Kind::UInt; }
bool IsFraction(const Value& value) { return value.GetKind() == Kind::Float || value.GetKind() == Kind::Double; }
int SignificantDigits(const Value& value) { return value.GetKind() == Kind::Float ? kFloatDigits : kDoubleDigits; }

// A number as 0.digits times ten to the power of `point`. Zero has no digits.
struct Decimal {
  // 1200 gives the digits "1200" and point 4, then "12" once the zeros are dropped, so `point`
  // must be set before that. 12.5 is written as "1.25...e+01" and gives "125" and point 2. NaN and
  // infinity have no such form and must not get here.
  explicit Decimal(const Value& number) : negative(number.AsDouble() < 0) {
    if (IsWhole(number)) {
      // `negative` counts as 1 here and skips the minus sign. Going by the text keeps all digits
      // of a 64-bit number, which a double could not.
      digits = number.AsString().substr(negative);
      point = static_cast<int>(digits.size());
    } else {
      const std::string text = fmt::format("{:.{}e}", std::abs(number.AsDouble()), SignificantDigits(number) - 1);
      const size_t exponent = text.find('e');
      digits = text[0] + text.substr(2, exponent - 2);
      point = *ParseInt(text.substr(exponent + 1)) + 1;
    }
    DropTrailingZeros();
  }

  // Only the first dropped digit decides, and the sign plays no part, hence half away from zero:
  // 2.675 to two decimals has "2675", drops the 5 and gives 2.68. `kept` can be negative for a
  // tiny number, which then becomes zero.
  void Round(int decimals) {
    const int kept = point + decimals;
    if (kept >= std::ssize(digits)) return;
    const bool up = DigitAt(kept) >= '5';
    digits.resize(std::max(kept, 0));
    if (up) {
      // Nines at the end carry over and become dropped zeros. For 0.995 to two decimals, "99"
      // empties, a "0" is put in front with the point one further right, and the increment makes
      // it 1.
      digits.erase(digits.find_last_not_of('9') + 1);
      if (digits.empty()) {
        digits = "0";
        ++point;
      }
      ++digits.back();
    }
    DropTrailingZeros();
  }

  void DropTrailingZeros() {
    digits.erase(digits.find_last_not_of('0') + 1);
    // A number that rounds to zero loses its sign, so -0.001 with "F2" is "0.00".
    if (digits.empty()) negative = false;
  }

  // Places outside the stored digits read as zero, which pads the number on both sides.
  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

  bool negative;
  std::string digits;
  int point;
};

// Decimals between the two limits appear only if they are not trailing zeros. The prefix and
// suffix are views, so the pattern must outlive the layout.
struct Layout {
  int min_whole_digits = 1;
  int min_decimals = 0;
  int max_decimals = 0;
  bool grouped = false;
  bool percent = false;
  std::string_view prefix;
  std::string_view suffix;
};

std::string Write(Decimal number, const Layout& layout) {
  // The shift comes before the rounding, so that the decimals count in the percentage: 0.1234 with
  // "P1" is "12.3%".
  if (layout.percent) number.point += 2;
  number.Round(layout.max_decimals);
  // Zero may still carry a point from its text or the shift. Without this, 0 as a percentage would
  // have point 3 and show "000".
  if (number.digits.empty()) number.point = 0;

  std::string text = number.negative ? "-" : "";
  text += layout.prefix;
  for (int left = std::max(number.point, layout.min_whole_digits); left > 0; --left) {
    text += number.DigitAt(number.point - left);
    // In 1234567 the commas follow the digits with 7 and 4 places left; none follows the last
    // digit.
    if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
  }
  const int decimals = std::max(layout.min_decimals, static_cast<int>(number.digits.size()) - number.point);
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
  return text += layout.suffix;
}

std::string WriteGeneral(const Value& value, int precision) {
  if (IsWhole(value) && precision == 0) return value.AsString();
  if (precision == 0) precision = SignificantDigits(value);
  Decimal number(value);
  // Round() counts from the decimal point, so this difference keeps `precision` significant
  // digits. The exponent is read afterwards because rounding can raise it.
  number.Round(precision - number.point);
  const int exponent = number.digits.empty() ? 0 : number.point - 1;
  // Enough decimals for the smallest number written without an exponent, so that Write() does not
  // round a second time.
  const Layout plain{.max_decimals = precision - kSmallestPlainExponent};
  if (exponent >= kSmallestPlainExponent && exponent < precision) return Write(number, plain);
  // Puts one digit before the point: 1234.5 with "G3" is "1.23E+03".
  number.point = 1;
  return Write(number, plain) + fmt::format("E{:+03}", exponent);
}

std::string WriteHex(const Value& value, int width, bool upper) {
  uint64_t bits = value.GetKind() == Kind::UInt ? value.AsUInt64() : static_cast<uint64_t>(value.AsInt64());
  // A negative number that fits 32 bits is written with 32, so -1 is "FFFFFFFF" and not sixteen
  // digits.
  if (value.AsDouble() < 0 && std::in_range<int32_t>(value.AsInt64())) bits = static_cast<uint32_t>(bits);
  return upper ? fmt::format("{:0{}X}", bits, width) : fmt::format("{:0{}x}", bits, width);
}

// A letter and at most two digits.
std::optional<std::string> WriteStandard(const Value& value, std::string_view pattern) {
  const std::string_view digits = pattern.substr(1);
  if (digits.size() > 2 || !(digits.empty() || IsDigits(digits))) return std::nullopt;
  const int count = ParseInt(digits).value_or(0);
  // "F" and "F0" differ: no digits mean two decimals, a zero means none.
  const int decimals = digits.empty() ? kDefaultDecimals : count;
  Layout layout{.min_decimals = decimals, .max_decimals = decimals};
  switch (ToUpper(pattern)[0]) {
    case 'G':
      return WriteGeneral(value, count);
    case 'X':
      return IsWhole(value) ? WriteHex(value, std::max(count, 1), pattern[0] == 'X') : WriteGeneral(value, 0);
    case 'D':
      // A fraction is rounded to a whole number: 2.5 with "D2" is "03".
      return Write(Decimal(value), {.min_whole_digits = std::max(count, 1)});
    case 'P':
      layout.percent = true;
      layout.suffix = "%";
      [[fallthrough]];
    case 'N':
      layout.grouped = true;
      [[fallthrough]];
    case 'F':
      return Write(Decimal(value), layout);
    default:
      return std::nullopt;
  }
}

std::string WriteCustom(const Value& value, std::string_view pattern) {
  // Without a digit place the pattern is plain text, and the number does not appear.
  if (pattern.find_first_of("0#") == std::string_view::npos) return std::string(pattern);
  const size_t first = pattern.find_first_of("0#.");
  const size_t end = pattern.find_last_of("0#") + 1;
  const std::string_view body = pattern.substr(first, end - first);
  const std::string_view whole = body.substr(0, body.find('.'));
  // Without a decimal point, whole.size() + 1 would lie past the end and substr() would throw; the
  // minimum leaves the part empty.
  const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
  const auto count_places = [](std::string_view part) {
    return static_cast<int>(std::ranges::count_if(part, [](char c) { return c == '0' || c == '#'; }));
  };
  // Whole places count from the first '0' and required decimals up to the last one. "#,##0.0#"
  // asks for one whole digit and one to two decimals, so 1234.5 is "1,234.5". With "#" alone, zero
  // gives an empty text.
  return Write(Decimal(value), {.min_whole_digits = count_places(whole.substr(std::min(whole.find('0'), whole.size()))),
                                .min_decimals = count_places(decimals.substr(0, decimals.rfind('0') + 1)),
                                .max_decimals = count_places(decimals),
                                .grouped = Contains(whole, ","),
                                .percent = Contains(pattern, "%"),
                                .prefix = pattern.substr(0, first),
                                .suffix = pattern.substr(end)});
}

// `inside` is what stands between the braces.
std::optional<std::string> Expand(std::string_view inside, std::span<const Value> arguments) {
  const size_t colon = inside.find(':');
  const std::string_view index_text = inside.substr(0, colon);
  // ParseUInt64() would accept blanks and a plus sign, so the digits are checked first and "{ 0}"
  // is no placeholder.
  const auto index = IsDigits(index_text) ? ParseUInt64(index_text) : std::nullopt;
  if (!index || *index >= arguments.size()) return std::nullopt;
  return FormatNumber(arguments[*index], colon == std::string_view::npos ? "" : inside.substr(colon + 1));
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes no plus sign. "+-5" keeps its plus and is thereby refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* const end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return number;
}

}  // namespace

std::string FormatValues(std::string_view format, std::span<const Value> arguments) {
  std::string text;
  for (size_t i = 0; i < format.size(); ++i) {
    const std::string_view rest = format.substr(i);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // Skips one brace of the pair; the line after the branches writes the other.
      ++i;
    } else if (const size_t close = rest[0] == '{' ? rest.find('}') : rest.npos; close != rest.npos) {
      if (const auto expanded = Expand(rest.substr(1, close - 1), arguments)) {
        text += *expanded;
        // Moves to the closing brace, and the loop steps past it. When the expansion fails, only
        // the opening brace is copied and the scan goes on inside, so the "{0}" in "{x{0}" is
        // still filled in.
        i += close;
        continue;
      }
    }
    text += rest[0];
  }
  return text;
}

std::string FormatNumber(const Value& number, std::string_view pattern) {
  // Relies on the order of Value::Kind: whatever is declared after String is written as JSON.
  if (number.GetKind() > Kind::String) return ToJson(number);
  if (!IsWhole(number) && !IsFraction(number)) return number.AsString();
  if (std::isnan(number.AsDouble())) return "NaN";
  if (std::isinf(number.AsDouble())) return number.AsDouble() < 0 ? "-Infinity" : "Infinity";
  if (pattern.empty()) return WriteGeneral(number, 0);
  if (auto text = WriteStandard(number, pattern)) return *text;
  return WriteCustom(number, pattern);
}

std::string ProgressText(int64_t reached, int64_t goal) {
  // The inner maximum keeps the bounds in order for a negative goal, since clamp() is undefined
  // with the upper one below the lower.
  return Format("{0}/{1}", std::clamp<int64_t>(reached, 0, std::max<int64_t>(goal, 0)), goal);
}

std::optional<int32_t> ParseInt(std::string_view text) { return Parse<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<uint64_t> ParseUInt64(std::string_view text) { return Parse<uint64_t>(text); }

std::optional<int64_t> ParseTypedInt64(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseDouble(std::string_view text) {
  const auto number = Parse<double>(text);
  // from_chars also reads "inf" and "nan", which do not count as numbers here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace coral
