/*
 * Draws the experience dungeon in three views: a page where a level is picked, swept or fought, a
 * tip with wave, monsters and countdown during the run, and a window that pays the run out at a
 * chosen multiple. They meet in FubenData, whose current fight level above zero stands for a
 * waiting reward and sends the page to the reward window. Requests leave through FubenCtrl and
 * DungeonCtrl; the views redraw when FubenData or the run's events report a change.
 */
#include "base/format.h"
#include "base/lookup.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "game/bag/bag_data.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_strings.h"
#include "game/dungeon/dungeon_views.h"
#include "game/dungeon/multiple_render.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/vip/vip_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr ResPath::Folder kFubenCl{"fuben_cl"};
// Waves of the highest level that must be passed before SweepLevel lets that level itself be
// swept.
constexpr int kFullWaves = 15;
constexpr double kWarnSeconds = 30;

const ExpFubenTable& Exp() { return Config(expFubenConfig); }
FubenData& Fuben() { return FubenData::Instance(); }
bool RewardWaits() { return Fuben().GetCurFightLevel() > 0; }

// The first reward row of the run at its score level.
std::optional<Award> RunReward(int score_level) {
  const std::vector<Award> rows =
      DungeonData::GetRewardDataByScoreAndlevel(std::max(Fuben().GetCurFightLevel(), 1), score_level);
  return rows.empty() ? std::nullopt : std::optional(rows.front());
}

class GuaKaItem : public Render<DungeonData::ExpLevelShow> {
 protected:
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell_2"));
    cell_.SetScale(0.8f);
    cell_.SetPosition(cell_.GetView()->getPosition() + Vec2(10, 5));
  }
  void OnFlush(const DungeonData::ExpLevelShow& row) override {
    // Only the first award has a cell. A row without awards clears it, so that an earlier icon
    // cannot remain.
    if (const Award* first = FindAt(row.showAwards, 0)) {
      cell_.SetData(ItemDataWrapper{.item_id = first->id, .num = first->count, .is_bind = 0});
    } else {
      cell_.ClearData();
    }
    const bool open = DungeonData::GetIsOpen(row.conditions, row.level);
    const Color3B color = open ? COLOR3B::GREEN : COLOR3B::GRAY;
    SetText("text_level", Format(Language::Dungeon::JyDifficulty, row.level), color);
    // A circle requirement hides the level requirement in the text: circle 2 with level 80 shows
    // only circle 2. Whether the row is open is decided by GetIsOpen alone.
    SetText("text_condition",
            row.conditions.circle > 0 ? Format(Language::Dungeon::JyCondCircle, row.conditions.circle)
                                      : Format(Language::Dungeon::JyCondLevel, row.conditions.level),
            color);
    SetShown("img_bg1", GetIndex() % 2 == 0);
    cell_.MakeGray(!open);
  }

 private:
  BaseCell cell_;
};

}  // namespace

// --- The page

struct DungeonJyView::Ui {
  ListView<GuaKaItem> levels;
};

DungeonJyView::DungeonJyView() : SubView(ViewDef("Dungeon#Experience")) {
  texture_path_list_ = {kFubenCl.Atlas(), ResPath::Folder{"fuben"}.Atlas(), ResPath::Folder{"level_and_deify"}.Atlas()};
  config_tab_ = {{"fuben_cl_and_jy_ui_cfg", 4}};
}

DungeonJyView::~DungeonJyView() = default;

// The highest level that may be swept: the reached one once its full waves are done, otherwise the
// one below. Level 5 with 12 waves gives 4, with 15 waves 5; level 1 unfinished gives 0, which
// disables the button and makes Sweep return.
int DungeonJyView::SweepLevel() {
  const int reached = Fuben().GetCurMaxLevel();
  return Fuben().GetHadMaxBo() < kFullWaves ? reached - 1 : reached;
}

int DungeonJyView::TotalEntries() {
  // A VIP grade without a row adds no entries.
  const VipGradeRow* vip =
      VipData::GetVipGradeCfgByLevel(static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE)));
  return Exp().dayEnCount + (vip ? vip->expFbAddCount : 0) + Fuben().JyFubenBuyTime();
}

// Clamped at 0, because Fight and the button's title test for exactly 0 to offer a purchase.
int DungeonJyView::EntriesLeft() { return std::max(TotalEntries() - Fuben().GetHadFightingNum(), 0); }

void DungeonJyView::LoadCallBack() {
  std::string desc;
  for (const char* line : Language::Dungeon::JyDesc) desc += Format(line, ResPath::GetCommon("orn_100")) + "\n";
  SetRichText("rich_text", desc, 18, Color3B{0x9c, 0x91, 0x81});
  XUI::SetRichTextVerticalSpace(Get<XRichText>("rich_text"), 5);
  ui_->levels.Create(Ph("ph_list"), {.row = Ph("ph_list_item").record, .jump = JumpDirection::Top});
  ui_->levels.SetSelectCallBack([this](GuaKaItem& row) { OnSelect(row.GetIndex()); });
  OnClick("btn_sweeep", [this] { Sweep(); });
  OnClick("btn_fight", [this] { Fight(); });
  const auto link = Ph("ph_link").Add(RichTextUtil::CreateLinkText(Language::Dungeon::JyVipLink, 19, COLOR3B::GREEN));
  link->setPosition(link->getPosition() + Vec2(20, 5));
  XUI::AddClickEventListener(link, [] { ViewDef("Experiment#YongZhe").Open(); });
  // Redraws only the cost, the entries and the button's title. A whole flush would move the
  // selection back to the last open level and lose the player's pick.
  AddEvent(Fuben(), FubenData::JY_FUBEN_DATA, [this] {
    if (IsOpen() && IsLoaded()) FlushSide();
  });
}

void DungeonJyView::OpenCallBack() {
  if (RewardWaits()) ViewDef("ShowRewardExp").Open();
}

void DungeonJyView::OnFlush(const FlushParams&) {
  const std::vector<DungeonData::ExpLevelShow>& list = DungeonData::Instance().GetListInfo();
  ui_->levels.SetDataList(list);
  FlushSide();
  // The last open row wins, and level 1 is taken when none is open. The selection relies on row
  // order: level N must sit at index N - 1, as with level 4 at index 3.
  int open = 1;
  for (const auto& row : list) {
    if (DungeonData::GetIsOpen(row.conditions, row.level)) open = row.level;
  }
  level_ = open;
  ui_->levels.SelectIndex(open - 1);
  Get<XButton>("btn_sweeep")->setEnabled(SweepLevel() > 0);
}

void DungeonJyView::FlushSide() {
  if (const ExpFubenTable::Item* cost = FindAt(Exp().sweepConsume, 0)) {
    // Holding exactly the price is enough: 3 of 3 is green, 2 of 3 red.
    const int64_t held = static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(cost->id));
    SetRichText("rich_text_consume", Format(Language::Dungeon::JyConsume, ItemData::GetItemIconPath(cost->id),
                                            held < cost->count ? "ff0000" : "00ff00", held, cost->count));
    XUI::RichTextSetCenter(Get<XRichText>("rich_text_consume"));
  }
  const int left = EntriesLeft();
  SetText("text_remain_time", Format(Language::Dungeon::JyRemain, left, TotalEntries()));
  const auto fight = Get<XButton>("btn_fight");
  fight->setPositionX(840);
  fight->setTitleText(left == 0 ? Language::Dungeon::JyBuy : Language::Dungeon::JyFight);
}

// Takes an open row as the level to fight and refuses a closed one with a tip. With level 3
// chosen, a tap on closed level 5 selects index 2 again and level_ stays 3.
void DungeonJyView::OnSelect(int index) {
  const std::vector<DungeonData::ExpLevelShow>& list = DungeonData::Instance().GetListInfo();
  const DungeonData::ExpLevelShow* row = FindAt(list, index);
  if (row && DungeonData::GetIsOpen(row->conditions, row->level)) {
    level_ = row->level;
    return FlushSide();
  }
  SysMsgCtrl::FloatingTopRightText(Language::Dungeon::JySelectTip);
  // Back to the level chosen before; where the server's state has closed that one too, the selection stays.
  if (index != level_ - 1) ui_->levels.SelectIndex(level_ - 1);
}

void DungeonJyView::Sweep() {
  if (RewardWaits()) {
    ViewDef("ShowRewardExp").Open();
    return;
  }
  const int level = SweepLevel();
  if (level <= 0) return;
  // The level is captured by value, so the request carries the level named in the question even if
  // the data changes before the answer.
  Tips::OpenAlert(Format(Language::Dungeon::JySweepTips, level), [level] { FubenCtrl::SendSweepJIYanFuben(level); });
}

// With no entries left the button offers a purchase, as its title says, and this is tested before
// the waiting reward. Only the last path enters the dungeon, so only there does GuajiCtrl take
// over.
void DungeonJyView::Fight() {
  if (EntriesLeft() == 0) {
    const ExpFubenTable::Item* price = FindAt(Exp().buyTmsCost, 0);
    Tips::OpenAlert(Format(Language::Dungeon::JyBuyTimeTxt, price ? price->count : 0),
                    [] { DungeonCtrl::SendBuyExpFubenTimeReq(); });
    return;
  }
  if (RewardWaits()) {
    ViewDef("ShowRewardExp").Open();
    return;
  }
  GuajiCtrl::TakeOverForFight();
  FubenCtrl::SendEnterJiYanFuben(level_);
}

// --- The tip inside the dungeon

struct ExpShowTipView::Ui {
  BaseCell cell;
  Handle ticks;
};

ExpShowTipView::ExpShowTipView() : BaseView(ViewDef("ShowExpTip")) {
  texture_path_list_ = {kFubenCl.Atlas(), ResPath::Folder{"fuben"}.Atlas()};
  config_tab_ = {{"fuben_cl_and_jy_ui_cfg", 5}};
}

ExpShowTipView::~ExpShowTipView() = default;

void ExpShowTipView::LoadCallBack() {
  ui_->cell.PlaceAt(Ph("ph_cell"));
  Get("img_get_level")->setScale(0.6f);
  ui_->ticks = GlobalTimerQuest().AddRunQuest([this] { Tick(); }, 1);
  OnClick("layout_exit_fuben", [] {
    // The dungeon's id is read when the player confirms, not when the dialog opens.
    Tips::OpenAlert(
        Language::Dungeon::JyOnExitFuben, [] { FubenCtrl::OutFubenReq(FubenData::Instance().GetFubenId()); }, {},
        Language::Common::Confirm, Language::Common::Cancel);
  });
  // The end time is read again with each new wave, and Tick runs at once so that the text does not
  // wait for the timer.
  Bind(JI_YAN_FUBEN_EVENT::SKILL_BO_CHANGE, [this] {
    if (!IsOpen() || !IsLoaded()) return;
    FlushWave();
    end_time_ = Fuben().GetRemainTime();
    Tick();
  });
  Bind(JI_YAN_FUBEN_EVENT::SKILL_NUM_CHANGE, [this] {
    if (IsOpen() && IsLoaded()) FlushMonsters();
  });
}

void ExpShowTipView::OnFlush(const FlushParams&) {
  end_time_ = Fuben().GetRemainTime();
  SetText("text_level", Format(Language::Dungeon::JyDifficulty, Fuben().GetCurFightLevel()));
  FlushWave();
  FlushMonsters();
  Tick();
}

// Scores the run by the waves passed, with at least one assumed, and draws the reward for that
// score. Score 2 shows the image level_2; a reward of 500 shows one item in the cell and X 500
// beside it.
void ExpShowTipView::FlushWave() {
  const int level = std::max(Fuben().GetCurFightLevel(), 1);
  SetText("text_cur_bo", Format("%d/%d", Fuben().GetCurBoNum(), DungeonData::GetHadMonsterLevel(level)));
  const int score = DungeonData::GetScore(level, std::max(Fuben().GetHadTongGuangBo(), 1));
  const std::optional<Award> reward = RunReward(score);
  if (reward) {
    ui_->cell.SetData(ItemDataWrapper{.item_id = reward->id, .num = 1, .is_bind = 0});
  } else {
    ui_->cell.ClearData();
  }
  SetText("text_can_had", reward ? "X " + std::to_string(reward->count) : "");
  SetImage("img_get_level", kFubenCl("level_" + std::to_string(score)));
}

// Total minus killed, held at 0 in case the kill count is ahead of the total: 30 and 12 give 18.
void ExpShowTipView::FlushMonsters() {
  SetText("text_cur_num", Format(Language::Dungeon::LianyuMonsters,
                                 std::max(Fuben().GetCurMonsterNum() - Fuben().GetHadSkillNum(), 0)));
}

// Counts against the server's clock, so end_time_ is a moment and not a duration: an end at 1000
// seen at 975 leaves 25 seconds, drawn red.
void ExpShowTipView::Tick() {
  const double left = end_time_ - TimeCtrl::GetServerTime();
  if (left <= 0) {
    ui_->ticks = {};
    return SetText("text_remain_time", "");
  }
  SetText("text_remain_time", TimeUtil::FormatSecond(left, 2), left <= kWarnSeconds ? COLOR3B::RED : COLOR3B::GREEN);
}

// --- The reward

struct ExpGetRewardView::Ui {
  // Must stay declared before list: the renders keep a reference to this context, and members are
  // destroyed in reverse order, so it outlives them. The reward is asked for on each redraw and
  // thus follows the current data.
  MultipleRender::Context rows{
      .reward = [] { return RunReward(ExpGetRewardView::ScoreLevel()); },
      .price_icon = ResPath::GetCommon("gold"),
      .price_scale = "1",
      // Collected by the multiple's times; the window goes when the data says that no reward waits.
      .on_get = [](int, const FubenMultiple& row) { FubenCtrl::SendGetJinYanFuben(row.times); },
  };
  ListView<MultipleRender> list;
};

ExpGetRewardView::ExpGetRewardView() : BaseView(ViewDef("ShowRewardExp")) {
  SetModal(true);
  // A click can close the window with the reward uncollected; RewardWaits stays true, so the page
  // opens it again.
  SetIsAnyClickClose(true);
  texture_path_list_ = {kFubenCl.Atlas(), ResPath::Folder{"fuben"}.Atlas()};
  config_tab_ = {{"fuben_cl_and_jy_ui_cfg", 6}};
}

ExpGetRewardView::~ExpGetRewardView() = default;

int ExpGetRewardView::ScoreLevel() {
  return DungeonData::GetScore(Fuben().GetCurFightLevel(), std::max(Fuben().GetHadTongGuangBo(), 1));
}

void ExpGetRewardView::LoadCallBack() {
  ui_->list.Create(Ph("ph_list"),
                   {.row = Ph("ph_list_item_reward").record,
                    .direction = ScrollDir::Horizontal,
                    .interval = 2,
                    .margin = 5,
                    .jump = JumpDirection::Top},
                   [this] { return std::make_unique<MultipleRender>(ui_->rows); });
  // Goes by the data alone, so an update that leaves the reward waiting keeps the window open.
  Bind(JI_YAN_FUBEN_EVENT::DATA_CHANGE, [] {
    if (!RewardWaits()) ViewDef("ShowRewardExp").Close();
  });
}

void ExpGetRewardView::OnFlush(const FlushParams&) {
  ui_->list.SetDataList(Exp().getAwardsType);
  ui_->list.SetCenter();
  SetImage("img_level", kFubenCl("level_" + std::to_string(ScoreLevel())));
  SetRichText("text_skill_num", Format(Language::Dungeon::JyShowDesc, Fuben().GetHadTongGuangBo(),
                                       DungeonData::GetHadMonsterLevel(std::max(Fuben().GetCurFightLevel(), 1))));
  XUI::RichTextSetCenter(Get<XRichText>("text_skill_num"));
}

}  // namespace tavo
