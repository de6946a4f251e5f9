/*
 * Moves states between live slots and stored bytes, matched by type name. Restore reads bytes for
 * slots that exist and leaves the others in kept_; State calls Made for a new slot, which claims
 * its bytes then. Kept merges both, so unclaimed bytes survive another save.
 */
#include "sandbox/state_slots.h"

#include <cstring>

#include "base/log.h"

namespace tavo::sandbox {

std::map<std::string, std::string> StateSlots::Kept() const {
  std::map<std::string, std::string> kept = kept_;
  for (const auto& [type, slot] : slots_) {
    if (slot.kind->save) kept[slot.kind->type->name()] = slot.kind->save(slot.value.get());
  }
  return kept;
}

void StateSlots::Restore(std::map<std::string, std::string> kept, RoleFinder find_role, const void* context) {
  // Made may load long after this call, so whatever the context points to must outlive the entries
  // waiting in kept_.
  find_role_ = find_role;
  finder_context_ = context;
  kept_ = std::move(kept);
  for (auto& [type, slot] : slots_) {
    const auto stored = kept_.find(slot.kind->type->name());
    if (stored == kept_.end()) continue;
    if (slot.kind->save) Load(slot, stored->second);
    // Erased even when the kind is not saved or the load failed, or Kept would write the old bytes
    // out again.
    kept_.erase(stored);
  }
}

std::pair<size_t, size_t> StateSlots::KindCount() const {
  return {slots_.size(), static_cast<size_t>(std::ranges::count_if(
                             slots_, [](const auto& entry) { return entry.second.kind->save != nullptr; }))};
}

void StateSlots::Made(std::type_index type, Slot& slot) {
  const char* name = slot.kind->type->name();
  for (const auto& [other, made] : slots_) {
    // A slot has no kind between its insertion in State and the assignment that follows.
    if (other != type && made.kind && std::strcmp(made.kind->type->name(), name) == 0)
      ErrorLog("[sandbox] two kinds of state are stored as {}: give one another name", name);
  }
  if (kept_.empty()) return;
  const auto stored = kept_.find(name);
  if (stored == kept_.end()) return;
  if (slot.kind->save) Load(slot, stored->second);
  kept_.erase(stored);
}

bool StateSlots::Load(Slot& slot, std::string_view bytes) {
  if (slot.kind->load(slot.value.get(), bytes, find_role_, finder_context_)) return true;
  Log("[sandbox] the stored {} does not read as it is now, and is left as the server made it", slot.kind->type->name());
  return false;
}

}  // namespace tavo::sandbox
