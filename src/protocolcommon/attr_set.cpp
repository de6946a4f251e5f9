/*
 * Keeps a set of attribute values as a vector sorted by attribute number, with one entry per
 * number. Find and Set locate an entry by binary search, and Set inserts at the place found, which
 * keeps the order that both depend on. The other accessors go through these two.
 */
#include "protocolcommon/attr_set.h"

#include <algorithm>

#include "protocolcommon/common_reader.h"

namespace tavo {

template <class Wire>
void AttrEntry::Fields(Wire& wire) {
  if (static_cast<int>(index) > UINT8_MAX) return wire.Fail("a special attribute in an attribute entry");
  wire(U8(index));
  // The number has to be read first, because it selects the value's wire type.
  wire(ObjAttrValue{index, value});
}
TAVO_INSTANTIATE_FIELDS(AttrEntry);

AttrSet::AttrSet(std::initializer_list<AttrEntry> entries) {
  for (const AttrEntry& entry : entries) Set(entry.index, entry.value);
}

int64_t AttrSet::Get(OBJ_ATTR index) const { return Truncate(Find(index).value_or(0)); }

std::optional<double> AttrSet::Find(OBJ_ATTR index) const {
  const auto found = std::ranges::lower_bound(entries_, index, {}, &AttrEntry::index);
  if (found == entries_.end() || found->index != index) return std::nullopt;
  return found->value;
}

void AttrSet::Set(OBJ_ATTR index, double value) {
  const auto found = std::ranges::lower_bound(entries_, index, {}, &AttrEntry::index);
  if (found != entries_.end() && found->index == index) {
    found->value = value;
  } else {
    entries_.insert(found, {index, value});
  }
}

// The cast stops a negative low half from spreading its sign over the high one: -1 counts as
// 0xFFFFFFFF.
int64_t AttrSet::GetWide(OBJ_ATTR low) const { return Get(HighHalf(low)) << 32 | static_cast<uint32_t>(Get(low)); }

void AttrSet::SetWide(OBJ_ATTR low, int64_t value) {
  Set(low, static_cast<uint32_t>(value));
  Set(HighHalf(low), static_cast<uint32_t>(value >> 32));
}

void AttrSet::Merge(const AttrSet& other) {
  for (const AttrEntry& entry : other) Set(entry.index, entry.value);
}

}  // namespace tavo
