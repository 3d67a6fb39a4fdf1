/*
 * Makes the text of a broadcast. NoticeText parses its JSON array and either takes the finished
 * text from it or fetches a format by the broadcast's type. ConvertToCustomFormatContent then
 * walks that format and replaces each placeholder with an argument, or with a number computed from
 * one. Placeholders that cannot be resolved do not stop the notice; only a missing array or format
 * does.
 */
#include "framework/ui/notices/notice_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "content/tables/language_tables.h"
#include "net/protocol/platform/notices.h"

namespace coral {
namespace {

using Arguments = std::vector<std::string>;

// Read with a checked index, so that a bound gone wrong throws rather than reads beside the arguments.
const std::string* ArgumentAt(const Arguments& arguments, std::optional<int> index) {
  return index && *index >= 0 && *index < std::ssize(arguments) ? &arguments.at(*index) : nullptr;
}

// Towards zero, and beyond the ends of the type held at them.
int64_t TruncateToInt64(double number) {
  using Limits = std::numeric_limits<int64_t>;
  constexpr double kBeyondInt64 = 0x1p63;
  // The bound is 2 to the 63rd, which a double holds exactly, unlike the largest int64_t. Casting
  // a number at or beyond it would be undefined.
  if (number >= kBeyondInt64) return Limits::max();
  if (number <= -kBeyondInt64) return Limits::min();
  return static_cast<int64_t>(number);
}

// A quotient or a product of two operands, in which "a" stands for the argument.
std::optional<double> Evaluate(std::string_view expression, double a) {
  // An operand that is neither "a" nor a number counts as 0, so as a divisor it gives no result.
  const auto operand = [a](std::string_view text) { return Trim(text) == "a" ? a : ParseDouble(text).value_or(0); };
  if (const auto terms = Split(expression, '/'); terms.size() == 2) {
    if (operand(terms[1]) == 0) return std::nullopt;
    return operand(terms[0]) / operand(terms[1]);
  }
  if (const auto terms = Split(expression, '*'); terms.size() == 2) return operand(terms[0]) * operand(terms[1]);
  return std::nullopt;
}

// Takes keys such as "0:F2|a/100": argument index, optional number format, then the expression.
// With "250" as argument 0, the value is 2.5, which goes to FormatNumber with "F2"; "0|a/100" has
// no format and gives "2".
std::optional<std::string> Compute(std::string_view key, const Arguments& arguments) {
  const auto halves = Split(key, '|');
  if (halves.size() != 2) return std::nullopt;
  const std::string_view reference = halves[0];
  const size_t colon = reference.find(':');
  // Without a colon, substr takes the whole reference as the index.
  const std::string* argument = ArgumentAt(arguments, ParseInt(reference.substr(0, colon)));
  const auto a = argument ? ParseDouble(*argument) : std::nullopt;
  const auto value = a ? Evaluate(halves[1], *a) : std::nullopt;
  if (!value) return std::nullopt;
  // A result beyond the largest number, as an overflowing product is, stops at the largest; so does a whole one beyond
  // the largest whole number.
  const double held = std::clamp(*value, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
  if (colon == std::string_view::npos) return std::to_string(TruncateToInt64(held));
  return FormatNumber(held, reference.substr(colon + 1));
}

std::string ConvertFromCustomKey(std::string_view key, const Arguments& arguments) {
  // A plain index without an argument gives empty text, whereas a failed computation gives the key
  // itself, without its braces.
  if (const auto index = ParseInt(key)) {
    const std::string* argument = ArgumentAt(arguments, index);
    return argument ? *argument : "";
  }
  return Compute(key, arguments).value_or(std::string(key));
}

}  // namespace

std::string ConvertToCustomFormatContent(std::string_view format, const Arguments& arguments) {
  std::string text;
  while (!format.empty()) {
    size_t taken = 1;
    // Doubled braces are tested first, as "{{" would otherwise open a placeholder. Each pair
    // writes one brace.
    if (format.starts_with("{{") || format.starts_with("}}")) {
      text += format.front();
      taken = 2;
    } else if (format.front() == '{') {
      const size_t close = format.find('}');
      // An unclosed brace ends the text: "ab{0" gives "ab".
      if (close == std::string_view::npos) break;
      // The inserted text is not scanned again, so braces within an argument stay as they are.
      text += ConvertFromCustomKey(format.substr(1, close - 1), arguments);
      taken = close + 1;
    } else {
      text += format.front();
    }
    format.remove_prefix(taken);
  }
  return text;
}

std::optional<std::string> NoticeText(const kxproto::CLPFMessageBroadcastNtf& broadcast) {
  // Unreadable JSON becomes an empty Value, which the check of its kind turns away.
  const Value content = ParseJson(broadcast.content).value_or(Value());
  if (content.GetKind() != Value::Kind::List) {
    log::Error("skipped a broadcast of type {0}: it is no JSON array", broadcast.type);
    return std::nullopt;
  }
  // This text is complete as sent, so it skips the language table and its braces are not
  // placeholders.
  if (broadcast.type == kRepeatingBroadcast) return content.At(kRepeatingBroadcastText).AsString();

  const std::string format = LastLanguageText(Format("SystemNoticeType_{0}", broadcast.type));
  if (format.empty()) {
    log::Error("skipped a broadcast of type {0}: the language table has no text for it", broadcast.type);
    return std::nullopt;
  }
  Arguments arguments;
  // Position in the array is the placeholder's index: the first element fills {0}.
  for (const Value& element : content.AsList()) arguments.push_back(element.AsString());
  return ConvertToCustomFormatContent(format, arguments);
}

}  // namespace coral
