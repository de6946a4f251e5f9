/*
 * Draws the day's tasks, the score gauge, the tier boxes and the claim button from the data
 * object, and turns clicks into requests or jumps. Loading builds the widgets and subscribes to
 * the data; showing the page or a data change runs Refill, which resets the list and the chosen
 * tier and then flushes. A click on a box changes only the chosen tier and flushes. A claim is
 * sent without touching the page, which changes once the server's messages reach the data.
 */
#include "game/shending/shending_view.h"

#include <array>

#include "base/format.h"
#include "core/render_unit.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/shending/shending_ctrl.h"
#include "game/shending/shending_strings.h"
#include "game/widgets/cell_list.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/radial_bar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kBoxes = 6;  // the layout's reward boxes; the seventh tier has none
constexpr int kProgressEffect = 1187;

// Where each task's link goes: a quick-teleport point, or a window by its link.
struct TaskGoTo {
  // Counts only while link is empty; 0 means no teleport.
  int point = 0;
  const char* link = "";
};
// Runs parallel to Language::ShenDing::TaskNames: entry i belongs to task i + 1 in both, so a task
// added or moved in one must be added or moved in the other.
constexpr std::array<TaskGoTo, 19> kGoTo{{
    {.link = "Welfare#DailyRignIn"},
    {.point = 48},
    {.point = 48},
    {.point = 48},
    {.point = 48},
    {.link = "ZsVip#Recharge"},
    {.link = "Activity#Activity"},
    {.link = "NewlyBossView#Wild"},
    {.point = 3},
    {.link = "Experiment#Trial"},
    {.point = 20},
    {.link = "NewlyBossView#Wild#Specially"},
    {.link = "NewlyBossView#Wild#CircleBoss"},
    {.link = "NewlyBossView#Wild"},
    {.link = "NewlyBossView#Drop"},
    {.link = "MainBagView#Recycle"},
    {.link = "Chiyou"},
    {.link = "Experiment#DigOre"},
    {.link = "Experiment#DigOre"},
}};

class ShenDingTaskRender : public Render<ActivityTaskEntry> {
 protected:
  void CreateChildCallBack() override {
    const auto holder = Get("layout_operation1");
    const auto link = RichTextUtil::CreateLinkText(Language::ShenDing::GoTo, 18, COLOR3B::GREEN);
    link->setAnchorPoint({0.5f, 0.5f});
    link->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
    link->setName("link_go");
    holder->addChild(link);
    // The link is created once per row, so the click looks up the entry that the row holds at that
    // moment instead of capturing one.
    XUI::AddClickEventListener(link, [this] {
      if (GetData()) ShenDingView::GoToTask(GetData()->index);
    });
  }
  void OnFlush(const ActivityTaskEntry& entry) override {
    const ActivityTaskCfg* cfg = ShenDingData::GetTaskCfg(entry.index);
    // A task without a config row is drawn from the default values.
    const ActivityTaskCfg row = cfg ? *cfg : ActivityTaskCfg{};
    const bool in_table = entry.index >= 1 && entry.index <= std::ssize(Language::ShenDing::TaskNames);
    SetText("lbl_task", in_table ? Language::ShenDing::TaskNames[entry.index - 1] : "");
    // The same test by which GetTaskList splits open from done, so the link disappears just where
    // the done part of the list begins.
    const bool done = entry.times >= row.daylimit;
    SetRichText("rich_count",
                Format("{wordcolor;%s;%d}/%d", done ? COLORSTR::GREEN : COLORSTR::RED, entry.times, row.daylimit), 20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_count"));
    SetText("lbl_active_point", std::to_string(row.score));
    SetShown("layout_operation1", !done);
    SetShown("lbl_operation2", done);
    // Rows 1, 3, 5 ... have the strip.
    SetShown("img_bg", GetIndex() % 2 == 0);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

struct ShenDingView::Ui {
  ListView<ShenDingTaskRender> tasks;
  RadialBar progress;
  AwardList awards;
  NodeRef<> score_effect;
  NodeRef<> progress_effect;
};

ShenDingView::ShenDingView() : SubView(ViewDef("Activity#ShenDing")) {
  config_tab_ = {{"shending_ui_cfg", 1}};
  texture_path_list_ = {ResPath::GetShenDing.Atlas(), ResPath::GetVipResPath.Atlas(), ResPath::GetGuild.Atlas(),
                        ResPath::GetWangChengZhengBa.Atlas()};
  is_modal_ = true;
  SetBackRenderTexture(true);
}

ShenDingView::~ShenDingView() = default;

// Positions outside the table do nothing. A point teleports and then closes the Activity window; a
// link opens its window without closing anything here, and one that finds no view is ignored.
void ShenDingView::GoToTask(int index) {
  const TaskGoTo* go = index >= 1 && index <= std::ssize(kGoTo) ? &kGoTo[static_cast<size_t>(index - 1)] : nullptr;
  if (!go) return;
  if (go->point != 0 && *go->link == '\0') {
    GuajiCtrl::FlyByIndex(go->point);
    ViewDef("Activity").Close();
  } else if (*go->link != '\0') {
    if (ViewNode* node = FindViewDef(go->link)) node->Open();
  }
}

void ShenDingView::LoadCallBack() {
  ui_->tasks.Create(Ph("ph_task_list"), {.row = Ph("ph_task").record, .interval = 4, .jump = JumpDirection::Top});
  const Placeholder& circle = Ph("ph_progress");
  // The looping effect shows through the swept picture, anticlockwise from twelve o'clock.
  auto glow = RenderUnit::CreateEffect(kProgressEffect);
  // Taken before the next statement moves glow into the gauge.
  ui_->progress_effect = glow;
  ui_->progress.Create(circle,
                       {.picture = ResPath::GetVipResPath("img_vip_20"), .mirrored = true, .content = std::move(glow)});
  const auto score = Get("hyd_score");
  ui_->score_effect = RenderUnit::CreateEffect(1081, Get("layout_shending"),
                                               {.position = score->getPosition() + Vec2{-40, -12}, .zorder = 5});
  ui_->awards.Create(Ph("ph_award"), {.center = true});
  select_index_ = ShenDingData::Instance().GetRewaedIndex();
  for (int tier = 1; tier <= kBoxes; ++tier) {
    OnClick("img_rew_" + std::to_string(tier), [this, tier] {
      // Flush and not Refill: Refill would put the choice back to the tier that GetRewaedIndex
      // picks and undo the click.
      select_index_ = tier;
      Flush();
    });
  }
  // Reads select_index_ at the press, so the claim goes to the tier whose awards are shown.
  OnClick("btn_up", [this] { ShenDingCtrl::SendActRewReq(select_index_); });
  // A change that comes while the page is closed or not yet built can be dropped, because
  // ShowIndexCallBack refills from the data anyway.
  AddEvent(ShenDingData::Instance(), ShenDingData::TASK_DATA_CHANGE, [this] {
    if (IsOpen() && IsLoaded()) Refill();
  });
}

void ShenDingView::ShowIndexCallBack(int) { Refill(); }

// The choice must be set before Flush, which reads it. Since this runs on each data change, a tier
// picked by hand lasts only until the next message.
void ShenDingView::Refill() {
  ui_->tasks.SetDataList(ShenDingData::Instance().GetTaskList());
  select_index_ = ShenDingData::Instance().GetRewaedIndex();
  Flush();
}

void ShenDingView::OnFlush(const FlushParams&) {
  const ShenDingData& data = ShenDingData::Instance();
  const int64_t score = data.GetScore();
  const ActivityAwardTier* selected = ShenDingData::GetTierCfg(select_index_);
  // The span looks straight into the config row's awards; a tier without a row empties the list.
  ui_->awards.SetAwards(selected ? std::span<const Award>(selected->award) : std::span<const Award>());
  SetText("hyd_score", std::to_string(score));
  ui_->progress.SetPercent(data.GetProgressPercent());
  for (const ActivityTierState& tier : data.GetIsRewIndex()) {
    const std::string n = std::to_string(tier.index);
    // The tiers come as 7 down to 1, but the layout has boxes for six, so the one without a node
    // is passed over.
    if (!FindNode("img_rew_" + n)) continue;
    const ActivityAwardTier* cfg = ShenDingData::GetTierCfg(tier.index);
    SetText("txt_hyd_num" + n, std::to_string(cfg ? cfg->needScore : 0));
    const bool claimed = tier.state == 1;
    Get("img_rew_" + n)->setGrey(claimed);
    SetShown("img_remind_" + n, data.IsTierReached(tier.index) && !claimed);
    SetShown("img_flag_" + n, claimed);
  }
  // The button has three looks. A tier not reached is disabled under the LingQuJiangLi title, a
  // claimable one is enabled with the same title and the flag image, and a reached and claimed one
  // is disabled under the YiLingQu title.
  const bool reached = data.IsTierReached(select_index_);
  const bool claimed = data.IsTierClaimed(select_index_);
  const auto button = Get<XButton>("btn_up");
  button->setEnabled(reached && !claimed);
  SetShown("img_btn_falg", reached && !claimed);
  button->setTitleText(reached && claimed ? Language::Common::YiLingQu : Language::Common::LingQuJiangLi);
}

}  // namespace tavo
