// Lets a script download a file: whole, written when it has all come, or streamed, each fragment appended at once so
// that a cut download resumes from the length already on disk. Progress and the end reach the bound table's
// "OnProgress"(self, fraction) and "OnDone"(self, ok, code, error).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "content/lua/lua_behaviours.h"
#include "engine/task.h"
#include "platform/http.h"

namespace coral::qel_extension {

class DownloadLuaBehaviour final : public BaseLuaBehaviour<DownloadLuaBehaviour> {
 public:
  // OnDone's code for a fragment stored and for the end of a streamed download; a whole download reports its status.
  static constexpr int32_t kFragmentCode = 0;
  static constexpr int32_t kStreamDoneCode = 1;
  static constexpr size_t kDefaultFragmentBytes = 16 << 10;

  void Init() override;

  // A negative first byte downloads the whole file; 0 or more streams it, asking for the rest from that byte on.
  // `path` is a name within the data folder; an empty one writes nothing. Throws for a name
  // outside it. Stops the download that runs, without a callback.
  void StartDownload(const std::string& url, const std::string& path, int32_t first_byte_pos,
                     int32_t stream_fragment_size, int32_t total_size);
  // No callback follows.
  void StopDownload();
  void Clear();
  // The address of the running request, or nothing.
  std::optional<std::string> GetRawRequest() const;
  // The last fragment's length while a request runs, otherwise -1.
  int32_t GetDownloadLength() const;

 private:
  void OnDestroy() override { StopDownload(); }
  void OnFragment(std::string_view fragment, HttpProgress progress);
  void OnResponse(HttpResponse response);
  void Complete();
  void Done(bool ok, int32_t code, const std::string& error);
  Task ProgressTask();

  lua::Function lua_on_progress_;
  lua::Function lua_on_done_;
  Job request_;
  std::string url_;
  std::string file_path_;
  int32_t first_byte_pos_ = 0;
  int32_t m_downloaded_ = 0;
  int32_t total_size_ = 0;
  int32_t content_length_ = 0;
  int32_t data_length_ = 0;

  bool running_ = false;
  bool progress_task_ = false;
  HttpProgress progress_;
  std::optional<HttpResponse> response_;
};

}  // namespace coral::qel_extension
