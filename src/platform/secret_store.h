// Protected storage, for what must not lie in a file in the clear.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace coral {

class SecretStore {
 public:
  virtual ~SecretStore() = default;

  // Empty when there is none.
  virtual std::string Get(std::string_view key) const = 0;
  virtual void Set(std::string_view key, std::string_view secret) = 0;
};

// Keeps its secrets for as long as it lives.
class MemorySecretStore final : public SecretStore {
 public:
  std::string Get(std::string_view key) const override {
    const auto found = secrets_.find(key);
    return found == secrets_.end() ? std::string() : found->second;
  }
  void Set(std::string_view key, std::string_view secret) override { secrets_[std::string(key)] = secret; }

 private:
  std::map<std::string, std::string, std::less<>> secrets_;
};

}  // namespace coral
