// The illusion page of the wing window and the upgrade window of one illusion slot.
#include <algorithm>

#include "base/format.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/wing/wing_ctrl.h"
#include "game/wing/wing_renders.h"
#include "game/wing/wing_views.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/model_animate.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// Drives the page where a wing illusion type is picked, viewed and worn, and the window where one
// of its slots is levelled. Both draw from WingData and keep little more than the selected type
// and slot; the upgrade window reads these two from the page when it is shown, so the page stores
// a tapped slot before opening it. Buttons only send requests through WingCtrl. What the player
// sees changes later, when HUANHUA_CHANGE or a bag change arrives and the open window redraws
// itself.
constexpr int kSlots = WingData::kHuanhuaSlots;
// The attribute table's rows.
constexpr float kAttrRowHeight = 26;

// Filters bag notices down to those that may touch an item used to level illusion slots, so that
// other bag traffic doesn't redraw the two windows.
bool IllusionChange(const BagNotice& notice) {
  return notice.MayAffect([](int id) { return WingData::GetWingHuanhuaConsumeId(id).has_value(); });
}

// Draws the six piece pictures, grey for a slot at level 0. Slots count from 1 but the levels from
// 0, so img_1 takes levels[0]. A type without data yields six zeros and is therefore all grey.
void FlushPieceImages(UiNodes& nodes, int type) {
  const auto levels = WingData::GetWingHuanhuaList(type);
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::string name = Format("img_%d", slot);
    nodes.SetImage(name, ResPath::GetHuanhuaIcon(HuanhuaIconName(type, slot) + "_1"));
    nodes.Get(name)->setGrey(levels[slot - 1] <= 0);
  }
}

// Builds the six slot renders for either window. Each takes its shape from ph_1 and its place from
// its own ph_ entry. The returned vector owns the renders, so the caller has to keep it as long as
// the slots are on screen. They hold no type yet; a later SetData supplies it.
std::vector<std::unique_ptr<HuanhuaSlotRender>> MakeSlots(UiNodes& nodes, const std::function<void(int)>& on_tap) {
  std::vector<std::unique_ptr<HuanhuaSlotRender>> slots;
  const LayoutPtr& shape = nodes.Ph("ph_1").record;
  for (int slot = 1; slot <= kSlots; ++slot) {
    auto render = std::make_unique<HuanhuaSlotRender>(slot);
    render->SetUiConfig(shape, true);
    render->PlaceAt(nodes.Ph(Format("ph_%d", slot)));
    render->SetIsUseStepCalc(false);
    // The callback is captured by value: on_tap is a reference that may be gone once this function
    // returns, while the taps come later.
    render->AddClickEventListener([on_tap, slot] { on_tap(slot); });
    nodes.AddName(Format("slot_%d", slot), render->GetView());
    slots.push_back(std::move(render));
  }
  return slots;
}

// One attribute of the upgrade window: its name, its value now and after the upgrade.
struct UpgradeAttrRow {
  std::string name;
  std::string now;
  std::string next;
  Color3B color = COLOR3B::WHITE;
};

class UpgradeAttrRender : public Render<UpgradeAttrRow> {
  void OnFlush(const UpgradeAttrRow& row) override {
    SetText("lbl_1", row.name, row.color);
    SetText("lbl_2", row.now, row.color);
    SetText("lbl_3", row.next, row.color);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// A type of the list; grey until all six slots are active.
class HuanhuaItem : public Render<int> {
  void CreateChildCallBack() override { SetShown("img_select", false); }
  void OnFlush(const int& type) override {
    SetImage("img_icon", ResPath::GetWingResPath(Format("hy_icon_%d", type)));
    SetImage("img_name", ResPath::GetWingResPath(Format("huanhua_name_%d", type)));
    const bool complete = WingData::IsHuanhuaComplete(type);
    Get("img_icon")->setGrey(!complete);
    Get("img_name")->setGrey(!complete);
    // The mark is set from IsSelect() here as well as in OnSelectChange, so a row that is redrawn
    // keeps the right state.
    SetShown("img_select", IsSelect());
    SetRedDot("layout_type", WingData::HuanhuaTypeCanUp(type));
  }
  void OnSelectChange(bool selected) override { SetShown("img_select", selected); }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

// --- WingHuanhuaView

struct WingHuanhuaView::Ui {
  FightPowerView power;
  GridScroll<WingAttrRender> attr_list;
  GridScroll2<HuanhuaItem> huanhua_list;
  std::vector<std::unique_ptr<HuanhuaSlotRender>> item_list;
  // Empty until the first flush creates it, and emptied again in ReleaseCallBack, so the next load
  // builds it on the new layout node.
  std::optional<ModelAnimate> effect;
};

WingHuanhuaView::WingHuanhuaView() : SubView(ViewDef("Wing#Huanhua")) {
  config_tab_ = {{"wing_ui_cfg", 10}};
  texture_path_list_ = {ResPath::GetFashion.Atlas(), ResPath::GetWingResPath.Atlas()};
}

void WingHuanhuaView::LoadCallBack() {
  ui_->power.Create(Ph("ph_power"), {.show_frame = false, .zorder = 40});
  ui_->power.SetEffectVisible(false);
  const Placeholder& attr_item = Ph("ph_attr_item");
  ui_->attr_list.Create(Ph("ph_attr_list"), {.row = attr_item.record, .line_count = 1, .line_dis = attr_item.h});
  const Placeholder& item = Ph("ph_item");
  ui_->huanhua_list.Create(
      Ph("ph_list"), {.row = item.record, .line_count = 1, .line_dis = item.w + 2, .direction = ScrollDir::Horizontal});
  ui_->huanhua_list.SetSelectCallBack([this](const int& type, int) { OnHuanhuaItem(type); });
  ui_->item_list = MakeSlots(*this, [this](int slot) {
    // The order matters: the upgrade window takes the slot from this page while it is being shown.
    select_index_ = slot;
    ViewDef("WingHuanhuaUpgrade").Open();
  });
  Get("img_name")->setScale(1.5);
  OnClick("btn_1", [this] { OnBtn(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    if (!IsOpen() || !IsLoaded() || !IllusionChange(notice)) return;
    FlushTypeRows();
    Flush();
  });
  AddEvent(WingData::Instance(), WingData::HUANHUA_CHANGE, [this](const std::optional<WingHuanhuaSlotChange>& change) {
    if (!IsOpen() || !IsLoaded()) return;
    FlushTypeRows();
    Flush();
    // Only a notice that carries a slot means a level has moved, so only then is the power
    // recounted and its number animated. A change of the worn type has no effect on the score of
    // the selected type.
    if (change) FlushPower(true);
  });
}

// Rebuilds the list of types on offer and restores the earlier selection where it can. With types
// 2, 3 and 5 and a selection of 3, the index is 1; a selection that is not in the list falls back
// to index 0, here type 2.
void WingHuanhuaView::ShowIndexCallBack(int) {
  const std::vector<int> types = WingData::GetWingHuanhuaTypeList();
  ui_->huanhua_list.SetDataList(types);
  const auto at = std::ranges::find(types, select_type_.value_or(0));
  const int index = at == types.end() ? 0 : static_cast<int>(at - types.begin());
  if (!types.empty()) {
    ui_->huanhua_list.SelectItemByIndex(index);
    OnHuanhuaItem(types[index]);
  } else {
    // No type is on offer yet: the first one shows, grey and disabled.
    OnHuanhuaItem(1);
  }
  FlushPower(false);
}

void WingHuanhuaView::OnHuanhuaItem(int type) {
  select_type_ = type;
  FlushPower(false);
  Flush();
}

// Redraws the rows' red dots and grey state. The page's own flush doesn't touch these rows, so the
// event handlers call both.
void WingHuanhuaView::FlushTypeRows() {
  for (HuanhuaItem* row : ui_->huanhua_list.GetAllItems()) row->Flush();
}

void WingHuanhuaView::FlushPower(bool animate) {
  if (!IsLoaded()) return;
  // Without the zero fallback, unlike the attribute list in OnFlush, which wants names to show
  // even when no slot is active.
  const AttrList attrs = WingData::HuanhuaAttrs(select_type_.value_or(1), false);
  ui_->power.SetNumber(CommonDataManager::GetAttrSetScore(attrs, RoleData::Instance().GetRoleBaseProf()), animate);
}

// Redraws everything that depends on the selected type except the power and the list rows, which
// have their own functions. The model is created on the first pass and only switched afterwards.
void WingHuanhuaView::OnFlush(const FlushParams&) {
  const int type = select_type_.value_or(1);
  const WingHuanhuaRecord* record = WingData::GetWingHuanhuaCfg(type);
  const bool complete = WingData::IsHuanhuaComplete(type);
  if (!ui_->effect) {
    ui_->effect.emplace(ResPath::GetChibangBigAnimPath, Get("layout_huanhua"));
    ui_->effect->SetAnimPosition(Ph("ph_eff").Position());
    ui_->effect->SetScale(0.8f);
    ui_->effect->SetZOrder(10);
  }
  // A type without a record shows model 0.
  ui_->effect->Show(record ? record->model : 0);
  ui_->effect->MakeGray(!complete);
  Get<Widget>("btn_1")->setEnabled(complete);
  Get("btn_1")->setGrey(!complete);
  SetImage("btn_1", ResPath::GetFashion(WingData::GetWingHuanhuaType() == type ? "fashion_5_no" : "fashion_5"));

  ui_->attr_list.SetDataList(SortedAttrRows(WingData::HuanhuaAttrs(type, true)));
  ui_->attr_list.JumpToTop();
  FlushPieceImages(*this, type);
  for (const auto& slot : ui_->item_list) slot->SetData(type);
  SetImage("img_name", ResPath::GetWingResPath(Format("huanhua_name_%d", type)));
}

// Works as a toggle: with type 3 selected it sends 3, or 0 if 3 is the type already worn. The
// completeness test repeats what the disabled button expresses, so no request goes out for an
// incomplete type.
void WingHuanhuaView::OnBtn() {
  const int type = select_type_.value_or(1);
  if (!WingData::IsHuanhuaComplete(type)) return;
  WingCtrl::SendWingHuanhua(WingData::GetWingHuanhuaType() == type ? 0 : type);
}

// The next opening starts from type 1 again, or from the first type on offer if 1 is not among
// them.
void WingHuanhuaView::CloseCallBack() { select_type_ = 1; }

void WingHuanhuaView::ReleaseCallBack() { ui_->effect.reset(); }

// --- WingHuanhuaUpgradeView

struct WingHuanhuaUpgradeView::Ui {
  std::vector<std::unique_ptr<HuanhuaSlotRender>> item_list;
  GridScroll<UpgradeAttrRender> attr_list;
};

WingHuanhuaUpgradeView::WingHuanhuaUpgradeView() : BaseView(ViewDef("WingHuanhuaUpgrade")) {
  config_tab_ = {{"wing_ui_cfg", 4}};
  texture_path_list_ = {ResPath::GetFashion.Atlas()};
  is_modal_ = true;
  is_any_click_close_ = true;
}

WingHuanhuaUpgradeView::~WingHuanhuaUpgradeView() = default;

void WingHuanhuaUpgradeView::LoadCallBack() {
  ui_->item_list = MakeSlots(*this, [this](int slot) { OnItem(slot); });
  const Placeholder& row = Ph("ph_attr_row");
  ui_->attr_list.Create(Ph("ph_attr_scroll"), {.row = row.record, .line_count = 1, .line_dis = kAttrRowHeight});
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_2"));
  TopLevelText(*this, "btn_1", "lbl_top");
  OnClick("btn_1", [this] { OnBtn(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    if (!IsOpen() || !IsLoaded() || !IllusionChange(notice)) return;
    FlushConsumes();
    FlushSlots();
  });
  AddEvent(WingData::Instance(), WingData::HUANHUA_CHANGE, [this] {
    if (!IsOpen() || !IsLoaded()) return;
    Flush();
    FlushSlots();
  });
}

void WingHuanhuaUpgradeView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void WingHuanhuaUpgradeView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// Takes over the page's selected type and slot, or 1 for each when the page doesn't exist or has
// none. The old slot must be deselected before select_index_ is overwritten, or its mark would
// stay; the lookup tolerates an index that names no slot. The clamp to 1 to 6 is what lets the
// other methods index with select_index_ - 1 unchecked.
void WingHuanhuaUpgradeView::ShowIndexCallBack(int) {
  if (HuanhuaSlotRender* old =
          FindAt(ui_->item_list, select_index_ - 1) ? ui_->item_list[select_index_ - 1].get() : nullptr) {
    old->SetSelect(false);
  }
  const auto* page = dynamic_cast<const WingHuanhuaView*>(ViewDef("Wing#Huanhua").view_obj);
  select_type_ = page ? page->SelectType().value_or(1) : 1;
  select_index_ = std::clamp(page ? page->SelectIndex().value_or(1) : 1, 1, kSlots);
  for (const auto& slot : ui_->item_list) slot->SetData(select_type_);
  ui_->item_list[select_index_ - 1]->SetSelect(true);
  Flush();
}

void WingHuanhuaUpgradeView::OnItem(int slot) {
  ui_->item_list[select_index_ - 1]->SetSelect(false);
  select_index_ = slot;
  ui_->item_list[select_index_ - 1]->SetSelect(true);
  Flush();
}

// Gives the slot renders their type again so that they redraw. OnFlush leaves them out, since
// picking another slot changes no level; the event handlers call this in addition.
void WingHuanhuaUpgradeView::FlushSlots() {
  for (const auto& slot : ui_->item_list) slot->SetData(select_type_);
}

void WingHuanhuaUpgradeView::OnFlush(const FlushParams&) {
  FlushPieceImages(*this, select_type_);
  FlushConsumes();
  RefreshAttrText();
}

// Shows the cost of the next level, which is the row at level + 1: a slot at level 3 shows the
// cost held by row 4. No such row, or one without a cost, hides the button and shows the top-level
// label instead. Only the first cost is displayed, though OnBtn checks them all.
void WingHuanhuaUpgradeView::FlushConsumes() {
  const int level = WingData::GetWingHuanhuaList(select_type_)[select_index_ - 1];
  const WingGrowthLevel* next = WingData::HuanhuaRow(select_type_, select_index_, level + 1);
  const std::vector<Consume> consumes = next ? next->consumes : std::vector<Consume>{};
  const ConsumeLines lines = BagData::GetConsumeRichText(consumes);
  SetRichText("rich_1", lines.items.empty() ? "" : lines.items.front(), 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  // At the top the material of the last row stays named.
  int material = consumes.empty() ? 0 : consumes.front().id;
  if (consumes.empty()) {
    // Material stays 0, and the name empty, when the type has no record, the slot has no rows or
    // the last row costs nothing.
    const WingHuanhuaRecord* record = WingData::GetWingHuanhuaCfg(select_type_);
    const auto* rows = record ? FindAt(record->slots, select_index_ - 1) : nullptr;
    if (rows && !rows->empty() && !rows->back().consumes.empty()) material = rows->back().consumes.front().id;
  }
  SetRichText("rich_2", material ? ItemData::GetItemNameRich(material) : "", 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_2"));
  SetShown("btn_1", !consumes.empty());
  Get("lbl_top")->setVisible(consumes.empty());
}

// Sets the present level's attributes beside the next level's. The two lists are paired by
// position, not by attribute type, so rows line up only while both levels list their attributes in
// the same order. A side with no entry shows 0, as the present side does at level 0.
void WingHuanhuaUpgradeView::RefreshAttrText() {
  const int level = WingData::GetWingHuanhuaList(select_type_)[select_index_ - 1];
  const WingGrowthLevel* now = WingData::HuanhuaRow(select_type_, select_index_, level);
  const WingGrowthLevel* next = WingData::HuanhuaRow(select_type_, select_index_, level + 1);
  const std::vector<AttrRow> current = RoleData::FormatRoleAttrStr(now ? now->attrs : AttrList{});
  const std::vector<AttrRow> after = RoleData::FormatRoleAttrStr(next ? next->attrs : AttrList{});
  std::vector<UpgradeAttrRow> rows;
  for (size_t i = 0; i < std::max(current.size(), after.size()); ++i) {
    const AttrRow* is = FindAt(current, i);
    const AttrRow* will = FindAt(after, i);
    // The loop runs to the longer list, so at least one of the two pointers is set and the
    // fallback to the present row is never null.
    const AttrRow& named = will ? *will : *is;
    rows.push_back({.name = named.type_str + ":",
                    .now = is ? is->value_str : "0",
                    .next = will ? will->value_str : "0",
                    .color = RoleData::GetAttrColorByType(named.type)});
  }
  // The table stands centred on its spot, as tall as its rows up to the spot's height, and scrolls within that.
  const Placeholder& spot = Ph("ph_attr_scroll");
  // Three rows give 3 * 26 = 78, or the spot's height if that is less. The count has to be read
  // before rows is moved into the list below.
  const float shown = std::min(kAttrRowHeight * static_cast<float>(rows.size()), spot.h);
  const auto view = ui_->attr_list.GetView();
  view->setAnchorPoint({0.5, 0.5});
  view->setPosition(spot.Position());
  view->setContentSize({spot.w, shown});
  ui_->attr_list.SetDataList(std::move(rows));
  ui_->attr_list.JumpToTop();
}

// Looks the next row up afresh, so the request rests on the level WingData holds at the tap. It is
// sent only if the bag check passes, and nothing is raised here: the new level shows once
// HUANHUA_CHANGE arrives.
void WingHuanhuaUpgradeView::OnBtn() {
  const int level = WingData::GetWingHuanhuaList(select_type_)[select_index_ - 1];
  const WingGrowthLevel* next = WingData::HuanhuaRow(select_type_, select_index_, level + 1);
  if (!next || next->consumes.empty()) return;
  if (BagData::CheckConsumesCount2(next->consumes, true)) WingCtrl::SendWingUpgrade(select_type_, select_index_);
}

}  // namespace tavo
