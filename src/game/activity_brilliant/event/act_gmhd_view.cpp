/*
 * Fills the ranking page in two steps: InitView creates the empty widgets, and BuildFromConfig
 * fills the parts that depend on the activity's configuration, once. A refresh tries that second
 * step again and then, if a configuration is kept, reads the ranking anew and hands the rows to
 * the list. GMHDrRankRender draws a row, taking its colour from the list position and turning gold
 * into money text by the recharge rate.
 */
#include "game/activity_brilliant/event/act_gmhd_view.h"

#include <cmath>

#include "base/format.h"
#include "base/time_util.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/event/event_pages_strings.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/time/time_ctrl.h"
#include "gameui/view/desc_tip.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

}  // namespace

// --- A place

Color3B GMHDrRankRender::RankColor(int position) {
  switch (position) {
    case 0: return COLOR3B::G_Y;
    case 1: return COLOR3B::PURPLE;
    case 2: return COLOR3B::BLUE;
    default: return COLOR3B::WHITE;
  }
}

std::string GMHDrRankRender::MoneyText(int64_t gold, double rate) {
  // A rate that cannot divide ends here, before the division below.
  if (!ActQuery::Divides(rate)) return "0";
  const double units = static_cast<double>(gold) / rate;
  // A whole result skips the decimals: 1000 gold at a rate of 100 gives "10", while 1250 gives
  // 12.5 and goes on to the formatted text.
  if (units == std::floor(units)) return std::to_string(static_cast<int64_t>(units));
  std::string text = Format("%.2f", units);
  while (text.back() == '0') text.pop_back();
  return text;
}

std::string GMHDrRankRender::ChargeText(const GmhdRow& row, double rate) {
  // A charge of 0 or less marks the place as vacant, so the row then names the sum it requires.
  return row.cz_money <= 0 ? Format(Text::GmhdNeed, MoneyText(row.money, rate))
                           : Format(Text::GmhdCharged, MoneyText(row.cz_money, rate));
}

void GMHDrRankRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_award99_cell")) awards_.Create(*spot, {.interval = 0});
}

void GMHDrRankRender::OnFlush(const GmhdRow& row) {
  awards_.SetAwards(row.award);
  // A name is the player's own text, shown as it stands.
  SetText("lbl_rank", Format(Text::GmhdRank, row.index, row.name.empty() ? Language::Common::XuWenYiDai : row.name),
          RankColor(GetIndex()));
  SetText("lbl_cz_money", ChargeText(row, ChongzhiData::GetRechargeRate()));
}

// --- The page

ActGMHDView::ActGMHDView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id) {
  // Called from this constructor's body, when the members exist and virtual calls already reach
  // this class's overrides; from the base constructor they would not.
  LoadView();
}

ActGMHDView::~ActGMHDView() = default;

void ActGMHDView::InitView() {
  if (!FindNode("layout_act_gmhd")) return;
  const Placeholder* list = FindPh("ph_act_99_list");
  const Placeholder* item = FindPh("ph_act_99_item");
  if (list && item) ranking_.Create(*list, {.row = item->record, .interval = 10, .zorder = 50});
  if (const Placeholder* spot = FindPh("ph_qfaward_cell")) server_reward_.Create(*spot, {.interval = 0});
  if (const Placeholder* spot = FindPh("ph_no1_eff")) first_eff_.Create(*spot, {.zorder = 999});
  SetRichText("rich_1", Text::Text46, 20, COLOR3B::WHITE);
  // The texts are read at the click, so a configuration kept after this line still reaches the
  // tip.
  OnTipClick("btn_99tips", [this] { DescTip::Instance().SetContent(desc_, name_); });
  BuildFromConfig();
}

// A configuration that arrives after the page was built fills these parts at the next refresh.
void ActGMHDView::BuildFromConfig() {
  const ActivityBrilliantCfg* cfg = GetActCfg();
  // The first configuration is kept for the page's life. Later calls stop here, so refreshes do
  // not rebuild the rewards or restart the effect.
  if (kept_config_ || !cfg) return;
  kept_config_ = cfg->config;
  name_ = cfg->act_name;
  desc_ = cfg->act_desc;
  const Value& config = *kept_config_;
  server_reward_.SetAwards(ActAwards(config["global_mail"]["awards"]));
  first_eff_.ShowEffect(config.Has("first_eff_id") ? config["first_eff_id"].AsInt() : kDefaultFirstEffect);
  UpdateSpareTime(cfg->end_time);
}

void ActGMHDView::RefreshView(const Value&) {
  if (!FindNode("layout_act_gmhd")) return;
  BuildFromConfig();
  if (kept_config_ && ranking_.IsCreated()) ranking_.SetDataList(ActEventQueries::GetGMHDData());
}

bool ActGMHDView::UpdateSpareTime(int64_t end_time) {
  SetText("lbl_notice_time", TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime()));
  return true;
}

}  // namespace tavo
