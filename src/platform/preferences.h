// The small key-value store that outlasts a run. It is a plain file: secrets go to the SecretStore.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class QSettings;

namespace coral {

class Preferences {
 public:
  explicit Preferences(const std::filesystem::path& file);
  ~Preferences();

  bool HasKey(std::string_view key) const;
  // The fallback stands in for a value that is missing or is no such number.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);

  // Writes the file now. Changes also reach it by themselves, between two frames and at the end.
  void Save();

 private:
  std::unique_ptr<QSettings> store_;
};

}  // namespace coral
