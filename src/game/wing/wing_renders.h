// What several wing pages draw alike: an attribute line, an illusion slot, and the red top-level text that stands in
// place of a raise button.
#pragma once

#include <memory>
#include <string>

#include "game/common/common_data_manager.h"
#include "game/widgets/top_level_text.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class UiNodes;
class XText;

// "name：" and the value of one attribute row.
class WingAttrRender : public Render<AttrRow> {
  void OnFlush(const AttrRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// One slot of an illusion type: its icon, grey at level 0, its level and a red dot when it can be raised. Its data
// is the type, its index the slot from 1.
class HuanhuaSlotRender : public Render<int> {
 public:
  explicit HuanhuaSlotRender(int slot) : slot_(slot) {}
  int Slot() const { return slot_; }

 private:
  void CreateChildCallBack() override;
  void OnFlush(const int& type) override;
  void OnSelectChange(bool selected) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  int slot_;
};

// Slot s of type t has icon number (t - 1) * 6 + s.
std::string HuanhuaIconName(int type, int slot);

// A row's selection: a frame of the common picture `name` over the whole row.
NodePtr FrameSelection(BaseRender& row, const std::string& name);

// Rows sorted by attribute type.
std::vector<AttrRow> SortedAttrRows(const AttrList& attrs);

}  // namespace tavo
