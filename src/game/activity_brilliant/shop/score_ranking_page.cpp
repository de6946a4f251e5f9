/*
 * Shows a score ranking beside two lists that send requests: score thresholds to claim and a shop
 * to buy from. InitView creates the lists and fills what comes from the configuration alone, the
 * rank awards and the shop goods. RefreshView then rewrites what depends on the player or the
 * ranking: the score, the threshold rows, the names and the leading head. Both kinds of row send
 * the same operation for the act and differ in the last argument.
 */
#include "game/activity_brilliant/shop/score_ranking_page.h"

#include "base/format.h"
#include "base/time_util.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/shop/act_shop_page_strings.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr int kRanks = 3;
constexpr float kShopGap = 50;

const Value& Config() { return ActQuery::ConfigOf(ActNum(ACT_ID::JQPD)); }

// Keeps the low 24 bits as six hex digits for Str2C3b, so a color of 0xff12ab34 gives "12ab34".
std::string ItemColor(int item_id) { return Format("%06x", ItemData::GetItemConfig(item_id).color & 0xffffff); }

}  // namespace

// --- A score threshold

PdLeftItemRender::State PdLeftItemRender::StateOf(const ScoreShopRow& row, int64_t score) {
  // A claimed row stays claimed whatever the score is, so this test comes first. For a threshold
  // of 500, a score of 500 is claimable and 499 is not.
  if (row.sign > 0) return State::Claimed;
  return score >= row.score ? State::Claimable : State::Unreached;
}

void PdLeftItemRender::CreateChildCallBack() {
  for (size_t k = 0; k < cells_.size(); ++k) {
    if (const Placeholder* spot = FindPh("ph_cell_" + std::to_string(k + 1))) {
      cells_[k].PlaceAt(*spot);
      cells_[k].GetView()->setScale(0.9f);
    }
  }
  OnClick("btn_55_lingqu", [this] {
    // The closing 2 marks a threshold claim; a shop purchase sends 1 there, so the same index
    // means a different thing in each.
    if (const auto& row = GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::JQPD, row->index, 2);
  });
}

void PdLeftItemRender::OnFlush(const ScoreShopRow& row) {
  SetRichText("rich_55_text_1", Format(Text::JingQingPDLeftText, row.score));
  for (size_t k = 0; k < cells_.size(); ++k) {
    // Every cell is written on each flush, so a row with one award clears and hides the second and
    // third cells instead of keeping earlier items. Awards past the third are not shown.
    const bool shown = k < row.award.size();
    cells_[k].SetData(shown ? std::optional(ItemData::FormatItemData(row.award[k])) : std::nullopt);
    cells_[k].GetView()->setVisible(shown);
  }
  const State state = StateOf(row, ActivityBrilliantData::GetMineNumByActId(ActNum(ACT_ID::JQPD)));
  SetShown("btn_55_lingqu", state == State::Claimable);
  SetShown("img_charge_reward_state", state != State::Claimable);
  if (state != State::Claimable) {
    // The stamp stands in for the button: stamp_1 once claimed, stamp_3 while the score is too
    // low.
    SetImage("img_charge_reward_state", ResPath::GetCommon(state == State::Claimed ? "stamp_1" : "stamp_3"));
  }
}

// --- A goods item of the shop

void BuyShopItemRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_shop_cell")) cell_.PlaceAt(*spot);
  OnClick("btn_buy", [this] {
    if (const auto& goods = GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::JQPD, goods->position, 1);
  });
}

void BuyShopItemRender::OnFlush(const ScoreShopGoods& goods) {
  // Stays empty for goods without an award, which clears the cell and leaves a blank name in
  // white.
  std::optional<ItemDataWrapper> item;
  if (goods.goods) item = ItemData::FormatItemData(*goods.goods);
  cell_.SetData(item);
  SetText("text_item_name", item ? ItemData::GetItemName(item->item_id) : "",
          item ? Str2C3b(ItemColor(item->item_id)) : COLOR3B::WHITE);
  // With no consumed count, or a count of 0, the score is shown: a score of 300 and no price reads
  // 300.
  SetText("text_price", std::to_string(PriceOf(goods)));
  if (!goods.price.IsItem()) {
    SetImage("icon_img", RoleData::GetMoneyTypeIconByAwardType(goods.price.type).value_or(""));
    // The same node serves both kinds of price, so each branch sets the scale; otherwise a
    // currency icon could keep the 0.4 of an item icon.
    if (NodePtr icon = FindNode("icon_img")) icon->setScale(1);
  } else {
    SetImage("icon_img", ResPath::GetItem(ItemData::GetItemConfig(goods.price.id).icon));
    if (NodePtr icon = FindNode("icon_img")) icon->setScale(0.4f);
  }
}

// --- The page

struct Act_55_View::Ui {
  ListView<PdLeftItemRender> pd_left_scroll_list;
  std::array<AwardList, kRanks> award_list;
  GridScroll<BuyShopItemRender> buy_shop_list;
};

Act_55_View::Act_55_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

Act_55_View::~Act_55_View() = default;

std::vector<ScoreShopGoods> Act_55_View::ShopGoods() {
  std::vector<ScoreShopGoods> rows;
  int position = 0;
  for (const Value* entry : ActQuery::EntriesOf(Config()["buyItem"])) {
    // Counts every entry, and none is skipped, even one without an award or a price. The position
    // sent with a purchase therefore matches the entry's place in the configuration.
    ++position;
    ScoreShopGoods goods{.position = position, .score = (*entry)["score"].AsInt64()};
    const std::vector<Award> awards = ActAwards((*entry)["award"]);
    if (!awards.empty()) goods.goods = awards.front();
    // The price is one record, or a list whose first record counts.
    const Value& consume = (*entry)["consume"];
    // A single record is wrapped into a list of one, so both forms go through the same parser.
    const std::vector<Consume> price = ActQuery::ActConsumes(consume.IsObject() ? Value::Array({consume}) : consume);
    if (!price.empty()) goods.price = price.front();
    rows.push_back(std::move(goods));
  }
  return rows;
}

void Act_55_View::InitView() {
  CreatPDLeftList();
  CreateCell();
  CreateBuyShopItemList();
}

void Act_55_View::CreatPDLeftList() {
  const Placeholder* frame = FindPh("ph_right_55_list");
  const Placeholder* row = FindPh("ph_55_left_item");
  if (!frame || !row || !FindNode("layout_jingqing_pd")) return;
  ui_->pd_left_scroll_list.Create(*frame, {.row = row->record, .interval = 5});
  ui_->pd_left_scroll_list.JumpToTop();
}

void Act_55_View::CreateCell() {
  for (int i = 1; i <= kRanks; ++i) {
    const Placeholder* spot = FindPh("ph_award_list_" + std::to_string(i));
    // A rank whose nodes are missing is passed over alone; the others still get their strips.
    // Ranks run from 1 in the node names and the configuration, strips from 0.
    if (!spot || !FindNode("layout_ranking" + std::to_string(i))) continue;
    AwardList& strip = ui_->award_list[static_cast<size_t>(i - 1)];
    strip.Create(*spot, {.interval = 0, .center = true});
    strip.SetAwards(ActAwards(ActQuery::At(Config()["rankings"], i)["award"]));
  }
}

// The shop is filled once, in the order of the configuration, which is also what a purchase sends.
void Act_55_View::CreateBuyShopItemList() {
  const Placeholder* frame = FindPh("ph_buy_shop_list");
  const Placeholder* row = FindPh("ph_shop_list_item");
  if (!frame || !row) return;
  ui_->buy_shop_list.Create(*frame,
                            {.row = row->record, .line_dis = row->w + kShopGap, .direction = ScrollDir::Horizontal});
  ui_->buy_shop_list.SetDataList(ShopGoods());
  ui_->buy_shop_list.SetCenter();
}

void Act_55_View::RefreshView(const Value&) {
  const int act = ActNum(ACT_ID::JQPD);
  SetText("lbl_55_num", std::to_string(ActivityBrilliantData::GetMineNumByActId(act)));
  if (ui_->pd_left_scroll_list.IsCreated()) {
    std::optional<std::vector<ScoreShopRow>> rows = ActShopQueries::GetJQPDLeftItemList();
    ui_->pd_left_scroll_list.SetDataList(rows ? std::move(*rows) : std::vector<ScoreShopRow>{});
    // Each refresh returns this list to its first threshold, wherever the player had scrolled.
    ui_->pd_left_scroll_list.JumpToTop();
  }
  const std::vector<ActRankRow> ranking = ActChargeQueries::GetRankList(act);
  for (int i = 1; i <= kRanks; ++i) {
    const size_t k = static_cast<size_t>(i - 1);
    SetText("text_name_rank" + std::to_string(i),
            k < ranking.size() && !ranking[k].is_jion ? ranking[k].name : Language::Common::XuWenYiDai);
  }
  const Value& first = ActivityBrilliantData::GetActData(act)["rank_list"][0];
  SetImage("img_bg", ResPath::GetRoleHead("small_1_" + std::to_string(first[5].AsInt())));
}

bool Act_55_View::UpdateSpareTime(int64_t end_time) {
  // Measured against the server's clock, not the device's.
  SetText("lbl_activity_spare_time55",
          TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime()));
  return true;
}

}  // namespace tavo
