#include "commerce/commerce_texts.h"

#include <algorithm>

#include "base/format.h"

namespace coral {
namespace {

// The word joiner: it has no width, and after a "<" it keeps a label from seeing a tag there.
constexpr std::string_view kWordJoiner = "\u2060";
constexpr int64_t kFenPerYuan = 100;

}  // namespace

std::string LiteralText(std::string_view text) {
  std::string literal;
  literal.reserve(text.size());
  for (const char c : text) {
    literal.push_back(c);
    if (c == '<') literal.append(kWordJoiner);
  }
  return literal;
}

std::string YuanText(int64_t fen) {
  if (fen % kFenPerYuan == 0) return Format("{0}", fen / kFenPerYuan);
  return Format("{0:0.00}", static_cast<double>(fen) / kFenPerYuan);
}

std::optional<int64_t> ParseCount(std::string_view text) {
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return ParseInt64(text);
}

}  // namespace coral
