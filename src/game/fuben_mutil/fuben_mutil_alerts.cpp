// The team dungeon's member list, to look at a team or to get ready and enter, and the floor's progress alert.
#include "base/format.h"
#include "base/timer_quest.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/fuben_mutil/fuben_mutil_strings.h"
#include "game/fuben_mutil/fuben_mutil_views.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

namespace Text = Language::FubenMutil;
constexpr auto kTeam = FubenMutilType::Team;
constexpr int kLeastReady = 2;
constexpr int kAboveLayout = 50;  // the layout's own nodes stand in the order of their records

// A member, with what its row needs to know of the list.
struct MenberRow {
  MenberInfo menber;
  bool is_my_team = false;  // the main role leads the team
  MenberOpenType open_type = MenberOpenType::LOOK_MENBER;
  FubenMutilType fuben_type = kTeam;
  int fuben_id = 0;
  int team_id = 0;
};

class MenberItemRender : public Render<MenberRow> {
  void CreateChildCallBack() override {
    OnClick("btn_out", [this] {
      if (!GetData()) return;
      const MenberRow& row = *GetData();
      // The request is built from the row's own copy of the ids, so it needs nothing from the
      // alert around it.
      FubenMutilCtrl::SendOutMenberRequest(row.fuben_type, row.fuben_id, row.menber.id);
    });
  }
  void OnFlush(const MenberRow& row) override {
    SetText("lbl_name", row.menber.name);
    SetText("lbl_info", Text::MenberTypes[row.menber.is_leader == 1 ? 0 : 1]);
    const bool looking = row.open_type == MenberOpenType::LOOK_MENBER;
    // A leader can send others out while looking at the team, but gets no such button on their own
    // row. In the entering mode the ready state is shown and the button is hidden.
    SetShown("btn_out", looking && row.is_my_team && row.menber.is_leader != 1);
    SetShown("lbl_ready", !looking);
    const bool ready = row.menber.is_ready == 1;
    SetText("lbl_ready", Text::MenberStateText[ready ? 1 : 0], ready ? COLOR3B::GREEN : COLOR3B::RED);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// A countdown starts with the layout's own empty line, not with the last one's final second.
void ClearCountdownText(XuiBaseView& view) {
  if (const auto label = view.FindNode<XText>("lbl_cutdown")) label->setString("");
}

// The floor of the current scene, 1 outside the dungeon.
int CurFloor() { return FubenMutilData::GetLayerByCurScene(); }

}  // namespace

// --- The member list

struct MenberListAlert::Ui {
  ListView<MenberItemRender> menber_list_view;
};

MenberListAlert::MenberListAlert() {
  config_tab_ = {{"fuben_mutil_ui_cfg", 2}};
  texture_path_list_ = {ResPath::GetFuben.Atlas()};
  is_modal_ = true;
}

MenberListAlert::~MenberListAlert() = default;

// Closing clears these values, so they must be set again for each opening. Setting them draws
// nothing by itself.
void MenberListAlert::SetTeamInfo(FubenMutilType kind, int fuben_id, int fuben_layer, int team_id) {
  fuben_type_ = kind;
  fuben_id_ = fuben_id;
  fuben_layer_ = fuben_layer;
  team_id_ = team_id;
}

void MenberListAlert::LoadCallBack() {
  const NodePtr holder = Get("layout_menber_alert");
  ui_->menber_list_view.Create(Ph("ph_menber_list"), {.row = Ph("ph_menber_item").record, .interval = 0});
  ui_->menber_list_view.JumpToTop();
  OnClick("btn_enter", [this] { OnClickEnter(); });
  FubenTeamData& teams = FubenTeamData::Instance();
  AddEvent(teams, FubenTeamData::FLUSH_TEAM_DATA, [this] { Redraw(); });
  AddEvent(teams, FubenTeamData::FLUSH_ROLE_MODEL, [this] { Redraw(); });
  AddEvent(teams, FubenTeamData::FLUSH_ALERT_STATE, [this](int team_id) {
    // Only a list that is waiting to enter closes, and only for its own team. An empty team_id_
    // equals no id, so a list without a team stays open.
    if (open_type_ == OpenType::ENTER_FUBEN && team_id_ == team_id) Close();
  });
}

void MenberListAlert::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  if (open_type_ == OpenType::ENTER_FUBEN) StartCountdown();
}

void MenberListAlert::StartCountdown() {
  left_secs_ = kSeconds;
  ClearCountdownText(*this);
  cutdown_timer_ = GlobalTimerQuest().AddTimesTimer([this] { Tick(); }, 1, kSeconds);
}

// Lets go of the running timer before starting another, so that ticks of the old one do not eat
// into the new count. In the looking mode no countdown follows.
void MenberListAlert::Restart() {
  cutdown_timer_ = {};
  if (open_type_ == OpenType::ENTER_FUBEN) StartCountdown();
  Redraw();
}

void MenberListAlert::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  cutdown_timer_ = {};
  // Back to plain looking, so a later opening does not start a countdown unless the entering mode
  // is set again.
  open_type_ = OpenType::LOOK_MENBER;
  fuben_type_.reset();
  fuben_id_.reset();
  fuben_layer_.reset();
  team_id_.reset();
}

void MenberListAlert::Redraw() {
  // The data events and Restart both lead here, and the widgets exist only once the view is
  // loaded.
  if (!IsLoaded()) return;
  SetText("lbl_title", Text::MenListAlertTitles[0]);
  // The title is already set by now. If any of the four values is missing, the rows and the button
  // stay as they were.
  if (!fuben_type_ || !fuben_id_ || !fuben_layer_ || !team_id_) return;
  FubenTeamData& teams = FubenTeamData::Instance();
  const bool leader = teams.IsLeaderForMe(*fuben_type_, *fuben_layer_, *team_id_);
  std::vector<MenberRow> rows;
  for (const MenberInfo& menber : teams.GetTeamDetailInfo(*fuben_type_, *fuben_layer_, *team_id_)) {
    rows.push_back({.menber = menber,
                    .is_my_team = leader,
                    .open_type = open_type_,
                    .fuben_type = *fuben_type_,
                    .fuben_id = *fuben_id_,
                    .team_id = *team_id_});
  }
  ui_->menber_list_view.SetDataList(std::move(rows));
  FlushButton();
}

void MenberListAlert::FlushButton() {
  const bool entering = open_type_ == OpenType::ENTER_FUBEN;
  const bool leader = fuben_type_ && fuben_layer_ && team_id_ &&
                      FubenTeamData::Instance().IsLeaderForMe(*fuben_type_, *fuben_layer_, *team_id_);
  // Text 2 is for looking, text 0 for a leader about to enter and text 1 for another member.
  // OnClickEnter decides by comparing the label, so the three texts must differ from one another.
  const char* label = !entering ? Text::EnterBtnText[2] : leader ? Text::EnterBtnText[0] : Text::EnterBtnText[1];
  const auto button = Get<XButton>("btn_enter");
  button->setTitleText(label);
  SetShown("lbl_cutdown", entering);
  // Disabled in one case only: a member who is not the leader and has already reported ready. The
  // leader's button stays enabled even with too few ready, and the tap then brings a reminder.
  button->setEnabled(!(entering && !leader && FubenMutilData::Instance().IsReadyForMe()));
}

void MenberListAlert::OnClickEnter() {
  const std::string label = Get<XButton>("btn_enter")->getTitleText();
  if (label == Text::EnterBtnText[2]) return Close();
  if (!fuben_type_ || !fuben_id_ || !fuben_layer_ || !team_id_) return;
  if (label == Text::EnterBtnText[1]) {
    return FubenMutilCtrl::SendPreEnterFuben(*fuben_type_, *fuben_id_, *team_id_, *fuben_layer_);
  }
  FubenTeamData& teams = FubenTeamData::Instance();
  // With one member ready the leader gets the reminder and the list stays open; with two the
  // request goes out and the list closes.
  if (teams.GetReadyCount(*fuben_type_, *fuben_id_, *fuben_layer_, *team_id_) >= kLeastReady &&
      teams.IsLeaderForMe(*fuben_type_, *fuben_layer_, *team_id_)) {
    FubenMutilCtrl::SendEnterFuben(*fuben_type_, *fuben_layer_);
    return Close();
  }
  SysMsgCtrl::ErrorRemind(Text::EnterFubenCond[1]);
}

void MenberListAlert::Tick() {
  // Counts down before writing, so from 10 the first tick shows 9 and the last shows 0, and that
  // same tick goes on to enter.
  --left_secs_;
  SetText("lbl_cutdown", Format(Text::EnterCutdownText, std::max(left_secs_, 0)));
  if (left_secs_ > 0) return;
  cutdown_timer_ = {};
  EnterIfReady(true);
}

void MenberListAlert::EnterIfReady(bool) {
  // The team may be gone by now: then there is nothing to enter, and the list simply closes.
  if (fuben_type_ && fuben_id_ && fuben_layer_ && team_id_) {
    FubenTeamData& teams = FubenTeamData::Instance();
    // The countdown runs out for every member with the list open, but only the leader sends the
    // request. With fewer than two ready the reminder appears instead, and unlike after a leader's
    // tap the list closes in either case.
    if (teams.GetReadyCount(*fuben_type_, *fuben_id_, *fuben_layer_, *team_id_) >= kLeastReady) {
      if (teams.IsLeaderForMe(*fuben_type_, *fuben_layer_, *team_id_)) {
        FubenMutilCtrl::SendEnterFuben(*fuben_type_, *fuben_layer_);
      }
    } else {
      SysMsgCtrl::ErrorRemind(Text::EnterFubenCond[1]);
    }
  }
  Close();
}

// --- The floor's progress

struct FubenActiveAlert::Ui {
  std::shared_ptr<XLoadingBar> bar;
  std::shared_ptr<XText> bar_label;
  CellList<BaseCell> awards;
};

FubenActiveAlert::FubenActiveAlert() {
  config_tab_ = {{"fuben_mutil_ui_cfg", 2}};
  texture_path_list_ = {ResPath::GetFuben.Atlas()};
  is_modal_ = true;
}

FubenActiveAlert::~FubenActiveAlert() = default;

void FubenActiveAlert::LoadCallBack() {
  // The layout is the one the member list uses, so the member part is hidden and the progress
  // nodes are added in code.
  SetShown("layout_menber_alert", false);
  SetText("lbl_title", Text::ProgressActivedText[0]);
  const NodePtr root = Get("layout_mutil_alert");
  const Size size = root->getContentSize();
  const Vec2 centre = size.Center();
  root->addChild(XUI::CreateText(centre + Vec2{0, 110}, {size.width - 60, 34}, TextHAlignment::Center,
                                 Text::ProgressActivedText[1], 24, COLOR3B::G_W, TextVAlignment::Center),
                 kAboveLayout);
  ui_->bar = root->addChild(
      XUI::CreateLoadingBar(centre + Vec2{0, 60}, ResPath::GetCommon("prog_hp"), ResPath::GetCommon("prog_bg")),
      kAboveLayout);
  ui_->bar->setPercent(0);
  // A child of the bar, placed at the centre of the bar's own size, so it stays on the bar
  // wherever that is moved.
  ui_->bar_label =
      ui_->bar->addChild(XUI::CreateText(ui_->bar->getContentSize().Center(), {200, 24}, TextHAlignment::Center, "", 18,
                                         COLOR3B::WHITE, TextVAlignment::Center));
  ui_->bar_label->setName("lbl_progress");
  AddName("lbl_progress", ui_->bar_label);
  ui_->awards.Create(Ph("ph_award_row"), {.center = true});
  Get<XButton>("btn_enter")->setTitleText(Text::CreateTeamBtnText[2]);
  OnClick("btn_enter", [this] { OnClickEnter(); });
}

void FubenActiveAlert::OpenCallBack() {
  ClearCountdownText(*this);
  // A count of 0 or less leaves the alert open without a timer, to be closed by other means than
  // the countdown.
  timer_ = cutdown_secs_ > 0 ? GlobalTimerQuest().AddTimesTimer([this] { Tick(); }, 1, cutdown_secs_) : Handle{};
}

void FubenActiveAlert::Tick() {
  // Writes before counting down, the other way round from the member list: from 3 it shows 3, 2
  // and 1, and the tick that shows 1 also claims and closes, so 0 does not appear.
  SetText("lbl_cutdown", Format(Text::EnterCutdownText, cutdown_secs_));
  if (--cutdown_secs_ > 0) return;
  timer_ = {};
  ClaimFloor();
  Close();
}

void FubenActiveAlert::ClaimFloor() {
  const FubenTeamInfo* mine = FubenTeamData::Instance().GetMyTeamInfo(kTeam, 1);
  // Leadership is judged by name. A player without a team, or one who does not lead it, ends here
  // silently, which lets the timer call this for any member.
  if (!mine || mine->leader_name != FubenTeamData::MyName()) return;
  const int floor = CurFloor();
  if (FubenMutilData::Instance().GetCurKilledNum() >= FubenMutilData::GetNeedKilledNum(kTeam, floor)) {
    // From floor 2 the request carries 2 and 3, the current floor and the next. Below the needed
    // number of kills nothing is sent.
    FubenMutilCtrl::SendGetFubenAwardReq(kTeam, floor, floor + 1);
  }
}

void FubenActiveAlert::OnClickEnter() {
  const FubenTeamInfo* mine = FubenTeamData::Instance().GetMyTeamInfo(kTeam, 1);
  if (!mine) return;
  // Another member gets a reminder and the alert stays open. For the leader it closes even when
  // ClaimFloor sent nothing for want of kills.
  if (mine->leader_name != FubenTeamData::MyName()) return SysMsgCtrl::ErrorRemind(Text::EnterFubenCond[2]);
  ClaimFloor();
  Close();
}

void FubenActiveAlert::OnFlush(const FlushParams&) {
  if (!current_ || !max_) return;
  // 30 of 40 gives 75 percent. 50 of 40 stops the bar at 100 while the label still reads 50/40,
  // and a maximum of 0 leaves the bar empty.
  ui_->bar->setPercent(*max_ > 0 ? std::min(*current_ * 100.0 / *max_, 100.0) : 0);
  ui_->bar_label->setString(Format("%s/%s", *current_, *max_));
  std::vector<Award> awards = FubenMutilData::GetFubenRealAwardList(kTeam, CurFloor());
  ui_->awards.SetAwards(awards);
}

}  // namespace tavo
