// The controller of the tip windows, and the openers of the shared dialogs.
#pragma once

#include <functional>
#include <memory>

#include "base/singleton.h"
#include "config/award.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class Alert;
class DescTip;

// Where an item's tip is opened from, which decides its buttons.
// TODO(game/tip): the other sources.
enum class EquipTip { FROM_NORMAL, FROME_BROWSE_ROLE };

class TipCtrl : public Singleton<TipCtrl> {
 public:
  TipCtrl();
  ~TipCtrl();

  // The one shared confirmation. An empty label is the usual one.
  static void OpenAlert(std::string text, std::function<void()> ok, std::function<void()> cancel = {},
                        std::string ok_label = {}, std::string cancel_label = {});

  // TODO(game/tip): the tip of an item.
  static void OpenItem(const ItemDataWrapper&, EquipTip /*from*/ = EquipTip::FROM_NORMAL) {}
  // TODO(game/tip): the buy tip for a parameter that the server wrote.
  static void OpenBuyTip(const std::string& /*param*/) {}
  // TODO(game/tip): the tip that lists the ways to get an item.
  static void OpenGetStuffTip(int /*item_id*/) {}
  // TODO(game/tip): the tip that offers to buy it.
  static void OpenGetNewStuffTip(int /*item_id*/, int64_t /*num*/) {}

 private:
  std::unique_ptr<DescTip> desc_tip_;
  std::unique_ptr<Alert> alert_;
};

}  // namespace tavo
