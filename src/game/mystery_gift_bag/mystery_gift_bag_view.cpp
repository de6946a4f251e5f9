/*
 * Shows the day's bag and sends the request to buy it. LoadCallBack builds the widgets and
 * subscribes to the data singleton. OnFlush then redraws everything from the bag info, its table
 * row and its grade, or closes the window when no purchase is left. OnFlush also starts a
 * one-second timer that rewrites just the remaining time. The view owns that timer's handle and
 * clears it on close and on release, because the callback uses the view.
 */
#include "game/mystery_gift_bag/mystery_gift_bag_view.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/timer_quest.h"
#include "config/welfare_cfg.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/mystery_gift_bag/mystery_gift_bag_ctrl.h"
#include "game/mystery_gift_bag/mystery_gift_bag_strings.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/widgets/cell_list.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

namespace MB = Language::MysteryGiftBag;

constexpr int64_t kDay = 86400;
constexpr float kLineExtra = 10;
const Color3B kPriceColor = Rgb(0xfad026);
const Color3B kNextColor = Rgb(0xf8f0b3);

void PlayOpenClose() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

std::string Green(int64_t value) { return Format("{color;%s;%s}", COLORSTR::GREEN, value); }

}  // namespace

// A larger unit that is shown forces the smaller ones to appear, even at 0: 3605 seconds give 1
// hour, 0 minutes and 5 seconds, while 65 give 1 minute and 5 seconds. At 0 the label stands
// alone.
std::string MysteryBagTimeLeft(int64_t seconds_left) {
  const int64_t hours = seconds_left / 3600;
  const int64_t minutes = seconds_left % 3600 / 60;
  const int64_t seconds = seconds_left % 60;
  std::string text = MB::TimeLeft;
  if (hours > 0) text += Green(hours) + MB::Hour;
  if (hours > 0 || minutes > 0) text += Green(minutes) + MB::Minute;
  if (hours > 0 || minutes > 0 || seconds > 0) text += Green(seconds) + MB::Second;
  return text;
}

struct MysteryGiftBagView::Ui {
  AwardList awards;
};

MysteryGiftBagView::MysteryGiftBagView() : BaseView(ViewDef("MysteryGiftBag")) {
  config_tab_ = {{"mystery_gift_bag_ui_cfg", 1}};
  SetModal(true);
  SetBackRenderTexture(true);
}

MysteryGiftBagView::~MysteryGiftBagView() = default;

void MysteryGiftBagView::LoadCallBack() {
  ui_->awards.Create(Ph("ph_cell_list"), {.center = true});
  // A provisional width; OnFlush fits the line to the old price once that text is known.
  Get("img9_line")->setContentSize({300, Get("img9_line")->getContentSize().height});
  for (const char* name : {"rich_old_price", "rich_now_price", "rich_time"})
    XUI::RichTextSetCenter(Get<XRichText>(name));
  OnClick("btn_buy", [] { MysteryGiftBagCtrl::SendBuy(); });
  AddEvent(MysteryGiftBagData::Instance(), MysteryGiftBagData::DATA_CHANGE);
}

void MysteryGiftBagView::OpenCallBack() { PlayOpenClose(); }

void MysteryGiftBagView::CloseCallBack() {
  PlayOpenClose();
  // Clearing the handle also lets the next OnFlush start a new timer, since it starts one only
  // when the handle is empty.
  timer_ = {};
}

void MysteryGiftBagView::FlushTime() {
  const int64_t now = Clock::Wall();
  // Takes the seconds already passed today from a full day, so exactly at midnight it shows 24
  // hours, and one second before midnight 1 second.
  SetRichText("rich_time", MysteryBagTimeLeft(kDay - (now - DayStart(now))), 22, kPriceColor);
}

void MysteryGiftBagView::OnFlush(const FlushParams&) {
  const MysteryGiftBagData& data = MysteryGiftBagData::Instance();
  const SCMysteryGiftBagInfo& bag = data.GetData();
  // Equal counts already mean that nothing is left, so the purchase that uses up the allowance
  // closes the window at the next redraw.
  if (bag.times_1 >= bag.times_2) return CloseHelper();
  const MysteryBagRow* row = data.Row();
  const MysteryBagGrade* grade = data.Grade();
  // A bag without awards shows no cells: the purchase gives nothing else.
  ui_->awards.SetAwards(row ? std::span<const Award>(row->awards) : std::span<const Award>());
  FlushTime();
  // OnFlush runs again on later redraws; the test keeps a single timer going.
  if (!timer_) timer_ = GlobalTimerQuest().AddRunQuest([this] { FlushTime(); }, 1);
  // The price shown when the row is missing or lists no cost: 0 yuanbao.
  Consume price{.type = tagAwardType::qatYuanbao, .id = 0, .count = 0};
  if (row && !row->consumes.empty()) price = row->consumes.front();
  const std::string icon = RoleData::GetMoneyTypeIconByAwardType(price.type).value_or("");
  const int64_t now_price = price.count.value_or(0);
  // Without an old price in the table both lines show the current one.
  const int64_t old_price = row && row->old_consume_num ? *row->old_consume_num : now_price;
  SetRichText("rich_old_price", Format(MB::OldPrice, icon, old_price), 22, kPriceColor);
  const auto old_line = Get<XRichText>("rich_old_price");
  // Lays the new text out now; the width read below would otherwise be that of the former text.
  old_line->refreshView();
  const auto line = Get("img9_line");
  line->setContentSize({old_line->getInnerContainerSize().width + kLineExtra, line->getContentSize().height});
  SetRichText("rich_now_price", Format(MB::NowPrice, icon, now_price), 22, kPriceColor);
  if (bag.times_1 > 0) {
    // Without a grade the amount needed is 0, which any recharge total from 0 up meets, so the
    // text turns green.
    const int64_t need = grade ? grade->dayPayYb : 0;
    const OtherData* other = OtherData::Find();
    const int64_t today = other ? other->GetDayChargeGoldNum() : 0;
    SetRichText("rich_next",
                Format(MB::NextPurchase, need <= today ? COLORSTR::GREEN : COLORSTR::RED, today, COLORSTR::GREEN, need),
                22, kNextColor);
    SetText("btn_buy", MB::BuyAgain);
  } else {
    SetRichText("rich_next", "", 22, kNextColor);
    SetText("btn_buy", MB::BuyNow);
  }
}

}  // namespace tavo
