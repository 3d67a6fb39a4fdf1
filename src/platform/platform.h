// Everything that a running client has of the device. The app, or a test, owns the one object.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/jobs.h"
#include "platform/phone_bridge.h"
#include "platform/preferences.h"
#include "platform/secret_store.h"
#include "platform/settings.h"

namespace coral {

class Platform {
 public:
  // Makes the data folder when it is missing. Without a store the secrets are kept in memory; without a bridge it is
  // the desktop's. Throws std::logic_error while another Platform exists.
  Platform(Settings settings, const std::filesystem::path& data_folder, std::filesystem::path packaged_folder,
           std::shared_ptr<SecretStore> secrets = nullptr, std::shared_ptr<PhoneBridge> phone = nullptr);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  // Cancels the jobs and saves the preferences.
  ~Platform();

  // Throws std::logic_error while there is none.
  static Platform& Get();
  // Null while there is none.
  static Platform* Find();

  const Settings& GetSettings() const { return settings_; }
  // Where downloads and preferences are kept, as an absolute path.
  const std::filesystem::path& DataFolder() const { return data_folder_; }
  // The files that came with the app.
  const std::filesystem::path& PackagedFolder() const { return packaged_folder_; }
  Preferences& Prefs() { return preferences_; }
  SecretStore& Secrets() { return *secrets_; }
  // A guest's credential: never log it.
  const std::string& DeviceId() const { return device_id_; }
  Jobs& GetJobs() { return jobs_; }
  PhoneBridge& Phone() { return *phone_; }

 private:
  Settings settings_;
  std::filesystem::path data_folder_;
  std::filesystem::path packaged_folder_;
  std::string device_id_;
  Preferences preferences_;
  std::shared_ptr<SecretStore> secrets_;
  std::shared_ptr<PhoneBridge> phone_;
  Jobs jobs_;
};

}  // namespace coral
