// The guard equipment page of the role window.
#include <algorithm>
#include <utility>

#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "core/render_unit.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/game_math.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/guard_equip/guard_equip_ctrl.h"
#include "game/guard_equip/guard_equip_strings.h"
#include "game/guard_equip/guard_equip_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/rexue_god_equip/rexue_god_equip_ctrl.h"
#include "game/role/role_data.h"
#include "game/widgets/cost_line.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// The link under which the view is registered. The shop link below closes the whole role window
// through "Role", not this page alone.
constexpr char kLink[] = "Role#GuardEquip";
// Types 1 to 3 show the shop link as their source, and the types above it show the synthesis
// panel. OnPageChange, FlushSource and the shop link's handler all branch on this one bound.
constexpr int kShopTypes = 3;  // the types whose pieces the shop sells
constexpr Size kSlotSize{90, 110};
constexpr Vec2 kCellCentre{45, 70};
constexpr Size kPageSize{600, 500};
// The centres of the lowest and the highest slot a page draws: the highest slot's name stays under the page's title.
constexpr float kLowestSlot = 60;
constexpr float kHighestSlot = 380;
// Indexed by type - 1, so type 2 draws its effect at {300, 240}. BuildBackdrop uses {300, 250} for
// a type outside 1 to 4.
constexpr Vec2 kEffectPoints[] = {{300, 260}, {300, 240}, {300, 280}, {300, 250}};

// A money cost is drawn as the money bar draws that money; a money without a picture of its own shows its item.
std::string MoneyIcon(tagAwardType type) {
  if (auto icon = RoleData::GetMoneyTypeIconByAwardType(type)) return *std::move(icon);
  const std::optional<int> item = ItemData::GetVirtualItemId(type);
  // With neither a money picture nor a virtual item, the bind_gold picture stands in, so the cost
  // line still has an image path.
  return item ? ItemData::GetItemIconPath(*item) : ResPath::GetCommon("bind_gold");
}

std::string TabName(int type) {
  // Types count from 1 and the names from 0, so type 1 reads entry 0. A type without a name shows
  // its number instead, for example "7".
  const char* const* name = FindAt(Language::GuardEquip::TabGroup, type - 1);
  return name ? *name : std::to_string(type);
}

// Entries 0 and 1 are the source line for shop types and for the others, and entries 2 and 3 are
// the link text in the same order. An entry past the end gives an empty text.
std::string Source(size_t entry) {
  return entry < Language::GuardEquip::EquipSource.size() ? Language::GuardEquip::EquipSource[entry] : "";
}

struct GuardSlotRow {
  int type = 1;
  int slot = 1;
  ItemRef item;
};

// One slot: the worn piece or its empty cell, its grade, its name and the spot that opens its synthesis.
class SlotItem : public Render<GuardSlotRow> {
 public:
  // The handlers belong to the page, which outlives its slots, and may be set after the slot is made.
  using Handler = std::function<void(int, int)>;
  // Builds the nodes once, and OnFlush then only changes their state. Type and slot are fixed
  // here, because both tap handlers and the lookups in OnFlush use these fields and not the row's
  // copies.
  SlotItem(int type, int slot, const Handler& on_tap, const Handler& on_synthetic) : type_(type), slot_(slot) {
    SetContentSize(kSlotSize);
    const auto view = GetView();
    // The cell stands clear above the grade line at the foot of the slot.
    bg_ = view->addChild(XUI::CreateImageView(kCellCentre, ResPath::GetCommon("cell_110")));
    bg_->setScale(0.85f);
    icon_ = view->addChild(XUI::CreateImageView(kCellCentre));
    phase_.Create({20, 2}, {40, 30}, ResPath::GetCommon("num_2_"));
    phase_.SetGravity(NumberBarGravity::Center);
    phase_.SetSpace(-8);
    phase_.GetView()->setName("order_num");
    view->addChild(phase_.GetView());
    phase_img_ = view->addChild(XUI::CreateImageView({72, 18}, ResPath::GetGuardEquip("img_order")));
    phase_img_->setName("img_order");
    name_ = view->addChild(XUI::CreateText({0, 108}, {90, 22}, TextHAlignment::Center, "", 16));
    AddName("lbl_slot_name", name_);
    hotspot_ = XUI::CreateLayout({0, 0}, kSlotSize);
    hotspot_->setTouchEnabled(true);
    // The spot lies at 20, above the link at 15. The link has no listener of its own, so a tap on
    // it is taken by the spot.
    view->addChild(hotspot_, 20);
    AddName("layout_synthetic", hotspot_);
    // The handler is copied when the slot is made, so the page must have on_synthetic set before
    // its first row arrives.
    XUI::AddClickEventListener(hotspot_, [this, on_synthetic] { on_synthetic(type_, slot_); });
    if (type > kShopTypes) {
      link_ = RichTextUtil::CreateLinkText(Language::GuardEquip::Text_1, 17, COLOR3B::GREEN);
      link_->setPosition({45, 50});
      view->addChild(link_, 15);
    }
    XUI::AddRemingTip(view, {.position = Vec2{84, 104}});
    // The page's on_tap is held by reference, so a handler assigned at a later refresh is the one
    // called. The page object must therefore stay at its address as long as its slots live.
    AddClickEventListener([this, &on_tap] {
      if (on_tap) on_tap(type_, slot_);
    });
  }

 private:
  void OnFlush(const GuardSlotRow& row) override {
    // An empty slot passes null here, and a grade of 0 greys the whole slot.
    const int phase = GuardEquipData::Phase(row.item.get());
    // This pass goes over the whole slot, so it has to come before the loop below, which gives the
    // red dot its colour back.
    XUI::SetLayoutImgsGrey(GetView(), phase == 0);
    // The red dot keeps its colour on a grey slot.
    for (const NodePtr& child : GetView()->getChildren()) {
      if (child->getName() == "remind_img") child->setGrey(false);
    }
    phase_.SetNumber(phase);
    icon_->setVisible(row.item != nullptr);
    if (row.item) {
      icon_->loadTexture(ResPath::GetItem(ItemData::GetItemConfig(row.item->item_id).icon));
      icon_->setScale(0.85f);
      bg_->setGrey(true);
    }
    // A worn piece keeps its upper half for its tip.
    hotspot_->setContentSize(row.item ? Size{kSlotSize.width, kSlotSize.height / 2} : kSlotSize);
    const int place = GuardEquipData::GetServerSlot(type_, slot_);
    const bool can = GuardEquipData::CanSyntheticBySlot(place);
    const bool better = GuardEquipData::Instance().BetterPiece(type_, slot_).has_value();
    XUI::UpdateReimd(GetView(), better || can);
    // While the bag holds a better piece the spot is hidden, so a tap anywhere on the slot reaches
    // OnSlotTap, which asks to wear that piece.
    hotspot_->setVisible(!better && type_ >= kShopTypes);
    name_->setString(GuardEquipData::SlotName(place));
    name_->setVisible(!can || better);
    // The condition is the exact opposite of the name's: where a slot has a link, either the name
    // or the link is visible, never both.
    if (link_) link_->setVisible(can && !better);
    // The word stands 2 px right of the grade's digits, as on another player's guard page.
    phase_img_->setPosition({phase_.GetDrawnRight() + 2 + phase_img_->getContentSize().width / 2, 18});
  }

  NodePtr CreateSelectEffect() override {
    const auto frame = XUI::CreateImageViewScale9(kCellCentre, {82, 82}, ResPath::GetCommon("img9_140"));
    if (!frame) Log("BaseRender:CreateSelectEffect fail");
    return frame;
  }

  int type_, slot_;
  NumberBar phase_;
  std::shared_ptr<XImage> bg_, icon_, phase_img_;
  std::shared_ptr<XText> name_;
  std::shared_ptr<XLayout> hotspot_;
  std::shared_ptr<XText> link_;
};

struct GuardPageRow {
  int type = 1;
  std::vector<ItemRef> slots;  // by slot from 0
};

// One guard type: its painting, name, effect and slots.
class GuardEquipItem : public Render<GuardPageRow> {
 public:
  GuardEquipItem() { SetContentSize(kPageSize); }

  SlotItem::Handler on_tap, on_synthetic;

  // Slots count from 1 and the vector from 0. A slot out of range, or a page whose slots are not
  // made yet, gives null.
  SlotItem* Slot(int slot) const { return slot >= 1 && slot <= std::ssize(slots_) ? slots_[slot - 1].get() : nullptr; }
  int SlotCount() const { return static_cast<int>(slots_.size()); }

  // All frames are cleared first, so at most one slot stays chosen. A slot out of range leaves
  // none chosen.
  void SelectItem(int slot) {
    for (const auto& render : slots_) render->SetSelect(false);
    if (SlotItem* chosen = Slot(slot)) chosen->SetSelect(true);
  }

 private:
  // A type that is not open yet still shows its painting, name and effect, so that the page is no empty box.
  void OnFlushEmpty() override { BuildBackdrop(GetIndex() + 1); }
  void OnFlush(const GuardPageRow& row) override {
    BuildBackdrop(row.type);
    // The slots are made once and kept, so their places and handlers come from the first row, and
    // later rows only bring new items. The flag is apart from built_ because a page that was
    // closed at first already has its backdrop but still needs its slots.
    if (!slots_built_) {
      slots_built_ = true;
      const auto view = GetView();
      const auto config = FindConfig(GuardGodEquipConfig);
      const auto& places = GuardEquipData::Arrangement(row.type);
      // The count is bounded by the arrangement too, so that places is never read past its end.
      // Without a config or a max_slot the page gets no slots, and OnPageChange then leaves the
      // panel as it is.
      const int count = config && config->max_slot ? std::min<int>(*config->max_slot, places.size()) : 0;
      // The arrangement is drawn no higher than the page's title allows, and no closer than that makes it: a slot's
      // grade keeps clear of the name of the slot above.
      float highest = kLowestSlot;
      for (int slot = 1; slot <= count; ++slot) highest = std::max(highest, places[slot - 1].y);
      // Heights shrink towards the lowest slot and never stretch. With the highest place at 460
      // the factor is (380 - 60) / (460 - 60) = 0.8, so a place at 260 is drawn at 60 + 200 * 0.8
      // = 220. The division is only reached when highest is above 380, so the divisor cannot be 0.
      const float squeeze = highest > kHighestSlot ? (kHighestSlot - kLowestSlot) / (highest - kLowestSlot) : 1;
      for (int slot = 1; slot <= count; ++slot) {
        auto& render = slots_.emplace_back(std::make_unique<SlotItem>(row.type, slot, on_tap, on_synthetic));
        render->SetIndex(slot);
        const Vec2 place = places[slot - 1];
        // The arrangement gives slot centres; {45, 55} is half of kSlotSize and leads from the
        // centre to the slot's corner.
        render->SetPosition(Vec2{place.x, kLowestSlot + (place.y - kLowestSlot) * squeeze} - Vec2{45, 55});
        view->addChild(render->GetView(), 10);
      }
    }
    for (int slot = 1; slot <= std::ssize(slots_); ++slot) {
      // A row may hold fewer items than there are slots. The slots beyond its end get null and are
      // drawn empty, which also clears a piece they showed before.
      const ItemRef* item = FindAt(row.slots, slot - 1);
      slots_[slot - 1]->SetData(GuardSlotRow{row.type, slot, item ? *item : nullptr});
    }
  }
  void BuildBackdrop(int type) {
    // Runs once, for whichever of OnFlush and OnFlushEmpty comes first. Both name the same type,
    // since the view gives the cell at index i the row of type i + 1, so the backdrop stays right
    // when a closed type opens later.
    if (std::exchange(built_, true)) return;
    const auto view = GetView();
    view->addChild(
        XUI::CreateImageViewLater({300, 250}, ResPath::GetBigPainting(Format("guard_equip_bg_%d", type), true)));
    view->addChild(XUI::CreateImageView({300, 470}, ResPath::GetGuardEquip(Format("guard_equip_type_%d", type))), 5);
    const auto config = FindConfig(GuardGodEquipConfig);
    const int* effect = config ? FindAt(config->effect_id, type - 1) : nullptr;
    const Vec2 at = type >= 1 && type <= 4 ? kEffectPoints[type - 1] : Vec2{300, 250};
    RenderUnit::CreateEffect(effect ? *effect : 0, view, {.position = at, .zorder = 3, .frame_time = 0.17f});
  }
  // The page itself gets no frame when selected; the frame belongs to the single slot that
  // SelectItem chooses.
  NodePtr CreateSelectEffect() override { return nullptr; }

  bool built_ = false;        // the painting, name and effect
  bool slots_built_ = false;  // the slots, made with the first row
  std::vector<std::unique_ptr<SlotItem>> slots_;
};

class AttrTextRender : public Render<AttrRow> {
  void OnFlush(const AttrRow& row) override {
    SetText("lbl_attr_name", row.type_str + "：");
    SetText("lbl_attr_txt", row.value_str);
  }
  void OnFlushEmpty() override { SetText("lbl_attr_txt", ""); }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

// The widgets of the loaded page, with the snapshot of worn pieces that the panels are drawn from.
struct GuardEquipView::Ui {
  Tabbar tabs;
  BaseGrid<GuardEquipItem> grid;
  FightPowerView power;
  ListView<AttrTextRender> attrs;
  std::shared_ptr<XText> shop_link;
  BaseCell product;
  std::shared_ptr<XText> max_text;
  // The open types by number from 0, so page p reads key p - 1. OnFlush refills it, and FlushAttrs
  // reads it on a page change without asking the data again.
  std::map<int, std::vector<ItemRef>> open_rows;
  int page_count = 1;
  // The money attributes that already have a listener, so that FlushSynthesis adds one for each at
  // most once.
  std::set<OBJ_ATTR> money_heard;
};

GuardEquipView::GuardEquipView() : SubView(ViewDef(kLink)) {
  config_tab_ = {{"guard_equip_ui_cfg", 1}};
  texture_path_list_ = {ResPath::GetGuardEquip.Atlas()};
}

int GuardEquipView::PageCount() {
  // Types are counted from 0 here: n is how many from type 1 on are open, whatever type 0 is.
  const auto open = GuardEquipData::Instance().GetOpenShowList();
  int n = 0;
  while (open.contains(n + 1)) ++n;
  return 1 + n;
}

void GuardEquipView::LoadCallBack() {
  std::vector<std::string> names;
  for (int type = 1; type <= PageCount(); ++type) names.push_back(TabName(type));
  // Tab positions come from 0, while OnTab and page_index_ count from 1.
  ui_->tabs.CreateWithNameList(Ph("ph_tabbar"), names, [this](int position) { OnTab(position + 1); },
                               {.path = ResPath::GetCommon("toggle_121"), .font_size = 20, .space_interval = 2});

  const Placeholder& spot = Ph("ph_guard_equip_list");
  // With one column and one row each page holds a single cell, so a page index from 0 is also the
  // index that GetCell takes.
  ui_->grid.Create(spot, {.cell_count = PageCount(), .col = 1, .row = 1, .fill_all_pages = true});
  ui_->grid.SetPageChangeCallBack([this](int page, int) { OnPageChange(page + 1); });

  ui_->power.Create(Ph("ph_power"));
  const Placeholder& row = Ph("ph_attr_txt_item");
  ui_->attrs.Create(Ph("ph_attr_list"), {.row = row.record, .interval = 2, .margin = 2});

  const Placeholder& link_spot = Ph("ph_text_btn_1");
  ui_->shop_link = link_spot.Add(RichTextUtil::CreateLinkText(Source(2), 20, COLOR3B::GREEN));
  XUI::AddClickEventListener(ui_->shop_link, [this] {
    // The same label serves the types above kShopTypes, where FlushSource gives it another text.
    // It then only informs, and a tap does nothing.
    if (page_index_ > kShopTypes) return;
    ViewDef("GuardShop").Open();
    ViewDef("Role").Close();
  });
  AddName("link_guard_shop", ui_->shop_link);

  // Without a ph_cell in the layout the product cell falls back to a 10 by 10 spot in layout_1, so
  // that it still has a parent and is shown and hidden with that panel.
  ui_->product.PlaceAt(FindPh("ph_cell") ? Ph("ph_cell") : Placeholder{.w = 10, .h = 10, .parent = Get("layout_1")});
  ShowSourcePanel();
  OnClick("btn_2", [this] { OnSynthesise(); });
  SetText("btn_2", Language::GuardEquip::Synthesise);
  SetText("lbl_attr_tip", Language::GuardEquip::NoAttr);

  AddEvent(GuardEquipData::Instance(), GuardEquipData::GUARD_EQUIP_CHANGE);
  // Reminder news can arrive while the page is closed or not loaded yet, when there are no widgets
  // to refresh, and names other than the synthesis reminder are passed over.
  Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int) {
    if (name == RemindName::GuardEquipSynthetic && IsOpen() && IsLoaded()) Flush();
  });
}

void GuardEquipView::ShowIndexCallBack(int) {
  // Types may have opened since the page was loaded, so the tab names are built again before the
  // current tab is chosen.
  const int count = PageCount();
  std::vector<std::string> names;
  for (int type = 1; type <= count; ++type) names.push_back(TabName(type));
  ui_->tabs.SetNameList(names);
  ui_->tabs.ChangeToIndex(page_index_ - 1);
  Flush();
  // The frame draws the eye to the shop only if the reminder is set and the current page is a shop
  // type. It is decided when the page is shown; in the other case a frame left from an earlier
  // showing is removed.
  const bool frame =
      RemindManager::Instance().GetRemind(RemindName::GuardShopCanExchange) > 0 && page_index_ <= kShopTypes;
  if (frame) {
    UiInstanceMgr::AddRectEffect(Get("layout_open_guard_shop"),
                                 {.init_size_scale = 1.3f, .act_size_scale = 1.6f, .offset = {-75, 3}});
  } else {
    UiInstanceMgr::DelRectEffect(Get("layout_open_guard_shop"));
  }
}

void GuardEquipView::OnFlush(const FlushParams&) {
  GuardEquipData& data = GuardEquipData::Instance();
  ui_->open_rows = data.GetOpenShowList();
  ui_->page_count = PageCount();
  // The grid grows before the handlers are set and the data is given, so that the cells of newly
  // opened types get both.
  ui_->grid.ExtendGrid(ui_->page_count);
  std::vector<std::optional<GuardPageRow>> pages;
  for (int page = 1; page <= ui_->page_count; ++page) {
    const auto row = ui_->open_rows.find(page - 1);
    // A type that is not open keeps its place as an empty entry, otherwise the later types would
    // move to the wrong pages. Only key 0 can be missing here, since PageCount counts an unbroken
    // run from key 1.
    if (row == ui_->open_rows.end()) {
      pages.push_back(std::nullopt);
    } else {
      pages.push_back(GuardPageRow{page, row->second});
    }
  }
  // The handlers go in before SetDataList, because the first row makes the slots and these copy
  // on_synthetic at that moment.
  for (GuardEquipItem* cell : ui_->grid.GetAllCell()) {
    cell->on_tap = [this](int type, int slot) { OnSlotTap(type, slot); };
    cell->on_synthetic = [this](int type, int slot) { OnSyntheticTap(type, slot); };
  }
  ui_->grid.SetDataList(std::move(pages));
  FlushAttrs();
  FlushSource();
  const int max_slot = GuardEquipData::MaxSlot();
  for (int tab = 1; tab <= ui_->page_count; ++tab) {
    // A tab gets its dot from the reminder list, which counts tabs from 1, or else from the first
    // slot that can be synthesised; the loop stops as soon as one is found.
    bool dot = data.GetRemindIndexList().contains(tab);
    for (int slot = 1; !dot && slot <= max_slot; ++slot)
      dot = GuardEquipData::CanSyntheticBySlot(GuardEquipData::GetServerSlot(tab, slot));
    ui_->tabs.SetRemindByIndex(tab - 1, dot);
  }
  if (page_index_ > kShopTypes) FlushSynthesis();
}

// Draws the power and attributes of the current page from the snapshot in open_rows. A type
// without a row has power 0 and no attributes, and shows the tip in place of the list.
void GuardEquipView::FlushAttrs() {
  const auto row = ui_->open_rows.find(page_index_ - 1);
  int64_t power = 0;
  AttrList attrs;
  if (row != ui_->open_rows.end()) {
    for (const ItemRef& piece : row->second) {
      // Empty slots are null and add nothing: an empty slot and pieces scored 300 and 200 give a
      // power of 500.
      if (!piece || piece->item_id <= 0) continue;
      power += ItemData::GetItemScoreByData(*piece);
      attrs = CommonDataManager::AddAttr(attrs, ItemData::GetStaitcAttrs(ItemData::GetItemConfig(piece->item_id)));
    }
  }
  // Sorted by type, so the order of the lines doesn't depend on which slot brought an attribute
  // first.
  std::ranges::sort(attrs, {}, &TypedAttr::type);
  ui_->power.SetNumber(power);
  ui_->attrs.SetDataList(RoleData::FormatRoleAttrStr(attrs));
  SetShown("lbl_attr_tip", attrs.empty());
  SetImage("lbl_attr_name", ResPath::GetGuardEquip(Format("guard_txt_%d", page_index_)));
}

void GuardEquipView::FlushSource() {
  const bool shop = page_index_ <= kShopTypes;
  SetText("lbl_get_item_2", Source(shop ? 0 : 1));
  ui_->shop_link->setString(Source(shop ? 2 : 3));
}

void GuardEquipView::ShowSourcePanel() {
  SetShown("layout_open_guard_shop", true);
  SetShown("layout_1", false);
  SetImage("img_1", ResPath::GetGuardEquip("img_guard_equip_7"));
  if (ui_->max_text) ui_->max_text->setVisible(false);
}

// Draws the attributes and the source text of the new page at once. The choice between the source
// and the synthesis panel waits for OnPageChange.
void GuardEquipView::OnTab(int page) {
  page_index_ = page;
  // A tab whose page is already current starts no scroll. OnPageChange selects the tab too, so
  // this test keeps the two from turning the page against each other.
  if (ui_->grid.GetCurPageIndex() != page - 1) {
    ui_->grid.ChangeToPage(page - 1);  // the end of the scroll turns the page
  }
  FlushAttrs();
  FlushSource();
}

// Brings the tab, the texts and the right-hand panel in line with the page that the grid has
// turned to, whether by a swipe or by a tab.
void GuardEquipView::OnPageChange(int page) {
  page_index_ = page;
  FlushAttrs();
  ui_->tabs.ChangeToIndex(page - 1);
  FlushSource();
  if (page <= kShopTypes) return ShowSourcePanel();
  GuardEquipItem* cell = ui_->grid.GetCell(page - 1);
  // A page that has no slots has nothing to select, so the panel keeps its state.
  if (!cell || cell->SlotCount() == 0) return;
  // A slot chosen earlier on this same type stays chosen. Otherwise the first slot that can be
  // synthesised is taken, and failing that slot 1: coming to page 5 from a choice on type 4, with
  // slots 2 and 4 ready, selects slot 2.
  int slot = select_type_ == page ? select_slot_ : 0;
  for (int candidate = 1; slot == 0 && candidate <= cell->SlotCount(); ++candidate) {
    if (GuardEquipData::CanSyntheticBySlot(GuardEquipData::GetServerSlot(page, candidate))) slot = candidate;
  }
  OnSyntheticTap(page, slot == 0 ? 1 : slot);
}

void GuardEquipView::OnSyntheticTap(int type, int slot) {
  SetShown("layout_open_guard_shop", false);
  // Shown before FlushSynthesis runs, because that hides the panel again when the slot has no
  // recipe.
  SetShown("layout_1", true);
  SetImage("img_1", ResPath::GetGuardEquip("img_guard_equip_8"));
  // FlushSynthesis and OnSynthesise take the slot from these two fields, so they must be set
  // before the call below.
  select_type_ = type;
  select_slot_ = slot;
  FlushSynthesis();
  if (GuardEquipItem* cell = ui_->grid.GetCell(type - 1)) cell->SelectItem(slot);
}

void GuardEquipView::OnSlotTap(int type, int slot) {
  GuardEquipData& data = GuardEquipData::Instance();
  // Wearing a better piece goes before showing the worn one. If the bag gives no series for the
  // better piece, the tap falls through to the tip; with nothing worn either, it does nothing.
  if (const std::optional<int> better = data.BetterPiece(type, slot)) {
    if (const auto series = BagData::Instance().GetItemSeriesInBagById(*better)) {
      return GuardEquipCtrl::SendWearGuardEquipReq(*series);
    }
  }
  if (const ItemRef worn = data.GetBodyGuardEquip(GuardEquipData::GetServerSlot(type, slot))) {
    Tips::OpenItem(*worn, EquipTip::FROM_GUARD_EQUIP);
  }
}

// Fills the panel for the selected slot, or puts the "is max" text in its place when the slot has
// no recipe. It sets the visibility of both in either case, so it can be called again after any
// change.
void GuardEquipView::FlushSynthesis() {
  const int place = GuardEquipData::GetServerSlot(select_type_, select_slot_);
  const std::optional<EquipComposeRow> row = GuardEquipData::GetSyntheticCfgBySlot(place);
  if (!row) {
    SetShown("layout_1", false);
    if (!ui_->max_text) {
      const auto panel = Get("layout_1");
      ui_->max_text = XUI::CreateText(panel->getPosition() + Vec2{75, 70}, {250, 27}, TextHAlignment::Center,
                                      Language::Common::IsMax, 22, COLOR3B::RED, TextVAlignment::Center);
      // The text is added beside the panel and not inside it, since a child of the hidden panel
      // would be hidden too.
      panel->getParent()->addChild(ui_->max_text, 5);
      AddName("txt_is_max", ui_->max_text);
    }
    ui_->max_text->setVisible(true);
    return;
  }
  const int product = row->Product(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_SEX));
  ui_->product.SetData(ItemDataWrapper{.item_id = product, .num = 1, .is_bind = 0});
  SetRichText("rich_item_name", ItemData::GetItemNameRich(product, 20), 20);
  // The panel has room for one item cost and one money cost, and the first of each kind wins: of
  // item A, a money and item B, it shows A and the money. OnSynthesise still hands the whole list
  // to PayOrShowWays.
  std::string item_text, money_text;
  for (const Consume& cost : row->consume) {
    const CostState state = CheckCost(cost);
    if (cost.IsItem() && cost.id > 0 && item_text.empty()) {
      item_text = Format("%s：{image;%s;30,25;0.35}{color;%s;%s×%s}", Language::Common::Consume,
                         ItemData::GetItemIconPath(cost.id), CostColorStr(state), ItemData::GetItemName(cost.id),
                         cost.count.value_or(0));
    } else if (!cost.IsItem() && money_text.empty()) {
      money_text =
          Format("{image;%s}{color;%s;%s/}{color;1eff00;%s}", MoneyIcon(cost.type), CostColorStr(state),
                 GameMath::GetStringShowMoneynum(state.held), GameMath::GetStringShowMoneynum(state.needed));
      // This method runs at each refresh, so the listener is added only when the attribute is new
      // to money_heard. Without the test the listeners would pile up, and one change of money
      // would refresh the page many times.
      if (const auto attr = RewardRypeAttrName(cost.type); attr && ui_->money_heard.insert(*attr).second) {
        AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(*attr), [this] {
          if (IsOpen() && IsLoaded()) Flush();
        });
      }
    }
  }
  SetRichText("rich_2", item_text, 20);
  SetRichText("rich_3", money_text, 20);
  Get<Widget>("btn_2")->setEnabled(true);
  if (ui_->max_text) ui_->max_text->setVisible(false);
  SetShown("layout_1", true);
}

// The recipe is looked up afresh at the tap. With no recipe, or when PayOrShowWays returns false,
// no request goes out and the button stays usable.
void GuardEquipView::OnSynthesise() {
  const int place = GuardEquipData::GetServerSlot(select_type_, select_slot_);
  const std::optional<EquipComposeRow> row = GuardEquipData::GetSyntheticCfgBySlot(place);
  if (!row || !PayOrShowWays(row->consume)) return;
  ReXueGodEquipCtrl::ReqComspoeEquip(static_cast<int>(ComposeType::Guard), place, 0);
  // The next refresh of the panel with a recipe gives the button back.
  Get<Widget>("btn_2")->setEnabled(false);
}

// Sets the same values as the field initialisers, so that the next load starts on page 1 with no
// choice left from before.
void GuardEquipView::ReleaseCallBack() {
  page_index_ = 1;
  select_type_ = 1;
  select_slot_ = 1;
}

}  // namespace tavo
