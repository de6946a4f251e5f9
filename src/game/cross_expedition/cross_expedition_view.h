// The magic equipment page that the expedition puts below the role info page: each slot with its synthesis order and
// enchant level.
#pragma once

#include <map>

#include "game/common/sub_view.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class XImage;
class XRichText;

struct MagicEquipLists {
  const std::map<int, int>* orders = nullptr;  // by slot from 1
  const std::map<int, int>* levels = nullptr;
};

class MagicEquipItem : public Render<MagicEquipLists> {
 public:
  MagicEquipItem(int slot, Size size);

  // The tip's item and record, for the slot's order as the lists give it.
  void OpenTip() const;

 private:
  void OnFlush(const MagicEquipLists& lists) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  int slot_;
  std::shared_ptr<XImage> icon_;
  std::shared_ptr<XImage> badge_;
  std::shared_ptr<XRichText> order_digits_;
  std::shared_ptr<XRichText> level_digits_;
};

class CrossExpeditionMagicEquipView : public SubView {
 public:
  CrossExpeditionMagicEquipView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

}  // namespace tavo
