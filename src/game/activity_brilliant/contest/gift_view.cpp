/*
 * Splits a ranking in two: the first place goes to fixed widgets and the others to a scrolling
 * list. RefreshView takes the rows from GetRankList, keeps the front one for the head of the page
 * and passes on the rest; a row then finds its place from its index and looks up its requirement
 * and prizes in the configuration. Two activities share this code, and the act id picks their
 * texts. The head and the rows depend on the same split, so the offset in OnFlush and the slice in
 * RefreshView must change together.
 */
#include "game/activity_brilliant/contest/gift_view.h"

#include <cmath>

#include "base/format.h"
#include "base/saturate.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/contest/contest_pages_strings.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/grid_scroll.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr float kRowGap = 3;
constexpr int kListZ = 100;
constexpr int kAwardZ = 10;
constexpr float kAwardGap = 2;
constexpr int kRowTextSize = 20;

// Any act other than CZGIFT takes the consumption wording for the first place.
bool IsCharge(int act_id) { return act_id == ActNum(ACT_ID::CZGIFT); }

}  // namespace

// --- A row of the list

void GiftView::GiftItemRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_award_list")) cells_.Create(*spot, {.interval = kAwardGap});
}

void GiftView::GiftItemRender::OnFlush(const ActRankRow& row) {
  const Value& config = ActQuery::ConfigOf(row.act_id);
  const int places = static_cast<int>(ActQuery::EntriesOf(config["rankings"]).size());
  // The list starts at the second place.
  const int place = GetIndex() + 2;
  // With 3 rankings, indexes 0 and 1 are places 2 and 3, and index 2 is place 4, one past the
  // last: the participation row, if the configuration has one.
  const bool join = config.Has("join_award") && place == places + 1;
  const Value& entry = join ? config["join_award"] : ActQuery::At(config["rankings"], place);
  SetImage("img_rank", ResPath::GetActivityBrilliant(join ? "rank_cy" : "rank_" + std::to_string(place)));
  // The participation row belongs to no single player, so its name is cleared.
  SetText("lbl_gift_rolename", join ? std::string() : row.name);
  SetRichText("rich_act_count", RequirementText(row.act_id, entry["count"].AsInt64()), kRowTextSize, COLOR3B::WHITE);
  cells_.SetAwards(ActAwards(entry["award"]));
}

// --- The page

struct GiftView::Ui {
  GridScroll<GiftItemRender> list;
  std::optional<AwardList> first_awards;
};

GiftView::GiftView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

GiftView::~GiftView() = default;

// The test for a need above 0 matters because an own amount of 0 would otherwise satisfy a
// requirement of 0.
bool GiftView::CanClaim(int act_id) {
  const Value& data = ActivityBrilliantData::GetActData(act_id);
  const int64_t need = ActQuery::ConfigOf(act_id)["join_award"]["count"].AsInt64();
  return data["is_lingqu"].AsInt() == 0 && need > 0 && data["mine_num"].AsInt64() >= need;
}

// The ending is the same for both acts, so it is joined after the act's own text is formatted.
std::string GiftView::RequirementText(int act_id, int64_t count) {
  return Format(Text::Of(Text::GiftTip2, act_id), COLORSTR::GREEN, GameMath::UnitConversion(count)) + Text::CanJoin;
}

void GiftView::InitView() {
  for (const char* name : {"rich_relo_name", "rich_money"}) {
    if (auto rich = FindNode<XRichText>(name)) rich->setHorizontalAlignment(RichHAlignment::HA_CENTER);
  }
  for (const char* name : {"rich_activity_tip", "rich_gift_rank"}) {
    if (auto rich = FindNode<XRichText>(name)) rich->setHorizontalAlignment(RichHAlignment::HA_LEFT);
  }
  OnClick("btn_reward", [this] { ActivityBrilliantCtrl::ActivityReq(4, ActId()); });
  if (const Placeholder* row = FindPh("ph_gift_list")) {
    if (const Placeholder* spot = FindPh("ph_gift_view_list")) {
      ui_->list.Create(*spot, {.row = row->record, .line_dis = row->h + kRowGap, .zorder = kListZ});
    }
  }
}

void GiftView::RefreshView(const Value& params) {
  // A refresh may name its act; one meant for another act is dropped, and one without a name
  // counts as this page's.
  const int act = params.Has("act_id") ? params["act_id"].AsInt() : ActId();
  if (act != ActId()) return;
  const Value& data = ActivityBrilliantData::GetActData(act);
  const Value& config = ActQuery::ConfigOf(act);
  const int64_t own = data["mine_num"].AsInt64();
  const int rank = data["mine_rank"].AsInt();
  const double rate = ChongzhiData::GetRechargeRate();
  std::vector<ActRankRow> rows = ActChargeQueries::GetRankList(act);

  // Gold becomes whole money rounded down: 1059 at a rate of 100 shows 10. A rate that cannot
  // divide shows 0.
  const int64_t money = ActQuery::Divides(rate) ? SatCast<int64_t>(std::floor(own / rate)) : 0;
  SetRichText("rich_activity_tip", Format(Text::Of(Text::GiftTip, act), COLORSTR::GREEN, money), 20, COLOR3B::WHITE);
  // Rank 0 stands for a role that is not ranked.
  SetRichText("rich_gift_rank",
              rank == 0 ? std::string(Text::NoRanking) : Format(Text::GiftRank, COLORSTR::GREEN, rank), 20,
              COLOR3B::WHITE);
  // Another player's name is text, never markup.
  SetRichText("rich_relo_name", rows.empty() ? std::string() : RichTextUtil::Plain(rows.front().name), 20,
              COLOR3B::WHITE);
  const Value& first = ActQuery::At(config["rankings"], 1);
  SetRichText("rich_money",
              Format(IsCharge(act) ? Text::GiftFirstCharge : Text::GiftFirstConsume, COLORSTR::GREEN,
                     GameMath::UnitConversion(first["count"].AsInt64())),
              20, COLOR3B::WHITE);

  // The size is tested first because begin() + 1 is not valid on an empty vector. With one row or
  // none, the list receives an empty vector, which replaces the rows of the last refresh.
  if (ui_->list.IsCreated()) {
    ui_->list.SetDataList(rows.size() > 1 ? std::vector<ActRankRow>(rows.begin() + 1, rows.end())
                                          : std::vector<ActRankRow>{});
    ui_->list.JumpToTop();
  }
  // The first place's cells are built by the first refresh that finds their placeholder; later
  // ones only replace the awards.
  if (!ui_->first_awards) {
    if (const Placeholder* spot = FindPh("ph_award_list")) {
      Placeholder raised = *spot;
      raised.zorder = kAwardZ;
      ui_->first_awards.emplace(raised, CellListOptions{.interval = kAwardGap, .center = true});
    }
  }
  if (ui_->first_awards) ui_->first_awards->SetAwards(ActAwards(first["award"]));
  if (auto button = FindNode<XButton>("btn_reward")) button->setEnabled(CanClaim(act));
}

}  // namespace tavo
