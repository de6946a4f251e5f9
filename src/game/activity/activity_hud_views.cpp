/*
 * Draws the HUD panels of the boss and camp activities: a ranking, a panel for buying inspires,
 * and countdowns. A shared base moves each view's root onto a HUD layer, positions it once at
 * load, and closes it when a scene change completes, unless the panel stays in the camp scene.
 * Showing a view flushes it, and OnFlush reads the current values from ActivityData and the
 * configuration, so the panels hold no copy of the data. Derived LoadCallBack methods call the
 * base's first, which places the content before they fill it.
 */
#include "game/activity/activity_hud_views.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "config/daily_activity_cfg.h"
#include "config/tip_cfg.h"
#include "core/render_unit.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/activity/activity_strings.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/widgets/countdown_label.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Used when neither the activity's row nor its buyInfo gives a limit, and when the activity has no
// row.
constexpr int kDefaultInspireLimit = 5;
// Under the task tracker, at the HUD's left.
constexpr float kTimePanelY = 300;

// Falls back to SHI_JIE_BOSS while no activity id is set, so callers can look up rows and texts
// without handling an empty id.
int CurrentActivity() { return ActivityData::GetActivityID().value_or(DAILY_ACTIVITY_TYPE::SHI_JIE_BOSS); }

// False for every scene when the configuration has no ZHEN_YING row; panels that stay in the camp
// scene then close on a change like the others.
bool IsCampScene(int scene_id) {
  const auto* row = FindIn(Config(StdActivityCfg), DAILY_ACTIVITY_TYPE::ZHEN_YING);
  return row && row->sceneId == scene_id;
}

// A position as digit pictures, one a digit, then the name and the score.
class RankingItem : public Render<ActivityRankRow> {
  void CreateChildCallBack() override {
    if (const auto rich = FindNode<XRichText>("rich_rank")) XUI::RichTextSetCenter(rich);
  }

  void OnFlush(const ActivityRankRow& row) override {
    std::string text;
    // The index counts from 0 and the position from 1: index 11 is position 12, drawn as
    // num_100_1.png followed by num_100_2.png.
    for (const char digit : std::to_string(GetIndex() + 1))
      text += Format("{image;res/xui/common/num_100_%d.png;}", digit - '0');
    text += "  " + Format(Language::Activity::Ranking, RichTextUtil::Plain(row.name),
                          CommonDataManager::FormatMonsterVal(row.score));
    SetRichText("rich_rank", text, 17, COLOR3B::OLIVE);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

// --- The panels' base.

ActHudPanelView::ActHudPanelView(ViewNode& view_def, HudPanels::Place place, std::string main_layout,
                                 std::function<Vec2(Size screen, Size panel)> position, bool keeps_in_camp)
    : BaseView(view_def),
      place_(place),
      main_layout_(std::move(main_layout)),
      position_(std::move(position)),
      keeps_in_camp_(keeps_in_camp) {
  not_action_ = true;
  view_cache_time_ = ViewCacheTime::LEAST;
}

// The base builds the whole node tree first, and a failure there ends the opening before anything
// is moved.
bool ActHudPanelView::CreateRootNode() {
  if (!BaseView::CreateRootNode()) return false;
  // It lives on the HUD's place; without a HUD it stays where views stand.
  if (const NodePtr layer = HudPanels::LayerOf(place_)) {
    // The outermost node is moved, so whatever wraps the content goes with it. `outer` also holds
    // the node between the two calls, when no parent does.
    const NodePtr outer = GetRealRootNode();
    outer->removeFromParent();
    layer->addChild(outer, 5);
  }
  return true;
}

// The anchor at (0, 0) makes the position the content's lower left corner, which is what
// `position_` computes. The size is the named layout's, or the root's when the name is empty or
// not found.
void ActHudPanelView::LoadCallBack() {
  const auto root = GetRootNode();
  const NodePtr panel = main_layout_.empty() ? nullptr : FindNode(main_layout_);
  const Size size = panel ? panel->getContentSize() : root->getContentSize();
  root->setAnchorPoint({0, 0});
  root->setPosition(position_(HandleRenderUnit().GetSize(), size));
}

void ActHudPanelView::OpenCallBack() {
  // The event's own arguments are ignored; the id handed on is the one Scene reports once the
  // change is complete.
  OwnWhileOpen(GlobalEventSystem().Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
                                        [this](int, int) { OnSceneChange(Scene::Instance().GetSceneId()); }));
}

// The scene tested is the one entered, not the one left, so a camp panel closes as soon as the
// role arrives anywhere else.
void ActHudPanelView::OnSceneChange(int scene_id) {
  if (keeps_in_camp_ && IsCampScene(scene_id)) return;
  CloseHelper();
}

// --- The ranking.

struct ActivityRankingView::Ui {
  ListView<RankingItem> list;
};

ActivityRankingView::ActivityRankingView()
    : ActHudPanelView(
          ViewDef("ActRanking"), HudPanels::Place::RightTop, "layout_act_ranking",
          // Under the map, left of the HUD's buttons at the right; the place is the whole screen.
          [](Size screen, Size panel) {
            // The panel's right edge ends 270 from the screen's right and its top 215 below the
            // screen's top. On a 1280 by 720 screen, a 250 by 200 panel has its corner at (760,
            // 305).
            return Vec2{screen.width - panel.width - 270, screen.height - panel.height - 215};
          },
          true) {
  config_tab_ = {{"act_ranking_ui_cfg", 1}};
  texture_path_list_ = {"res/xui/activity.png"};
}

void ActivityRankingView::LoadCallBack() {
  ActHudPanelView::LoadCallBack();
  const Placeholder& row = Ph("ph_ranking_item");
  ui_->list.Create(Ph("ph_ranking_list"), {.row = row.record, .interval = 1, .zorder = 20});
  XUI::RichTextSetCenter(Get<XRichText>("rich_my_score"));
  AddEvent(ActivityData::Instance(), ActivityData::RANKING_DATA_CHANGE);
  // The player's score has an event of its own, so a change rewrites that one line and leaves the
  // list alone.
  AddEvent(ActivityData::Instance(), ActivityData::MY_SCORE_CHANGE,
           [this] { FlushMyScore(ActivityData::GetWorldBossMyScore()); });
}

void ActivityRankingView::OnFlush(const FlushParams&) {
  const ActivityRankingData ranking = ActivityData::GetRankingData();
  const int act_id = CurrentActivity();
  int64_t score = ranking.my_score.value_or(0);
  // For this activity the rows are matched by guild: the score shown is that of the role's guild.
  // A guild that is not in the list leaves `my_score`, or 0 when there is none.
  if (act_id == DAILY_ACTIVITY_TYPE::HANG_HUI_BOSS) {
    // A role without a guild (id 0) has no row of its own.
    const int64_t guild_id = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GUILD_ID);
    for (const ActivityRankRow& row : ranking.rakning_list)
      if (guild_id != 0 && row.id == guild_id) score = row.score;
  }
  FlushMyScore(score);
  ui_->list.SetIsUseStepCalc(false);
  ui_->list.SetDataList(ranking.rakning_list);
}

void ActivityRankingView::FlushMyScore(int64_t score) {
  // The text node exists only while the view is loaded, so a call at another time does nothing.
  if (!IsLoaded()) return;
  SetRichText("rich_my_score",
              Format(Language::Activity::MyScore(CurrentActivity()), CommonDataManager::FormatMonsterVal(score)), 17,
              COLOR3B::GREEN);
}

// Replaces the base's rule, because a close here must also bring the HUD's tips back. In the camp
// scene neither happens. The delayed call captures nothing of the view, so it does not depend on
// the view's state after the close.
void ActivityRankingView::OnSceneChange(int scene_id) {
  if (IsCampScene(scene_id)) return;
  // The HUD gets its invitations back in the next frame.
  tips_back_ =
      GlobalTimerQuest().AddDelayTimer([] { GlobalEventSystem().Fire(MainUIEventType::SET_TIPS_UI_VIS, true); }, 0);
  CloseHelper();
}

// --- The inspires.

ActBossInspireView::ActBossInspireView()
    : ActHudPanelView(
          ViewDef("ActBossInspire"), HudPanels::Place::BottomCenter, "layout_boss_inspire",
          // Above the HUD's bottom bar.
          [](Size screen, Size panel) {
            // Centred, then shifted 8 to the right: a panel 300 wide on a screen 1280 wide starts
            // at 498.
            return Vec2{screen.width / 2 - panel.width / 2 + 8, 112};
          },
          false) {
  config_tab_ = {{"daily_activity_ui_cfg", 11}};
  texture_path_list_ = {"res/xui/activity.png"};
}

void ActBossInspireView::LoadCallBack() {
  ActHudPanelView::LoadCallBack();
  XUI::RichTextSetCenter(Get<XRichText>("rich_times"));
  // The activity is looked up at the click, so the request names the one current then, not the one
  // at load.
  OnClick("btn_1", [] { ActivityCtrl::SentBuyInspireReq(CurrentActivity()); });
  AddEvent(ActivityData::Instance(), ActivityData::BOSS_INSPIRE_TIMES_CHANGE);
}

void ActBossInspireView::OnFlush(const FlushParams&) {
  const int act_id = CurrentActivity();
  const DailyActivityConfig* row = FindIn(Config(StdActivityCfg), act_id);
  // The conditional makes a temporary copy, which the const reference keeps alive to the end of
  // the function. A missing row gives an empty optional, so the checks below need only test
  // `info`.
  const auto& info = row ? row->buyInfo : std::nullopt;
  // Cost and limit follow the same order: the row's own field, then buyInfo's, then a default.
  // With buffConsume 50 and needYb 20 the cost is 50; with needYb alone it is 20; with neither it
  // is 0.
  const int cost = row && row->buffConsume ? *row->buffConsume : info && info->needYb ? *info->needYb : 0;
  const int limit = row && row->maxBuyBuffTms ? *row->maxBuyBuffTms
                    : info && info->limit     ? *info->limit
                                              : kDefaultInspireLimit;
  const int times = ActivityData::GetBossInspireTimes(act_id);
  SetText("lbl_yb", std::to_string(cost));
  // The count carries its colour markup, so it fills a text slot in InspireTimes, not a number: 3
  // of 5 reads "3/5" with a gold 3, and a count of 0 is red.
  const std::string count = Format("{color;%s;%d}", times > 0 ? COLORSTR::GOLD : COLORSTR::RED, times);
  SetRichText("rich_times", Format(Language::Activity::InspireTimes, count, limit), 20, COLOR3B::GOLD);
  const std::optional<int> buff = row && row->buff     ? std::optional(row->buff->id)
                                  : info && info->buff ? std::optional(info->buff->id)
                                                       : std::nullopt;
  const StdBuffRow* buff_row = buff ? FindBy(Config(StdBuff), &StdBuffRow::id, *buff) : nullptr;
  // Only the buff's first attribute counts, and it grows linearly: a value of 20 after 3 inspires
  // gives 60. Without a buff, its row or an attribute, the bonus shown is 0.
  const double value = buff_row && !buff_row->attrs.empty() ? buff_row->attrs.front().value : 0;
  SetText("lbl_attr", Format(Language::Activity::AddAttr, value * times));
}

// --- The time left.

struct ActTimePanelView::Ui {
  CountdownLabel left;
};

void ActTimePanelView::LoadCallBack() {
  ActHudPanelView::LoadCallBack();
  ui_->left.Create(Get("lbl_time"), {.clock = CountdownClock::Game, .style = CountdownStyle::Words});
}

void ActTimePanelView::OnFlush(const FlushParams&) {
  const ActivityLeftTime left = ActivityData::GetActLeftTime();
  // The end is the moment the time was set plus the time left then, so a later flush does not
  // restart the count: 300 left, set at 1000, ends at 1300 whenever this runs. Both must be on the
  // game clock the label uses.
  ui_->left.Start(left.set_act_left_time + left.act_left_time);
}

void ActTimePanelView::CloseCallBack() { ui_->left.Stop(); }

ActGuildBossView::ActGuildBossView()
    : ActTimePanelView(
          ViewDef("ActGuildBoss"), HudPanels::Place::CenterTop, "layout_guildi_boss",
          [](Size screen, Size panel) {
            // The position is the lower left corner, so it is the panel's lower edge, not its top,
            // that lies 105 below the screen's top.
            return Vec2{screen.width / 2 - panel.width / 2 + 295, screen.height - 105};
          },
          false) {
  config_tab_ = {{"daily_activity_ui_cfg", 9}};
  can_penetrate_ = true;
}

void ActGuildBossView::LoadCallBack() {
  ActTimePanelView::LoadCallBack();
  AddEvent(ActivityData::Instance(), ActivityData::RANKING_DATA_CHANGE);
}

void ActGuildBossView::OnFlush(const FlushParams& params) {
  ActTimePanelView::OnFlush(params);
  // The boss order counts from 1 and the table from 0: order 3 reads entry 2. An order without an
  // entry is shown in digits.
  const auto* number = FindAt(Language::Common::ChineseNum, ActivityData::GetActBossOrder() - 1);
  SetText("lbl_order",
          Format(Language::Activity::BossOrder, number ? *number : std::to_string(ActivityData::GetActBossOrder())));
}

ActWorldBossView::ActWorldBossView()
    : ActTimePanelView(
          ViewDef("ActWorldBoss"), HudPanels::Place::CenterLeft, "",
          [](Size, Size) {
            return Vec2{0, kTimePanelY};
          },
          false) {
  config_tab_ = {{"daily_activity_ui_cfg", 10}};
  can_penetrate_ = true;
}

// Shares its place and layout record with ActWorldBossView; the difference is the last argument,
// which keeps this panel open on entering the camp scene.
ActZhenYingView::ActZhenYingView()
    : ActTimePanelView(
          ViewDef("ActZhenYing"), HudPanels::Place::CenterLeft, "",
          [](Size, Size) {
            return Vec2{0, kTimePanelY};
          },
          true) {
  config_tab_ = {{"daily_activity_ui_cfg", 10}};
  can_penetrate_ = true;
}

}  // namespace tavo
