#include "game/activity_brilliant/first_charge_view.h"

#include <cmath>

#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/widgets/countdown_label.h"
#include "gameui/widgets/number_bar.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr float kDigitScale = 1.6F;  // the large digits of the rebate
constexpr float kPercentGap = 4;     // between the last digit and the sign

void PlayOpenClose() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

}  // namespace

struct FirstChargeView::Ui {
  NumberBar discount_num;
  CountdownLabel left_time;
  // The configuration as it was when the layout was built; none when the activity had none then.
  std::optional<ActivityBrilliantCfg> cfg;
};

FirstChargeView::FirstChargeView() : BaseView(ViewDef("FirstChargeView")) {
  config_tab_ = {{"first_charge_ui_cfg", 1}};
  texture_path_list_ = {"res/xui/first_charge.png"};
  SetModal(true);
}

FirstChargeView::~FirstChargeView() = default;

int64_t FirstChargeView::Percent(double back_procent) { return std::llround(back_procent * 100); }

bool FirstChargeView::IsCounting() const { return ui_->left_time.IsRunning(); }

void FirstChargeView::LoadCallBack() {
  if (const Placeholder* spot = FindPh("ph_num")) {
    ui_->discount_num.Create(*spot, ResPath::GetCommon("num_1_"), NumberBarGravity::Left);
    ui_->discount_num.SetScale(kDigitScale);
  }
  ui_->left_time.Create(Get("lbl_left_time"), {.clock = CountdownClock::Server});
  if (const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(ACT_ID::SCFL)) ui_->cfg = *cfg;
  OnClick("layout_charge_btn", [] { ViewDef("ZsVip#Recharge").Open(); });
  OnClick("btn_close", [this] { Close(); });
}

void FirstChargeView::OpenCallBack() { PlayOpenClose(); }

// The time left runs on the server's clock, on which the activity's end is given.
void FirstChargeView::ShowIndexCallBack(int) {
  if (!ui_->cfg) return;
  ui_->discount_num.SetNumber(Percent(ui_->cfg->config["BackProcent"].AsDouble()));
  PlaceBesideDigits(ui_->discount_num, nullptr, FindNode("lbl_percent"), kPercentGap);
  const auto end = static_cast<double>(ui_->cfg->end_time);
  if (end - CountdownLabel::Now(CountdownClock::Server) < 1) return ui_->left_time.Stop();
  if (!ui_->left_time.IsRunning()) ui_->left_time.Start(end);
}

void FirstChargeView::CloseCallBack() {
  PlayOpenClose();
  ui_->left_time.Stop();
}

}  // namespace tavo
