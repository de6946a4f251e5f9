/*
 * Sets up the star-soul page as a modal view and lists its six tabs' definitions in their order.
 */
#include "game/horoscope/horoscope_views.h"

namespace tavo {

HoroscopeTabView::HoroscopeTabView() : SubView(ViewDef("CardHandlebook#Horoscope")) {
  is_modal_ = true;
  for (const char* tab : {"HoroscopeView", "SlotStrengthen", "Collection", "Synthesis", "Advanced", "Decompose"}) {
    btn_info_.push_back(&ViewDef(std::string("CardHandlebook#Horoscope#") + tab));
  }
}

}  // namespace tavo
