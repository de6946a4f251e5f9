/*
 * Shows the heaven-book task and turns its buttons into requests to TaskCtrl. The window does not
 * change any counter itself: TaskData and BagData raise events when their numbers change, and the
 * handlers redraw the remaining runs or the prices from there. The layout, the reward cells and
 * the listeners are set up once in LoadCallBack, while OnFlush redraws what can change.
 */
#include "game/task/task_tishu_view.h"

#include "base/format.h"
#include "config/task_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/task/task_ctrl.h"
#include "game/task/task_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Must match the placeholders ph_item_cell_1 to ph_item_cell_4 in the layout. Rewards beyond the
// fourth are not shown.
constexpr int kCells = 4;
constexpr const char* kEnough = "00ff00";
constexpr const char* kShort = "ff0000";

}  // namespace

struct TaskTiShuView::Ui {
  std::vector<std::unique_ptr<BaseCell>> cells;
  std::shared_ptr<XText> buy_link;
  // Made on the first tap of the buy link and then reused.
  std::unique_ptr<Alert> buy_alert;
};

TaskTiShuView::TaskTiShuView() : BaseView(ViewDef("TiShuTask")) {
  texture_path_list_ = {ResPath::GetDailyTasks.Atlas()};
  config_tab_ = {{"daily_tasks_ui_cfg", 1}, {"daily_tasks_ui_cfg", 4}};
  SetModal(true);
  SetIsAnyClickClose(true);
}

TaskTiShuView::~TaskTiShuView() = default;

void TaskTiShuView::LoadCallBack() {
  SetImage("img_name", ResPath::GetDailyTasks("text1"));
  SetRichText("rich_task_goal", Language::Task::task_desc, 20);

  // Read while the layout loads, for the role's level and circle at that moment; OnFlush does not
  // read them again.
  const std::vector<Award> rewards = TaskData::GetConfigDataItemData();
  for (int index = 0; index < kCells; ++index) {
    auto& cell = ui_->cells.emplace_back(std::make_unique<BaseCell>(Ph("ph_item_cell_" + std::to_string(index + 1))));
    if (index < std::ssize(rewards)) {
      const Award& award = rewards[index];
      cell->SetData(ItemDataWrapper{.item_id = award.id, .num = award.count, .is_bind = award.bind});
    } else {
      // With two rewards, cells 3 and 4 are built but hidden.
      cell->SetVisible(false);
    }
  }

  ui_->buy_link = Ph("ph_buy_txt").Add(RichTextUtil::CreateLinkText(Language::Task::BuyLink, 19, COLOR3B::GREEN));
  AddName("lbl_buy_time", ui_->buy_link);
  XUI::AddClickEventListener(ui_->buy_link, [this] {
    if (!ui_->buy_alert) ui_->buy_alert = std::make_unique<Alert>();
    // The price is looked up at each tap, and the text is set again before the dialog opens. A
    // missing price or count shows as 0.
    const auto& price = Config(TianShuRenWuConfig).buyTmsCost;
    ui_->buy_alert->SetLableString(
        Format(Language::Task::BuyTimeTxt, price.empty() ? 0 : price.front().count.value_or(0)));
    ui_->buy_alert->SetOkFunc([] { TaskCtrl::Instance().SendOprateTianShuTask(TianShuOprate::BuyTime); });
    ui_->buy_alert->Open();
  });

  // The loop number is both the button's suffix and the mode that is sent, and it is captured by
  // value so that each button keeps its own.
  for (int mode = 1; mode <= 3; ++mode) {
    OnClick("btn_get_reward" + std::to_string(mode),
            [mode] { TaskCtrl::Instance().SendOprateTianShuTask(TianShuOprate::TakeReward, mode); });
  }
  OnClick("btn_enter", [this] {
    TaskCtrl::Instance().SendOprateTianShuTask(TianShuOprate::Enter);
    Close();
  });

  AddEvent(TaskData::Instance(), TaskData::TIANSHU_NUM);
  // SetHadCompeleteTime raises this event just before TIANSHU_NUM; this handler redraws the
  // remaining runs alone.
  Bind(TIANSHUTASK_EVENT::NUM_CHANGE, [this] { FlushRemain(); });
  // Items gained or spent change what the role can afford, so the prices and the held amount are
  // redrawn.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] { FlushConsumes(); });
}

void TaskTiShuView::OnFlush(const FlushParams&) {
  FlushRemain();
  FlushConsumes();
  // With a maximum of 2, the link works after one purchase and turns grey and untouchable after
  // the second.
  const bool can_buy = TaskData::Instance().GetHadCompeleteNum().bought < Config(TianShuRenWuConfig).maxBuyTimes;
  ui_->buy_link->setTouchEnabled(can_buy);
  ui_->buy_link->setColor(can_buy ? COLOR3B::GREEN : COLOR3B::GRAY);
}

void TaskTiShuView::FlushRemain() { SetText("lbl_task_num", std::to_string(TaskData::Instance().GetRemianNum())); }

void TaskTiShuView::FlushConsumes() {
  const BagData& bag = BagData::Instance();
  const auto& modes = Config(TianShuRenWuConfig).getAwardsType;
  for (size_t mode = 0; mode < modes.size(); ++mode) {
    // Modes count from 0 and nodes from 1, so mode 0 fills "text_reward_consume1". A configured
    // mode without a node in the layout is skipped.
    const std::string node = "text_reward_consume" + std::to_string(mode + 1);
    if (!FindNode<XRichText>(node)) continue;
    const Consume& consume = modes[mode].consume;
    // A price without a count needs 0, which any holding meets, so it shows as affordable.
    const int64_t need = consume.count.value_or(0);
    const bool enough = bag.GetItemNumInBagById(consume.id) >= need;
    const auto rich = Get<XRichText>(node);
    RichTextUtil::ParseRichText(
        rich, Format(Language::Task::desc, ItemData::GetItemConfig(consume.id).name, enough ? kEnough : kShort, need),
        18);
    XUI::RichTextSetCenter(rich);
  }
  // The held amount is shown for the first mode's item. It turns green from one piece on, whatever
  // the dearer modes cost.
  const int item = TaskData::GetConsumeId();
  const auto held = static_cast<int64_t>(bag.GetItemNumInBagById(item));
  SetRichText("text_had_item",
              Format(Language::Task::HadItem, ItemData::GetItemConfig(item).name, held >= 1 ? kEnough : kShort, held),
              20);
}

}  // namespace tavo
