/*
 * Lists exchanges and shows how much the player holds of what they cost. InitView creates the grid
 * and subscribes to bag changes; while the window is open, such a change leads to FlushShow, which
 * refills the rows and the holding line. ShowIndexView refills the rows too, but also returns the
 * list to the top.
 */
#include "game/activity_brilliant/shop/super_exchange_page.h"

#include "base/format.h"
#include "game/activity_brilliant/activity_brilliant_views.h"
#include "game/activity_brilliant/shop/act_offer_renders.h"
#include "game/activity_brilliant/shop/act_shop_page_strings.h"
#include "game/bag/bag_data.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "gameui/widgets/grid_scroll.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr float kLineDis = 200;

}  // namespace

struct Act_65_View::Ui {
  GridScroll<SuperExchangeRender> grid_sp_exc_scroll_list;
};

Act_65_View::Act_65_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

Act_65_View::~Act_65_View() = default;

std::string Act_65_View::HoldingLine() {
  std::string line = Text::HoldingPrefix;
  const std::optional<std::vector<SuperExchangeRow>> rows = ActShopQueries::GetSuperExchangeList();
  // Without a first row that has a cost, only the prefix is shown.
  if (!rows || rows->empty() || rows->front().consume.empty()) return line;
  // The first cost of the first row speaks for the whole page; costs of other rows do not appear
  // in this line.
  const Consume& price = rows->front().consume.front();
  if (!price.IsItem()) {
    line += Format(Text::ComposeTip3, RoleData::GetMoneyTypeIconByAwardType(price.type).value_or(""), "20,20", 1,
                   RoleData::Instance().GetMainMoneyByType(price.type).value_or(0));
  } else {
    line += Format(Text::ComposeTip3, ResPath::GetItem(ItemData::GetItemConfig(price.id).icon), "20,20", 0.5,
                   static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(price.id)));
  }
  return line;
}

void Act_65_View::InitView() {
  const Placeholder* frame = FindPh("ph_items_list");
  const Placeholder* row = FindPh("ph_sp_exc_list");
  if (frame && row && FindNode("layout_super_exchange")) {
    ui_->grid_sp_exc_scroll_list.Create(*frame, {.row = row->record, .line_count = 3, .line_dis = kLineDis});
  }
  // Subscribed even when the grid could not be created, since the holding line changes with the
  // bag too.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] { ItemDataListChangeCallback(); });
}

void Act_65_View::ShowIndexView() {
  if (!ui_->grid_sp_exc_scroll_list.IsCreated()) return;
  std::optional<std::vector<SuperExchangeRow>> rows = ActShopQueries::GetSuperExchangeList();
  ui_->grid_sp_exc_scroll_list.SetDataList(rows ? std::move(*rows) : std::vector<SuperExchangeRow>{});
  ui_->grid_sp_exc_scroll_list.JumpToTop();
}

// A closed window is redrawn by its next refresh or showing.
void Act_65_View::ItemDataListChangeCallback() {
  if (Window().IsOpen()) FlushShow();
}

void Act_65_View::FlushShow() {
  if (ui_->grid_sp_exc_scroll_list.IsCreated()) {
    std::optional<std::vector<SuperExchangeRow>> rows = ActShopQueries::GetSuperExchangeList();
    // No jump to the top here, so a bag change during an exchange does not send the player back to
    // the first row.
    ui_->grid_sp_exc_scroll_list.SetDataList(rows ? std::move(*rows) : std::vector<SuperExchangeRow>{});
  }
  SetRichText("rich_consume2_show", HoldingLine());
}

}  // namespace tavo
