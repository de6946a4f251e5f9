// What only the main role shows: the mark of what it is doing by itself, and the aim of the skill that is held.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/scene/scene_def.h"

namespace tavo {

class AnimateSprite;
class XLayout;

// Words below the middle of the screen. On the way to a task's target they offer to fly there.
class AutoStateMark {
 public:
  AutoStateMark();
  AutoStateMark(const AutoStateMark&) = delete;
  AutoStateMark& operator=(const AutoStateMark&) = delete;
  ~AutoStateMark();

  // A UI effect, or none.
  void Play(std::optional<int> effect_id, bool offers_flight);
  void SetEffectVisible(bool visible);

 private:
  void CreateFlyShoe();

  std::shared_ptr<XLayout> root_;
  std::shared_ptr<AnimateSprite> effect_;
  std::shared_ptr<XLayout> fly_shoe_;
  std::optional<int> effect_id_;
};

// While the icon of an aimed skill is held: its reach on the ground, and the enemy roles within it in red.
class SkillGuide {
 public:
  explicit SkillGuide(MainRole& owner) : owner_(owner) {}

  // A skill without a guide changes nothing.
  void Hold(int skill_id);
  void Release();
  void Update();
  // After the role has turned.
  void Redraw();

 private:
  bool IsInSkillArea(const Role& role) const;

  MainRole& owner_;
  int touching_skill_id_ = 0;
  bool has_target_ = false;
  std::shared_ptr<AnimateSprite> sprite_;
  std::vector<ObjRef<Role>> highlighted_;
};

// The flourish of the special skills, over the whole screen.
void PlaySpecialSkillFlourish();

}  // namespace tavo
