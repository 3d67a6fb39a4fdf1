// Protected storage in the user's keyring. Without one, or when it stays locked, the secrets last for the run only.
#pragma once

#include <filesystem>
#include <memory>

#include "base/value.h"
#include "platform/secret_store.h"

namespace QKeychain {
class Job;
}

namespace coral {

// All secrets of a data folder are one keyring entry, read at the start and written in the background, so that no frame
// ever waits for the keyring.
class KeyringSecretStore final : public SecretStore, private Object {
 public:
  // Waits briefly for the entry while Qt's events run: create it after the Qt application and before the first frame.
  explicit KeyringSecretStore(const std::filesystem::path& data_folder);
  // Waits briefly for a write that is under way.
  ~KeyringSecretStore() override;

  std::string Get(std::string_view key) const override;
  void Set(std::string_view key, std::string_view secret) override;

 private:
  enum class State { MemoryOnly, Reading, Writing, Idle };

  void Read();
  void WriteChanges();
  void Start(QKeychain::Job& job, State state);
  void Finish(const QKeychain::Job& job);
  void WaitWhile(State state, int limit_ms) const;

  std::string entry_name_;
  ValueMap secrets_;
  State state_ = State::MemoryOnly;
  bool changed_ = false;
};

}  // namespace coral
