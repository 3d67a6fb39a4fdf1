// The instances of one template: those handed out, and those parked for the next spawn.
#pragma once

#include <deque>
#include <unordered_map>

#include "engine/node.h"
#include "engine/template.h"

namespace coral {

class Pool {
 public:
  // Prewarming fills a pool no further; spawning has no limit.
  static constexpr int kMax = 1000;

  // Which pool each instance is of, shared by the pools of one manager: an instance handed back is then found with
  // one lookup, where asking each pool in turn cost a lookup in every one.
  using Owners = std::unordered_map<const Node*, Pool*>;

  // Parked instances wait under `parking`.
  Pool(TemplatePtr source, Node& parking, Owners& owners)
      : template_(std::move(source)), parking_(parking), owners_(owners) {}

  Ref<Node> Spawn(Vec3 position, Quat rotation, Node& parent);
  // False for a node that is not this pool's. One that is parked already stays as it is.
  bool Unspawn(Node& instance);
  // Parks new instances until the pool has `count` in all.
  void MachObjectCount(int count);
  void Clear();

 private:
  struct Member {
    Ref<Node> node;
    bool parked = false;
  };

  Node& MakeInstance(Node& parent);
  void Park(Node& instance);
  void ForgetDestroyed();

  TemplatePtr template_;
  Node& parking_;
  Owners& owners_;
  // The oldest first.
  std::deque<Ref<Node>> inactive_list_;
  std::unordered_map<const Node*, Member> members_;
  size_t members_after_sweep_ = 0;
};

}  // namespace coral
