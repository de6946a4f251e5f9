// What the store's queries share: reading the lists of a configuration or data record, entry k from 1, and the
// marks of the claim words. A missing list reads as empty and a missing number as 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/value.h"
#include "config/award.h"

namespace tavo::ActQuery {

// The entries of a list: members keyed 0 or less by their key, its positional items, members keyed above them by
// their key, then its named members in order. A list keyed from 0 thus starts at its entry 0.
std::vector<const Value*> EntriesOf(const Value& list);
// The activity's own part of its configuration; an empty record without one.
const Value& ConfigOf(int act_id);
// Entry k of a list, from 1, whether positional or keyed in brackets; entry 0 of a list keyed from 0.
const Value& At(const Value& list, int k);
// Bit k - 1 of a word, for k from 1.
int Bit(int64_t word, int k);
// Bit n itself.
inline int BitN(int64_t word, int n) { return n >= 0 && n < 64 ? static_cast<int>((word >> n) & 1) : 0; }
// The word's 32 flags, least significant first: entry i is bit i - 1.
std::vector<int> BitsOf(int64_t word);
// The consume rows of a list; entries that are no record are left out.
std::vector<Consume> ActConsumes(const Value& list);
// A number that is a divisor: none for 0 or less, so that callers show nothing rather than divide.
inline bool Divides(double divisor) { return divisor > 0; }

}  // namespace tavo::ActQuery
