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
  // Ends a flight of PickAllItemByFly at once: its drops are asked for and its callback runs now. A leave lands it
  // first, so that the drops are picked up in the map they lie in, before the role is taken out of it.
  void Land();
  // A short flight; the requests follow after `delay` seconds.
  void FlyToRolePos(double delay);
  // While the flight of PickAllItemByFly runs, its drops are on their way to the role.
  bool IsFlying() const { return static_cast<bool>(flying_); }

 private:
  void Fly(double seconds) const;
  // The end of a flight: the pick-ups are asked for and reported.
  void Arrive();
  std::vector<Award> PickAll() const;

  Scene& scene_;
  Handle flying_;
  OnPicked on_picked_;
};

}  // namespace tavo
