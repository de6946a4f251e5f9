/*
 * Shows two suit levels side by side, the current and the next, and plays the same sound on
 * opening and closing. Each flush reads the suit's configuration and level afresh from
 * HoroscopeData, so the view keeps no state.
 */
#include "engine/widgets/x_rich_text.h"
#include "game/horoscope/horoscope_data.h"
#include "game/horoscope/horoscope_views.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {

XingHunEquipTipView::XingHunEquipTipView() : BaseView(ViewDef("XingHUnSuitTip")) {
  config_tab_ = {{"horoscope_ui_cfg", 8}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

void XingHunEquipTipView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void XingHunEquipTipView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void XingHunEquipTipView::OnFlush(const FlushParams&) {
  const SuitPlus* suit = HoroscopeData::GetSuitConfig();
  const SuitPlus empty;
  const SuitPlus& config = suit ? *suit : empty;
  const int top = static_cast<int>(config.list.size());
  int current = HoroscopeData::GetSuitId();
  // At the last level the pair moves back by one, so with five levels a suit at 5 shows 4 and 5.
  // Level 0 is followed by 2, not 1, and level 2 by 3.
  if (current == top) current = top - 1;
  const int next = std::min(current == 0 ? 2 : current + 1, top);
  const auto show = [&](const char* name, int level) {
    auto text = Get<XRichText>(name);
    if (!text) return;
    RichTextUtil::ParseRichText(text, HoroscopeData::GetText(HoroscopeData::kSuitType, level, config, false), 20);
    XUI::SetRichTextVerticalSpace(text, 8);
  };
  show("rich_cur_text", current);
  show("rich_next_text", next);
}

}  // namespace tavo
