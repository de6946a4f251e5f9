#include "game/login/combine_select_role_view.h"

#include "base/format.h"
#include "game/common/common_consts.h"
#include "game/common/game_vo_manager.h"
#include "game/common/res_path.h"
#include "game/common/session_keys.h"
#include "game/login/login_ctrl.h"
#include "game/login/login_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr size_t kLeastRows = 3;

// Without a role, a slot for creating one.
struct RoleSlot {
  std::optional<RoleListEntry> role;
};

class CSRoleSelectItemRender : public Render<RoleSlot> {
 public:
  using DeleteHandler = std::function<void(const RoleListEntry&)>;
  explicit CSRoleSelectItemRender(DeleteHandler on_delete) : on_delete_(std::move(on_delete)) {}

 private:
  void CreateChildCallBack() override {
    OnClick("btn_del", [this] { on_delete_(GetData().value().role.value()); });
  }

  void OnFlush(const RoleSlot& slot) override {
    SetShown("layout_role", slot.role.has_value());
    SetShown("img_add", !slot.role);
    if (!slot.role) return;
    const RoleListEntry& role = *slot.role;
    SetText("lbl_name", role.role_name);
    SetImage("img_head", ResPath::GetRoleCreate(Format("img_head_%d", role.sex)));
    SetRichText("rich_level", (role.cycle_level > 0 ? Format("[%d转]", role.cycle_level) : "") +
                                  Format("{wordcolor;55ff00;Lv.%s}", role.level));
  }

  NodePtr CreateSelectEffect() override {
    return GetView()->addChild(
        XUI::CreateImageView(GetView()->getContentCenter(), ResPath::GetRoleCreate("role_select_img")), -1);
  }

  DeleteHandler on_delete_;
};

}  // namespace

struct CombineSelectRoleView::Ui {
  ListView<CSRoleSelectItemRender> roles;
  std::optional<RoleListEntry> select_role_vo;
  Alert delete_alert;
};

CombineSelectRoleView::CombineSelectRoleView() { config_tab_ = {{"role_create_ui_cfg", 4}, {"role_create_ui_cfg", 1}}; }

void CombineSelectRoleView::LoadCallBack() {
  RoleScreen::LoadCallBack();
  ui_->roles.Create(Ph("ph_role_list"), {.row = Ph("ph_role_item").record, .interval = 12, .margin = 20}, [this] {
    return std::make_unique<CSRoleSelectItemRender>([this](const RoleListEntry& role) { OnDelHandler(role); });
  });
  // A row that is reused for a slot must not offer the deleted role's button until it is redrawn.
  ui_->roles.SetIsUseStepCalc(false);
  ui_->roles.SetSelectCallBack([this](CSRoleSelectItemRender& row) { OnRowChosen(row.GetData().value().role); });
}

// The question over a deletion takes Enter before 开始游戏.
bool CombineSelectRoleView::DialogStands() const { return RoleScreen::DialogStands() || ui_->delete_alert.IsOpen(); }

void CombineSelectRoleView::OpenRoleSelect() {
  ShowOverLogin(true);
  UpdateRoleList();
}

void CombineSelectRoleView::UpdateRoleList() {
  if (!IsOpen() || !ui_->roles.IsCreated()) return;
  std::vector<RoleSlot> slots;
  for (const RoleListEntry& role : GameVoManager::Instance().GetUserVo().GetRoleList()) slots.push_back({role});
  slots.resize(std::max(slots.size(), kLeastRows));
  ui_->roles.SetDataList(std::move(slots));
  ui_->roles.JumpToTop();
  ui_->roles.SelectIndex(0);
}

void CombineSelectRoleView::OnRowChosen(const std::optional<RoleListEntry>& role) {
  ui_->select_role_vo = role;
  if (role) return ShowModel(role->sex, role->prof);
  if (IsLimitCreateRoleWithSpid()) return ui_->roles.CancelSelect();
  LoginCtrl::Instance().DoOpenCreateRoleView();
  Close();
}

// Unlike the creation screen's, this check leaves out the server list's refusal of new roles.
bool CombineSelectRoleView::IsLimitCreateRoleWithSpid() { return RefusesNewRole(LoginCtrl::IsPastCreateRoleDays()); }

void CombineSelectRoleView::OnDelHandler(const RoleListEntry& role) {
  const bool is_in_guild = !role.guild_name.empty();
  Alert& alert = ui_->delete_alert;
  alert.SetLocalZOrder(COMMON_CONSTS::PANEL_MAX_ZORDER * 10);
  alert.SetLableString(is_in_guild ? Language::Login::DelGuildTip : Language::Login::DelTip);
  alert.SetOkFunc([is_in_guild, id = role.role_id] {
    if (!is_in_guild) LoginCtrl::SendDelRoleReq(id);
  });
  alert.Open();
}

void CombineSelectRoleView::OnClickBegin() {
  const auto& role = ui_->select_role_vo;
  if (!role) return SysMsgCtrl::ErrorRemind(Language::Login::SelectRole, true);
  SessionKey::LAST_SELECT_ROLE.Set(role->role_id);
  LoginCtrl::TryEnterGameServer(*role);
}

void CombineSelectRoleView::OnClickReturn() {
  ui_->select_role_vo.reset();
  ShowOverLogin(false);
  Close();
  LoginCtrl::Instance().CreateRoleViewReturnLogin();
}

}  // namespace tavo
