#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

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

// The bus that a store reaches is chosen once a process, so each road to one is taken in a process of its own: the
// check runs in a child, which ends with 0 where it found no fault and names the fault otherwise. A child forked
// from a process that has reached a bus starts the program again instead, so that no thread of the bus is cut in two.
enum class Child { Forked, Started };
void InAProcessOfItsOwn(Child child, const std::function<std::string()>& check) {
  GTEST_FLAG_SET(death_test_style, child == Child::Forked ? "fast" : "threadsafe");
  EXPECT_EXIT(
      {
        const std::string fault = check();
        if (!fault.empty()) std::cerr << fault << std::endl;
        std::exit(fault.empty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

double SecondsOf(const std::function<void()>& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RunEventsFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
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

// A bus named but not there: the keyring's failure is taken at once, not waited for as a keyring still locked, and no
// fallback writes the secrets to a file instead.
TEST(SecretStores, AKeyringThatCannotBeReachedHoldsUpNothingAndWritesNoFile) {
  InAProcessOfItsOwn(Child::Forked, [] {
    MakeApplication();
    const TempFolder home;
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (home.Path() / "no-bus").string());
    const ScopedVariable home_variable("HOME", home.Path().string());
    const ScopedVariable config("XDG_CONFIG_HOME", (home.Path() / "config").string());
    const ScopedVariable data("XDG_DATA_HOME", (home.Path() / "data").string());
    const auto data_folder = home.Path() / "game";
    std::optional<KeyringSecretStore> store;
    const double start = SecondsOf([&] { store.emplace(data_folder); });
    store->Set("token", kSecret);
    if (store->Get("token") != kSecret) return std::string("the secret is not kept for the run");
    store.reset();
    RunEventsFor(200);
    // A keyring still locked is waited for 3 s; one not there is given up at once, on a loaded machine too.
    if (start > 2.5) return "the start waited " + std::to_string(start) + " s for a keyring that is not there";
    if (!FilesHolding(home.Path(), kSecret).empty()) return std::string("the secret reached a file");
    if (!KeyringSecretStore(data_folder).Get("token").empty()) return std::string("the secret outlived its run");
    return std::string();
  });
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

// The session's bus found as the runtime folder's "bus", with no address named: the secrets reach the keyring, and once
// written the store stands idle, so that the game's exit does not wait on it.
TEST(RealKeyring, IsFoundThroughTheRuntimeFoldersBusAndRestsOnceWritten) {
  if (const char* absent = std::getenv("CORAL_KEYRING_ABSENT")) GTEST_SKIP() << "no keyring to test: " << absent;
  ASSERT_TRUE(std::getenv("CORAL_KEYRING_SESSION")) << "run this test through tests/platform/keyring_session.sh";
  const std::string address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string prefix = "unix:path=";
  if (!address.starts_with(prefix)) GTEST_SKIP() << "the session's bus has no path: " << address;
  const std::string socket = address.substr(prefix.size(), address.find(',') - prefix.size());
  InAProcessOfItsOwn(Child::Started, [&] {
    const TempFolder temp;
    std::filesystem::create_directories(temp.Path() / "run");
    std::filesystem::create_symlink(socket, temp.Path() / "run" / "bus");
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    const ScopedVariable runtime("XDG_RUNTIME_DIR", (temp.Path() / "run").string());
    MakeApplication();
    const auto data_folder = temp.Path() / "game";
    std::optional<KeyringSecretStore> store(std::in_place, data_folder);
    store->Set("token", kSecret);
    RunEventsFor(1000);
    const double exit = SecondsOf([&] { store.reset(); });
    // A store still writing holds its end for half a second; an idle one, none.
    if (exit > 0.4) return "the store was still writing " + std::to_string(exit) + " s into its end";
    if (KeyringSecretStore(data_folder).Get("token") != kSecret) return std::string("the secret is not in the keyring");
    return std::string();
  });
}

}  // namespace
}  // namespace coral::test
