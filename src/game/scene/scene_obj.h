// The base of everything that stands in the map. It ties together the object's record, its place, and its drawing.
#pragma once

#include <memory>
#include <string>

#include "base/geometry.h"
#include "base/listener.h"
#include "game/common/game_vo.h"
#include "game/scene/scene_def.h"

namespace tavo {

class DrawObj;
class NameBoard;
class Node;
enum class AnimateEventType;

// The scene owns it. Deleting takes it off the screen and the map at once and ends what it bound or started as a
// Listener, but it is destroyed only at the end of the scene's next update: so it may be deleted from its own code.
class SceneObj : public Listener {
 public:
  SceneObj(const SceneObj&) = delete;
  SceneObj& operator=(const SceneObj&) = delete;
  virtual ~SceneObj();

  // --- Life, as the scene drives it

  void Init();
  // It is registered now.
  virtual void CreateEnd() {}
  virtual void Update(double /*now*/, double /*elapsed*/) {}
  void Remove();
  bool IsRemoved() const { return !presence_; }
  std::weak_ptr<const void> Presence() const { return presence_; }

  // --- What it is

  SceneObjType GetType() const { return obj_type_; }
  virtual bool IsCharacter() const { return false; }
  virtual bool IsRole() const { return false; }
  virtual bool IsMainRole() const { return false; }
  virtual bool IsGatherMonster() const { return false; }
  virtual bool IsStand() const { return true; }
  virtual bool IsWait() const { return false; }

  // --- Its record. A subclass hides GetVo with one that answers its own kind, through VoAs.

  BaseVo& GetVo() const { return *vo_; }
  ObjId GetObjId() const { return vo_->obj_id; }
  void SetObjId(ObjId obj_id) { vo_->obj_id = obj_id; }
  // What it is filed under among its kind.
  ObjId GetObjKey() const { return vo_->obj_key != 0 ? vo_->obj_key : vo_->obj_id; }
  virtual std::string GetName() const { return vo_->name; }
  virtual void SetName(const std::string& name) { vo_->name = name; }
  int64_t GetAttr(OBJ_ATTR index) const { return vo_->attr.Get(index); }
  virtual void SetAttr(OBJ_ATTR index, double value) { vo_->attr.Set(index, value); }
  int GetDirNumber() const { return vo_->dir; }
  virtual void SetDirNumber(int dir) { vo_->dir = dir; }

  // --- Its place

  Tile GetLogicPos() const { return logic_pos_; }
  Vec2 GetRealPos() const { return real_pos_; }
  // Puts it on the centre of a tile.
  virtual void SetLogicPos(Tile tile);
  // Puts it on a map pixel; its tile follows.
  void SetRealPos(Vec2 position);
  bool IsInBlock() const;
  // On a blocked tile, where the mark that a role or monster leaves on its own tile for the path finder does not count.
  bool IsOnBlockedGround() const;

  // --- Its drawing

  DrawObj& GetModel() const { return *model_; }
  // Redraws after a change of direction or looks.
  virtual void RefreshAnimation() {}
  void OnMainAnimateCallback(AnimateEventType event);
  int GetLocalZOrder() const;
  NameBoard* GetNameBoard() const { return name_board_.get(); }
  virtual void SetNameBoard(std::unique_ptr<NameBoard> board);
  float GetHeight() const { return height_; }
  virtual void SetHeight(float height);
  // The height at which boards stand.
  virtual float GetFixedHeight() const { return fixed_height_; }
  virtual void SetScale(float scale, bool force = false);
  void SetOpacity(int opacity);
  // 0xRRGGBB, or 0 for no tint. A grey tint also turns the whole figure grey.
  virtual void SetModelColor(uint32_t color);
  // Whether it stands in a shadow zone, where it is half transparent.
  bool GetIsInShadow() const { return is_shadow_; }
  void SetShadowVisible(bool visible);

  // --- Taps

  virtual bool CanClick() const { return true; }
  virtual bool IsClick(Vec2 world_point) const;
  virtual void OnClick() {}
  virtual void CancelSelect();

 protected:
  SceneObj(SceneObjType type, std::shared_ptr<BaseVo> vo);

  template <class Vo>
  Vo& VoAs() const {
    return static_cast<Vo&>(*vo_);
  }

  // An attribute that holds the id of a picture or the like.
  int PartId(OBJ_ATTR index) const { return static_cast<int>(GetAttr(index)); }

  // The steps of Init, in this order.
  virtual void LoadInfoFromVo();
  virtual void CreateBoard() {}
  virtual void InitAnimation() {}
  // It is leaving the scene: the place to undo what it did to the map or the screen outside its model.
  virtual void OnRemove() {}

  virtual void OnMainAnimateStart();
  virtual void OnMainAnimateStop() {}
  virtual void OnLogicPosChange() {}
  // Marks the tiles that others must walk around. It runs at every change of position.
  virtual void UpdateZoneInfo();
  virtual bool IsNeedCheckShadow() const { return false; }
  virtual void CheckShadow();
  void ShadowChange(bool in_shadow);
  // The ground shadow.
  void CreateShadow();
  void UpdateModelPos();

  std::unique_ptr<NameBoard> name_board_;
  Tile old_logic_pos_;
  float height_ = 0;
  float fixed_height_ = 130;

 private:
  void MoveTo(Tile tile, Vec2 position);

  const SceneObjType obj_type_;
  const std::shared_ptr<BaseVo> vo_;
  const std::unique_ptr<DrawObj> model_;
  std::shared_ptr<Node> shadow_;
  Tile logic_pos_;
  Vec2 real_pos_;
  bool is_shadow_ = false;
  Handle make_gray_delay_timer_;
  std::shared_ptr<const void> presence_;
};

}  // namespace tavo
