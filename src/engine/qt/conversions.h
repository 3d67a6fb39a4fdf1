// Between our plain types and Qt's.
#pragma once

#include <QColor>
#include <QString>
#include <QUrl>
#include <string>
#include <string_view>

#include "base/geometry.h"

namespace coral {

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQt(Color color) {
  const auto unit = [](float channel) { return glm::clamp(channel, 0.0f, 1.0f); };
  return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

inline Color FromQt(const QColor& color) { return {color.redF(), color.greenF(), color.blueF(), color.alphaF()}; }

// A file on disk, or ":/..." in a mounted archive.
inline QUrl FileUrl(const std::string& file) {
  return file.starts_with(':') ? QUrl("qrc" + ToQt(file)) : QUrl::fromLocalFile(ToQt(file));
}

}  // namespace coral
