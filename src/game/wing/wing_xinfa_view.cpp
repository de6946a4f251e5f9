// The xinfa pages of the wing window, inlay and preview, and the replace window.
#include <algorithm>

#include "base/format.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/wing/wing_ctrl.h"
#include "game/wing/wing_renders.h"
#include "game/wing/wing_strings.h"
#include "game/wing/wing_views.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Sizes the preview's lists and bounds the loop that looks up ph_list_1 to ph_list_3, so the
// layout needs one placeholder per order.
constexpr int kOrders = 3;

// Callers also pass 0 for an empty slot or no choice, and then leave the fields of the returned
// row unused.
const ItemConfig& ConfigOf(int item_id) { return ItemData::GetItemConfig(item_id); }

std::string LevelText(int item_id, int level) {
  return Format(Language::Wing::XinfaLevel, ConfigOf(item_id).color, level);
}

// The cost and the return of taking the xinfa of a slot off, or none when its level has no row.
std::optional<std::string> TakeOffQuestion(const WingXinfaSlot& inlaid) {
  const ItemConfig& config = ConfigOf(inlaid.item_id);
  const int kind = config.stype.value_or(0), order = config.orderType.value_or(0);
  // A stored level below 1 counts as 1: xinfa_lv 0 looks up row 1, xinfa_lv 3 looks up row 3.
  // Without a row there is no question, and both callers show a tip instead of the alert.
  const XinfaLevel* level = WingData::GetWingXinfaLevel(kind, order, std::max(inlaid.xinfa_lv, 1));
  if (!level) return std::nullopt;
  const XinfaOrder* entry = WingData::GetWingXinfaOrder(kind, order);
  std::string cost;
  // The text names the first cost of the list; TakeOffCosts hands over the whole list for the
  // check. Without costs or a return, that part of the question stays empty.
  if (entry && !entry->takeoffconsumes.empty()) {
    const Consume& first = entry->takeoffconsumes.front();
    const auto item = ItemData::InitItemDataByCfg(first);
    // The id of the built item wins over the raw config id, which serves as the fallback when no
    // item can be built from the entry.
    const int id = item ? item->item_id : first.id;
    cost = Format(Language::Wing::TakeOffCost, ConfigOf(id).color, first.count.value_or(0), ConfigOf(id).name);
  }
  std::string award;
  if (level->takeoffawards) {
    const ItemConfig& back = ConfigOf(level->takeoffawards->id);
    award = Format(Language::Wing::TakeOffReturn, back.color, back.name, level->takeoffawards->count);
  }
  return Format(Language::Wing::Text_5, cost, award);
}

// Returns a copy, looked up from the item id alone, so the alert's callback in OnTakeOff can call
// it long after the question was built. An order without a row gives an empty list.
std::vector<Consume> TakeOffCosts(int item_id) {
  const ItemConfig& config = ConfigOf(item_id);
  const XinfaOrder* entry = WingData::GetWingXinfaOrder(config.stype.value_or(0), config.orderType.value_or(0));
  return entry ? entry->takeoffconsumes : std::vector<Consume>{};
}

// A xinfa slot of the inlay page; its data is the wing level that opens it, its index the slot from 0.
class XinfaRowRender : public Render<int> {
  void CreateChildCallBack() override { cell_.PlaceAt(Ph("ph_cell")); }

  // Draws one of three states: closed, with the stage and star that open it; open and empty, with
  // the add icon; or filled, with name and level. The row index counts from 0 and slots from 1, so
  // row 0 asks for slot 1.
  void OnFlush(const int& open_level) override {
    const int slot = GetIndex() + 1;
    const bool open = WingData::IsXinfaSlotOpen(slot);
    const WingXinfaSlot inlaid = WingData::GetWingXinfaSlot(slot);
    // FlushRows draws the same row again after a change. The old item has to go first, because the
    // closed and empty branches set no item of their own.
    cell_.ClearData();
    cell_.SetLockIconVisible(!open);
    // The cell takes events just while it shows an item, which needs both an open slot and an
    // inlaid id.
    cell_.SetEventEnabled(open && inlaid.item_id != 0);
    if (!open) {
      const auto [stage, star] = WingData::GetWingJie(open_level);
      SetRichText("rich_1", Format(Language::Wing::Text_21, stage, star), 20);
      SetRichText("rich_2", "", 20);
    } else if (inlaid.item_id == 0) {
      cell_.SetAddIconPath(true);
      SetRichText("rich_1", Language::Wing::Text_20, 20);
      SetRichText("rich_2", "", 20);
    } else {
      ItemDataWrapper item{.item_id = inlaid.item_id, .num = 1, .is_bind = 0};
      // The cell gets the level as stored, while the text below raises it to at least 1.
      item.xinfa_data = SlotLevel{.slot = slot, .level = inlaid.xinfa_lv};
      cell_.SetData(item);
      SetRichText("rich_1", ItemData::GetItemNameRich(inlaid.item_id), 20);
      SetRichText("rich_2", LevelText(inlaid.item_id, std::max(inlaid.xinfa_lv, 1)), 20);
    }
    SetRedDot("ph_cell", WingData::XinfaSlotRemind(slot));
  }

  BaseCell cell_;
};

// A xinfa of the preview or of the replace window; its data is the item.
class XinfaItemRender : public Render<ItemDataWrapper> {
 public:
  // The flag separates the two uses. With it, as in the replace window, the cell ignores events,
  // the row can carry the inlay tag and selection draws a frame; without it, as in the preview,
  // none of these apply.
  explicit XinfaItemRender(bool tag = false) : tag_(tag) {}

 private:
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    if (tag_) cell_.SetEventEnabled(false);
  }

  void OnFlush(const ItemDataWrapper& item) override {
    cell_.SetData(item);
    SetRichText("rich_1", ItemData::GetItemNameRich(item.item_id), 20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
    if (!tag_) return;
    // The tag goes by kind, not by item: each row whose stype is already inlaid shows it, whatever
    // its order. An item without a stype gets an empty label.
    const std::optional<int> kind = ConfigOf(item.item_id).stype;
    SetText("lbl_tag", kind && WingData::GetXinfaInlayByStype(*kind) ? Language::Wing::InlayTag : "");
  }

  NodePtr CreateSelectEffect() override {
    // Preview rows have no selection frame, as nothing is chosen there.
    if (!tag_) return nullptr;
    return FrameSelection(*this, "img9_285");
  }

  bool tag_;
  ActBaseCell cell_;
};

}  // namespace

// --- WingXinfaInlayView

struct WingXinfaInlayView::Ui {
  GridScroll<XinfaRowRender> list;
  BaseCell consume_cell;
};

WingXinfaInlayView::WingXinfaInlayView() : SubView(ViewDef("Wing#Xinfa#Inlay")) {
  config_tab_ = {{"wing_ui_cfg", 6}};
  texture_path_list_ = {ResPath::GetWingResPath.Atlas()};
}

void WingXinfaInlayView::LoadCallBack() {
  const Placeholder& item = Ph("ph_item");
  ui_->list.Create(Ph("ph_list"), {.row = item.record, .line_count = 1, .line_dis = item.h + 2});
  // List rows count from 0 and slots from 1, so picking row 2 selects slot 3.
  ui_->list.SetSelectCallBack([this](XinfaRowRender& row) { OnSlot(row.GetIndex() + 1); });
  ui_->consume_cell.PlaceAt(Ph("ph_cell"), 30);
  TopLevelText(*this, "btn_1", "lbl_top");
  OnClick("btn_1", [this] { OnRaise(); });
  OnClick("btn_2", [this] {
    if (WingCtrl* ctrl = WingCtrl::Find()) ctrl->OpenWingXinfaReplace(select_slot_);
  });
  OnClick("btn_3", [this] { OnTakeOff(); });
  OnClick(
      "layout_tip", [] { DescTip::Instance().SetContent(Language::Wing::DescTip::WingXinfaInlayContent); }, true);
  // Both events can arrive while the page is closed or not yet built, when there are no widgets to
  // draw on. Flush redraws the detail panel and FlushRows the slot rows; a change can alter both,
  // so both run.
  const auto refresh = [this] {
    if (!IsOpen() || !IsLoaded()) return;
    Flush();
    FlushRows();
  };
  AddEvent(WingData::Instance(), WingData::XINFA_CHANGE, refresh);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [refresh](const BagNotice& notice) {
    // Bag changes are frequent; a notice that cannot concern an item of the xinfa type causes no
    // redraw.
    if (notice.MayAffect([](int id) { return ConfigOf(id).type == ItemType::itSwingMentalMethod; })) refresh();
  });
}

// Each showing starts again at the first slot. The list holds the wing levels that open the slots,
// in slot order, so a row's position tells its slot. Slot 1 is selected here without the check of
// OnSlot for an open slot; OnFlush makes that check itself and blanks the panel if the slot is
// closed.
void WingXinfaInlayView::ShowIndexCallBack(int) {
  const auto slots = WingData::GetXinfaOpenSlots();
  ui_->list.SetDataList(std::vector<int>(slots.begin(), slots.end()));
  ui_->list.JumpToTop();
  ui_->list.ChangeToIndex(0);
  select_slot_ = 1;
  Flush();
}

// Redraws the existing rows in place, keeping the list's data, scroll position and selection.
void WingXinfaInlayView::FlushRows() {
  for (XinfaRowRender* row : ui_->list.GetAllItems()) row->Flush();
}

// An open slot becomes the selected one, and if it is empty the replace window opens for it at
// once. A closed slot leaves the selection alone and tells which stage and star open it.
void WingXinfaInlayView::OnSlot(int slot) {
  if (WingData::IsXinfaSlotOpen(slot)) {
    select_slot_ = slot;
    if (WingData::GetWingXinfaSlot(slot).item_id == 0) {
      if (WingCtrl* ctrl = WingCtrl::Find()) ctrl->OpenWingXinfaReplace(slot);
    }
    return Flush();
  }
  const auto slots = WingData::GetXinfaOpenSlots();
  // The levels are indexed from 0, hence slot - 1. If the list has no such entry, level 0 stands
  // in for the tip.
  const int* level = FindAt(slots, slot - 1);
  const auto [stage, star] = WingData::GetWingJie(level ? *level : 0);
  // A full stage has no star part: star 0 leaves the text out, star 3 adds the number and its
  // unit.
  const std::string star_text = star > 0 ? std::to_string(star) + Language::Common::Xing : "";
  SysMsgCtrl::FloatingTopRightText(Format(Language::Wing::Text_19, stage, star_text));
  // The click has already moved the highlight to the closed row, so it goes back. With slot 2
  // selected and slot 4 clicked, the list returns to index 1.
  ui_->list.ChangeToIndex(select_slot_ - 1);
}

// Draws the panel for select_slot_ from the current data. A closed or empty slot blanks the texts
// and hides the buttons; a filled slot shows its level and, if there is one, the next level with
// its material.
void WingXinfaInlayView::OnFlush(const FlushParams&) {
  const WingXinfaSlot inlaid = WingData::GetWingXinfaSlot(select_slot_);
  const bool filled = inlaid.item_id != 0 && WingData::IsXinfaSlotOpen(select_slot_);
  const ItemConfig& config = ConfigOf(inlaid.item_id);
  const int kind = config.stype.value_or(0), order = config.orderType.value_or(0);
  // A stored level of 0 is shown as Lv.1, with Lv.2 beside it when a next level exists.
  const int level = std::max(inlaid.xinfa_lv, 1);
  const XinfaLevel* now = filled ? WingData::GetWingXinfaLevel(kind, order, level) : nullptr;
  // Null has two meanings here: nothing usable in the slot, or no higher level. The raise button
  // and the top label below therefore test filled as well.
  const XinfaLevel* next = filled ? WingData::XinfaNextLevel(inlaid) : nullptr;
  const auto name_text = [&](int at) { return ItemData::GetItemNameAddTextRich(inlaid.item_id, Format("Lv.%d", at)); };
  SetRichText("rich_name_1", filled ? name_text(level) : "", 20);
  SetRichText("rich_name_2", next ? name_text(level + 1) : "", 20);
  SetRichText("rich_attr_1", now ? now->Desc : "", 20);
  SetRichText("rich_attr_2", next ? next->Desc : "", 20);
  // The panel has room for one material, the first of the list; a next level without costs hides
  // the cell and the count.
  const Consume* material = next && !next->consumes.empty() ? &next->consumes.front() : nullptr;
  ui_->consume_cell.SetVisible(material != nullptr);
  SetShown("rich_consume", material != nullptr);
  if (material) {
    ui_->consume_cell.SetData(ItemDataWrapper{.item_id = material->id, .num = 1});
    const int64_t have = BagData::GetConsumesCount(*material);
    const int64_t need = material->count.value_or(0);
    // Green means enough: have 5 of 5 gives a green 5/5, have 3 of 5 a red 3/5. A missing count
    // reads as 0.
    SetRichText("rich_consume", Format("{color;%s;%s/%s}", need <= have ? COLORSTR::GREEN : COLORSTR::RED, have, need),
                20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_consume"));
  }
  SetShown("btn_1", filled && next);
  SetRedDot("btn_1", material && BagData::CheckOneConsume(*material));
  // The label and btn_1 exclude each other: a filled slot shows the button while a next level
  // exists and the label once there is none.
  Get("lbl_top")->setVisible(filled && !next);
  SetShown("btn_2", filled);
  SetShown("btn_3", filled);
}

// Looks the next level up again at the click instead of relying on what was last drawn. The
// request goes out just when the bag check passes, and it counts slots from 0, so slot 1 is sent
// as 0. Nothing is changed locally; the page redraws on XINFA_CHANGE.
void WingXinfaInlayView::OnRaise() {
  if (select_slot_ < 1) return;
  const XinfaLevel* next = WingData::XinfaNextLevel(WingData::GetWingXinfaSlot(select_slot_));
  if (!next) return;
  if (BagData::CheckConsumesCount2(next->consumes, true)) WingCtrl::SendXinfaUpgrade(select_slot_ - 1);
}

// Asks first and checks the costs after the player agrees, because the bag can change while the
// alert is open. A slot whose level has no row gives a tip and sends nothing.
void WingXinfaInlayView::OnTakeOff() {
  const WingXinfaSlot inlaid = WingData::GetWingXinfaSlot(select_slot_);
  if (inlaid.item_id == 0) return;
  const std::optional<std::string> question = TakeOffQuestion(inlaid);
  if (!question) return SysMsgCtrl::FloatingTopRightText(Language::Common::SysTip_2);
  // Slot and item id are captured by value, so a later selection on the page cannot redirect the
  // removal to another slot.
  TipCtrl::OpenAlert(*question, [slot = select_slot_, item_id = inlaid.item_id] {
    if (BagData::CheckConsumesCount2(TakeOffCosts(item_id), true)) WingCtrl::SendXinfaRemove(slot - 1);
  });
}

// --- WingXinfaPreviewView

struct WingXinfaPreviewView::Ui {
  std::array<GridScroll<XinfaItemRender>, kOrders> lists;
};

WingXinfaPreviewView::WingXinfaPreviewView() : SubView(ViewDef("Wing#Xinfa#Preview")) {
  config_tab_ = {{"wing_ui_cfg", 9}};
  texture_path_list_ = {ResPath::GetWingResPath.Atlas()};
}

void WingXinfaPreviewView::LoadCallBack() {
  const Placeholder& item = Ph("ph_item");
  // Orders count from 1 and the array from 0: ph_list_1 belongs to lists[0] and ph_list_3 to
  // lists[2].
  for (int order = 1; order <= kOrders; ++order) {
    ui_->lists[order - 1].Create(
        Ph(Format("ph_list_%d", order)),
        {.row = item.record, .line_count = 1, .line_dis = item.w, .direction = ScrollDir::Horizontal});
  }
}

// Collects the items from the config, not from the bag, and sorts them into lists by the orderType
// of the item itself, not by their place in the config table. An entry without an item is skipped.
void WingXinfaPreviewView::ShowIndexCallBack(int) {
  std::array<std::vector<ItemDataWrapper>, kOrders> groups;
  for (const auto& kind : Config(SwingMentalMethodCfg).MentalMethod) {
    for (const XinfaOrder& entry : kind) {
      if (entry.takeonitemid == 0) continue;
      const int order = ConfigOf(entry.takeonitemid).orderType.value_or(0);
      // This bound protects the array index below: order 2 goes to groups[1], while a missing
      // order reads 0 and is left out, as is 4.
      if (order >= 1 && order <= kOrders) {
        groups[order - 1].push_back({.item_id = entry.takeonitemid, .num = 1, .is_bind = 0});
      }
    }
  }
  for (int order = 0; order < kOrders; ++order) {
    ui_->lists[order].SetDataList(std::move(groups[order]));
    ui_->lists[order].JumpToTop();
  }
}

// --- WingXinfaReplaceView

struct WingXinfaReplaceView::Ui {
  GridScroll2<XinfaItemRender> list;
  BaseCell cell;
};

WingXinfaReplaceView::WingXinfaReplaceView() : BaseView(ViewDef("WingXinfaReplace")) {
  config_tab_ = {{"wing_ui_cfg", 7}};
  texture_path_list_ = {ResPath::GetWingResPath.Atlas()};
  is_modal_ = true;
  is_any_click_close_ = true;
}

WingXinfaReplaceView::~WingXinfaReplaceView() = default;

void WingXinfaReplaceView::LoadCallBack() {
  const Placeholder& item = Ph("ph_item");
  // The factory is needed to pass true; rows built by default would take the preview form, without
  // tag and selection frame.
  ui_->list.Create(Ph("ph_list"), {.row = item.record, .line_count = 4, .line_dis = item.h},
                   [] { return std::make_unique<XinfaItemRender>(true); });
  // The choice gets its own copy of the entry, so it stays valid when the list's data is replaced.
  ui_->list.SetSelectCallBack(
      [this](const ItemDataWrapper& entry, int) { Choose(std::make_shared<const ItemDataWrapper>(entry)); });
  ui_->cell.PlaceAt(Ph("ph_cell"), 30);
  const Placeholder& spot = Ph("ph_list");
  // Spans the width of the list and sits at its place. ShowIndexCallBack shows either this text or
  // the list.
  auto empty = XUI::CreateText(spot.Position(), {spot.w, 30}, TextHAlignment::Center, Language::Wing::Text_17, 22,
                               COLOR3B::RED, TextVAlignment::Center);
  empty->setAnchorPoint({0.5, 0.5});
  spot.parent->addChild(empty, 40);
  AddName("lbl_empty", empty);
  OnClick("btn_1", [this] { OnInlay(); });
}

void WingXinfaReplaceView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// Builds the list from copies of the bag's xinfa items, sorts it and picks the first entry. This
// happens when the window is shown, so later bag changes do not alter the rows.
void WingXinfaReplaceView::ShowIndexCallBack(int) {
  std::vector<ItemDataWrapper> entries;
  for (const auto& [series, item] : BagData::Instance().GetBagItemDataListByType(ItemType::itSwingMentalMethod)) {
    if (item) entries.push_back(*item);
  }
  // Higher orders come first, then lower kinds, then higher item ids; for example order 3 kind 1,
  // order 3 kind 2, order 2 kind 1. Equal items keep their bag order.
  std::ranges::stable_sort(entries, [](const ItemDataWrapper& a, const ItemDataWrapper& b) {
    const ItemConfig& x = ConfigOf(a.item_id);
    const ItemConfig& y = ConfigOf(b.item_id);
    if (x.orderType && y.orderType && *x.orderType != *y.orderType) return *x.orderType > *y.orderType;
    if (x.stype && y.stype && *x.stype != *y.stype) return *x.stype < *y.stype;
    return a.item_id > b.item_id;
  });
  const bool none = entries.empty();
  Get("lbl_empty")->setVisible(none);
  ui_->list.GetView()->setVisible(!none);
  // The copy has to be taken before entries is moved into the list below.
  ItemRef first = none ? nullptr : std::make_shared<const ItemDataWrapper>(entries.front());
  ui_->list.SetDataList(std::move(entries));
  ui_->list.JumpToTop();
  if (!none) ui_->list.ChangeToIndex(0);
  // Called directly so that an empty bag also resets the choice: null clears the cell and both
  // texts left from an earlier showing.
  Choose(first);
}

// Keeps the choice and draws it at once; null means none. The attributes are those of level 1.
void WingXinfaReplaceView::Choose(ItemRef item) {
  select_item_ = std::move(item);
  if (select_item_) {
    // Built from the id alone, with count 1, so the size of the bag's stack does not carry over.
    ui_->cell.SetData(ItemDataWrapper{.item_id = select_item_->item_id, .num = 1, .is_bind = 0});
  } else {
    ui_->cell.ClearData();
  }
  const int id = select_item_ ? select_item_->item_id : 0;
  const ItemConfig& config = ConfigOf(id);
  const XinfaLevel* first =
      id ? WingData::GetWingXinfaLevel(config.stype.value_or(0), config.orderType.value_or(0), 1) : nullptr;
  SetRichText("rich_name", id ? ItemData::GetItemNameRich(id) : "", 20);
  SetRichText("rich_attr", first ? first->Desc : "", 20);
}

// With no slot set there is nothing to inlay into and the window closes. An empty slot is filled
// straight away; a filled one first asks about taking the old xinfa off.
void WingXinfaReplaceView::OnInlay() {
  if (!select_slot_) return Close();
  const WingXinfaSlot inlaid = WingData::GetWingXinfaSlot(*select_slot_);
  if (inlaid.item_id == 0) return Inlay(false);
  const std::optional<std::string> question = TakeOffQuestion(inlaid);
  if (!question) return SysMsgCtrl::FloatingTopRightText(Language::Common::SysTip_2);
  // The choice is read when the player agrees, not when the question is put. If the window has
  // closed meanwhile, CloseCallBack has cleared the item and Inlay sends nothing.
  TipCtrl::OpenAlert(*question, [this] { Inlay(true); });
}

// Closes the window on each path, whether or not a request went out.
void WingXinfaReplaceView::Inlay(bool take_off) {
  if (select_item_) {
    const ItemConfig& config = ConfigOf(select_item_->item_id);
    if (WingData::XinfaCanInlay(config.stype, config.orderType, select_slot_)) {
      // The request names the bag entry by its series, so an item without one cannot be sent and
      // gives a tip.
      if (select_slot_ && select_item_->series) {
        // The removal has to go out before the inlay, since the slot still holds the old xinfa.
        // Both are sent back to back, without waiting for an answer in between, and count slots
        // from 0.
        if (take_off) WingCtrl::SendXinfaRemove(*select_slot_ - 1);
        WingCtrl::SendXinfaInlay(select_item_->series, *select_slot_ - 1);
      } else {
        SysMsgCtrl::FloatingTopRightText(Language::Wing::Text_6);
      }
    }
  }
  Close();
}

void WingXinfaReplaceView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // The slot belongs to one opening; clearing it keeps the next one from acting on an old slot or
  // item.
  select_slot_.reset();
  select_item_.reset();
}

// Clears the same two fields itself, without relying on a close having come first.
void WingXinfaReplaceView::ReleaseCallBack() {
  select_slot_.reset();
  select_item_.reset();
}

}  // namespace tavo
