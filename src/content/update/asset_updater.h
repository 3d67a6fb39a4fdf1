// Brings the hall's archives up to date from the content server: fetches the file list, downloads the archives that are
// new or changed one after another, deletes those the list no longer names, and then keeps the list as the local one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/assets/file_list.h"
#include "engine/component.h"
#include "platform/jobs.h"

namespace coral {

class AssetConfig;

enum class ProgressType { CheckFileList, Download };

class AssetUpdater final : public Component {
 public:
  // The codes of onError.
  static constexpr int kFailed = 1;
  static constexpr int kHttpStatus = 2;
  // A file could not be written on the device: the disk is at fault, not the network.
  static constexpr int kCannotSave = 3;
  // Far above any real list (a line an archive), it keeps a hostile one from taking all memory.
  static constexpr size_t kMaxFileListBytes = size_t{4} << 20;

  static FileList TextToBundleMap(std::string_view text, bool strict, std::string* error = nullptr) {
    return ParseFileList(text, strict, error);
  }
  static std::string FileName(const FileNode& node) { return ArchiveFileName(node); }

  // Set before StartUpdate.
  std::function<void(int64_t total_bytes)> on_check_done;
  std::function<void()> update_complete;
  std::function<void(ProgressType, int64_t loaded, int64_t total)> on_progress;
  std::function<void(int code, const std::string& text)> on_error;

  // `version` is not used.
  void StartUpdate(std::shared_ptr<const AssetConfig> config, std::string_view version);
  // Starts the downloads once the list has been compared, or takes up again what failed: the list, or the archive that
  // failed.
  void StartHotUpdateDownload();

 private:
  enum class Stage { Idle, CheckingList, ListFailed, Waiting, Downloading, ArchiveFailed, Done };

  void StartCheckFileList();
  // 0 bytes is no limit of our own.
  void Download(const std::string& url, std::function<void(std::string body)> done, size_t max_bytes = 0);
  void OnFileListDone(std::string text);
  // Once the files on the device have been checked against the list: `whole` are those that match it.
  void OnFilesChecked(const FileList& local, std::set<std::string> whole);
  // Into the hall's folder, in place of whatever stands there.
  void Save(const std::string& file, std::string_view bytes) const;
  void TryLoadNextBundle();
  void OnBundleDone(const std::string& file, const FileNode& node, const std::string& url, const std::string& body);
  void OnError(int code, const std::string& text);
  void OnAllLoadDone();

  std::vector<std::string> update_bundles_;
  std::vector<std::string> delete_bundles_;
  size_t load_bundle_index_ = 0;
  std::string load_file_list_;
  FileList remote_;
  // The files of the remote list that lie on the device with the length and digest it gives them.
  std::set<std::string> whole_;
  std::shared_ptr<const AssetConfig> config_;
  // 64 bits, as lengths of 32 add up.
  int64_t total_bytes_ = 0;
  Stage stage_ = Stage::Idle;
  Job download_;
  Job check_;
};

}  // namespace coral
