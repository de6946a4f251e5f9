// The role panel: a role's model with its equipment around it.
//
//   MainRoleInfoView panel;
//   Get("layout_role")->addChild(panel.CreateView())->setPosition(320, 280);
//   panel.SetRoleVo(RoleData::Instance().GetRoleVo());
#pragma once

#include "game/common/game_vo.h"
#include "game/item/base_cell.h"
#include "game/widgets/role_info_layout.h"
#include "gameui/widgets/owned_node.h"

namespace tavo {

class AnimateSprite;
class RoleDisplay;

// By itself it shows any role, through the lookup that its owner sets.
class RoleInfoView {
 public:
  using ShowType = RoleShowType;
  using Lookup = std::function<ItemRef(const EquipPos& entry)>;

  class EquipCell : public Render<EquipPos> {
   public:
    explicit EquipCell(RoleInfoView& panel);

    const std::optional<ItemDataWrapper>& GetCellData() const { return cell_.GetData(); }
    void SetRemind(bool remind);
    bool IsRemind() const { return is_remind_; }

   private:
    void OnFlush(const EquipPos& entry) override;

    const RoleInfoView& panel_;
    BaseCell cell_;
    bool is_remind_ = false;
  };

  RoleInfoView();
  virtual ~RoleInfoView();

  // These two count for CreateView.
  void SetShowType(ShowType type) { show_type_ = type; }
  void SetRoleDisplayOffsetPos(Vec2 offset) { role_display_offset_pos_ = offset; }
  // The view is 640 x 540 and anchored at its centre. The caller adds it to a node.
  std::shared_ptr<XLayout> CreateView();
  std::shared_ptr<XLayout> GetView() const { return view_.get(); }

  void ChangeShowType(ShowType type);
  // It keeps a copy.
  void SetRoleVo(const RoleVo& vo);
  void SetGetEquipData(Lookup lookup) { get_equip_data_func_ = std::move(lookup); }
  ItemRef GetEquipData(const EquipPos& entry) const;
  void FlushEquipGrid();
  EquipCell* GetEquipCell(int equip_slot) const;
  // The model's figure, or null before CreateView.
  RoleDisplay* GetRoleDisplay() const { return role_display_.get(); }

 protected:
  virtual void CreateViewCallBack() {}
  virtual void SelectCellCallBack(const EquipCell& cell);
  virtual void UpdateApperance();
  // Redraws the cells whose entry has that slot of that kind.
  void FlushSlot(std::optional<int> EquipPos::*kind, int slot);

  ShowType show_type_ = ShowType::BaseEquip;
  std::vector<std::unique_ptr<EquipCell>> equip_list_;
  std::unique_ptr<RoleDisplay> role_display_;
  std::optional<RoleVo> vo_;

 private:
  void CreateEquipGrid();

  OwnedNode<XLayout> view_;
  NodeRef<XLayout> equip_grid_;
  Lookup get_equip_data_func_;
  Vec2 role_display_offset_pos_;
};

// The main role's. It follows what the role wears, and puts a red dot where the bag holds something better. It asks
// the features that dress the role, by place; the first answer wins, and an entry that none answers for is empty.
class MainRoleInfoView : public RoleInfoView, private Listener {
 public:
  // What the main role wears at an entry of the panel (the worn equipment 10, the god furnace 20).
  using Worn = std::optional<ItemRef>(const EquipPos& entry);
  static HubList<int, Worn>& WornPieces();
  // Whether the bag holds a better piece for the entry (the god equipment 10, the worn equipment 20).
  using Better = std::optional<bool>(const EquipPos& entry);
  static HubList<int, Better>& BetterInBag();
  // What a feature dresses changed at a slot of one kind of entry; the panel redraws those cells.
  static constexpr Event<std::optional<int> EquipPos::*, int> WORN_CHANGE{"main_role_info_worn_change"};

  MainRoleInfoView();
  ~MainRoleInfoView() override;

  void FlushEquipRemind();
  // While the role window is open, lifts the weapon onto the frame, so that nothing cuts it off.
  void CheckWuqiSgin();
  // The lifted weapon, for the window to show and hide.
  const WeakNode<AnimateSprite>& GetWuqiSprite() const { return wuqi_sprite_; }

 private:
  void CreateViewCallBack() override;
  void SelectCellCallBack(const EquipCell& cell) override;
  void UpdateApperance() override;
  void Flush();

  WeakNode<AnimateSprite> wuqi_sprite_;
  Handle flush_timer_;
};

}  // namespace tavo
