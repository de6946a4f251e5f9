/*
 * Runs the tabs that upgrade and advance kill-array pieces, advance wing pieces and compose
 * battle-pet gear. The kill-array and wing tabs share a base with a two-page tab bar over a list
 * of slots. Selecting a row passes its slot to the page beside the list, through ReXueGodEquipData
 * for the kill array and by a direct call for wings. That page looks up the worn piece and its
 * next step, and sends the request. Events from equipment, wings, bag and role redraw what is
 * open; the pet tab keeps its own rows and selection.
 */
#include "game/rexue_god_equip/rexue_fuzhuang_views.h"

#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "core/render_unit.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/rexue_god_equip/rexue_god_equip_ctrl.h"
#include "game/rexue_god_equip/rexue_god_equip_strings.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/compose_panel.h"
#include "game/widgets/cost_line.h"
#include "game/wing/wing_data.h"
#include "game/zhanjiang/zhanjiang_ctrl.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr int kLoopEffect = 2133;
// Master slots are numbered from 1 to this and lie on consecutive equip slots from
// itKillArrayShaPos on.
constexpr int kMasterSlots = 4;
constexpr std::array<int, 3> kResultEffects{208, 209, 210};  // rose, stayed, fell

ItemRef WornAt(int equip_slot) { return EquipData::Instance().GetEquipDataBySolt(equip_slot); }

// An empty slot and a piece without an order type both count as order 1.
int OrderOf(const ItemRef& piece) { return piece ? ItemData::GetItemConfig(piece->item_id).orderType.value_or(1) : 1; }

ComposeRole Role() { return ComposeRole::Current(); }

// The step that follows the worn piece. An empty slot is looked up as item 0, which finds the step
// that makes the first piece, if the table has one. Null without the table or a matching row.
const EquipComposeRow* AdvanceRow(int equip_slot) {
  const auto table = ReXueGodEquipData::Instance().GetMasterWithSynthesisCfg();
  const ItemRef worn = WornAt(equip_slot);
  return table ? table->Find(equip_slot, worn ? worn->item_id : 0) : nullptr;
}

// A null row is refused, so callers may pass AdvanceRow's result straight in. OnAdvance leaves the
// cost out here and checks it separately afterwards.
bool AdvanceAllowed(const EquipComposeRow* row, bool with_cost = true) {
  return row && row->AdvanceOpen(Role()) && (!with_cost || BagData::CheckConsumesCount(row->consume));
}

// Whether the master slot's next level may be attempted now, cost and circle included.
bool UpgradeAllowed(int slot) {
  // Slot 3 is the piece worn at itKillArrayShaPos + 2.
  const ItemRef piece = WornAt(EquipSlot::itKillArrayShaPos + slot - 1);
  if (!piece) return false;
  const int next = ReXueGodEquipData::GetMasterLevelBySlot(slot) + 1;
  const std::optional<DominateLevel> row = ReXueGodEquipData::GetMasterLevelData(slot, next);
  const std::optional<int> needed = ReXueGodEquipData::GetMasterOpenDay(slot, next);
  // The value from GetMasterOpenDay is compared with the piece's order, not with a day: a level
  // that needs 4 is refused to a piece of order 3. A row without a circle is refused as well.
  return row && needed && *needed <= OrderOf(piece) && row->circle && *row->circle <= Role().circle &&
         BagData::CheckConsumesCount(row->consumes);
}

// Shows a power figure, rolling to the new value only while the same thing stays selected. If slot
// 1 goes from 100 to 150 the figure animates; a switch to slot 2 stops any running animation and
// sets the value at once, since the difference between two slots is no gain. An empty shown_for
// matches no key, so a first value is set at once too.
void PlacePower(FightPowerView& power, std::optional<int>& shown_for, int key, int64_t value) {
  if (shown_for == key) return power.SetNumber(value, true);
  power.StopAnimation();
  power.SetNumber(value);
  shown_for = key;
}

// The fixed look of an empty kill-array cell.
void ShowEmptyKillArray(BaseCell& cell, int row_index) {
  // Rows count from 1, MasterEquipPos from 0.
  const int picture = ReXueGodEquipData::MasterEquipPos[row_index - 1].cell_img;
  cell.SetSkinStyle({.bg_ta = ResPath::GetEquipImg(picture), .bg_ta2 = ResPath::GetEquipWord(picture)});
  cell.SetNoIconImgVis(true);
}

void ShowHelp(const char* title, const char* content) { DescTip::Instance().SetContent(content, title); }

}  // namespace

// One row of a four-slot list; its tab says what it shows.
class FuzhuangRowRender : public Render<FuzhuangRow> {
 public:
  // The row keeps a reference to its tab, and the callback captures the tab as well, so a row must
  // not outlive the tab that owns the list.
  explicit FuzhuangRowRender(const RexueSlotTabView& owner,
                             std::function<void(FuzhuangRowRender&, const FuzhuangRow&)> show)
      : owner_(owner), show_(std::move(show)) {}

  ActBaseCell& Cell() { return cell_; }
  // The dot is made when it is first needed, so a row that has never had one skips the work. Once
  // made, it is kept and merely shown or hidden.
  void SetDot(bool shown) {
    if (!dot_made_ && !shown) return;
    if (!dot_made_) {
      XUI::AddRemingTip(GetView(), {.position = Vec2{GetView()->getContentSize().width - 20,
                                                     GetView()->getContentSize().height - 15}});
      dot_made_ = true;
    }
    XUI::UpdateReimd(GetView(), shown);
  }

 private:
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.SetCellSpecialBg(ResPath::GetCommon("cell_100"));
    // The cell neither shows tips nor takes events, leaving the tap to the row's selection.
    cell_.SetIsShowTips(false);
    cell_.SetEventEnabled(false);
    XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  }
  // The row draws nothing itself: the callback leads to the owning tab's ShowRow, which fills the
  // row in its own way.
  void OnFlush(const FuzhuangRow& row) override { show_(*this, row); }
  NodePtr CreateSelectEffect() override {
    const std::string path = ResPath::GetCommon("img9_316_select");
    return owner_.WiderRows() ? RowFrame(path, {4, 4}, {1, 0}) : RowFrame(path);
  }

  const RexueSlotTabView& owner_;
  std::function<void(FuzhuangRowRender&, const FuzhuangRow&)> show_;
  ActBaseCell cell_;
  bool dot_made_ = false;
};

// --- The tab of two pages and four slots

struct RexueSlotTabView::Ui {
  Tabbar tabs;
  GridScroll<FuzhuangRowRender> list;
};

// The page nodes are kept as plain pointers, so they must outlive the view. Their order is the
// order of the tabs.
RexueSlotTabView::RexueSlotTabView(ViewNode& view_def, std::array<ViewNode*, 2> pages)
    : SubView(view_def), pages_(pages) {
  config_tab_ = {{"rexue_god_equip_ui_cfg", 7}};
  texture_path_list_ = {"res/xui/equipbg.png", "res/xui/rexue.png"};
}

RexueSlotTabView::~RexueSlotTabView() = default;

void RexueSlotTabView::LoadCallBack() {
  std::vector<std::string> names;
  for (const ViewNode* page : pages_) names.push_back(page->name);
  ui_->tabs.CreateWithNameList(Ph("ph_tabbar"), names, [this](int position) { OnTab(position); },
                               {.path = ResPath::GetCommon("toggle_125"), .font_size = 25, .space_interval = 2});
  const Placeholder& row = Ph("ph_item");
  Placeholder spot = Ph("ph_list");
  // The list is widened once, at load, so a derived tab has to set wider_rows_ before that, as the
  // wing tab does in its constructor.
  if (wider_rows_) spot.w += 10;
  ui_->list.Create(spot, {.row = row.record, .line_dis = row.h + 2, .zorder = 99}, [this] {
    return std::make_unique<FuzhuangRowRender>(
        *this, [this](FuzhuangRowRender& render, const FuzhuangRow& entry) { ShowRow(render, entry); });
  });
  ui_->list.SetSelectCallBack([this](FuzhuangRowRender& render) {
    // select_index_ counts from 1 while the list counts from 0. It is kept across reloads so that
    // the same row can be selected again.
    select_index_ = render.GetIndex() + 1;
    OnRowSelected(render.GetData() ? &*render.GetData() : nullptr);
  });
  // Reminders can change while the tab is closed or not yet built, when there is no tab bar to
  // mark; ShowIndexCallBack brings the dots up to date on the next showing.
  Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string&, int) {
    if (IsOpen() && IsLoaded()) FlushRemind();
  });
}

// Makes sure that a page is open before the list is filled, because the rows and their dots depend
// on which page that is. If no page is open, the first that can open is opened; if none can, the
// whole tab closes and nothing is drawn.
void RexueSlotTabView::ShowIndexCallBack(int) {
  FlushTabs();
  bool any_open = std::ranges::any_of(pages_, [](const ViewNode* page) { return page->IsOpen(); });
  if (!any_open) {
    const auto first = std::ranges::find_if(pages_, [](const ViewNode* page) { return page->CanOpen(); });
    if (first == pages_.end()) return Close();
    (*first)->Open();
    // Opening a page here happens after the bar was drawn, so the bar is drawn again to mark that
    // page.
    FlushTabs();
  }
  Flush();
}

// Marks the open page's tab and hides the tabs whose page cannot open. With no page open the bar's
// mark is left where it is.
void RexueSlotTabView::FlushTabs() {
  for (int i = 0; i < std::ssize(pages_); ++i) {
    if (pages_[i]->IsOpen()) ui_->tabs.ChangeToIndex(i);
    ui_->tabs.SetToggleVisible(i, pages_[i]->CanOpen());
  }
  FlushRemind();
}

void RexueSlotTabView::FlushRemind() {
  const Placeholder& bar = Ph("ph_tabbar");
  for (int i = 0; i < std::ssize(pages_); ++i) {
    if (pages_[i]->remind_name.empty()) continue;
    // On a cross server the dots stay off even while the reminder's count is above 0.
    const bool shown = RemindManager::Instance().GetRemind(pages_[i]->remind_name) > 0 && !IS_ON_CROSSSERVER;
    ui_->tabs.SetRemindByIndex(i, shown, Vec2{bar.w - 20, bar.h - 15});
  }
}

// The bar is set from the page that is open after the call, not from the tapped position, so that
// if the tapped page did not open, the bar still matches what is shown. The flush then reloads the
// rows for that page.
void RexueSlotTabView::OnTab(int position) {
  pages_[position]->Open();
  for (int i = 0; i < std::ssize(pages_); ++i) {
    if (pages_[i]->IsOpen()) {
      ui_->tabs.ChangeToIndex(i);
      break;
    }
  }
  Flush();
}

void RexueSlotTabView::OnFlush(const FlushParams&) { ReloadList(); }

void RexueSlotTabView::ReloadList() {
  ui_->list.SetDataList(Rows());
  ui_->list.JumpToTop();
  // The selection is kept within the new list: index 4 with three rows left selects the third. An
  // empty list selects nothing. Selecting also runs the select callback, which hands the slot to
  // the page beside the list.
  if (ui_->list.GetCount() > 0) ui_->list.SelectItemByIndex(std::clamp(select_index_, 1, ui_->list.GetCount()) - 1);
}

// --- The kill-array master

MasterWithView::MasterWithView()
    : RexueSlotTabView(ViewDef("RexueGodEquip#ReXueFuzhuang#MasterWith"),
                       {&ViewDef("RexueGodEquip#ReXueFuzhuang#MasterWith#Upgrade"),
                        &ViewDef("RexueGodEquip#ReXueFuzhuang#MasterWith#Advanced")}),
      upgrade_(std::make_unique<MasterWithUpgView>()),
      advanced_(std::make_unique<MasterWithAvdView>()) {
  // These events are bound in the constructor, so they can arrive before the widgets exist or
  // while the tab is closed; the guard drops them then, and the next showing flushes anyway.
  const auto refresh = [this] {
    if (IsOpen() && IsLoaded()) Flush();
  };
  AddEvent(EquipData::Instance(), EquipData::CHANGE_ONE_EQUIP, [refresh](const EquipChange&) { refresh(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [refresh](const BagNotice&) { refresh(); });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_CIRCLE),
           [refresh](const AttrChange&) { refresh(); });
}

MasterWithView::~MasterWithView() = default;

void MasterWithView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void MasterWithView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

std::vector<FuzhuangRow> MasterWithView::Rows() const {
  std::vector<FuzhuangRow> rows;
  for (int i = 0; i < std::ssize(ReXueGodEquipData::MasterEquipPos); ++i) {
    // Two numbers travel with a row: index, the master slot from 1, for the level lookups, and
    // slot, the equip slot, for the worn piece and its advance step. They are not interchangeable.
    rows.push_back({.index = i + 1, .slot = ReXueGodEquipData::MasterEquipPos[i].equip_slot});
  }
  return rows;
}

void MasterWithView::OnRowSelected(const FuzhuangRow* row) {
  // The chosen equip slot is shared through ReXueGodEquipData, where both pages read it. Without a
  // row it is cleared, and both pages fall back on the first kill-array slot.
  ReXueGodEquipData::Instance().SetMastWithGrainData(row ? std::optional(row->slot) : std::nullopt);
}

void MasterWithView::ShowRow(FuzhuangRowRender& render, const FuzhuangRow& row) const {
  // pages_[1] is the advance page. The dot answers for the open page, so the same piece can have a
  // dot on one page and none on the other.
  const bool advancing = pages_[1]->IsOpen();
  render.SetDot(advancing ? AdvanceAllowed(AdvanceRow(row.slot)) : UpgradeAllowed(row.index));
  const ItemRef worn = WornAt(row.slot);
  ActBaseCell& cell = render.Cell();
  cell.SetData(worn);
  if (worn) {
    cell.SetRightBottomText(ReXueGodEquipData::GetMasterRichTextLevelBySlot(row.index));
    render.SetRichText("rich_1", ItemData::GetItemNameRich(worn->item_id, 18), 18);
  } else {
    // The empty look goes on after SetData, which is called with an empty piece as well, so that
    // it is the last thing set on the cell.
    ShowEmptyKillArray(cell, row.index);
    // Rows are redrawn for new data, so the name of a piece taken off has to be cleared.
    render.SetRichText("rich_1", "", 18);
  }
}

// One attribute of a level, or "无" on an empty list.
class MasterAttrRender : public Render<std::optional<AttrRow>> {
  void OnFlush(const std::optional<AttrRow>& row) override {
    const auto text = Get<XRichText>("rich_text");
    if (!row) {
      SetRichText("rich_text", Language::ReXueGodEquip::NoAttr, 20);
      XUI::RichTextSetCenter(text);
      return;
    }
    // A row that showed "无" before is left-aligned again, in line with the rows below it.
    XUI::RichTextSetLeft(text);
    SetRichText("rich_text",
                Format("{color;%s;%s: }{color;%s;%s}", C3b2Str(COLOR3B::WHITE), row->type_str, C3b2Str(COLOR3B::GREEN),
                       row->value_str),
                20);
  }
};

struct MasterWithUpgView::Ui {
  ActBaseCell cell;
  FightPowerView power;
  // The slot whose power the figure shows: a figure made anew has shown none, so its first value is set at once.
  std::optional<int> power_slot;
  ListView<MasterAttrRender> now;
  ListView<MasterAttrRender> next;
};

MasterWithUpgView::MasterWithUpgView() : SubView(ViewDef("RexueGodEquip#ReXueFuzhuang#MasterWith#Upgrade")) {
  config_tab_ = {{"rexue_god_equip_ui_cfg", 15}};
  texture_path_list_ = {"res/xui/equipbg.png", "res/xui/rexue.png"};
}

MasterWithUpgView::~MasterWithUpgView() = default;

void MasterWithUpgView::LoadCallBack() {
  ui_->cell.PlaceAt(Ph("ph_cell"));
  ui_->power.Create(Ph("ph_power"));
  const LayoutPtr row = Ph("ph_arrt_item").record;
  ui_->now.Create(Ph("ph_now_list"), {.row = row});
  ui_->next.Create(Ph("ph_next_list"), {.row = row});
  OnClick("btn_upg", [this] { OnUpgrade(); });
  OnClick("btn_system_tip",
          [] { ShowHelp(Language::ReXueGodEquip::MasterWithUpgTitle, Language::ReXueGodEquip::MasterWithUpgContent); });
  // The slot is read again before the flush, because MASTER_WITH can mean that another row was
  // chosen. A change of circle leaves the slot alone, so its handler below only flushes.
  const auto take = [this] {
    if (!IsOpen() || !IsLoaded()) return;
    TakeSlot();
    Flush();
  };
  AddEvent(ReXueGodEquipData::Instance(), ReXueGodEquipData::MASTER_WITH, take);
  AddEvent(EquipData::Instance(), EquipData::CHANGE_ONE_EQUIP, [take](const EquipChange&) { take(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [take](const BagNotice&) { take(); });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_CIRCLE), [this](const AttrChange&) {
    if (IsOpen() && IsLoaded()) Flush();
  });
  AddEvent(ReXueGodEquipData::Instance(), ReXueGodEquipData::MASTER_WITH_RESULT, [this](int code) {
    if (!IsOpen() || !IsLoaded()) return;
    // Codes 1 to 3 pick from kResultEffects, so code 2 plays 209; any other code plays the first.
    const int effect = code >= 1 && code <= 3 ? kResultEffects[code - 1] : kResultEffects[0];
    const Placeholder& spot = Ph("ph_result_eff");
    RenderUnit::PlayEffectOnce(effect, spot.parent.get(), {.position = spot.Position(), .zorder = 50});
  });
}

void MasterWithUpgView::TakeSlot() {
  const std::optional<int> equip_slot = ReXueGodEquipData::Instance().GetMastWithGrainData();
  // Turns the shared equip slot into a master slot: itKillArrayShaPos + 2 gives 3. With nothing
  // chosen, or a result outside 1 to 4, slot 1 is used, so slot_ can be passed to the level
  // lookups unchecked.
  const int slot = equip_slot ? *equip_slot - EquipSlot::itKillArrayShaPos + 1 : 1;
  slot_ = slot >= 1 && slot <= kMasterSlots ? slot : 1;
}

void MasterWithUpgView::OnFlush(const FlushParams&) {
  const ItemRef piece = WornAt(EquipSlot::itKillArrayShaPos + slot_ - 1);
  ui_->cell.SetData(piece);
  const int level = ReXueGodEquipData::GetMasterLevelBySlot(slot_);
  // Both lists start with a single empty entry, which the row draws as the no-attribute text. It
  // stays when no piece is worn or when that side has no attributes.
  std::vector<std::optional<AttrRow>> now{std::nullopt};
  std::vector<std::optional<AttrRow>> next{std::nullopt};
  if (piece) {
    // A level without attribute data becomes two empty lists, which fill leaves alone.
    const MasterAttrs attrs = ReXueGodEquipData::GetMasterAttr(slot_, level).value_or(MasterAttrs{});
    const auto fill = [](std::vector<std::optional<AttrRow>>& rows, const AttrList& list) {
      if (list.empty()) return;
      // The empty entry is removed first, or the no-attribute text would stand above the real
      // rows.
      rows.clear();
      for (const AttrRow& row : RoleData::FormatRoleAttrStr(list)) rows.push_back(row);
    };
    fill(now, attrs.now);
    fill(next, attrs.next);
  }
  ui_->now.SetDataList(now);
  ui_->next.SetDataList(next);
  // Keyed by slot, so the figure rolls after an upgrade and jumps when another row is selected.
  PlacePower(ui_->power, ui_->power_slot, slot_, ReXueGodEquipData::GetMasterLevelPower(slot_));

  std::string cost;
  bool enabled = false;
  if (piece) {
    cost = ReXueGodEquipData::GetMasterRichText(slot_, level + 1).value_or("");
    const std::optional<DominateLevel> row = ReXueGodEquipData::GetMasterLevelData(slot_, level + 1);
    const std::optional<int> order = ItemData::GetItemConfig(piece->item_id).orderType;
    const std::optional<int> needed = ReXueGodEquipData::GetMasterOpenDay(slot_, level + 1);
    // The button needs a next level, a piece whose order reaches that level's need, and a role of
    // the level's circle. The cost is left out here, so the button can be on while materials are
    // short; OnUpgrade checks them on the tap. A piece without an order type keeps it off.
    enabled = row && row->circle && order && needed && *needed <= *order && *row->circle <= Role().circle;
  }
  SetRichText("rich_consume", cost, 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_consume"));
  if (const auto button = FindNode<XButton>("btn_upg")) button->setEnabled(enabled);
}

void MasterWithUpgView::OnUpgrade() {
  const int level = ReXueGodEquipData::GetMasterLevelBySlot(slot_);
  const std::optional<DominateLevel> row = ReXueGodEquipData::GetMasterLevelData(slot_, level + 1);
  // Past the last level there is no row, and the tap does nothing.
  if (!row) return;
  if (row->circle && *row->circle <= Role().circle) {
    // The request counts slots from 0, so slot 1 is sent as 0.
    if (BagData::CheckConsumesCount2(row->consumes)) ReXueGodEquipCtrl::CSReqMaster(slot_ - 1);
    return;
  }
  SysMsgCtrl::FloatingTopRightText(Format(Language::ReXueGodEquip::CircleNOEnough, row->circle.value_or(0)));
}

// --- Advancing a kill-array piece, and a wing piece, on the shared compose panel

namespace {

// Both advance pages use these settings. The button's name must stay the same as the one that
// OnAdvance and OnAvd look up to switch it off.
ComposePanelNames AdvanceNames() {
  return {.button = "btn_avd",
          .need = "rich_text",
          .worn_at_top = true,
          .need_form = ComposeNeed::Gated,
          .top_text = Language::ReXueGodEquip::TopLevel};
}

}  // namespace

struct MasterWithAvdView::Ui {
  ComposePanel panel;
  FightPowerView power;
};

MasterWithAvdView::MasterWithAvdView() : SubView(ViewDef("RexueGodEquip#ReXueFuzhuang#MasterWith#Advanced")) {
  config_tab_ = {{"rexue_god_equip_ui_cfg", 14}};
  texture_path_list_ = {"res/xui/equipbg.png", "res/xui/rexue.png"};
}

MasterWithAvdView::~MasterWithAvdView() = default;

void MasterWithAvdView::LoadCallBack() {
  ui_->panel.Create(
      *this, [this] { OnAdvance(); }, AdvanceNames());
  ui_->power.Create(Ph("ph_power"));
  const Placeholder& eff = Ph("ph_eff");
  // The looping effect is hung on the placeholder's parent, 8 to the right of the placeholder's
  // position and 8 below it.
  RenderUnit::CreateEffect(kLoopEffect, eff.parent.get(), {.position = eff.Position() + Vec2{8, -8}, .zorder = 5});
  XUI::RichTextSetCenter(Get<XRichText>("rich_text"));
  OnClick("btn_master_with", [] { ReXueGodEquipCtrl::OpenRexueSteelGrainSuit(11); });
  OnClick("btn_system_tip",
          [] { ShowHelp(Language::ReXueGodEquip::MasterWithAvdTitle, Language::ReXueGodEquip::MasterWithAvdContent); });
  const auto refresh = [this] {
    if (IsOpen() && IsLoaded()) Flush();
  };
  // MASTER_WITH is what makes this page follow a newly selected row, as it keeps no slot of its
  // own and OnFlush reads the shared one.
  AddEvent(ReXueGodEquipData::Instance(), ReXueGodEquipData::MASTER_WITH, refresh);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [refresh](const BagNotice&) { refresh(); });
  AddEvent(EquipData::Instance(), EquipData::CHANGE_ONE_EQUIP, [refresh](const EquipChange&) { refresh(); });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_CIRCLE),
           [refresh](const AttrChange&) { refresh(); });
}

void MasterWithAvdView::ShowIndexCallBack(int) {
  // Forgetting the slot makes the first figure of this showing appear at once, even when the slot
  // is the one shown last time.
  power_slot_.reset();
  Flush();
}

void MasterWithAvdView::OnFlush(const FlushParams&) {
  const int slot = ReXueGodEquipData::Instance().GetMastWithGrainData().value_or(EquipSlot::itKillArrayShaPos);
  const ItemRef worn = WornAt(slot);
  // The panel gets a plain pointer; the local reference keeps the piece alive during the call.
  ui_->panel.Show(worn.get(), AdvanceRow(slot));
  PlacePower(ui_->power, power_slot_, slot, ReXueGodEquipData::GetMasterJiePower(slot));
}

void MasterWithAvdView::OnAdvance() {
  const int slot = ReXueGodEquipData::Instance().GetMastWithGrainData().value_or(EquipSlot::itKillArrayShaPos);
  // The step is checked first, which also rules out a null row before its costs are read.
  // CheckConsumesCount2 comes second, so the costs are asked about only for a step that is open to
  // the role.
  if (!AdvanceAllowed(AdvanceRow(slot), false) || !BagData::CheckConsumesCount2(AdvanceRow(slot)->consume)) return;
  // Switched off before the request goes out, so a second tap while the answer is pending does not
  // send it again.
  if (const auto button = FindNode<XButton>("btn_avd")) button->setEnabled(false);
  ReXueGodEquipCtrl::ReqComspoeEquip(static_cast<int>(ComposeType::KillArray), slot);
}

// --- The four worn kill-array pieces

struct MasterWithSomwView::Ui {
  std::vector<std::unique_ptr<BaseCell>> cells;
};

MasterWithSomwView::MasterWithSomwView() : BaseView(ViewDef("MasterWithSomwWith")) {
  config_tab_ = {{"rexue_god_equip_ui_cfg", 16}};
  texture_path_list_ = {"res/xui/equipbg.png", "res/xui/rexue.png"};
  is_modal_ = true;
  SetBackRenderTexture(true);
}

MasterWithSomwView::~MasterWithSomwView() = default;

void MasterWithSomwView::LoadCallBack() {
  // The layout decides the number of cells: names are tried from ph_cell_1 upwards until one is
  // absent, so the placeholders must be numbered without a gap.
  for (int n = 1; const Placeholder* spot = FindPh("ph_cell_" + std::to_string(n)); ++n) {
    auto cell = std::make_unique<BaseCell>(*spot, 10);
    cell->SetCellSpecialBg(ResPath::GetCommon("cell_107"));
    ui_->cells.push_back(std::move(cell));
  }
  OnClick("btn_close_window", [] { ViewDef("MasterWithSomwWith").Close(); });
  AddEvent(EquipData::Instance(), EquipData::CHANGE_ONE_EQUIP, [this](const EquipChange&) {
    if (IsOpen() && IsLoaded()) Flush();
  });
}

void MasterWithSomwView::OnFlush(const FlushParams&) {
  // Stops at the shorter of the two, so a layout with a different number of cells than there are
  // kill-array slots is not overrun.
  for (int i = 0; i < std::ssize(ui_->cells) && i < std::ssize(ReXueGodEquipData::MasterEquipPos); ++i) {
    const ItemRef worn = WornAt(ReXueGodEquipData::MasterEquipPos[i].equip_slot);
    ui_->cells[i]->SetData(worn);
    if (!worn) ShowEmptyKillArray(*ui_->cells[i], i + 1);
  }
}

void MasterWithSomwView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void MasterWithSomwView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- The wing equipment

RexueWingComposeView::RexueWingComposeView()
    : RexueSlotTabView(ViewDef("RexueGodEquip#ReXueFuzhuang#WingEquip"),
                       {&ViewDef("RexueGodEquip#ReXueFuzhuang#WingEquip#ViceEquip"),
                        &ViewDef("RexueGodEquip#ReXueFuzhuang#WingEquip#GodEquip")}),
      child_(std::make_unique<RexueWingEquipChildView>()) {
  // Set before the load, where the base reads it to widen the list.
  wider_rows_ = true;
  const auto refresh = [this] {
    if (IsOpen() && IsLoaded()) Flush();
  };
  AddEvent(WingData::Instance(), WingData::WING_EQUIP_CHANGE, [refresh](ItemType) { refresh(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [refresh](const BagNotice&) { refresh(); });
}

RexueWingComposeView::~RexueWingComposeView() = default;

std::vector<FuzhuangRow> RexueWingComposeView::Rows() const {
  // With the first page open the list shows the first group of wing slots, otherwise the second.
  const int group = pages_[0]->IsOpen() ? 0 : 1;
  std::vector<FuzhuangRow> rows;
  // i is raised before it is stored, so index runs from 1 as on the kill-array tab.
  for (int i = 0; const int stype : WingData::ViceSlotList[group]) rows.push_back({.index = ++i, .slot = stype});
  return rows;
}

void RexueWingComposeView::OnRowSelected(const FuzhuangRow* row) {
  // Unlike the kill-array tab, no row leaves the child on the slot it had.
  if (row) child_->SetData(row->slot);
}

void RexueWingComposeView::ShowRow(FuzhuangRowRender& render, const FuzhuangRow& row) const {
  const ItemRef worn = WingData::GetViceEquip(row.slot);
  // This lookup leaves out a step whose circle the role lacks, so such a row gets no dot even when
  // the bag covers the cost.
  const EquipComposeRow* step = ReXueGodEquipData::GetSwingEquipSynthesisCfg(row.slot, worn ? worn->item_id : 0);
  render.SetDot(step && BagData::CheckConsumesCount(step->consume));
  ActBaseCell& cell = render.Cell();
  // The background is chosen by comparing slot numbers, which relies on the second group's slots
  // all being numbered from its first one up, above those of the first group.
  cell.SetCellSpecialBg(ResPath::GetCommon(row.slot >= WingData::ViceSlotList[1].front() ? "cell_115" : "cell_100"));
  cell.SetData(worn);
  cell.SetAddIconPath(!worn);
  render.SetRichText("rich_1", worn ? ItemData::GetItemNameRich(worn->item_id, 18) : "", 18, COLOR3B::G_Y);
}

struct RexueWingEquipChildView::Ui {
  ComposePanel panel;
  FightPowerView power;
  std::optional<int> power_slot;  // as on the upgrade page
};

RexueWingEquipChildView::RexueWingEquipChildView()
    : SubView2(ViewDef("RexueGodEquip#ReXueFuzhuang#WingEquip#ViceEquip")) {
  config_tab_ = {{"rexue_god_equip_ui_cfg", 14}};
  texture_path_list_ = {"res/xui/rexue.png"};
  // One view serves both wing pages. They differ only in the slot that the parent hands over, so
  // switching pages needs no second panel.
  AddViewDef(ViewDef("RexueGodEquip#ReXueFuzhuang#WingEquip#GodEquip"));
}

RexueWingEquipChildView::~RexueWingEquipChildView() = default;

void RexueWingEquipChildView::LoadCallBack() {
  ui_->panel.Create(
      *this, [this] { OnAvd(); }, AdvanceNames());
  ui_->power.Create(Ph("ph_power"));
  const Placeholder& eff = Ph("ph_eff");
  RenderUnit::CreateEffect(kLoopEffect, eff.parent.get(), {.position = eff.Position() + Vec2{8, -8}, .zorder = 5});
  XUI::RichTextSetCenter(Get<XRichText>("rich_text"));
  // The button has no handler on this page, so it is hidden.
  SetShown("btn_master_with", false);
  OnClick("btn_system_tip",
          [] { ShowHelp(Language::ReXueGodEquip::MasterWithAvdTitle, Language::ReXueGodEquip::MasterWithAvdContent); });
}

void RexueWingEquipChildView::SetData(int stype) {
  // Stored before the flush, as OnFlush takes the slot from here.
  select_slot_ = stype;
  Flush();
}

void RexueWingEquipChildView::OnFlush(const FlushParams&) {
  const ItemRef worn = WingData::GetViceEquip(select_slot_);
  // An empty slot has power 0. Composing its first piece therefore rolls the figure up from 0, as
  // the slot stays the same.
  PlacePower(ui_->power, ui_->power_slot, select_slot_, worn ? ItemData::GetItemScoreByData(worn) : 0);
  const int worn_id = worn ? worn->item_id : 0;
  const EquipComposeRow* row = ReXueGodEquipData::GetSwingEquipSynthesisCfg(select_slot_, worn_id);
  // A step that the role's circle withholds is shown with the circle that it asks for, rather than as the top of a
  // chain that goes on; the button waits for the circle.
  const auto steps = ReXueGodEquipData::Instance().GetSwingEquipSynthesisCfg();
  if (!row && steps) row = steps->Find(select_slot_, worn_id);
  ui_->panel.Show(worn.get(), row);
}

void RexueWingEquipChildView::OnAvd() {
  const ItemRef worn = WingData::GetViceEquip(select_slot_);
  // The lookup that respects the circle is used alone here, without OnFlush's fallback, so a step
  // that is shown merely to name its circle cannot be sent.
  const EquipComposeRow* row = ReXueGodEquipData::GetSwingEquipSynthesisCfg(select_slot_, worn ? worn->item_id : 0);
  if (!row || !BagData::CheckConsumesCount2(row->consume)) return;
  if (const auto button = FindNode<XButton>("btn_avd")) button->setEnabled(false);
  ReXueGodEquipCtrl::ReqComspoeEquip(static_cast<int>(ComposeType::WingEquip), select_slot_, 1);
}

// --- The battle pet's gear

namespace {

// One tab of the pet page: its caption, the reminder behind its dot and the condition that decides
// whether it is visible.
struct PetTab {
  const char* name;
  const char* remind_name;
  const char* v_open_cond;
};
constexpr PetTab kPetTabs[] = {{"战宠副装", "ZhanChongComposeVic", "CondId55"},
                               {"战宠神装", "ZhanChongComposeGod", "CondId56"}};

struct PetRow {
  ItemRef equip_data;
  int equip_slot = 0;  // 0..7
};

// Gear counts from 1. Without a battle pet the result is null, which the rows treat as an empty
// slot.
ItemRef PetPiece(int gear_index) {
  const ZhangchongData* pet = ZhanjiangCtrl::GetData(HERO_TYPE::ZC);
  return pet ? pet->GetOwnedEquipList(gear_index) : nullptr;
}

// The step after the row's piece; an empty slot is looked up as item 0.
const EquipComposeRow* PetStep(const PetRow& row) {
  return ReXueGodEquipData::GetHeorSynthesisCfg(row.equip_slot, row.equip_data ? row.equip_data->item_id : 0);
}

class EquipItemReand : public Render<PetRow> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.SetCellSpecialBg(ResPath::GetCommon("cell_100"));
    cell_.SetIsShowTips(false);
    cell_.SetEventEnabled(false);
  }
  void OnFlush(const PetRow& row) override {
    cell_.SetData(row.equip_data);
    const bool secondary = row.equip_data && ItemData::IsZhanChongEquipVic(row.equip_data->item_id);
    // This replaces the background set when the row was made, because the same row shows gear of
    // both tabs in turn.
    cell_.SetCellSpecialBg(ResPath::GetCommon(secondary ? "cell_100" : "cell_114"));
    cell_.SetAddIconPath(!row.equip_data);
    SetRichText("rich_1", row.equip_data ? ItemData::GetItemNameRich(row.equip_data->item_id) : "", 20);
    const EquipComposeRow* step = PetStep(row);
    const bool dot = step && BagData::CheckConsumesCount(step->consume);
    if (dot && !dot_made_) {
      XUI::AddRemingTip(GetView(), {.position = Vec2{GetView()->getContentSize().width - 15,
                                                     GetView()->getContentSize().height - 15}});
      dot_made_ = true;
    }
    // Runs for a dot made earlier too, so that it goes out when the bag no longer covers the cost.
    if (dot_made_) XUI::UpdateReimd(GetView(), dot);
  }
  NodePtr CreateSelectEffect() override { return RowFrame(ResPath::GetCommon("img9_316_select")); }

  BaseCell cell_;
  bool dot_made_ = false;
};

}  // namespace

struct RexueZhanchongComposePanel::Ui {
  Tabbar tabs;
  ListView<EquipItemReand> list;
  ActBaseCell product;
  std::vector<std::unique_ptr<ActBaseCell>> costs;
  FightPowerView power;
  std::vector<PetRow> rows;
};

RexueZhanchongComposePanel::RexueZhanchongComposePanel()
    : SubView(ViewDef("RexueGodEquip#ReXueFuzhuang#ZhanChongCompose")) {
  config_tab_ = {{"rexue_god_equip_ui_cfg", 8}};
  texture_path_list_ = {"res/xui/equipbg.png", "res/xui/rexue.png"};
}

RexueZhanchongComposePanel::~RexueZhanchongComposePanel() = default;

void RexueZhanchongComposePanel::LoadCallBack() {
  ui_->product.PlaceAt(Ph("ph_cell"), 99);
  ui_->tabs.CreateWithNameList(Ph("ph_tabbar"), {kPetTabs[0].name, kPetTabs[1].name},
                               [this](int position) {
                                 // Tabs and rows count from 1 here. The row goes back to the first
                                 // before the list is filled, since FlushEquipList selects by
                                 // select_index_ and would otherwise carry the old tab's row over.
                                 def_tabbar_index_ = position + 1;
                                 select_index_ = 1;
                                 FlushEquipList(def_tabbar_index_);
                               },
                               {.path = ResPath::GetCommon("toggle_125"), .font_size = 25, .space_interval = 2});
  // As with the worn pieces, the layout's numbered placeholders set how many costs can be shown.
  for (int n = 1; const Placeholder* spot = FindPh("ph_cell_" + std::to_string(n)); ++n) {
    auto cell = std::make_unique<ActBaseCell>(*spot, 99);
    cell->SetCellSpecialBg(ResPath::GetCommon("cell_100"));
    ui_->costs.push_back(std::move(cell));
  }
  const Placeholder& row = Ph("ph_item");
  ui_->list.Create(Ph("ph_list"), {.row = row.record, .interval = 2, .zorder = 50});
  ui_->list.SetSelectCallBack([this](EquipItemReand& item) { OnEquipCallBack(item.GetIndex() + 1); });
  ui_->power.Create(Ph("ph_power"));
  const Placeholder& eff = Ph("ph_eff");
  RenderUnit::CreateEffect(kLoopEffect, eff.parent.get(), {.position = eff.Position() + Vec2{8, -8}, .zorder = 5});
  OnClick("btn_system_tip", [] {
    ShowHelp(Language::ReXueGodEquip::ZhanChongComposeTitle, Language::ReXueGodEquip::ZhanChongComposeContent);
  });
  OnClick("btn_common_compose", [this] { ComposePanel(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    if (!IsOpen() || !IsLoaded()) return;
    // Bag changes are frequent and the flush redoes the whole tab, so a notice that cannot concern
    // equivalence items or hero gear is ignored.
    const bool touches = notice.MayAffect([](int id) {
      return ItemData::GetItemConfig(id).type == ItemType::itItemEquivalence || ItemData::GetIsHeroEquip(id);
    });
    if (touches) FlushZhangCHongTabbar();
  });
  Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string&, int) {
    if (IsOpen() && IsLoaded()) FlushTabRemind();
  });
}

void RexueZhanchongComposePanel::FlushTabRemind() {
  for (int i = 0; i < std::ssize(kPetTabs); ++i) {
    ui_->tabs.SetRemindByIndex(i, RemindManager::Instance().GetRemind(kPetTabs[i].remind_name) > 0, Vec2{130, 45});
  }
}

// Redraws the tab from the top: which tabs show, their dots, the current tab's mark, and then the
// list, whose selection redraws the product and its costs.
void RexueZhanchongComposePanel::FlushZhangCHongTabbar() {
  for (int i = 0; i < std::ssize(kPetTabs); ++i) {
    ui_->tabs.SetToggleVisible(i, GameCondMgr::Instance().GetValue(kPetTabs[i].v_open_cond));
  }
  FlushTabRemind();
  ui_->tabs.ChangeToIndex(def_tabbar_index_ - 1);
  FlushEquipList(def_tabbar_index_);
}

void RexueZhanchongComposePanel::FlushEquipList(int tab) {
  // Tab 1 covers gear 1 to 4, tab 2 gear 5 to 8. ZhanChongEquip counts from 0, so gear 5 takes its
  // slot from entry 4.
  const int first = (tab == 2 ? 5 : 1);
  ui_->rows.clear();
  for (int index = first; index < first + 4; ++index) {
    ui_->rows.push_back(
        {.equip_data = PetPiece(index), .equip_slot = ReXueGodEquipData::ZhanChongEquip[index - 1].equip_slot});
  }
  ui_->list.SetDataList(ui_->rows);
  // Brings the selection into 1 to 4 and turns it into the list's index from 0: row 3 is index 2.
  // The select callback then leads to OnEquipCallBack.
  ui_->list.SelectIndex(std::clamp(select_index_, 1, 4) - 1);
}

void RexueZhanchongComposePanel::OnEquipCallBack(int index) {
  // Stored before the row is looked up, because FlushConsume finds the row again through
  // select_index_.
  select_index_ = index;
  const PetRow* row = FindAt(ui_->rows, index - 1);
  if (!row) return;
  const EquipComposeRow* step = PetStep(*row);
  ui_->product.SetData(ComposeProduct(row->equip_data.get(), step, Role().sex));
  FlushConsume();
}

void RexueZhanchongComposePanel::FlushConsume() {
  const PetRow* row = FindAt(ui_->rows, select_index_ - 1);
  const ItemRef worn = row ? row->equip_data : nullptr;
  // The score is taken from a new item with nothing but the piece's id, so it is that of the plain
  // item. An empty slot scores 0.
  const int64_t score = worn ? ItemData::GetItemScoreByData(ItemDataWrapper{.item_id = worn->item_id}, true) : 0;
  // The key needs the tab as well as the row, as row 1 exists on both tabs. With the row alone, a
  // change of tab would roll the figure between two unrelated pieces.
  const std::pair key{def_tabbar_index_, select_index_};
  if (power_of_ == key) {
    ui_->power.SetNumber(score, true);
  } else {
    ui_->power.StopAnimation();
    ui_->power.SetNumber(score);
    power_of_ = key;
  }
  const EquipComposeRow* step = row ? PetStep(*row) : nullptr;
  const auto button = FindNode<XButton>("btn_common_compose");
  if (button) button->setTitleText(worn ? Language::ReXueGodEquip::PetAdvance : Language::ReXueGodEquip::PetCompose);
  // All cells are emptied and locked first. The next step may have fewer costs than the one
  // before, and the return below leaves them in this state.
  for (int i = 0; i < std::ssize(ui_->costs); ++i) {
    ui_->costs[i]->ClearData();
    ui_->costs[i]->SetLockIconVisible(true);
    SetText("con_" + std::to_string(i + 1), "");
  }
  // A step whose server day has not come is treated like no step at all: with serverday 10 on open
  // day 8, the top text is shown and the button is off.
  if (!step || Role().open_days < step->serverday) {
    SetRichText("rich_text", Language::ReXueGodEquip::PetTop, 20);
    if (button) button->setEnabled(false);
    return;
  }
  // The worn piece is the first cost, held once; a currency shows as its item, held as the role holds it.
  std::vector<std::pair<ItemDataWrapper, CostState>> entries;
  if (worn) entries.push_back({ItemDataWrapper{.item_id = worn->item_id, .num = 1}, CostState{.held = 1, .needed = 1}});
  for (const Consume& cost : step->consume) {
    // A cost that yields no item is skipped and takes up no cell.
    if (std::optional<ItemDataWrapper> item = ItemData::InitItemDataByCfg(cost)) {
      entries.push_back({std::move(*item), CheckCost(cost)});
    }
  }
  // The worn piece takes a cell too, so a step with two costs fills three cells when a piece is
  // worn and two when the slot is empty. Entries beyond the last cell are not shown.
  for (int i = 0; i < std::ssize(ui_->costs) && i < std::ssize(entries); ++i) {
    auto& [item, state] = entries[i];
    // The cell shows a single item; the amounts go into the text beside it.
    item.num = 1;
    ui_->costs[i]->SetData(item);
    ui_->costs[i]->SetLockIconVisible(false);
    SetText("con_" + std::to_string(i + 1), HeldNeeded(state), CostColor(state));
  }
  // The needed circle is green once the role has reached it, otherwise red.
  const char* color = step->circle <= Role().circle ? COLORSTR::GREEN : COLORSTR::RED;
  SetRichText("rich_text", Format(Language::ReXueGodEquip::PetCircle, color, step->circle), 20);
  if (button) button->setEnabled(true);
}

void RexueZhanchongComposePanel::ComposePanel() {
  const PetRow* row = FindAt(ui_->rows, select_index_ - 1);
  const EquipComposeRow* step = row ? PetStep(*row) : nullptr;
  // The step is looked up again at the tap, so it follows the current selection. A step without
  // costs is refused, as is one that the bag does not cover, and nothing is sent.
  if (!step || step->consume.empty() || !BagData::CheckConsumesCount2(step->consume, false)) return;
  ReXueGodEquipCtrl::ReqComspoeEquip(static_cast<int>(ComposeType::PetGear), row->equip_slot, 1);
}

}  // namespace tavo
