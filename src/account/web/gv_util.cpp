#include "account/web/gv_util.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf8.h"
#include "platform/device.h"
#include "platform/digest.h"

namespace coral::gv_util {
namespace {

constexpr std::string_view kUnknownType = "application/octet-stream";

struct PictureType {
  std::string_view mime_type;
  size_t mark_offset;
  std::string_view mark;
  std::string_view extension;
};

constexpr PictureType kPictureTypes[] = {{"image/gif", 0, "GIF", ".gif"},
                                         {"image/png", 1, "PNG", ".png"},
                                         {"image/jpeg", 6, "JFIF", ".jpg"},
                                         {"image/jpeg", 6, "JFIF", ".jpeg"},
                                         {"image/bmp", 0, "BM", ".bmp"}};
constexpr size_t kShortestPicture = 10;

std::string EncodeFormValue(std::string_view value) {
  constexpr std::string_view kUnchanged = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789()*-._~";
  std::string encoded;
  for (const char& c : value) {
    if (kUnchanged.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      encoded += c == ' ' ? "+" : "%" + ToHex({&c, 1});
    }
  }
  return encoded;
}

}  // namespace

std::string SignRequestByMd5Method(const GVDictionary& parameters, std::string_view secret) {
  auto pairs = parameters.Pairs();
  std::ranges::sort(pairs, {}, [](const auto& pair) { return ToUtf16(pair.first); });
  std::string text(secret);
  for (const auto& [key, value] : pairs) text += key + value;
  return Md5Hex(text += secret);
}

std::string BuildQuery(const GVDictionary& parameters) {
  std::vector<std::string> fields;
  for (const auto& [key, value] : parameters.Pairs()) fields.push_back(key + "=" + EncodeFormValue(value));
  return Join(fields, "&");
}

std::string_view GetMimeType(std::string_view content) {
  if (content.size() < kShortestPicture) return kUnknownType;
  for (const PictureType& type : kPictureTypes) {
    if (content.substr(type.mark_offset).starts_with(type.mark)) return type.mime_type;
  }
  return kUnknownType;
}

const std::string& GetIntranetIp() {
  static const std::string kAddress = FirstIpv4Address();
  return kAddress;
}

}  // namespace coral::gv_util
