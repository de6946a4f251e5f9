/*
 * Turns the team's present state into rows and draws each row as a member or as an add button.
 * GetTeamRows builds the list, and its order carries meaning: OnFlush labels the row at index 0 as
 * the leader. The row's type string then picks both the look in SetStyle and the window that a tap
 * opens, so a new type needs a branch in OnFlush and in OnClick.
 */
#include "game/mainui/mainui_team_list.h"

#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_text.h"
#include "game/common/color.h"
#include "game/common/hud_team.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_strings.h"
#include "gameui/xui.h"
#include "manager/avatar_manager.h"

namespace tavo {
namespace {

constexpr Color3B kNameColor = Rgb(0xffcc31);
constexpr char kMyTeam[] = "Team#MyTeam";
constexpr char kMyGoodFriend[] = "Team#MyGoodFriend";

}  // namespace

MainuiTeamItemReander::MainuiTeamItemReander() { GetView()->setContentSize(kSize); }

MainuiTeamItemReander::~MainuiTeamItemReander() {
  // The head exists only once the children were created.
  if (img_head_) AvatarManager::CancelUpdateAvatar(*img_head_);
}

std::vector<TeamRow> MainuiTeamItemReander::GetTeamRows() {
  const HudTeam::Team team = HudTeam::Now();
  std::vector<TeamRow> rows;
  for (const HudTeam::Member& member : team.members) {
    const TeamRow row{.reander_type = "role", .info = member};
    // The leader goes to the front and the rest keep their order: members A, B, C with B leading
    // give B, A, C. The cast to void gives both branches the same type, since insert returns an
    // iterator.
    member.role_id == team.leader_id ? void(rows.insert(rows.begin(), row)) : rows.push_back(row);
  }
  if (rows.empty()) {
    rows.push_back({.reander_type = "create"});
  } else if (static_cast<int>(rows.size()) < HudTeam::MaxMemberCount) {
    rows.push_back({.reander_type = "invite"});
  }
  return rows;
}

void MainuiTeamItemReander::CreateChildCallBack() {
  const auto view = GetView();
  view->addChild(XUI::CreateImageView({kSize.width / 2, 0}, ResPath::GetCommon("task_line")));
  img_icon_ = XUI::CreateImageView({45, kSize.height / 2});
  view->addChild(img_icon_, 1);
  img_head_ = XUI::CreateImageView({45, kSize.height / 2});
  img_head_->setScale(0.6f);
  view->addChild(img_head_, 2);
  // The x of a text is 95 plus half its width, 80 / 2 here and 150 / 2 for the name, so both start
  // at 95.
  text_member_post_ =
      XUI::CreateText({95 + 40, 58}, {80, 26}, TextHAlignment::Left, "", 20, kNameColor, TextVAlignment::Center);
  view->addChild(text_member_post_, 2);
  AddName("text_member_post", text_member_post_);
  text_name_ =
      XUI::CreateText({95 + 75, 28}, {150, 26}, TextHAlignment::Left, "", 20, kNameColor, TextVAlignment::Center);
  view->addChild(text_name_, 2);
  AddName("text_name", text_name_);
  SetEventEnabled(true);
}

void MainuiTeamItemReander::SetStyle(bool show_member, const std::string& icon_path, const std::string& name) {
  img_head_->setVisible(show_member);
  text_member_post_->setVisible(show_member);
  img_icon_->loadTexture(icon_path);
  text_name_->setString(name);
}

void MainuiTeamItemReander::OnFlush(const TeamRow& row) {
  if (row.reander_type == "create") return SetStyle(false, ResPath::GetCommon("btn_add"), Language::Mainui::Create);
  if (row.reander_type == "invite")
    return SetStyle(false, ResPath::GetCommon("btn_add"), Language::Mainui::Invite);
  if (!row.info) return;
  SetStyle(true, ResPath::GetMainui("team_head_bg"), row.info->name);
  text_member_post_->setString(GetIndex() == 0 ? Language::Mainui::Leader : Language::Mainui::Member);
  // A row may be flushed again for another member, so the earlier request for this image is
  // cancelled before the new one; a late picture could otherwise replace the right one.
  AvatarManager::CancelUpdateAvatar(*img_head_);
  AvatarManager::Instance().UpdateAvatarImg(*img_head_, row.info->role_id, row.info->prof, false, false, row.info->sex);
}

void MainuiTeamItemReander::OnClick() {
  BaseRender::OnClick();
  const auto& row = GetData();
  if (!row) return;
  if (row->reander_type == "create") {
    HudTeam::Create();
    ViewDef(kMyTeam).Open();
  } else if (row->reander_type == "invite") {
    ViewDef(kMyGoodFriend).Open();
  } else {
    ViewDef(kMyTeam).Open();
  }
}

}  // namespace tavo
