// The battle runes' windows: the series picker of the decompose page, the replace window and the catalogue.
#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/battle_fuwen/battle_fuwen_data.h"
#include "game/battle_fuwen/battle_fuwen_strings.h"
#include "game/battle_fuwen/battle_fuwen_views.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// Picker row for one rune quality. Qualities count from 1 and SeriesNames from 0, so quality 1
// reads entry 0. A quality without a name leaves the title as it was.
class ZhanwenQualitySelectItemRender : public Render<int> {
  void OnFlush(const int& quality) override {
    const auto* series = FindAt(Language::BattleFuwen::SeriesNames, quality - 1);
    if (series) SetText("lbl_title", series->name, series->color);
  }
  NodePtr CreateSelectEffect() override {
    const Size size = GetView()->getContentSize();
    // Centred on the row and 20 larger both ways, so the frame stands out by 10 on each side: a
    // 200 by 40 row gets a 220 by 60 frame.
    return XUI::CreateImageViewScale9(size.Center(), {size.width + 20, size.height + 20},
                                      ResPath::GetCommon("cell_select_bg"));
  }
};

// A candidate in place of the worn rune.
class ZhanwenReplaceRender : public Render<ItemRef> {
  void CreateChildCallBack() override {
    power_.Create(Ph("rich_zw_tip"), {.show_frame = false});
    OnClick("btn_equipt_item", [this] {
      // Two things can be missing, the row's data and the rune inside it, so both are tested
      // before the double dereference.
      if (GetData() && *GetData()) BattleFuwenData::SendCloth(**GetData());
    });
  }
  void OnFlush(const ItemRef& rune) override {
    SetShown("lbl_is_have_typ_tip", false);
    // Only the row at index 0 can carry the dot. ReplaceZhanwenView::OnFlush sorts the highest
    // score first, so the dot marks the best candidate, and only if it also beats the slot.
    // Another order of the list would put the dot on an arbitrary rune.
    SetRedDot("btn_equipt_item", GetIndex() == 0 && BattleFuwenData::CheckIsBetterSlot(rune));
    // The tip and the red dot are settled for an empty row too; everything below dereferences the
    // rune.
    if (!rune) return;
    BattleFuwenEquipView::FlushItemShow(*rune, Get("img_icon"), Get("lbl_zw_name"));
    power_.SetNumber(BattleFuwenData::GetAttrSetScore(*rune));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  FightPowerView power_;
};

// One rune of a catalogue row: the cell draws the converted item, while name and colour are looked
// up by the award's id.
class ZhanWenPreviewCellsRender : public Render<Award> {
  void CreateChildCallBack() override { cell_.PlaceAt(Ph("ph_cell")); }
  void OnFlush(const Award& entry) override {
    const ItemDataWrapper item = ItemData::FormatItemData(entry);
    cell_.SetData(item);
    // The level argument is the constant 1, so each catalogue entry is named at level 1 whatever
    // the award holds.
    SetText("lbl_name", Format(Language::BattleFuwen::Level, ItemData::GetItemName(entry.id), 1),
            ItemData::GetItemColor(entry.id));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  BaseCell cell_;
};

// One catalogue row: a numbered heading and its own sideways list of cells, nested in the window's
// list of rows.
class ZhanWenPreviewRender : public Render<std::vector<Award>> {
  void CreateChildCallBack() override {
    cells_.Create(Ph("ph_cell_list"),
                  {.row = Ph("ph_preview_cell").record, .direction = ScrollDir::Horizontal, .interval = 10});
  }
  void OnFlush(const std::vector<Award>& row) override {
    // The heading number comes from the row's position, not from its data: the row at index 0
    // becomes {CnNum;1}. Reordering the rows therefore renumbers them.
    SetRichText("rich_part", Format("{CnNum;%s}", GetIndex() + 1), 22);
    XUI::RichTextSetCenter(Get<XRichText>("rich_part"));
    cells_.SetDataList(row);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  ListView<ZhanWenPreviewCellsRender> cells_;
};

}  // namespace

// --- The series picker

struct DecoposeChildView::Ui {
  ListView<ZhanwenQualitySelectItemRender> list;
};

DecoposeChildView::DecoposeChildView() : BaseView(ViewDef("DecomposeZhanwen")) {
  config_tab_ = {{"battle_fuwen_ui_cfg", 4}};
  texture_path_list_ = {ResPath::GetZhanwen.Atlas()};
  is_any_click_close_ = true;
  zorder_ = 20;
  // Above the series box of the decompose page.
  root_node_off_pos_ = {-330, -96};
  // A second picker is only logged; the newer object then becomes the one that Instance() is
  // served from.
  if (instance_) Log("DecoposeChildView.Instance is have!!!");
  instance_ = this;
}

DecoposeChildView::~DecoposeChildView() {
  // Clears the pointer only while it still names this object. Otherwise an older picker destroyed
  // late would wipe out the newer one that had replaced it.
  if (instance_ == this) instance_ = nullptr;
}

void DecoposeChildView::LoadCallBack() {
  ui_->list.Create(Ph("ph_list"), {.row = Ph("ph_item").record, .interval = 4, .margin = 2});
  ui_->list.SetSelectCallBack([this](ZhanwenQualitySelectItemRender& row) {
    // The quality is taken from the row's position, not from its data: the third row has index 2
    // and passes 3.
    const int quality = row.GetIndex() + 1;
    // The decompose page may not exist, in which case the choice is dropped; the picker closes
    // either way.
    if (DecomposeZhanwenView* page = DecomposeZhanwenView::Instance()) page->Decomse(quality);
    ViewDef("DecomposeZhanwen").Close();
  });
  // The list must hold 1 to kQualities in unbroken order, because the select callback rebuilds the
  // quality from the row index. Leaving one out or sorting differently would make a tap mark the
  // wrong series.
  std::vector<int> qualities;
  for (int quality = 1; quality <= BattleFuwenData::kQualities; ++quality) qualities.push_back(quality);
  ui_->list.SetDataList(qualities);
  // The list is built once, and building it chooses its first series: the first opening marks the 优秀 runes.
  ui_->list.ChangeToIndex(0);
  // Quality 1 belongs to index 0 chosen above. The page is called directly here, without the Close
  // that the select callback adds.
  if (DecomposeZhanwenView* page = DecomposeZhanwenView::Instance()) page->Decomse(1);
}

void DecoposeChildView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void DecoposeChildView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- The replace window

struct ReplaceZhanwenView::Ui {
  ListView<ZhanwenReplaceRender> list;
  FightPowerView power;
};

ReplaceZhanwenView::ReplaceZhanwenView() : BaseView(ViewDef("ReplaceZhanwen")) {
  config_tab_ = {{"battle_fuwen_ui_cfg", 3}};
  texture_path_list_ = {ResPath::GetZhanwen.Atlas()};
  is_modal_ = true;
  is_any_click_close_ = true;
  zorder_ = 20;
  if (instance_) Log("ReplaceZhanwenView.Instance is have!!!");
  instance_ = this;
}

ReplaceZhanwenView::~ReplaceZhanwenView() {
  // Same guard as in the picker: a replaced window must not clear its successor's pointer.
  if (instance_ == this) instance_ = nullptr;
}

void ReplaceZhanwenView::LoadCallBack() {
  ui_->list.Create(Ph("ph_item_list"), {.row = Ph("ph_item").record, .interval = 4});
  ui_->power.Create(Ph("rich_zw_tip"), {.show_frame = false});
  SetShown("btn_get", false);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
  AddEvent(BattleFuwenData::Instance(), BattleFuwenData::BATTLE_FUWEN_ONE_INFO_CHANGE);
}

void ReplaceZhanwenView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // Refreshed at each opening because the selected slot, and with it the worn rune, may have
  // changed since the last one.
  Flush();
}

void ReplaceZhanwenView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// Shows the rune worn in the selected slot above the candidates. An empty slot swaps the worn
// panel for the tip and counts as power 0.
void ReplaceZhanwenView::OnFlush(const FlushParams&) {
  const ItemRef worn = BattleFuwenData::GetWorn(BattleFuwenData::Instance().GetSelectSlot());
  SetShown("lbl_is_have_zw_tip", worn == nullptr);
  SetShown("layout_curr_use_zw", worn != nullptr);
  if (worn) {
    BattleFuwenEquipView::FlushItemShow(*worn, Get("layout_curr_use_zw/img_icon"),
                                        Get("layout_curr_use_zw/lbl_zw_name"));
  }
  ui_->power.SetNumber(worn ? BattleFuwenData::GetAttrSetScore(*worn) : 0);
  std::vector<ItemRef> runes = BattleFuwenData::GetBattleLineList();
  // Highest score first, and stable, so equal scores keep the order of GetBattleLineList: scores
  // 50, 80, 50 become 80, then the first 50, then the second. The projection dereferences each
  // entry, so the list must hold no null rune.
  std::ranges::stable_sort(runes, std::greater<>(),
                           [](const ItemRef& rune) { return BattleFuwenData::GetAttrSetScore(*rune); });
  ui_->list.SetDataList(runes);
  // Runs with each flush, so a refresh while the window is open also scrolls back to the strongest
  // rune.
  ui_->list.JumpToTop();
}

// --- The catalogue

struct ShowAllZhanwenView::Ui {
  ListView<ZhanWenPreviewRender> rows;
};

ShowAllZhanwenView::ShowAllZhanwenView() : BaseView(ViewDef("ShowAllZhanwen")) {
  config_tab_ = {{"battle_fuwen_ui_cfg", 5}};
  texture_path_list_ = {ResPath::GetZhanwen.Atlas()};
  is_modal_ = true;
  if (instance_) Log("ShowAllZhanwenView.Instance is have!!!");
  instance_ = this;
}

ShowAllZhanwenView::~ShowAllZhanwenView() {
  if (instance_ == this) instance_ = nullptr;
}

void ShowAllZhanwenView::LoadCallBack() { ui_->rows.Create(Ph("ph_item_list"), {.row = Ph("ph_allinfo").record}); }

void ShowAllZhanwenView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void ShowAllZhanwenView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ShowAllZhanwenView::ShowIndexCallBack(int) {
  // The rows are filled here and not in LoadCallBack, which only builds the list widget; an
  // earlier scroll position is not kept.
  ui_->rows.SetDataList(BattleFuwenData::GetZhanWenViewList());
  ui_->rows.JumpToTop();
}

}  // namespace tavo
