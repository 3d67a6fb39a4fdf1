#include "content/lua/download_lua_behaviour.h"

#include <algorithm>
#include <filesystem>

#include "base/format.h"
#include "base/log.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace coral::qel_extension {
namespace {

constexpr int kOk = 200;
constexpr int kPartialContent = 206;

int32_t ClampToInt32(int64_t number) {
  return static_cast<int32_t>(std::clamp<int64_t>(number, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void DownloadLuaBehaviour::Init() {
  lua_on_progress_ = self.GetFunction("OnProgress");
  lua_on_done_ = self.GetFunction("OnDone");
}

void DownloadLuaBehaviour::StartDownload(const std::string& url, const std::string& path, int32_t first_byte_pos,
                                         int32_t stream_fragment_size, int32_t total_size) {
  // A script's files stay in the data folder, as its other file calls do; the download that runs goes on.
  if (!path.empty() && !IsSafeRelativePath(path))
    throw std::invalid_argument(Format("{0} is not a name within the data folder", path));
  StopDownload();
  m_downloaded_ = total_size_ = content_length_ = data_length_ = first_byte_pos_ = 0;
  file_path_ = path.empty() ? std::string() : (Platform::Get().DataFolder() / path).string();
  total_size_ = total_size;
  first_byte_pos_ = first_byte_pos;
  url_ = url;
  progress_ = {};
  response_.reset();

  // A stalled download waits until the script stops it.
  HttpRequest request{.url = url, .timeout_ms = 0, .idle_timeout_ms = 0, .deadline_ms = 0};
  const bool whole = first_byte_pos < 0;
  if (whole) {
    request.on_progress = [this](HttpProgress progress) { progress_ = progress; };
  } else {
    request.first_byte = first_byte_pos;
    request.max_fragment_bytes =
        stream_fragment_size > 0 ? static_cast<size_t>(stream_fragment_size) : kDefaultFragmentBytes;
    request.on_fragment = [this](std::string_view fragment, HttpProgress progress) { OnFragment(fragment, progress); };
  }
  running_ = true;
  request_ = StartHttp(Platform::Get().GetJobs(), *this, std::move(request),
                       [this](HttpResponse response) { OnResponse(std::move(response)); });
  if (whole && lua_on_progress_) {
    progress_task_ = true;
    StartTask(ProgressTask());
  }
}

void DownloadLuaBehaviour::StopDownload() {
  StopAllTasks();
  progress_task_ = false;
  request_.Cancel();
  request_ = {};
  running_ = false;
}

void DownloadLuaBehaviour::Clear() {
  StopDownload();
  file_path_.clear();
  first_byte_pos_ = m_downloaded_ = total_size_ = content_length_ = data_length_ = 0;
}

std::optional<std::string> DownloadLuaBehaviour::GetRawRequest() const {
  if (!running_) return std::nullopt;
  return url_;
}

int32_t DownloadLuaBehaviour::GetDownloadLength() const { return running_ ? data_length_ : -1; }

void DownloadLuaBehaviour::OnFragment(std::string_view fragment, HttpProgress progress) {
  if (!running_ || fragment.empty()) return;
  content_length_ = ClampToInt32(progress.announced);
  try {
    AppendToFile(file_path_, fragment);
  } catch (const std::exception& error) {
    // A file that stops growing would make every later resume wrong: the download ends here, as a failure.
    StopDownload();
    Done(false, kStreamDoneCode, error.what());
    return;
  }
  data_length_ = static_cast<int32_t>(fragment.size());
  m_downloaded_ += data_length_;
  const float total = static_cast<float>(std::max<int64_t>(total_size_, int64_t{first_byte_pos_} + content_length_));
  const float done = static_cast<float>(first_byte_pos_) + static_cast<float>(m_downloaded_);
  if (lua_on_progress_) lua_on_progress_(self, total > 0 ? done / total : 0.0f);
  Done(true, kFragmentCode, "");
}

void DownloadLuaBehaviour::OnResponse(HttpResponse response) {
  response_ = std::move(response);
  if (!progress_task_) Complete();
}

Task DownloadLuaBehaviour::ProgressTask() {
  while (!response_) {
    co_await NextFrame();
    if (lua_on_progress_) lua_on_progress_(self, response_ ? 1.0f : progress_.Fraction());
  }
  progress_task_ = false;
  Complete();
}

void DownloadLuaBehaviour::Complete() {
  const HttpResponse response = std::move(*response_);
  response_.reset();
  bool ok = response.error.empty() && (response.status == kOk || response.status == kPartialContent);
  std::string error = response.error.empty() && !ok ? response.Problem() : response.error;
  const bool whole = first_byte_pos_ < 0;
  if (ok && whole && !file_path_.empty()) {
    try {
      WriteFileAtomically(file_path_, response.body);
    } catch (const std::exception& fault) {
      ok = false;
      error = fault.what();
    }
  }
  running_ = false;
  request_ = {};
  Done(ok, whole ? response.status : kStreamDoneCode, error);
}

void DownloadLuaBehaviour::Done(bool ok, int32_t code, const std::string& error) {
  if (lua_on_done_) lua_on_done_(self, ok, code, error);
}

}  // namespace coral::qel_extension
