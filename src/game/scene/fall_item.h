// An item or coins lying on the ground, and whether they may be picked up now.
#pragma once

#include <set>

#include "engine/node.h"
#include "game/scene/scene_obj.h"

namespace tavo {

class FallItem : public SceneObj {
 public:
  explicit FallItem(std::shared_ptr<FallItemVo> vo) : SceneObj(SceneObjType::FallItem, std::move(vo)) {}

  FallItemVo& GetVo() const { return VoAs<FallItemVo>(); }
  int GetItemID() const { return GetVo().item_id; }
  bool IsCoin() const { return GetItemID() == 0; }

  // Reads the automatic pick-up settings again.
  void SetAtuoPick();
  // `force` is the player's own wish, which the settings do not hold back.
  bool CanPick(bool force = false) const;
  // A pick-up has just been tried; the next waits half a second.
  void ResetPickTime();
  // Automatic pick-up leaves it alone for a while.
  void PutOff(double seconds);
  void SetLockTime(double server_time) { GetVo().lock_time = server_time; }
  // In tiles.
  static constexpr int GetAutoPickupMaxDis() { return 1; }

  // The drops that the diamond pet is to skip.
  void SetPetIgnore(bool ignore);
  bool IsPetIgnore() const { return pet_ignore_; }
  static const std::set<ObjId>& GetPetIgnoreList();

  // The name and the glow show only where the player's list of names also allows them.
  void SetNameLayerVisible(bool visible);
  void SetNameBoard(std::unique_ptr<NameBoard> board) override;
  void SetHeight(float height) override;
  bool IsClick(Vec2 world_point) const override;

 private:
  void LoadInfoFromVo() override;
  void InitAnimation() override;
  void OnRemove() override { SetPetIgnore(false); }
  bool IsVirtualItem() const;
  void AddGlow(const NodePtr& icon);

  bool auto_pick_ = false;
  bool pet_ignore_ = false;
  double last_pick_time_ = -1;
  double put_off_until_ = 0;
  WeakNode<> glow_;
};

}  // namespace tavo
