// What the buttons of item tips ask for that no other feature answers: the award of a choose item.
#include "base/log.h"
#include "base/lookup.h"
#include "config/tip_cfg.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "sandbox/inventory.h"

namespace tavo::sandbox {

void InstallTip(GameServer& server) {
  // Spends `num` choose items on the award of one slot, counted from 1, in one profession column.
  server.On<CSSelectItem>([&](Role& role, const CSSelectItem& request) {
    const ChooseItem* record = FindBy(server.Tables().Keep(UseItemChooseItem), &ChooseItem::item_id, request.id);
    const auto* slot = record ? FindAt(record->award, request.index - 1) : nullptr;
    const ChooseAward* award = slot ? FindAt(*slot, request.pro - 1) : nullptr;
    if (!award || request.num <= 0) return Log("[sandbox] no choice {} {} {}", request.id, request.index, request.pro);
    if (!TakeItem(role, request.id, request.num)) return;
    GiveItem(server, role, award->id, award->count * request.num);
  });
}

}  // namespace tavo::sandbox
