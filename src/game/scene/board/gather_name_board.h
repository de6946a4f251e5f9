// The name over something to gather, with a line above it for a special name.
#pragma once

#include "game/common/game_vo.h"
#include "gameui/board/name_board.h"

namespace tavo {

class GatherNameBoard : public NameBoard {
 public:
  GatherNameBoard() : special_name_line_(AddLine(24, 0)) {}

  void SetGather(const GatherVo& vo) {
    gather_vo_ = &vo;
    UpdateSpecialName();
  }

 private:
  // No gather of this game has a special name yet: the line stays empty.
  void UpdateSpecialName() {}

  const GatherVo* gather_vo_ = nullptr;
  std::shared_ptr<XRichText> special_name_line_;
};

}  // namespace tavo
