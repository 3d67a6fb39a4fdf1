// Reuses the instances of templates that are made many times over: cells, toasts, fish, bullets and effects.
#pragma once

#include <deque>
#include <string_view>
#include <unordered_map>

#include "content/assets/pool.h"
#include "framework/core/ddol_singleton.h"

namespace coral {

class ObjectPoolManager final : public DDOLSingleton<ObjectPoolManager> {
 public:
  // An active instance as the last child of `parent`, at scale 1 and the given local pose. Empty, and logged, without a
  // template. A reused instance is otherwise as it was returned, its components and listeners included.
  Ref<Node> Spawn(const TemplatePtr& source, Node& parent) { return Spawn(source, Vec3(0), kNoRotation, parent); }
  Ref<Node> Spawn(const TemplatePtr& source, Vec3 position, Quat rotation, Node& parent);
  // The template of a resource path.
  Ref<Node> Spawn(std::string_view path, Node& parent);

  // Parks the instance, or destroys a node that no pool handed out. An empty Ref or a parked instance is left alone.
  void Unspawn(const Ref<Node>& instance);
  void UnspawnChildren(const Ref<Node>& parent);

  // Makes sure that the template's pool has `count` instances, and answers the pool's id.
  int New(const TemplatePtr& source, int count);
  // -1 when the template has no pool.
  int GetPoolID(const TemplatePtr& source) const;
  // Destroys every instance, parked or handed out, and forgets every pool.
  void ClearAll();

  // Where the parked instances wait.
  Node& GetOPMTransform() const { return *parking_; }

 private:
  void Awake() override;

  Ref<Node> parking_;
  std::deque<std::shared_ptr<Pool>> pool_list_;
  std::unordered_map<const Template*, int> pool_ids_;
  Pool::Owners owners_;
};

inline ObjectPoolManager& Pools() { return ObjectPoolManager::Instance(); }

}  // namespace coral
