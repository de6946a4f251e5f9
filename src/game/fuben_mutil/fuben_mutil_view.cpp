// The team dungeon's lobby window: the forming teams of floor 1, the create and start button, invitations, the
// entries left, the level needed and the dungeon's awards.
#include "base/format.h"
#include "game/common/color.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/res_path.h"
#include "game/fuben_mutil/fuben_mutil_strings.h"
#include "game/fuben_mutil/fuben_mutil_views.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/list_kit.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

namespace Text = Language::FubenMutil;
constexpr auto kTeam = FubenMutilType::Team;
constexpr int kFloor = 1;
constexpr int kShownLimit = 5;  // the window's team size, whatever the server's
constexpr int kLeast = 2;       // members needed to start

// Both the button's caption and its click ask this. The click asks anew, so a press follows the
// state at that moment, not the caption last drawn.
bool LeadsTeam() { return FubenTeamData::Instance().IsMyCreatedTeam(kTeam, kFloor); }

// A filler row past the end of the list has no team.
class FubenMutilTeamItem : public Render<std::optional<FubenTeamInfo>> {
  void CreateChildCallBack() override {
    Get<XButton>("btn_join")->setTitleText("");
    OnClick("btn_join", [this] { OnAction(); });
    // The count label doubles as a button: touching it opens the member list of this row's team in
    // look mode.
    Get("lbl_team_count")->setTouchEnabled(true);
    OnClick("lbl_team_count", [this] {
      // The handler is set once, while the row's data changes under it, so each press has to check
      // that a team is there at all.
      if (!HasData()) return;
      const FubenTeamInfo& team = **GetData();
      FubenMutilCtrl::OpenMenListAlert(kTeam, FubenMutilId::Team(), team.fuben_layer, team.team_id,
                                       MenberOpenType::LOOK_MENBER);
    });
  }

  void OnFlush(const std::optional<FubenTeamInfo>& row) override {
    Get("img9_bg")->setColor(StripeColor(GetIndex() + 1));
    // A filler row keeps its stripe but hides all that belongs to a team, so reused nodes don't
    // show the text of an earlier one.
    for (const char* name : {"btn_join", "lbl_leader_name", "lbl_team_count"}) SetShown(name, row.has_value());
    if (!row) return;
    const int relation = Relation(*row);
    // The relation picks both colour and caption: 0 gives olive and "加入", 1 gives grey and "退出", 2
    // gives grey and "解散".
    const Color3B color = relation == 0 ? COLOR3B::OLIVE : COLOR3B::GRAY;
    SetText("lbl_leader_name", row->leader_name, color);
    // The second number is the constant above and not a field of the team: three members read
    // "3/5".
    SetText("lbl_team_count", Format(Text::TeamCount, row->menber_count, kShownLimit), color);
    Get<XButton>("btn_join")->setTitleText(Text::JoinBtnText[relation]);
  }

  void OnFlushEmpty() override {
    Get("img9_bg")->setColor(StripeColor(GetIndex() + 1));
    for (const char* name : {"btn_join", "lbl_leader_name", "lbl_team_count"}) SetShown(name, false);
  }

  // Two things can be absent: the data pointer, and the team inside the optional it points to. The
  // double dereference in the click handlers relies on both being tested here.
  bool HasData() const override { return GetData() && GetData()->has_value(); }

  // 2 leads it, 1 is in it, 0 neither.
  static int Relation(const FubenTeamInfo& team) {
    // Leading is tested before membership, because a leader who also stands in the member list
    // would otherwise be offered to leave instead of to dissolve.
    if (team.leader_name == FubenTeamData::MyName()) return 2;
    const bool member = FubenTeamData::Instance().IsContainByName(FubenTeamData::MyName(), kTeam, FubenMutilId::Team(),
                                                                  team.fuben_layer, team.team_id);
    return member ? 1 : 0;
  }

  void OnAction() {
    if (!HasData()) return;
    const FubenTeamInfo team = **GetData();  // the answer may redraw this row
    // The relation is worked out again at the press, so the request fits the present state even if
    // the caption was drawn before it changed.
    switch (Relation(team)) {
      case 2: return FubenMutilCtrl::SendDissolveTeam(kTeam, FubenMutilId::Team(), team.team_id);
      case 1: return FubenMutilCtrl::SendExitTeamRequest(kTeam, FubenMutilId::Team(), team.team_id);
      default: return FubenMutilCtrl::SendJoinTeamRequest(kTeam, FubenMutilId::Team(), team.team_id, team.fuben_layer);
    }
  }
};

}  // namespace

struct FubenMutilView::Ui {
  ListView<FubenMutilTeamItem> team_list_view;
  CellList<BaseCell> award_cell_list;
};

FubenMutilView::FubenMutilView() : BaseView(ViewDef("FubenMulti")) {
  UseCommonFrame(ResPath::GetWord("word_fuben_multi"));
  config_tab_.push_back({"fuben_mutil_ui_cfg", 1});
  texture_path_list_ = {ResPath::GetFuben.Atlas()};
  SetModal(true);
  SetBackRenderTexture(true);
}

// Defined here, where Ui is a complete type; the header only declares it.
FubenMutilView::~FubenMutilView() = default;

void FubenMutilView::LoadCallBack() {
  const Placeholder& row = Ph("ph_team_item");
  ui_->team_list_view.Create(Ph("ph_team_list"), {.row = row.record, .interval = 2, .margin = 2});
  ui_->team_list_view.SetAutoSupply(true);
  ui_->team_list_view.SetSelectCallBack([this](FubenMutilTeamItem& item) { OnSelect(item.GetIndex()); });

  const NodePtr content = Get("layout_fuben_mutil");
  // The pairs stand in the order of LinkTexts: index 0 is the guild text with message id 2, index
  // 1 the server-wide text with id 1. Reordering one list alone would send the wrong invitation.
  const std::pair<const Placeholder*, int> links[] = {{&Ph("ph_link_guild"), 2}, {&Ph("ph_link_server"), 1}};
  for (size_t i = 0; i < std::size(links); ++i) {
    const auto link = RichTextUtil::CreateLinkText(Text::LinkTexts[i], 20, COLOR3B::GREEN);
    links[i].first->Add(link);
    // The click below is wired by name, so the new node needs its name and its entry among the
    // window's nodes first.
    link->setName(i == 0 ? "link_invite_guild" : "link_invite_server");
    AddName(link->getName(), link);
    // Copied so that the handler owns its value; the links array is gone once loading ends.
    const int msg_id = links[i].second;
    OnClick(link->getName(), [msg_id] { FubenMutilCtrl::SendInvateFuben(kTeam, msg_id); });
  }
  ui_->award_cell_list.Create(Ph("ph_award_cell"), {.center = true});
  ui_->award_cell_list.SetAwards(FubenMutilData::GetFubenPannelAwardList(kTeam));
  OnClick("btn_create_team", [this] { OnClickCreate(); });

  FubenMutilData& data = FubenMutilData::Instance();
  FubenTeamData& teams = FubenTeamData::Instance();
  AddEvent(data, FubenMutilData::LEFT_ENTER_TIMES, [this] { FlushDesc(); });
  AddEvent(teams, FubenTeamData::FLUSH_MUTIL_DATA, [this] { FlushAll(); });
  AddEvent(teams, FubenTeamData::FLUSH_TEAM_DATA, [this] { FlushTeamList(); });
  // Until a team's members come, a member's own row would still offer to join.
  AddEvent(teams, FubenTeamData::FLUSH_ROLE_MODEL, [this] { FlushTeamList(); });
  // The removed team may be the role's own, in which case the button has to turn from start back
  // to create.
  AddEvent(teams, FubenTeamData::REMOVE_TEAM_DATA, [this] {
    FlushTeamList();
    FlushCreateBtn();
  });
  AddEvent(teams, FubenTeamData::CREATE_TEAM_DATA, [this] { FlushCreateBtn(); });
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [](int scene_id, int, int fb_id) {
    // Both the dungeon and the scene must match, so loading some other scene leaves the window
    // open.
    if (fb_id == FubenMutilId::Team() && scene_id == FubenMutilSceneId::Team()) ViewDef("FubenMulti").Close();
  });
}

// The window is drawn from the data at hand; the answers to these requests come later and redraw
// it through the events added in LoadCallBack. The 1 sent here is paired with the 2 sent on
// closing.
void FubenMutilView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  FubenMutilCtrl::SendGetFubenTeamInfo(kTeam, FubenMutilId::Team());
  FubenMutilCtrl::SendGetFubenEnterTimes(kTeam);
  FubenMutilCtrl::SendOpenFubenMutilView(1);
}

void FubenMutilView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  FubenMutilCtrl::SendOpenFubenMutilView(2);
  // Forgetting the row makes the next opening start at the first one.
  cur_select_index_.reset();
}

void FubenMutilView::FlushAll() {
  // FlushDesc and FlushCreateBtn have no such check of their own: they are reached from here or
  // from handlers that are added only while loading.
  if (!IsLoaded()) return;
  FlushDesc();
  FlushCreateBtn();
  FlushTeamList();
}

void FubenMutilView::FlushDesc() {
  const int most = FubenMutilData::GetFubenMaxEnterTimes(kTeam);
  // Held at 0, so a used count above the most, such as 4 of 3, reads as none left. At 0 the number
  // is red, otherwise green.
  const int left = std::max(most - FubenMutilData::Instance().GetFubenUsedTimes(kTeam), 0);
  SetRichText("rich_desc", Format(Text::PannelDesc, left == 0 ? "ff0000" : "00ff00", left, most), 18);
  if (const auto rich = FindNode<XRichText>("rich_desc")) rich->setVerticalSpace(5);
}

void FubenMutilView::FlushCreateBtn() {
  Get<XButton>("btn_create_team")->setTitleText(Text::CreateTeamBtnText[LeadsTeam() ? 1 : 0]);
  const int level = FubenMutilData::GetFubenLimitLevel(kTeam, kFloor);
  // A level equal to the limit counts as reached. The result only colours the label.
  const bool reached = level <= RoleData::Instance().GetAttr(OBJ_ATTR::PROP_ACTOR_ONCE_MAX_LEVEL);
  SetText("lbl_cond", Format(Text::LimitConds[0], level), reached ? COLOR3B::GREEN : COLOR3B::RED);
}

// Selection is kept by position and not by team id: it is cancelled, the rows are replaced and the
// same index is selected again. When an earlier team goes, that index therefore means the team
// that moved up.
void FubenMutilView::FlushTeamList() {
  if (!IsLoaded()) return;
  ui_->team_list_view.CancelSelect();
  std::vector<std::optional<FubenTeamInfo>> rows;
  for (FubenTeamInfo& team : FubenMutilData::Instance().GetTeamInfoList(kTeam, kFloor))
    rows.emplace_back(std::move(team));
  ui_->team_list_view.SetDataList(std::move(rows));
  ui_->team_list_view.SelectIndex(cur_select_index_.value_or(0));
}

void FubenMutilView::OnSelect(int index) {
  // Remembered before the checks below, so a redraw returns to this index even when it holds no
  // team.
  cur_select_index_ = index;
  const auto& rows = ui_->team_list_view.GetDataList();
  if (index < 0 || index >= std::ssize(rows) || !rows[index]) return;
  const FubenTeamInfo& team = *rows[index];
  // Members are asked for only while they are lacking, so selecting the same team again after the
  // answer sends nothing more.
  if (!team.has_menbers) FubenMutilCtrl::SendGetTeamDetailInfo(kTeam, FubenMutilId::Team(), team.team_id);
}

// Create, or start the forming team that the role leads.
void FubenMutilView::OnClickCreate() {
  if (!LeadsTeam()) return FubenMutilCtrl::SendCreateTeam(kTeam, FubenMutilId::Team());
  // The role's own forming team stands first in the list; when it is not there (it has entered), nothing starts.
  const std::vector<FubenTeamInfo> forming = FubenMutilData::Instance().GetTeamInfoList(kTeam, kFloor);
  if (forming.empty() || forming.front().leader_name != FubenTeamData::MyName()) return;
  const FubenTeamInfo& team = forming.front();
  // A leader alone counts as 1, which is below 2, so the role gets the message with 2 filled in
  // and no request goes out.
  if (team.menber_count < kLeast) return SysMsgCtrl::ErrorRemind(Format(Text::EnterFubenCond[0], kLeast));
  FubenMutilCtrl::SendPreEnterFuben(kTeam, FubenMutilId::Team(), team.team_id, team.fuben_layer);
}

}  // namespace tavo
