/*
 * Brings the client's tables up to date from two sources: the stored package with built-in copies
 * behind it, and a package downloaded by URL. A download waits in a queue, runs as a background
 * job that checks and stores the file, and ends in the loader, which replaces the changed tables
 * in ClientTables. The loader remembers the digest of the package and of each table's text. Both
 * sources go through the same check per table, so a text that was the last one loaded is not
 * parsed again.
 */
#include "content/tables/table_load_helper.h"

#include <deque>
#include <filesystem>
#include <map>
#include <utility>

#include "base/log.h"
#include "base/service.h"
#include "base/singleton.h"
#include "base/text.h"
#include "content/tables/config_package.h"
#include "content/tables/table_helper.h"
#include "content/tables/table_kinds.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/platform.h"

namespace coral {
namespace {

struct TableLoadTask {
  std::string url;
  std::string remote_md5;
  std::function<void()> callback;
};

struct Download {
  // Empty when the package arrived and, if it is the announced one, was stored.
  std::string failure;
  // It arrived whole, but the device did not take it.
  bool not_stored = false;
  std::string package;
  std::string md5;
};

std::filesystem::path StoredPackageFile() {
  return Platform::Get().DataFolder() / TableLoadHelper::kLocalPackageFileName;
}

// Runs in the background.
Download FetchAndStore(const std::string& url, const std::string& expected_md5, const std::filesystem::path& file,
                       const JobContext& job) {
  HttpResponse response = SendHttp({.url = url, .max_body_bytes = kMaxConfigPackageBytes}, &job);
  if (!response.Ok()) return {.failure = response.Problem()};
  Download download{.package = std::move(response.body)};
  download.md5 = Md5Hex(download.package);
  try {
    // A package with another digest goes back unwritten and without a failure; FinishFirstTask
    // repeats the comparison and logs the mismatch.
    if (EqualsIgnoreCase(download.md5, expected_md5)) {
      // A folder in the package's place would refuse every later package.
      ClearPlaceForFile(file);
      WriteFileAtomically(file, download.package);
    }
  } catch (const std::exception& error) {
    // The exception becomes data here, so that FinishFirstTask can log it. As `failure` is set,
    // the package is not loaded either, though it arrived whole.
    download.failure = error.what();
    download.not_stored = true;
  }
  return download;
}

std::string BuiltInText(const std::string& table_name) {
  const IBuiltInTexts* built_in = Service<IBuiltInTexts>::Find();
  // For the table Shop this is `Table/Shop`.
  const std::string path = std::string(TableLoadConfig::kLocalJsonDirectory) + table_name;
  auto text = built_in ? built_in->ReadText(path) : std::nullopt;
  if (!text) throw TableError(Format("the table {0} is neither in the package nor built in", table_name));
  return *std::move(text);
}

class TableLoader final : public Singleton<TableLoader> {
 public:
  bool HasLoaded(std::string_view md5) const { return EqualsIgnoreCase(md5, package_md5_); }
  bool LastNotStored() const { return last_not_stored_; }
  const TableTexts& DownloadedTexts() const { return downloaded_texts_; }

  void Enqueue(TableLoadTask task) {
    tasks_.push_back(std::move(task));
    // A size of one means that nothing was running. The running task stays at the front until it
    // finishes, so later ones only wait.
    if (tasks_.size() == 1) StartFirstTask();
  }

  void LoadStored() {
    const TableTexts texts = ReadStored();
    for (const TableKind& kind : TableKinds()) {
      if (!kind.in_use) continue;
      const auto text = texts.find(kind.name);
      // An absent table falls back to its built-in copy; one that is present is used as it is,
      // even when empty.
      LoadIfChanged(kind.name, text != texts.end() ? text->second : BuiltInText(kind.name));
    }
  }

 private:
  TableTexts ReadStored() {
    const auto file = StoredPackageFile();
    if (!std::filesystem::exists(file)) return {};
    const auto package = ReadFile(file);
    if (!package) throw TableError(Format("cannot read {0}", file.string()));
    package_md5_ = Md5Hex(*package);
    return ReadConfigPackage(*package);
  }

  void StartFirstTask() {
    // The job gets copies, since the queue belongs to the main thread and may grow while the job
    // runs.
    Platform::Get().GetJobs().Start(
        *this,
        [url = tasks_.front().url, md5 = tasks_.front().remote_md5, file = StoredPackageFile()](JobContext& job) {
          return FetchAndStore(url, md5, file, job);
        },
        [this](const Download& download) { FinishFirstTask(download); });
  }

  void FinishFirstTask(const Download& download) {
    // Taken out before the pop, because StartFirstTask reads the front and must find the next task
    // there.
    const TableLoadTask task = std::move(tasks_.front());
    tasks_.pop_front();
    // Before the callback, which may throw or queue a task of its own.
    if (!tasks_.empty()) StartFirstTask();

    last_not_stored_ = download.not_stored;
    if (!download.failure.empty()) {
      log::Error("下载配置文件失败 URL:{0} msg:{1}", task.url, download.failure);
    } else if (!EqualsIgnoreCase(download.md5, task.remote_md5)) {
      log::Error("下载到的config.pkg文件md5与远程不一致！ URL:{0} remote:{1} local:{2}", task.url, task.remote_md5,
                 download.md5);
    } else {
      // Accept can throw, for instance on a malformed table, and that must not keep the callback
      // below from being called.
      log::Guard([&] { Accept(download); });
    }
    if (task.callback) task.callback();
  }

  void Accept(const Download& download) {
    package_md5_ = download.md5;
    downloaded_texts_ = ReadConfigPackage(download.package);
    for (const TableKind& kind : TableKinds()) {
      const auto text = downloaded_texts_.find(kind.name);
      // Unlike in LoadStored, a table that is absent or empty here keeps the rows it has; no
      // built-in copy is read.
      if (kind.in_use && text != downloaded_texts_.end() && !text->second.empty())
        LoadIfChanged(kind.name, text->second);
    }
  }

  // The digest is kept even when the text proves malformed, so that it does not stop the next load too.
  void LoadIfChanged(const std::string& table_name, std::string_view json) {
    const std::string md5 = Md5Hex(json);
    // The first text of a table differs from the digest that a new map entry starts with, so it is
    // loaded.
    if (std::exchange(table_md5s_[table_name], md5) != md5) ClientTables().LoadJson(table_name, json);
  }

  std::string package_md5_;
  bool last_not_stored_ = false;
  TableTexts downloaded_texts_;
  std::map<std::string, std::string> table_md5s_;
  // The first one is running.
  std::deque<TableLoadTask> tasks_;
};

}  // namespace

void TableLoadHelper::LoadFromNet(std::string_view oss_url, std::string_view remote_md5,
                                  std::function<void()> callback) {
  TableLoader& loader = TableLoader::Instance();
  // Nothing to fetch counts as done: the callback runs at once, before this returns.
  if (oss_url.empty() || remote_md5.empty() || loader.HasLoaded(remote_md5)) {
    if (callback) callback();
    return;
  }
  loader.Enqueue({Format("{0}/{1}", oss_url, kConfigPackageLocation), std::string(remote_md5), std::move(callback)});
}

void TableLoadHelper::LoadFromLocalPackage() { TableLoader::Instance().LoadStored(); }

bool TableLoadHelper::HasLoaded(std::string_view package_md5) { return TableLoader::Instance().HasLoaded(package_md5); }

bool TableLoadHelper::LastDownloadNotStored() { return TableLoader::Instance().LastNotStored(); }

std::string TableLoadHelper::LoadConfigByTableName(std::string_view table_name) {
  const TableTexts& texts = TableLoader::Instance().DownloadedTexts();
  // Only downloads fill these texts; what LoadStored read is not kept.
  const auto text = texts.find(table_name);
  return text == texts.end() ? "" : text->second;
}

}  // namespace coral
