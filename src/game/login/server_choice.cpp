/*
 * Runs the choice of a server for one account at a time. SetAccount replaces the whole Panel,
 * hands it the account's servers and sends two requests, whose replies fill the role list and the
 * set of servers with roles. ShowGroups then builds the tabs; selecting one leads to ShowTab,
 * which fills either the server grid or the role grid and refreshes the recommended and last
 * slots. A selection in any of these four lists ends in Choose, which keeps a single choice across
 * them for chosen() to return.
 */
#include "game/login/server_choice.h"

#include <algorithm>

#include "base/clock.h"
#include "base/format.h"
#include "base/text.h"
#include "game/common/game_vo_manager.h"
#include "game/common/res_path.h"
#include "game/login/login_ctrl.h"
#include "game/login/login_strings.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "host/crypto.h"
#include "host/http_client.h"
#include "platform/agent_adapter.h"
#include "platform/platform.h"
#include "platform/platform_adapter.h"
#include "platform/settings.h"

namespace tavo {
namespace {

// Stands in for a server whose flag is 0, and for a role row that brings no flag.
constexpr int kDefaultState = 2;

std::string StatePicture(int flag) { return ResPath::GetLogin(Format("login_state_%d", flag)); }

struct GroupRow {
  ServerGroup group;
  bool has_role = false;
};

struct ServerRow {
  std::string StatePath() const { return StatePicture(server.flag != 0 ? server.flag : kDefaultState); }

  ServerRecord server;
  bool has_role = false;
};

// One of the account's roles on any server.
struct RoleRow {
  // A role on a server that the account does not see has no record to name it, so server id 7
  // reads "7服".
  std::string ServerText() const { return server_info ? server_info->name : server_id + "服"; }
  // Unlike a server row, a flag of 0 here gives no picture instead of the default one.
  std::string StatePath() const { return flag > 0 ? StatePicture(flag) : ""; }

  std::string server_id;
  std::string role_name;
  int level = 0;
  int circle = 0;
  int job = 0;
  int sex = 0;
  int flag = kDefaultState;
  std::optional<ServerRecord> server_info;
};

// These items show their selection by their background.
template <class Row>
class ChoiceItem : public Render<Row> {
 protected:
  virtual std::string Background(bool selected) const {
    return ResPath::GetCommon(selected ? "btn_110_select" : "btn_110_normal");
  }

 private:
  NodePtr CreateSelectEffect() override { return nullptr; }
  // Sets the background once at creation, since an item that has never changed its selection would
  // otherwise have none.
  void CreateChildCallBack() override { OnSelectChange(this->IsSelect()); }
  void OnSelectChange(bool selected) override { this->SetImage("img_item_bg", Background(selected)); }
};

class LoginSelectServersItem : public ChoiceItem<GroupRow> {
  void OnFlush(const GroupRow& row) override {
    SetText("lbl_name", row.group.label);
    SetShown("img_have_role", row.has_role);
  }
};

class LoginServerItem : public ChoiceItem<ServerRow> {
  void OnFlush(const ServerRow& row) override {
    const int flag = row.server.flag;
    // Other flags pass an empty path, so that an item filled anew does not keep the sign of the
    // server it showed before.
    const bool has_sign = flag >= 1 && flag <= 4;
    SetText("lbl_name", ServerItemText(row.server));
    SetShown("img_have_role", row.has_role);
    SetImage("img_state", row.StatePath());
    SetImage("img_sign", has_sign ? ResPath::GetLogin(Format("login_sign_%d", flag)) : "");
  }
};

class LastLoginRoleItem : public ChoiceItem<RoleRow> {
  std::string Background(bool selected) const override {
    return ResPath::GetLogin(selected ? "last_login_bg_select" : "last_login_bg");
  }

  void OnFlush(const RoleRow& row) override {
    // A role with circle 2 and level 80 reads "[2转]LV80"; with circle 0 it reads "LV80".
    SetText("lbl_level", row.circle > 0 ? Format("[%d转]LV%d", row.circle, row.level) : Format("LV%d", row.level));
    SetText("lbl_name", row.role_name);
    SetText("lbl_server", row.ServerText());
    SetImage("img_state", row.StatePath());
    SetImage("img_face", ResPath::GetRoleHead(Format("small_%d_%d", row.job, row.sex)));
  }
};

// The entries of a successful reply of the operator's backend.
std::vector<Value> ReplyRows(const HttpResult& result) {
  // A body that is not JSON is read as an empty Value. Entries that are not objects are dropped
  // below, so the callers can look up fields by key in every row they get.
  const Value reply = Value::ParseJson(result.body).value_or(Value());
  std::vector<Value> rows = reply["ret"] == 0 ? reply["data"].Items() : std::vector<Value>();
  std::erase_if(rows, [](const Value& row) { return !row.IsObject(); });
  return rows;
}

}  // namespace

struct ServerChoice::Panel {
  explicit Panel(const UiNodes& nodes) : nodes(nodes) {
    // The one row layout serves the grid of all servers and both single slots.
    const LayoutPtr server_item = nodes.Ph("ph_server_item").record;
    tabs.Create(nodes.Ph("ph_selectsever_list"), {.row = nodes.Ph("ph_tab_item").record, .interval = 4});
    all_server_list.Create(nodes.Ph("ph_all_server"), {.row = server_item, .line_count = 3, .line_dis = 70});
    all_role_list.Create(nodes.Ph("ph_all_role"),
                         {.row = nodes.Ph("ph_role_item").record, .line_count = 3, .line_dis = 96});
    recommond_server_list.Create(nodes.Ph("ph_recommend"), {.row = server_item});
    last_server_list.Create(nodes.Ph("ph_last"), {.row = server_item});

    tabs.SetSelectCallBack([this](LoginSelectServersItem& tab) { ShowTab(tab.GetIndex()); });
    const auto choose_server = [this](LoginServerItem& item) {
      // An item without data is passed over, which leaves the earlier choice standing.
      if (const auto& row = item.GetData()) Choose(item, row->server, ChosenServerText(row->server), row->StatePath());
    };
    all_server_list.SetSelectCallBack(choose_server);
    recommond_server_list.SetSelectCallBack(choose_server);
    last_server_list.SetSelectCallBack(choose_server);
    all_role_list.SetSelectCallBack([this](LastLoginRoleItem& item) {
      if (const auto& row = item.GetData()) Choose(item, row->server_info, row->ServerText(), row->StatePath());
    });
  }

  // Makes `item` the only selected one among the four lists. `server` is empty for a role whose
  // server is not in the account's list; has_chosen is then true while cur_server_data holds
  // nothing, so the two must not be taken for each other.
  void Choose(const BaseRender& item, std::optional<ServerRecord> server, std::string text, const std::string& state) {
    has_chosen = true;
    cur_server_data = std::move(server);
    nodes.SetText("lbl_select_name", std::move(text));
    nodes.SetImage("img_server_state", state);
    // The list that owns `item` is skipped, or the selection just made would be cancelled with the
    // rest.
    if (all_server_list.GetSelectItem() != &item) all_server_list.CancleSelect();
    if (all_role_list.GetSelectItem() != &item) all_role_list.CancleSelect();
    if (recommond_server_list.GetSelectItem() != &item) recommond_server_list.CancelSelect();
    if (last_server_list.GetSelectItem() != &item) last_server_list.CancelSelect();
  }

  bool HasRole(const ServerGroup& group) const {
    if (!group.servers.empty()) {
      return std::ranges::any_of(group.servers, [this](auto& server) { return have_roles.contains(server.id); });
    }
    // The group without servers is the tab of roles, marked by the last server instead. A
    // last_server of 0 counts as 1. The stored key gives 12 for "12", the recommended server when
    // it is empty, and 1 when it is not a number.
    const std::string stored = PlatformAdapter::GetShareValueByKey(LoginCtrl::LastLoginServerKey()).AsString();
    return have_roles.contains(std::max(GLOBAL_CONFIG.server_info.last_server, 1)) ||
           have_roles.contains(stored.empty() ? servers.recommend_server() : ToInt(stored).value_or(1));
  }

  void FlushTabs() {
    std::vector<GroupRow> rows;
    // Each row copies its role mark, so marks learned later show only after the tabs are built
    // again.
    for (const ServerGroup& group : servers.Groups()) rows.push_back({group, HasRole(group)});
    tabs.SetDataList(std::move(rows));
  }

  std::vector<ServerRow> RowsOf(const std::vector<ServerRecord>& records) const {
    std::vector<ServerRow> rows;
    for (const ServerRecord& server : records) rows.push_back({server, have_roles.contains(server.id)});
    return rows;
  }

  // Gives one row, or none when the id is not in the account's list, which leaves the slot empty.
  std::vector<ServerRow> SlotOf(int id) const {
    const ServerRecord* server = servers.Find(id);
    return server ? RowsOf({*server}) : std::vector<ServerRow>();
  }

  void ShowTab(int index) {
    const GroupRow* tab = FindAt(tabs.GetDataList(), index);
    if (!tab) return;
    // An empty server list identifies the tab of roles: AccountServers::Groups gives every other
    // group at least one server.
    tab->group.servers.empty() ? OnFlushAllRole() : OnFlushAll(tab->group);
    OnFlushRecommond();
  }

  void OnFlushAll(const ServerGroup& group) {
    all_server_list.SetDataList(RowsOf(group.servers));
    all_server_list.JumpToTop();
    ShowRoles(false);
  }

  void OnFlushAllRole() {
    // Until roles have arrived the grids stay as they are; the reply calls this again once it has
    // added its rows.
    if (last_login_info.empty()) return;
    all_role_list.SetDataList(last_login_info);
    all_role_list.JumpToTop();
    ShowRoles(true);
    // The first role is only a default, so it must not replace a choice already made.
    if (!has_chosen) all_role_list.SelectItemByIndex(0);
  }

  void ShowRoles(bool roles) {
    all_role_list.GetView()->setVisible(roles);
    all_server_list.GetView()->setVisible(!roles);
  }

  void OnFlushRecommond() {
    recommond_server_list.SetDataList(SlotOf(servers.recommend_server()));
    recommond_server_list.CancelSelect();
    last_server_list.SetDataList(SlotOf(servers.last_server()));
    // The last server is likewise a default, and is selected only if it is in the list, as the
    // slot has no row otherwise.
    if (!has_chosen && servers.Find(servers.last_server())) last_server_list.SelectIndex(0);
  }

  void LoadLastLoginRoleInfo(const std::string& account) {
    const std::string url =
        "http://" + DOMAIN_NAME + "/api/user/get_roles.php?user_id=" + HttpClient::UrlEncode(account);
    requests.Add(HttpClient::Instance().Request(url, [this](const HttpResult& result) {
      for (const Value& row : ReplyRows(result)) {
        // The lookup needs `servers` to be set before the reply comes. The record is copied into
        // the row, and stays empty for a server that the account does not see.
        const ServerRecord* server = servers.Find(row["server_id"].AsInt());
        last_login_info.push_back({row["server_id"].AsString(), row["role_name"].AsString(), row["level"].AsInt(),
                                   row["circle"].AsInt(), row["job"].AsInt(), row["sex"].AsInt(),
                                   row["flag"].AsInt(kDefaultState), server ? std::optional(*server) : std::nullopt});
      }
      OnFlushAllRole();
    }));
  }

  void SentAllServerRoleUrlReq(const std::string& account) {
    const std::string spid = AgentAdapter::Instance().GetSpid();
    const std::string time = std::to_string(Clock::Wall());
    // The signature covers the plain spid and account, while the query carries them encoded. The
    // same `time` string goes into both, so that the two cannot differ by a second.
    const std::string url = Format("http://%s/api/check_server.php?spid=%s&user_id=%s&time=%s&sign=%s", DOMAIN_NAME,
                                   HttpClient::UrlEncode(spid), HttpClient::UrlEncode(account), time,
                                   Md5Hex(spid + account + time + SETTINGS.operator_sign_key));
    requests.Add(HttpClient::Instance().Request(url, [this](const HttpResult& result) {
      for (const Value& row : ReplyRows(result)) have_roles.insert(row["src_server_id"].AsInt());
      const LoginSelectServersItem* selected = tabs.GetSelectItem();
      // With no tab selected yet there is nothing to redraw: ShowGroups will read have_roles when
      // it builds the tabs.
      if (have_roles.empty() || !selected) return;
      // The index is taken before FlushTabs replaces the rows, since `selected` belongs to the old
      // ones. Selecting it again brings the player back to the same tab with the new marks.
      const int index = selected->GetIndex();
      FlushTabs();
      tabs.SelectIndex(index);
    }));
  }

  const UiNodes& nodes;
  AccountServers servers;
  std::vector<RoleRow> last_login_info;
  std::set<int> have_roles;
  std::optional<ServerRecord> cur_server_data;
  bool has_chosen = false;

  ListView<LoginSelectServersItem> tabs;
  GridScroll<LoginServerItem> all_server_list;
  GridScroll<LastLoginRoleItem> all_role_list;
  ListView<LoginServerItem> recommond_server_list;
  ListView<LoginServerItem> last_server_list;
  // Declared last and so destroyed first, while the lists and data that the callbacks write to
  // still exist.
  HandleSet requests;
};

ServerChoice::ServerChoice(const UiNodes& nodes) : panel_(std::make_unique<Panel>(nodes)) {}

// Defined here because unique_ptr needs the complete Panel to delete it.
ServerChoice::~ServerChoice() = default;

// Nothing of the account before may stay: it may have seen, and chosen, servers that are hidden from this one.
void ServerChoice::SetAccount(AccountServers servers) {
  // The new panel is built before the old one is destroyed, so reading `nodes` from the old one is
  // fine; the reference points outside both.
  panel_ = std::make_unique<Panel>(panel_->nodes);
  panel_->servers = std::move(servers);
  // The label and picture belong to the screen and outlast the panel, so they have to be cleared
  // by hand.
  panel_->nodes.SetText("lbl_select_name", "");
  panel_->nodes.SetImage("img_server_state", "");
  const std::string& account = GameVoManager::Instance().GetUserVo().plat_name;
  panel_->LoadLastLoginRoleInfo(account);
  panel_->SentAllServerRoleUrlReq(account);
}

const AccountServers& ServerChoice::servers() const { return panel_->servers; }

void ServerChoice::ShowGroups() {
  // The rows must be there before the first tab can be selected.
  panel_->FlushTabs();
  panel_->tabs.JumpToTop();
  SelectRolesTab();
}

void ServerChoice::SelectRolesTab() { panel_->tabs.SelectIndex(0); }

// The reference points into the panel, so it does not outlive the next SetAccount.
const std::optional<ServerRecord>& ServerChoice::chosen() const { return panel_->cur_server_data; }

}  // namespace tavo
