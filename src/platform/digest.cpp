#include "platform/digest.h"

#include <QCryptographicHash>

#include "platform/qt_text.h"

namespace coral {

std::string Md5Hex(std::string_view bytes) {
  return QCryptographicHash::hash(QByteArrayView(bytes), QCryptographicHash::Md5).toHex().toUpper().toStdString();
}

std::string Base64Encode(std::string_view bytes) { return ToQBytes(bytes).toBase64().toStdString(); }

std::optional<std::string> Base64Decode(std::string_view text) {
  const auto result = QByteArray::fromBase64Encoding(ToQBytes(text), QByteArray::AbortOnBase64DecodingErrors);
  if (!result || text.size() % 4 != 0) return std::nullopt;
  return result.decoded.toStdString();
}

}  // namespace coral
