// A flame spirit that keeps near its owner. It is seen only while it attacks.
#pragma once

#include "engine/node.h"
#include "game/scene/character.h"

namespace tavo {

// It moves like a character, but the messages about characters pass it by.
class FireObj : public Character {
 public:
  explicit FireObj(std::shared_ptr<FireObjVo> vo);

  FireObjVo& GetVo() const { return VoAs<FireObjVo>(); }
  ObjId GetOwerRoleId() const { return GetVo().owner_obj_id; }
  bool IsCharacter() const override { return false; }
  bool CanClick() const override { return false; }

  void Update(double now, double elapsed) override;
  void RefreshAnimation() override;
  void SetHeight(float height) override { height_ = height; }
  // An attribute of the owner has changed.
  void OnRoleDataChange(OBJ_ATTR key);

  // The flame fades in first. Without a target nothing is shot.
  void ReadyDoFireAttack(ObjRef<> target);
  void DoFireAttack(ObjRef<> target);

 private:
  void LoadInfoFromVo() override;
  void InitAnimation() override;
  bool MoveEnd() override { return !CheckMove(); }
  void UpdateHpBoardVisible() override {}

  SceneObj* Owner() const;
  void InitResId();
  // Whether it has set off to catch up.
  bool CheckMove();
  void Stroll();
  void CreateAttackSprite();
  void Shoot(const ObjRef<>& target);

  int res_id_ = 1;
  bool res_is_change_ = false;
  double next_check_time_ = 0;
  bool is_stroll_pending_ = false;
  HandleRef ready_timer_;
  WeakNode<> fire_animation_;
  WeakNode<AnimateSprite> attack_sprite_;
};

}  // namespace tavo
