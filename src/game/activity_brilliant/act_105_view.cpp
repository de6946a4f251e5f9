/*
 * Shows the modal purchase window of ACT_105: slots with names and counts, the price in digit
 * pictures, the returned award, the time left and a buy button. LoadCallBack fills everything that
 * comes from the configuration once. While the window is open a timer rewrites the time left, and
 * OnFlush only decides whether the buy button shows. A click repeats that check and needs a price
 * before the charge is requested.
 */
#include "game/activity_brilliant/act_105_view.h"

#include "base/format.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/shop/act_direct_offers.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "gameui/widgets/base_render.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

// Configuration keys in slot order: slot i reads entry i - 1, in step with the names in
// `title_text` and PrivilegeSlots.
constexpr const char* kSlotFields[] = {"clfb_tms", "jlfb_tms", "expfb_tms", "double_act"};
const CommonDataManager::DigitImages kPriceDigits{.prefix = "act_105_num2_", .folder = "activity_brilliant"};

void PlayOpenClose() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

const Value& Config() { return ActQuery::ConfigOf(ActNum(ACT_ID::ACT_105)); }

class SlotRender : public Render<Act_105_View::Slot> {
  void OnFlush(const Act_105_View::Slot& slot) override {
    SetText("lbl_1", slot.name);
    SetText("lbl_2", std::to_string(slot.times) + Text::SlotTimes);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

struct Act_105_View::Ui {
  std::vector<std::unique_ptr<SlotRender>> slots;
  Handle timer;
};

Act_105_View::Act_105_View() : BaseView(ViewDef("Act_105")) {
  config_tab_ = {{"activity_brilliant_ui_cfg", 47}};
  texture_path_list_ = {ResPath::GetActivityBrilliant.Atlas()};
  SetModal(true);
  SetIsAnyClickClose(true);
}

Act_105_View::~Act_105_View() = default;

// `i` counts from 1, like the layout's placeholders: 2 reads the second name and `jlfb_tms`.
// Outside 1 to 4 the slot stays as constructed, which keeps the array reads in range. Without
// `title_text` the built-in names are used.
Act_105_View::Slot Act_105_View::SlotOf(int i) {
  const Value& config = Config();
  const Value& names = config["title_text"];
  Slot slot;
  if (i >= 1 && i <= 4) {
    slot.name =
        names.IsNull() ? std::string(Text::PrivilegeSlots[i - 1]) : names[static_cast<size_t>(i - 1)].AsString();
    slot.times = config[kSlotFields[i - 1]].AsInt();
  }
  return slot;
}

void Act_105_View::LoadCallBack() {
  const Placeholder* row = FindPh("ph_item");
  // The placeholders must be numbered from 1 without a gap, as the first missing number ends the
  // loop. Without the `ph_item` template no slot is made.
  for (int i = 1; row; ++i) {
    const Placeholder* spot = FindPh(Format("ph_%d", i));
    if (!spot) break;
    auto slot = std::make_unique<SlotRender>();
    slot->SetUiConfig(row->record, true);
    slot->PlaceAt(*spot);
    slot->SetData(SlotOf(i));
    ui_->slots.push_back(std::move(slot));
  }
  const Value& rmb = Config()["rmb"];
  std::vector<std::string> title = CommonDataManager::GetPathList(std::to_string(rmb.AsInt64()), kPriceDigits);
  title.push_back(ResPath::GetActivityBrilliant("act_105_3"));
  if (auto rich = FindNode<XRichText>("rich_title_text")) {
    XUI::RichTextFlushImage(rich, title);
    XUI::RichTextSetCenter(rich);
  }
  if (auto rich = FindNode<XRichText>("rich_2")) {
    XUI::RichTextFlushImage(rich,
                            {ResPath::GetActivityBrilliant("act_105_1"), ResPath::GetActivityBrilliant("act_105_2")});
    XUI::RichTextSetCenter(rich);
  }
  const std::vector<Award> back = ActAwards(Config()["mail"]["awards"]);
  // Only the first award is shown. The empty case is checked here and at the count because front()
  // on an empty vector is undefined; the line then shows item 0 and a count of 0.
  const int item_id = back.empty() ? 0 : AwardIconItem(back.front());
  SetRichText("rich_3", Format(Text::ReturnAward, ResPath::GetItem(ItemData::GetItemConfig(item_id).icon),
                               COLORSTR::GREEN, back.empty() ? 0 : back.front().count));
  if (auto rich = FindNode<XRichText>("rich_3")) XUI::RichTextSetCenter(rich);
  OnClick("layout_btn", [] { OnClickBuy(); });
}

void Act_105_View::OpenCallBack() { PlayOpenClose(); }

void Act_105_View::ShowIndexCallBack(int) {
  // The check keeps a repeated showing from starting a second timer beside the running one. The
  // direct call after it fills the label without waiting for the timer.
  if (!ui_->timer) ui_->timer = GlobalTimerQuest().AddRunQuest([this] { UpdateSpareTime(); }, 1);
  UpdateSpareTime();
  Flush();
}

void Act_105_View::OnFlush(const FlushParams&) {
  // The button stays hidden until the privilege data is there, since before that it is not known
  // whether the pack was bought.
  SetShown("layout_btn", ActDirectOffers::HasPrivilegeData() && !ActDirectOffers::PrivilegeBought());
}

void Act_105_View::CloseCallBack() {
  PlayOpenClose();
  ui_->timer.Cancel();
}

// The timer's callback holds `this` and writes to a node, so it must not outlast the view; it is
// cancelled on release as well as on close.
void Act_105_View::ReleaseCallBack() { ui_->timer.Cancel(); }

void Act_105_View::UpdateSpareTime() {
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(ACT_ID::ACT_105);
  // An end at 5000 with the server at 4400 leaves 600. The server's time is used, not the
  // device's, and a missing configuration counts as 0 left.
  const double left = cfg ? static_cast<double>(cfg->end_time) - TimeCtrl::GetServerTime() : 0;
  SetText("lbl_1", std::string(Language::Common::RemainTime) + "：" + TimeUtil::FormatSecond2Str(left));
}

// Only a pack that is not yet bought and has a price is paid for.
void Act_105_View::OnClickBuy() {
  // The button shows the state of the last flush, so the purchase state is read again at the
  // click.
  if (!ActDirectOffers::HasPrivilegeData() || ActDirectOffers::PrivilegeBought()) return;
  const std::optional<int64_t> price = ActDirectOffers::PrivilegePrice();
  if (!price) return;
  ChongzhiCtrl::ActivityCharge(static_cast<double>(*price), ActDirectOffers::RechargeType(ActNum(ACT_ID::ACT_105)));
}

}  // namespace tavo
