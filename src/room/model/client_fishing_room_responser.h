// The room's end of the fishing-room dispatcher: each notice the client acts on goes to its handler.
#pragma once

#include <memory>

#include "net/module_responser.h"
#include "room/model/fishing_room_controller.h"

namespace coral {

class ClientFishingRoomResponser final : public ClientFishingRoomResponserBase {
 public:
  explicit ClientFishingRoomResponser(std::shared_ptr<FishingRoomController> controller);

 private:
  template <class Notice>
  void Forward(void (FishingRoomController::*handler)(const Notice&));

  std::shared_ptr<FishingRoomController> controller_;
};

}  // namespace coral
