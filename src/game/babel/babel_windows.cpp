#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/timer_quest.h"
#include "game/babel/babel_ctrl.h"
#include "game/babel/babel_renders.h"
#include "game/babel/babel_strings.h"
#include "game/common/common_strings.h"
#include "game/babel/babel_views.h"
#include "game/bag/bag_data.h"
#include "game/boss/boss_data.h"
#include "game/common/common_consts.h"
#include "game/common/dungeon_bar.h"
#include "game/common/res_path.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/draw_hold.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/turn_wheel.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr double kSlotDegrees = 36;
constexpr double kWithinSlot = 15;

void ShowAward(BaseCell& cell, const Award* award) {
  if (!award) return cell.ClearData();
  cell.SetAward(*award);
  cell.SetBindIconVisible(false);
}

}  // namespace

// --- The floor panel

struct BabelFubenInfoView::Ui {
  AwardList awards;
};

BabelFubenInfoView::BabelFubenInfoView() : BaseView(ViewDef("BabelFubenInfo")) {
  // With the dungeon's countdown, under the doors of each floor's entry.
  zorder_ = COMMON_CONSTS::ZORDER_FB_PANEL;
  texture_path_list_ = {ResPath::GetBabelPath.Atlas()};
  config_tab_ = {{"babel_ui_cfg", 2}};
}

BabelFubenInfoView::~BabelFubenInfoView() = default;

void BabelFubenInfoView::LoadCallBack() { ui_->awards.Create(Ph("ph_award_list"), {.center = true}); }

void BabelFubenInfoView::OnFlush(const FlushParams&) {
  const int floor = BabelData::NextFloor();
  ui_->awards.SetAwards(BabelData::GetSweepRewardByLevel(floor));
  const auto [heaven, within] = BabelData::GetChangeLevel(floor);
  SetText("text_level", Format(Language::Babel::guanka_name, heaven, within));
  const MonsterConfig& boss = BossData::GetMosterCfg(BabelData::GetBossIdBylevel(floor));
  SetText("lbl_boss_name", Format(Language::Babel::BossCount, boss.name));
}

// --- The win

struct BabelSuccessView::Ui {
  GridScroll<ActBaseCell> grid;
};

BabelSuccessView::BabelSuccessView() : BaseView(ViewDef("BabelSuccess")) {
  SetModal(true);
  texture_path_list_ = {ResPath::GetBabelPath.Atlas(), ResPath::GetExperiment.Atlas()};
  config_tab_ = {{"babel_ui_cfg", 3}};
}

BabelSuccessView::~BabelSuccessView() = default;

void BabelSuccessView::LoadCallBack() {
  // A line is as tall as its row, which holds the badge over a piece's cell as well as the cell: at 80 apart the
  // first line's badge is cut at the grid's top. Three whole lines show; a longer haul says by its bar that it scrolls.
  ui_->grid.Create(Ph("ph_award_list"), {.row = Ph("ph_grid_item").record, .line_count = 3});
  ui_->grid.GetView()->setScrollBarEnabled(true);
  OnClick("layout_receive", [] { OnExitFuben(); });
  OnClick("layout_continue", [this] { OnContinue(); });
  // The player who confirmed the dungeon bar's exit has left: nothing takes them on to the next floor. One who stayed
  // sees the count go on from where it stood.
  Bind(DungeonBar::LEAVE_ANSWERED, [this](bool left) {
    if (!IsOpen()) return;
    if (left) {
      timer_ = {};
      ViewDef("BabelSuccess").Close();
    } else {
      StartCount();
    }
  });
}

void BabelSuccessView::ShowIndexCallBack(int) {
  Flush();
  time_ = kSeconds;
  SetText("lbl_time", Format(Language::Babel::Seconds, time_));
  timer_ = {};
  StartCount();
}

void BabelSuccessView::StartCount() {
  if (timer_) return;
  if (time_ <= 0) {
    OnContinue();
    return;
  }
  // While the player is asked whether to leave the tower, the count stands still where it is.
  if (DungeonBar::AskingToLeave()) return;
  timer_ = GlobalTimerQuest().AddTimesTimer([this] { Tick(); }, 1, time_);
}

void BabelSuccessView::OnFlush(const FlushParams&) {
  std::vector<ItemDataWrapper> cells;
  const int money = ItemData::GetVirtualItemId(tagAwardType::qatMoney).value_or(0);
  for (const Award& drop : drops_) {
    // Each drop shows as one: an item by its id, coins by the money item.
    cells.push_back(ItemDataWrapper{.item_id = drop.id != 0 ? drop.id : money, .num = 1, .is_bind = 0});
  }
  ui_->grid.SetDataList(cells);
  ui_->grid.GetView()->jumpToTop();
}

void BabelSuccessView::Tick() {
  // The question came over the box: the count holds until it is answered.
  if (DungeonBar::AskingToLeave()) {
    timer_ = {};
    return;
  }
  --time_;
  if (IsOpen()) SetText("lbl_time", Format(Language::Babel::Seconds, std::max(time_, 0)));
  if (time_ > 0) return;
  timer_ = {};
  OnContinue();
}

void BabelSuccessView::OnContinue() {
  timer_ = {};
  OnExitFuben();
  // The fight goes on only while the role is still in the tower's scene.
  const BabelTable::Layer* row = Config(BabelTowerFubenConfig).Floor(BabelData::GetTongguangLevel());
  if (row && Scene::Find() && Scene::Instance().GetSceneId() == row->sceneid) {
    BabelCtrl::SendOpeateBabel(OperateType::Fighting);
  }
  ViewDef("BabelSuccess").Close();
}

void BabelSuccessView::OnExitFuben() {
  FubenCtrl::OutFubenReq(FubenData::Instance().GetFubenId());
  ViewDef("BabelSuccess").Close();
}

// --- The wheel

struct BabelTurnTableView::Ui {
  std::array<BaseCell, BabelData::kWheelSlots> cells;
  TurnWheel arrow;
  DrawHold hold;
};

BabelTurnTableView::BabelTurnTableView() : BaseView(ViewDef("BabelTurnTable")) {
  SetModal(true);
  SetIsAnyClickClose(true);
  SetBgOpacity(180);
  SetLocalZOrder(GetLocalZOrder() + 1);
  texture_path_list_ = {ResPath::GetBabelPath.Atlas()};
  config_tab_ = {{"babel_ui_cfg", 4}};
}

BabelTurnTableView::~BabelTurnTableView() = default;

double BabelTurnTableView::SpinOffset(int slot, double rotation) {
  const auto wrap = [](double degrees) { return std::fmod(std::fmod(degrees, 360) + 360, 360); };
  return wrap((slot - 1) * kSlotDegrees - wrap(rotation)) + kWithinSlot;
}

void BabelTurnTableView::LoadCallBack() {
  for (size_t i = 0; i < ui_->cells.size(); ++i) ui_->cells[i].PlaceAt(Ph("ph_cell" + std::to_string(i + 1)));
  ui_->arrow.SetPointer(Get("img_arrow"));
  for (int i = 1; i <= BabelData::kWheelSlots; ++i) SetShown("stamp" + std::to_string(i), false);
  XUI::RichTextSetCenter(Get<XRichText>("rich_num"));
  // However the draw ends, by the arrow's stop, a refusal or no answer at all, the button works again.
  ui_->hold.SetReleaseCallBack([this] {
    if (IsLoaded()) Get<XButton>("btn_draw")->setEnabled(true);
  });
  OnClick("btn_draw", [this] { OnZhuanPan(); });
  Bind(BABEL_EVENET::CHOUJIANG_DATA_CHANGE, [this](int slot) { OnIndexChange(slot); });
  Bind(BABEL_EVENET::CHOUJIANG_LAST_DATA_CHANGE, [this] { OnBabelDataChange(); });
}

void BabelTurnTableView::CloseCallBack() {
  ui_->arrow.Stop();
  ui_->hold.End();
}

void BabelTurnTableView::OnZhuanPan() {
  if (BabelData::GetRemianChoujiangNum() <= 0) {
    return SysMsgCtrl::FloatingTopRightText(
        Format(Language::Babel::NotRemainNum, Config(BabelTowerFubenConfig).needLayer));
  }
  BabelCtrl::SendOpeateBabel(OperateType::Choujiang);
  ui_->hold.Begin();
  Get<XButton>("btn_draw")->setEnabled(false);
  ui_->arrow.Stop();
  Get("img_arrow")->setRotation(0);
}

void BabelTurnTableView::OnIndexChange(int slot) {
  if (!IsOpen() || !IsLoaded()) return;
  ui_->hold.OnResult();
  ui_->arrow.Stop();
  ui_->arrow.LandBy(SpinOffset(slot, ui_->arrow.Rotation()), [this] { AfterRotate(); });
}

void BabelTurnTableView::OnBabelDataChange() {
  if (!IsOpen() || !IsLoaded()) return;
  ui_->hold.OnResult();
  AfterRotate();
}

void BabelTurnTableView::AfterRotate() {
  ui_->hold.End();
  Get<XButton>("btn_draw")->setEnabled(true);
  FlushCellShow();
}

void BabelTurnTableView::FlushCellShow() {
  const std::vector<BabelTable::Prize> prizes = BabelData::GetCurShowList();
  const BabelData::Flags& drawn = BabelData::Instance().GetRewardData();
  for (size_t i = 0; i < ui_->cells.size(); ++i) {
    ShowAward(ui_->cells[i], i < prizes.size() ? &prizes[i].award : nullptr);
    const std::string stamp = "stamp" + std::to_string(i + 1);
    SetShown(stamp, drawn[i]);
    ui_->cells[i].MakeGray(drawn[i]);
  }
  const int left = BabelData::GetRemianChoujiangNum();
  SetRichText("rich_num", Format(Language::Babel::ChouajiangNume, left > 0 ? "00ff00" : "ff0000", left));
  XUI::RichTextSetCenter(Get<XRichText>("rich_num"));
}

// --- The ranking

struct BabelRankView::Ui {
  ListView<BabelRankingListItem> list;
};

BabelRankView::BabelRankView() : BaseView(ViewDef("BabelRankTable")) {
  SetModal(true);
  SetIsAnyClickClose(true);
  SetLocalZOrder(GetLocalZOrder() + 1);
  texture_path_list_ = {ResPath::GetBabelPath.Atlas(), ResPath::GetSociety.Atlas()};
  config_tab_ = {{"babel_ui_cfg", 5}};
}

BabelRankView::~BabelRankView() = default;

void BabelRankView::LoadCallBack() {
  ui_->list.Create(
      Ph("ph_ranking_list"),
      {.row = Ph("ph_ranking_list_item").record, .interval = 10, .margin = 10, .jump = JumpDirection::Top});
}

void BabelRankView::ShowIndexCallBack(int) {
  const BabelData& data = BabelData::Instance();
  const int rank = data.GetMyRank();
  SetText("text_my_rank", Format(Language::Babel::MyRanking,
                                 rank > 0 ? std::to_string(rank) : std::string(Language::Common::NotRanked)));
  SetText("my_rank_level", BabelData::LevelText(BabelData::GetTongguangLevel()));
  ui_->list.SetDataList(data.GetRanlikListData());
}

// --- The sweep

struct BabelEveryView::Ui {
  std::array<BaseCell, 2> cells;
};

BabelEveryView::BabelEveryView() : BaseView(ViewDef("BabelEveryTable")) {
  SetModal(true);
  SetIsAnyClickClose(true);
  SetLocalZOrder(GetLocalZOrder() + 1);
  texture_path_list_ = {ResPath::GetBabelPath.Atlas()};
  config_tab_ = {{"babel_ui_cfg", 6}};
}

BabelEveryView::~BabelEveryView() = default;

void BabelEveryView::LoadCallBack() {
  ui_->cells[0].PlaceAt(Ph("ph_cell_1"));
  ui_->cells[1].PlaceAt(Ph("ph_cell_2"));
  OnClick("btn_get", [] { SweepFuben(); });
  Bind(BABEL_EVENET::DATA_CHANGE, [this] {
    if (IsOpen() && IsLoaded()) Flush();
  });
}

void BabelEveryView::SweepFuben() { BabelCtrl::SendOpeateBabel(OperateType::Sweep); }

void BabelEveryView::OnFlush(const FlushParams&) {
  const int cleared = BabelData::GetTongguangLevel();
  SetText("text_layer", BabelData::LevelText(cleared));
  const std::vector<Award> awards = BabelData::GetEveryRewardByLevel(cleared);
  for (size_t i = 0; i < ui_->cells.size(); ++i) ShowAward(ui_->cells[i], i < awards.size() ? &awards[i] : nullptr);
  SetShown("btn_get", cleared > 0);
  // This window takes the day's first sweep only, whatever the table allows; the page's dot still counts the rest.
  Get<XButton>("btn_get")->setEnabled(BabelData::Instance().GetSweepNum() == 0);
}

}  // namespace tavo
