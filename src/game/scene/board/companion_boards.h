// The name boards of what belongs to a player, which name the owner too.
#pragma once

#include "gameui/board/name_board.h"

namespace tavo {

class NumberBar;
struct MonsterVo;

// Pets and escort carts.
class PetNameBoard : public NameBoard {
 public:
  PetNameBoard();
  ~PetNameBoard() override;

  void SetPet(const MonsterVo& vo);

 private:
  // Above the name; nothing fills it yet.
  std::shared_ptr<XRichText> second_name_line_;
};

// Heroes and clones. A row over the name shows the chance to paralyse, when there is one.
class HeroNameBoard : public NameBoard {
 public:
  HeroNameBoard();
  ~HeroNameBoard() override;

  void SetHero(const MonsterVo& vo);
  // A smaller line of its own.
  void SetHeroName(const std::string& name, Color3B color);

 private:
  void CreateMabiRow();

  std::shared_ptr<XRichText> hero_name_line_;
  std::shared_ptr<Node> mabi_row_;
  std::shared_ptr<Node> percent_sign_;
  std::unique_ptr<NumberBar> mabi_number_;
};

}  // namespace tavo
