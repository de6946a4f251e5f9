/*
 * Shows one level of a gift config at a time and sends a request for the current level when the
 * button is pressed. RefreshView chooses the level, filters its awards, fits the number of cells
 * to them, and passes the same config row to the showcase, the title and the price. The level
 * comes from ActShopQueries both when drawing and when buying, so the page keeps no copy of it.
 */
#include "game/activity_brilliant/shop/flash_sale_page.h"

#include <cmath>

#include "base/time_util.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/shop/act_gift_showcase.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr ResPath::Folder kActImages = ResPath::GetActivityBrilliant;
constexpr float kCellGap = 90;

const Value& Levels() { return ActQuery::ConfigOf(ActNum(ACT_ID::MSGIFT))["GiftLevels"]; }

}  // namespace

struct Act_56_View::Ui {
  ActGiftShowcase show;
  std::vector<std::unique_ptr<ActBaseCell>> cell_list;
};

Act_56_View::Act_56_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

Act_56_View::~Act_56_View() = default;

int Act_56_View::CellCount() const { return static_cast<int>(ui_->cell_list.size()); }

// Entry 1 tells the two shapes of the award table apart: if it is an object it is itself an award,
// and the table is one list for everybody; otherwise the entries are lists and prof picks one. A
// row with sex -1 passes for both sexes. The config order is kept.
std::vector<Award> Act_56_View::LevelAwards(const Value& level, int prof, int sex) {
  const Value& award = level["award"];
  const bool one_list = ActQuery::At(award, 1).IsObject();
  std::vector<Award> rows;
  for (const Award& row : ActAwards(one_list ? award : ActQuery::At(award, prof))) {
    if (row.sex == -1 || row.sex == sex) rows.push_back(row);
  }
  return rows;
}

// Each row is centred by itself. For n = 5 around (100, 100) the upper row has 2 cells at x 55 and
// 145 with y 145, and the lower row has 3 at x 10, 100 and 190 with y 55. A single cell goes to
// the lower row, and n = 0 gives no places.
std::vector<Vec2> Act_56_View::CellPlaces(int n, Vec2 centre) {
  std::vector<Vec2> places;
  const int upper = n / 2;
  for (int i = 1; i <= upper; ++i) {
    places.push_back(
        {centre.x + (static_cast<float>(i) - (1 + static_cast<float>(upper)) / 2) * kCellGap, centre.y + kCellGap / 2});
  }
  for (int i = 1; i <= n - upper; ++i) {
    places.push_back({centre.x + (static_cast<float>(i) - (1 + static_cast<float>(n - upper)) / 2) * kCellGap,
                      centre.y - kCellGap / 2});
  }
  return places;
}

void Act_56_View::InitView() {
  if (auto rich = FindNode<XRichText>("rich_number")) XUI::RichTextSetCenter(rich);
  if (auto rich = FindNode<XRichText>("rich_1")) XUI::RichTextSetCenter(rich);
  OnClick("btn_buy", [this] { OnClickBuyHandler(); });
  if (const Placeholder* spot = FindPh("ph_effect"); spot && FindNode("layout_ms_gift")) {
    ui_->show.Create(*spot, 0.6f);
  }
}

// A later level with more or fewer awards gets as many cells as it has.
void Act_56_View::CreateCells(int n) {
  // Cells are reused while the count is unchanged, since RefreshView writes new data into them
  // anyway. Clearing comes before the placeholder lookup, so without the placeholder there are no
  // cells.
  if (CellCount() == n) return;
  ui_->cell_list.clear();
  const Placeholder* spot = FindPh("ph_56_cell_4");
  if (!spot) return;
  for (const Vec2 at : CellPlaces(n, spot->Position())) {
    auto cell = std::make_unique<ActBaseCell>();
    // A copy, because the layout's placeholder is shared by all the cells; just the position
    // differs from cell to cell.
    Placeholder place = *spot;
    place.x = at.x;
    place.y = at.y;
    cell->PlaceAt(place);
    ui_->cell_list.push_back(std::move(cell));
  }
}

void Act_56_View::RefreshView(const Value&) {
  if (!GetActCfg()) return;
  const int levels = static_cast<int>(ActQuery::EntriesOf(Levels()).size());
  int level = ActShopQueries::GetMSGIFTLevel();
  const bool sold_out = level == 0;
  // Level 0 means that all are bought. Levels count from 1, so their number is also the index of
  // the last one.
  if (sold_out) level = levels;
  SetShown("img_tip_buy", sold_out);
  SetShown("btn_buy", !sold_out);
  const Value& row = ActQuery::At(Levels(), level);
  const RoleData& role = RoleData::Instance();
  const int sex = role.GetSex();
  const std::vector<Award> awards = LevelAwards(row, role.GetRoleBaseProf(), sex);
  CreateCells(static_cast<int>(awards.size()));
  // Runs over the cells and not the awards, as there may be no cells at all when the placeholder
  // is missing.
  for (size_t k = 0; k < ui_->cell_list.size(); ++k) {
    ui_->cell_list[k]->SetData(k < awards.size() ? std::optional(ItemData::FormatItemData(awards[k])) : std::nullopt);
  }

  ui_->show.Show(row, sex);

  if (auto rich = FindNode<XRichText>("rich_1")) {
    XUI::RichTextFlushImage(
        rich, {kActImages("act_56_gift_" + std::to_string(row["path_level"].AsInt(1))), kActImages("act_56_gift_0")});
    XUI::RichTextSetCenter(rich);
  }
  if (auto rich = FindNode<XRichText>("rich_number")) {
    const int64_t price = row["money"]["count"].AsInt64();
    if (price > 0) {
      // A price of 128 becomes the lead picture, the digits 1, 2 and 8, and then bg3 for currency
      // qat_7 or bg2 for another. The test above keeps a minus sign out of the picture names.
      std::vector<std::string> pictures{kActImages("act_56_text_bg1")};
      for (const char digit : std::to_string(price)) pictures.push_back(kActImages(std::string("act_56_num_") + digit));
      const bool bound = row["money"]["type"].AsInt() == static_cast<int>(tagAwardType::qat_7);
      pictures.push_back(kActImages(bound ? "act_56_text_bg3" : "act_56_text_bg2"));
      XUI::RichTextFlushImage(rich, pictures);
    } else {
      // Clears the pictures of the level shown before.
      rich->removeAllElements();
    }
    XUI::RichTextSetCenter(rich);
  }
}

bool Act_56_View::UpdateSpareTime(int64_t end_time) {
  SetText("lbl_56_turntable_time",
          TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime()));
  return true;
}

void Act_56_View::OnClickBuyHandler() {
  if (!GetActCfg()) return;
  // The level is asked for again at the press, so it can be newer than the one drawn.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::MSGIFT, ActShopQueries::GetMSGIFTLevel());
}

}  // namespace tavo
