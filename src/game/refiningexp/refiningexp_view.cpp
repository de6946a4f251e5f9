/*
 * Draws the next refine of the day, with its cost, award and noble level, and sends the refine
 * request when the button's checks pass. The window keeps no state of its own: a state message
 * updates RefiningExpData, whose event flushes the window, and OnFlush reads it all again. A role
 * at its level cap is sent to the second window, the tip, which leads on to the rebirth page.
 */
#include <memory>

#include "base/format.h"
#include "base/lookup.h"
#include "game/bag/bag_strings.h"
#include "game/common/color.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/refiningexp/refiningexp_ctrl.h"
#include "game/refiningexp/refiningexp_strings.h"
#include "game/refiningexp/refiningexp_views.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/zs_vip/zs_vip_data.h"
#include "gameui/view/alert.h"
#include "manager/audio_manager.h"

namespace tavo {

struct RefiningExpView::Ui {
  BaseCell cell;
  std::unique_ptr<Alert> alert;
};

RefiningExpView::RefiningExpView() : BaseView(ViewDef("RefiningExp")) {
  config_tab_ = {{"refiningexp_ui_cfg", 3}};
  texture_path_list_ = {ResPath::GetRefiningExp.Atlas()};
  is_modal_ = true;
}

RefiningExpView::~RefiningExpView() = default;

void RefiningExpView::LoadCallBack() {
  ui_->cell.PlaceAt(Ph("ph_cell"));
  OnClick("btn_lianzhi", [this] { Refine(); });
  AddEvent(RefiningExpData::Instance(), RefiningExpData::REFINING_EXP_MSG_CHANGE, [this] { Flush(); });
}

// The noble level, the day's count and the level cap are asked in turn; the first that fails answers.
bool RefiningExpView::Refine() {
  const RefiningExpData& data = RefiningExpData::Instance();
  const ExpRefineEntry* entry = data.GetNextEntry();
  if (!entry) return false;
  // An entry that names no noble level asks for level 1.
  const int need = entry->svipLv.value_or(1);
  if (ZsVipData::GetZsVipLv() < need) {
    // The alert is built on first need and kept; its texts are set again each time because the
    // needed level can differ between refines.
    if (!ui_->alert) ui_->alert = std::make_unique<Alert>();
    ui_->alert->SetCancelString(Language::Bag::TipShow16);
    ui_->alert->SetOkString(Language::RefiningExp::Pay);
    ui_->alert->SetLableString(Format(Language::RefiningExp::NeedLevel, ZsVipData::LevelName(need)));
    ui_->alert->SetOkFunc([] {
      ViewDef("ZsVip#VipChild").Open();
      ViewDef("RefiningExp").Close();
    });
    ui_->alert->Open();
    return false;
  }
  if (data.GetIndexRemindTime() <= 0) {
    SysMsgCtrl::ErrorRemind(Language::RefiningExp::NoCount);
    return false;
  }
  if (RefiningExpData::IsAtLevelCap()) {
    ViewDef("RefiningTip").Open();
    return false;
  }
  // Refines are numbered from 1, so with two used this sends 3.
  RefiningExpCtrl::SendRefiningExpReq(2, data.GetNextIndex());
  return true;
}

void RefiningExpView::OnFlush(const FlushParams&) {
  const RefiningExpData& data = RefiningExpData::Instance();
  const int days_left = data.GetActOpenDay() - data.GetLoginDay();
  std::string digits;
  // The days are drawn as one picture per digit: 12 becomes num_10_1 followed by num_10_2. On the
  // last open day the difference is 0 and the text stays empty.
  if (days_left > 0) {
    for (const char digit : std::to_string(days_left)) {
      digits += Format("{image;%s;20,20;}", ResPath::GetCommon(std::string("num_10_") + digit));
    }
  }
  SetRichText("rich_days", digits);
  // Without the table the days are still shown, from the default day count, and the rest of the
  // window is left as it was.
  if (!data.HasTable()) return;
  // Once the last refine of the day is used, the flush that follows the state message closes the
  // window.
  if (data.GetIndexRemindTime() <= 0) return CloseHelper();
  const ExpRefineEntry* entry = data.GetNextEntry();
  if (!entry) return;
  SetText("lbl_times", Format(Language::RefiningExp::TimesLeft, data.GetIndexRemindTime()));
  SetText("lbl_cunsume", std::to_string(entry->consume.count.value_or(0)));
  if (const Award* award = FindAt(entry->awards, 0)) {
    if (const auto item = ItemData::InitItemDataByCfg(*award)) {
      ui_->cell.SetData(*item);
      ui_->cell.SetRightBottomText(GameMath::GetStringShowMoneynum(award->count));
    }
  }
  const int need = entry->svipLv.value_or(1);
  SetRichText("rich_need", Format(Language::RefiningExp::OpensAt, ZsVipData::LevelName(need)), 20, COLOR3B::YELLOW);
  SetShown("rich_need", ZsVipData::GetZsVipLv() < need);
}

void RefiningExpView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void RefiningExpView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

RefiningExpTip::RefiningExpTip() : BaseView(ViewDef("RefiningTip")) {
  config_tab_ = {{"refiningexp_ui_cfg", 2}};
  texture_path_list_ = {ResPath::GetBag.Atlas()};
  is_modal_ = true;
  is_any_click_close_ = true;
}

void RefiningExpTip::LoadCallBack() {
  SetRichText("rich_tip", Language::RefiningExp::LevelCap, 24, COLOR3B::G_W2);
  OnClick("btn_cancel", [this] { CloseHelper(); });
  // The tip opens over the refining window, so going to the rebirth page closes both.
  OnClick("btn_ok", [this] {
    ViewDef("Role#ZhuanSheng").Open();
    ViewDef("RefiningExp").Close();
    CloseHelper();
  });
}

void RefiningExpTip::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void RefiningExpTip::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
