/*
 * Turns bytes in a named character set into UTF-8 with iconv, and finds that name in a content
 * type.
 */
#include "platform/charset.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>

#include "base/text.h"

namespace coral {

std::optional<std::string> DecodeText(std::string_view bytes, std::string_view charset) {
  // To iconv an empty name means the locale's set, and a slash starts options.
  if (charset.empty() || Contains(charset, "/")) return std::nullopt;
  iconv_t opened = iconv_open("UTF-8", std::string(charset).c_str());
  if (reinterpret_cast<intptr_t>(opened) == -1) return std::nullopt;
  const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, &iconv_close);

  std::string source(bytes);
  char* in = source.data();
  size_t in_left = source.size();
  std::string text;
  // A full block gives E2BIG, which only means another round with an empty one.
  while (in_left > 0) {
    std::array<char, 4096> block;
    char* out = block.data();
    size_t out_left = block.size();
    const bool stuck = iconv(opened, &in, &in_left, &out, &out_left) == static_cast<size_t>(-1) && errno != E2BIG;
    text.append(block.data(), out);
    // One U+FFFD stands for one skipped byte, then decoding resumes behind it; a character cut off
    // at the end is handled the same way.
    if (stuck && in_left > 0) {
      text += "\uFFFD";
      ++in;
      --in_left;
    }
  }
  return text;
}

std::string CharsetOf(std::string_view content_type) {
  constexpr std::string_view kLabel = "charset=";
  for (const std::string& parameter : Split(content_type, ';')) {
    const std::string_view trimmed = Trim(parameter);
    // The label matches in any case and quotes are dropped: text/html; Charset="GBK" gives GBK.
    if (StartsWithIgnoreCase(trimmed, kLabel)) return ReplaceAll(Trim(trimmed.substr(kLabel.size())), "\"", "");
  }
  return {};
}

}  // namespace coral
