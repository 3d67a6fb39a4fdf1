/*
 * Builds the parts of the platform and registers the object as the one that Get() and Find() hand
 * out. The order of the members matters: the device id and the preferences use the data folder
 * made absolute before them, and the default bridge uses the packaged folder.
 */
#include "platform/platform.h"

#include "platform/desktop_phone_bridge.h"
#include "platform/device.h"

namespace coral {
namespace {

// The live platform, which its owner holds: set by its constructor and cleared by its destructor.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
Platform* current_platform = nullptr;

}  // namespace

Platform::Platform(Settings settings, const std::filesystem::path& data_folder, std::filesystem::path packaged_folder,
                   std::shared_ptr<SecretStore> secrets, std::shared_ptr<PhoneBridge> phone)
    : settings_(std::move(settings)),
      data_folder_(std::filesystem::absolute(data_folder)),
      packaged_folder_(std::move(packaged_folder)),
      device_id_(LoadDeviceId(data_folder_)),
      preferences_(data_folder_ / "preferences.ini"),
      secrets_(secrets ? std::move(secrets) : std::make_shared<MemorySecretStore>()),
      phone_(phone ? std::move(phone) : std::make_shared<DesktopPhoneBridge>(packaged_folder_)) {
  // A throw here skips the destructor, so the pointer to the first Platform stays as it is.
  if (current_platform) throw std::logic_error("there is a Platform already");
  current_platform = this;
}

Platform::~Platform() {
  // While the pointer is still set and the members exist, as jobs that are winding down may use
  // them.
  jobs_.CancelAll();
  current_platform = nullptr;
}

Platform& Platform::Get() {
  if (!current_platform) throw std::logic_error("there is no Platform");
  return *current_platform;
}

Platform* Platform::Find() { return current_platform; }

}  // namespace coral
