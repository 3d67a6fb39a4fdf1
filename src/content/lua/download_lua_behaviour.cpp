#include "content/lua/download_lua_behaviour.h"

#include <algorithm>
#include <filesystem>

#include "base/log.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace coral::QelExtension {
namespace {

constexpr int kOk = 200;
constexpr int kPartialContent = 206;

int32_t ClampToInt32(int64_t number) {
  return static_cast<int32_t>(std::clamp<int64_t>(number, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void DownloadLuaBehaviour::Init() {
  luaOnProgress = self.GetFunction("OnProgress");
  luaOnDone = self.GetFunction("OnDone");
}

void DownloadLuaBehaviour::StartDownload(const std::string& url, const std::string& path, int32_t firstBytePos,
                                         int32_t streamFragmentSize, int32_t totalSize) {
  StopDownload();
  m_downloaded = m_totalSize = m_contentLength = m_dataLength = m_firstBytePos = 0;
  m_filePath = path;
  m_totalSize = totalSize;
  m_firstBytePos = firstBytePos;
  url_ = url;
  progress_ = {};
  response_.reset();

  // A stalled download waits until the script stops it.
  HttpRequest request{.url = url, .timeout_ms = 0, .idle_timeout_ms = 0, .deadline_ms = 0};
  const bool whole = firstBytePos < 0;
  if (whole) {
    request.on_progress = [this](HttpProgress progress) { progress_ = progress; };
  } else {
    request.first_byte = firstBytePos;
    request.max_fragment_bytes =
        streamFragmentSize > 0 ? static_cast<size_t>(streamFragmentSize) : kDefaultFragmentBytes;
    request.on_fragment = [this](std::string_view fragment, HttpProgress progress) { OnFragment(fragment, progress); };
  }
  running_ = true;
  _request = StartHttp(Platform::Get().GetJobs(), *this, std::move(request),
                       [this](HttpResponse response) { OnResponse(std::move(response)); });
  if (whole && luaOnProgress) {
    progress_task_ = true;
    StartTask(ProgressTask());
  }
}

void DownloadLuaBehaviour::StopDownload() {
  StopAllTasks();
  progress_task_ = false;
  _request.Cancel();
  _request = {};
  running_ = false;
}

void DownloadLuaBehaviour::Clear() {
  StopDownload();
  m_filePath.clear();
  m_firstBytePos = m_downloaded = m_totalSize = m_contentLength = m_dataLength = 0;
}

std::optional<std::string> DownloadLuaBehaviour::GetRawRequest() const {
  if (!running_) return std::nullopt;
  return url_;
}

int32_t DownloadLuaBehaviour::GetDownloadLength() const { return running_ ? m_dataLength : -1; }

void DownloadLuaBehaviour::OnFragment(std::string_view fragment, HttpProgress progress) {
  if (!running_ || fragment.empty()) return;
  m_contentLength = ClampToInt32(progress.announced);
  try {
    AppendToFile(m_filePath, fragment);
  } catch (const std::exception& error) {
    // A file that stops growing would make every later resume wrong: the download ends here, as a failure.
    StopDownload();
    Done(false, kStreamDoneCode, error.what());
    return;
  }
  m_dataLength = static_cast<int32_t>(fragment.size());
  m_downloaded += m_dataLength;
  const float total = static_cast<float>(std::max<int64_t>(m_totalSize, int64_t{m_firstBytePos} + m_contentLength));
  const float done = static_cast<float>(m_firstBytePos) + static_cast<float>(m_downloaded);
  if (luaOnProgress) luaOnProgress(self, total > 0 ? done / total : 0.0f);
  Done(true, kFragmentCode, "");
}

void DownloadLuaBehaviour::OnResponse(HttpResponse response) {
  response_ = std::move(response);
  if (!progress_task_) Complete();
}

Task DownloadLuaBehaviour::ProgressTask() {
  while (!response_) {
    co_await NextFrame();
    if (luaOnProgress) luaOnProgress(self, response_ ? 1.0f : progress_.Fraction());
  }
  progress_task_ = false;
  Complete();
}

void DownloadLuaBehaviour::Complete() {
  const HttpResponse response = std::move(*response_);
  response_.reset();
  bool ok = response.error.empty() && (response.status == kOk || response.status == kPartialContent);
  std::string error = response.error.empty() && !ok ? response.Problem() : response.error;
  const bool whole = m_firstBytePos < 0;
  if (ok && whole && !m_filePath.empty()) {
    try {
      WriteFileAtomically(m_filePath, response.body);
    } catch (const std::exception& fault) {
      ok = false;
      error = fault.what();
    }
  }
  running_ = false;
  _request = {};
  Done(ok, whole ? response.status : kStreamDoneCode, error);
}

void DownloadLuaBehaviour::Done(bool ok, int32_t code, const std::string& error) {
  if (luaOnDone) luaOnDone(self, ok, code, error);
}

}  // namespace coral::QelExtension
