/*
 * Lays a grid of equipment cells over a role's model, and builds the main role's panel on top of
 * that. GetEquipPos gives the cells' places, and a replaceable lookup finds the piece for each one
 * when it is drawn, so the panel itself keeps no equipment. CreateView builds the figure and the
 * grid, then calls CreateViewCallBack, where the main role's panel binds its events. Changes in
 * worn pieces redraw just the matching cells. The main role's weapon may live on the window frame
 * instead of inside the panel, so it is tracked and removed separately.
 */
#include "game/widgets/role_info_view.h"

#include "base/timer_quest.h"
#include "game/bag/bag_data.h"
#include "game/common/tip_openers.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/role/role_data.h"
#include "game/scene/role_display.h"
#include "gameui/xui.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr Size kPanelSize = {640, 540};
constexpr Size kCellSize = {80, 92};
constexpr Size kCellGap = {15, 5};
constexpr int kGridSide = 7;
constexpr float kModelScale = 0.8f;

// The bottom-left corner of a place, both counted from 1.
Vec2 CellCorner(int col, int row) {
  // Cells repeat every 95 across and every 97 up, so column 7, row 6 starts at (570, 485).
  return {static_cast<float>(col - 1) * (kCellSize.width + kCellGap.width),
          static_cast<float>(row - 1) * (kCellSize.height + kCellGap.height)};
}

// A feature may answer with a null piece, which ends the search for a slot it knows to be bare. No
// answer at all becomes the same null here, so the cell is drawn empty either way.
ItemRef WornByMainRole(const EquipPos& entry) {
  return MainRoleInfoView::WornPieces().FirstAnswer(entry).value_or(nullptr);
}

}  // namespace

// --- EquipCell

RoleInfoView::EquipCell::EquipCell(RoleInfoView& panel)
    : panel_(panel), cell_({.x = 40, .y = 52, .parent = GetView()}, 10) {
  SetContentSize(kCellSize);
  SetIsUseStepCalc(true);
  // The cell's own tips are off because the tap goes to the panel's virtual SelectCellCallBack,
  // which picks what to open. The panel owns its cells, so the captured reference outlives them.
  cell_.SetIsShowTips(false);
  cell_.SetClickCallBack([this, &panel] { panel.SelectCellCallBack(*this); });
}

void RoleInfoView::EquipCell::SetRemind(bool remind) {
  is_remind_ = remind;
  cell_.SetRemind(remind);
}

void RoleInfoView::EquipCell::OnFlush(const EquipPos& entry) {
  if (entry.cell_img)
    cell_.SetSkinStyle(
        {.bg_ta = ResPath::GetEquipImg(*entry.cell_img), .bg_ta2 = ResPath::GetEquipWord(*entry.cell_img)});
  const ItemRef piece = panel_.GetEquipData(entry);
  cell_.SetData(piece);
  // The cell may have served an entry with a picture before.
  if (!entry.cell_img) cell_.SetNoIconImgVis(false);
  cell_.MakeGray(false);
  cell_.SetBindIconVisible(false);
  cell_.SetAddIconPath(!piece && entry.is_add);
  if (!entry.cell_bg.empty()) cell_.SetCellBg(entry.cell_bg);
  // An empty cell counts as level 0, and level 0 writes an empty text, which clears the number of
  // a piece shown here before.
  const int level = piece ? piece->strengthen_level : 0;
  cell_.SetRightTopNumText(level > 0 ? "+" + std::to_string(level) : "", COLOR3B::GREEN, true);
}

// --- RoleInfoView

RoleInfoView::RoleInfoView() { view_ = XUI::CreateLayout({}, kPanelSize); }

// Defined here because the header only declares RoleDisplay, and destroying the unique_ptr needs
// the whole type.
RoleInfoView::~RoleInfoView() = default;

std::shared_ptr<XLayout> RoleInfoView::CreateView() {
  // The figure doubles as the mark that the view is built: a second call returns the same view and
  // neither rebuilds the grid nor binds the events again.
  if (role_display_) return GetView();
  role_display_ = std::make_unique<RoleDisplay>(GetView(), -1);
  role_display_->SetPosition(kPanelSize.Center() + Vec2(0, 80) + role_display_offset_pos_);
  role_display_->SetScale(kModelScale);
  // A SetRoleVo that came before the figure existed only stored its copy, so it is applied now.
  if (vo_) role_display_->SetRoleVo(*vo_);
  CreateEquipGrid();
  CreateViewCallBack();
  return GetView();
}

void RoleInfoView::ChangeShowType(ShowType type) {
  show_type_ = type;
  CreateEquipGrid();
}

void RoleInfoView::CreateEquipGrid() {
  if (!equip_grid_) {
    // The corner of cell (7, 7) is (570, 582), so the grid measures 650 x 674 and reaches beyond
    // the 640 x 540 panel.
    const Vec2 last = CellCorner(kGridSide, kGridSide);
    equip_grid_ = view_->addChild(XLayout::create(last.x + kCellSize.width, last.y + kCellSize.height), 99, 99);
    XUI::Align(equip_grid_.get(), XUI::CENTER_BOTTOM, Vec2(kPanelSize.width / 2, 2));
  }
  const std::vector<EquipPos>& entries = GetEquipPos(show_type_);
  // Cells are reused by position. Going from BaseEquip with 14 entries to Rexue with 8 destroys
  // the last six; going on to Shashen with 20 adds twelve null places, filled below. A pointer
  // from GetEquipCell may therefore dangle after a change of type.
  equip_list_.resize(entries.size());
  for (int i = 0; const EquipPos& entry : entries) {
    std::unique_ptr<EquipCell>& cell = equip_list_[i];
    if (!cell) {
      cell = std::make_unique<EquipCell>(*this);
      equip_grid_->addChild(cell->GetView());
    }
    cell->SetIndex(i++);
    cell->SetPosition(CellCorner(entry.cell_col, entry.cell_row));
    // The dot belonged to the entry shown here before. It stays off until FlushEquipRemind gets an
    // answer for the new entry.
    cell->SetRemind(false);
    cell->SetData(entry);
  }
}

void RoleInfoView::SetRoleVo(const RoleVo& vo) {
  vo_ = vo;
  UpdateApperance();
}

void RoleInfoView::UpdateApperance() {
  if (role_display_ && vo_) role_display_->SetRoleVo(*vo_);
}

ItemRef RoleInfoView::GetEquipData(const EquipPos& entry) const {
  return get_equip_data_func_ ? get_equip_data_func_(entry) : nullptr;
}

void RoleInfoView::FlushEquipGrid() {
  for (const auto& cell : equip_list_) cell->Flush();
}

// `kind` chooses which of the three slot numbers to compare, so worn slot 3 and killing-god slot 3
// stay apart. An entry without that kind holds an empty optional, which equals no number.
void RoleInfoView::FlushSlot(std::optional<int> EquipPos::*kind, int slot) {
  for (const auto& cell : equip_list_) {
    if ((*cell->GetData()).*kind == slot) cell->Flush();
  }
}

// Looks at equip_slot alone, so on the Shashen and Soaring pages, whose entries have none, the
// answer is null.
RoleInfoView::EquipCell* RoleInfoView::GetEquipCell(int equip_slot) const {
  for (const auto& cell : equip_list_) {
    if (cell->GetData()->equip_slot == equip_slot) return cell.get();
  }
  return nullptr;
}

void RoleInfoView::SelectCellCallBack(const EquipCell& cell) {
  const ItemRef piece = GetEquipData(*cell.GetData());
  if (!piece) return;
  // A copy, because the profession of the role on show is written into it for the tip and the worn
  // piece must stay as it is.
  ItemDataWrapper shown = *piece;
  if (vo_) shown.pro = static_cast<int>(vo_->attr.Get(OBJ_ATTR::ACTOR_PROF));
  Tips::OpenItem(shown, EquipTip::FROM_NORMAL);
}

// --- MainRoleInfoView

HubList<int, MainRoleInfoView::Worn>& MainRoleInfoView::WornPieces() {
  // Made on first use, so a feature that registers during static initialisation finds the list
  // ready.
  static HubList<int, Worn> list;
  return list;
}

HubList<int, MainRoleInfoView::Better>& MainRoleInfoView::BetterInBag() {
  static HubList<int, Better> list;
  return list;
}

MainRoleInfoView::MainRoleInfoView() { SetGetEquipData(WornByMainRole); }

MainRoleInfoView::~MainRoleInfoView() {
  // The lifted weapon hangs on the window frame, so it would not go away with the panel's own
  // nodes.
  if (wuqi_sprite_) wuqi_sprite_->removeFromParent();
}

void MainRoleInfoView::CreateViewCallBack() {
  Flush();
  Bind(WORN_CHANGE, [this](std::optional<int> EquipPos::*kind, int slot) {
    FlushSlot(kind, slot);
    if (kind != &EquipPos::gf_equip_slot) Flush();
  });
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE, [this](const AttrChange& change) {
    // The panel holds a copy of the role's data, so a changed look has to be copied in again.
    // Before the first SetRoleVo there is nothing to renew.
    if (vo_ && RoleData::IsAppearanceAttrKey(change.key)) SetRoleVo(RoleData::Instance().GetRoleVo());
    if (change.key == OBJ_ATTR::CREATURE_LEVEL || change.key == OBJ_ATTR::ACTOR_CIRCLE) Flush();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] { Flush(); });
}

// A burst of changes costs one search of the bag.
void MainRoleInfoView::Flush() {
  if (!flush_timer_) flush_timer_ = GlobalTimerQuest().AddDelayTimer([this] { FlushEquipRemind(); }, 0.1);
}

void MainRoleInfoView::FlushEquipRemind() {
  if (IS_ON_CROSSSERVER) return;
  for (const auto& cell : equip_list_) {
    // Three outcomes: true lights the dot, false puts it out, and no answer leaves it as it was.
    if (const std::optional<bool> better = BetterInBag().FirstAnswer(*cell->GetData())) cell->SetRemind(*better);
  }
}

void MainRoleInfoView::SelectCellCallBack(const EquipCell& cell) {
  const EquipPos entry = *cell.GetData();
  // A worn piece comes first: even with a red dot on its cell, the tap opens the piece's tip. The
  // dot and the link count only for an empty cell.
  if (const std::optional<ItemDataWrapper> piece = cell.GetCellData()) {
    const bool is_god_equip = entry.equip_slot && (show_type_ == ShowType::Chuanshi || show_type_ == ShowType::Rexue);
    Tips::OpenItem(*piece, is_god_equip ? EquipTip::FROM_ROlE_NEWREXUE_EQUIP : EquipTip::FROM_BAG_EQUIP);
  } else if (cell.IsRemind()) {
    entry.equip_slot ? Tips::OpenReplaceEquip(ReplaceShowType::BasicEquipment, *entry.equip_slot)
                     : Tips::OpenReplaceEquip(ReplaceShowType::ShashenEquip, *entry.shashen_slot);
  } else if (!entry.open_view.empty()) {
    ViewDef(entry.open_view).Open();
  }
}

void MainRoleInfoView::UpdateApperance() {
  // The figure is dressed first, since that decides which weapon layer there is to lift.
  RoleInfoView::UpdateApperance();
  CheckWuqiSgin();
}

void MainRoleInfoView::CheckWuqiSgin() {
  if (!role_display_ || !ViewDef("Role").IsOpen()) return;
  const std::shared_ptr<AnimateSprite> weapon = role_display_->LendLayer(InnerLayerType::WuqiUp);
  if (weapon && weapon != wuqi_sprite_.lock()) {
    if (WindowFrame* frame = ViewManager::Instance().frame()) frame->Lift(weapon);
    // Off the figure, the sprite no longer takes on the figure's scale, so it is given the same
    // one.
    weapon->setScale(kModelScale);
  }
  wuqi_sprite_ = weapon;
}

}  // namespace tavo
