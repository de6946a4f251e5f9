// The applications to the own guild, and the search for players to invite.
#include <algorithm>

#include "engine/widgets/x_button.h"
#include "engine/widgets/x_edit_box.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_strings.h"
#include "game/guild/guild_views.h"
#include "game/role/role_data.h"
#include "game/widgets/list_kit.h"
#include "gameui/widgets/list_view.h"

namespace tavo {
namespace {

// Fills two lists from GuildData and turns taps on their rows into GuildCtrl requests. A row is an
// optional, so one without a record can be drawn blank, with its buttons hidden and its taps
// ignored. Both pages take the same path: LoadCallBack creates the list and registers for the
// change events of GuildData, and OnFlush then hands the current records to the list. The list
// must therefore exist before the first flush.
constexpr float kSpacing = 1;

using JoinRow = std::optional<GuildJoinReqRecord>;
using SearchRow = std::optional<GuildQualifiedPlayer>;

class GuildJoinReqListItem : public Render<JoinRow> {
  void CreateChildCallBack() override {
    OnClick("btn_add", [this] { Answer(1); });
    OnClick("btn_canel", [this] { Answer(0); });
    OnClick("layout_name_touch", [this] {
      if (!GetData() || !*GetData()) return;
      const GuildJoinReqRecord& r = **GetData();
      // Either a name or an id is enough to open the menu; only a record that has neither is
      // ignored.
      if (r.role_name.empty() && r.role_id == 0) return;
      using enum MenuIndex;
      UiInstanceMgr::Instance().OpenCustomMenu(
          {Browse, Trade, PrivateChat, AddFriend, InviteToTeam, ApplyToTeam, InviteToGuild},
          {.name = r.role_name, .role_id = r.role_id, .role_profession = r.prof});
    });
  }
  // Sends 1 for accepting and 0 for refusing, the same values that the two buttons for the whole
  // list use.
  void Answer(int result) {
    if (!GetData() || !*GetData()) return;
    const GuildJoinReqRecord r = **GetData();  // the answer may rebuild this row
    GuildCtrl::SentGuildAuditingResult(r.obj_id, result, r.role_id);
  }
  // Two checks are needed: the row may have been given no data yet, or it may hold an empty
  // optional.
  bool HasData() const override { return GetData() && GetData()->has_value(); }
  void OnFlush(const JoinRow& row) override {
    Get("img9_bg")->setColor(StripeColor(GetIndex() + 1));
    // Buttons and texts are set on both paths, so a row that goes from a record to blank keeps
    // nothing of the old applicant.
    SetShown("btn_add", row.has_value());
    SetShown("btn_canel", row.has_value());
    SetText("lbl_name", row ? row->role_name : "");
    SetText("lbl_level", row ? std::to_string(row->level) : "");
    SetText("lbl_prof", row ? RoleData::GetProfNameByType(row->prof) : "");
  }
};

class GuildSearchMemberItem : public Render<SearchRow> {
  void CreateChildCallBack() override {
    OnClick("btn_add", [this] {
      // The invitation goes out by name, not by role id, and a blank row sends nothing.
      if (GetData() && *GetData()) GuildCtrl::InviteJoinGuildReq((*GetData())->role_name);
    });
  }
  bool HasData() const override { return GetData() && GetData()->has_value(); }
  void OnFlush(const SearchRow& row) override {
    Get("img9_bg")->setColor(StripeColor(GetIndex() + 1));
    SetShown("btn_add", row.has_value());
    SetText("lbl_name", row ? row->role_name : "");
    SetText("lbl_level", row ? std::to_string(row->level) : "");
    SetText("lbl_prof", row ? RoleData::GetProfNameByType(row->prof) : "");
  }
};

}  // namespace

// --- Applications

struct GuildJoinReqView::Ui {
  ListView<GuildJoinReqListItem> list;
};

GuildJoinReqView::GuildJoinReqView() : SubView(ViewDef("Guild#GuildView#GuildJoinReqList")) {
  config_tab_ = {{"guild_ui_cfg", 4}, {"guild_ui_cfg", 17}};
  texture_path_list_ = {"res/xui/guild.png"};
}

GuildJoinReqView::~GuildJoinReqView() = default;

void GuildJoinReqView::LoadCallBack() {
  ui_->list.Create(Ph("ph_join_req_list"),
                   {.row = Ph("ph_join_req_item").record, .interval = kSpacing, .margin = kSpacing});
  // Any stored value other than 1 counts as 0, so the member holds just these two values and the
  // toggle below can flip between them.
  join_handle_result_ = GuildData::Instance().GetJoinHandleResult() == 1 ? 1 : 0;
  SetShown("img_guild_hook", join_handle_result_ == 1);
  // Both buttons start disabled; OnFlush enables them once there is an application to answer.
  Get<XButton>("btn_examine_one_key_add")->setEnabled(false);
  Get<XButton>("btn_examine_one_key_del")->setEnabled(false);
  const auto answer_all = [](int result) {
    // The list is copied before the loop, because GetJoinReqList hands out the shared vector and
    // an answer that changed it would break the iteration.
    const std::vector<GuildJoinReqRecord> all = GuildData::Instance().GetJoinReqList();
    for (const GuildJoinReqRecord& r : all) GuildCtrl::SentGuildAuditingResult(r.obj_id, result, r.role_id);
  };
  OnClick("btn_examine_one_key_add", [answer_all] { answer_all(1); });
  OnClick("btn_examine_one_key_del", [answer_all] { answer_all(0); });
  OnClick("layout_guild_autoadd", [this] {
    // The hook is switched at once from the page's own value, before the change is sent, so the
    // display does not wait for a reply.
    join_handle_result_ = join_handle_result_ == 1 ? 0 : 1;
    SetShown("img_guild_hook", join_handle_result_ == 1);
    GuildCtrl::SendJoinHandleResultChange(join_handle_result_);
  });
  AddEvent(GuildData::Instance(), GuildData::GuildInfoChange);
  AddEvent(GuildData::Instance(), GuildData::JoinReqListChange);
}

void GuildJoinReqView::ShowIndexCallBack(int) { Flush(); }

void GuildJoinReqView::OnFlush(const FlushParams&) {
  std::vector<GuildJoinReqRecord>& list = GuildData::Instance().GetJoinReqList();
  // Sorts the vector inside GuildData itself, lowest level first. Applicants of equal level keep
  // their order: levels 40, 25, 40 become 25, 40, 40 with the two 40s as they were.
  std::ranges::stable_sort(list, std::less<>(), &GuildJoinReqRecord::level);
  Get<XButton>("btn_examine_one_key_add")->setEnabled(!list.empty());
  Get<XButton>("btn_examine_one_key_del")->setEnabled(!list.empty());
  ui_->list.SetDataList(FilledRows(list, Ph("ph_join_req_list"), Ph("ph_join_req_item"), kSpacing));
  ui_->list.JumpToTop();
}

// --- Inviting

struct GuildAddMemberView::Ui {
  ListView<GuildSearchMemberItem> list;
};

GuildAddMemberView::GuildAddMemberView() : SubView(ViewDef("Guild#GuildView#GuildAddMember")) {
  config_tab_ = {{"guild_ui_cfg", 4}, {"guild_ui_cfg", 18}};
  texture_path_list_ = {"res/xui/guild.png"};
}

GuildAddMemberView::~GuildAddMemberView() = default;

void GuildAddMemberView::LoadCallBack() {
  ui_->list.Create(Ph("ph_search_list"),
                   {.row = Ph("ph_search_item").record, .interval = kSpacing, .margin = kSpacing});
  const auto edit = Get<XEditBox>("ph_search_role_name");
  edit->setPlaceHolder(Language::Guild::SearchHint);
  edit->setFontSize(22);
  edit->setFontColor(COLOR3B::WHITE);
  OnClick("btn_search_member", [this] {
    // The text is read at the moment of the tap. An empty one sends no search and leaves the shown
    // results alone.
    const std::string name = Get<XEditBox>("ph_search_role_name")->getText();
    if (name.empty()) return;
    GuildCtrl::SearchGuildQualifiedPlayer(name);
  });
  AddEvent(GuildData::Instance(), GuildData::SearchMemberListChange);
}

void GuildAddMemberView::ShowIndexCallBack(int) { Flush(); }

void GuildAddMemberView::OnFlush(const FlushParams&) {
  // The results are only read here and keep the order that GuildData holds them in, unlike the
  // applications.
  const std::vector<GuildQualifiedPlayer>& list = GuildData::Instance().GetSearchMemberList();
  ui_->list.SetDataList(FilledRows(list, Ph("ph_search_list"), Ph("ph_search_item"), kSpacing));
  ui_->list.JumpToTop();
}

}  // namespace tavo
