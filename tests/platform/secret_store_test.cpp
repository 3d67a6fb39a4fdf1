#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <optional>

#include "platform/files.h"
#include "platform/keyring_secret_store.h"
#include "tests/support/folders.h"

namespace coral::test {
namespace {

constexpr std::string_view kSecret = "tok-7Hq2-secret";

void MakeApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "platform_test";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);
}

// Sets an environment variable for as long as it lives; an empty optional unsets it.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The files below `folder` that hold `text`.
std::vector<std::string> FilesHolding(const std::filesystem::path& folder, std::string_view text) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && ReadFile(entry.path()).value_or("").find(text) != std::string::npos) {
      found.push_back(entry.path().string());
    }
  }
  return found;
}

TEST(SecretStores, WithoutAKeyringSecretsLastForTheRunAndNeverReachADisk) {
  MakeApplication();
  const TempFolder home;
  const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
  const ScopedVariable runtime("XDG_RUNTIME_DIR", std::nullopt);
  // Wherever a fallback might write, it would write here.
  const ScopedVariable home_variable("HOME", home.Path().string());
  const ScopedVariable config("XDG_CONFIG_HOME", (home.Path() / "config").string());
  const ScopedVariable data("XDG_DATA_HOME", (home.Path() / "data").string());
  const auto data_folder = home.Path() / "game";
  {
    KeyringSecretStore store(data_folder);
    store.Set("token", kSecret);
    store.Set("empty", "");
    EXPECT_EQ(store.Get("token"), kSecret);
    EXPECT_EQ(store.Get("missing"), "");
  }
  EXPECT_EQ(KeyringSecretStore(data_folder).Get("token"), "");
  EXPECT_EQ(FilesHolding(home.Path(), kSecret), std::vector<std::string>{});

  MemorySecretStore memory;
  memory.Set("token", kSecret);
  memory.Set("token", "newer");
  EXPECT_EQ(memory.Get("token"), "newer");
  EXPECT_EQ(memory.Get("other"), "");
}

// Run by keyring_session.sh, which gives it a session bus and an unlocked gnome-keyring.
TEST(RealKeyring, KeepsSecretsInTheKeyringAndOutOfFiles) {
  if (const char* absent = std::getenv("CORAL_KEYRING_ABSENT")) GTEST_SKIP() << "no keyring to test: " << absent;
  ASSERT_TRUE(std::getenv("CORAL_KEYRING_SESSION")) << "run this test through tests/platform/keyring_session.sh";
  MakeApplication();
  const TempFolder temp;
  const auto data_folder = temp.Path() / "game";
  {
    KeyringSecretStore store(data_folder);
    store.Set("token", kSecret);
    store.Set("refresh", "r-2");
    store.Set("token", std::string(kSecret) + "-2");
  }
  {
    KeyringSecretStore store(data_folder);
    EXPECT_EQ(store.Get("token"), std::string(kSecret) + "-2");
    EXPECT_EQ(store.Get("refresh"), "r-2");
  }
  EXPECT_EQ(KeyringSecretStore(temp.Path() / "another").Get("token"), "");
  EXPECT_EQ(FilesHolding(temp.Path(), kSecret), std::vector<std::string>{});
  EXPECT_EQ(FilesHolding(std::getenv("HOME"), kSecret), std::vector<std::string>{});
}

}  // namespace
}  // namespace coral::test
