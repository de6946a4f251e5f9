/*
 * Reads and writes an item record in a fixed layout, passing the optional fashion level and index
 * list through locals that always have a wire form.
 */
#include "protocolcommon/item_record.h"

#include <algorithm>

#include "protocolcommon/wire_fields.h"

namespace tavo {
namespace {

bool KeepsIndexList(int item_type) { return item_type <= 9 || item_type == 116; }

}  // namespace

template <class Wire>
void ItemDataWrapper::Fields(Wire& wire) {
  std::vector<Ignored<uint8_t, uint8_t>> unused_pairs;
  // The level sits in the high byte: 3 becomes 768, and the shift below restores 3.
  int fashion_word = fashion_lv.value_or(0) << 8;
  std::array<uint8_t, kIndexListSize> indexes{};
  // A shorter list is padded with zeros, and entries past the twentieth are not sent.
  std::copy_n(index_list.begin(), std::min(index_list.size(), indexes.size()), indexes.begin());

  wire(U8(type), U16(icon), series, U16(item_id), U8(quality), Ignored<uint8_t, int8_t>());
  wire(U32(durability), U32(durability_max), Counted<uint8_t>(unused_pairs), U16(fashion_word));
  wire(ServerTime(use_time), U16(num), U8(is_bind), Ignored<int8_t, uint16_t>());
  wire(U8(deport_id), U8(hand_pos), Ignored<uint8_t>(), U8(zhuan_level));
  wire(Ignored<uint16_t, uint32_t, uint8_t>(), indexes);

  if constexpr (Wire::kReading) {
    if (fashion_word >> 8 != 0) fashion_lv = fashion_word >> 8;
    // The twenty bytes are read for every type, to keep the stream in step, but kept only for
    // some.
    if (KeepsIndexList(static_cast<int>(type))) index_list.assign(indexes.begin(), indexes.end());
  }
}
TAVO_INSTANTIATE_FIELDS(ItemDataWrapper);

}  // namespace tavo
