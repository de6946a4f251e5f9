/*
 * Pairs labels with kinds of money and rewrites those whose kind matches a changed role attribute.
 * Add fills a label at once; from then on the constructor's listener passes attribute changes to
 * FlushMoney, where a kind without a label matches nothing.
 */
#include "game/widgets/money_bar.h"

#include "game/role/role_data.h"

namespace tavo {

MoneyBar::MoneyBar() {
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE,
           [this](const AttrChange& change) { FlushMoney(change.key, change.value); });
}

void MoneyBar::SetView(const UiNodes& nodes) {
  AddCoinText(nodes.FindNode<XText>("coin_txt"));
  AddBindCoinText(nodes.FindNode<XText>("bindcoin_txt"));
  AddGlodText(nodes.FindNode<XText>("gold_txt"));
  AddBindGoldText(nodes.FindNode<XText>("bindgold_txt"));
}

void MoneyBar::Add(OBJ_ATTR kind, const std::shared_ptr<XText>& text) {
  if (!text) return;
  text->setString(std::to_string(RoleData::Instance().GetAttr(kind)));
  texts_.emplace_back(kind, text);
}

void MoneyBar::OnFlush() const {
  for (const auto& [kind, text] : texts_) FlushMoney(kind, RoleData::Instance().GetAttr(kind));
}

void MoneyBar::FlushMoney(OBJ_ATTR kind, int64_t amount) const {
  for (const auto& [shown, text] : texts_) {
    // The label is tested again because it is held weakly and its node may have gone since Add.
    if (shown == kind && text) text->setString(std::to_string(amount));
  }
}

}  // namespace tavo
