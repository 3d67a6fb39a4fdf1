/*
 * Keeps every value as text in an INI file through QSettings. The number methods convert on top of
 * GetString() and SetString(), so a missing number is read as an empty text and ends in the same
 * fallback as a malformed one.
 */
#include "platform/preferences.h"

#include <QSettings>
#include <cmath>
#include <limits>

#include "base/log.h"
#include "platform/qt_text.h"

namespace coral {

Preferences::Preferences(const std::filesystem::path& file)
    : store_(std::make_unique<QSettings>(ToQString(file.string()), QSettings::IniFormat)) {}

Preferences::~Preferences() { Save(); }

bool Preferences::HasKey(std::string_view key) const { return store_->contains(ToQString(key)); }

int Preferences::GetInt(std::string_view key, int fallback) const {
  return ParseInt(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const std::optional<double> number = ParseDouble(GetString(key));
  // 1e39 is a fine double but above the largest float, about 3.4e38, and casting it would be
  // undefined. It gives the fallback, and so does NaN, which fails the comparison.
  return number && std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return store_->value(ToQString(key), ToQString(fallback)).toString().toStdString();
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void Preferences::SetFloat(std::string_view key, float value) { SetString(key, FormatNumber(value, "G")); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  store_->setValue(ToQString(key), ToQString(value));
}

void Preferences::DeleteKey(std::string_view key) { store_->remove(ToQString(key)); }

void Preferences::Save() {
  // Returns nothing, so a failure shows only in the status.
  store_->sync();
  if (store_->status() == QSettings::AccessError) log::Warn("Cannot write {0}", store_->fileName().toStdString());
}

}  // namespace coral
