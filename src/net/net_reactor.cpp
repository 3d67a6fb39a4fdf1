/*
 * Writes messages to the debug log with their time, type and indented JSON, and passes changes of
 * connection state on as NET_CONNECT.
 */
#include "net/net_reactor.h"

#include "base/date_time.h"
#include "base/json.h"
#include "base/log.h"
#include "framework/core/message.h"
#include "net/net_events.h"

namespace coral {
namespace {

constexpr int kJsonIndent = 2;

void LogMessage(std::string_view format, const INetProtocol& proto) {
  // Leaves before DescribeForLog and ToJson, so that messages cost no formatting while debug
  // logging is off.
  if (!log::IsEnabled(log::Level::Debug)) return;
  log::Debug(format, DateTime::Now().ToString("HH:mm:ss:fff"), "KXPROTO." + proto.Type().Name(),
             ToJson(proto.DescribeForLog(), kJsonIndent));
}

}  // namespace

void NetReactor::OnSendMessage(const INetProtocol& proto) { LogMessage("{0} 发送 {1}:{2}", proto); }

void NetReactor::OnRecvMessage(const INetProtocol& proto) { LogMessage("{0} 接收 {1}:{2}", proto); }

void NetReactor::Announce(EnumNetConnectState state) { Message(msg_type::NET_CONNECT, this, state).Send(); }

}  // namespace coral
