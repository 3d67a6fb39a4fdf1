#include "content/assets/pool.h"

#include <algorithm>

#include "base/log.h"

namespace coral {
namespace {

bool Gone(const Ref<Node>& node) { return !node || node->IsDoomed(); }

}  // namespace

Ref<Node> Pool::Spawn(Vec3 position, Quat rotation, Node& parent) {
  Node* instance = nullptr;
  if (!inactive_list_.empty()) {
    const Ref<Node> parked = inactive_list_.front();
    inactive_list_.pop_front();
    if (Gone(parked)) {
      log::Error("ObjectPoolManager : {0}失败", template_->Name());
      return {};
    }
    instance = parked.Get();
  } else {
    instance = &MakeInstance(parent);
  }
  instance->SetParent(parent, false);
  instance->SetLocalScale(1);
  instance->SetLocalPosition(position);
  instance->SetLocalRotation(rotation);
  members_[instance].parked = false;
  instance->SetActive(true);
  return *instance;
}

bool Pool::Unspawn(Node& instance) {
  const auto found = members_.find(&instance);
  // A node that merely took the place of a destroyed member is no member.
  if (found == members_.end() || found->second.node.Get() != &instance) return false;
  if (!found->second.parked) Park(instance);
  return true;
}

void Pool::MachObjectCount(int count) {
  if (count > kMax) return;
  ForgetDestroyed();
  for (auto have = static_cast<int>(members_.size()); have < count; ++have) Park(MakeInstance(parking_));
}

void Pool::Clear() {
  for (auto& [node, member] : members_) {
    if (!Gone(member.node)) member.node->Destroy();
  }
  members_.clear();
  inactive_list_.clear();
  members_after_sweep_ = 0;
}

Node& Pool::MakeInstance(Node& parent) {
  Node& instance = template_->Instantiate(&parent);
  members_.insert_or_assign(&instance, Member{instance, false});
  owners_.insert_or_assign(&instance, this);
  // Destroyed members are forgotten once they could make up half of the table.
  if (members_.size() > 2 * std::max<size_t>(members_after_sweep_, 1)) ForgetDestroyed();
  return instance;
}

void Pool::Park(Node& instance) {
  instance.SetActive(false);
  // Where it stood is of no use while it is hidden, and the next spawn places it anew: working its place in the world
  // out and back is left undone.
  instance.SetParent(parking_, false);
  inactive_list_.push_back(instance);
  members_[&instance].parked = true;
}

void Pool::ForgetDestroyed() {
  std::erase_if(members_, [this](const auto& entry) {
    if (!Gone(entry.second.node)) return false;
    // Another pool's instance may have been made where this one's lay since.
    if (const auto owner = owners_.find(entry.first); owner != owners_.end() && owner->second == this) {
      owners_.erase(owner);
    }
    return true;
  });
  std::erase_if(inactive_list_, Gone);
  members_after_sweep_ = members_.size();
}

}  // namespace coral
