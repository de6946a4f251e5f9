// What a reward page puts on show: a looping effect, or the main role's figure dressed in the reward's look. One
// shows at a time, at the page's placeholder.
//
//   Showcase show;  // in Ui
//   show.Create(Ph("ph_act_eff"));
//   row.effect_type == 1 ? show.ShowEffect(row.effect_id.value_or(7))
//                        : show.ShowRole({.body = BySex(row.yifu_model, sex), .weapon = row.wuqi_model});
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "gameui/ui_nodes.h"

namespace tavo {

class AnimateSprite;
class RoleDisplay;

// A look to wear; 0 is none, or the role's own where the showcase says so.
struct ShowcaseLook {
  int body = 0;
  int weapon = 0;
  int wing = 0;
};

struct ShowcaseOptions {
  float role_scale = 0.8f;
  float effect_scale = 1;
  bool own_when_zero = false;  // a part the look leaves at 0 is the role's own
  bool own_wing = true;        // with own_when_zero: the wing too; else a wing left at 0 is none
  int zorder = 10;
  // Where each sits from the placeholder's centre, and the effect's own z order where it differs.
  Vec2 effect_offset;
  Vec2 role_offset;
  std::optional<int> effect_zorder;
};

// Entry sex + 1 of a pair as the tables give it (the first for sex 0); 0 when there is none.
int BySex(std::span<const int> ids, int sex);

class Showcase {
 public:
  Showcase();
  ~Showcase();

  void Create(const Placeholder& spot, ShowcaseOptions options = {});
  // Restarted only when the id changes, so that a refresh does not make it jump.
  void ShowEffect(int effect_id);
  void ShowRole(const ShowcaseLook& look);
  void Hide();

  bool ShowsRole() const { return role_shown_; }
  std::optional<int> Effect() const { return effect_id_; }
  // The figure's look as shown, after the role's own parts are put in.
  const ShowcaseLook& Look() const { return look_; }
  // The figure, once a role has been shown; null before.
  RoleDisplay* Display() const { return role_.get(); }

 private:
  Placeholder spot_;
  ShowcaseOptions options_;
  std::shared_ptr<AnimateSprite> effect_;
  std::unique_ptr<RoleDisplay> role_;
  std::optional<int> effect_id_;
  ShowcaseLook look_;
  bool role_shown_ = false;
};

}  // namespace tavo
