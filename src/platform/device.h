// Facts about the device that the client runs on.
#pragma once

#include <filesystem>
#include <string>

namespace coral {

// 32 random hex digits, made once and kept in a file that only the user can read. A guest's account hangs on it, so it
// is as secret as a password.
std::string LoadDeviceId(const std::filesystem::path& data_folder);

// From the system's generator, and so fit for secrets.
std::string SecureRandomHex(size_t digits);

// The first that is not loopback; "127.0.0.1" when there is none.
std::string FirstIpv4Address();

}  // namespace coral
