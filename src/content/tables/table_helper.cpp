/*
 * Keeps the client's one table set in a singleton, and reports a required row that is missing with
 * its key printed as JSON.
 */
#include "content/tables/table_helper.h"

#include "base/format.h"
#include "base/json.h"
#include "base/singleton.h"

namespace coral {
namespace {

struct ClientTableSet : Singleton<ClientTableSet> {
  TableSet tables;
};

}  // namespace

TableSet& ClientTables() { return ClientTableSet::Instance().tables; }

void ThrowMissingRow(const std::string& table_name, const std::vector<int32_t>& key) {
  throw TableError(Format("the table {0} has no row {1}", table_name, ToJson(ToValue(key))));
}

}  // namespace coral
