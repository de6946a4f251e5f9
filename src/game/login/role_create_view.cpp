#include "game/login/role_create_view.h"
#include "game/common/common_strings.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/random.h"
#include "base/utf8.h"
#include "config/random_name.h"
#include "game/chat/chat_data.h"
#include "game/common/chat_filter.h"
#include "game/common/game_vo_manager.h"
#include "game/common/res_path.h"
#include "game/login/login_ctrl.h"
#include "game/login/login_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/xui.h"
#include "host/crypto.h"
#include "manager/config_manager.h"
#include "platform/global_config.h"
#include "platform/main_prober.h"
#include "protocolcommon/role_enums.h"

namespace tavo {
namespace {

constexpr int kProf = GameEnum::ROLE_PROF_1;
constexpr size_t kMaxNameFontUnits = 12;
constexpr size_t kMaxNameCharacters = 6;

// Why no role of that name can be asked for, or null.
const char* Refusal(const std::string& name) {
  if (name.empty()) return Language::Common::EditName;
  if (Utf8::FontCount(name) > kMaxNameFontUnits || Utf8::Length(name) > kMaxNameCharacters) {
    return Language::Common::NameToLong;
  }
  if (ChatFilter::Instance().IsIllegal(name) || name.find_first_of("* \t\n\v\f\r") != name.npos) {
    return Language::Common::IllegalContent;
  }
  return GLOBAL_CONFIG.param_list.switch_list.open_CharacterCreation ? nullptr : Language::Login::NotCreateRoleTip;
}

}  // namespace

RoleCreateView::RoleCreateView() {
  is_async_load_ = false;
  config_tab_ = {{"role_create_ui_cfg", 3}, {"role_create_ui_cfg", 2}, {"role_create_ui_cfg", 1}};
}

void RoleCreateView::LoadCallBack() {
  RoleScreen::LoadCallBack();
  Get<XEditBox>("edit_name")->setFontSize(ROLE_CREATE_FONT_SIZE);
  // Whenever editing ends, by Enter or by a tap elsewhere such as on the begin button, the box drops white space and
  // cuts the name to its length, so that a name of blanks reads as none. Enter in the box then creates the role as
  // the button does; a name that the box had to cut or clean is shown first rather than taken unseen.
  Get<XEditBox>("edit_name")->addEditEventListener([this](XEditBox& box, EditBoxEvent event) {
    if (event == EditBoxEvent::Ended) {
      const std::string typed = box.getText();
      ChatData::ExamineEditNameNum(box, kMaxNameFontUnits);
      name_cleaned_ = box.getText() != typed;
    } else if (event == EditBoxEvent::Return && !std::exchange(name_cleaned_, false) && !DialogStands()) {
      OnClickBegin();
    }
  });
  OnClick("btn_random", [this] { RandomName(); });
  for (const int sex : {0, 1})
    OnClick(
        Format("layout_sex_%d", sex), [this, sex] { SexHandler(sex); }, true);
}

void RoleCreateView::OpenRoleCreate() {
  ShowOverLogin(true);
  role_sex_ = Random::Int(0, 1);
  FlushView();
}

void RoleCreateView::SexHandler(int sex) {
  if (sex == role_sex_) return;
  role_sex_ = sex;
  FlushView();
}

void RoleCreateView::FlushView() {
  RandomName();
  for (const int sex : {0, 1}) SetShown(Format("layout_sex_%d/select_img", sex), sex == role_sex_);
  SetImage("img_prof_desc", ResPath::GetRoleCreate(Format("prof_desc_%d", kProf)));
  SetText("layout_text", Language::Login::Introduction[role_sex_]);
  ShowModel(role_sex_, kProf);
}

void RoleCreateView::RandomName() {
  SetText("edit_name", ChatFilter::Instance().Filter(LoadConfig(kRandNameAuto)->random_name[0].Compose(role_sex_)));
}

void RoleCreateView::OnClickBegin() {
  if (RefusesNewRole(GLOBAL_CONFIG.server_info.limit == 0 || LoginCtrl::IsPastCreateRoleDays())) return;
  const std::string name = Get<XEditBox>("edit_name")->getText();
  if (const char* refusal = Refusal(name)) return SysMsgCtrl::ErrorRemind(refusal, true);
  if (NOW_TIME <= last_send_create_time_ + 1) return;
  last_send_create_time_ = NOW_TIME;

  MainProber& prober = MainProber::Instance();
  prober.Step(MainProber::STEP_SERVER_CREATE_ROLE_BEG, name, kProf, role_sex_);
  prober.role_name = Base64Encode(name);
  prober.Step2(MainProber::STEP2_CREATE_ROLE_BEG, prober.user_id, prober.server_id, prober.role_name);

  if (GLOBAL_CONFIG.param_list.create_role_limit != 0) {
    return SysMsgCtrl::ErrorRemind(Language::Login::CreateRoleLimit, true);
  }
  LoginCtrl::Instance().SendCreateRole(name, kProf, role_sex_);
}

void RoleCreateView::OnClickReturn() {
  ShowOverLogin(false);
  role_sex_ = GameEnum::MALE;
  SetText("edit_name", "");
  LoginCtrl& login = LoginCtrl::Instance();
  const bool has_roles = !GameVoManager::Instance().GetUserVo().GetRoleList().empty();
  has_roles ? login.DoOpenCombineSelectRoleView() : login.CreateRoleViewReturnLogin();
}

}  // namespace tavo
