/*
 * Draws the gift level now on sale and sends the request to buy it. FlushGift does the drawing,
 * once on load and again on each flush, while a timer of one second rewrites only the time left.
 * The controller owns the window and listens to the store, so data that arrives for this act while
 * the window is open leads back to FlushGift.
 */
#include "game/activity_brilliant/act_ms_gift.h"

#include <algorithm>

#include "base/log.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_button.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "manager/audio_manager.h"
#include "protocolcommon/obj_attr.h"

namespace tavo {
namespace {

const ActivityBrilliantCfg* Cfg() { return ActivityBrilliantData::GetActCfgByIndex(ACT_ID::MSGIFT); }
const Value& Levels() { return ActQuery::ConfigOf(ActNum(ACT_ID::MSGIFT))["GiftLevels"]; }

void PlayOpenClose() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

}  // namespace

struct ActMsGiftView::Ui {
  std::vector<std::unique_ptr<BaseCell>> cells;
  Handle timer;
};

ActMsGiftView::ActMsGiftView() : BaseView(ViewDef("ActMsGift")) {
  config_tab_ = {{"common_ui_cfg", 1}, {"act_ms_gift_ui_cfg", 1}, {"act_ms_gift_ui_cfg", 2}, {"common_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/activity_brilliant.png"};
  title_img_path_ = ResPath::GetActivityBrilliant("act_ms_gift_title");
  def_index_ = 1;
  SetIsAnyClickClose(true);
  SetModal(true);
  SetBgOpacity(170);
}

ActMsGiftView::~ActMsGiftView() = default;

std::vector<ItemDataWrapper> ActMsGiftView::LevelAwards(int level, int prof) {
  std::vector<ItemDataWrapper> items;
  // A level whose awards are records itself gives every profession the same.
  const Value& awards = ActQuery::At(Levels(), level)["award"];
  // The shape of entry 1 decides: an award record there means a single list for all, anything else
  // means lists indexed by profession.
  const bool one_list = ActQuery::At(awards, 1).IsObject();
  for (const Award& award : ActAwards(one_list ? awards : ActQuery::At(awards, prof))) {
    items.push_back(ItemData::FormatItemData(award));
  }
  return items;
}

void ActMsGiftView::LoadCallBack() {
  for (int k = 1; k <= kCells; ++k) {
    const Placeholder* spot = FindPh("ph_56_cell_" + std::to_string(k));
    // The first missing placeholder ends the search, so a layout with spots 1 to 3 gets three
    // cells.
    if (!spot) break;
    ui_->cells.push_back(std::make_unique<BaseCell>(*spot, 300));
  }
  // The cells must exist by now, as FlushGift fills those it finds and makes none.
  FlushGift();
  ui_->timer = GlobalTimerQuest().AddRunQuest([this] { UpdateTime(); }, 1);
  // Draws the time at once instead of leaving the label to the timer.
  UpdateTime();
  OnClick("btn_buy", [] {
    // The level is read at the press, so the request names the one on sale then, not the one on
    // sale at load.
    if (Cfg()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::MSGIFT, ActShopQueries::GetMSGIFTLevel());
  });
}

void ActMsGiftView::OpenCallBack() { PlayOpenClose(); }
void ActMsGiftView::CloseCallBack() { PlayOpenClose(); }
void ActMsGiftView::OnFlush(const FlushParams&) { FlushGift(); }

void ActMsGiftView::ReleaseCallBack() {
  // The timer's function holds a bare pointer to this window, so it must not outlast the release.
  ui_->timer.Cancel();
  ui_->cells.clear();
}

void ActMsGiftView::UpdateTime() {
  const ActivityBrilliantCfg* cfg = Cfg();
  if (!cfg) return;
  SetText("lbl_turntable_time",
          TimeUtil::FormatSecond2Str(static_cast<double>(cfg->end_time) - TimeCtrl::GetServerTime()));
}

// Once every level is bought the window closes, its button goes off and the last level stays drawn.
void ActMsGiftView::FlushGift() {
  if (!Cfg()) return;
  // Without role data the profession is 0.
  const int prof = RoleData::Find() ? static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0;
  int level = ActShopQueries::GetMSGIFTLevel();
  if (level == 0) {
    Close();
    if (auto button = FindNode<XButton>("btn_buy")) button->setEnabled(false);
    // The query answers 0 when no level is left to buy. The number of configured levels is then
    // the last level's number: with four levels, level 4 is drawn.
    level = static_cast<int>(ActQuery::EntriesOf(Levels()).size());
  } else if (auto button = FindNode<XButton>("btn_buy")) {
    button->setEnabled(true);
  }
  SetText("lbl_gold_num", std::to_string(ActQuery::At(Levels(), level)["money"]["count"].AsInt64()));
  const std::vector<ItemDataWrapper> awards = LevelAwards(level, prof);
  // Cells past the awards are emptied and hidden: three awards on five cells hide the last two.
  // Awards past the cells are not drawn.
  for (size_t k = 0; k < ui_->cells.size(); ++k) {
    BaseCell& cell = *ui_->cells[k];
    cell.SetData(k < awards.size() ? std::optional(awards[k]) : std::nullopt);
    cell.SetVisible(k < awards.size());
  }
}

// --- The controller

ActMsGift::ActMsGift() : view_(std::make_unique<ActMsGiftView>()) {
  if (Find() != this) ErrorLog("[ ActMsGift]:Attempt to create singleton twice!");
  // The listener is added only if the store exists already, so the store has to be made before
  // this controller.
  if (ActivityBrilliantData* store = ActivityBrilliantData::Find()) {
    AddEvent(*store, ActivityBrilliantData::ACT_DATA_CHANGE, [this](int act_id) {
      // The event is raised with an act's number, so other acts are filtered out here; a closed
      // window is left alone.
      if (act_id == ActNum(ACT_ID::MSGIFT) && view_->IsOpen()) view_->Flush();
    });
  }
}

ActMsGift::~ActMsGift() = default;

}  // namespace tavo
