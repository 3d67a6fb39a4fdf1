/*
 * Keeps one pool for each template. Spawn goes from the template's address through pool_ids_ to an
 * index in pool_list_, and makes the pool on first use; Unspawn goes from the node to its pool
 * through owners_, which the pools fill in themselves. Awake has to run before the first pool is
 * made, as pools hold a reference to the parking node.
 */
#include "content/assets/object_pool_manager.h"

#include "base/log.h"
#include "content/assets/res_manager.h"

namespace coral {

void ObjectPoolManager::Awake() {
  // Parked instances wait inactive, out of sight, below the manager.
  parking_ = Node::Create("ObjectPool", &GetNode());
  parking_->SetActive(false);
}

Ref<Node> ObjectPoolManager::Spawn(const TemplatePtr& source, Vec3 position, Quat rotation, Node& parent) {
  if (!source) {
    log::Error("NullReferenceException: obj unspecified");
    return {};
  }
  int id = GetPoolID(source);
  // The new pool parks one instance, which the spawn below takes at once.
  if (id < 0) id = New(source, 1);
  return pool_list_[static_cast<size_t>(id)]->Spawn(position, rotation, parent);
}

Ref<Node> ObjectPoolManager::Spawn(std::string_view path, Node& parent) {
  return Spawn(Resources().LoadPrefab(path), parent);
}

void ObjectPoolManager::Unspawn(const Ref<Node>& instance) {
  if (!instance || instance->IsDoomed()) return;
  const auto owner = owners_.find(instance.Get());
  // The pool answers false when the node only reuses a destroyed member's address; it is then
  // destroyed like a stranger.
  if (owner != owners_.end() && owner->second->Unspawn(*instance)) return;
  instance->Destroy();
}

void ObjectPoolManager::UnspawnChildren(const Ref<Node>& parent) {
  if (!parent) {
    log::Error("UnspawnChildren parent == null");
    return;
  }
  const std::vector<Ref<Node>> children = parent->Children();
  // Parking takes a child out of the parent, hence the separate list. Children A, B, C are parked
  // as C, B, A, and C is spawned first.
  for (auto child = children.rbegin(); child != children.rend(); ++child) Unspawn(*child);
}

int ObjectPoolManager::New(const TemplatePtr& source, int count) {
  if (!source) {
    log::Error("NullReferenceException: obj unspecified");
    return -1;
  }
  if (const int id = GetPoolID(source); id >= 0) {
    pool_list_[static_cast<size_t>(id)]->MachObjectCount(count);
    return id;
  }
  auto pool = std::make_shared<Pool>(source, GetOPMTransform(), owners_);
  pool->MachObjectCount(count);
  pool_list_.push_back(std::move(pool));
  // Ids stay valid because pools are only appended until ClearAll drops them together.
  const int id = static_cast<int>(pool_list_.size()) - 1;
  pool_ids_.emplace(source.get(), id);
  return id;
}

int ObjectPoolManager::GetPoolID(const TemplatePtr& source) const {
  const auto found = pool_ids_.find(source.get());
  return found == pool_ids_.end() ? -1 : found->second;
}

void ObjectPoolManager::ClearAll() {
  for (const std::shared_ptr<Pool>& pool : pool_list_) pool->Clear();
  pool_list_.clear();
  pool_ids_.clear();
  owners_.clear();
}

}  // namespace coral
