// The scripted pick-ups: every drop flies to the main role, and then the server is asked for them all.
#pragma once

#include <functional>
#include <vector>

#include "base/listener.h"

namespace tavo {

class Scene;
struct Award;

class DropFlight : private Listener {
 public:
  using OnPicked = std::function<void(const std::vector<Award>& rewards)>;

  explicit DropFlight(Scene& scene) : scene_(scene) {}

  // Ignored while an earlier one is in the air.
  void PickAllItemByFly(OnPicked on_picked = {}, double seconds = 0.6);
  // A short flight; the requests follow after `delay` seconds.
  void FlyToRolePos(double delay);
  // While the flight of PickAllItemByFly runs, its drops are on their way to the role.
  bool IsFlying() const { return static_cast<bool>(flying_); }

 private:
  void Fly(double seconds) const;
  std::vector<Award> PickAll() const;

  Scene& scene_;
  Handle flying_;
};

}  // namespace tavo
