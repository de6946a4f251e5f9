// The attribute values of a role or a scene object, by OBJ_ATTR number.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocolcommon/obj_attr.h"

namespace tavo {

// A double holds every kind of value exactly: 32-bit integers, floats, scaled power and times.
struct AttrEntry {
  OBJ_ATTR index{};
  double value = 0;

  // On the wire: the number as one byte, then the value by its read type.
  template <class Wire>
  void Fields(Wire& wire);

  bool operator==(const AttrEntry&) const = default;
};

class AttrSet {
 public:
  AttrSet() = default;
  AttrSet(std::initializer_list<AttrEntry> entries);

  // The value as a whole number; 0 when it is absent.
  int64_t Get(OBJ_ATTR index) const;
  // The value as it is stored, for the few that are fractions and where absent is not 0.
  std::optional<double> Find(OBJ_ATTR index) const;
  bool Has(OBJ_ATTR index) const { return Find(index).has_value(); }
  void Set(OBJ_ATTR index, double value);

  // A 64-bit value, named by its low half.
  int64_t GetWide(OBJ_ATTR low) const;
  void SetWide(OBJ_ATTR low, int64_t value);

  // Takes over every value of `other` and keeps the rest.
  void Merge(const AttrSet& other);

  // The entries, in ascending order of their numbers.
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }

  bool operator==(const AttrSet&) const = default;

 private:
  std::vector<AttrEntry> entries_;
};

}  // namespace tavo
