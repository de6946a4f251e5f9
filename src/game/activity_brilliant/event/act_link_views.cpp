/*
 * Builds the pages that show an activity and lead the player on from it. Buttons are wired in
 * InitView, and most targets open through Lead, which can also close the activity window; the
 * teleport pages send a transport request and then close it. The showcases add rewards, a role
 * figure or a monster model drawn from the configuration, with ShowMonster shared by the two boss
 * pages. Pages with a countdown override UpdateSpareTime and format the remaining time through
 * TimeLeft.
 */
#include "game/activity_brilliant/event/act_link_views.h"

#include "base/time_util.h"
#include "core/frame_time.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/event/event_pages_strings.h"
#include "game/boss/boss_data.h"
#include "game/common/res_path.h"
#include "game/common/scene_requests.h"
#include "game/common/view_def.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "protocolcommon/obj_attr.h"

namespace tavo {
namespace {

constexpr float kTitleAbove = 150;

// Opens the target, then closes the window that shows the act, when asked.
void Lead(const char* link, int act_id, bool close) {
  // The target opens before the window closes. Both arguments come by value, so nothing here reads
  // the page that asked, even when closing removes it.
  ViewDef(link).Open();
  if (close) ActivityBrilliantCtrl::CloseView(act_id);
}

std::string TimeLeft(int64_t end_time) {
  // Both times are in seconds. Once the end has passed the difference is negative and goes to the
  // formatter as it is.
  return TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime());
}

// A placeholder, or a spot of 1 by 1 at the corner of the root.
Placeholder SpotOr(const Placeholder* spot, const NodePtr& root) {
  // The result is a copy, so callers can create a reward list whether or not the layout has the
  // placeholder.
  if (spot) return *spot;
  return {.x = 0, .y = 0, .w = 1, .h = 1, .parent = root};
}

// A monster's model on the spot shifted by `shift`, facing down; none for a monster without a model.
void ShowMonster(std::optional<ModelAnimate>& model, const Placeholder& spot, int monster_id, Vec2 shift,
                 std::optional<float> scale) {
  const MonsterConfig& monster = BossData::GetMosterCfg(monster_id);
  // Leaving before emplace keeps the optional as it was, so a page that has shown no monster still
  // reports an empty Boss().
  if (monster.modelid <= 0) return;
  // Emplace destroys a model already held and builds a new one in its place, so a second call does
  // not leave two models in the optional.
  model.emplace(ResPath::GetMonsterAnimPath, spot.parent.get(), GameMath::DirDown);
  model->SetFrameInterval(FrameTime::RoleStand);
  model->SetZOrder(100);
  model->Show(monster.modelid);
  model->SetAnimPosition(spot.Position() + shift);
  // The caller's scale comes first, then the monster's own, then 1. The server-wide boss passes
  // 1.0 and so ignores modelScale; the boss showcase passes nothing and follows it.
  model->GetAnimNode()->setScale(scale.value_or(monster.modelScale.value_or(1)));
}

}  // namespace

// --- The king-city contest

WCZBView::WCZBView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id) {
  LoadView();
}

WCZBView::~WCZBView() = default;

WCZBView::Look WCZBView::LookOf(const Value& config, int sex) {
  // At counts from 1 while the sex counts from 0, so sex 0 reads the first entry and sex 1 the
  // second.
  const Value& show = ActQuery::At(config["role_show"], sex + 1);
  return {.body = show["role_res_id"].AsInt(),
          .weapon = show["wuqi_res_id"].AsInt(),
          .title_eff = show.Has("title_eff_id") ? show["title_eff_id"].AsInt() : 1};
}

void WCZBView::InitView() {
  const Value& config = ActQuery::ConfigOf(ActId());
  for (int i = 1; i <= 2; ++i) {
    AwardList& list = Awards(i);
    // Unlike the figure below, the lists do not depend on their placeholder: without one they are
    // created at the root's corner.
    list.Create(SpotOr(FindPh("ph_award_list_" + std::to_string(i)), GetView()), {.interval = 0, .center = true});
    list.SetAwards(ActAwards(ActQuery::At(config["awards"], i)));
  }
  const int sex = static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_SEX));
  const Look look = LookOf(config, sex);
  if (const Placeholder* spot = FindPh("ph_role_eff")) {
    figure_.Create(*spot, {.role_scale = 0.7f, .zorder = 10});
    figure_.ShowRole({.body = look.body, .weapon = look.weapon});
    // A copy is raised, leaving the figure's own spot unchanged: with y at 200 the title sits at
    // 350. Its z-order of 50 against the figure's 10 keeps it in front.
    Placeholder above = *spot;
    above.y += kTitleAbove;
    title_.Create(above, {.zorder = 50});
    title_.ShowEffect(look.title_eff);
  }
}

// --- The treasure-hunt link

ActExploreView::ActExploreView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id) {
  LoadView();
}

void ActExploreView::InitView() {
  OnClick(
      "layout_rechrge", [this] { Lead("ZsVip#Recharge", ActId(), true); }, true);
}

bool ActExploreView::UpdateSpareTime(int64_t end_time) {
  SetText("lbl_51_spare_time", TimeLeft(end_time));
  return true;
}

// --- The fashion link

FashionDrawView::FashionDrawView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id) {
  LoadView();
}

void FashionDrawView::InitView() {
  OnClick(
      "layout_go_change", [this] { Lead("ZsVip#Recharge", ActId(), true); }, true);
  OnClick(
      "layout_go_buy", [this] { Lead("ZsVip#VipChild", ActId(), true); }, true);
}

// --- The boss showcase

Act_53_View::Act_53_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id) {
  LoadView();
}

Act_53_View::~Act_53_View() = default;

void Act_53_View::InitView() {
  OnClick("btn_go_53", [this] { Lead("NewlyBossView", ActId(), true); });
  // The button is wired before this check, so the way to the boss hall works even when the
  // activity has no configuration. Rewards and model are then left out.
  if (!ActivityBrilliantData::GetActCfgByIndex(ACT_ID::JQSY)) return;
  const Value& config = ActQuery::ConfigOf(ActNum(ACT_ID::JQSY));
  awards_.Create(SpotOr(FindPh("ph_list"), GetView()), {.interval = 10, .center = true});
  awards_.SetAwards(ActAwards(config["awards"]));
  if (const Placeholder* spot = FindPh("ph_boss_pos")) {
    const Value& shift = config["show_pos"];
    // The configured shift moves the model away from its placeholder, in whole units, since both
    // parts are read as integers.
    ShowMonster(boss_, *spot, config["show_monster_id"].AsInt(),
                {static_cast<float>(shift["x"].AsInt()), static_cast<float>(shift["y"].AsInt())}, std::nullopt);
  }
}

// --- The server-wide boss

WholeNationView::WholeNationView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id) {
  LoadView();
}

WholeNationView::~WholeNationView() = default;

void WholeNationView::InitView() {
  OnClick(
      "btn_go_kill", [this] { Lead("NewlyBossView#Wild", ActId(), false); }, false);
  const ActivityBrilliantCfg* cfg = GetActCfg();
  // The label gets its text at once instead of waiting for the next update; without a
  // configuration the end time passed is 0.
  UpdateSpareTime(cfg ? cfg->end_time : 0);
  if (const Placeholder* spot = FindPh("ph_dia_boss")) {
    // The boss is taken from the first entry of the configuration, with no shift.
    ShowMonster(boss_, *spot, ActQuery::At(ActQuery::ConfigOf(ActId()), 1)["boss_id"].AsInt(), {}, 1.0f);
  }
}

bool WholeNationView::UpdateSpareTime(int64_t end_time) {
  SetText("lbl_activity_90_time", std::string(Language::ActivityBrilliant::BossWait) + TimeLeft(end_time));
  return true;
}

// --- The double experience and the teleports

DoubleEXPView::DoubleEXPView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id) {
  LoadView();
}

void DoubleEXPView::InitView() {
  OnClick("btn_d_guaji", [this] { Lead("NewlyBossView#Temple#Unknown", ActId(), true); });
}

ActQMCLView::ActQMCLView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id) {
  LoadView();
}

void ActQMCLView::InitView() {
  OnClick("btn_go_58", [this] {
    // The request goes out first and the close comes last, so the handler does not use the page
    // after closing it.
    SceneRequests::SendQuicklyTransportReq(kTransportPoint);
    ActivityBrilliantCtrl::CloseView(ActId());
  });
}

ActQMYBView::ActQMYBView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id) {
  LoadView();
}

void ActQMYBView::InitView() {
  OnClick("btn_hs_go", [this] {
    SceneRequests::SendQuicklyTransportReq(kTransportPoint);
    ActivityBrilliantCtrl::CloseView(ActId());
  });
}

}  // namespace tavo
