// The tips and the confirmation that the shared models, widgets and dialogs open without knowing the tip windows. The
// tip's controller supplies them; while no one does, nothing opens and the item is not used.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/handle.h"
#include "game/common/tip_def.h"
#include "protocolcommon/item_record.h"

namespace tavo {

struct TipOpeners {
  std::function<void(const ItemDataWrapper& item, EquipTip from, const TipParams& params)> open_item;
  std::function<bool(const ItemDataWrapper& item, EquipTip from)> use_at_once;
  std::function<void(int item_id)> open_ways;
  std::function<void(int item_id, int64_t num)> open_ways_to_buy;
  std::function<void(const std::string& text)> open_buy_text;
  std::function<void(std::string text, std::function<void()> ok, std::function<void()> cancel, std::string ok_label,
                     std::string cancel_label)>
      open_alert;
  std::function<void(ReplaceShowType type, int slot, std::optional<int> band)> open_replace;
};

namespace Tips {

// Holds the openers while the handle lasts; the latest supplier wins.
Handle Supply(TipOpeners openers);

// An item's tip; equipment gets the worn piece that it would replace beside it.
void OpenItem(const ItemDataWrapper& item, EquipTip from = EquipTip::FROM_NORMAL, const TipParams& params = {});
// Runs the first use or equip button of the item's tip. False when it has none.
bool DoubleClickUseItem(const ItemDataWrapper& item, EquipTip from);
// The ways to get an item, and the same with an offer to buy `num` of it.
void OpenGetStuffTip(int item_id);
void OpenGetNewStuffTip(int item_id, int64_t num = 1);
// The ways for a ready text: a reward mark that names the item, then the marks of its ways.
void OpenBuyTip(const std::string& text);
// The one shared confirmation. An empty label is the usual one.
void OpenAlert(std::string text, std::function<void()> ok, std::function<void()> cancel = {}, std::string ok_label = {},
               std::string cancel_label = {});
// The bag's pieces that can go into a slot. `band` narrows star souls to an order band.
void OpenReplaceEquip(ReplaceShowType type, int slot, std::optional<int> band = {});

}  // namespace Tips
}  // namespace tavo
