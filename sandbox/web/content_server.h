// Serves the content tree, with ranges, and goes wrong in the ways a test asks for. Any thread may call it.
// Paths are relative to the document root, as in "14/Table/Data/config.pkg".
#pragma once

#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/web/http_server.h"
#include "sandbox/web/reply_hold.h"

namespace coral::sandbox {

class ContentServer {
 public:
  enum class Fault { ErrorStatus, WrongBody, CutConnection, IgnoredRange };
  static constexpr int kAlways = std::numeric_limits<int>::max();

  explicit ContentServer(std::filesystem::path root) : root_(std::move(root)) {}

  WebReply Serve(const WebRequest& request);
  // What is served at the path.
  std::optional<std::string> Read(std::string_view path) const;

  // Serves these bytes at the path from now on, or nothing; the folder is left as it is.
  void Put(std::string_view path, std::optional<std::string> bytes);
  // Spoils the next `times` requests whose path contains `fragment`.
  void Fail(std::string fragment, Fault fault, int times = kAlways);
  void ClearFaults();
  // Requests whose path contains `fragment` wait for Release.
  void Hold(std::string fragment) { hold_.Hold(std::move(fragment)); }
  void Release() { hold_.Release(); }
  // The requests that a hold keeps waiting now.
  int HeldReplies() const { return hold_.Waiting(); }

  // The paths asked for so far that contain `fragment`, oldest first.
  std::vector<std::string> Received(std::string_view fragment = {}) const;
  void ClearReceived();

 private:
  struct PlannedFault {
    std::string fragment;
    Fault fault;
    int times;
  };

  // Notes the request, and answers how it is to go wrong.
  std::optional<Fault> Admit(const std::string& path);

  const std::filesystem::path root_;
  ReplyHold hold_;
  mutable std::mutex mutex_;
  std::map<std::string, std::optional<std::string>, std::less<>> replaced_;
  std::vector<PlannedFault> faults_;
  std::vector<std::string> received_;
};

}  // namespace coral::sandbox
