/*
 * Shows the purgatory run while it lasts and pays it out. The guide draws the countdown, the
 * monsters left and the waves with their awards: a timer drives Tick, a kill redraws one line, and
 * a new wave flushes everything, the end time included. The reward window offers the first award
 * of the wave reached at several multiples, with MultipleRender drawing the rows. The two views do
 * not call each other; both read FubenData and the purgatory config.
 */
#include "base/format.h"
#include "base/lookup.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "game/bag/bag_consumes.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_strings.h"
#include "game/dungeon/dungeon_views.h"
#include "game/dungeon/multiple_render.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr ResPath::Folder kFubenCl{"fuben_cl"};
constexpr double kWarnSeconds = 30;

const PurgatoryTable& Purgatory() { return Config(PurgatoryFubenConfig); }

}  // namespace

// --- The guide

struct LianYuGuideShowTipView::Ui {
  GridScroll<ActBaseCell> awards;
  Handle ticks;
};

LianYuGuideShowTipView::LianYuGuideShowTipView() : BaseView(ViewDef("LianyuGuide")) {
  texture_path_list_ = {kFubenCl.Atlas(), ResPath::Folder{"fuben"}.Atlas()};
  config_tab_ = {{"fuben_cl_and_jy_ui_cfg", 7}};
}

LianYuGuideShowTipView::~LianYuGuideShowTipView() = default;

void LianYuGuideShowTipView::LoadCallBack() {
  OnClick("layout_exit_fuben_lianyu", [] {
    Tips::OpenAlert(
        Language::Dungeon::LianyuFubenExit, [] { FubenCtrl::OutFubenReq(FubenData::Instance().GetFubenId()); }, {},
        Language::Common::Confirm, Language::Common::Cancel);
  });
  Bind(LIAN_FUBEN_EVENT::SKILL_NUM_CHANGE, [this] {
    if (IsLoaded()) FlushMonsters();
  });
  Bind(LIAN_FUBEN_EVENT::SKILL_BO_CHANGE, [this] {
    if (IsLoaded()) Flush();
  });
  ui_->ticks = GlobalTimerQuest().AddRunQuest([this] { Tick(); }, 1);
  ui_->awards.Create(Ph("ph_award_list"),
                     {.row = BaseCell::Layout(), .line_dis = 90, .direction = ScrollDir::Horizontal});
  ui_->awards.SetEmptyText(Language::Dungeon::LianyuNoAward);
  // Cleared here and set by Tick, so the warning shows at most once per load, also when a new wave
  // moves the end time.
  warned_ = false;
}

void LianYuGuideShowTipView::OnFlush(const FlushParams&) {
  end_time_ = FubenData::Instance().GetRemainTimeLianYu();
  Tick();
  FlushMonsters();
  FlushProgress();
}

void LianYuGuideShowTipView::Tick() {
  const double left = end_time_ - TimeCtrl::GetServerTime();
  if (left <= 0) {
    ui_->ticks = {};
    return SetText("text_remain_time_lianyu", "");
  }
  // Whole seconds are compared, so at 30.6 left the warning already comes while the text is still
  // green; the text turns red at 30.0.
  if (std::floor(left) <= kWarnSeconds && !warned_) {
    warned_ = true;
    DungeonCtrl::Instance().ShowTipsShow(kWarnSeconds);
  }
  SetText("text_remain_time_lianyu", TimeUtil::FormatSecond(left, 2),
          left <= kWarnSeconds ? COLOR3B::RED : COLOR3B::GREEN);
}

void LianYuGuideShowTipView::FlushMonsters() {
  const FubenData& data = FubenData::Instance();
  // Held at 0 when more kills than monsters are reported: 5 minus 7 shows 0.
  SetText("text_cur_num_lianyu",
          Format(Language::Dungeon::LianyuMonsters, std::max(data.GetHadBossNumLianyu() - data.GetLianYuNum(), 0)));
}

void LianYuGuideShowTipView::FlushProgress() {
  const int done = FubenData::Instance().GetLianyuCurBoNum();
  SetText("text_cur_bo_lianyu",
          Format(Language::Dungeon::LianyuWaves, done, static_cast<int>(Purgatory().MonsterWaveNum.size())));
  // The awards follow the wave number just shown; an empty list brings up the text set in
  // LoadCallBack.
  ui_->awards.SetDataList(ItemData::InitItemListByCfg(DungeonData::GetMonsterNumByBo(done).first));
}

// --- The reward

struct LianYuRewardView::Ui {
  // The renders keep a reference to rows, which is why it stands before list and is destroyed
  // after it.
  MultipleRender::Context rows{
      .reward = []() -> std::optional<Award> {
        // Waves count from 1 and the table from 0: wave 7 reads index 6. A wave missing from the
        // table, or one without awards, gives no reward.
        const PurgatoryTable::Wave* wave = FindAt(Purgatory().MonsterWaveNum, LianYuRewardView::Waves() - 1);
        const Award* first = wave ? FindAt(wave->award, 0) : nullptr;
        return first ? std::optional(*first) : std::nullopt;
      },
      .price_icon = BagConsumes::GetIconByType(tagAwardType::qat_7),
      .price_scale = "0.35",
      // Collected by the multiple's position; one that the role cannot pay offers the recharge.
      .on_get =
          [](int index, const FubenMultiple& row) {
            // An empty price is free and skips the check. The position sent counts from 1, so
            // index 0 goes out as 1, and the window closes at once without waiting for an answer.
            if (row.consume.empty() || BagConsumes::CheckConsumesCount(row.consume)) {
              DungeonCtrl::SendOprateLianYuFubenReq(DUNGEONDATA_LIANYU_OPRATE_TYPE::get, index + 1);
              return ViewDef("LianyuReward").Close();
            }
            // Confirming opens the recharge page and closes this window. Neither choice sends a
            // request to collect, so the reward is not spent here.
            Tips::OpenAlert(
                Language::Dungeon::LianyuNoGold,
                [] {
                  ViewDef("ZsVip#Recharge").Open();
                  ViewDef("LianyuReward").Close();
                },
                {}, Language::Common::Confirm, Language::Common::Cancel);
          },
  };
  ListView<MultipleRender> list;
};

LianYuRewardView::LianYuRewardView() : BaseView(ViewDef("LianyuReward")) {
  SetModal(true);
  SetIsAnyClickClose(true);
  texture_path_list_ = {kFubenCl.Atlas(), ResPath::Folder{"fuben"}.Atlas()};
  config_tab_ = {{"fuben_cl_and_jy_ui_cfg", 9}};
}

LianYuRewardView::~LianYuRewardView() = default;

// At least 1, so that the table index its callers derive does not fall below 0.
int LianYuRewardView::Waves() { return std::max(FubenData::Instance().GetLianyuCurBoNum(), 1); }

void LianYuRewardView::LoadCallBack() {
  ui_->list.Create(Ph("ph_list"),
                   {.row = Ph("ph_list_item_reward1").record,
                    .direction = ScrollDir::Horizontal,
                    .interval = 2,
                    .margin = 5,
                    .jump = JumpDirection::Top},
                   [this] { return std::make_unique<MultipleRender>(ui_->rows); });
}

void LianYuRewardView::OnFlush(const FlushParams&) {
  const int waves = Waves();
  const PurgatoryTable::Wave* wave = FindAt(Purgatory().MonsterWaveNum, waves - 1);
  // A missing wave or a score level below 1 falls back to the image level_1.
  SetImage("img_level_lianyu", kFubenCl("level_" + std::to_string(wave ? std::max(wave->score_level, 1) : 1)));
  ui_->list.SetDataList(Purgatory().getAwardsType);
  ui_->list.SetCenter();
  SetRichText("text_show", Format(Language::Dungeon::LianyuShowDesc, waves));
  XUI::RichTextSetCenter(Get<XRichText>("text_show"));
}

}  // namespace tavo
