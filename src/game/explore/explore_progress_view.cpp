// The full-server progress of the hunt and its stage records.
#include <algorithm>

#include "base/format.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_strings.h"
#include "game/explore/explore_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/widgets/list_kit.h"
#include "game/widgets/widgets_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr char kUi[] = "explore_ui_cfg";
constexpr int kLinkSize = 19;

// A player of a stage, or a drawn prize.
class TimeRender : public Render<ExploreData::StageRow> {
  void OnFlush(const ExploreData::StageRow& row) override {
    if (NodePtr bg = FindNode("img9_bg")) bg->setColor(StripeColor(GetIndex() + 1));
    SetText("lbl_name", row.role_name);
    SetText("lbl_level", std::to_string(row.level) + "级");
    SetText("lbl_guild", row.guild_name.empty() ? "无" : row.guild_name);
    SetText("lbl_time", std::to_string(row.xb_num) + "次");
    // Both kinds of row share this layout; a positive `rew_type` is what shows the prize mark.
    SetShown("img_is_prize", row.rew_type > 0);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

// --- The progress

struct ExploreProgressView::Ui {
  // The cells are owned here and live as long as the Ui. They are only appended in LoadCallBack,
  // where a stage without a placeholder is skipped, so a position in this list need not be a stage
  // number.
  std::vector<std::unique_ptr<BaseCell>> cells;
};

ExploreProgressView::ExploreProgressView() : SubView(ViewDef("Explore#Fullserpro")) {
  config_tab_ = {{kUi, 7}};
  texture_path_list_ = {ResPath::GetExplore.Atlas()};
}

// Ui is complete only in this file, so the destructor is defined here and not in the header.
ExploreProgressView::~ExploreProgressView() = default;

// Each opening asks for the world's progress again; until an answer changes ExploreData, OnFlush
// draws what is already there.
void ExploreProgressView::OpenCallBack() { ExploreCtrl::WorldInfoReq(); }

void ExploreProgressView::LoadCallBack() {
  const auto table = FindConfig(DmkjConfig);
  const std::vector<HuntStage> stages = table ? table->fullSvrAwards : std::vector<HuntStage>{};
  // The table holds the hunts of each stage alone, while the labels show the running total. Stages
  // of 100, 200 and 300 hunts are labelled 100, 300 and 600.
  int64_t sum = 0;
  for (int stage = 1; stage <= ExploreData::kStages; ++stage) {
    // The loop runs over the fixed number of stages, not over the table. A stage without a row
    // adds 0 and so repeats the total before it.
    const HuntStage* row = stage <= std::ssize(stages) ? &stages[static_cast<size_t>(stage - 1)] : nullptr;
    sum += row ? row->dmTimes : 0;
    SetText(Format("txt_num_%d", stage), std::to_string(sum) + "次");
    const Placeholder* spot = FindPh(Format("ph_rew_cell%d", stage));
    if (!spot) continue;
    auto cell = std::make_unique<BaseCell>(*spot);
    cell->SetCellBg(ResPath::GetCommon("cell_108"));
    // Only the first award of a stage is shown. A stage without a row or without awards keeps a
    // cell with just its background.
    if (row && !row->awards.empty()) {
      const Award& award = row->awards.front();
      cell->SetData(ItemDataWrapper{.item_id = award.id, .num = award.count, .is_bind = award.bind});
    }
    ui_->cells.push_back(std::move(cell));
  }
  const NodePtr body = Get("layout_progress");
  const auto link = [&](const char* name, const char* text, Vec2 at, std::function<void()> on_tap) {
    auto label = RichTextUtil::CreateLinkText(text, kLinkSize, COLOR3B::GREEN);
    label->setPosition(at);
    body->addChild(label, 10);
    // The label is made in code, so it is registered under its name here; OnFlush later shows and
    // hides "join_txt" by that name.
    AddName(name, label);
    XUI::AddClickEventListener(label, std::move(on_tap));
  };
  link("lbl_detail", "查看详情", {460, 80}, [] { ViewDef("Explore#PrizeInfo").Open(); });
  link("join_txt", "点击参与", {350, 15}, [] { ViewDef("Explore#Xunbao").Open(); });
  AddEvent(ExploreData::Instance(), ExploreData::EXPLORE_SCORE_CHANGE);
}

void ExploreProgressView::ShowIndexCallBack(int) { Flush(); }

void ExploreProgressView::OnFlush(const FlushParams&) {
  const ExploreData& data = ExploreData::Instance();
  const int64_t world = data.GetWorldTime();
  const std::vector<int64_t> totals = data.GetExploreTime();
  for (int stage = 1; stage <= ExploreData::kStages; ++stage) {
    // A stage is marked as ended once the world's count reaches its total, equality included: a
    // total of 300 is marked at 300 but not at 299. A stage with no total keeps its mark hidden.
    SetShown(Format("img_end_%d", stage),
             stage <= std::ssize(totals) && totals[static_cast<size_t>(stage - 1)] <= world);
  }
  SetRichText("rich_now_time", Format(Language::Explore::OwnXunbao[2], data.GetNowTime()), 18);
  const std::optional<int> state = data.GetNowIndexState();
  // The state picks one of three looks: no value means that everything is drawn, 0 offers the link
  // to join, and any other value is written into the text that takes the link's place. Each branch
  // sets all three nodes, because an earlier flush may have left them in another look.
  if (!state) {
    SetShown("join_txt", false);
    SetShown("rich_gailv", false);
    SetShown("lbl_join_num", true);
    SetText("lbl_join_num", Language::Explore::AllDrawn);
    return;
  }
  SetShown("join_txt", *state == 0);
  SetShown("lbl_join_num", *state != 0);
  if (*state != 0) SetText("lbl_join_num", Format(Language::Explore::OwnXunbao[1], *state));
  SetShown("rich_gailv", true);
  const int percent = ExploreData::ChancePercent(*state, data.GetIndexSubtract());
  SetRichText("rich_gailv", Format(Language::Explore::OwnXunbao[3], std::to_string(percent) + "%"), 18);
}

// --- The stage records

struct ExploreTimeView::Ui {
  ScrollTabbar tabs;
  ListView<TimeRender> list;
};

ExploreTimeView::ExploreTimeView() : SubView(ViewDef("Explore#PrizeInfo")) {
  config_tab_ = {{kUi, 6}};
  texture_path_list_ = {ResPath::GetExplore.Atlas(), ResPath::GetGuild.Atlas()};
}

ExploreTimeView::~ExploreTimeView() = default;

void ExploreTimeView::LoadCallBack() {
  std::vector<std::string> names(std::begin(Language::Explore::TimeTabGroup),
                                 std::end(Language::Explore::TimeTabGroup));
  ui_->tabs.CreateWithNameList(Get<XScrollView>("scroll_tabbar"), {8, -3}, names,
                               [this](int position) {
                                 // Tab positions start at 0 and stage numbers at 1, so the third
                                 // tab gives position 2 and asks for stage 3. ShowIndexCallBack
                                 // takes the 1 off again.
                                 num_index_ = position + 1;
                                 FlushList();
                               },
                               {.is_vertical = true, .path = ResPath::GetCommon("toggle_120"), .space_interval = 6});
  ui_->list.Create(Ph("ph_time_list"), {.row = Ph("ph_time_item").record, .jump = JumpDirection::Top, .zorder = 100});
  ui_->list.SetEmptyText(Language::Widgets::NoRecord);
  ui_->list.SetIsUseStepCalc(false);
  OnClick("btn_black2", [] {
    ViewDef("Explore#Fullserpro").Open();
    ExploreCtrl::WorldInfoReq();
  });
  OnClick("btn_join", [] { ViewDef("Explore#Xunbao").Open(); });
  AddEvent(ExploreData::Instance(), ExploreData::EXPLORE_SCORE_CHANGE);
}

void ExploreTimeView::ShowIndexCallBack(int) {
  ui_->tabs.ChangeToIndex(num_index_ - 1);
  // The list is filled here in any case, so it does not depend on the tab bar reporting a change
  // to the tab that is already chosen.
  FlushList();
}

void ExploreTimeView::OnFlush(const FlushParams&) { FlushList(); }

void ExploreTimeView::FlushList() { ui_->list.SetDataList(ExploreData::Instance().GetTimeList(num_index_)); }

// The chosen stage is kept while the view stays loaded; once it is released, the next load starts
// at the first tab.
void ExploreTimeView::ReleaseCallBack() { num_index_ = 1; }

}  // namespace tavo
