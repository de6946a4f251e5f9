// The windows that turn one bag item into another: the synthesis window (one material for a product, by groups of
// recipes) and the decompose window (an item into what it yields).
#pragma once

#include "config/client_global_cfg.h"
#include "game/common/base_view.h"

namespace tavo {

// The level an item asks for, as a row shows it under its cell: the circle when there is one, else the level, and
// nothing for an item that asks for neither.
std::string ItemLevelText(int item_id);

class ItemSynthesisView : public BaseView {
 public:
  class TypeItem;
  class SynthesisItem;
  struct Group {
    std::string name;
    int index = 1;  // Its place in the type's full `group_list`, from 1.
  };

  explicit ItemSynthesisView(ViewNode& view_def);
  ~ItemSynthesisView() override;

  // Takes effect at the next build.
  void SetSynthesisType(ITEM_SYNTHESIS_TYPES type) { synthesis_type_ = type; }
  // The groups whose condition holds, in the order of the full list.
  std::vector<Group> GetTypeDataList() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override { select_index_ = 1; }
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams& params) override;
  void FlushList();
  void FlushTypeList();
  void FlushBottom();
  void OnSelectSynthesisType(TypeItem& row, int index);
  bool GroupRemind(int group_index) const;

  Built<Ui> ui_{this};
  ITEM_SYNTHESIS_TYPES synthesis_type_ = ITEM_SYNTHESIS_TYPES::FUWEN;
  int select_index_ = 1;  // A group of the full list, from 1.
};

class EquipDecomposeView : public BaseView {
 public:
  class DecomposeItem;

  explicit EquipDecomposeView(ViewNode& view_def);
  ~EquipDecomposeView() override;

  // Takes effect at the next flush.
  void SetDecomposeType(EQUIP_DECOMPOSE_TYPES type) { decompose_type_ = type; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override { FlushList(); }
  void FlushList();

  Built<Ui> ui_{this};
  EQUIP_DECOMPOSE_TYPES decompose_type_ = EQUIP_DECOMPOSE_TYPES::GOD_EQUIP;
};

}  // namespace tavo
