// The connection to the gate: it outlives any number of attempts, of which at most one is current.
#pragma once

#include <memory>

#include "net/net_data.h"
#include "net/net_interfaces.h"
#include "net/protocol/binary_writer.h"

namespace coral {

class NetComponentImpl final : public INetComponent {
 public:
  explicit NetComponentImpl(std::shared_ptr<INetReactor> reactor) : reactor_(std::move(reactor)) {}

  void AddResponser(std::shared_ptr<INetResponser> responser) override;
  void ConnectWithTimeout(std::string_view ip, int32_t port, int32_t timeout_in_milliseconds) override;
  void Disconnect() override;
  void Send(const INetProtocol& proto) override;
  void Send(std::span<const uint8_t> frame) override;
  void Request(const INetProtocol& proto, const MessageType& reply, ReplyCallback callback, WaitScreen wait) override;
  void ClearWaiting(const MessageType& reply) override;
  bool IsWaiting(const MessageType& reply) const override;
  void Run() override;

 private:
  bool IsEstablished() const;
  void PumpConnecting(NetData& data);
  void PumpEstablished(NetData& data);

  std::shared_ptr<INetReactor> reactor_;
  NetData::Responsers responsers_;
  // Shared, because whatever calls out holds on to the attempt it began with: the callee may replace it.
  std::shared_ptr<NetData> net_data_;
  BinaryWriter send_memory_stream_;
};

}  // namespace coral
