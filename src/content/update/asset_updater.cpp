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

}  // namespace

void AssetUpdater::StartUpdate(std::shared_ptr<const AssetConfig> config, std::string_view /*version*/) {
  if (!config || !config->IsUpdate()) {
    stage_ = Stage::Done;
    if (updateComplete) updateComplete();
    return;
  }
  _config = std::move(config);
  totalBytes = 0;
  std::error_code error;
  std::filesystem::create_directories(_config->persistentDataPath, error);
  if (error) Log::Error("cannot make the folder {0}: {1}", _config->persistentDataPath, error.message());
  Log::Info("the hall's archives are kept in {0}", _config->persistentDataPath);
  StartCheckFileList();
}

void AssetUpdater::StartCheckFileList() {
  stage_ = Stage::CheckingList;
  if (onProgress) onProgress(ProgressType::CheckFileList, 0, 0);
  Download(
      _config->url + std::string(AssetConfig::File_List_Name),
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
    return OnError(kFailed, _config->url + std::string(AssetConfig::File_List_Name) + "\n" + malformed);
  _loadFileList = std::move(text);
  remote_ = std::move(remote);

  FileList local;
  if (const std::optional<std::string> path = _config->GetPath(AssetConfig::File_List_Name, false)) {
    if (const std::optional<std::string> local_text = AssetUtil::ReadFile(*path); local_text && !local_text->empty())
      local = TextToBundleMap(*local_text, false);
  }

  _updateBundles.clear();
  _deleteBundles.clear();
  totalBytes = 0;
  for (const FileNode& node : remote_.nodes) {
    const std::string file = FileName(node);
    const FileNode* old = local.Find(node.filePath);
    const bool present = _config->GetPath(file, true).has_value();
    if (old && old->hash == node.hash && old->length == node.length && present) continue;
    totalBytes += node.length;
    AddUpdateBundle(file);
  }
  for (const FileNode& node : local.nodes) {
    const FileNode* now = remote_.Find(node.filePath);
    if (!now || now->hash != node.hash) _deleteBundles.push_back(FileName(node));
  }

  if (_updateBundles.empty()) return OnAllLoadDone();
  _loadBundleIndex = 0;
  stage_ = Stage::Waiting;
  if (onCheckDone) onCheckDone(totalBytes);
}

void AssetUpdater::AddUpdateBundle(const std::string& file) {
  if (!_config->GetPath(file, true)) _updateBundles.push_back(file);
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
  const auto count = static_cast<int64_t>(_updateBundles.size());
  if (onProgress) onProgress(ProgressType::Download, static_cast<int64_t>(_loadBundleIndex), count);
  if (_loadBundleIndex >= _updateBundles.size()) return OnAllLoadDone();
  const std::string file = _updateBundles[_loadBundleIndex++];
  Log::Info("downloading {0}", file);
  const FileNode* node = nullptr;
  for (const FileNode& candidate : remote_.nodes) {
    if (FileName(candidate) == file) node = &candidate;
  }
  const std::string url = _config->url + file;
  // A body longer than the list says is refused as it comes.
  Download(
      url, [this, file, node = *node, url](std::string body) { OnBundleDone(file, node, url, std::move(body)); },
      static_cast<size_t>(std::max(node->length, 0)) + 1);
}

void AssetUpdater::OnBundleDone(const std::string& file, const FileNode& node, const std::string& url,
                                std::string body) {
  if (body.size() != static_cast<size_t>(std::max(node.length, 0)) || !EqualsIgnoreCase(Md5Hex(body), node.hash)) {
    return OnError(kFailed,
                   Format("{0}\nthe archive has {1} bytes with the MD5 {2}, and the list says {3} bytes with {4}", url,
                          body.size(), Md5Hex(body), node.length, node.hash));
  }
  try {
    // Whole or not at all: a file that is there under its name is trusted to be this one.
    WriteFileAtomically(_config->persistentDataPath + file, body);
  } catch (const std::exception& error) {
    return OnError(kFailed, Format("{0}\ncannot save it: {1}", url, error.what()));
  }
  TryLoadNextBundle();
}

void AssetUpdater::OnError(int code, const std::string& text) {
  Log::Error("{0}", text);
  if (stage_ == Stage::CheckingList) {
    stage_ = Stage::ListFailed;
  } else {
    stage_ = Stage::ArchiveFailed;
    // The next start takes up the archive that failed.
    if (_loadBundleIndex > 0) --_loadBundleIndex;
  }
  if (onError) onError(code, text);
}

void AssetUpdater::OnAllLoadDone() {
  for (const std::string& file : _deleteBundles) {
    std::error_code error;
    std::filesystem::remove(_config->persistentDataPath + file, error);
    if (error) Log::Error("cannot delete the stale archive {0}: {1}", file, error.message());
  }
  try {
    WriteFileAtomically(_config->persistentDataPath + std::string(AssetConfig::File_List_Name), _loadFileList);
  } catch (const std::exception& error) {
    stage_ = Stage::ListFailed;
    const std::string text = Format("cannot save the file list: {0}", error.what());
    Log::Error("{0}", text);
    if (onError) onError(kFailed, text);
    return;
  }
  stage_ = Stage::Done;
  if (updateComplete) updateComplete();
}

}  // namespace coral
