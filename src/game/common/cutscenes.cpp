/*
 * Passes each question or shake on to the one shared holder of the supplied storyteller, with
 * false as the answer when nobody supplies takes_screen.
 */
#include "game/common/cutscenes.h"

namespace tavo::Cutscenes {
namespace {

Supplied<Storyteller>& Teller() {
  static Supplied<Storyteller> teller;
  return teller;
}

}  // namespace

Handle Supply(Storyteller storyteller) { return Teller().Supply(std::move(storyteller)); }

bool TakesScreen() { return Teller().Ask(&Storyteller::takes_screen, false); }

void Shake(int strength) { Teller().Tell(&Storyteller::shake, strength); }

}  // namespace tavo::Cutscenes
