/*
 * Builds the widgets of two timed panels, registers them by name and later rewrites them through
 * those same names. In both panels Flush fills the list or ranking from config and HudBosses
 * answers, while a one-second timer runs a separate countdown. The countdown reads its length into
 * left_time_ once, lowers it by one on each run, and at zero cancels the timer and empties
 * left_time_, so an unset value means that the time must be asked for again. TimeScenePanel can
 * start over when a scene time arrives; BossComePanel derives its time from configured clock
 * times.
 */
#include "game/mainui/mainui_task_panels.h"

#include <cmath>

#include "base/clock.h"
#include "base/format.h"
#include "base/lookup.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "config/client_global_cfg.h"
#include "config/monster_cfg.h"
#include "config/rare_world_boss_cfg.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/game_vo_manager.h"
#include "game/common/hud_bosses.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/mainui/mainui_strings.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kCellsALine = 4;
constexpr float kGridScale = 0.78f;
// The size before scaling. At kGridScale the grid covers 249.6 by 124.8 units of the panel.
constexpr Size kGridArea = {320, 160};
constexpr int kRankRows = 5;
constexpr float kRankRowHeight = 30;
// A rare boss's end counts only this far ahead.
constexpr double kRareBossWindow = 7200;
// While no time is known.
constexpr char kNoTime[] = "--:--:--";

// The label hangs from its upper left corner, so callers place a line by its top edge. The box is
// six units higher than the font size.
std::shared_ptr<XText> AddText(const NodePtr& parent, Vec2 top_left, float width, std::string text, int size,
                               Color3B color, TextHAlignment align = TextHAlignment::Left) {
  const auto label = parent->addChild(
      XUI::CreateText(top_left, {width, static_cast<float>(size) + 6}, align, std::move(text), size, color));
  label->setAnchorPoint(XUI::LEFT_TOP);
  return label;
}

std::shared_ptr<XRichText> AddRich(const NodePtr& parent, Vec2 top_left, float width, const std::string& name) {
  const auto rich = parent->addChild(XUI::CreateRichText(top_left, {width, 24}));
  rich->setAnchorPoint(XUI::LEFT_TOP);
  rich->setName(name);
  return rich;
}

// The first row of the rare bosses for the dungeon that the role is in.
const RareWorldBossRow* RareBossRow(int* row_index = nullptr) {
  const int fb_id = GameVoManager::Instance().GetMainRoleVo().fb_id;
  const auto& rows = Config(RareWorldBossCfg);
  for (size_t at = 0; at < rows.size(); ++at) {
    if (rows[at].fbid != fb_id) continue;
    // Written on a match alone, so a caller's start value stays when no row fits.
    if (row_index) *row_index = static_cast<int>(at);
    return &rows[at];
  }
  return nullptr;
}

// With the anchor at the lower left corner the panel starts at the origin of `area`, and children
// are placed from 0 at the bottom up to area.height at the top.
NodePtr MakePanel(const NodePtr& parent, Rect area) {
  const auto panel = parent->addChild(XUI::CreateLayout(area.Origin(), area.Extent()), 2);
  panel->setAnchorPoint(XUI::LEFT_BOTTOM);
  return panel;
}

}  // namespace

// --- The time-limited scene

TimeScenePanel::TimeScenePanel(const NodePtr& parent, Rect area) : view_(MakePanel(parent, area)) {
  view_->setName("time_scene_layout");
  const float top = area.height;
  AddName("lbl_scene_name", AddText(view_, {8, top + 2}, area.width - 16, "地图名称", 22, COLOR3B::YELLOW));
  AddText(view_, {8, top - 24}, area.width - 16, "掉落物品", 20, COLOR3B::ORANGE);

  // Centred by the scaled width, because scaling from the lower left corner shrinks the holder
  // toward that corner: in an area 300 wide, x is (300 - 249.6) / 2 = 25.2.
  const auto holder =
      view_->addChild(XUI::CreateLayout({(area.width - kGridArea.width * kGridScale) / 2, 22}, kGridArea));
  holder->setAnchorPoint(XUI::LEFT_BOTTOM);
  holder->setScale(kGridScale);
  awards_ = std::make_unique<GridScroll<BaseCell>>();
  awards_->Create(Placeholder{.x = kGridArea.width / 2,
                              .y = kGridArea.height / 2,
                              .w = kGridArea.width,
                              .h = kGridArea.height,
                              .parent = holder},
                  {.line_count = kCellsALine, .line_dis = BaseCell::SIZE});
  awards_->GetView()->setName("awards_list");
  AddName("awards_list", awards_->GetView());

  AddName("rich_left_time", AddRich(view_, {8, 20}, area.width - 16, "rich_left_time"));
  // Shows the time at once instead of after the first second. If no time is known yet, left_time_
  // stays unset and the timer's first run asks once more before it cancels itself.
  FlushTimer();
  StartTimer();
}

TimeScenePanel::~TimeScenePanel() {
  // The timer's callback holds `this`, so it goes first. The grid is released while its view still
  // hangs in the panel, and the panel leaves its parent last.
  timer_.Cancel();
  awards_.reset();
  view_->removeFromParent();
}

BaseCell* TimeScenePanel::GetAwardCell(int index) const {
  return index >= 0 && index < awards_->GetCount() ? awards_->GetItemAt(index) : nullptr;
}

// Counts data entries, not cells. Blank entries count too: a scene without a drop list gives 8.
int TimeScenePanel::GetGridCount() const { return static_cast<int>(awards_->GetDataList().size()); }

void TimeScenePanel::StartTimer() {
  timer_ = GlobalTimerQuest().AddRunQuest([this] { FlushTimer(); }, 1);
}

void TimeScenePanel::Flush() {
  const int scene_id = Scene::Instance().GetSceneId();
  std::vector<ItemDataWrapper> items;
  const auto* drops = FindIn(Config(CLIENT_GAME_GLOBAL_CFG).time_limit_scene_show, scene_id);
  if (drops) {
    for (const ItemStack& drop : *drops)
      items.push_back(ItemDataWrapper{.item_id = drop.item_id, .num = drop.num, .is_bind = drop.is_bind});
  } else {
    // Two lines of blank entries, so the grid still draws its eight cells. The loop below then
    // clears each of them.
    items.resize(2 * kCellsALine);
  }
  awards_->SetDataList(items);
  for (int at = 0; at < awards_->GetCount(); ++at) {
    BaseCell* cell = awards_->GetItemAt(at);
    // Without a list the cells stand empty.
    if (!drops) cell->ClearData();
    // A tap shows the item's tip as any item cell does, and leaves no selection on the grid.
    cell->AddClickEventListener({});
  }
  // Two lines fit without scrolling.
  awards_->GetView()->setClippingEnabled(items.size() > 2 * kCellsALine);
  awards_->GetView()->setTouchEnabled(items.size() > 2 * kCellsALine);
  SetText("lbl_scene_name", Scene::Instance().GetSceneName());
}

// Each run takes one second off and shows the result: an answer of 90 appears as 89 first. An
// answer of 1 shows zero and ends the countdown; an answer of 0 gives -1, which shows kNoTime and
// ends it as well.
void TimeScenePanel::FlushTimer() {
  const int scene_id = Scene::Instance().GetSceneId();
  // A new scene id drops the old scene's remaining seconds, even in the middle of a countdown.
  if (!left_time_ || scene_id_ != scene_id) {
    const double left = HudBosses::SceneTimes().FirstAnswer(scene_id).value_or(0);
    scene_id_ = scene_id;
    left_time_ = left;
    if (left == 0 && !scene_time_) {
      // The scene's time may come later: the countdown starts again then.
      scene_time_ = GlobalEventSystem().Bind(HudBosses::SCENE_TIME_CHANGE, [this] {
        // Without this reset a remainder still held for the same scene would be counted on, and
        // the new answer would not be read.
        left_time_.reset();
        timer_.Cancel();
        FlushTimer();
        StartTimer();
        // Cancelled last: during the FlushTimer call above the handle is still set, so another
        // zero answer does not bind a second listener from inside this one.
        scene_time_.Cancel();
      });
    }
  }
  const double value = *left_time_ - 1;
  SetRichText(
      "rich_left_time",
      std::string(Language::Common::RemainTime) + "：" + (value < 0 ? kNoTime : TimeUtil::FormatSecond(value, 3)), 20,
      COLOR3B::RED);
  left_time_ = value;
  if (value <= 0) {
    timer_.Cancel();
    left_time_.reset();
  }
}

// --- The rare world boss

BossComePanel::BossComePanel(const NodePtr& parent, Rect area) : view_(MakePanel(parent, area)) {
  view_->setName("boss_come_layout");
  const float top = area.height;
  // The own rank and the time hang below the list, on a plate of their own.
  view_->addChild(
      XUI::CreateImageViewScale9({area.width / 2, -20}, {area.width + 6, 62}, ResPath::GetMainui("task_bg")), -1);
  AddText(view_, {8, top - 2}, 120, "伤害排行", 22, COLOR3B::YELLOW);
  const auto link = view_->addChild(RichTextUtil::CreateLinkText("查看排行", 22, COLOR3B::GREEN));
  link->setAnchorPoint(XUI::RIGHT_TOP);
  link->setPosition({area.width - 8, top - 2});
  link->setName("btn_hurt_rank");
  XUI::AddClickEventListener(link, [] { ViewDef("HurtRank").Open(); });

  const auto list = view_->addChild(XUI::CreateScrollView({area.width / 2, top - 32 - 80}, {252, 160}));
  list->setName("ranking_list");
  list->setInnerContainerSize({251, kRankRows * kRankRowHeight});
  // One colour per rank row. The loop indexes this by row, so a larger kRankRows needs more
  // entries here.
  static constexpr Color3B kRowColors[] = {COLOR3B::ORANGE, COLOR3B::PURPLE, COLOR3B::BLUE, COLOR3B::WHITE,
                                           COLOR3B::WHITE};
  for (int row = 0; row < kRankRows; ++row) {
    // y grows upward, so the first rank gets the highest place: row 0 lies at 120 and row 4 at 0.
    // The five rows take 150 units and fit the 160 of the view.
    const auto line = list->addChild(XUI::CreateLayout({0, (kRankRows - 1 - row) * kRankRowHeight}, {251, 30}));
    line->setAnchorPoint(XUI::LEFT_BOTTOM);
    const Color3B color = kRowColors[row];
    AddText(line, {0, 28}, 36, std::to_string(row + 1), 20, color, TextHAlignment::Center);
    AddName(Format("rank_name_%d", row + 1), AddText(line, {40, 28}, 130, Language::Common::XuWenYiDai, 20, color));
    AddName(Format("rank_value_%d", row + 1), AddText(line, {160, 28}, 88, "0.00%", 20, color, TextHAlignment::Right));
  }
  list->jumpToTop();

  AddName("rich_mime_rank", AddRich(view_, {8, 6}, area.width - 16, "rich_mime_rank"));
  AddName("rich_left_time", AddRich(view_, {8, -18}, area.width - 16, "rich_left_time"));
  FlushBossComeTimer();
  timer_ = GlobalTimerQuest().AddRunQuest([this] { FlushBossComeTimer(); }, 1);
}

BossComePanel::~BossComePanel() {
  timer_.Cancel();
  view_->removeFromParent();
}

// Shows the first boss of the dungeon's row that belongs to the current scene, then stops. If no
// row or boss matches, the labels keep what they showed before.
void BossComePanel::Flush() {
  int row_index = 0;
  const RareWorldBossRow* row = RareBossRow(&row_index);
  if (!row) return;
  const int scene_id = Scene::Instance().GetSceneId();
  for (size_t entry = 0; entry < row->bosslist.size(); ++entry) {
    const RareWorldBossRow::Boss& boss = row->bosslist[entry].boss;
    if (boss.sceneid != scene_id) continue;
    // The ranking is looked up by the row's position in the config and the boss's position in that
    // row, both from 0. Without an answer an empty ranking is shown, which puts the placeholder
    // name and 0.00% in the rows.
    const HudBosses::Ranking rank =
        HudBosses::Rankings().FirstAnswer(row_index, static_cast<int>(entry)).value_or(HudBosses::Ranking{});
    const auto monsters = FindConfig(StdMonster);
    const MonsterConfig* monster = monsters ? FindIn(*monsters, boss.bossid) : nullptr;
    const int64_t max_hp = monster ? monster->nMaxHp : 0;
    // Stands in as the divisor when the monster or its health is unknown, so the share below never
    // divides by zero.
    const double hp = max_hp > 0 ? static_cast<double>(max_hp) : 1;
    for (int place = 0; place < kRankRows; ++place) {
      const HudBosses::RankEntry* entry_at = FindAt(rank.rank_list, place);
      SetText(Format("rank_name_%d", place + 1), entry_at ? entry_at->name : Language::Common::XuWenYiDai);
      const double value = entry_at ? static_cast<double>(entry_at->value) : 0;
      // Damage as a share of full health: 2500 against 100000 gives 2.50%.
      SetText(Format("rank_value_%d", place + 1), Format("%.2f%%", value * 100 / hp));
    }
    const bool ranked = rank.mine_rank > 0;
    SetRichText("rich_mime_rank",
                Format("我的排名：{color;%s;%s}", ranked ? COLORSTR::GREEN : COLORSTR::RED,
                       ranked ? std::to_string(rank.mine_rank) : std::string(Language::Common::NotRanked)),
                20);
    return;
  }
}

// With ends at 12:00 and 20:30, a call at 19:00 skips the first as past and returns 5400 for the
// second. At 18:00 the second is 9000 seconds off, beyond kRareBossWindow, and the result is 0. An
// end equal to `now` counts as past.
double BossComePanel::TimeToEnd(const std::vector<std::array<int, 2>>& end_times, double now) {
  const double day_start = static_cast<double>(DayStart(static_cast<int64_t>(now)));
  for (const auto& [hour, minute] : end_times) {
    const double end = day_start + hour * 3600 + minute * 60;
    if (end > now && end - now <= kRareBossWindow) return std::max(std::ceil(end - now), 0.0);
  }
  return 0;
}

void BossComePanel::FlushBossComeTimer() {
  // The clock is read only when no countdown is held; between readings the seconds are counted
  // down locally.
  if (!left_time_) {
    const RareWorldBossRow* row = RareBossRow();
    left_time_ = row ? TimeToEnd(row->client_end_time, TimeCtrl::GetServerTime()) : 0;
  }
  const double value = *left_time_ - 1;
  SetRichText("rich_left_time",
              Format("%s：{color;%s;%s}", Language::Common::RemainTime, COLORSTR::GREEN,
                     value < 0 ? std::string(kNoTime) : TimeUtil::FormatSecond(value, 3)),
              20);
  left_time_ = value;
  // Nothing here starts the timer again, so the last text stays until the panel is built anew.
  if (value <= 0) {
    timer_.Cancel();
    left_time_.reset();
  }
}

}  // namespace tavo
