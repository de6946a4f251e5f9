// A word of flags that the server sends as one integer: the days signed, the tiers claimed, the packs bought.
// Entry k (from 1) is bit k − 1, or bit k where the word's bit 0 means something else. Before the first message
// the word is unknown, which is not the same as 0: nothing counts as claimed, and nothing can be claimed either.
//
//   ClaimFlags claimed;              // in the model
//   claimed.Set(message.reward_flag);
//   if (claimed.Has(tier)) ...       // tier k, bit k − 1
//   claimed.FirstUnclaimed(rows.size())
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tavo {

class ClaimFlags {
 public:
  // Where entry 1 stands.
  enum class First { Bit0, Bit1 };

  // A 32-bit word unless told otherwise; 64 is the other width that servers send.
  explicit ClaimFlags(int width = 32, First first = First::Bit0) : width_(width == 64 ? 64 : 32), first_(first) {}

  void Set(uint64_t word) { word_ = width_ == 64 ? word : word & 0xffff'ffffu; }
  void Reset() { word_.reset(); }
  bool Known() const { return word_.has_value(); }
  // 0 while unknown.
  uint64_t Word() const { return word_.value_or(0); }

  // The entries that the word can hold: 1 to Size().
  int Size() const { return first_ == First::Bit0 ? width_ : width_ - 1; }
  // Entry k is set. False while unknown and for an entry beyond the word.
  bool Has(int k) const { return k >= 1 && k <= Size() && Bit(first_ == First::Bit0 ? k - 1 : k); }
  // Bit n itself, for the words whose bits are not entries one to one (bit 8·(r − 1) + d).
  bool Bit(int n) const { return word_ && n >= 0 && n < width_ && (*word_ >> n & 1); }

  // How many of entries 1 to `entries` are set; 0 while unknown.
  int Count(int entries) const {
    int count = 0;
    for (int k = 1; k <= entries; ++k) count += Has(k);
    return count;
  }
  // The first of entries 1 to `entries` that is not set. Nothing while unknown, and nothing when all are set; an
  // entry beyond the word never counts as open.
  std::optional<int> FirstUnclaimed(int entries) const {
    if (!word_) return std::nullopt;
    for (int k = 1; k <= entries && k <= Size(); ++k) {
      if (!Has(k)) return k;
    }
    return std::nullopt;
  }
  // The word as a list of 0 and 1, most significant bit first, as some models keep it: bit n stands at position
  // width − n (from 1), so with a 32-bit word entry k (bit k − 1) is at position 33 − k. Empty while unknown.
  std::vector<int> Expanded() const {
    std::vector<int> flags;
    if (!word_) return flags;
    for (int n = width_ - 1; n >= 0; --n) flags.push_back(Bit(n));
    return flags;
  }
  // Every one of entries 1 to `entries` is set; false while unknown.
  bool AllSet(int entries) const { return word_ && Count(entries) == entries; }

 private:
  int width_;
  First first_;
  std::optional<uint64_t> word_;
};

}  // namespace tavo
