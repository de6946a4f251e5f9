// The collection tab: fifteen grids a seat, in three colours that privilege cards open.
#include "base/format.h"
#include "base/log.h"
#include "engine/action.h"
#include "engine/widgets/x_image.h"
#include "game/bag/bag_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/horoscope/horoscope_data.h"
#include "game/horoscope/horoscope_strings.h"
#include "game/horoscope/horoscope_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/privilege/privilege_data.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// Besides the colours this counts the privilege cards and a grid's pages, since fifteen cells at
// five a page make three.
constexpr int kColors = 3;

// The card that opens the colour of a grid.
int CardOf(int grid) { return grid < 5 ? 1 : grid <= 9 ? 2 : 3; }

// One row for either kind of cell; a null item means that the grid or seat is empty.
struct CollectRow {
  int index = 0;  // the grid, or the seat
  ItemRef item;
};

// The cell layout that both grids share: an item cell, an image and a name.
class CollectCellBase : public Render<CollectRow> {
 protected:
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    // Clicks are answered by the select callbacks of the surrounding grid, so the item cell shows
    // no tips and takes no events of its own.
    cell_.SetIsShowTips(false);
    cell_.SetCellBgVis(false);
    cell_.SetEventEnabled(false);
    GetView()->addChild(cell_.GetView());
  }
  // No highlight comes from the cell itself; the one on the chosen seat is made and moved by
  // OnClickSelectGrid.
  NodePtr CreateSelectEffect() override { return nullptr; }

  BaseCell cell_;
};

class CollectRender : public CollectCellBase {
  void OnFlush(const CollectRow& row) override {
    // Starts from the empty look, because the same cell may have shown an item before; a filled
    // row then overrides it below.
    cell_.SetVisible(false);
    SetText("text_name", "");
    SetShown("img_icon", true);
    // An empty grid shows a plus if its card is held and a lock image if not: grid 7 belongs to
    // card 2, grid 12 to card 3.
    SetImage("img_icon", ResPath::GetCommon(PrivilegeData::IsTeQuan(CardOf(row.index)) ? "common_add" : "cell_unopen"));
    // On the item cell's corner, inside the cell's share of its grid's page.
    const Placeholder& spot = Ph("ph_cell");
    XUI::AddRemingTip(GetView(), {.position = Vec2(spot.x + spot.w / 2 - 6, spot.y + spot.h / 2 - 6)});
    XUI::UpdateReimd(GetView(), HoroscopeData::BagFitsOpenBlock());
    if (!row.item) return;
    SetShown("img_icon", false);
    cell_.SetVisible(true);
    cell_.SetData(row.item);
    SetText("text_name", ItemData::GetItemName(row.item->item_id), ItemData::GetItemColor(row.item->item_id));
  }
};

class CollectTionRender : public CollectCellBase {
  void OnFlush(const CollectRow& row) override {
    SetShown("img_icon", true);
    // The images count from 1, so seat 0 uses constellatory_bg_1.
    SetImage("img_icon", ResPath::Horoscope(Format("constellatory_bg_%d", row.index + 1)));
    cell_.SetVisible(false);
    SetText("text_name", "");
    if (!row.item) return;
    cell_.SetVisible(true);
    cell_.SetData(row.item);
    SetShown("img_icon", false);
    // A filled seat is named after the seat, not after the item in it.
    SetText("text_name", Language::Horoscope::XingHunName[row.index]);
  }
};

}  // namespace

struct CollectionView::Ui {
  std::array<BaseGrid<CollectRender>, kColors> grids;  // purple, orange and red
  BaseGrid<CollectTionRender> slot_grid;
  FightPowerView pwoer;
  std::shared_ptr<XImage> select_effect;
  int select_index = 0;
  // The score last displayed, against which FlushPower decides whether the new one is a rise.
  int64_t shown_power = 0;
};

CollectionView::CollectionView() : SubView(ViewDef("CardHandlebook#Horoscope#Collection")) {
  config_tab_ = {{"horoscope_ui_cfg", 3}, {"horoscope_ui_cfg", 5}};
  texture_path_list_ = {ResPath::GetBag.Atlas()};
}

void CollectionView::LoadCallBack() {
  for (int color = 0; color < kColors; ++color) {
    auto& grid = ui_->grids[color];
    // Each colour's grid holds all fifteen cells in three pages of five and stays on the page of
    // its colour. A cell's index is therefore the grid number itself, with no offset to add: the
    // first cell on the orange page is 5.
    grid.Create(Ph(Format("ph_start_%d", color)), {.cell = Ph("ph_item_render").record,
                                                   .cell_count = HoroscopeData::kGridCount,
                                                   .col = 5,
                                                   .row = 1,
                                                   .make_clickable = true,
                                                   .fill_all_pages = true});
    grid.SetSelectCallBack([this](CollectRender& cell) { OnClickCollectionGrid(cell.GetIndex()); });
    grid.SetPageChangeCallBack([&grid, color](int page, int) {
      // Sends a swiped grid back to its own page; the check ends the exchange once that page is
      // reached.
      if (page != color) grid.JumpToPage(color);
    });
  }
  ui_->slot_grid.Create(Ph("ph_select_list"), {.cell = Ph("ph_item_render").record,
                                               .cell_count = HoroscopeData::kSeatCount,
                                               .col = 3,
                                               .row = 3,
                                               .direction = ScrollDir::Vertical,
                                               .make_clickable = true,
                                               .fill_all_pages = true});
  ui_->slot_grid.SetSelectCallBack([this](CollectTionRender& cell) { OnClickSelectGrid(cell.GetIndex()); });
  ui_->pwoer.Create(Ph("ph_power"));
  ui_->shown_power = 0;
  ui_->select_index = 0;
  for (int card = 1; card <= kColors; ++card) {
    const char* words[] = {"开通 %s 享受紫色藏格", "开通 %s 享受橙色藏格", "开通 %s 享受红色藏格"};
    const std::string label = Format("lbl_%d", card);
    SetText(label, Format(words[card - 1], PrivilegeData::CardName(card)));
    SetShown(label, false);
  }
  SetShown("btn_xhsc_ques", false);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] {
    if (IsOpen()) Flush();
  });
  // Sets the starting number without animation. The flush that follows from choosing seat 0 then
  // finds the same score and doesn't count up from 0.
  FlushPower(false);
  OnClickSelectGrid(0);
}

void CollectionView::OnClickSelectGrid(int seat) {
  // One highlight serves all the seats: it is created on the first cell found and afterwards moved
  // from cell to cell.
  ui_->select_index = seat;
  // The cell may not be made yet; the next flush places the highlight.
  if (CollectTionRender* cell = ui_->slot_grid.GetCell(seat)) {
    const NodePtr view = cell->GetView();
    const Size size = view->getContentSize();
    if (!ui_->select_effect) {
      ui_->select_effect = XUI::CreateImageViewScale9(
          {size.width / 2, size.height / 2}, {size.width / 2 + 30, size.height}, ResPath::Horoscope("hor_icon_select"));
      if (!ui_->select_effect) {
        Log("BaseRender:CreateSelectEffect fail");
        return;
      }
      view->addChild(ui_->select_effect, 999);
    } else {
      // A node must leave its old parent before it joins another; the shared pointer in Ui keeps
      // it alive in between.
      ui_->select_effect->removeFromParent();
      ui_->select_effect->setPosition({size.width / 2, size.height / 2});
      view->addChild(ui_->select_effect, 99);
    }
  }
  OnSlideChange();
  Flush();
}

// Plays the opening effect when a seat is chosen: each grid widens from a tenth of its width to
// full over 0.8 seconds while it fades in. Running actions are stopped and the scale reset first,
// so quick clicks on several seats don't leave a grid half stretched.
void CollectionView::OnSlideChange() {
  for (auto& grid : ui_->grids) {
    const NodePtr view = grid.GetView();
    view->setClippingEnabled(false);
    view->stopAllActions();
    view->setScaleX(1);
    view->setOpacity(97);
    if (Node* parent = view->getParent()) parent->setScaleX(1);
    view->runAction(Sequence(ScaleTo(0, 0.1f, 1), Spawn(ScaleTo(0.8, 1, 1), FadeIn(0.8))));
  }
}

void CollectionView::OnFlush(const FlushParams&) {
  const HoroscopeData::Grids& grids = HoroscopeData::GetCollectionDataListBySlot(ui_->select_index);
  std::vector<CollectRow> rows;
  // Every grid gets a row, even an empty one, so that a row's place in the list equals its grid
  // number.
  for (int grid = 0; grid < HoroscopeData::kGridCount; ++grid) {
    const auto found = grids.find(grid);
    rows.push_back({grid, found == grids.end() ? nullptr : found->second});
  }
  for (int color = 0; color < kColors; ++color) {
    ui_->grids[color].SetDataList(rows);
    ui_->grids[color].JumpToPage(color);
    // Unclipped, a grid shows only its own page: the other colours' cells would stand beside it.
    const auto view = ui_->grids[color].GetView();
    for (int page = 0; page < view->getPageCount(); ++page) view->getPage(page)->setVisible(page == color);
  }
  std::vector<CollectRow> seats;
  for (int seat = 0; seat < HoroscopeData::kSeatCount; ++seat) {
    seats.push_back({seat, HoroscopeData::GetConstellationData(seat)});
  }
  ui_->slot_grid.SetDataList(seats);
  // Setting the lists may have made the cell that was missing earlier, so the highlight is tried
  // again; once it exists this step is skipped.
  if (!ui_->select_effect) OnClickSelectGrid(ui_->select_index);
  FlushPower(true);
  // The invitation to buy a card shows only while that card isn't held.
  for (int card = 1; card <= kColors; ++card) SetShown(Format("lbl_%d", card), !PrivilegeData::IsTeQuan(card));
}

// Adds up the attributes of the items in all the seats, not just the chosen one, so changing seat
// leaves the score as it was. Empty grids add nothing.
void CollectionView::FlushPower(bool animate) {
  AttrList total;
  for (int seat = 0; seat < HoroscopeData::kSeatCount; ++seat) {
    for (const auto& [grid, item] : HoroscopeData::GetCollectionDataListBySlot(seat)) {
      if (item) total = CommonDataManager::AddAttr(total, ItemData::GetItemConfig(item->item_id).staitcAttrs);
    }
  }
  const int64_t score = CommonDataManager::GetAttrSetScore(total);
  // The number always follows the collection, and only a rise is counted up to.
  ui_->pwoer.SetNumber(score, animate && score > ui_->shown_power);
  ui_->shown_power = score;
}

void CollectionView::OnClickCollectionGrid(int grid) {
  // Five grids share a colour, so grid 7 is in the grid at index 1. The selection is dropped
  // before any return below, so a click leaves no cell selected, whatever it leads to.
  ui_->grids[grid / 5].CancleSelectCurCell();
  // A grid whose card isn't held doesn't respond to the click.
  if (!PrivilegeData::IsTeQuan(CardOf(grid))) return;
  const HoroscopeData::Grids& grids = HoroscopeData::GetCollectionDataListBySlot(ui_->select_index);
  const auto found = grids.find(grid);
  // An empty grid opens the choice of an item to put in, given the seat and the colour's card
  // number; a filled one shows its item's tip, which carries the grid number.
  if (found == grids.end() || !found->second) {
    return TipCtrl::OpenReplaceEquip(ReplaceShowType::DavidsEquip, ui_->select_index, CardOf(grid));
  }
  TipCtrl::OpenItem(*found->second, EquipTip::FROM_COLLECTION, {.grid_idx = grid});
}

}  // namespace tavo
