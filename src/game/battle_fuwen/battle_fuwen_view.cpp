// The battle runes' tab of the card window: the rune page, the decompose page and the exchange page.
#include <algorithm>
#include <numeric>

#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/babel/babel_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_requests.h"
#include "game/battle_fuwen/battle_fuwen_data.h"
#include "game/battle_fuwen/battle_fuwen_strings.h"
#include "game/battle_fuwen/battle_fuwen_views.h"
#include "game/common/color.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/grid_cell.h"
#include "game/widgets/marked_item_cell.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// Three pages share one pattern: loading builds the widgets and subscribes to changes, showing
// resets the page, and a flush redraws from BattleFuwenData and the bag. The selected slot, the
// decompose marks and the chosen series live in BattleFuwenData, so the pages hold little more
// than widgets and copies of what they last drew. A tap either changes that shared state and
// redraws, or sends a request whose result is drawn once a change event arrives. State must
// therefore be written before the flush that reads it.
constexpr int kEssenceItem = 5866;
// A page of the grid is exactly one band of slots, which is what lets OpenPages judge a page by
// the last slot of the one before.
constexpr int kSlotsPerPage = BattleFuwenData::kBandSize;

class BattleFuwenAttrItem : public Render<AttrRow> {
  void OnFlush(const AttrRow& row) override {
    // The full-width colon is added here, so the type text must come without one.
    SetText("lbl_attr_name", row.type_str + "：");
    SetText("lbl_attr_value", row.value_str);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// The colour as the six hex digits that Str2C3b takes. The mask drops anything above 24 bits and
// the padding keeps leading zeros: 0xff00ff00 gives "00ff00".
std::string ColorOf(int item_id) { return Format("%06x", ItemData::GetItemConfig(item_id).color & 0xffffff); }

// One slot of the rune page.
class ZhanwenRender {
 public:
  void Create(const Placeholder& spot, std::function<void()> on_click) {
    cell_.PlaceAt(spot);
    cell_.SetIsShowTips(false);
    // An empty slot shows the selection too.
    cell_.SetIgnoreDataToSelect(true);
    // The cell's own tips are off, so what a tap does is left to this callback.
    cell_.SetClickCallBack(std::move(on_click));
    const auto parent = spot.parent.get();
    // The label hangs under the cell: half the cell's height down from its centre, then 14 more. A
    // cell at y 100 with height 80 puts it at y 46.
    label_ = XUI::CreateText({spot.x, spot.y - spot.h / 2 - 14}, {180, 24}, TextHAlignment::Center, "", 16,
                             COLOR3B::GRAY, TextVAlignment::Center);
    parent->addChild(label_, 30);
  }

  // Answers whether the slot is red.
  bool Flush(int slot) {
    const bool locked = BattleFuwenData::CheckIsLock(slot);
    const ItemRef worn = BattleFuwenData::GetWorn(slot);
    // The six renders serve every page: emptying redraws the plain frame, where ClearData would keep the last rune's.
    if (locked) {
      // The emptying comes first because it redraws the frame; the lock icon is then laid over the
      // plain cell.
      cell_.SetData(std::nullopt);
      cell_.SetItemIcon(ResPath::GetCommon("cell_unopen"));
      // The data gives one running floor count; GetChangeLevel splits it into the heaven and floor
      // that the text names.
      const auto [heaven, floor] = BabelData::GetChangeLevel(BattleFuwenData::OpenFloors(slot));
      label_->setString(Format(Language::BattleFuwen::Unlock, heaven, floor));
      // Only the first closed slot is green, the one that opens next: with slots 1 to 4 open, 5 is
      // green and 6 is grey. Slot 1 has none before it to ask about, so it is next while no floor
      // has been passed.
      const bool next = slot == 1 ? BabelData::GetTongguangLevel() == 0 : !BattleFuwenData::CheckIsLock(slot - 1);
      label_->setColor(next ? COLOR3B::GREEN : COLOR3B::GRAY);
    } else if (worn) {
      cell_.SetData(worn);
      label_->setColor(Str2C3b(ColorOf(worn->item_id)));
      label_->setString(
          Format(Language::BattleFuwen::Level, ItemData::GetItemName(worn->item_id), BattleFuwenData::GetLevel(*worn)));
    } else {
      cell_.SetData(std::nullopt);
      label_->setString("");
      label_->setColor(COLOR3B::GRAY);
    }
    const bool red = BattleFuwenData::CheckHaveBetter(slot) || BattleFuwenData::CheckCanUpgrade(slot) ||
                     BattleFuwenData::CheckEquip(slot);
    cell_.SetRemind(red);
    // Every flush ends unselected, so a caller that wants the frame must call Select afterwards,
    // as the page render does.
    cell_.SetSelect(false);
    return red;
  }

  void Select(bool selected) { cell_.SetSelect(selected); }

 private:
  BaseCell cell_;
  std::shared_ptr<XText> label_;
};

// Whether a slot asks for the player: a better rune, a level to pay or a rune to put on.
bool SlotIsRed(int slot) {
  // The lock is tested first, so a closed slot is never red whatever the bag holds. FlushPageBtn
  // relies on that.
  return !BattleFuwenData::CheckIsLock(slot) &&
         (BattleFuwenData::CheckHaveBetter(slot) || BattleFuwenData::CheckCanUpgrade(slot) ||
          BattleFuwenData::CheckEquip(slot));
}

// One page of the slot grid, numbered from 1: the slots 6(page - 1) + 1 to 6 page.
class ZhanwenPageRender : public Render<int> {
 private:
  // Builds the six slots once for each render. The callback keeps the place i, not a slot number,
  // because the render may be given another page later; the page is read at the moment of the tap.
  // On page 2 the place i = 3 means slot 7 + 3 = 10.
  void CreateChildCallBack() override {
    for (int i = 0; i < kSlotsPerPage; ++i) {
      slots_[i].Create(Ph(Format("ph_zw_item_%d", i + 1)), [this, i] {
        // Until a page number has been set there is no slot to name, and the tap is dropped.
        if (!GetData()) return;
        // The view is looked up at each tap instead of being held, and a null from the cast means
        // there is no rune page to tell.
        auto* page = dynamic_cast<BattleFuwenEquipView*>(ViewDef("CardHandlebook#BattleFuwen#FuwenEquip").view_obj);
        if (page) page->OnClickSlot(FirstSlot(*GetData()) + i);
      });
    }
  }
  void OnFlush(const int& page) override {
    auto* view = dynamic_cast<BattleFuwenEquipView*>(ViewDef("CardHandlebook#BattleFuwen#FuwenEquip").view_obj);
    // With no view or no tap yet this is empty, and an empty optional equals no slot number, so no
    // frame is drawn.
    const std::optional<int> framed = view ? view->FramedSlot() : std::nullopt;
    for (int i = 0; i < kSlotsPerPage; ++i) {
      const int slot = FirstSlot(page) + i;
      // Flush clears the selection, so Select has to follow it.
      slots_[i].Flush(slot);
      slots_[i].Select(slot == framed);
    }
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
  // Pages 1, 2 and 3 start at slots 1, 7 and 13.
  static int FirstSlot(int page) { return (page - 1) * kSlotsPerPage + 1; }

  std::array<ZhanwenRender, kSlotsPerPage> slots_;
};

}  // namespace

// --- The rune page

struct BattleFuwenEquipView::Ui {
  // Each cell of this grid is a whole page of six slots.
  BaseGrid<ZhanwenPageRender> grid;
  // Indexed by slot number, hence one element more than there are slots; element 0 stays false.
  // OnFlush fills it and FlushPageBtn reads it, so paging needs no new check of the runes.
  std::array<bool, BattleFuwenData::ZHANWEN_SLOT_NUM + 1> red{};
  ListView<BattleFuwenAttrItem> now;
  ListView<BattleFuwenAttrItem> next;
  FightPowerView power;
  // Kept apart from the selected slot in BattleFuwenData: that one always names a slot whose
  // details are shown, while the frame waits for a tap.
  std::optional<int> framed;
};

BattleFuwenEquipView::BattleFuwenEquipView() : SubView(ViewDef("CardHandlebook#BattleFuwen#FuwenEquip")) {
  config_tab_ = {{"battle_fuwen_ui_cfg", 1}};
  texture_path_list_ = {ResPath::GetZhanwen.Atlas()};
}

void BattleFuwenEquipView::FlushItemShow(const ItemDataWrapper& rune, const NodePtr& icon, const NodePtr& name) {
  // Without a valid id the nodes keep what they showed before.
  if (rune.item_id <= 0) return;
  // Each node is handled by itself: a null or one of another class is passed over, so a caller may
  // supply just one of the two.
  if (const auto text = std::dynamic_pointer_cast<XText>(name)) {
    text->setString(
        Format(Language::BattleFuwen::Level, ItemData::GetItemName(rune.item_id), BattleFuwenData::GetLevel(rune)));
    text->setColor(Str2C3b(ColorOf(rune.item_id)));
  }
  if (const auto image = std::dynamic_pointer_cast<XImage>(icon))
    image->loadTexture(ItemData::GetItemIconPath(rune.item_id));
}

std::string BattleFuwenEquipView::JinghuaText(const ItemRef& rune) {
  // A need of 0 stands for no further level. A null rune also counts as 0 and gets the same text.
  const int64_t need = rune ? BattleFuwenData::GetUpNeed(*rune) : 0;
  if (need == 0) return Language::BattleFuwen::TopLevel;
  const int64_t held = BattleFuwenData::Instance().GetZhanwenJinghuaNum();
  // Holding exactly the cost is enough: 500 of 500 is green, 499 of 500 is red. The colour is
  // decided on the exact numbers, before they are shortened for display.
  return Format(Language::BattleFuwen::Jinghua, held >= need ? "1eff00" : "DC143C",
                GameMath::GetStringShowMoneynum(held), GameMath::GetStringShowMoneynum(need));
}

int BattleFuwenEquipView::OpenPages() {
  // The furthest page is asked first. Slot 12 open means page 2 is fully open and page 3 shows;
  // failing that, slot 6 open brings page 2; otherwise there is page 1 alone.
  if (!BattleFuwenData::CheckIsLock(2 * kSlotsPerPage)) return 3;
  return BattleFuwenData::CheckIsLock(kSlotsPerPage) ? 1 : 2;
}

// Adds up each worn rune's level attributes and the fixed ones of its item config in one list, and
// scores that list once at the end. Empty slots add nothing.
int64_t BattleFuwenEquipView::TotalPower() {
  AttrList all;
  for (int slot = 1; slot <= BattleFuwenData::ZHANWEN_SLOT_NUM; ++slot) {
    const ItemRef worn = BattleFuwenData::GetWorn(slot);
    if (!worn) continue;
    all =
        CommonDataManager::AddAttr(all, CommonDataManager::AddAttr(BattleFuwenData::GetShowAttr(*worn),
                                                                   ItemData::GetItemConfig(worn->item_id).staitcAttrs));
  }
  return CommonDataManager::GetAttrSetScore(all);
}

// Read back from the widget, not computed anew, so after a change of runes it holds the old total
// until the next flush.
int64_t BattleFuwenEquipView::ShownPower() const { return ui_->power.GetPowerValue(); }

void BattleFuwenEquipView::LoadCallBack() {
  // One cell fills a page, so the cell count is the page count. It holds for the moment of
  // loading; OnFlush extends the grid as the tower opens more.
  ui_->grid.Create(
      Ph("ph_zw_grid"),
      {.cell = Ph("layout_item_list").record, .cell_count = OpenPages(), .col = 1, .row = 1, .fill_all_pages = true});
  // The grid counts pages from 0, page_index_ from 1.
  ui_->grid.SetPageChangeCallBack([this](int page, int) { OnPageLanded(page + 1); });
  const auto operate = Get("layout_zw_opeart");
  ui_->now.Create(Ph("ph_attr_left"), {.row = Ph("ph_role_attr_item4").record, .interval = 6});
  ui_->next.Create(Ph("ph_attr_right"), {.row = Ph("ph_role_attr_item4").record, .interval = 6});
  ui_->power.Create(Ph("ph_power"));
  // Sets the starting total, so that a first flush with the same runes sees no rise and has
  // nothing to count up.
  ui_->power.SetNumber(TotalPower());
  OnClick(
      "btn_equip", [this] { OnEquip(); }, true);
  OnClick("btn_replace", [] { ViewDef("ReplaceZhanwen").Open(); });
  OnClick("btn_up", [] { BattleFuwenData::SendUpLevel(); });
  OnClick("btn_help", [] { DescTip::Instance().SetContent(Language::BattleFuwen::ZhanWenContent); });
  OnClick(
      "btn_left", [this] { MovePage(-1); }, true);
  OnClick(
      "btn_right", [this] { MovePage(1); }, true);
  // Runes, bag and tower are all watched, since each alters what OnFlush draws: levels and
  // essence, the runes that could be put on, and the slots that are open.
  AddEvent(BattleFuwenData::Instance(), BattleFuwenData::BATTLE_FUWEN_ONE_INFO_CHANGE);
  AddEvent(BattleFuwenData::Instance(), BattleFuwenData::BATTLE_FUWEN_INFO_CHANGE);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
  Bind(BABEL_EVENET::DATA_CHANGE);
  (void)operate;
}

void BattleFuwenEquipView::ShowIndexCallBack(int) {
  // Each showing starts at page 1, with index, grid and picture set together so that they agree.
  // The selected slot and the frame are left as they were.
  page_index_ = 1;
  SetShown("btn_left", false);
  ui_->grid.JumpToPage(0);
  SetImage("battle_img", ResPath::GetZhanwen("battle_img_1"));
  Flush();
}

// An arrow waits until the grid has come to rest on a page.
void BattleFuwenEquipView::MovePage(int step) {
  if (ui_->grid.IsMoving()) return;
  const int page = page_index_ + step;
  // Pages run from 1 to the grid's count, so a step off either end does nothing. page_index_ is
  // not changed here; OnPageLanded does that when the grid reports the new page.
  if (page < 1 || page > ui_->grid.GetPageCount()) return;
  ui_->grid.ChangeToPage(page - 1);
}

void BattleFuwenEquipView::OnPageLanded(int page) {
  page_index_ = page;
  // The picture is named by the page from 1, so page 2 loads battle_img_2.
  SetImage("battle_img", ResPath::GetZhanwen(Format("battle_img_%d", page_index_)));
  FlushPageBtn();
}

void BattleFuwenEquipView::OnFlush(const FlushParams&) {
  const int selected = BattleFuwenData::Instance().GetSelectSlot();
  AttrViewUpdate(selected);
  // The total follows the runes either way; it only counts up when it rises.
  const int64_t total = TotalPower();
  ui_->power.SetNumber(total, total > ui_->power.GetPowerValue());

  // Must be filled before FlushPageBtn below, which reads the red dots from it.
  for (int slot = 1; slot <= BattleFuwenData::ZHANWEN_SLOT_NUM; ++slot) ui_->red[slot] = SlotIsRed(slot);
  // A page that goes takes the grid back to the first, which reports it.
  ui_->grid.ExtendGrid(OpenPages());
  std::vector<int> pages(static_cast<size_t>(ui_->grid.GetPageCount()));
  // A cell's data is just its page number, 1, 2, 3 and so on; the page render works out its slots
  // from that.
  std::iota(pages.begin(), pages.end(), 1);
  ui_->grid.SetDataList(pages);
  FlushPageBtn();
}

// The left arrow on pages 2 and 3, the right one while the tower has opened a page further; each lights for a red slot
// on the pages its way.
void BattleFuwenEquipView::FlushPageBtn() {
  // Turns a range of pages, both ends included, into slots: pages 2 to 3 cover slots 7 to 18.
  const auto red_in = [this](int first_page, int last_page) {
    for (int slot = (first_page - 1) * kSlotsPerPage + 1; slot <= last_page * kSlotsPerPage; ++slot) {
      if (slot >= 1 && slot <= BattleFuwenData::ZHANWEN_SLOT_NUM && ui_->red[slot]) return true;
    }
    return false;
  };
  SetShown("btn_left", page_index_ > 1);
  SetShown("btn_right", page_index_ < OpenPages());
  SetRedDot("btn_left", page_index_ > 1 && red_in(1, page_index_ - 1));
  // Looks through to the last page, not the last opened one. Closed slots are never red, so the
  // unopened pages add nothing.
  SetRedDot("btn_right", page_index_ < kPages && red_in(page_index_ + 1, kPages));
}

void BattleFuwenEquipView::AttrViewUpdate(int slot) {
  const ItemRef worn = BattleFuwenData::GetWorn(slot);
  // An empty slot clears both lists, or the attributes of the slot selected before would remain.
  ui_->now.SetDataList(worn ? RoleData::FormatRoleAttrStr(BattleFuwenData::GetShowAttr(*worn))
                            : std::vector<AttrRow>{});
  ui_->next.SetDataList(worn ? RoleData::FormatRoleAttrStr(BattleFuwenData::GetNextShowAttr(*worn))
                             : std::vector<AttrRow>{});
  // The two states exclude each other: a worn rune brings the panel to level or replace it, an
  // empty slot the equip button, and that only while the feature is open.
  SetShown("layout_zw_opeart", worn != nullptr);
  SetShown("btn_equip", !worn && BattleFuwenData::FeatureOpen());
  SetRichText("rich_zw_jiejing_num", JinghuaText(worn), 20, COLOR3B::OLIVE);
  // Centring comes after the text is set, since it depends on the new text's width.
  XUI::RichTextSetCenter(Get<XRichText>("rich_zw_jiejing_num"));
  SetRedDot("btn_replace", BattleFuwenData::Instance().GetCurrHaveBetter() > 0);
  SetRedDot("btn_up", BattleFuwenData::Instance().GetCurrCanUpgrade() > 0);
  if (worn) FlushItemShow(*worn, Get("img_show_icon"), Get("lbl_zw_name"));
}

void BattleFuwenEquipView::OnClickSlot(int slot) {
  // A closed slot returns before anything is stored, so the selection and the frame stay on the
  // slot they were on.
  if (BattleFuwenData::CheckIsLock(slot)) {
    const auto [heaven, floor] = BabelData::GetChangeLevel(BattleFuwenData::OpenFloors(slot));
    TipCtrl::OpenAlert(
        Format(Language::BattleFuwen::UnlockAlert, heaven, floor),
        [] {
          ViewDef("Experiment#Babel").Open();
          ViewDef("CardHandlebook").Close();
        },
        {}, Language::BattleFuwen::GoTower);
    return;
  }
  // Both are written before the flush: OnFlush takes the details from the selected slot, and the
  // page renders take the frame from FramedSlot.
  BattleFuwenData::Instance().SetSelectSlot(slot);
  ui_->framed = slot;
  Flush();
}

std::optional<int> BattleFuwenEquipView::FramedSlot() const { return ui_->framed; }

void BattleFuwenEquipView::OnEquip() {
  const int slot = BattleFuwenData::Instance().GetSelectSlot();
  // A slot that already wears a rune is left alone; changing it goes through the replace window.
  if (BattleFuwenData::GetWorn(slot)) return;
  const std::vector<ItemRef> runes = BattleFuwenData::IsBestEquipList(slot);
  // The first of the list is sent, so the order that IsBestEquipList gives decides which rune is
  // put on.
  if (!runes.empty()) return BattleFuwenData::SendCloth(*runes.front(), slot);
  // With no rune for the slot the player is led to the tower. Nothing after the close touches a
  // member of this page.
  ViewDef("CardHandlebook").Close();
  ViewDef("Experiment#Babel").Open();
}

// --- The decompose page

struct DecomposeZhanwenView::Ui {
  BaseGrid<MarkedItemRender> runes;
  BaseGrid<GridCell> result;
  // The rows as last drawn. A tap brings only an index, and OnTap resolves it here, so the list
  // must match what the grid shows.
  std::vector<MarkedItem> rows;
};

DecomposeZhanwenView::DecomposeZhanwenView() : SubView(ViewDef("CardHandlebook#BattleFuwen#FuwenDecompose")) {
  config_tab_ = {{"battle_fuwen_ui_cfg", 2}};
  texture_path_list_ = {ResPath::GetZhanwen.Atlas(), ResPath::GetBag.Atlas()};
  is_modal_ = true;
  // A second page is logged but still takes over the pointer.
  if (instance_) Log("DecomposeZhanwenView.Instance is have!!!");
  instance_ = this;
}

bool DecomposeZhanwenView::ShowCellSelect(int type, int quality) {
  return BattleFuwenData::IsBetterSlotQuality(type, quality);
}

// The picker must not reach a page that is gone.
DecomposeZhanwenView::~DecomposeZhanwenView() {
  // Cleared only if it still points here: a page built later has put itself in, and the end of the
  // older one must not wipe that out.
  if (instance_ == this) instance_ = nullptr;
}

void DecomposeZhanwenView::LoadCallBack() {
  ui_->runes.Create(Ph("ph_bag"),
                    {.cell = Ph("ph_item").record, .cell_count = 48, .col = 4, .row = 4, .make_clickable = true});
  ui_->runes.SetSelectCallBack([this](MarkedItemRender& cell) { OnTap(cell.GetIndex()); });
  ui_->result.Create(Ph("ph_bag_list"), {.cell = Ph("ph_item_list").record, .cell_count = 16, .col = 4, .row = 4});
  OnClick("btn_help", [] { DescTip::Instance().SetContent(Language::BattleFuwen::ZhanWenContent1); });
  // No list is passed: the marks are in BattleFuwenData, not in this page.
  OnClick("btn_decompose_quick", [] { BattleFuwenData::SendDecompose(); });
  OnClick("img_arrow", [] { ViewDef("DecomposeZhanwen").Open(); });
  OnClick("img_bg", [] { ViewDef("DecomposeZhanwen").Open(); });
  // A new essence count follows a decomposition or a level: what was marked is gone or changed.
  AddEvent(BattleFuwenData::Instance(), BattleFuwenData::BATTLE_FUWEN_ONE_INFO_CHANGE, [this] {
    BattleFuwenData::Instance().ClearDecomseData();
    BattleFuwenData::Instance().ClearShowQuality();
    Refill();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] { Refill(); });
}

// Showing needs the full refill and not just a redraw, because the bag may have changed since the
// marks were last matched to it.
void DecomposeZhanwenView::ShowIndexCallBack(int) { Refill(); }

// The marks of the runes still listed stay; a new one is marked by the chosen series.
void DecomposeZhanwenView::Refill() {
  // Before loading there are no grids to fill.
  if (!IsLoaded()) return;
  // The marks are settled first, since Redraw reads them back rune by rune.
  BattleFuwenData::Instance().RefreshDecomposeMarks(BattleFuwenData::GetShowBattleLineList());
  Redraw();
}

void DecomposeZhanwenView::Redraw() {
  BattleFuwenData& data = BattleFuwenData::Instance();
  ui_->rows.clear();
  int64_t total = 0;
  for (const ItemRef& rune : BattleFuwenData::GetShowBattleLineList()) {
    // A mark belongs to a series of the bag, so the whole stack is marked or none of it.
    const bool marked = data.CheckIsInDecomposeList(rune->series).has_value();
    ui_->rows.push_back({.item = rune, .marked = marked});
    // The yield is for a single rune, so it is multiplied by the stack: 3 runes at 10 each add 30.
    if (marked) total += BattleFuwenData::GetDecomposeObtian(*rune) * rune->num;
  }
  ui_->runes.SetDataList(ui_->rows);
  // The result cell depends on there being a mark, not on the total; with none the grid is
  // emptied.
  const bool any = std::ranges::any_of(ui_->rows, &MarkedItem::marked);
  ui_->result.SetDataList(any ? std::vector<ItemDataWrapper>{{.item_id = kEssenceItem, .num = total}}
                              : std::vector<ItemDataWrapper>{});
  const std::optional<int> chosen = data.GetChosenQuality();
  // Qualities count from 1 and the array from 0, so quality 1 is the first series, in green. No
  // choice, or one outside the array, shows the prompt in white.
  const auto* series = chosen ? FindAt(Language::BattleFuwen::SeriesNames, *chosen - 1) : nullptr;
  SetText("ring_name", series ? series->name : Language::BattleFuwen::ChooseSeries,
          series ? series->color : COLOR3B::WHITE);
}

void DecomposeZhanwenView::Decomse(int quality) {
  // Adds marks among the runes already listed. The list itself does not change, so a redraw is
  // enough.
  BattleFuwenData::Instance().AddSelectBagListQuality(quality);
  Redraw();
}

void DecomposeZhanwenView::OnTap(int index) {
  // The mark in the row carries the choice, so the grid's own selection is dropped at once.
  ui_->runes.CancleSelectCurCell();
  // Points into ui_->rows, which Redraw clears and fills again, so it must not be used after that
  // call.
  const MarkedItem* row = FindAt(ui_->rows, index);
  if (!row || !row->item) return;
  BattleFuwenData& data = BattleFuwenData::Instance();
  // A tap toggles: the state drawn in the row decides whether the mark is taken away or added.
  row->marked ? data.DeleteDecomseData(*row->item) : data.AddDecomseData(*row->item);
  Redraw();
}

// Marks are redrawn as they stand, without matching them to the bag; the bag's own event goes
// through Refill.
void DecomposeZhanwenView::OnFlush(const FlushParams&) { Redraw(); }

void DecomposeZhanwenView::CloseCallBack() {
  // Find may give null, so closing also works when the data is already gone.
  if (BattleFuwenData* data = BattleFuwenData::Find()) {
    data->ClearDecomseData();
    data->ClearShowQuality();
    // An empty list forgets the runes known so far, so the next showing treats each one as new.
    data->RefreshDecomposeMarks({});
  }
}

// --- The exchange page

namespace {

class ZhanwenExchangeRender : public Render<RuneExchange> {
  void OnFlush(const RuneExchange& entry) override {
    SetShown("btn_exchange_item", false);
    // A recipe without an award gives id 0, for which FlushItemShow changes nothing.
    const int rune = entry.recipe.award.empty() ? 0 : entry.recipe.award.front().id;
    // The rune is not owned yet, so an item is made up on the spot with just what the name, level
    // and icon are read from.
    BattleFuwenEquipView::FlushItemShow({.item_id = rune, .durability = 1}, Get("img_icon"), Get("lbl_zw_name"));
    SetRedDot("img_icon", BattleFuwenData::CanExchange(entry.recipe));
  }
  NodePtr CreateSelectEffect() override {
    return XUI::CreateImageViewScale9(GetView()->getContentCenter(), {290, 120}, ResPath::GetCommon("cell_select_bg"));
  }
};

}  // namespace

struct BattleFuwenExchangeView::Ui {
  GridScroll<ZhanwenExchangeRender> entries;
  ListView<BattleFuwenAttrItem> attrs;
  FightPowerView power;
  // A copy of the entry, not a pointer, because the list of open exchanges is fetched anew on each
  // use.
  std::optional<RuneExchange> chosen;
};

BattleFuwenExchangeView::BattleFuwenExchangeView() : SubView(ViewDef("CardHandlebook#BattleFuwen#FuwenExchange")) {
  config_tab_ = {{"battle_fuwen_ui_cfg", 6}};
  texture_path_list_ = {ResPath::GetZhanwen.Atlas(), ResPath::GetBag.Atlas()};
  is_modal_ = true;
}

void BattleFuwenExchangeView::LoadCallBack() {
  ui_->entries.Create(
      Ph("ph_exchange_item_list"),
      {.row = Ph("ph_exchange_item").record, .line_count = 2, .line_dis = Ph("ph_exchange_item").h + 10});
  ui_->entries.SetSelectCallBack([this](ZhanwenExchangeRender& entry) { Choose(entry.GetIndex()); });
  ui_->attrs.Create(Ph("ph_list"), {.row = Ph("ph_attr_item").record, .interval = 6});
  ui_->power.Create(Ph("ph_power"));
  OnClick("btn_change", [this] { OnExchange(); });
  AddEvent(BattleFuwenData::Instance(), BattleFuwenData::BATTLE_FUWEN_ONE_INFO_CHANGE);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
  Bind(BABEL_EVENET::DATA_CHANGE);
}

void BattleFuwenExchangeView::ShowIndexCallBack(int) {
  const std::vector<RuneExchange> open = BattleFuwenData::ExchangeIsLock();
  // The list has to be set before its first entry can be chosen. With no exchange open, nothing is
  // chosen here and the flush alone draws the page.
  if (!open.empty()) {
    ui_->entries.SetDataList(open);
    ui_->entries.JumpToTop();
    ui_->entries.ChangeToIndex(0);
    Choose(0);
  }
  Flush();
}

// The position is the place in the list of open exchanges, while the entry's index is what the
// request needs. If the first open entry has index 7, position 0 stores 7 in index_.
void BattleFuwenExchangeView::Choose(int position) {
  const std::vector<RuneExchange> open = BattleFuwenData::ExchangeIsLock();
  const RuneExchange* entry = FindAt(open, position);
  // A position past the list or a recipe without an award leaves the earlier choice in place.
  if (!entry || entry->recipe.award.empty()) return;
  const int rune = entry->recipe.award.front().id;
  BattleFuwenEquipView::FlushItemShow({.item_id = rune, .durability = 1}, Get("exchange_icon"), Get("exchange_name"));
  const AttrList attrs = BattleFuwenData::GetZhanwenAttr(rune, 1);
  ui_->attrs.SetDataList(RoleData::FormatRoleAttrStr(attrs));
  ui_->power.SetNumber(CommonDataManager::GetAttrSetScore(attrs));
  // Stored before the flush, which draws the cost line from it.
  ui_->chosen = *entry;
  index_ = entry->index;
  Flush();
}

void BattleFuwenExchangeView::OnFlush(const FlushParams&) {
  // Fetched again each time, since a tower change can open further exchanges while the page is
  // shown.
  ui_->entries.SetDataList(BattleFuwenData::ExchangeIsLock());
  // Without a choice or a cost there is no first consume to read, so the line is blanked and the
  // red dot put out.
  if (!ui_->chosen || ui_->chosen->recipe.consume.empty()) {
    SetText("lbl_red_jiejing_num", "");
    SetRedDot("btn_change", false);
    return;
  }
  const Consume& cost = ui_->chosen->recipe.consume.front();
  // A consume without a count stands for one piece.
  const int64_t need = cost.count.value_or(1);
  const auto have = static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(cost.id));
  // The button takes the exact cost, so the line is green from there on too.
  const bool enough = have >= need;
  SetText("lbl_red_jiejing_num", Format(Language::BattleFuwen::Cost, ItemData::GetItemName(cost.id), have, need),
          enough ? COLOR3B::GREEN : COLOR3B::RED);
  SetRedDot("btn_change", enough);
}

void BattleFuwenExchangeView::OnExchange() {
  if (!index_ || !ui_->chosen) return;
  // Checks the whole list of consumes, whereas the line on the page shows just the first.
  if (!BagData::CheckConsumesCount2(ui_->chosen->recipe.consume, true)) return;
  // Sends index_, the entry's own index, and not its place in the list. The page does not change
  // here; it follows the bag and rune events.
  BagRequests::SendComposeItem(static_cast<int>(ITEM_SYNTHESIS_TYPES::BATTLE_LINE), 1, *index_, false);
}

// --- The tab

BattleFuwenTabView::BattleFuwenTabView() : SubView(ViewDef("CardHandlebook#BattleFuwen")) {
  is_modal_ = true;
  texture_path_list_ = {ResPath::GetZhanwen.Atlas(), "res/xui/role.png"};
  config_tab_ = {{"common_ui_cfg", 3}};
  // These are the last parts of the names that the three pages give to ViewDef in their
  // constructors, so renaming a page means changing both places. Pointers are stored, which is why
  // the address of what ViewDef returns is taken.
  for (const char* tab : {"FuwenEquip", "FuwenDecompose", "FuwenExchange"}) {
    btn_info_.push_back(&ViewDef(std::string("CardHandlebook#BattleFuwen#") + tab));
  }
}

}  // namespace tavo
