// Keeps labels of a screen on the role's four kinds of money.
#pragma once

#include "base/listener.h"
#include "gameui/ui_nodes.h"
#include "protocolcommon/obj_attr.h"

namespace tavo {

class MoneyBar : private Listener {
 public:
  MoneyBar();

  // Takes those of coin_txt, bindcoin_txt, gold_txt and bindgold_txt that the layout has.
  void SetView(const UiNodes& nodes);
  void AddCoinText(const std::shared_ptr<XText>& text) { Add(OBJ_ATTR::ACTOR_COIN, text); }
  void AddBindCoinText(const std::shared_ptr<XText>& text) { Add(OBJ_ATTR::ACTOR_BIND_COIN, text); }
  void AddGlodText(const std::shared_ptr<XText>& text) { Add(OBJ_ATTR::ACTOR_GOLD, text); }
  void AddBindGoldText(const std::shared_ptr<XText>& text) { Add(OBJ_ATTR::ACTOR_BIND_GOLD, text); }
  // The labels keep what they show.
  void CleanList() { texts_.clear(); }

  // Shows the role's amounts again.
  void OnFlush() const;
  // Shows another amount of one kind, until that next changes.
  void FlushMoney(OBJ_ATTR kind, int64_t amount) const;

 private:
  void Add(OBJ_ATTR kind, const std::shared_ptr<XText>& text);

  std::vector<std::pair<OBJ_ATTR, WeakNode<XText>>> texts_;
};

}  // namespace tavo
