/*
 * Turns a card by running mirrored scale actions on its two sides, each paired with a timed hide
 * or show at the halfway point. Flip records the new side at once, so Shown gives the target
 * during a turn. Show ends a turn by stopping both sides' actions, the delayed end call among
 * them.
 */
#include "gameui/widgets/flip_card.h"

#include "engine/action.h"

namespace tavo {

FlipCard::~FlipCard() {
  *alive_ = false;
  StopSides();
}

void FlipCard::SetSides(const NodePtr& face, const NodePtr& back) {
  // Before the pointers change, or the old sides would go on turning and still run their end call.
  StopSides();
  face_ = face;
  back_ = back;
  Show(shown_);
}

void FlipCard::StopSides() {
  for (const auto& side : {face_.lock(), back_.lock()}) {
    if (side) side->stopAllActions();
  }
}

void FlipCard::Show(Side side) {
  StopSides();
  turning_ = false;
  shown_ = side;
  const NodePtr face = face_.lock();
  const NodePtr back = back_.lock();
  for (const NodePtr& node : {face, back}) {
    if (node) node->setScale(1);
  }
  if (face) face->setVisible(side == Side::Face);
  if (back) back->setVisible(side == Side::Back);
}

bool FlipCard::Flip(Side to, std::function<void()> on_end, double seconds) {
  if (turning_ || to == shown_) return false;
  StopSides();
  const NodePtr face = face_.lock();
  const NodePtr back = back_.lock();
  const NodePtr leaving = to == Side::Face ? back : face;
  const NodePtr arriving = to == Side::Face ? face : back;
  shown_ = to;
  turning_ = true;
  const double half = seconds / 2;
  if (leaving) {
    leaving->setScale(1, 1);
    leaving->setVisible(true);
    leaving->runAction(Spawn(ScaleTo(seconds, -1, 1), Sequence(Delay(half), HideSelf())));
  }
  if (arriving) {
    arriving->setScale(-1, 1);
    arriving->setVisible(false);
    arriving->runAction(Spawn(ScaleTo(seconds, 1, 1), Sequence(Delay(half), ShowSelf())));
  }
  // The end comes from a side that stays, so that it runs whichever side the caller removes.
  const NodePtr clock = back ? back : face;
  const auto end = [this, alive = alive_, on_end = std::move(on_end)] {
    if (!*alive) return;
    if (on_end) on_end();
    if (!*alive) return;
    turning_ = false;
    // Takes shown_ and not `to`, so that a Show made inside on_end stands.
    Show(shown_);
  };
  if (clock) {
    clock->runAction(Sequence(Delay(seconds), Call(end)));
  } else {
    end();
  }
  return true;
}

}  // namespace tavo
