/*
 * Finds the text for a reply class and error code under a key that joins the two, so code 5 looks
 * for the class name followed by _5. The code -1 is answered before the table is consulted,
 * whatever the class. Other lookups share one cached map.
 */
#include "net/errcode_helper.h"

#include <memory>
#include <unordered_map>

#include "base/format.h"
#include "content/tables/language_tables.h"
#include "framework/core/singleton.h"

namespace coral::errcode_helper {
namespace {

constexpr int32_t kTooFrequent = -1;

std::string UnknownError(const std::string& key) { return "未知错误：" + key; }

// The table by its keys, built again whenever the table has been reloaded.
class ErrorTexts final : public Singleton<ErrorTexts> {
 public:
  std::string Find(const std::string& key) {
    Refresh();
    const auto found = cache_languages_.find(key);
    return found == cache_languages_.end() ? UnknownError(key) : found->second;
  }

 private:
  void Refresh() {
    auto table = TLanguageErrcodeHelper::DataMap();
    // A changed pointer means a reloaded table. Holding the old table keeps its address from being
    // reused, so the comparison cannot mistake a new one for it.
    if (table == cache_data_map_) return;
    cache_data_map_ = std::move(table);
    cache_languages_.clear();
    for (const auto& row : TLanguageErrcodeHelper::Rows()) cache_languages_[row->key] = row->CN;
  }

  std::shared_ptr<const Table<TLanguageErrcode>> cache_data_map_;
  std::unordered_map<std::string, std::string> cache_languages_;
};

}  // namespace

std::string GetText(std::string_view proto_name, int32_t errcode) {
  if (errcode == kTooFrequent) return "请求太频繁，请稍后再试。";
  return ErrorTexts::Instance().Find(Format("{0}_{1}", proto_name, errcode));
}

std::string GetText(const INetProtocol& proto_object) {
  const std::string name = proto_object.Type().Name();
  const auto errcode = proto_object.Errcode();
  // A message without an error code is named by its class alone.
  return errcode ? GetText(name, *errcode) : UnknownError(name);
}

}  // namespace coral::errcode_helper
