/*
 * Draws the trial's dialogs: a floor's details, its extra award, the win, the loss and the
 * practice earnings. The first two show an entry handed over before they open, while the others
 * read progress and tables when shown. Win and loss each run a countdown whose end acts for the
 * player, going on to the next floor or closing the dialog. Some exits also talk to the server:
 * the win asks to leave or to challenge again, and closing the earnings dialog claims them.
 */
#include "game/experiment/trial_dialogs.h"

#include "base/format.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "game/charge_reward/charge_reward_data.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/game_vo_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/experiment/experiment_strings.h"
#include "game/experiment/trial_lines.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/cell_list.h"
#include "game/wing/wing_data.h"
#include "game/zs_vip/zs_vip_data.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Takes the running floor number; with 10 floors to a section, 35 is titled as section 4, floor 5.
std::string SectionTitle(int floor) {
  const auto [section, within] = ExperimentData::GetSectionAndFloor(floor);
  return Format(Language::Experiment::Trial::SectionTitle, section, within);
}

void ShowIcon(const UiNodes& nodes, const std::string& name, int item_id) {
  nodes.SetImage(name, ItemData::GetItemIconPath(item_id));
  nodes.Get(name)->setScale(0.35f);
}

// The floor-info dialog's requirements: the floor before, then level, circle and wing, green where the role meets them.
std::string RequirementMarkup(int floor, const TrialTable::Conditions& need) {
  const RoleData& role = RoleData::Instance();
  const auto colour = [](bool met) { return met ? COLORSTR::GREEN : COLORSTR::RED; };
  // Floor 1 has no floor before it, so the line is left out there. For later floors it is added
  // without testing the progress.
  std::string markup = floor > 1 ? Language::Experiment::Trial::PassPrevious : "";
  // Here and below, a need of 0 means no such requirement, and its line is omitted.
  if (need.level > 0) {
    markup += Format(Language::Experiment::Trial::NeedLevel,
                     colour(role.GetAttr(OBJ_ATTR::CREATURE_LEVEL) >= need.level), need.level);
  }
  if (need.circle > 0) {
    markup += Format(Language::Experiment::Trial::NeedCircle,
                     colour(role.GetAttr(OBJ_ATTR::ACTOR_CIRCLE) >= need.circle), need.circle);
  }
  if (need.swinglv > 0) {
    // The check compares the raw wing level; stage and star are worked out only for the text.
    const char* shade = colour(role.GetAttr(OBJ_ATTR::ACTOR_SWING_LEVEL) >= need.swinglv);
    const auto [stage, star] = WingData::GetWingJie(need.swinglv);
    // A level that falls exactly on a stage has no star to name and takes the shorter wording.
    markup += star > 0 ? Format(Language::Experiment::Trial::NeedWingStar, shade, stage, star)
                       : Format(Language::Experiment::Trial::NeedWing, shade, stage);
  }
  return markup;
}

// A countdown label of the dialogs: "(3)".
std::string Seconds(int seconds) { return Format(Language::Experiment::Trial::Countdown, std::max(seconds, 0)); }

}  // namespace

// Shows the full time at once, then counts down second by second and runs at_end after showing 0.
// If kSeconds were 3, show would receive 3, 2, 1 and 0, and at_end would follow the 0.
void TrialCountdown::Start(std::function<void(int seconds)> show, std::function<void()> at_end) {
  time_ = kSeconds;
  // Has to come before the timer is made, since show is moved into its closure there.
  show(time_);
  timer_ = GlobalTimerQuest().AddTimesTimer(
      [this, show = std::move(show), at_end = std::move(at_end)] {
        --time_;
        show(std::max(time_, 0));
        if (time_ > 0) return;
        // The timer goes with this closure, so what runs at the end is taken out first.
        const std::function<void()> end = at_end;
        timer_ = {};
        end();
      },
      1, kSeconds);
}

// --- A floor's info

struct TrialInfoView::Ui {
  AwardList awards;
};

TrialInfoView::TrialInfoView() : BaseView(ViewDef("TrialInfo")) {
  SetModal(true);
  SetIsAnyClickClose(true);
  texture_path_list_ = {ResPath::GetExperiment.Atlas()};
  config_tab_ = {{"trial_ui_cfg", 2}};
}

TrialInfoView::~TrialInfoView() = default;

void TrialInfoView::LoadCallBack() { ui_->awards.Create(Ph("ph_award_list"), {.center = true}); }

// Copes with a missing entry or a missing row: the award list and the conditions are then empty.
void TrialInfoView::ShowIndexCallBack(int) {
  const TrialFloorEntry entry = entry_.value_or(TrialFloorEntry{});
  // Points into the local copy, not into the member, so it stays valid when entry_ is reset at the
  // end.
  const TrialTable::Floor* row = entry.cfg ? &*entry.cfg : nullptr;
  SetText("text_title", SectionTitle(entry.guan_index));
  const std::array<TrialHourly, 4> lines = TrialHourlyLines(row);
  for (int i = 1; i <= 4; ++i) {
    // Node names and titles count lines from 1, the array from 0.
    const TrialHourly& line = lines[static_cast<size_t>(i - 1)];
    SetText("text_line_" + std::to_string(i),
            std::string(Language::Experiment::Trial::GjAwardsTitle[i - 1]) + Language::Experiment::Trial::Colon +
                CommonDataManager::ConverMoney(line.amount) + Language::Experiment::Trial::PerHour);
    ShowIcon(*this, "img_icon_" + std::to_string(i), line.item_id);
  }
  ui_->awards.SetAwards(row ? row->awards : std::vector<Award>());
  SetRichText("rich_conditions", row ? RequirementMarkup(entry.guan_index, row->conditions) : "", 20, COLOR3B::GREEN);
  // An entry serves one showing; the next opening needs a new SetData.
  entry_.reset();
}

// --- A floor's extra award

struct TrialAddAwardsView::Ui {
  AwardList awards;
};

TrialAddAwardsView::TrialAddAwardsView() : BaseView(ViewDef("TrialAddAwards")) {
  SetModal(true);
  SetIsAnyClickClose(true);
  texture_path_list_ = {ResPath::GetExperiment.Atlas()};
  config_tab_ = {{"trial_ui_cfg", 3}};
}

TrialAddAwardsView::~TrialAddAwardsView() = default;

void TrialAddAwardsView::LoadCallBack() {
  ui_->awards.Create(Ph("ph_award_list"), {.interval = 5, .center = true});
  OnClick("btn_ok", [] { ViewDef("TrialAddAwards").Close(); });
}

// The extra awards come first and the floor's ordinary awards follow in the same list; without an
// entry the list is emptied, so nothing remains from an earlier floor.
void TrialAddAwardsView::ShowIndexCallBack(int) {
  std::vector<Award> awards;
  if (entry_ && entry_->cfg) {
    awards = entry_->cfg->addwards;
    awards.insert(awards.end(), entry_->cfg->awards.begin(), entry_->cfg->awards.end());
  }
  ui_->awards.SetAwards(awards);
}

void TrialAddAwardsView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void TrialAddAwardsView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- The win

struct TrialWinView::Ui {
  AwardList awards;
};

TrialWinView::TrialWinView() : BaseView(ViewDef("TrialWin")) {
  SetModal(true);
  texture_path_list_ = {ResPath::GetExperiment.Atlas()};
  config_tab_ = {{"trial_ui_cfg", 5}};
}

TrialWinView::~TrialWinView() = default;

void TrialWinView::LoadCallBack() {
  ui_->awards.Create(Ph("ph_award_list"), {.interval = 10, .center = true});
  OnClick("layout_receive", [this] { OnReceive(); });
  OnClick("layout_continue", [this] { OnContinue(); });
}

// When the time runs out the dialog acts as if continue had been pressed.
void TrialWinView::ShowIndexCallBack(int) {
  countdown_.Start(
      [this](int seconds) {
        // A tick may arrive when the view is not open or its nodes are not loaded, and then there
        // is no label to write to.
        if (IsOpen() && IsLoaded()) SetText("text_time", Seconds(seconds));
      },
      [this] { OnContinue(); });
  FlushView();
}

// The dialog opens after progress has risen, so the current row is the floor just passed and the
// one before it gives the old hourly rates. At progress 12, the old column shows row 11 and the
// new column row 12, whose awards are listed as well.
void TrialWinView::FlushView() {
  const TrialTable& table = Config(TrialConfig);
  const int progress = ExperimentData::GetProgress();
  const TrialTable::Floor* now = table.Row(progress);
  ui_->awards.SetAwards(now ? now->awards : std::vector<Award>());
  const std::array<TrialHourly, 4> before = TrialHourlyLines(table.Row(progress - 1));
  const std::array<TrialHourly, 4> after = TrialHourlyLines(now);
  for (int i = 1; i <= 4; ++i) {
    const std::string n = std::to_string(i);
    const size_t at = static_cast<size_t>(i - 1);
    SetText("text_old_" + n, CommonDataManager::ConverMoney(before[at].amount));
    SetRichText("rich_new_" + n,
                Format(Language::Experiment::Trial::PerHourRich, COLORSTR::GREEN,
                       CommonDataManager::ConverMoney(after[at].amount)),
                20, ToColor("e4ddba").value_or(COLOR3B::OLIVE));
    XUI::RichTextSetRight(Get<XRichText>("rich_new_" + n));
    ShowIcon(*this, "img_icon_" + n, after[at].item_id);
  }
}

// Only asks to leave the dungeon and closes; no separate claim is sent for the awards on display.
void TrialWinView::OnReceive() {
  FubenCtrl::OutFubenReq(FubenData::Instance().GetFubenId());
  ViewDef("TrialWin").Close();
}

// Serves both the button and the end of the countdown. The next floor is requested only when it
// plays in the scene the role is standing in; otherwise the dialog just closes.
void TrialWinView::OnContinue() {
  // Stopped first, so that a press on the button cannot be followed by a second run from the
  // timer.
  countdown_.Stop();
  const TrialTable::Floor* next = Config(TrialConfig).Row(ExperimentData::GetProgress() + 1);
  // Past the last floor there is no row, and 0 stands for no scene.
  const int scene = next ? next->sceneid : 0;
  if (scene == GameVoManager::Instance().GetMainRoleVo().scene_id) {
    // An empty text means the next floor's conditions are met. Otherwise the role leaves the
    // dungeon, and the text tells the player what is lacking.
    const std::string unmet = TrialUnmetText(next);
    if (unmet.empty()) {
      ExperimentCtrl::SendChallengeTrialReq();
    } else {
      FubenCtrl::OutFubenReq(FubenData::Instance().GetFubenId());
      SysMsgCtrl::FloatingTopRightText(unmet);
    }
  }
  ViewDef("TrialWin").Close();
}

void TrialWinView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void TrialWinView::CloseCallBack() {
  // Without this, a dialog closed by hand would still run OnContinue when the time was up and
  // could send a challenge.
  countdown_.Stop();
  AudioManager::Instance().PlayOpenCloseUiEffect();
}

// --- The loss

class TrialLoseView::Item : public Render<Way> {
 protected:
  void OnFlush(const Way& way) override {
    SetImage("img_icon", ResPath::GetMainUiImg(way.icon));
    Get("img_icon")->setScale(0.8f);
    SetText("text_name", way.name);
  }
  // The rows work as buttons, so a chosen one gets no lasting highlight.
  NodePtr CreateSelectEffect() override { return nullptr; }
};

struct TrialLoseView::Ui {
  GridScroll<Item> list;
};

TrialLoseView::TrialLoseView() : BaseView(ViewDef("TrialLose")) {
  SetModal(true);
  texture_path_list_ = {ResPath::GetExperiment.Atlas(), ResPath::GetMainUiImg.Atlas()};
  config_tab_ = {{"trial_ui_cfg", 6}};
}

TrialLoseView::~TrialLoseView() = default;

// Suggests windows where the player can grow stronger. The first row offers the first charge until
// all its rewards are taken and the daily charge afterwards; while the charge data does not exist,
// the rewards count as not taken.
std::vector<TrialLoseView::Way> TrialLoseView::Ways() {
  const ChargeRewardData* charge = ChargeRewardData::Find();
  const bool all_taken = charge && charge->GetFirstChargeIsAllGet();
  std::vector<Way> ways = {all_taken ? Way{Language::Experiment::Trial::DailyCharge, "Investment", "icon_11_img"}
                                     : Way{Language::Experiment::Trial::FirstCharge, "ChargeFirst", "icon_18_img"},
                           {Language::Experiment::Trial::RexueEquip, "Role#RoleInfoList#Rexue", "icon_12_img"},
                           {Language::Experiment::Trial::BossCut, "QieGeView", "icon_22_img"}};
  // A row whose window this game lacks (the boss cutting) would open nothing.
  std::erase_if(ways, [](const Way& way) { return !IsViewWritten(way.link); });
  return ways;
}

void TrialLoseView::LoadCallBack() {
  const Placeholder& row = Ph("ph_list_item");
  // The placeholder gives each row its layout and height; a row 60 high makes a line step of 60 +
  // 10 = 70.
  ui_->list.Create(Ph("ph_list"), {.row = row.record, .line_dis = row.h + 10});
  ui_->list.SetSelectCallBack([](Item& item) {
    // An item may hold no data, and a tap on it is then ignored.
    if (item.GetData()) ListSelect(*item.GetData());
  });
  OnClick("layout_exit", [] { OnExit(); });
}

// The rows are worked out afresh on each showing, because the charge state may have changed since
// the last loss. The list then returns to the top, as the view keeps its scroll position
// otherwise.
void TrialLoseView::ShowIndexCallBack(int) {
  countdown_.Start(
      [this](int seconds) {
        if (IsOpen() && IsLoaded()) SetText("text_time", Seconds(seconds));
      },
      [] { ViewDef("TrialLose").Close(); });
  ui_->list.SetDataList(Ways());
  ui_->list.JumpToTop();
}

// The link is a path of window names, with # between a window and its pages. Nothing here closes
// the loss dialog or stops its countdown.
void TrialLoseView::ListSelect(const Way& way) { ViewManager::Instance().OpenViewByStr(way.link); }

void TrialLoseView::OnExit() { ViewDef("TrialLose").Close(); }

void TrialLoseView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void TrialLoseView::CloseCallBack() {
  // Stops the timer however the dialog was closed, so an old countdown cannot close the next loss
  // dialog early.
  countdown_.Stop();
  AudioManager::Instance().PlayOpenCloseUiEffect();
}

// --- The practice earnings

TrialTipView::TrialTipView() : BaseView(ViewDef("TrialTip")) {
  SetModal(true);
  SetIsAnyClickClose(true);
  texture_path_list_ = {ResPath::GetExperiment.Atlas()};
  config_tab_ = {{"trial_ui_cfg", 8}};
}

TrialTipView::~TrialTipView() = default;

void TrialTipView::LoadCallBack() {
  OnClick("btn_ok", [] { ViewDef("TrialTip").Close(); });
  // Keeps the totals current while the dialog is open, since a new record can arrive at any moment
  // after loading.
  AddEvent(ExperimentData::Instance(), ExperimentData::TRIAL_DATA_CHANGE,
           [this](const TrialRecord& record) { FlushEarnings(record); });
}

// Sets what depends on progress and noble level, the icons and the tip; the totals and the time
// are left to FlushEarnings, which a new record also triggers.
void TrialTipView::ShowIndexCallBack(int) {
  const TrialTable::Floor* row = TrialRowOrFirst(ExperimentData::GetProgress());
  const bool icons = TrialHasEarnings(row);
  const std::array<TrialHourly, 4> lines = TrialHourlyLines(row);
  for (int i = 1; i <= 4; ++i) {
    const std::string name = "img_icon_" + std::to_string(i);
    // Set in both cases, so icons hidden on one showing come back on a later one.
    SetShown(name, icons);
    if (icons) ShowIcon(*this, name, lines[static_cast<size_t>(i - 1)].item_id);
  }
  FlushEarnings(ExperimentData::Instance().GetTrialData());
  const int noble = ZsVipData::GetZsVipLv();
  SetText("text_noble", std::string(Language::Experiment::Trial::NobleName) + " " + std::to_string(noble));
  const TrialTable::Noble* row_of_noble = Config(TrialConfig).NobleRow(noble);
  // The allowance is kept in seconds and shown in whole hours, rounded down: 12600 / 3600 gives 3.
  // A noble level without a row shows 0.
  SetRichText("rich_tip",
              Format(Language::Experiment::Trial::TrialTipRich, COLORSTR::ORANGE,
                     row_of_noble ? row_of_noble->gjtime / 3600 : 0),
              16, COLOR3B::OLIVE);
  XUI::RichTextSetCenter(Get<XRichText>("rich_tip"));
}

// Reached from the showing and from the data event; before the nodes are loaded it does nothing,
// and the showing fills them in later.
void TrialTipView::FlushEarnings(const TrialRecord& record) {
  if (!IsLoaded()) return;
  for (int i = 1; i <= 4; ++i) {
    SetText("text_total_" + std::to_string(i), std::string(Language::Experiment::Trial::GjAwardsTitle[i - 1]) +
                                                   Language::Experiment::Trial::Colon +
                                                   std::to_string(record.Earning(i)));
  }
  SetText("text_time", Language::Experiment::Trial::PracticeTime +
                           TimeUtil::FormatSecond2Str(static_cast<double>(record.all_hang_up_times)));
}

void TrialTipView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// Every close claims what has accumulated, even nothing.
void TrialTipView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // The claim hangs on the close itself, so the OK button and a click elsewhere need no request of
  // their own.
  ExperimentCtrl::SendReceiveTrialAwardsReq();
}

}  // namespace tavo
