/*
 * Shows the configured rebate bands, the rebate gained and a countdown. LoadCallBack builds the
 * list and starts a timer that rewrites the time left every second; a flush rewrites the gained
 * gold and refills the list. Bands turns the configuration into plain structs, and RangeText and
 * RateText turn those into the words that a row shows.
 */
#include "game/activity_brilliant/charge_fanli/act_charge_fanli_view.h"

#include "base/format.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "game/activity_brilliant/act_id.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/common/common_strings.h"
#include "game/common/view_def.h"
#include "game/time/time_ctrl.h"
#include "gameui/widgets/list_view.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

void PlayOpenClose() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

class ChargeFanliRender : public Render<ChargeFanliBand> {
  void OnFlush(const ChargeFanliBand& band) override {
    SetText("lbl_chrage_range", ActChargeFanliView::RangeText(band));
    SetText("lbl_fanli_rate", ActChargeFanliView::RateText(band));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

// The timer's callback captures the view, so it must not run once the view is gone; its handle is
// kept here beside the list.
struct ActChargeFanliView::Ui {
  ListView<ChargeFanliRender> list;
  Handle timer;
};

ActChargeFanliView::ActChargeFanliView() : BaseView(ViewDef("ActChargeFanli")) {
  config_tab_ = {{"charge_fanli_ui_cfg", 1}, {"charge_fanli_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/act_limit_charge.png"};
  SetBackRenderTexture(true);
}

ActChargeFanliView::~ActChargeFanliView() = default;

std::vector<ChargeFanliBand> ActChargeFanliView::Bands() {
  std::vector<ChargeFanliBand> bands;
  for (const Value* row : ActQuery::EntriesOf(ActQuery::ConfigOf(ActNum(ACT_ID::CZFL)))) {
    // A null maxPayMoney becomes an empty max_pay rather than 0, so that RangeText can tell an
    // open-ended band from one with an upper end.
    const Value& most = (*row)["maxPayMoney"];
    bands.push_back({.min_pay = (*row)["minPayMoney"].AsDouble(),
                     .max_pay = most.IsNull() ? std::nullopt : std::optional<double>(most.AsDouble()),
                     .rebate_rate = (*row)["rebateRate"].AsDouble()});
  }
  return bands;
}

std::string ActChargeFanliView::RangeText(const ChargeFanliBand& band) {
  // The %.14g format writes a whole double without decimals, 500.0 as 500, and still keeps a
  // fraction such as 0.5.
  const std::string least = Format("%.14g", band.min_pay);
  if (band.max_pay) return Format(Text::SingleChargeRange[0], least, Format("%.14g", *band.max_pay));
  return Format(Text::SingleChargeRange[1], least);
}

std::string ActChargeFanliView::RateText(const ChargeFanliBand& band) {
  // The rate is in ten-thousandths, so dividing by 100 gives percent: 1500 becomes 15% and 250
  // becomes 2.5%. The sign is added after formatting, since a bare percent sign inside a format
  // string would start a conversion.
  return Format(Text::ChargeFanliRate, Format("%.14g", band.rebate_rate / 100) + "%");
}

void ActChargeFanliView::LoadCallBack() {
  ui_->timer = GlobalTimerQuest().AddRunQuest([this] { UpdateSpareTime(); }, 1);
  if (const Placeholder* spot = FindPh("ph_charge_list")) {
    const Placeholder* row = FindPh("ph_charge_item");
    ui_->list.Create(*spot, {.row = row ? row->record : nullptr, .interval = 6});
  }
  OnClick("layout_charge_now", [] { ViewDef("ZsVip#Recharge").Open(); });
  // Writes the time at once, so the label does not wait a second for the timer's first run.
  UpdateSpareTime();
  Flush();
}

void ActChargeFanliView::OpenCallBack() {
  PlayOpenClose();
  Flush();
}

void ActChargeFanliView::CloseCallBack() { PlayOpenClose(); }

void ActChargeFanliView::UpdateSpareTime() {
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(ACT_ID::CZFL);
  // Without the activity's configuration the label keeps the text it has.
  if (!cfg) return;
  // Both times are in seconds, and the server's clock is used, so a wrong clock on the device does
  // not shift the countdown.
  SetText("lbl_limit_time",
          TimeUtil::FormatSecond2Str(static_cast<double>(cfg->end_time) - TimeCtrl::GetServerTime()));
}

void ActChargeFanliView::OnFlush(const FlushParams&) {
  SetText("lbl_fanli_gold", Format("%.14g", ActChargeQueries::GetChargeFanli()) + Language::Common::Gold);
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(ACT_ID::CZFL);
  // The gold above is written in any case, but the list is refilled only if the configuration is
  // there and LoadCallBack found a placeholder to create the list on.
  if (cfg && !cfg->config.IsNull() && ui_->list.IsCreated()) ui_->list.SetDataList(Bands());
}

}  // namespace tavo
