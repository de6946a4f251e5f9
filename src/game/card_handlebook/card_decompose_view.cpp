// The decompose page: every card of the ticked series goes, whole stacks, for card essence.
#include <array>

#include "base/format.h"
#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/card_handlebook/card_handlebook_ctrl.h"
#include "game/card_handlebook/card_handlebook_strings.h"
#include "game/card_handlebook/card_handlebook_views.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/widgets/grid_cell.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/list_view.h"

namespace tavo {
namespace {

// At 6 by 5 cells a page, 120 cells make four pages.
constexpr int kGridCells = 120;
// More cells than there are reward types; OnFlush clears those left over.
constexpr int kRewardCells = 4;
// What decomposing gives, by award type.
constexpr tagAwardType kRewardTypes[] = {tagAwardType::qat_77};

// Puts the candidates into the item form that the grid takes, in the same order and one entry per
// candidate. The whole stack's count goes along in num.
std::vector<ItemDataWrapper> AsItems(const std::vector<CardCandidate>& list) {
  std::vector<ItemDataWrapper> items;
  for (const CardCandidate& candidate : list) {
    items.push_back({.item_id = candidate.item_id,
                     .num = candidate.num,
                     .is_bind = candidate.is_bind ? 1 : 0,
                     .type = ItemType::itPokedex,
                     .series = candidate.series});
  }
  return items;
}

// Row i stands for series i + 1; its tick shows the filter flag as it was when the row was made.
class CradListRender : public Render<int> {
  void CreateChildCallBack() override {
    const int series = GetIndex() + 1;
    // The flags are looked up by series number, from 1, hence the shift from the row's index.
    SetShown("img_tick", CardHandlebookData::Instance().GetRecycleChess()[series] == 1);
    OnClick("img_box", [this] {
      const NodePtr tick = Get("img_tick");
      // The picture's visibility is itself the state: it is flipped first, then the new value is
      // written to the data. The page listens for CARD_CHESS_CHANGE to bring the grid and rewards
      // into line.
      tick->setVisible(!tick->isVisible());
      CardHandlebookData::Instance().SetCardChessData(GetIndex() + 1, tick->isVisible());
    });
  }

  void OnFlush(const int& series) override {
    const auto [candidates, total] = CardHandlebookData::Instance().RquipTypeShow(series);
    // Series count from 1 and the patterns from 0. A series without a pattern gives null, and the
    // row then shows an empty text.
    const char* const* pattern = FindAt(Language::CardHandlebook::ComposeType, series - 1);
    SetRichText("rich_series", Format(pattern ? *pattern : "", total == 0 ? "a6a6a6" : "1eff00", total), 20,
                total == 0 ? COLOR3B::GRAY : COLOR3B::G_W2);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

struct CardDecomposeView::Ui {
  BaseGrid<GridCell> cards;
  ListView<CradListRender> series;
  std::array<BaseCell, kRewardCells> rewards;
};

CardDecomposeView::CardDecomposeView() : SubView(ViewDef("CardHandlebook#Descompose")) {
  config_tab_ = {{"card_handlebook_ui_cfg", 3}};
  texture_path_list_ = {ResPath::GetCardHandlebook.Atlas(), ResPath::GetBag.Atlas()};
  is_any_click_close_ = true;
}

// Sends the ticked cards in requests of at most kBatch entries and returns how many requests went
// out. Were kBatch 20, 45 candidates would make three requests of 20, 20 and 5, and 40 would make
// two. The list comes from the same call as the grid's in OnFlush, read again at the tap.
int CardDecomposeView::SendDecompose() {
  CardHandlebookData& data = CardHandlebookData::Instance();
  std::vector<CardDecomposeEntry> batch;
  int sent = 0;
  for (const CardCandidate& candidate : data.RevertTypeEquip(data.GetRecycleChess())) {
    const std::optional<int> series = CardHandlebookData::GetCardSeriessAndIndexById(candidate.item_id).first;
    // A card whose id is not found in the handbook goes out with cfg_index 0.
    batch.push_back({.cfg_index = series.value_or(0), .series = candidate.series});
    if (std::ssize(batch) == kBatch) {
      CardHandlebookCtrl::CardDecomposeReq(batch);
      // Emptied for the next request; otherwise the same cards would be sent again.
      batch.clear();
      ++sent;
    }
  }
  // Holds the remainder. The test avoids an empty request when the count is an exact multiple of
  // kBatch or nothing is ticked, in which case the result is 0.
  if (!batch.empty()) {
    CardHandlebookCtrl::CardDecomposeReq(batch);
    ++sent;
  }
  return sent;
}

void CardDecomposeView::LoadCallBack() {
  CardHandlebookData::Instance().InitDescomposeCardDataList();
  ui_->cards.Create(Ph("ph_card_bag"), {.cell = Ph("ph_bag_cell").record,
                                        .cell_count = kGridCells,
                                        .col = 6,
                                        .row = 5,
                                        .direction = ScrollDir::Vertical});
  ui_->series.Create(Ph("ph_series_list"),
                     {.row = Ph("ph_series_item").record, .interval = 1, .margin = 1, .jump = JumpDirection::Top});
  for (int i = 0; i < kRewardCells; ++i) ui_->rewards[i].PlaceAt(Ph(Format("ph_award_%d", i + 1)));
  // The page keeps no card list of its own, so each of these four events simply flushes, and
  // OnFlush rebuilds everything from the data.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_RIDE_LEVEL), [this] { Flush(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] { Flush(); });
  AddEvent(CardHandlebookData::Instance(), CardHandlebookData::CARD_CHESS_CHANGE, [this] { Flush(); });
  AddEvent(CardHandlebookData::Instance(), CardHandlebookData::CARD_DESCOMPOSE_RESULT, [this] { Flush(); });
  OnClick("btn_decompose", [] { SendDecompose(); });
}

void CardDecomposeView::OnFlush(const FlushParams&) {
  CardHandlebookData& data = CardHandlebookData::Instance();
  // One list feeds both the grid and the reward count, so the yield shown matches the cards shown.
  const std::vector<CardCandidate> list = data.RevertTypeEquip(data.GetRecycleChess());
  ui_->cards.SetDataList(AsItems(list));
  std::vector<int> rows;
  for (int series = 1; series <= std::ssize(Language::CardHandlebook::ComposeType); ++series) rows.push_back(series);
  ui_->series.SetDataList(rows);
  std::vector<ItemDataWrapper> rewards;
  for (const tagAwardType type : kRewardTypes) {
    const std::optional<int> item = ItemData::GetVirtualItemId(type);
    // A type without a virtual item is left out, and later rewards move up a cell. The amount is
    // reckoned over the whole list, not per card.
    if (item) rewards.push_back({.item_id = *item, .num = CardHandlebookData::GetDecomposeListObtain(list)});
  }
  for (int i = 0; i < kRewardCells; ++i) {
    const ItemDataWrapper* reward = FindAt(rewards, i);
    // Cells past the last reward get null from FindAt. They are cleared, as is a reward of 0, so
    // an earlier yield does not stay on show.
    if (reward && reward->num > 0) {
      ui_->rewards[i].SetData(*reward);
    } else {
      ui_->rewards[i].ClearData();
    }
  }
}

}  // namespace tavo
