// A card with a face and a back that turns over: the leaving side narrows to a mirror of itself while the arriving
// one widens from its mirror, and they swap halfway.
//
//   FlipCard card;  // in a render
//   card.SetSides(Get("layout_brand1"), Get("layout_brand0"));
//   card.Show(FlipCard::Side::Back);
//   card.Flip(FlipCard::Side::Face, [this] { BagData::SetDaley(false); });
#pragma once

#include <functional>
#include <memory>

#include "engine/node.h"

namespace tavo {

class FlipCard {
 public:
  enum class Side { Back, Face };
  static constexpr double kSeconds = 0.8;

  FlipCard() = default;
  FlipCard(const FlipCard&) = delete;
  FlipCard& operator=(const FlipCard&) = delete;
  ~FlipCard();

  // Held weakly: the render may drop its nodes first.
  void SetSides(const NodePtr& face, const NodePtr& back);
  // At once, both at their own scale; ends a turn without its callback.
  void Show(Side side);
  // False, and nothing happens, while turning or when that side is already up. `on_end` runs when the turn ends,
  // before IsTurning is false again.
  bool Flip(Side to, std::function<void()> on_end = {}, double seconds = kSeconds);

  bool IsTurning() const { return turning_; }
  Side Shown() const { return shown_; }

 private:
  void StopSides();

  std::weak_ptr<Node> face_;
  std::weak_ptr<Node> back_;
  Side shown_ = Side::Back;
  bool turning_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tavo
