/*
 * Fills a tab strip and a reward list from ActChargeQueries. Picking a tab stores its number in
 * tab_ and refreshes the list with that grade's rows, and each refresh also updates the reminder
 * marks on the tabs. A row works out from its own data whether it is today's, reached or claimed,
 * and sends the claim itself, so the page holds no state but the chosen tab.
 */
#include "game/activity_brilliant/charge/three_grade_charge_page.h"

#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/charge/charge_pages_strings.h"
#include "game/common/res_path.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// The item_index of the free reward, one past the three day rewards. It is not a day number, so
// comparisons with day counts have to treat it apart.
constexpr int kFreeReward = 4;
constexpr float kTabsTop = 56;  // the tab strip's lower edge, down from the top of the page's layout

class ChargeThreeListItemRender : public Render<ThreeGradeRow> {
  void CreateChildCallBack() override {
    if (const Placeholder* spot = FindPh("ph_awards_cell")) awards_.Create(*spot);
    if (auto button = FindNode<Widget>("btn_lingqu"))
      XUI::AddClickEventListener(
          button, [this] { OnPress(); }, true);
    if (auto bg = FindNode("bg_1")) {
      // The frame takes the size and place of bg_1 and sits one layer above it; OnFlush decides
      // when it shows. Without bg_1 it stays null, which is why OnFlush tests it.
      frame_ = XImage::create9Sprite(ResPath::GetCommon("img9_285"));
      frame_->setContentSize(bg->getContentSize());
      frame_->setPosition(bg->getPosition());
      GetView()->addChild(frame_, bg->getLocalZOrder() + 1);
    }
  }

  void OnFlush(const ThreeGradeRow& row) override {
    // With three charged days and cur_day 0, TodayOf gives 4, the same number as kFreeReward. The
    // first test keeps the free row from being marked as today's in that case.
    const bool today = row.item_index != kFreeReward && row.item_index == Act_73_View::TodayOf(row);
    SetShown("img_cur_icon", today);
    if (frame_) frame_->setVisible(today);
    SetImage("img_day", ResPath::GetAct_73_83("act_73_day_" + std::to_string(row.item_index)));
    std::vector<ItemDataWrapper> items;
    for (const Award& award : row.awards) items.push_back(ItemData::FormatItemData(award));
    awards_.SetDataList(std::move(items));
    // A day reward is reached once charge_day gets to its index: charge_day 2 reaches rows 1 and
    // 2. The free row has index 4, which three charged days would not reach by that comparison, so
    // it has its own condition.
    const bool reached = row.item_index <= row.charge_day || (row.item_index == kFreeReward && row.charge_day == 3);
    auto button = FindNode<XButton>("btn_lingqu");
    // A claimed row shows the stamp in place of the button. Both paths set the stamp and the
    // button, so a row flushed again with other data keeps nothing of its former look.
    if (reached && row.sign == 1) {
      SetShown("img_stamp", true);
      SetImage("img_stamp", ResPath::GetCommon("stamp_1"));
      SetShown("btn_lingqu", false);
      return;
    }
    SetShown("img_stamp", false);
    SetShown("btn_lingqu", true);
    // An unreached reward keeps its button in view, but disabled and with the NotReached text.
    if (button) button->setEnabled(reached);
    SetText("btn_lingqu",
            reached ? Language::ActivityBrilliant::LingQuOneSpace : Language::ActivityBrilliant::NotReached);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  // The free reward is sent with tag 0.
  void OnPress() {
    // A press while the row has no data sends nothing.
    const auto& row = GetData();
    if (!row) return;
    ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::CSFS, row->grade,
                                       row->item_index == kFreeReward ? 0 : row->item_index);
  }

  AwardList awards_;
  std::shared_ptr<XImage> frame_;
};

}  // namespace

struct Act_73_View::Ui {
  Tabbar tabs;
  ListView<ChargeThreeListItemRender> list;
};

Act_73_View::Act_73_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  // By now ui_ exists, which InitView and RefreshView rely on, and virtual calls reach this
  // class's overrides, as they would not from the base constructor.
  LoadView();
}

// Defined here because unique_ptr needs the complete Ui to destroy it, and the header only
// declares that type.
Act_73_View::~Act_73_View() = default;

// With charge_day 1, a cur_day of 0 gives 2, the day still to be earned; any other cur_day gives
// 1, the day already counted.
int Act_73_View::TodayOf(const ThreeGradeRow& row) { return row.cur_day == 0 ? row.charge_day + 1 : row.charge_day; }

void Act_73_View::InitView() {
  tab_ = 1;
  if (auto layout = FindNode("layout_charge_three")) {
    // The strip reports positions from 0 while tab_ counts from 1, hence the + 1 in this callback
    // and the - 1 in RefreshView.
    ui_->tabs.CreateWithNameList(layout, {10, layout->getContentSize().height - kTabsTop},
                                 ActChargeQueries::GetChargeTab(),
                                 [this](int position) { SelectTabCallback(position + 1); },
                                 {.path = ResPath::GetCommon("toggle_128"), .font_size = 20, .space_interval = 2});
    ui_->tabs.SelectIndex(0);
  }
  const Placeholder* row = FindPh("ph_act_73_item");
  if (const Placeholder* spot = FindPh("ph_charge_list"); spot && row) {
    ui_->list.Create(*spot, {.row = row->record, .interval = 5, .jump = JumpDirection::Top});
  }
}

void Act_73_View::SelectTabCallback(int tab) {
  tab_ = tab;
  RefreshView({});
}

void Act_73_View::RefreshView(const Value&) {
  const std::vector<ChargeGrade> grades = ActChargeQueries::GetChargeThreeList();
  std::vector<ThreeGradeRow> rows;
  // Tab 3 reads grades[2]. A tab without a grade, as when the list of grades is empty, leaves rows
  // empty and so clears the list.
  if (tab_ >= 1 && tab_ <= std::ssize(grades)) rows = grades[static_cast<size_t>(tab_ - 1)].grade_list;
  ui_->list.SetDataList(std::move(rows));
  UpdateTabIsRemind();
}

void Act_73_View::UpdateTabIsRemind() {
  // The query takes the tab number from 1, the strip its index from 0.
  for (int i = 1; i <= ui_->tabs.GetCount(); ++i) {
    ui_->tabs.SetRemindByIndex(i - 1, ActChargeQueries::GetIndexIsReward(i));
  }
}

}  // namespace tavo
