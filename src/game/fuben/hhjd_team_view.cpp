// The forbidden area's teams: join one, join the first with room, or found one.
#include "base/format.h"
#include "engine/widgets/x_loading_bar.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_strings.h"
#include "game/fuben/fuben_views.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr auto kHhjd = FubenMutilType::Hhjd;

void Join(int team_id) { FubenMutilCtrl::SendJoinTeamRequest(kHhjd, FubenMutilId::Hhjd1(), team_id, kHhjd1Layer); }

class HhjdTeamItemRender : public Render<FubenTeamInfo> {
  void CreateChildCallBack() override {
    SetText("lbl_team_count", "0/0", COLOR3B::OLIVE);
    OnClick("btn_join", [this] {
      if (GetData()) Join(GetData()->team_id);
    });
  }
  void OnFlush(const FubenTeamInfo& team) override {
    const int most = FubenData::GetHhjdFbMaxNumber();
    // A leader's name is the player's own choosing: plain text, never markup.
    SetText("lbl_leader_name", team.leader_name, COLOR3B::OLIVE);
    SetText("lbl_team_count", Format("%d/%d", team.menber_count, most), COLOR3B::OLIVE);
    // Two members of at most five give 40 percent. More members than the maximum stop at 100, and
    // a maximum of 0 gives an empty bar instead of a division by zero.
    Get<XLoadingBar>("prog_count")->setPercent(most > 0 ? std::min(team.menber_count * 100.0 / most, 100.0) : 0);
    // State 0 is the one that can be joined; any other shows the fighting text on a disabled
    // button.
    const bool open = team.state == 0;
    const auto button = Get<XButton>("btn_join");
    button->setTitleText(open ? Language::Fuben::JoinText : Language::Fuben::FightingText);
    button->setEnabled(open);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

struct HhjdTeamView::Ui {
  ListView<HhjdTeamItemRender> list;
};

HhjdTeamView::HhjdTeamView() : BaseView(ViewDef("HhjdTeam")) {
  config_tab_ = {{"fuben_child_view_ui_cfg", 2}};
  SetModal(true);
  SetIsAnyClickClose(true);
}

// Defined here and not in the header, because Ui is a complete type only from this point on.
HhjdTeamView::~HhjdTeamView() = default;

void HhjdTeamView::LoadCallBack() {
  SetRichText("rich_title", Language::Fuben::HhjdTeamTitle, 24, COLOR3B::ORANGE);
  ui_->list.Create(Ph("ph_team_list"), {.row = Ph("ph_team_item").record, .interval = 1, .margin = 2});
  ui_->list.GetView()->setLocalZOrder(100);
  OnClick("btn_quick_match", [] { OnClickQuickMatch(); });
  OnClick("btn_create_team", [] { FubenMutilCtrl::SendCreateTeam(kHhjd, FubenMutilId::Hhjd1()); });
  AddEvent(FubenTeamData::Instance(), FubenTeamData::FLUSH_HHJD_DATA, [this] { OnFlushTeam(); });
}

void HhjdTeamView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // The rows are drawn when FLUSH_HHJD_DATA fires, not here. The 1 sent next has its counterpart
  // in the 2 sent on closing.
  FubenMutilCtrl::SendGetFubenTeamInfo(kHhjd, FubenMutilId::Hhjd1());
  FubenMutilCtrl::SendOpenFubenMutilView(1);
}

void HhjdTeamView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  FubenMutilCtrl::SendOpenFubenMutilView(2);
}

void HhjdTeamView::OnFlushTeam() {
  // The data event can fire while the view is closed or before LoadCallBack has created the list,
  // so both are checked.
  if (IsOpen() && IsLoaded()) ui_->list.SetDataList(FubenData::GetHhjdFbTeamListData());
}

void HhjdTeamView::OnClickQuickMatch() {
  const int most = FubenData::GetHhjdFbMaxNumber();
  for (const FubenTeamInfo& team : FubenData::GetHhjdFbTeamListData()) {
    // The first match in list order wins, not the fullest team. With a maximum of five, an open
    // team of five and a fighting team of three are passed over for an open team of four behind
    // them.
    if (team.state == 0 && team.menber_count < most) return Join(team.team_id);
  }
  // Reached when no team has room; the player is told so, and no team is founded in their place.
  SysMsgCtrl::FloatingTopRightText(Language::Fuben::NoTeam);
}

}  // namespace tavo
