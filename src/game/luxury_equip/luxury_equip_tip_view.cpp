// The luxury suit window: for each of the three suits, the current level beside the next.
#include <algorithm>

#include "base/lookup.h"
#include "config/suit_cfg.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/res_path.h"
#include "game/equip/equip_data.h"
#include "game/luxury_equip/luxury_equip_strings.h"
#include "game/luxury_equip/luxury_equip_tip_ctrl.h"
#include "game/luxury_equip/luxury_equip_view.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// One spacing for each suit tab, in tab order.
constexpr float kLineSpacing[] = {8, 15, 18};

}  // namespace

LuxuryEquipTipCtrl::LuxuryEquipTipCtrl() : view_(std::make_unique<LuxuryEquipTipView>()) {}

// The header only declares the view, and unique_ptr needs the whole type to delete it, so the
// destructor has to stand where that type is known.
LuxuryEquipTipCtrl::~LuxuryEquipTipCtrl() { view_.reset(); }

struct LuxuryEquipTipView::Ui {
  Tabbar tabbar;
};

LuxuryEquipTipView::LuxuryEquipTipView() : BaseView(ViewDef("LuxuryEquipTip")) {
  config_tab_ = {{"luxury_equip_ui_cfg", 1}};
  is_modal_ = true;
}

// With 5 rows, level 0 gives 0 and 2, level 3 gives 3 and 4, and level 5 gives 4 and 5. With no
// rows the pair is -1 and 0, for which GetText returns empty text.
std::pair<int, int> LuxuryEquipTipView::Blocks(int current, int rows) {
  // The top level has nothing after it, so the window steps back by one and shows the top on the
  // right.
  if (current == rows) current = rows - 1;
  // At level 0 the left block already previews level 1, so the right block goes on to level 2. The
  // cap holds it at the last row when the suit has just one.
  const int next = std::min(current == 0 ? 2 : current + 1, rows);
  return {current, next};
}

void LuxuryEquipTipView::LoadCallBack() {
  std::vector<std::string> names(Language::LuxuryEquip::SuitTabs.begin(), Language::LuxuryEquip::SuitTabs.end());
  ui_->tabbar.CreateWithNameList(Ph("ph_tabbar"), names,
                                 [this](int tab) {
                                   // The tabs count from 0 and index_ from 1; OpenCallBack and
                                   // OnFlush take the one off again.
                                   index_ = tab + 1;
                                   Flush();
                                 },
                                 {.path = ResPath::GetCommon("toggle_121"), .space_interval = 5});
}

void LuxuryEquipTipView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // index_ outlives a close, so the window comes back on the tab that was chosen last.
  ui_->tabbar.SelectIndex(index_ - 1);
}

void LuxuryEquipTipView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void LuxuryEquipTipView::OnFlush(const FlushParams&) {
  const auto& types = Config(kSuitMembersCfg).HaoZHuangTypeListCfg;
  const int* suit_type = FindAt(types, index_ - 1);
  if (!suit_type) return;
  const auto state = EquipData::Instance().GetCurDataByType(*suit_type);
  const SuitPlus* suit = FindIn(Config(SuitPlusConfig), *suit_type);
  const int rows = suit ? static_cast<int>(suit->list.size()) : 0;
  // A suit without any state is treated as level 0.
  const auto [current, next] = Blocks(state ? state->suitlevel : 0, rows);
  // The clamp keeps the lookup inside the three spacings whatever index is set.
  const float spacing = kLineSpacing[std::clamp(index_, 1, 3) - 1];
  for (const auto& [node, level] : {std::pair{"rich_cur_text", current}, std::pair{"rich_next_text", next}}) {
    SetRichText(node, LuxuryEquipTipData::GetText(*suit_type, level), 20);
    XUI::SetRichTextVerticalSpace(Get<XRichText>(node), spacing);
  }
}

}  // namespace tavo
