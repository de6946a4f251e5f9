// The team window and its three pages.
#include "game/team/team_view.h"

#include "base/log.h"
#include "engine/widgets/x_image.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/guild/guild_data.h"
#include "game/scene/role.h"
#include "game/scene/scene.h"
#include "game/society/society_data.h"
#include "game/team/team_ctrl.h"
#include "game/team/team_strings.h"
#include "game/widgets/list_kit.h"
#include "game/widgets/role_head_cell.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

using enum TEAM_BTN_TYPE;

// The order is the page number: entry 0 is tab 1 and entry 5 is tab 6. TabOf, OpenTab, ButtonsOf,
// the tab bar's positions and the reminder mark all count on it, so moving an entry means changing
// them too.
constexpr const char* kTabs[] = {"Team#MyTeam",       "Team#NearTeam", "Team#NearPlayer",
                                 "Team#MyGoodFriend", "Team#MyGuild",  "Team#TeamApplyList"};
constexpr ResPath::Folder kSociety{"society"};
constexpr int kSpacing = 5;

// Compares addresses, not names, so it relies on ViewDef giving the same node for the same key.
// The node of "Team#NearPlayer" is found at entry 2 and gives 3; an unknown node counts as tab 1.
int TabOf(const ViewNode* node) {
  for (int tab = 1; tab <= 6; ++tab) {
    if (node == &ViewDef(kTabs[tab - 1])) return tab;
  }
  return 1;
}

std::string GuildText(const std::string& guild, const char* none) {
  const std::string& shown = guild.empty() ? GuildData::GetGuildName() : guild;
  return shown.empty() ? none : shown;
}

std::string LevelText(int level) { return std::to_string(level) + Language::Common::Ji; }

std::string ProfText(int prof) {
  // A profession outside the name table gives an empty text instead of a read past its end.
  // std::ssize is signed, which keeps the comparison with an int sound.
  return prof >= 0 && prof < std::ssize(Language::Common::ProfName) ? Language::Common::ProfName[prof] : "";
}

// A render that opens the player menu for its role on a tap of one of its nodes, as a portrait would.
void OpenMenuFor(const TeamMember& m) {
  // The cell is only a carrier for the role's data: it is never added to a view and ends with this
  // function.
  RoleHeadCell cell(false);
  // A dead member is passed on as not online, the same two conditions that grey a player row.
  cell.SetRoleInfo({.role_id = m.role_id,
                    .role_name = m.name,
                    .role_profession = m.prof,
                    .is_online = m.is_online != 0 && m.is_alive != 0,
                    .sex = m.sex,
                    .society_name = m.guild_name});
  cell.OpenMenu();
}

// --- Team cards

struct TeamCard {
  TeamMember member;
  // Set for cards of the player's own team; a nearby team's card never shows the leader's stamp.
  bool is_teammate = false;
};

// One card of the team pages. It is told its size because the stamp and the selection frame are
// placed by it.
class TeamItemRender : public Render<TeamCard> {
 public:
  explicit TeamItemRender(Size size = {}) : size_(size) {}

 private:
  void CreateChildCallBack() override {
    OnClick("img_icon", [this] {
      // The data is read at the tap, not when the handler is bound, so the menu opens for whoever
      // the card shows by then. The player's own card opens none.
      if (GetData() && GetData()->member.role_id != TeamData::MainRoleId()) OpenMenuFor(GetData()->member);
    });
  }
  void OnFlush(const TeamCard& card) override {
    const TeamMember& m = card.member;
    SetShown("layout_team_content", true);
    Get<XImage>("img_icon")->loadTexture(kSociety("team_head_" + std::to_string(m.sex)));
    SetText("lbl_name", m.name);
    SetText("lbl_level", LevelText(m.level));
    SetText("lbl_prof", ProfText(m.prof));
    SetText("lbl_guild", GuildText(m.guild_name, Language::Common::Wu));
    const bool leads = card.is_teammate && TeamData::Instance().IsLeader(m.role_id);
    // The stamp is made the first time this card shows the leader, then kept and only shown or
    // hidden. When the lead passes to another member, the next flush hides it here and shows it
    // there.
    if (leads && !stamp_) {
      stamp_ = XUI::CreateImageView({size_.width - 40, size_.height - 40}, kSociety("stamp_leader2"));
      GetView()->addChild(stamp_, 10);
    }
    if (stamp_) stamp_->setVisible(leads);
  }
  void OnFlushEmpty() override {
    SetShown("layout_team_content", false);
    // The stamp hangs on the card's view and not on layout_team_content, so hiding the layout
    // would leave it visible.
    if (stamp_) stamp_->setVisible(false);
  }
  NodePtr CreateSelectEffect() override {
    auto frame = XUI::CreateImageViewScale9({size_.width / 2, size_.height / 2}, size_, ResPath::GetCommon("img9_285"));
    if (!frame) {
      Log("BaseRender:CreateSelectEffect fail");
      return nullptr;
    }
    return GetView()->addChild(frame, 50);
  }

  Size size_;
  std::shared_ptr<XImage> stamp_;
};

// --- Player and application rows

using RowData = std::optional<TeamMember>;

void FlushRowTexts(BaseRender& row, const TeamMember& m, Color3B color) {
  row.SetText("lbl_name", m.name, color);
  row.SetText("lbl_level", LevelText(m.level), color);
  row.SetText("lbl_guild_name", GuildText(m.guild_name, Language::Common::Wu), color);
}

void ShowRowChildren(BaseRender& row, bool shown) {
  // The two row kinds share this list of names; a name the row's layout does not have is passed
  // over.
  for (const char* name : {"lbl_name", "lbl_level", "lbl_guild_name", "btn_agree"}) {
    if (row.FindNode(name)) row.SetShown(name, shown);
  }
}

// A row of the player pages. Its data has two levels: GetData may be null, and the optional behind
// it is empty for a filler row. Both must be checked before the member is used.
class TeamPlayerItemRender : public Render<RowData> {
  void CreateChildCallBack() override {
    OnClick("lbl_name", [this] {
      if (GetData() && *GetData()) OpenMenuFor(**GetData());
    });
  }
  void OnFlush(const RowData& row) override {
    Get("img9_bg")->setColor(StripeColor(GetIndex() + 1));
    // This runs for fillers too, because a row that showed a player before may now be empty and
    // its old texts have to go.
    ShowRowChildren(*this, row.has_value());
    if (!row) return;
    const bool grey = row->is_online == 0 || row->is_alive == 0;
    FlushRowTexts(*this, *row, grey ? COLOR3B::G_W : COLOR3B::WHITE);
  }
  // A filler carries data in the form of an empty optional; here it is reported as having none.
  bool HasData() const override { return GetData() && GetData()->has_value(); }
  NodePtr CreateSelectEffect() override {
    const Size size = GetView()->getContentSize();
    return GetView()->addChild(
        XUI::CreateImageViewScale9(size.Center(), {size.width + 4, size.height + 8}, ResPath::GetCommon("img9_285")),
        50);
  }
};

// A row of the request page, which stands for an application when the player leads a team and for
// an invitation when the player has none.
class TeamApplyItemRender : public Render<RowData> {
  void CreateChildCallBack() override {
    OnClick("lbl_name", [this] {
      if (GetData() && *GetData()) OpenMenuFor(**GetData());
    });
    OnClick("btn_agree", [this] {
      if (!GetData() || !*GetData() || !TeamCtrl::Find()) return;
      const TeamMember m = **GetData();  // the answer may rebuild this row
      // The page lists applications only for a leader, so this test tells which kind of request
      // the row holds. Applications are answered by role id, invitations by name; the 1 agrees,
      // and the last 0 marks the answer as not automatic.
      if (TeamData::Instance().IsLeader()) {
        TeamCtrl::Instance().SendJoinTeamApplyReply(m.role_id, 1);
      } else {
        TeamCtrl::Instance().SendJoinTeamInviteReply(m.name, 1, 0);
      }
    });
  }
  void OnFlush(const RowData& row) override {
    Get("img9_bg")->setColor(StripeColor(GetIndex() + 1));
    ShowRowChildren(*this, row.has_value());
    if (row) FlushRowTexts(*this, *row, COLOR3B::WHITE);
  }
  bool HasData() const override { return GetData() && GetData()->has_value(); }
};

// Filler rows up to the list's visible height.
std::vector<RowData> Filled(std::vector<RowData> rows, const Placeholder& list, const Placeholder& row) {
  // With a list 305 high and rows of 45, the pitch is 50 and (305 - 5) / 50 gives 6 visible rows:
  // 2 players get 4 fillers, while 8 players get none. Without a row record the pitch is 0 and
  // nothing is filled, which also avoids the division by zero.
  const float pitch = row.record ? row.h + kSpacing : 0;
  const int visible = pitch > 0 ? static_cast<int>((list.h - kSpacing) / pitch) : 0;
  while (std::ssize(rows) < visible) rows.emplace_back();
  return rows;
}

template <class List>
std::vector<RowData> AsRows(const List& list) {
  // Copies the members and wraps each in an optional, so the rows do not depend on the list in
  // TeamData, which may change while they are shown.
  return {list.begin(), list.end()};
}

}  // namespace

// --- TeamListPage

struct TeamListPage::Ui {
  ListView<TeamItemRender> list;
};

// One page object serves tabs 1 and 2; the view definition it is shown under tells whether it
// lists the player's members or the nearby teams.
TeamListPage::TeamListPage() : SubView2(ViewDef(kTabs[0])) {
  AddViewDef(ViewDef(kTabs[1]));
  config_tab_ = {{"team_ui_cfg", 3}};
}

void TeamListPage::LoadCallBack() {
  const Placeholder& card = Ph("ph_team_item");
  ui_->list.Create(Ph("ph_team_grid"),
                   {.row = card.record, .direction = ScrollDir::Horizontal, .interval = 10, .margin = 5},
                   [size = card.Extent()] { return std::make_unique<TeamItemRender>(size); });
  ui_->list.SetEmptyText(Language::Team::NoTeam);
  // The choice is stored in TeamData and not in the page. TeamView's buttons read it from there,
  // whichever page made it.
  ui_->list.SetSelectCallBack([](TeamItemRender& card) {
    if (card.GetData()) TeamData::Instance().SetSelectData(card.GetData()->member);
  });
  SetShown("btn_left", false);
  SetShown("btn_right", false);
  // This one event covers both tabs, as SetNearTeamList fires it for the nearby teams too.
  AddEvent(TeamData::Instance(), TeamData::TEAM_INFO_CHANGE);
}

void TeamListPage::ShowIndexCallBack(int) {
  // The cards have to be in the list before the first one can be selected.
  OnFlush({});
  ui_->list.SelectIndex(0);
  const std::vector<TeamMember>& shown =
      TabOf(GetViewDef()) == 1 ? TeamData::Instance().GetMemberList() : TeamData::Instance().GetNearTeamList();
  // The selection is also written directly, so a record chosen on another page does not survive
  // here. An empty list leaves nothing selected, and the buttons that need a role then do nothing.
  if (shown.empty()) {
    TeamData::Instance().ResetSelectData();
  } else {
    TeamData::Instance().SetSelectData(shown.front());
  }
}

void TeamListPage::OnFlush(const FlushParams&) {
  const bool mine = TabOf(GetViewDef()) == 1;
  const TeamData& team = TeamData::Instance();
  std::vector<TeamCard> cards;
  for (const TeamMember& m : mine ? team.GetMemberList() : team.GetNearTeamList()) cards.push_back({m, mine});
  ui_->list.SetDataList(cards);
  // A refresh keeps the chosen record, and the highlight follows it to its new place.
  const std::optional<TeamMember>& chosen = team.GetSelectData();
  // The chosen record is looked up by role id because its place may have changed. If the role at
  // index 2 becomes leader, the sort moves it to the front and the highlight goes to index 0. -1
  // means it is not among the cards.
  int at = -1;
  for (int i = 0; chosen && i < std::ssize(cards); ++i) {
    if (cards[i].member.role_id == chosen->role_id) at = i;
  }
  if (at >= 0) {
    ui_->list.ChangeToIndex(at);
  } else {
    ui_->list.CancelSelect();
  }
}

// --- TeamPlayerPage

struct TeamPlayerPage::Ui {
  ListView<TeamPlayerItemRender> list;
};

// Serves tabs 3, 4 and 5, which differ only in where their rows come from and in the text for an
// empty list.
TeamPlayerPage::TeamPlayerPage() : SubView2(ViewDef(kTabs[2])) {
  AddViewDef(ViewDef(kTabs[3]));
  AddViewDef(ViewDef(kTabs[4]));
  config_tab_ = {{"team_ui_cfg", 4}};
}

void TeamPlayerPage::LoadCallBack() {
  ui_->list.Create(Ph("ph_player_list"),
                   {.row = Ph("ph_player_list_item").record, .interval = kSpacing, .margin = kSpacing});
  ui_->list.SetSelectCallBack([](TeamPlayerItemRender& row) {
    // A tap on a filler row leaves the earlier choice as it was.
    if (row.GetData() && *row.GetData()) TeamData::Instance().SetSelectData(**row.GetData());
  });
  AddEvent(TeamData::Instance(), TeamData::APPLY_LIST_CHANGE);
}

// Each page's show begins with nothing chosen; the team pages then choose their first card.
void TeamPlayerPage::ShowIndexCallBack(int) {
  // Clears a choice made on another page, so that an invitation cannot go to a role that is not
  // listed here.
  TeamData::Instance().ResetSelectData();
  Flush();
}

void TeamPlayerPage::OnFlush(const FlushParams&) {
  ui_->list.CancelSelect();
  std::vector<RowData> rows;
  // Each source is turned into TeamMember, so one row type and one selection serve all three tabs.
  // A source that does not exist yet gives no players, only fillers.
  switch (TabOf(GetViewDef())) {
    case 3:
      if (Scene::Find()) {
        for (const Role* role : Scene::Instance().GetRoleList()) {
          const RoleVo& vo = role->GetVo();
          // Roles in the scene carry no online flag here. The default of 1 stays, so they are
          // drawn in white.
          rows.push_back(TeamMember{.role_id = static_cast<uint32_t>(vo.obj_id),
                                    .name = vo.name,
                                    .level = static_cast<int>(vo.attr.Get(OBJ_ATTR::CREATURE_LEVEL)),
                                    .prof = static_cast<int>(vo.attr.Get(OBJ_ATTR::ACTOR_PROF)),
                                    .avatar_id = static_cast<int>(vo.attr.Get(OBJ_ATTR::ENTITY_AVATAR_ID)),
                                    .sex = static_cast<int>(vo.attr.Get(OBJ_ATTR::ACTOR_SEX)),
                                    .guild_name = vo.guild_name,
                                    .capacity = vo.attr.Get(OBJ_ATTR::ACTOR_BATTLE_POWER),
                                    .zhuan = static_cast<int>(vo.attr.Get(OBJ_ATTR::ACTOR_CIRCLE))});
        }
      }
      break;
    case 4:
      if (SocietyData::Find()) {
        for (const RelationRecord& r : SocietyData::Instance().GetFriendList()) {
          // is_alive keeps its default, so a friend's row turns grey only for being offline.
          rows.push_back(TeamMember{.role_id = r.role_id,
                                    .name = r.name,
                                    .level = r.level,
                                    .prof = r.prof,
                                    .avatar_id = r.avatar_id,
                                    .sex = r.sex,
                                    .guild_name = r.guild_name,
                                    .is_online = r.is_online,
                                    .zhuan = r.circle});
        }
      }
      break;
    // Tab 5. The guild name is left empty, and GuildText then puts in the one from GuildData.
    default:
      for (const GuildMember& g : GuildData::GetGuildMemberListWithoutMe()) {
        rows.push_back(TeamMember{.role_id = g.role_id,
                                  .name = g.name,
                                  .level = g.level,
                                  .prof = g.prof,
                                  .sex = g.sex,
                                  .is_online = g.is_online});
      }
  }
  ui_->list.SetDataList(Filled(std::move(rows), Ph("ph_player_list"), Ph("ph_player_list_item")));
  const int tab = TabOf(GetViewDef());
  ui_->list.SetEmptyText(tab == 3   ? Language::Team::NoNearPlayer
                         : tab == 4 ? Language::Team::NoFriend
                                    : Language::Team::NoGuildMember);
  // Rows are replaced as a whole, so the list goes back to its start after each refresh.
  ui_->list.JumpToTop();
}

// --- TeamApplyListPage

struct TeamApplyListPage::Ui {
  ListView<TeamApplyItemRender> list;
};

TeamApplyListPage::TeamApplyListPage() : SubView(ViewDef(kTabs[5])) { config_tab_ = {{"team_ui_cfg", 5}}; }

void TeamApplyListPage::LoadCallBack() {
  ui_->list.Create(Ph("ph_apply_list"),
                   {.row = Ph("ph_apply_list_item").record, .interval = kSpacing, .margin = kSpacing});
  ui_->list.SetSelectCallBack([](TeamApplyItemRender& row) {
    if (row.GetData() && *row.GetData()) TeamData::Instance().SetSelectData(**row.GetData());
  });
  // All three are needed: SetTeamInfo empties one of the request lists and fires only
  // TEAM_INFO_CHANGE, and gaining or losing the team or the lead changes which list belongs here.
  for (const auto* event : {&TeamData::TEAM_INFO_CHANGE, &TeamData::APPLY_LIST_CHANGE, &TeamData::INVITE_LIST_CHANGE})
    AddEvent(TeamData::Instance(), *event);
}

void TeamApplyListPage::ShowIndexCallBack(int) {
  TeamData::Instance().ResetSelectData();
  Flush();
}

void TeamApplyListPage::OnFlush(const FlushParams&) {
  const TeamData& team = TeamData::Instance();
  std::vector<RowData> rows;
  // A leader sees the applications, a player without a team sees the invitations, and a plain
  // member sees neither, just filler rows.
  if (team.HasTeam() && team.IsLeader()) {
    rows = AsRows(team.GetTeamApplyList());
  } else if (!team.HasTeam()) {
    rows = AsRows(team.GetTeamInivteList());
  }
  ui_->list.SetDataList(Filled(std::move(rows), Ph("ph_apply_list"), Ph("ph_apply_list_item")));
  ui_->list.JumpToTop();
}

// --- TeamView

struct TeamView::Ui {
  ScrollTabbar tabbar;
};

TeamView::TeamView() : BaseView(ViewDef("Team")) {
  UseCommonFrame(ResPath::GetWord("word_team"));
  SetModal(true);
  SetBackRenderTexture(true);
  config_tab_.push_back({"team_ui_cfg", 1});
  texture_path_list_ = {kSociety.Atlas()};
}

TeamView::~TeamView() = default;

// Picks the two buttons from the player's standing first and the tab second. The first entry is
// for btn_operate_1, the second for btn_operate_2, and None hides its button.
TeamButtons TeamView::ButtonsOf(int tab) {
  const TeamData& team = TeamData::Instance();
  // A plain member can only leave the team, whatever the tab.
  if (team.HasTeam() && !team.IsLeader()) return {None, TC};
  if (!team.HasTeam()) {
    // Without a team the button creates one; on tab 6 with invitations waiting it refuses them all
    // instead.
    return tab == 6 && !team.GetTeamInivteList().empty() ? TeamButtons{None, QBJJ} : TeamButtons{None, CJ};
  }
  // Only a leader gets this far. On tab 3, for example, the pair is to invite the chosen player
  // and to dismiss the team. On tab 6 the answers to all applications replace the dismissal while
  // there are any.
  switch (tab) {
    case 1: return {YC, JS};
    case 2: return {None, JS};
    case 6: return team.GetTeamApplyList().empty() ? TeamButtons{None, JS} : TeamButtons{QBTY, QBJJ};
    default: return {YQ, JS};
  }
}

void TeamView::DoButton(TEAM_BTN_TYPE type) {
  TeamData& team = TeamData::Instance();
  // A copy, so the request keeps its name and id even if the selection changes while it is being
  // sent.
  const std::optional<TeamMember> selected = team.GetSelectData();
  TeamCtrl* ctrl = TeamCtrl::Find();
  // These types need no chosen role and are handled before the selection is checked; the ones in
  // the second switch do.
  switch (type) {
    case CJ: return TeamCtrl::SendCreateTeamReq();
    case JS: return TeamCtrl::SendDismissTeam();
    case TC: return TeamCtrl::SendQuitTeamReq();
    case QBTY:
    case QBJJ:
      if (!ctrl) return;
      // The comparison becomes the result the controller takes, 1 to agree and 0 to refuse. The
      // leader's answer goes to the applications, anyone else's to the invitations.
      return team.IsLeader() ? ctrl->AllJoinTeamApplyReply(type == QBTY) : ctrl->AllJoinTeamInviteReply(type == QBTY);
    default: break;
  }
  if (!selected) return;
  switch (type) {
    case SQ: return TeamCtrl::SendApplyJoinTeam(selected->name);
    case YQ: return TeamCtrl::SendInviteJoinTeam(selected->name);
    case YC: return TeamCtrl::SendRemoveTeammate(selected->role_id);
    case TYRD:
    case JJRD:
      if (ctrl) ctrl->SendJoinTeamApplyReply(selected->role_id, type == TYRD);
      return;
    case JSYQ:
    case JJYQ:
      if (ctrl) ctrl->SendJoinTeamInviteReply(selected->name, type == JSYQ, 0);
      return;
    default: return;
  }
}

// Asks the view definitions and keeps no tab of its own, so it cannot fall out of step with the
// page shown. With none open it gives 1.
int TeamView::OpenTab() const {
  for (int tab = 1; tab <= 6; ++tab) {
    if (ViewDef(kTabs[tab - 1]).IsOpen()) return tab;
  }
  return 1;
}

void TeamView::LoadCallBack() {
  std::vector<std::string> titles;
  // Titles follow kTabs, so position 0 of the bar is tab 1.
  for (const char* tab : kTabs) titles.push_back(ViewDef(tab).name);
  ui_->tabbar.CreateWithNameList(Get<XScrollView>("scroll_tabbar"), {0, 0}, titles,
                                 [this](int position) { OnTab(position); },
                                 {.is_vertical = true, .path = ResPath::GetCommon("toggle_127"), .space_interval = 8});
  // Named as the frame names its tabs, "tab_" and the page's key.
  for (int position = 0; position < ui_->tabbar.GetCount(); ++position) {
    if (const auto toggle = ui_->tabbar.GetToggle(position))
      toggle->setName("tab_" + std::string(ViewDef(kTabs[position]).Key()));
  }
  // The group's name is ignored: the mark is worked out anew for whichever group changed.
  Bind(OtherEventType::REMINDGROUP_CAHANGE, [this](const std::string&) { FlushTabRemind(); });
  for (int type = 0; type <= 2; ++type) {
    const std::string layout = "layout_organize_" + std::to_string(type);
    OnClick(layout, [this, type] {
      TeamData::SetOrganizeType(type);
      // Reads the setting back rather than ticking the tapped type, so the hook shows what is
      // stored even if the change was not made.
      FlushOrganize();
    });
  }
  for (int slot = 1; slot <= 2; ++slot) {
    // The type is looked up at the tap. FlushButtons can therefore change what a button does
    // without binding it again; slot 2 reads entry 1.
    OnClick("btn_operate_" + std::to_string(slot), [this, slot] { DoButton(btn_type_t_[slot - 1]); });
  }
  // The buttons depend on membership, on the lead and on whether the request lists are empty, so
  // each of these events may change them.
  for (const auto* event : {&TeamData::TEAM_INFO_CHANGE, &TeamData::APPLY_LIST_CHANGE, &TeamData::INVITE_LIST_CHANGE})
    AddEvent(TeamData::Instance(), *event, [this] { FlushButtons(); });
  FlushOrganize();
}

// The pages, whose show runs first, reset the selection. Opening a page opens the window again, so this runs at every
// tab change.
void TeamView::ShowIndexCallBack(int) {
  ui_->tabbar.ChangeToIndex(OpenTab() - 1);
  FlushTabRemind();
  FlushButtons();
  FlushOrganize();
}

void TeamView::FlushButtons() {
  // The types are stored before the captions are set, as the click handlers act on the stored ones
  // and must match what the buttons say.
  btn_type_t_ = ButtonsOf(OpenTab());
  for (int slot = 1; slot <= 2; ++slot) {
    const TEAM_BTN_TYPE type = btn_type_t_[slot - 1];
    const std::string name = "btn_operate_" + std::to_string(slot);
    SetShown(name, type != None);
    // The type's number is the index into TeamBtnList, so a new type needs its caption at the same
    // place.
    if (type != None) SetText(name, Language::Team::TeamBtnList[static_cast<int>(type)]);
  }
}

// The view manager opens the page, or says why it may not and leaves the one open; the bar follows the page shown.
void TeamView::OnTab(int position) {
  if (position < 0 || position >= static_cast<int>(std::size(kTabs))) return;
  ViewManager::Instance().OpenViewByDef(ViewDef(kTabs[position]));
  // If tab 1 is open and the page at position 3 is refused, OpenTab still gives 1 and the bar
  // returns to position 0.
  if (IsLoaded()) ui_->tabbar.ChangeToIndex(OpenTab() - 1);
}

void TeamView::FlushTabRemind() {
  // Reminder changes can arrive while the window is not loaded, when there is no tab bar to mark.
  if (!IsLoaded()) return;
  // Position 5 is tab 6, the page of applications and invitations.
  ui_->tabbar.SetRemindByIndex(5, ViewDef(kTabs[5]).HasRemind());
}

void TeamView::FlushOrganize() {
  const int current = static_cast<int>(TeamData::GetOrganizeType());
  // The hooks are numbered like TeamOrganize, so exactly one is shown: for Refuse, current is 2
  // and only img_hook_2 stays.
  for (int type = 0; type <= 2; ++type) SetShown("img_hook_" + std::to_string(type), type == current);
}

void TeamView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void TeamView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
