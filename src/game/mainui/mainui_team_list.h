// The tracker's list of the team: the members, leader first, and a row that creates a team or invites a friend.
#pragma once

#include <optional>
#include <string>

#include "game/common/hud_team.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class XImage;
class XText;

struct TeamRow {
  std::string reander_type;  // "role", "create" or "invite"
  std::optional<HudTeam::Member> info;
};

class MainuiTeamItemReander : public Render<TeamRow> {
 public:
  static constexpr Size kSize = {250, 80};

  MainuiTeamItemReander();
  ~MainuiTeamItemReander() override;
  // The rows of the team as it is now.
  static std::vector<TeamRow> GetTeamRows();

  void SetStyle(bool show_member, const std::string& icon_path, const std::string& name);

 protected:
  void CreateChildCallBack() override;
  void OnFlush(const TeamRow& row) override;
  void OnClick() override;
  NodePtr CreateSelectEffect() override { return nullptr; }

 private:
  std::shared_ptr<XImage> img_icon_;
  std::shared_ptr<XImage> img_head_;
  std::shared_ptr<XText> text_member_post_;
  std::shared_ptr<XText> text_name_;
};

}  // namespace tavo
