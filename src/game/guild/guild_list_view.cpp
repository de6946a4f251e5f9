// The list of the server's guilds with unions and wars, and the join list with founding for a role without a guild.
#include <algorithm>

#include "base/format.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_edit_box.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/game_cond_mgr.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_strings.h"
#include "game/guild/guild_views.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/list_kit.h"
#include "gameui/view/alert.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/list_view.h"

namespace tavo {
namespace {

using GuildRow = std::optional<GuildListRecord>;

// Builds the "members/limit" text. With 12 members and a limit of 50 it gives "12/50"; if the
// level has no configuration, or the configuration has no limit, it gives "12/--". The null check
// must come before maxMember is read.
std::string MemberText(const GuildListRecord& g) {
  const GuildLevelCfg* level = GuildData::GetGuildLevelCfgBylevel(g.guild_level);
  return Format("%s/%s", g.guild_member_num, level && level->maxMember ? Format("%s", *level->maxMember) : "--");
}

// A row of the full guild list. The relation to the listed guild decides which buttons it offers:
// ending a union, none but a countdown during a war, or union and war otherwise. The own guild's
// row offers none of them.
class GuildListItem : public Render<GuildRow> {
  void CreateChildCallBack() override {
    OnClick("btn_union", [this] { Relation(GUILD_RELATIONSHIP_OPT::UNION); });
    OnClick("btn_canel_union", [this] { Relation(GUILD_RELATIONSHIP_OPT::CANCEL_UNION); });
    OnClick("btn_proclaim_war", [this] {
      if (!GetData() || !*GetData()) return;
      const uint32_t id = (*GetData())->guild_id;
      const auto declare = [id] {
        GuildCtrl::GuildDeclarationWar(id);
        // The list is requested again right after the declaration, so that the new relation can
        // reach the rows.
        GuildCtrl::GetGuildList();
      };
      if (!alert_) {
        const GuildGlobalCfg& global = GuildData::GetGuildCfg().global;
        alert_ = std::make_unique<Alert>(
            Format(Language::Guild::ProclaimWarAlert, global.DeclareWarNeedCoin, global.warLastTime / 3600), declare,
            DialogAction{}, std::function<void()>{}, true);
      }
      alert_->Open();
    });
  }
  // Both union buttons end here; a blank row sends nothing.
  void Relation(GUILD_RELATIONSHIP_OPT option) {
    if (GetData() && *GetData()) GuildCtrl::SetGuildRelationship(option, (*GetData())->guild_id);
  }
  bool HasData() const override { return GetData() && GetData()->has_value(); }
  void OnFlush(const GuildRow& row) override {
    Get("img9_bg")->setColor(StripeColor(GetIndex() + 1));
    // Everything that depends on the relation is hidden first, and each branch below shows only
    // its own part. Without this, a button from the row's previous state would stay visible.
    for (const char* name : {"rich_war_time", "btn_union", "btn_proclaim_war", "btn_canel_union"})
      SetShown(name, false);
    // A blank row clears its texts and stops here, with the buttons already hidden above.
    if (!row) {
      for (const char* name : {"lbl_guild_name", "lbl_leader_name", "lbl_member_num", "lbl_relation"})
        SetText(name, "");
      return;
    }
    const GuildListRecord& g = *row;
    const bool own = g.guild_id == RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GUILD_ID);
    // A working copy, because the stored relation may be out of date. ENEMY with a war_left_time
    // of 90 is drawn red with a countdown; ENEMY with 0 falls to the last branch, becomes NONE,
    // and offers union and war again. Text, colour and buttons thus agree.
    int relation = g.relationship;
    Color3B relation_color = COLOR3B::OLIVE;
    if (relation == static_cast<int>(GUILD_RELATIONSHIP::UNION)) {
      relation_color = COLOR3B::GREEN;
      SetShown("btn_canel_union", !own);
    } else if (relation == static_cast<int>(GUILD_RELATIONSHIP::ENEMY) && g.war_left_time > 0) {
      relation_color = COLOR3B::RED;
      // The own guild's row hides the countdown as well, although its text is still set below.
      SetShown("rich_war_time", !own);
      SetRichText("rich_war_time", Format("{color;%s;%s}", COLORSTR::RED, TimeUtil::FormatSecond(g.war_left_time, 3)),
                  22);
    } else {
      relation = static_cast<int>(GUILD_RELATIONSHIP::NONE);
      SetShown("btn_union", !own);
      SetShown("btn_proclaim_war", !own);
    }
    const Color3B column = own ? COLOR3B::GRAY : COLOR3B::WHITE;
    SetText("lbl_guild_name", g.guild_name, column);
    SetText("lbl_leader_name", g.leader_name, column);
    SetText("lbl_member_num", MemberText(g), column);
    // The label uses the adjusted relation, not the one in the record. Gray for the own guild
    // takes precedence over the relation's colour.
    SetText("lbl_relation", GuildData::GetGuildRelationshipText(relation), own ? COLOR3B::GRAY : relation_color);
  }

  std::unique_ptr<Alert> alert_;
};

// A row of the join list, for a role that can apply: rank, name, leader, level and member count,
// with one button to apply.
class JoinGuildListItem : public Render<GuildRow> {
  void CreateChildCallBack() override {
    // The button is looked up with a null check, so a layout without it only skips the scaling.
    if (const auto button = FindNode("btn_join_req")) button->setScale(0.8f);
    OnClick("btn_join_req", [this] {
      // A record whose guild id is 0 sends no application, just as a blank row does.
      if (GetData() && *GetData() && (*GetData())->guild_id) GuildCtrl::SubmitJoinGuildReq((*GetData())->guild_id);
    });
  }
  bool HasData() const override { return GetData() && GetData()->has_value(); }
  void OnFlush(const GuildRow& row) override {
    Get("img9_bg")->setColor(StripeColor(GetIndex() + 1));
    SetShown("btn_join_req", row.has_value());
    if (!row) {
      for (const char* name : {"lbl_rank", "lbl_guild_name", "lbl_leader_name", "lbl_level", "lbl_member_num"})
        SetText(name, "");
      return;
    }
    SetText("lbl_rank", std::to_string(row->guild_rank));
    SetText("lbl_guild_name", row->guild_name);
    SetText("lbl_leader_name", row->leader_name);
    SetText("lbl_level", std::to_string(row->guild_level));
    SetText("lbl_member_num", MemberText(*row));
  }
};

// Wraps each record in an optional, as the row type asks. No blank rows are added, so an empty
// list gives no rows.
std::vector<GuildRow> AsRows(const std::vector<GuildListRecord>& list) { return {list.begin(), list.end()}; }

}  // namespace

// Whether the name holds the text, as plain text; an empty text matches every name.
bool GuildNameMatches(std::string_view name, std::string_view text) {
  // The search is case-sensitive and finds the text anywhere: "ron" matches "Iron", but "RON" does
  // not.
  return text.empty() || name.find(text) != std::string_view::npos;
}

// --- The list of guilds

struct GuildListView::Ui {
  ListView<GuildListItem> list;
  // Set while a war is counting down and empty otherwise. FlushWarTime tests it, so that repeated
  // list changes do not add a second timer.
  Handle war_timer;
};

GuildListView::GuildListView() : SubView(ViewDef("Guild#GuildView#GuildList")) {
  config_tab_ = {{"guild_ui_cfg", 4}, {"guild_ui_cfg", 12}};
  texture_path_list_ = {"res/xui/guild.png"};
}

GuildListView::~GuildListView() = default;

void GuildListView::LoadCallBack() {
  ui_->list.Create(Ph("ph_guild_list"), {.row = Ph("ph_guild_item").record, .interval = 1, .margin = 1});
  const auto edit = Get<XEditBox>("ph_edit");
  edit->setFontSize(20);
  // The only caller that asks for the filter; a flush lists all guilds.
  OnClick("btn_find", [this] { ShowList(true); });
  OnClick("img_special_tip2", [] { DescTip::Instance().SetContent(Language::Guild::GuildListContent); });
  // A war that is declared later counts down too: every change of the list looks at the war times again.
  AddEvent(GuildData::Instance(), GuildData::GuildListChange, [this] { FlushWarTime(0); });
  AddEvent(GuildData::Instance(), GuildData::UpdataGuildList, [this] { FlushWarTime(0); });
  // The list may already be there when the page loads, so the war times are looked at once without
  // waiting for a change event.
  FlushWarTime(0);
}

// Opening only requests the list. The rows follow when GuildData reports a change.
void GuildListView::OpenCallBack() { GuildCtrl::GetGuildList(); }

void GuildListView::ShowIndexCallBack(int) { Flush(); }

void GuildListView::OnFlush(const FlushParams&) { ShowList(false); }

void GuildListView::ShowList(bool filtered) {
  std::vector<GuildRow> rows;
  // Without the filter the text stays empty, and GuildNameMatches accepts every name, so one loop
  // serves both cases.
  const std::string text = filtered ? Get<XEditBox>("ph_edit")->getText() : std::string();
  for (const GuildListRecord& g : GuildData::Instance().GetGuildList()) {
    if (GuildNameMatches(g.guild_name, text)) rows.emplace_back(g);
  }
  ui_->list.SetDataList(rows);
  ui_->list.JumpToTop();
}

// The argument is the change applied to the war times: the events pass 0 to check them only, the
// timer passes -1 on each run. The result tells whether the timer is still needed.
void GuildListView::FlushWarTime(int64_t seconds) {
  if (GuildData::Instance().FlushWarTime(seconds)) {
    // Added only when no timer is held; otherwise each list change during a war would add another
    // one and the times would run down too fast.
    if (!ui_->war_timer) ui_->war_timer = GlobalTimerQuest().AddRunQuest([this] { FlushWarTime(-1); }, 1);
  } else {
    // Emptying the handle also lets a later war start a new timer through the check above.
    ui_->war_timer = {};
  }
  // The times are kept up while the page is closed, but the rows are redrawn only while it is
  // open.
  if (IsOpen()) Flush();
}

// --- The join list

struct GuildJoinListView::Ui {
  ListView<JoinGuildListItem> list;
};

GuildJoinListView::GuildJoinListView() : SubView(ViewDef("Guild#GuildJoinList")) {
  config_tab_ = {{"guild_ui_cfg", 5}};
  texture_path_list_ = {"res/xui/guild.png"};
}

GuildJoinListView::~GuildJoinListView() = default;

void GuildJoinListView::LoadCallBack() {
  ui_->list.Create(Ph("ph_join_list"), {.row = Ph("ph_join_item").record, .interval = 1, .margin = 1});
  const auto edit = Get<XEditBox>("ph_create_guild");
  edit->setPlaceHolder(Language::Guild::InputGuildName);
  OnClick("btn_create_guild", [this] { SetShown("layout_guild_create", true); });
  // Three nodes close the founding form, and all of them leave the typed name in the edit box.
  for (const char* name : {"btn_cancel", "btn_not_show", "layout_1"}) {
    OnClick(name, [this] { SetShown("layout_guild_create", false); });
  }
  OnClick("btn_create", [this] { Create(); });
  // The backing takes the touches that would reach the window behind it.
  OnClick("img9_bg", [] {});
  AddEvent(GuildData::Instance(), GuildData::GuildListChange);
  Bind(OtherEventType::GAME_COND_CHANGE, [this](const std::string& name, bool) {
    // Other conditions are ignored, and so is a change while this page is closed. Otherwise the
    // guild data is requested first and the information page opened after it.
    if ((name != "CondId62" && name != "CondId63") || !IsOpen()) return;
    GuildCtrl::GetAllGuildInfo();
    ViewDef("Guild#GuildView#GuildInfo").Open();
  });
}

void GuildJoinListView::OpenCallBack() { GuildCtrl::GetGuildList(); }

void GuildJoinListView::ShowIndexCallBack(int) {
  Flush();
  const GuildGlobalCfg& global = GuildData::GetGuildCfg().global;
  // The limit itself is enough: with levelLimit 50, level 50 is shown in green and 49 in red.
  const bool level_ok = RoleData::Instance().GetLevel() >= global.levelLimit;
  SetRichText("rich_create_level",
              Format(Language::Guild::CreatGuildLev, level_ok ? COLORSTR::GREEN : COLORSTR::RED, global.levelLimit), 22,
              COLOR3B::G_Y);
  const int64_t charged = OtherData::Instance().GetChargeGoldSum();
  const double rate = ChongzhiData::GetRechargeRate();
  // Converts the required charge for display by dividing by the recharge rate and dropping the
  // fraction: 1050 at a rate of 100 shows 10. A rate of 0 or less shows 0 instead of dividing. The
  // colour below compares the unconverted amounts.
  const int64_t money = rate > 0 ? static_cast<int64_t>(static_cast<double>(global.create_need_charge) / rate) : 0;
  SetRichText("rich_create_charge",
              Format(Language::Guild::CreateNeedYb,
                     global.create_need_charge <= charged ? COLORSTR::GREEN : COLORSTR::RED, money),
              22, COLOR3B::G_Y);
  // The founding form is closed each time the page is shown, even if it was left open before.
  SetShown("layout_guild_create", false);
}

void GuildJoinListView::OnFlush(const FlushParams&) {
  std::vector<GuildListRecord>& list = GuildData::Instance().GetGuildList();
  // Sorts the shared list in GuildData by rank, smallest first, so GuildListView sees this order
  // too when it next reads the list. Equal ranks keep their order.
  std::ranges::stable_sort(list, std::less<>(), &GuildListRecord::guild_rank);
  ui_->list.SetDataList(AsRows(list));
  ui_->list.JumpToTop();
  SetShown("lbl_not_guild", list.empty());
}

void GuildJoinListView::Create() {
  const GuildGlobalCfg& global = GuildData::GetGuildCfg().global;
  // The charge is checked before the name is read, so a role short of it gets the message even
  // with an empty box. Having exactly the required sum passes, as in the green case of
  // ShowIndexCallBack.
  if (global.create_need_charge > OtherData::Instance().GetChargeGoldSum()) {
    return SysMsgCtrl::FloatingTopRightText(Language::Guild::Text_1);
  }
  const std::string name = Get<XEditBox>("ph_create_guild")->getText();
  // An empty name ends the attempt without a message.
  if (!name.empty()) GuildCtrl::CreateGuild(1, name);
}

}  // namespace tavo
