/*
 * Offers the newcomer's rewards and claims one by button or by countdown. Loading fills the reward
 * list, the role and the button; opening sets the deadline and a timer that calls TimerStep each
 * second. Both ways of claiming end in Claim, which sends the request and closes the window, and
 * closing starts the first guide. A flush dresses the role from the choice in choice_index_ and
 * puts up the title and pet effects.
 */
#include "game/help/novice_welfare_view.h"

#include <cmath>

#include "base/clock.h"
#include "base/format.h"
#include "base/random.h"
#include "base/timer_quest.h"
#include "config/novice_welfare_cfg.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_rich_text.h"
#include "game/charge_reward/charge_reward_ctrl.h"
#include "game/common/common_data_manager.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_def.h"
#include "game/guide/guide_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/scene/role_display.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr double kPickSeconds = 15;
constexpr Color3B kOlive{128, 128, 0};
constexpr int kFirstGuide = 1;

}  // namespace

struct NoviceWelfareView::Ui {
  GridScroll<ActBaseCell> cell_list;
  std::unique_ptr<RoleDisplay> role_display;
  std::shared_ptr<AnimateSprite> title_effect, pet_effect;
  // The ids the two effects play now, which let a flush leave an unchanged animation running.
  int title_id = 0, pet_id = 0;
};

NoviceWelfareView::NoviceWelfareView() : BaseView(ViewDef("NoviceWelfare")) {
  texture_path_list_ = {ResPath::Folder{"novice"}.Atlas()};
  is_modal_ = true;
  view_cache_time_ = ViewCacheTime::LEAST;
  config_tab_ = {{"novice_welfare_ui_cfg", 1}};
}

NoviceWelfareView::~NoviceWelfareView() = default;

void NoviceWelfareView::LoadCallBack() {
  const auto config = LoadConfig(NewActorWelfareCfg);
  ui_->cell_list.Create(Ph("ph_gift_list"), {.line_dis = BaseCell::SIZE + 10, .direction = ScrollDir::Horizontal});
  ui_->cell_list.SetDataList(ItemData::InitItemListByCfg(config->awards));
  ui_->cell_list.SetCenter();

  const Placeholder& spot = Ph("ph_role");
  ui_->role_display = std::make_unique<RoleDisplay>(Get("layout_novice"), 5,
                                                    RoleDisplayOptions{.has_chibang = false, .has_hand = false});
  ui_->role_display->GetRootNode()->setPosition(spot.Position());
  ui_->role_display->GetRootNode()->setScale(0.85f);
  ui_->role_display->SetRoleVo(GameVoManager::Instance().GetMainRoleVo());

  XUI::RichTextSetCenter(Get<XRichText>("rich_zd_rew"));
  const auto number = Get<XRichText>("rich_1");
  CommonDataManager::SetUiLabelAtlasImage("15", *number, {.prefix = "novice_num_", .folder = "novice"});
  OnClick("btn_reward", [this] { Claim(choice_index_); });
}

// A closed window is released at once, so every opening is built afresh and counts from 15 again.
void NoviceWelfareView::OpenCallBack() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
  if (GuideCtrl* guide = GuideCtrl::Find()) guide->SetForceStopTask(true);
  timer_ = OwnWhileOpen(GlobalTimerQuest().AddRunQuest([this] { TimerStep(); }, 1));
  // Holds a deadline, not a duration: opened at 1000, it is 1015. It must be set before TimerStep
  // runs, which would otherwise find the time already up and claim at once.
  remain_time_ = Status::NowTime + kPickSeconds;
  // Shows the countdown immediately rather than after the timer's first second.
  TimerStep();
}

void NoviceWelfareView::CloseCallBack() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
  if (timer_) remain_time_ = 0;
  if (GuideCtrl* guide = GuideCtrl::Find()) guide->StartGuide(kFirstGuide);
}

// Dresses the role in the first choice and shows its effects.
void NoviceWelfareView::ShowIndexCallBack(int) { Flush(); }

void NoviceWelfareView::ReleaseCallBack() { timer_.Cancel(); }

void NoviceWelfareView::OnFlush(const FlushParams&) {
  const auto config = LoadConfig(NewActorWelfareCfg);
  const int sex = RoleData::Find() ? static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
  if (choice_index_ >= 1 && choice_index_ <= std::ssize(config->selawards)) {
    const auto& choice = config->selawards[choice_index_ - 1];
    // Finds the item id of one part of the choice, or 0 if that part is missing or empty, which
    // leaves the role's look as it is. The sex picks the id and is capped at the last one, so a
    // part with a single id serves both: sex 1 with one id reads index 0.
    const auto item_of = [&](size_t part) {
      if (part >= choice.size() || choice[part].id.empty()) return 0;
      const auto& ids = choice[part].id;
      return ids[std::min<size_t>(sex, ids.size() - 1)];
    };
    if (const int body = item_of(0)) ui_->role_display->SetRoleResId(ItemData::GetItemConfig(body).shape);
    if (const int weapon = item_of(1)) ui_->role_display->SetWuQiResId(ItemData::GetItemConfig(weapon).shape);
  }
  // Creates the effect at its placeholder on the first flush; later flushes keep the sprite and
  // swap its animation only when the id has changed.
  const auto effect = [this](std::shared_ptr<AnimateSprite>& sprite, int& shown, int id, const char* spot) {
    if (!sprite) {
      sprite = RenderUnit::CreateEffect(id, Get("layout_novice"), {.position = Ph(spot).Position()});
    } else if (shown != id) {
      const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(id);
      sprite->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    }
    shown = id;
  };
  effect(ui_->title_effect, ui_->title_id, config->effect_show.title, "ph_title");
  effect(ui_->pet_effect, ui_->pet_id, config->effect_show.pet, "ph_pet");
}

void NoviceWelfareView::TimerStep() {
  // A tick may come when the window is closed or its layout isn't loaded; stopping here keeps the
  // code below from writing to widgets that aren't there.
  if (!IsOpen() || !IsLoaded()) return timer_.Cancel();
  const double left = remain_time_ - Status::NowTime;
  if (left <= 0) {
    timer_.Cancel();
    SetRichText("rich_zd_rew", "");
    const int choices = static_cast<int>(LoadConfig(NewActorWelfareCfg)->selawards.size());
    // The countdown picks among all the choices, not just the one shown. Choices count from 1, and
    // the upper bound is held at 1 so that an empty table still gives a valid range.
    return Claim(Random::Int(1, std::max(choices, 1)));
  }
  // Rounding up keeps a started second on show: 14.2 left reads 15 and 0.3 reads 1, so 0 is never
  // displayed.
  SetRichText("rich_zd_rew", Format("{wordcolor;ff0000;%s秒}后自动获取", static_cast<int>(std::ceil(left))), 22,
              kOlive);
}

void NoviceWelfareView::Claim(int index) {
  ChargeRewardCtrl::SendNoviceRewardReq(index);
  Close();
}

}  // namespace tavo
