#include "content/update/asset_updater.h"

#include <filesystem>
#include <set>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "content/assets/asset_config.h"
#include "content/assets/asset_util.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/platform.h"

namespace coral {
namespace {

constexpr int kHttpOk = 200;

// A file of the remote list that is on the device, to be checked.
struct FileCheck {
  std::string file;
  std::string path;
  int64_t length = 0;
  std::string hash;
};

// Runs in the background: the files that have the length and the digest that the list gives them. A file that is cut
// short or was changed on the device is not, and is fetched again.
std::set<std::string> WholeFiles(const std::vector<FileCheck>& checks, const JobContext& job) {
  std::set<std::string> whole;
  for (const FileCheck& check : checks) {
    if (job.IsCancelled()) break;
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(check.path, error);
    if (error || size != static_cast<uintmax_t>(check.length)) continue;
    const std::optional<std::string> bytes = ReadFile(check.path);
    if (bytes && bytes->size() == size && EqualsIgnoreCase(Md5Hex(*bytes), check.hash)) whole.insert(check.file);
  }
  return whole;
}

}  // namespace

void AssetUpdater::StartUpdate(std::shared_ptr<const AssetConfig> config, std::string_view /*version*/) {
  if (!config || !config->IsUpdate()) {
    stage_ = Stage::Done;
    if (update_complete) update_complete();
    return;
  }
  config_ = std::move(config);
  total_bytes_ = 0;
  std::error_code error;
  std::filesystem::create_directories(config_->persistent_data_path, error);
  if (error) log::Error("cannot make the folder {0}: {1}", config_->persistent_data_path, error.message());
  log::Info("the hall's archives are kept in {0}", config_->persistent_data_path);
  StartCheckFileList();
}

void AssetUpdater::StartCheckFileList() {
  stage_ = Stage::CheckingList;
  if (on_progress) on_progress(ProgressType::CheckFileList, 0, 0);
  Download(
      config_->url + std::string(AssetConfig::kFileListName),
      [this](std::string body) { OnFileListDone(std::move(body)); }, kMaxFileListBytes);
}

void AssetUpdater::Download(const std::string& url, std::function<void(std::string body)> done, size_t max_bytes) {
  HttpRequest request{.url = url};
  if (max_bytes > 0) request.max_body_bytes = max_bytes;
  download_ = StartHttp(Platform::Get().GetJobs(), *this, std::move(request),
                        [this, url, done = std::move(done)](HttpResponse response) {
                          if (!response.error.empty()) return OnError(kFailed, url + "\n" + response.error);
                          if (response.status != kHttpOk)
                            return OnError(kHttpStatus, Format("{0}\nresponseCode:{1}", url, response.status));
                          done(std::move(response.body));
                        });
}

void AssetUpdater::OnFileListDone(std::string text) {
  std::string malformed;
  FileList remote = TextToBundleMap(text, true, &malformed);
  if (!malformed.empty())
    return OnError(kFailed, config_->url + std::string(AssetConfig::kFileListName) + "\n" + malformed);
  load_file_list_ = std::move(text);
  remote_ = std::move(remote);

  FileList local;
  if (const std::optional<std::string> path = config_->GetPath(AssetConfig::kFileListName, false)) {
    if (const std::optional<std::string> local_text = asset_util::ReadFile(*path); local_text && !local_text->empty())
      local = TextToBundleMap(*local_text, false);
  }

  // A file on the device is trusted only once it has the length and the digest that the list gives it. The digests of
  // every archive take a while, so they are taken in the background.
  std::vector<FileCheck> checks;
  for (const FileNode& node : remote_.nodes) {
    const std::string file = FileName(node);
    if (std::optional<std::string> path = config_->GetPath(file, true))
      checks.push_back({.file = file, .path = std::move(*path), .length = node.length, .hash = node.hash});
  }
  check_ = Platform::Get().GetJobs().Start(
      *this, [checks = std::move(checks)](const JobContext& job) { return WholeFiles(checks, job); },
      [this, local = std::move(local)](std::set<std::string> whole) { OnFilesChecked(local, std::move(whole)); });
}

void AssetUpdater::OnFilesChecked(const FileList& local, std::set<std::string> whole) {
  whole_ = std::move(whole);
  update_bundles_.clear();
  delete_bundles_.clear();
  total_bytes_ = 0;
  // What the device holds whole is not fetched, whatever the last list said of it: an update cut short leaves archives
  // that the kept list does not name yet. The total is what is fetched.
  for (const FileNode& node : remote_.nodes) {
    const std::string file = FileName(node);
    if (whole_.contains(file)) continue;
    if (config_->GetPath(file, true)) log::Warn("{0} on the device is damaged: it is fetched again", file);
    total_bytes_ += node.length;
    update_bundles_.push_back(file);
  }
  for (const FileNode& node : local.nodes) {
    const FileNode* now = remote_.Find(node.file_path);
    if (!now || now->hash != node.hash) delete_bundles_.push_back(FileName(node));
  }

  if (update_bundles_.empty()) return OnAllLoadDone();
  load_bundle_index_ = 0;
  stage_ = Stage::Waiting;
  if (on_check_done) on_check_done(total_bytes_);
}

void AssetUpdater::Save(const std::string& file, std::string_view bytes) const {
  const std::string path = config_->persistent_data_path + file;
  // A folder in the file's place would stop every later update at this file.
  ClearPlaceForFile(path);
  WriteFileAtomically(path, bytes);
}

void AssetUpdater::StartHotUpdateDownload() {
  switch (stage_) {
    case Stage::ListFailed:
      return StartCheckFileList();
    case Stage::Waiting:
    case Stage::ArchiveFailed:
      return TryLoadNextBundle();
    default:
      // Nothing has been compared yet, or a download is under way.
      return;
  }
}

void AssetUpdater::TryLoadNextBundle() {
  stage_ = Stage::Downloading;
  const auto count = static_cast<int64_t>(update_bundles_.size());
  if (on_progress) on_progress(ProgressType::Download, static_cast<int64_t>(load_bundle_index_), count);
  if (load_bundle_index_ >= update_bundles_.size()) return OnAllLoadDone();
  const std::string file = update_bundles_[load_bundle_index_++];
  log::Info("downloading {0}", file);
  const FileNode* node = nullptr;
  for (const FileNode& candidate : remote_.nodes) {
    if (FileName(candidate) == file) node = &candidate;
  }
  const std::string url = config_->url + file;
  // A body longer than the list says is refused as it comes.
  Download(
      url, [this, file, node = *node, url](const std::string& body) { OnBundleDone(file, node, url, body); },
      static_cast<size_t>(node->length) + 1);
}

void AssetUpdater::OnBundleDone(const std::string& file, const FileNode& node, const std::string& url,
                                const std::string& body) {
  if (body.size() != static_cast<size_t>(node.length) || !EqualsIgnoreCase(Md5Hex(body), node.hash)) {
    return OnError(kFailed,
                   Format("{0}\nthe archive has {1} bytes with the MD5 {2}, and the list says {3} bytes with {4}", url,
                          body.size(), Md5Hex(body), node.length, node.hash));
  }
  try {
    // Whole or not at all, and checked again at the next update before it is trusted.
    Save(file, body);
  } catch (const std::exception& error) {
    return OnError(kCannotSave, Format("cannot save {0} on the device: {1}", file, error.what()));
  }
  TryLoadNextBundle();
}

void AssetUpdater::OnError(int code, const std::string& text) {
  log::Error("{0}", text);
  if (stage_ == Stage::CheckingList) {
    stage_ = Stage::ListFailed;
  } else {
    stage_ = Stage::ArchiveFailed;
    // The next start takes up the archive that failed.
    if (load_bundle_index_ > 0) --load_bundle_index_;
  }
  if (on_error) on_error(code, text);
}

void AssetUpdater::OnAllLoadDone() {
  for (const std::string& file : delete_bundles_) {
    std::error_code error;
    std::filesystem::remove(config_->persistent_data_path + file, error);
    if (error) log::Error("cannot delete the stale archive {0}: {1}", file, error.message());
  }
  try {
    Save(std::string(AssetConfig::kFileListName), load_file_list_);
  } catch (const std::exception& error) {
    stage_ = Stage::ListFailed;
    const std::string text = Format("cannot save the file list on the device: {0}", error.what());
    log::Error("{0}", text);
    if (on_error) on_error(kCannotSave, text);
    return;
  }
  stage_ = Stage::Done;
  if (update_complete) update_complete();
}

}  // namespace coral
