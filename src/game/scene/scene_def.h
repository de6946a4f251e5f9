// The kinds of scene object, and the way to hold one.
#pragma once

#include <concepts>
#include <memory>

#include "base/tile.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

class Character;
class Decoration;
class DiamondPet;
class DigOreShow;
class EffectObj;
class FallItem;
class FireObj;
class Gather;
class MainRole;
class Monster;
class Npc;
class Role;
class SceneObj;
class SpecialObj;

enum class SceneObjType {
  Unknown,
  MainRole,
  Role,
  Monster,  // Also heroes, pets, clones and escort carts.
  DiamondPet,
  Npc,
  FallItem,
  SpecialObj,
  EffectObj,
  Decoration,
  DirOreObj,
  GatherObj,
  FireObj,
};

// A pointer to a scene object is good until the code that asked for it returns, even if the object is deleted
// meanwhile. Whoever keeps one for longer keeps this, which becomes null when the object leaves the scene.
template <class T = SceneObj>
class ObjRef {
 public:
  ObjRef() = default;
  ObjRef(T* obj) : obj_(obj) {
    if (obj) presence_ = obj->Presence();
  }

  T* get() const { return presence_.expired() ? nullptr : obj_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* obj_ = nullptr;
  std::weak_ptr<const void> presence_;
};

}  // namespace tavo
