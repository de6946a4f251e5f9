/*
 * Keeps one info panel per activity in a map and shows the one whose data came last. TASK_DATA
 * builds or refreshes a panel and starts its countdowns; TASK_LEAVE hides it and removes it after
 * a delay, and the end of the main countdown removes it too. Erasing the map entry is what
 * destroys a panel, and its deleter takes the nodes off the HUD. A delayed removal waits in the
 * panel's own `removal`, so a refresh can call it off. The container is held weakly and is built
 * again when the HUD is replaced.
 */
#include "game/activity/activity_task_panels.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "config/daily_activity_cfg.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity/activity_data.h"
#include "game/activity/activity_strings.h"
#include "game/common/color.h"
#include "game/common/events/other_event_type.h"
#include "game/common/hud_panels.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/widgets/countdown_label.h"
#include "gameui/layout_generator.h"
#include "gameui/layout_record.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr char kLayoutFile[] = "daily_activity_ui_cfg";
constexpr double kLeaveSeconds = 5;
// The panels' container. Its panels stand 440 to its right, clear of the exit button that the activities' scenes
// show at the left of the screen's top half.
constexpr Vec2 kContainerAt{170, 520};
constexpr int kRevenueSize = 22;
constexpr float kAwardScale = 0.75f;
constexpr float kAwardStep = 63;

// The activity's id is also the key of its layout record. A layout file that cannot be had counts
// as having no record.
bool HasRecord(int act_id) {
  const auto file = ConfigManager::Instance().GetUiConfig<LayoutFile>(kLayoutFile);
  return file && file->records.contains(act_id);
}

}  // namespace

// Members are destroyed in reverse order, so `removal` goes first, then the cells and countdowns,
// and `root`, on which they stand, after them.
struct ActivityTaskPanels::Panel : UiNodes {
  int act_id = 0;
  NodePtr root;
  CountdownLabel main_time;
  CountdownLabel second_time;
  std::vector<std::unique_ptr<BaseCell>> awards;
  Handle removal;
};

// The container also holds the root as a child, so without detaching it the nodes would stay on
// the HUD after the panel is deleted. The check covers a panel dropped before its root is made.
void ActivityTaskPanels::PanelDeleter::operator()(Panel* panel) const {
  if (panel->root) panel->root->removeFromParent();
  delete panel;
}

ActivityTaskPanels::ActivityTaskPanels() {
  AddEvent(ActivityData::Instance(), ActivityData::TASK_DATA,
           [this](int act_id, const ActivityPanelRecord& record) { SetTaskData(act_id, record); });
  AddEvent(ActivityData::Instance(), ActivityData::TASK_LEAVE, [this](int act_id) { Leave(act_id); });
}

ActivityTaskPanels::~ActivityTaskPanels() = default;

void ActivityTaskPanels::SetTaskData(int act_id, const ActivityPanelRecord& record) {
  const NodePtr layer = HudPanels::LayerOf(HudPanels::Place::LeftTop);
  // Without a HUD the record is dropped, not kept; a panel appears with the next record that finds
  // one.
  if (!layer) return;
  NodePtr container = container_.lock();
  // A container can outlive its HUD while something still holds it, so having no parent counts as
  // gone too.
  if (!container || !container->getParent()) {
    // A new HUD: the old panels went with the old one.
    practice_top_tip_.clear();
    container = layer->addChild(XUI::CreateLayout(kContainerAt, {150, 0}), -20);
    container->setAnchorPoint(XUI::CENTER);
    container->setName("layout_act_task_tips");
    container_ = container;
  }
  Fire(OtherEventType::TARGET_HEAD_CHANGE, true, std::optional<bool>(true));
  for (auto& [id, panel] : practice_top_tip_) panel->root->setVisible(false);

  // For a new activity this inserts a null slot. It must be filled or erased before returning,
  // because the loop above and the other methods use each entry without a null check. After the
  // erase below, `slot` refers to nothing.
  auto& slot = practice_top_tip_[act_id];
  if (!slot) {
    if (!HasRecord(act_id)) {
      practice_top_tip_.erase(act_id);
      return Log("[Activity] no info panel for activity {}", act_id);
    }
    std::unique_ptr<Panel, PanelDeleter> panel(new Panel);
    panel->act_id = act_id;
    panel->root = container->addChild(XUI::CreateLayout({520, 100}, {150, 0}));
    panel->root->setAnchorPoint(XUI::CENTER);
    panel->root->setName("act_task_panel_" + std::to_string(act_id));
    XUI::GeneratorUI(LoadLayout(kLayoutFile, act_id), panel->root, 0, *panel);
    if (const auto label = panel->FindNode("lbl_time"))
      panel->main_time.Create(label, {.clock = CountdownClock::Game, .style = CountdownStyle::Clock});
    if (const auto label = panel->FindNode("lbl_time2"))
      panel->second_time.Create(label, {.clock = CountdownClock::Game,
                                        .style = CountdownStyle::Clock,
                                        .ended = act_id == DAILY_ACTIVITY_TYPE::YUAN_BAO
                                                     ? std::optional<std::string>(Language::Activity::LastWave)
                                                     : std::nullopt});
    slot = std::move(panel);
  }
  Panel& panel = *slot;
  panel.root->setVisible(true);
  // Drops a removal still pending from Leave or from an ended countdown; otherwise it would take
  // away the panel just shown again.
  panel.removal = {};

  using namespace DAILY_ACTIVITY_TYPE;
  // A title decides before the activity's id does: a record that has one shows its revenue line,
  // and the branches for waves, escort and guild are passed over.
  if (!record.title.empty()) {
    panel.SetRichText("rich_total_revenue", record.total_revenue, kRevenueSize);
    if (act_id == HANG_HUI && panel.FindNode("img_title"))
      panel.SetImage("img_title", ResPath::GetMainui(record.title));
  } else if (act_id == YUAN_BAO) {
    panel.SetText("lbl_wave_num", record.wave_num);
    // The record gives the time remaining and the label takes an end moment: 90 left at 1000 ends
    // at 1090.
    panel.second_time.Start(Status::NowTime + record.left_time);
  } else if (act_id == YA_SONG) {
    panel.SetRichText("rich_total_revenue", record.total_revenue, kRevenueSize);
    XUI::RichTextSetCenter(panel.Get<XRichText>("rich_total_revenue"));
    panel.awards = EscortAward(panel.Get("layout_award_view"), record.state, record.award_id);
    const auto* text = FindAt(Language::Activity::EscortState, record.state ? 1 : 0);
    // Any state but 0 reads the second text and is green; 0 reads the first and is red.
    panel.SetText("lbl_state", text ? *text : "", record.state == 0 ? COLOR3B::RED : COLOR3B::GREEN);
  } else if (act_id == GONG_CHENG) {
    panel.SetText("lbl_guild_name", record.guild_name);
    panel.second_time.Start(Status::NowTime + record.left_time);
  }
  // Removing destroys the object `panel` refers to, so nothing may use it past this return.
  if (record.act_left_time <= 0) return Remove(act_id);
  // The callback carries the id and looks the panel up again, as the entry may be gone by then.
  // Erasing it directly would destroy `main_time` while its own callback runs, hence the timer
  // with delay 0.
  panel.main_time.Start(Status::NowTime + record.act_left_time, [this, act_id] {
    // Not from inside the countdown's own call.
    if (const auto found = practice_top_tip_.find(act_id); found != practice_top_tip_.end())
      found->second->removal = GlobalTimerQuest().AddDelayTimer([this, act_id] { Remove(act_id); }, 0);
  });
}

// The panel stays in the map while hidden, so a record that comes within the delay reuses its
// nodes. The main countdown is stopped because its end would replace the delayed removal with an
// immediate one.
void ActivityTaskPanels::Leave(int act_id) {
  const auto found = practice_top_tip_.find(act_id);
  if (found == practice_top_tip_.end()) return;
  Panel& panel = *found->second;
  panel.root->setVisible(false);
  panel.main_time.Stop();
  panel.removal = GlobalTimerQuest().AddDelayTimer([this, act_id] { Remove(act_id); }, kLeaveSeconds);
}

void ActivityTaskPanels::Remove(int act_id) { practice_top_tip_.erase(act_id); }

// Does nothing until an escort panel exists. The cart's text and maximum come from ActivityData:
// 800 of 1000 appends "(800/1000)" with the 800 in red, while a full cart's number is white.
void ActivityTaskPanels::OnCarHp(int car_cur_hp) {
  const auto found = practice_top_tip_.find(DAILY_ACTIVITY_TYPE::YA_SONG);
  if (found == practice_top_tip_.end()) return;
  const ActivityCarInfo& car = ActivityData::GetCarInfo();
  const char* color = car_cur_hp < car.max_hp ? COLORSTR::RED : COLORSTR::WHITE;
  Panel& panel = *found->second;
  panel.SetRichText("rich_total_revenue", car.text + Format(Language::Activity::CarHp, color, car_cur_hp, car.max_hp),
                    kRevenueSize);
  XUI::RichTextSetCenter(panel.Get<XRichText>("rich_total_revenue"));
}

std::vector<std::unique_ptr<BaseCell>> ActivityTaskPanels::EscortAward(const NodePtr& node, int state, int award_id) {
  std::vector<std::unique_ptr<BaseCell>> cells;
  if (!node) return cells;
  // Cleared before the cart is looked up, so an unknown cart leaves an empty node instead of the
  // previous reward.
  node->removeAllChildren();
  const auto* row = FindIn(Config(StdActivityCfg), DAILY_ACTIVITY_TYPE::YA_SONG);
  const auto* cart = row ? FindAt(row->tBiaoche, award_id - 1) : nullptr;
  if (!cart) return cells;
  std::vector<ItemDataWrapper> items;
  const auto add = [&](const std::vector<Award>& awards) {
    // Awards that yield no item are skipped here, so the row below is centred on the cells really
    // drawn.
    for (const Award& award : awards)
      if (auto item = ItemData::InitItemDataByCfg(award)) items.push_back(*item);
  };
  if (state == 1) add(cart->otherAwards);
  add(cart->Awards);
  const float width = node->getContentSize().width;
  // Centres the row in the node: 3 items take 189, so in a width of 300 the first starts at 55.5.
  // Six take 378 and start at -39, spilling over both sides equally.
  float x = -(items.size() * kAwardStep - width) / 2;
  for (const ItemDataWrapper& item : items) {
    auto cell = std::make_unique<BaseCell>();
    cell->SetData(item);
    cell->SetAnchorPoint({0, 0});
    cell->SetScale(kAwardScale);
    cell->SetPosition({x, 0});
    node->addChild(cell->GetView(), 99);
    x += kAwardStep;
    cells.push_back(std::move(cell));
  }
  return cells;
}

}  // namespace tavo
