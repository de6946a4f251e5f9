// A role's small companion. The server moves those of other players; the main role's is walked by the client, which
// makes it follow the role and fetch drops, on a leash.
#pragma once

#include "game/scene/character.h"
#include "game/scene/figure_parts.h"

namespace tavo {

class DiamondPet : public Character {
 public:
  // Seconds between two pick-up requests.
  static constexpr double PICK_ITEM_CD = 0.3;

  enum class Errand {
    Idle,
    Following,  // Or waiting to be given the next drop.
    Fetching,
  };

  explicit DiamondPet(std::shared_ptr<MonsterVo> vo);

  MonsterVo& GetVo() const { return VoAs<MonsterVo>(); }
  ObjId GetOwnerObjId() const { return GetVo().owner_obj_id; }

  // --- The main role's own pet

  Errand GetActionType() const { return action_type_; }
  // Not fetching, and rested from the last drop.
  bool IsReadyToPick() const;
  void PickUpItem(FallItem& drop);
  // Forgets its errand and goes back to following.
  void ResetAllAction();

  // --- It has no boards, takes no taps and never attacks.

  bool DoAttack(int, int, int) override { return false; }
  bool CanClick() const override { return false; }
  void OnClick() override {}
  void SetHpBoardVisible(bool) override {}

  void RefreshAnimation() override;

 private:
  void LoadInfoFromVo() override;
  bool MoveEnd() override;
  void QuitStateMove(CharacterState next) override;

  void Tick();
  bool IsRested(double seconds) const;
  void CheckPetIgnoreList();
  void AutoFollow();
  bool DoMoveByPos(Tile target);
  bool MoveTo(Tile toward);
  void Arrive();
  FallItem* GetFetchedItem() const;

  bool is_own_ = false;
  Errand action_type_ = Errand::Idle;
  ObjId item_obj_id_ = COMMON_CONSTS::INVALID_OBJID;
  std::optional<Tile> pet_end_pos_;
  std::vector<Tile> path_pos_list_;
  size_t path_pos_index_ = 0;
  double last_pick_time_ = 0;
  PetFigure pet_figure_;
};

}  // namespace tavo
