#include "platform/large_pages.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#if defined(__linux__) && defined(__GLIBC__)
#include <sys/auxv.h>
#include <unistd.h>
#endif

namespace coral {

namespace {

constexpr std::string_view kSetting = "glibc.malloc.hugetlb";

}  // namespace

std::optional<std::string> TunablesForLargePages(const char* tunables, std::string_view kernel_modes) {
  const std::string_view now = tunables ? tunables : "";
  if (now.find(kSetting) != std::string_view::npos) return std::nullopt;
  if (kernel_modes.find("[madvise]") == std::string_view::npos) return std::nullopt;
  std::string value(now);
  if (!value.empty()) value += ':';
  value += kSetting;
  value += "=1";
  return value;
}

void RestartOnLargePages(char** argv) {
#if defined(__linux__) && defined(__GLIBC__)
  // glibc drops GLIBC_TUNABLES for a program that runs with rights its caller lacks, which would then start again
  // without end.
  if (getauxval(AT_SECURE) != 0) return;
  std::string modes;
  std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), modes);
  const char* before = std::getenv("GLIBC_TUNABLES");
  const std::string kept = before ? before : "";
  const std::optional<std::string> tunables = TunablesForLargePages(before, modes);
  if (!tunables || setenv("GLIBC_TUNABLES", tunables->c_str(), 1) != 0) return;
  // Through the file's own path, not the kernel's link to it, which would give the process the link's name: the
  // program is then "exe" to ps, top and pgrep.
  std::error_code unread;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", unread);
  execv(path.empty() ? "/proc/self/exe" : path.c_str(), argv);
  // Still here: what the program starts should not have the setting it could not take itself.
  if (before) {
    setenv("GLIBC_TUNABLES", kept.c_str(), 1);
  } else {
    unsetenv("GLIBC_TUNABLES");
  }
#else
  (void)argv;
#endif
}

}  // namespace coral
