// The lines over a role's head: name, partner, guild and office. The scene's logic decides what they say.
#pragma once

#include <optional>

#include "base/handle.h"
#include "base/tile.h"
#include "gameui/board/name_board.h"

namespace tavo {

struct RoleVo;

class RoleNameBoard : public NameBoard {
 public:
  static constexpr float shift_y = 30;

  RoleNameBoard();

  // The board reads the record again in SetIsSimple, so the record must last until then. The tile is shown while
  // GlobalData::is_show_role_pos is on.
  void SetRole(const RoleVo& vo, std::optional<Tile> tile = {});
  // A simple board shows the name alone.
  void SetIsSimple(bool is_simple);

  // Only the texts of these are drawn.
  void SetPartnerNameList(const BoardLine& entries) { FillLine(*partner_line_, entries); }
  void SetGuildNameList(const BoardLine& entries) { FillLine(*guild_line_, entries); }
  void SetOfficeName(const BoardLine& entries) { FillLine(*office_line_, entries); }

  // Two or more effects circle beside the name; fewer show nothing. One whose key stays keeps its place.
  void SetRollEffect(const std::vector<BoardEffect>& effects);
  void ClearRollEffect();

 private:
  struct Roller {
    std::string key;
    std::shared_ptr<Node> node;
    double angle = 0;
  };

  void FillLine(XRichText& line, const BoardLine& entries) const;
  void CheckNameBoardsPosY(const RoleVo& vo);
  void SetRollCenter();
  void Roll();

  std::shared_ptr<XRichText> partner_line_;
  std::shared_ptr<XRichText> guild_line_;
  std::shared_ptr<XRichText> office_line_;
  const RoleVo* role_vo_ = nullptr;
  bool is_simple_ = false;
  Vec2 roll_center_;
  std::vector<Roller> roll_effect_t_;
  Handle rolling_;
};

}  // namespace tavo
