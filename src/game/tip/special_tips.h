// Two display windows of the tips: the suit skill of handed-down god equipment, with a looping demonstration, and the
// animated model of a special item that stands beside its tip.
#pragma once

#include "game/common/base_view.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class SkillSpecialTip : public BaseView {
 public:
  SkillSpecialTip();
  ~SkillSpecialTip() override;

  void SetData(int suit_type, int equip_slot);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  // Shows the skill icon of that item; none for 0.
  void FlushIcon(int item_id);
  void PlayDemo();

  Built<Ui> ui_{this};
  int suit_type_ = 0;
  int equip_slot_ = 0;
  int select_skill_id_ = 0;
  int select_skill_lv_ = 0;
};

class SpecialEquipTip : public BaseView {
 public:
  SpecialEquipTip();
  ~SpecialEquipTip() override;

  void SetTipData(const ItemDataWrapper& data);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;

  Built<Ui> ui_{this};
  std::optional<ItemDataWrapper> data_;
};

}  // namespace tavo
