#include "game/chat/chat_blacklist.h"

#include "base/log.h"
#include "engine/widgets/x_edit_box.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_strings.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/role/role_data.h"
#include "game/society/society_ctrl.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/list_kit.h"
#include "game/widgets/role_head_cell.h"
#include "gameui/widgets/list_view.h"

namespace tavo {
namespace {

constexpr float kHeadScale = 0.9f;
// The society's lookups by name that this window asks.
constexpr int kBlacklistQuery = 2151;

class BlacklistRender : public Render<BlacklistEntry> {
 public:
  bool IsChoose() const { return is_choose_; }

 protected:
  void CreateChildCallBack() override {
    head_.PlaceAt(Ph("ph_avatar"));
    head_.SetScale(kHeadScale);
    head_.AddClickEventListener([] {});
    OnClick("btn_checkbg", [this] { OnChoose(); });
  }

  void OnFlush(const BlacklistEntry& entry) override {
    head_.SetRoleInfo({.role_id = entry.user_id,
                       .role_name = entry.gamename,
                       .role_profession = entry.role_profession,
                       .is_online = entry.online,
                       .sex = entry.sex,
                       .society_name = entry.guild_name});
    SetText("lbl_name", entry.gamename, SEX_COLOR[entry.sex].color);
    SetText("label_level", RoleData::GetLevelString(entry.level));
    SetText("label_prof", std::string(Language::Common::ProfName.at(std::clamp(entry.prof, 0, 3))),
            PROF_COLOR3B[entry.prof]);
    SetShown("img9_bg", (GetIndex() + 1) % 2 == 1);  // rows 1, 3, 5 ...
    is_choose_ = false;
    SetShown("img_select", false);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

 private:
  void OnChoose() {
    is_choose_ = !is_choose_;
    SetShown("img_select", is_choose_);
  }

  RoleHeadCell head_;
  bool is_choose_ = false;
};

}  // namespace

// --- The list

struct BlacklistView::Ui {
  ListView<BlacklistRender> list;
};

BlacklistView::BlacklistView() {
  config_tab_ = {{"chat_ui_cfg", 7}};
  is_modal_ = true;
  open_mode_ = OpenMode::OpenOnly;
}

BlacklistView::~BlacklistView() = default;

void BlacklistView::BtnBindEven(std::string_view node, std::function<void()> handler) {
  if (!handler) return Log("绑定单击事件为空");
  if (FindNode(node)) OnClick(node, std::move(handler));
}

void BlacklistView::LoadCallBack() {
  ui_->list.Create(Ph("ph_blacklist"), {.row = Ph("ph_listitem").record, .interval = 4, .jump = JumpDirection::Top});
  BtnBindEven("btn_addblack", [] { ChatCtrl::OpenAddBlacklistView(); });
  BtnBindEven("btn_removeblack", [this] { RemoveBlackHandler(); });
  BtnBindEven("btn_window_close", [this] { Close(); });
  if (SocietyData* society = SocietyData::Find()) AddEvent(*society, SocietyData::RERATION_INFO_CHANGE);
}

void BlacklistView::ShowIndexCallBack(int) { Flush(); }

void BlacklistView::OnFlush(const FlushParams&) { ui_->list.SetDataList(ChatData::GetBlacklist()); }

void BlacklistView::RemoveBlackHandler() {
  for (BlacklistRender* row : ui_->list.GetAllItems()) {
    if (row->IsChoose() && row->GetData())
      ChatCtrl::SendDeleteBlackReq(row->GetData()->user_id, row->GetData()->gamename);
  }
}

// --- Adding

AddBlacklistView::AddBlacklistView() {
  config_tab_ = {{"chat_ui_cfg", 8}};
  is_modal_ = true;
}

AddBlacklistView::~AddBlacklistView() = default;

void AddBlacklistView::LoadCallBack() {
  Get<XEditBox>("edit_name")->addEditEventListener([](XEditBox& edited, EditBoxEvent event) {
    if (event == EditBoxEvent::Return) ChatData::ExamineEditNameNum(edited, 12);
  });
  OnClick("btn_addbl_ok", [this] { OnAddBlacklist(); });
}

void AddBlacklistView::OnAddBlacklist() {
  auto edit = FindNode<XEditBox>("edit_name");
  if (!edit) return;
  const std::string name = edit->getText();
  edit->setText("");
  if (name.empty()) return;
  if (ChatData::InBlacklist(name)) return SysMsgCtrl::ErrorRemind(Language::Chat::AlreadyYouFriend);
  // A search finds every role but one's own, so one's own name is known here.
  if (RoleData::Find() && name == RoleData::Instance().GetRoleName()) {
    return SysMsgCtrl::ErrorRemind(Language::Chat::NotAddSelf);
  }
  SocietyCtrl::GetUserInfoByName(kBlacklistQuery, name, [name](std::optional<SearchRecord> found) {
    if (!found) return SysMsgCtrl::ErrorRemind(Language::Chat::UserNotExist);
    if (ChatCtrl::IsOwns(found->role_id)) return SysMsgCtrl::ErrorRemind(Language::Chat::NotAddSelf);
    ChatCtrl::SendAddBlackReq(found->role_id, found->name);
  });
}

}  // namespace tavo
