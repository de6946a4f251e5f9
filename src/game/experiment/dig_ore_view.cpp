/*
 * Paints the mining page: the working miner, award icons flying off in a loop, the remaining digs
 * and robberies, and two countdowns. Showing the page and each INFO_CHANGE both repaint from
 * ExperimentData and start the dig countdown if it is not running. The countdowns are one-second
 * timers held by handles, which closing drops and the next showing starts again.
 * RunResumeCountdown stands outside the class so that the hiring dialog can use it too.
 */
#include "game/experiment/dig_ore_view.h"

#include "base/direction.h"
#include "base/format.h"
#include "base/lookup.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "config/fuben_cfg.h"
#include "core/frame_time.h"
#include "engine/action.h"
#include "engine/animate_sprite.h"
#include "game/common/common_consts.h"
#include "game/common/res_path.h"
#include "game/experiment/experiment_ctrl.h"
#include "game/experiment/experiment_strings.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "gameui/view/desc_tip.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kMinerBody = 210;
constexpr int kWeaponFallback = 100000;

// The miner models come in two, male then female; a sex that is neither reads as male.
int RoleSex() { return RoleData::Instance().GetSex() == 1 ? 1 : 0; }

}  // namespace

// Does nothing if the timer already runs or nothing is resuming, so callers may call it on every
// refresh. The tick keeps a reference to the handle, which therefore has to outlive the timer, and
// a copy of show.
void RunResumeCountdown(Handle& timer, const std::function<void(const std::string&)>& show) {
  if (timer || !ExperimentData::IsResuming()) return;
  const auto tick = [&timer, show] {
    const double seconds = ExperimentData::IsResuming().value_or(0);
    if (seconds <= 0) {
      show(Language::Experiment::ResumeEvery);
      // Dropped last, with an immediate return, because the function running here belongs to the
      // timer being dropped.
      timer = {};
      return;
    }
    show(Language::Experiment::ResumeIn + TimeUtil::FormatSecond(seconds));
  };
  timer = GlobalTimerQuest().AddRunQuest(tick, 1);
  // Fills the label now instead of a second later. It has to follow the assignment: a first tick
  // that finds the time already over clears the handle, and assigning afterwards would leave a
  // finished countdown running.
  tick();
}

struct DigOreView::Ui {
  std::shared_ptr<AnimateSprite> body, weapon;
  std::vector<std::shared_ptr<XImage>> fly_items;
};

DigOreView::DigOreView() : SubView(ViewDef("Experiment#DigOre")) {
  texture_path_list_ = {ResPath::GetExperiment.Atlas()};
  config_tab_ = {{.file = "experiment_ui_cfg", .key = 1, .zorder = 10}};
}

DigOreView::~DigOreView() = default;

void DigOreView::LoadCallBack() {
  AddEvent(ExperimentData::Instance(), ExperimentData::INFO_CHANGE, [this] { OnInfoChange(); });
  OnClick("btn_dig", [] {
    // When this returns true the click ends here: no dig request is sent and the page stays open.
    if (ExperimentCtrl::IsNeedOpenAwardView()) return;
    ExperimentCtrl::SendExperimentOptReq(1);
    ViewDef("Experiment").Close();
  });
  // Remembered so that OnInfoChange redraws the miner only when the quality differs from the one
  // shown.
  old_quality_ = ExperimentData::Instance().GetBaseInfo().quality;
  const MiningTable::MinerLook* look = FindIn(Config(MiningActConfig).ClientResCfg, old_quality_);
  ShowMiner(kMinerBody + RoleSex(), look ? look->wuqi_res_id : kWeaponFallback, GameMath::DirDown);
  OnClick("btn_help",
          [] { DescTip::Instance().SetContent(Language::Experiment::DigContent, Language::Experiment::DigTitle); });
  StartFlyItems();
  OnFlushBtn();
}

void DigOreView::ShowMiner(int body, int weapon, int dir) {
  body_id_ = body;
  miner_dir_ = dir;
  const Placeholder& spot = Ph("ph_action");
  // Creates the sprite at the first call and afterwards only swaps its animation, so a change of
  // grade adds no second miner. Body and weapon get the same action and direction, with the body
  // one order above the weapon.
  const auto show = [&](std::shared_ptr<AnimateSprite>& sprite, const ResPath::Anim& anim, int order) {
    if (!sprite) {
      sprite = spot.Add(AnimateSprite::create(), order);
      sprite->setScale(1.1f);
    }
    sprite->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  };
  show(ui_->body, ResPath::GetRoleAnimPath(body, "atk1", dir), 8);
  show(ui_->weapon, ResPath::GetWuqiAnimPath(weapon, "atk1", dir), 7);
}

void DigOreView::StartFlyItems() {
  const MiningTable& table = Config(MiningActConfig);
  // The loop below reads the table's last grade, and rbegin of an empty table must not be
  // dereferenced.
  if (table.Miner.empty()) return;
  const Placeholder& spot = Ph("ph_action");
  const Vec2 start{spot.x - 100, spot.y};
  float i = 0;
  for (const Award& award : table.Miner.rbegin()->second.Awards) {
    ++i;
    auto image = spot.parent->addChild(XUI::CreateImageView(start, ItemData::GetItemIconPath(award.id)), 998);
    image->setScale(0.6f);
    image->setOpacity(0);
    // Items fan out by their number. The first curves through (-40, +30) to (+10, -50) from the
    // start, the second through (-60, +30) to (-30, -40).
    const Vec2 control{start.x - 20 * i - 20, start.y + 30};
    const Vec2 end{start.x - 40 * i + 50, start.y + 10 * i - 60};
    // Back at the start the item is unseen until the next cycle fades it in.
    XImage* raw = image.get();
    // The timed steps add up to one second per cycle. The call takes a raw pointer because a
    // shared one, held by the image's own action, would keep the image alive forever.
    image->runAction(RepeatForever(Sequence(FadeTo(0.1, 255), BezierTo(0.4, start, control, end), FadeTo(0.4, 125),
                                            Place(start), Call([raw] { raw->setOpacity(0); }), FadeTo(0.1, 0))));
    ui_->fly_items.push_back(image);
  }
}

void DigOreView::ShowIndexCallBack(int) {
  Flush();
  FlushCountTxt();
  OnFlushBtn();
  StartDigCountdown();
  StartResumeCountdown();
}

void DigOreView::OnInfoChange() {
  // The event can arrive while the widgets are not loaded, and everything below writes to them.
  if (!IsLoaded()) return;
  const DigBaseInfo info = ExperimentData::Instance().GetBaseInfo();
  if (info.quality != old_quality_) {
    const MiningTable::MinerLook* look = FindIn(Config(MiningActConfig).ClientResCfg, info.quality);
    ShowMiner((look ? look->res_id : kMinerBody) + RoleSex(), look ? look->wuqi_res_id : kWeaponFallback,
              GameMath::DirLeft);
    old_quality_ = info.quality;
  }
  FlushCountTxt();
  StartDigCountdown();
  OnFlushBtn();
}

void DigOreView::OnFlushBtn() {
  // The time display and the dig button exclude each other: one is shown while a dig runs, the
  // other when none does.
  const bool digging = ExperimentData::IsDiging();
  SetShown("lbl_dig_time", digging);
  SetShown("img_dig_time", digging);
  SetShown("btn_dig", !digging);
  if (!digging) {
    Get<XButton>("btn_dig")->setTitleText(ExperimentData::CheckCanLingquDigAward() ? Language::Experiment::DigBtnClaim
                                                                                   : Language::Experiment::DigBtnDig);
  }
}

void DigOreView::FlushCountTxt() {
  const MiningTable& table = Config(MiningActConfig);
  const DigBaseInfo info = ExperimentData::Instance().GetBaseInfo();
  SetText("lbl_dig_num", Format("%d/%d", table.initTimes - info.dig_num, table.initTimes));
  SetText("lbl_rob_num", Format("%d/%d", table.torob.daytimes - info.plunder_num, table.torob.daytimes));
}

void DigOreView::StartDigCountdown() {
  const auto left = [] {
    // Read afresh at each tick, so a changed end time is followed without restarting the timer. An
    // end of 1000 at server time 940 leaves 60 seconds.
    return static_cast<double>(ExperimentData::Instance().GetBaseInfo().end_dig_time) - TimeCtrl::GetServerTime();
  };
  if (dig_timer_ || left() <= 0) return;
  const auto tick = [this, left] {
    const double seconds = left();
    // Stops below zero, not at it, so a tick at exactly 0 is still shown.
    if (seconds < 0) {
      dig_timer_ = {};
      return;
    }
    SetText("lbl_dig_time", Format(Language::Experiment::DiggingTime, TimeUtil::FormatSecond(seconds)));
  };
  dig_timer_ = GlobalTimerQuest().AddRunQuest(tick, 1);
  tick();
}

void DigOreView::StartResumeCountdown() {
  RunResumeCountdown(resume_timer_, [this](const std::string& text) { SetText("lbl_spare_time_tip", text); });
}

void DigOreView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  dig_timer_ = {};
  resume_timer_ = {};
}

void DigOreView::ReleaseCallBack() {
  dig_timer_ = {};
  resume_timer_ = {};
  // LoadCallBack reads the quality again, so nothing of the released page's miner is carried over.
  old_quality_ = 0;
}

}  // namespace tavo
