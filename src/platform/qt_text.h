// Between our strings and Qt's. Only for sources that use Qt anyway.
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

namespace coral {

inline QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }
inline QByteArray ToQBytes(std::string_view bytes) { return {bytes.data(), std::ssize(bytes)}; }

}  // namespace coral
