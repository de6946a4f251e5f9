// The members page: the member list, the summons, the member menu by post, and leaving or disbanding.
#include "base/format.h"
#include "base/time_util.h"
#include "engine/widgets/x_button.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_strings.h"
#include "game/guild/guild_views.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/list_kit.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/list_view.h"

namespace tavo {
namespace {

// Shows the guild's members and offers what the main role may do with each. OnFlush copies the
// members out of GuildData, leaves out the offline ones if asked, and hands the rest to the list,
// whose rows draw themselves and answer taps. The main role's post, read from its social mask,
// decides both the entries of the member menu and whether the last button leaves or disbands the
// guild. Summoning, leaving and disbanding each go through a confirmation before GuildCtrl sends
// anything.
constexpr int kMostDays = 7;

// The attribute is cast to the type of role_id, so that the two can be compared directly to
// recognise the own row.
uint32_t MyId() { return static_cast<uint32_t>(RoleData::Instance().GetAttr(OBJ_ATTR::ENTITY_ID)); }

std::string ProfText(int prof) {
  // A value outside the table gives an empty text. With four names, 3 is the last valid value,
  // while 4 and -1 both give "". The signed size keeps the comparison right for negative values.
  return prof >= 0 && prof < std::ssize(Language::Common::ProfName) ? Language::Common::ProfName[prof] : "";
}

}  // namespace

// The state of a member: online (with the summons word for another), or how long away.
std::string GuildMemberStateText(const GuildMemberRecord& m, double server_time) {
  using namespace Language::Guild;
  // The own row leaves out the summons word, in line with Summon, which ignores a tap on it.
  if (m.is_online == 1)
    return m.role_id != MyId() ? std::string(Online) + " " + Language::Guild::Call : std::string(Online);
  const TimeUtil::DayHourMin away = TimeUtil::Format2TableDHM(server_time - static_cast<double>(m.login_time));
  // Only the largest unit is shown, and days stop at kMostDays: 9 days away reads as 7, 1 day and
  // 5 hours as 1 day, 5 hours and 20 minutes as 5 hours. Under an hour there is one fixed text
  // without a number.
  if (away.day >= 1) return Format(OffLineTime, std::min<int64_t>(away.day, kMostDays)) + Day;
  if (away.hour >= 1) return Format(OffLineTime, away.hour) + Hour;
  return MinOffLineTime;
}

// The entries of a member's menu for the main role's post.
std::vector<MenuItem> GuildMemberMenu(const GuildMemberRecord& m) {
  using enum MenuIndex;
  std::vector<MenuItem> items{Browse, PrivateChat, AddFriend, InviteToTeam, ApplyToTeam};
  const RoleData& role = RoleData::Instance();
  // The post checked here is the main role's, while the position checked inside is that of the
  // tapped member.
  if (role.IsSocialMask(SOCIAL_MASK_DEF::GUILD_LEADER) || role.IsSocialMask(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER)) {
    items.emplace_back(ExpelFromGuild);
    // Posts are compared as numbers, so changing the post is offered only for a member whose
    // position is below the leader's.
    if (m.position < static_cast<int>(SOCIAL_MASK_DEF::GUILD_LEADER)) items.emplace_back(GuildPosts);
  }
  return items;
}

namespace {

class MemberListItem : public Render<GuildMemberRecord> {
  void CreateChildCallBack() override {
    OnClick("rich_state", [this] { Summon(); });
    OnClick("layout_name_touch", [this] {
      const auto& m = GetData();
      // The own row opens no menu, and neither does a record without an object id or a name.
      if (!m || m->obj_id == 0 || m->name.empty() || m->role_id == MyId()) return;
      UiInstanceMgr::Instance().OpenCustomMenu(
          GuildMemberMenu(*m), {.name = m->name, .role_id = m->role_id, .role_profession = m->prof, .sex = m->sex});
    });
  }
  void OnFlush(const GuildMemberRecord& m) override {
    Get("img9_bg")->setColor(StripeColor(GetIndex() + 1));
    const bool online = m.is_online == 1;
    const Color3B column = online ? COLOR3B::WHITE : COLOR3B::G_W;
    const std::string state = GuildMemberStateText(m, TimeCtrl::GetServerTime());
    SetRichText("rich_state", Format("{color;%s;%s}", online ? COLORSTR::GREEN : COLORSTR::G_W, state), 22);
    const bool male = m.sex == 0;
    // The name is passed through Plain before it joins the markup of the coloured sign, since the
    // whole string is parsed as rich text.
    SetRichText("rich_name",
                Format("{wordcolor;%s;%s}", male ? "00ffff" : "db70db", male ? "♂" : "♀") + RichTextUtil::Plain(m.name),
                22, column);
    SetText("lbl_level", std::to_string(m.level), column);
    SetText("lbl_prof", ProfText(m.prof), column);
    SetText("lbl_contribution", std::to_string(m.contribution), column);
    // A position without a text of its own leaves the field empty.
    SetRichText("rich_position", GuildData::GetGuildPosition2Rich(std::to_string(m.position)).value_or(""), 22, column);
  }
  void Summon() {
    const auto& m = GetData();
    // An offline member or the own row is ignored silently. The time check follows, so its message
    // appears only for a member who could otherwise be summoned.
    if (!m || m->is_online != 1 || m->role_id == MyId()) return;
    if (TimeCtrl::IsPassDayTimeNow()) return SysMsgCtrl::FloatingTopRightText(Language::Guild::OnPassDayTimeForbid);
    if (m->obj_id == 0 || m->name.empty()) return;
    // Id and name are copied because the confirmation comes later, when the row may already show
    // another member.
    const uint32_t role_id = m->role_id;
    const std::string name = m->name;
    // A new dialog is made for every tap, as its text and its action both belong to the member
    // shown at that moment.
    alert_ = std::make_unique<Alert>(
        Format(Language::Guild::CallMemberAlert, RichTextUtil::Plain(name), GuildData::GetGuildCfg().global.zjYb),
        [role_id, name] { GuildCtrl::CallGuildMember(1, role_id, name); });
    alert_->Open();
  }

  std::unique_ptr<Alert> alert_;
};

}  // namespace

struct GuildMemberView::Ui {
  ListView<MemberListItem> list;
  // Starts as false, so the first flush lists everyone; only the checkbox changes it.
  bool online_only = false;
  std::unique_ptr<Alert> leave_alert;
};

GuildMemberView::GuildMemberView() : SubView(ViewDef("Guild#GuildView#GuildMember")) {
  config_tab_ = {{"guild_ui_cfg", 4}, {"guild_ui_cfg", 10}};
  texture_path_list_ = {"res/xui/guild.png"};
}

GuildMemberView::~GuildMemberView() = default;

void GuildMemberView::LoadCallBack() {
  ui_->list.Create(Ph("ph_member_list"), {.row = Ph("ph_member_item").record, .interval = 1, .margin = 1});
  OnClick("layout_box_show_offline", [this] {
    ui_->online_only = !ui_->online_only;
    SetShown("img_hook", ui_->online_only);
    // The flush rebuilds the rows, which is what applies the changed filter.
    Flush();
  });
  OnClick("btn_leave_guild", [this] {
    // The post is read at the tap, not when the page loads, so a role that has since become leader
    // gets the disband question.
    const bool leader = RoleData::Instance().IsSocialMask(SOCIAL_MASK_DEF::GUILD_LEADER);
    if (leader) {
      ui_->leave_alert = std::make_unique<Alert>(Language::Guild::DelGuildAlert, [] { GuildCtrl::DeleteGuildReq(); });
    } else {
      ui_->leave_alert = std::make_unique<Alert>(
          Format(Language::Guild::LeaveGuildAlert, GuildData::GetGuildCfg().global.leftTimeLimit),
          [] { GuildCtrl::LeaveGuild(); });
    }
    ui_->leave_alert->Open();
  });
  AddEvent(GuildData::Instance(), GuildData::MemberListChange);
}

void GuildMemberView::ShowIndexCallBack(int) { Flush(); }

void GuildMemberView::OnFlush(const FlushParams&) {
  std::vector<GuildMemberRecord> rows;
  for (const GuildMemberRecord& m : GuildData::Instance().GetGuildMemberList()) {
    if (!ui_->online_only || m.is_online == 1) rows.push_back(m);
  }
  ui_->list.SetDataList(rows);
  ui_->list.JumpToTop();
  const bool leader = RoleData::Instance().IsSocialMask(SOCIAL_MASK_DEF::GUILD_LEADER);
  // The title is chosen by the same post check as the tap handler, so button and action match
  // after each flush. A layout without the button is accepted.
  if (const auto button = FindNode<XButton>("btn_leave_guild")) {
    button->setTitleText(leader ? Language::Guild::DelGuild : Language::Guild::LeaveGuild);
  }
}

}  // namespace tavo
