// Brings the hall's archives up to date from the content server: fetches the file list, downloads the archives that are
// new or changed one after another, deletes those the list no longer names, and then keeps the list as the local one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "platform/jobs.h"

namespace coral {

class AssetConfig;

enum class ProgressType { CheckFileList, Download };

// One archive line of a file list.
struct FileNode {
  std::string filePath;
  std::string hash;
  int32_t length = 0;
};

// Archive lines by name, in list order.
struct FileList {
  std::vector<FileNode> nodes;

  const FileNode* Find(std::string_view name) const;
};

class AssetUpdater final : public Component {
 public:
  // The codes of onError.
  static constexpr int kFailed = 1;
  static constexpr int kHttpStatus = 2;

  // The archive lines of a file list. Lines that are no archive lines, or whose length is no number, are skipped.
  // A name or hash that would lead out of the folder, or a name listed twice, makes the list malformed: `error` says
  // why, and the result is empty. With `strict` unset such lines are skipped instead, as for the list on the device.
  static FileList TextToBundleMap(std::string_view text, bool strict, std::string* error = nullptr);
  // name_hash.bundle
  static std::string FileName(const FileNode& node);

  // Set before StartUpdate.
  std::function<void(int64_t total_bytes)> onCheckDone;
  std::function<void()> updateComplete;
  std::function<void(ProgressType, int64_t loaded, int64_t total)> onProgress;
  std::function<void(int code, const std::string& text)> onError;

  // `version` is not used.
  void StartUpdate(std::shared_ptr<const AssetConfig> config, std::string_view version);
  // Starts the downloads once the list has been compared, or takes up again what failed: the list, or the archive that
  // failed.
  void StartHotUpdateDownload();

  int64_t TotalBytes() const { return totalBytes; }

 private:
  enum class Stage { Idle, CheckingList, ListFailed, Waiting, Downloading, ArchiveFailed, Done };

  void StartCheckFileList();
  void Download(const std::string& url, std::function<void(std::string body)> done);
  void OnFileListDone(std::string text);
  void AddUpdateBundle(const std::string& file);
  void TryLoadNextBundle();
  void OnBundleDone(const std::string& file, const FileNode& node, const std::string& url, std::string body);
  void OnError(int code, const std::string& text);
  void OnAllLoadDone();

  std::vector<std::string> _updateBundles;
  std::vector<std::string> _deleteBundles;
  size_t _loadBundleIndex = 0;
  std::string _loadFileList;
  FileList remote_;
  std::shared_ptr<const AssetConfig> _config;
  // 64 bits, as lengths of 32 add up.
  int64_t totalBytes = 0;
  Stage stage_ = Stage::Idle;
  Job download_;
};

}  // namespace coral
