/*
 * Answers content requests from a folder, or from bytes put in a file's place, and spoils the
 * replies it was told to. Serve normalises the path, lets Admit record it and choose a fault, may
 * wait in the hold, then reads the bytes and cuts out the range. One mutex guards the
 * replacements, faults and record; it is not held while a request waits or a file is read.
 */
#include "sandbox/web/content_server.h"

#include <algorithm>

#include "base/format.h"
#include "platform/files.h"

namespace coral::sandbox {
namespace {

constexpr int kPartialContent = 206;
constexpr int kNotFound = 404;
constexpr int kRangeNotSatisfiable = 416;
constexpr int kInternalServerError = 500;

// Also drops the empty steps that joined addresses bring.
std::string RelativePath(const std::string& request_path) {
  // "/14//Table/../a.pkg" becomes "14/a.pkg", so replacements, faults and holds are matched
  // against one spelling.
  return std::filesystem::path(request_path).lexically_normal().relative_path().string();
}

WebReply RangeOf(const std::string& bytes, size_t first, std::optional<size_t> asked_last) {
  // Also catches empty content, for which the size() - 1 below would wrap around.
  if (first >= bytes.size()) {
    return {.status = kRangeNotSatisfiable, .headers = {{"Content-Range", Format("bytes */{0}", bytes.size())}}};
  }
  // Of 10 bytes, a range from 4 without an end is clamped to 9 and gives 6 bytes, "bytes 4-9/10".
  // An end before the start is raised to it and gives one byte.
  const size_t last = std::clamp(asked_last.value_or(bytes.size()), first, bytes.size() - 1);
  return {.status = kPartialContent,
          .body = bytes.substr(first, last - first + 1),
          .headers = {{"Content-Range", Format("bytes {0}-{1}/{2}", first, last, bytes.size())}}};
}

}  // namespace

WebReply ContentServer::Serve(const WebRequest& request) {
  const std::string path = RelativePath(request.path);
  // Comes before the hold, so a waiting request already shows in Received and keeps the fault that
  // was planned when it arrived.
  const auto fault = Admit(path);
  hold_.Pass(path);
  if (fault == Fault::ErrorStatus) return {.status = kInternalServerError, .body = "internal error"};

  auto bytes = Read(path);
  if (!bytes) return {.status = kNotFound, .body = "not found"};
  // The length stays, so that only a digest tells.
  if (fault == Fault::WrongBody) std::ranges::fill(*bytes, '?');

  WebReply reply = request.range_first && fault != Fault::IgnoredRange
                       ? RangeOf(*bytes, *request.range_first, request.range_last)
                       : WebReply{.body = std::move(*bytes)};
  reply.cut = fault == Fault::CutConnection;
  return reply;
}

std::optional<std::string> ContentServer::Read(std::string_view path) const {
  {
    const std::lock_guard lock(mutex_);
    // An entry without bytes is an answer too: the path counts as missing even if the folder has
    // the file.
    if (const auto found = replaced_.find(path); found != replaced_.end()) return found->second;
  }
  if (!IsSafeRelativePath(path)) return std::nullopt;
  return ReadFile(root_ / path);
}

void ContentServer::Put(std::string_view path, std::optional<std::string> bytes) {
  const std::lock_guard lock(mutex_);
  replaced_[std::string(path)] = std::move(bytes);
}

void ContentServer::Fail(std::string fragment, Fault fault, int times) {
  const std::lock_guard lock(mutex_);
  faults_.push_back({std::move(fragment), fault, times});
}

void ContentServer::ClearFaults() {
  const std::lock_guard lock(mutex_);
  faults_.clear();
}

std::vector<std::string> ContentServer::Received(std::string_view fragment) const {
  const std::lock_guard lock(mutex_);
  auto paths = received_;
  std::erase_if(paths, [&](const std::string& path) { return path.find(fragment) == std::string::npos; });
  return paths;
}

void ContentServer::ClearReceived() {
  const std::lock_guard lock(mutex_);
  received_.clear();
}

std::optional<ContentServer::Fault> ContentServer::Admit(const std::string& path) {
  const std::lock_guard lock(mutex_);
  received_.push_back(path);
  for (auto& planned : faults_) {
    // The earliest matching plan with uses left wins. Two plans of one use each for the same path
    // spoil the first request, then the second, and leave the third alone.
    if (planned.times == 0 || path.find(planned.fragment) == std::string::npos) continue;
    --planned.times;
    return planned.fault;
  }
  return std::nullopt;
}

}  // namespace coral::sandbox
