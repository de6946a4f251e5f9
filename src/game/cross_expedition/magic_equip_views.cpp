// The magic equipment tab: the pill, synthesis and enchant pages.
#include "base/format.h"
#include "base/lookup.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_expedition/cross_expedition_strings.h"
#include "game/cross_expedition/cross_expedition_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/widgets/attr_pair_table.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::CrossExpedition;

constexpr int kDanEffect = 100;
// The enchant page lists kinds 1 to this number, and each needs the pictures magic_N and
// magic_name_N.
constexpr int kMagicKinds = 10;
constexpr float kRowLineScale = 0.85F;
// Stands in for a layout without ph_attr_scroll. The pill page also takes the height of its level
// names from it, so both uses must agree on the same area.
const Placeholder kAttrArea{.x = 626, .y = 269, .w = 430, .h = 100};

// The attribute table of the pill and enchant pages. The enchant page fills a missing side from the other.
struct AttrTable {
  ListView<AttrPairRender> list;

  // Has to run once, at the page's load, before the first Show.
  void Create(UiNodes& page) {
    const Placeholder* area = page.FindPh("ph_attr_scroll");
    list.Create(area ? *area : kAttrArea);
  }
  // Pairs the attributes of two levels in rows. If an attribute is 5 at the next level and absent
  // now, fill_missing shows 0 beside the 5, while the other mode leaves the current side blank.
  void Show(const AttrList& current, const AttrList& next, bool fill_missing) {
    std::vector<AttrPairRow> rows = PairAttrRows(current, next, fill_missing ? "0" : "");
    if (!fill_missing) {
      for (AttrPairRow& row : rows) {
        // An empty value alone would leave the attribute's name standing without a number, so the
        // name goes with it.
        if (row.cur_value.empty()) row.cur_name.clear();
        if (row.next_value.empty()) row.next_name.clear();
      }
    }
    list.SetDataList(std::move(rows));
    list.JumpToTop();
  }
};

// A layout without the button is accepted and nothing happens.
void SetButtonEnabled(const UiNodes& page, std::string_view name, bool enabled) {
  if (const auto button = page.FindNode<XButton>(name)) button->setEnabled(enabled);
}

// The piece of a slot at an order, as its cells show it.
ItemDataWrapper PieceOf(int slot, int order_row, MagicEquipInfo info, int num) {
  const MagicEquipRow* row = CrossExpeditionData::GetMagicEquipCfg(MagicEquipKind::Synthesis, slot, order_row);
  // An unknown slot or order gives an item id of 0, while the magic equipment info is still passed
  // on.
  ItemDataWrapper item{.item_id = row ? row->item_id : 0, .num = num, .is_bind = 0};
  item.magic_equip = std::move(info);
  return item;
}

// The row one step above the present value. Null means that there is nothing further to reach, and
// callers take it as the top level.
const MagicEquipRow* NextRow(MagicEquipKind kind, int slot) {
  return CrossExpeditionData::GetMagicEquipCfg(kind, slot, CrossExpeditionData::GetMagicEquipValue(kind, slot) + 1);
}

// The first item text, else the first currency text, of a cost.
std::string CostLine(const std::vector<Consume>& consumes) {
  if (consumes.empty()) return {};
  const ConsumeLines lines = BagData::GetConsumeRichText(consumes);
  if (!lines.items.empty()) return lines.items.front();
  return lines.currencies.empty() ? std::string() : lines.currencies.front();
}

}  // namespace

// --- The pill

struct MagicEquipDanView::Ui {
  // Read once at load from rich_2, before OnFlush moves the names about, and used for both names.
  // Reading it later could return the lowered position.
  float names_y = 0;  // where the level names stand over a table side that has lines
  // The cell at index i shows slot i + 1.
  std::vector<std::unique_ptr<BaseCell>> cells;
  std::shared_ptr<AnimateSprite> effect;
  AttrTable attrs;
};

MagicEquipDanView::MagicEquipDanView() : SubView(ViewDef("CrossExpedition#MagicEquip#Dan")) {
  config_tab_ = {{"cross_exchange_ui_cfg", 3}};
  texture_path_list_ = {"res/xui/cross_expedition.png"};
}

MagicEquipDanView::~MagicEquipDanView() = default;

void MagicEquipDanView::LoadCallBack() {
  // The layout decides how many cells there are: ph_1, ph_2 and so on until a number is missing. A
  // gap in the numbers ends the search, so later placeholders would not be used.
  for (int i = 1; const Placeholder* spot = FindPh("ph_" + std::to_string(i)); ++i) {
    auto cell = std::make_unique<BaseCell>();
    cell->PlaceAt(*spot, 10);
    cell->SetIsShowTips(false);
    ui_->cells.push_back(std::move(cell));
  }
  ui_->attrs.Create(*this);
  // Must come before the first flush, which may lower this very node.
  ui_->names_y = Get("rich_2")->getPositionY();
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  // Buttons are bound in the same way, up to the first missing number, and OnBtn decides which of
  // them act.
  for (int number = 1; FindNode("btn_" + std::to_string(number)); ++number) {
    OnClick("btn_" + std::to_string(number), [this, number] { OnBtn(number); });
  }
  const auto refresh = [this] {
    if (IsOpen() && IsLoaded()) Flush();
  };
  // The event's two numbers are dropped because a flush reads the current level itself.
  AddEvent(CrossExpeditionData::Instance(), CrossExpeditionData::MAGIC_EQUIP_DAN, [refresh](int, int) { refresh(); });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_ENERGY),
           [refresh](const AttrChange&) { refresh(); });
}

void MagicEquipDanView::ShowIndexCallBack(int) {
  // The effect is made at the first show and kept; without this check each show would add another
  // on top.
  if (!ui_->effect) {
    const Placeholder* spot = FindPh("ph_effect");
    const Vec2 at = spot ? spot->Position() + Vec2{0, 30} : Vec2{};
    ui_->effect = RenderUnit::CreateEffect(kDanEffect, Get("layout_magic_dan"), {.position = at, .zorder = 5});
  }
  for (size_t i = 0; i < ui_->cells.size(); ++i) {
    const int slot = static_cast<int>(i) + 1;
    // A slot that has no piece yet has order 0, which has no row. It is shown as the piece of
    // order 1.
    const int order = std::max(CrossExpeditionData::GetMagicEquipValue(MagicEquipKind::Synthesis, slot), 1);
    const int level = CrossExpeditionData::GetMagicEquipValue(MagicEquipKind::Enchantment, slot);
    ui_->cells[i]->SetData(PieceOf(slot, order, {.order = order, .level = level}, 1));
  }
  Flush();
}

// Compares the present pill level with the next. Either row may be missing: no current row prints
// the text for no level, no next row the text for the maximum, and the cost then reads 0 of 0 in
// red.
void MagicEquipDanView::OnFlush(const FlushParams&) {
  for (int star = 1; star <= 5; ++star) {
    SetImage("star_" + std::to_string(star), ResPath::GetCrossExpedition(star == 1 ? "star_select_2" : "star_lock_2"));
  }
  const int level = CrossExpeditionData::GetMagicEquipDan();
  const MeridiansConfig::Level* current = CrossExpeditionData::GetDanRow(level);
  const MeridiansConfig::Level* next = CrossExpeditionData::GetDanRow(level + 1);
  // The cost line has room for one entry and shows the first. OnBtn checks the whole list, so a
  // green line alone does not promise that the request is sent.
  const Consume* cost = next && !next->consumes.empty() ? &next->consumes.front() : nullptr;
  const int64_t owned = cost ? BagData::GetConsumesCount(cost->id, cost->type) : 0;
  const int64_t needed = cost ? cost->count.value_or(0) : 0;
  // An entry without a count is never enough and stays red, although its needed amount is printed
  // as 0.
  const bool enough = cost && cost->count && owned >= needed;
  SetRichText("rich_1", Format(Text::Merit, enough ? COLORSTR::GREEN : COLORSTR::RED, owned, needed), 20,
              COLOR3B::GOLD);
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  SetRichText("rich_2", current ? Format("{color;%s;%s}", COLORSTR::YELLOW, current->name) : Text::DanNone, 20,
              COLOR3B::RED);
  SetRichText("rich_3", next ? Format("{color;%s;%s}", COLORSTR::YELLOW, next->name) : Language::Common::IsMax, 20,
              COLOR3B::RED);
  const AttrList now = CrossExpeditionData::GetDanAttrs(level);
  const AttrList after = CrossExpeditionData::GetDanAttrs(level + 1);
  // A name whose side of the table is empty stands lower, in the table's space.
  const Placeholder* area = FindPh("ph_attr_scroll");
  const float middle = (area ? area->y : kAttrArea.y) + 12;
  // Each side is placed by its own list. When the current level has no attributes and the next one
  // has some, rich_2 moves to the middle and rich_3 stays at names_y. Pointers keep the lists from
  // being copied.
  for (const auto& [name, list] : {std::pair{"rich_2", &now}, std::pair{"rich_3", &after}}) {
    if (const auto node = FindNode(name)) node->setPositionY(list->empty() ? middle : ui_->names_y);
  }
  ui_->attrs.Show(now, after, false);
}

// Reads the next level afresh at the press, not from the last drawing. At the top level, or when
// the costs are not met, nothing is sent.
void MagicEquipDanView::OnBtn(int number) {
  if (number != 1) return;
  const MeridiansConfig::Level* next = CrossExpeditionData::GetDanRow(CrossExpeditionData::GetMagicEquipDan() + 1);
  if (next && BagData::CheckConsumesCount2(next->consumes, true)) CrossExpeditionCtrl::SendMagicEquipDanReq(2);
}

// --- Synthesis

struct MagicEquipSyntheticView::Ui {
  std::vector<std::unique_ptr<MagicEquipItem>> equip_list;
  // From left to right in use: 0 is the present piece, 1 the cost item and 2 the piece after
  // synthesis.
  BaseCell cells[3];
  // The currencies that already have a listener. FlushCost runs at each flush and would otherwise
  // add one more listener every time.
  std::set<OBJ_ATTR> listened;
};

MagicEquipSyntheticView::MagicEquipSyntheticView() : SubView(ViewDef("CrossExpedition#MagicEquip#Synthetic")) {
  config_tab_ = {{"cross_exchange_ui_cfg", 4}};
  texture_path_list_ = {"res/xui/cross_expedition.png", "res/xui/rexue.png"};
}

MagicEquipSyntheticView::~MagicEquipSyntheticView() = default;

void MagicEquipSyntheticView::LoadCallBack() {
  ui_->equip_list = MagicEquipItem::BuildAll(*this, Get("layout_magic_synthetic"), 1);
  // Icons count from 0 and slots from 1. The slot is copied into the handler, since the loop
  // variable is gone when a click comes.
  for (const auto& icon : ui_->equip_list) {
    icon->AddClickEventListener([this, slot = icon->GetIndex() + 1] { SelectSlot(slot); });
  }
  for (int i = 0; i < 3; ++i) {
    ui_->cells[i].PlaceAt(Ph("ph_cell_" + std::to_string(i + 1)), 10);
    if (i == 1) ui_->cells[i].SetIsShowTips(false);
  }
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  OnClick("btn_1", [this] { OnBtn(); });
  // The server's result for a slot. The flag must be set before the flush, because that is what
  // frees the button OnBtn has locked. The icon is found by the event's slot, which need not be
  // the selected one.
  AddEvent(CrossExpeditionData::Instance(), CrossExpeditionData::SYNTHETIC_DATA_CHANGE, [this](int slot) {
    if (!IsOpen() || !IsLoaded()) return;
    next_flush_btn_ = true;
    Flush();
    if (auto* icon = FindAt(ui_->equip_list, slot - 1)) {
      (*icon)->Flush();
      (*icon)->SetRemind(CrossExpeditionData::CanRaise(MagicEquipKind::Synthesis, slot));
    }
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    if (!IsOpen() || !IsLoaded()) return;
    const auto& ids = CrossExpeditionData::GetMagicEquipConsumes(MagicEquipKind::Synthesis);
    // Bag changes that touch no synthesis material are passed over. For the others the icons are
    // renewed as well, since their reminders depend on what the player owns.
    if (!notice.MayAffect([&](int id) { return ids.contains(id); })) return;
    Flush();
    FlushIcons();
  });
}

// Each show starts again at the first slot. SelectSlot also draws the page, so no flush is needed
// here.
void MagicEquipSyntheticView::ShowIndexCallBack(int) {
  FlushIcons();
  SelectSlot(1);
}

void MagicEquipSyntheticView::ReleaseCallBack() {
  select_slot_ = 1;
  // Slots count from 1, so 0 records that this page has no slot chosen any more.
  CrossExpeditionData::SetPageSlot(MagicEquipKind::Synthesis, 0);
}

// Keeps the slot in the page and in the shared data. The button is locked and the flag set before
// the flush, which then unlocks it if the new slot can go further; a lock left from another slot's
// request ends here too.
void MagicEquipSyntheticView::SelectSlot(int slot) {
  select_slot_ = slot;
  CrossExpeditionData::SetPageSlot(MagicEquipKind::Synthesis, slot);
  for (const auto& icon : ui_->equip_list) icon->SetSelect(icon->GetIndex() == slot - 1);
  next_flush_btn_ = true;
  SetButtonEnabled(*this, "btn_1", false);
  Flush();
}

void MagicEquipSyntheticView::FlushIcons() {
  for (const auto& icon : ui_->equip_list) {
    icon->Flush();
    icon->SetRemind(CrossExpeditionData::CanRaise(MagicEquipKind::Synthesis, icon->GetIndex() + 1));
  }
}

// Draws the selected slot from the current data: the present piece, the piece one order up and the
// cost between them. Without a next order the button gives way to the text for the maximum and the
// cost is emptied.
void MagicEquipSyntheticView::OnFlush(const FlushParams&) {
  const int slot = select_slot_;
  const int order = CrossExpeditionData::GetMagicEquipValue(MagicEquipKind::Synthesis, slot);
  const int level = CrossExpeditionData::GetMagicEquipValue(MagicEquipKind::Enchantment, slot);
  // Orders run from 1 to the number of rows, so the row count is also the highest order.
  const int top = static_cast<int>(CrossExpeditionData::GetMagicEquipRows(MagicEquipKind::Synthesis, slot).size());
  const MagicEquipRow* next = CrossExpeditionData::GetMagicEquipCfg(MagicEquipKind::Synthesis, slot, order + 1);
  SetShown("btn_1", next != nullptr);
  SetShown("lbl_max", next == nullptr);
  SetText("lbl_max", Language::Common::IsMax, COLOR3B::RED);
  // The button is touched only after a new selection or a synthesis result. A flush caused by the
  // bag or a currency while a request is under way leaves it locked, so a second press cannot send
  // the request twice.
  if (next_flush_btn_) {
    next_flush_btn_ = false;
    SetButtonEnabled(*this, "btn_1", next != nullptr);
  }
  // Order 0, a piece not made yet, is shown with the item and the name of order 1, while the info
  // handed to the cell keeps the true order.
  const int row = std::max(order, 1);
  ui_->cells[0].SetData(PieceOf(slot, row, {.slot = slot, .order = order, .level = level}, 0));
  // Stays at the top instead of going past it: with 8 rows, order 3 leads to 4 and order 8 remains
  // 8.
  const int next_order = order < top ? order + 1 : order;
  ui_->cells[2].SetData(PieceOf(slot, row, {.slot = slot, .order = next_order, .level = level}, 0));
  const MagicEquipRow* current = CrossExpeditionData::GetMagicEquipCfg(MagicEquipKind::Synthesis, slot, row);
  SetRichText("rich_1", current ? current->name : "");
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  SetRichText("rich_3", next ? next->name : "");
  XUI::RichTextSetCenter(Get<XRichText>("rich_3"));
  FlushCost(next);
}

// Accepts null for a slot at its highest order; the loop then has nothing to go through, and the
// cell and the currency line end up empty.
void MagicEquipSyntheticView::FlushCost(const MagicEquipRow* next) {
  BaseCell& cost_cell = ui_->cells[1];
  // Cleared first, so that no material of the slot shown before remains when this cost has none.
  cost_cell.ClearData();
  bool has_item = false;
  std::string currencies;
  for (const Consume& consume : next ? next->consumes : std::vector<Consume>{}) {
    const int64_t needed = consume.count.value_or(0);
    // There is one cell for materials. If a cost had several items, the last would be the one that
    // stays; currencies are all joined into one line.
    if (consume.IsItem()) {
      const int64_t owned = BagData::GetConsumesCount(consume.id);
      cost_cell.SetData(ItemData::InitItemDataByCfg(consume));
      cost_cell.SetRightBottomText(Format("%s/%s", owned, needed), owned >= needed ? COLOR3B::GREEN : COLOR3B::RED);
      has_item = true;
      continue;
    }
    // A currency with no known amount counts as 0 and is drawn in red.
    const int64_t owned = RoleData::Instance().GetMainMoneyByType(consume.type).value_or(0);
    const bool typed = static_cast<int>(consume.type) > 0;
    if (!currencies.empty()) currencies += "   ";
    // Amounts are printed in units of ten thousand: 25000 owned reads 2.5, and a need of 15000 is
    // passed on as 1.5. The colour compares the full amounts, so two numbers that look equal after
    // rounding can still be red.
    currencies +=
        Format(Text::ComposeTip2,
               RoleData::GetMoneyTypeIconByAwardType(consume.type).value_or(BagData::GetIconByType(consume.type)),
               "20,20", typed ? "1" : "0.5", consume.id, typed ? 0 : 1, owned >= needed ? "00ff00" : "ff0000",
               Format("%.1f", static_cast<double>(owned) / 10000), needed / 10000.0);
    // Each currency shown is listened to, so that its amount stays true.
    if (const auto attr = RewardRypeAttrName(consume.type); attr && !ui_->listened.contains(*attr)) {
      ui_->listened.insert(*attr);
      AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(*attr), [this](const AttrChange&) {
        if (!IsOpen() || !IsLoaded()) return;
        Flush();
        FlushIcons();
      });
    }
  }
  // The cell stays closed when the cost is made of currencies alone.
  cost_cell.SetOpen(has_item);
  SetRichText("rich_consume", currencies);
  SetRichText("rich_2", "");
}

void MagicEquipSyntheticView::OnBtn() {
  const int slot = select_slot_ > 0 ? select_slot_ : CrossExpeditionData::GetMagicEquipSelectSlot();
  // Looked up again at the press, since the order may have changed since the page was drawn.
  const MagicEquipRow* next = NextRow(MagicEquipKind::Synthesis, slot);
  if (!next || !BagData::CheckConsumesCount2(next->consumes, true)) return;
  // Locked until SYNTHETIC_DATA_CHANGE arrives or a slot is selected. It comes after the check of
  // the costs, so a refused press leaves the button usable.
  SetButtonEnabled(*this, "btn_1", false);
  // The request counts slots from 0: slot 1 is sent as 0. The enchant request does the same.
  CrossExpeditionCtrl::SendMagicEquipSyntheticReq(slot - 1);
}

// --- Enchanting

namespace {

// The row's data is just the slot number and the rest is looked up while drawing. That is why the
// bag handler can renew a row with Flush alone, without setting the list's data again.
class MagicSlotRender : public Render<int> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"), 10);
    // The cell takes no events itself, so that choosing a slot is left to the row around it.
    cell_.SetEventEnabled(false);
    // The enchant line is wider than the room beside the cell: it stands a little smaller.
    if (const auto line = FindNode("rich_2")) line->setScale(kRowLineScale);
  }
  void OnFlush(const int& slot) override {
    const int order = CrossExpeditionData::GetMagicEquipValue(MagicEquipKind::Synthesis, slot);
    const int level = CrossExpeditionData::GetMagicEquipValue(MagicEquipKind::Enchantment, slot);
    cell_.SetData(PieceOf(slot, std::max(order, 1), {.slot = slot, .order = order, .level = level}, 1));
    cell_.SetRemind(CrossExpeditionData::CanRaise(MagicEquipKind::Enchantment, slot));
    const MagicEquipRow* row =
        CrossExpeditionData::GetMagicEquipCfg(MagicEquipKind::Synthesis, slot, std::max(order, 1));
    SetRichText("rich_1", row ? row->name : "");
    // A slot that is not enchanted gets an empty line, which also clears what the row showed
    // earlier.
    SetRichText("rich_2", level > 0 ? MagicEquipMagicView::KindLine(1) : "");
  }

  BaseCell cell_;
};

class MagicKindRender : public Render<int> {
  void OnFlush(const int& kind) override {
    SetImage("img_magic", ResPath::GetCrossExpedition("magic_" + std::to_string(kind)));
    SetImage("img_magic_name", ResPath::GetCrossExpedition("magic_name_" + std::to_string(kind)));
  }
  // Selection is shown by a picture of the row's own, which is why no select effect is created
  // below.
  void OnSelectChange(bool selected) override { SetShown("img_select", selected); }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

struct MagicEquipMagicView::Ui {
  ListView<MagicSlotRender> equip_list;
  ListView<MagicKindRender> list;
  AttrTable attrs;
};

MagicEquipMagicView::MagicEquipMagicView() : SubView(ViewDef("CrossExpedition#MagicEquip#Magic")) {
  config_tab_ = {{"cross_exchange_ui_cfg", 5}};
  texture_path_list_ = {"res/xui/cross_expedition.png"};
}

MagicEquipMagicView::~MagicEquipMagicView() = default;

// Builds a line made of pictures alone, five in a row with nothing between them. Kind 1 gives
// magic_name_1, magic_equip_1, num_16_10, num_16_1 and num_16_jie. The slot rows use it as well as
// the page's title.
std::string MagicEquipMagicView::KindLine(int kind) {
  const auto image = [](const std::string& path) { return Format("{image;%s;}", path); };
  return image(ResPath::GetCrossExpedition("magic_name_" + std::to_string(kind))) +
         image(ResPath::GetCrossExpedition("magic_equip_1")) + image(ResPath::GetCommon("num_16_10")) +
         image(ResPath::GetCommon("num_16_" + std::to_string(kind))) + image(ResPath::GetCommon("num_16_jie"));
}

void MagicEquipMagicView::LoadCallBack() {
  ui_->equip_list.Create(Ph("ph_list"), {.row = Ph("ph_item").record, .interval = 4});
  ui_->equip_list.SetSelectCallBack([this](MagicSlotRender& row) {
    if (row.GetData()) SelectSlot(*row.GetData());
  });
  const Placeholder& kind_row = Ph("ph_item_2");
  // The negative interval draws the rows closer together than their own height, by 10.
  ui_->list.Create(Ph("ph_list_2"), {.row = kind_row.record, .interval = -10});
  // The kinds are fixed and filled once at load, whereas the slots are filled at each show.
  std::vector<int> kinds;
  for (int kind = 1; kind <= kMagicKinds; ++kind) kinds.push_back(kind);
  ui_->list.SetIsUseStepCalc(false);
  ui_->list.SetDataList(kinds);
  ui_->list.ChangeToIndex(0);
  ui_->attrs.Create(*this);
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  for (int number = 1; FindNode("btn_" + std::to_string(number)); ++number) {
    OnClick("btn_" + std::to_string(number), [this, number] { OnBtn(number); });
  }
  AddEvent(CrossExpeditionData::Instance(), CrossExpeditionData::MAGIC_DATA_CHANGE, [this](int slot) {
    // Results for other slots are passed over: they change nothing on the selected slot's side of
    // the page and must not free its button.
    if (!IsOpen() || !IsLoaded() || slot != select_slot_) return;
    next_flush_btn_ = true;
    Flush();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    if (!IsOpen() || !IsLoaded()) return;
    const auto& ids = CrossExpeditionData::GetMagicEquipConsumes(MagicEquipKind::Enchantment);
    if (!notice.MayAffect([&](int id) { return ids.contains(id); })) return;
    Flush();
    // The page's own flush does not reach the slot rows, yet their reminders depend on the same
    // materials.
    for (MagicSlotRender* row : ui_->equip_list.GetAllItems()) row->Flush();
  });
}

// Fills the slot list anew and starts at the first slot. ChangeToIndex moves the list's own
// selection; the direct call of SelectSlot sets the page's state whether or not the list reports
// that change.
void MagicEquipMagicView::ShowIndexCallBack(int) {
  std::vector<int> slots;
  for (int slot = 1; slot <= CrossExpeditionData::GetMagicEquipSlotCount(); ++slot) slots.push_back(slot);
  ui_->equip_list.SetIsUseStepCalc(false);
  ui_->equip_list.SetDataList(slots);
  ui_->equip_list.JumpToTop();
  next_flush_btn_ = true;
  ui_->equip_list.ChangeToIndex(0);
  SelectSlot(1);
}

// Works like its counterpart on the synthesis page: the flag is set before the flush, which is
// what unlocks the button again.
void MagicEquipMagicView::SelectSlot(int slot) {
  select_slot_ = slot;
  CrossExpeditionData::SetPageSlot(MagicEquipKind::Enchantment, slot);
  SetButtonEnabled(*this, "btn_2", false);
  next_flush_btn_ = true;
  Flush();
}

void MagicEquipMagicView::OnFlush(const FlushParams&) {
  // Frees the button after a selection or a result for this slot. It is freed at the top level
  // too, where OnBtn finds no next row and sends nothing.
  if (next_flush_btn_) {
    SetButtonEnabled(*this, "btn_2", true);
    next_flush_btn_ = false;
  }
  SetRichText("rich_1", KindLine(1));
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  const int level = CrossExpeditionData::GetMagicEquipValue(MagicEquipKind::Enchantment, select_slot_);
  const MagicEquipRow* current =
      CrossExpeditionData::GetMagicEquipCfg(MagicEquipKind::Enchantment, select_slot_, level);
  const MagicEquipRow* next = NextRow(MagicEquipKind::Enchantment, select_slot_);
  // Filled with zeros, so a slot without a row for its present level shows 0 beside what the next
  // level gives.
  ui_->attrs.Show(current ? current->attrs : AttrList{}, next ? next->attrs : AttrList{}, true);
  // At the top level there is no next row, and the emptied text removes the cost of the slot shown
  // before.
  SetRichText("rich_4", next ? CostLine(next->consumes) : "");
  XUI::RichTextSetCenter(Get<XRichText>("rich_4"));
}

// Button 1 leads to another view and leaves this page's state alone; button 2 enchants. Further
// buttons that the layout may number are bound at load but do nothing.
void MagicEquipMagicView::OnBtn(int number) {
  if (number == 1) {
    ViewDef("SpecialRingSpiritSuit").Open();
    return;
  }
  if (number != 2) return;
  const int slot = select_slot_ > 0 ? select_slot_ : 1;
  const MagicEquipRow* next = NextRow(MagicEquipKind::Enchantment, slot);
  if (!next || !BagData::CheckConsumesCount2(next->consumes, true)) return;
  // Locked before sending, so that one press makes one request. MAGIC_DATA_CHANGE for this slot or
  // another selection frees it; a bag change does not.
  SetButtonEnabled(*this, "btn_2", false);
  CrossExpeditionCtrl::SendMagicEquipMagicReq(slot - 1);
}

}  // namespace tavo
