/*
 * Shows a team dungeon floor's kill counter, countdown and row of award cells. SetData and a scene
 * change fill the same fields, from which a flush draws the counter and the cells. The countdown
 * runs beside the flush: cd_key_ holds it and its ticks write the timer text directly. Kill events
 * go straight to the counter, measured against the stored boss_num_.
 */
#include "game/tip/fuben_tip.h"

#include <cmath>

#include "base/count_down.h"
#include "base/format.h"
#include "base/time_util.h"
#include "game/common/dungeon_floors.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr char kNoTime[] = "(00:00:00)";
// The award cells stand at 0.6, so their counts are written larger to stay readable.
constexpr float kCellScale = 0.6f;
constexpr int kCellCountSize = 25;
// Over the container's plate, which the layout puts first.
constexpr int kOverPlate = 2;

}  // namespace

void MutilFubenRender::OnFlush(const KillCount& count) {
  SetRichText("rich_kill_count",
              Format("{wordcolor;1eff00;%s}{wordcolor;FFCC00;/%s}", count.monster, count.monsterMaxCount), 24);
  SetImage("img_title", ResPath::GetFuben(Format("scene_tip_title_%d", count.type)));
}

struct FubenTip::Ui {
  MutilFubenRender counter;
  std::shared_ptr<XText> timer;
  std::vector<std::unique_ptr<ActBaseCell>> cell_list;
};

FubenTip::FubenTip() {
  config_tab_ = {{"itemtip_ui_cfg", 13}};
  texture_path_list_ = {ResPath::GetFuben.Atlas()};
  is_modal_ = false;
  is_any_click_close_ = false;
}

FubenTip::~FubenTip() = default;

void FubenTip::SetData(std::vector<Award> awards, int boss_num, int tip_type, int time) {
  awards_ = std::move(awards);
  boss_num_ = boss_num;
  tip_type_ = tip_type;
  time_ = time;
  FlushTimee(time);
  if (IsOpen()) Flush();
}

void FubenTip::FlushTimee(int seconds) {
  // No time returns before cd_key_ is touched, so a countdown that already runs goes on.
  if (seconds <= 0) return;
  cd_key_ = CountDown::Instance().AddCountDown(seconds, 1, [this](double elapsed, double total) {
    if (elapsed >= total) return cd_key_.Cancel();
    // The countdown may start before the layout is loaded. Such ticks are skipped, and the first
    // one after loading is right again because it works from the elapsed time.
    if (!IsLoaded()) return;
    // Rounding up keeps a started second on show: of 10 seconds with 3.2 gone, 6.8 are left and 7
    // are written.
    ui_->timer->setString("(" + TimeUtil::FormatSecond(std::ceil(total - elapsed)) + ")");
  });
}

void FubenTip::FlushBossNum(int killed) {
  if (!IsLoaded()) return;
  ui_->counter.SetData(KillCount{.monster = killed, .monsterMaxCount = boss_num_, .type = MUTIL_FUBEN});
}

void FubenTip::LoadCallBack() {
  GetRootNode()->setTouchEnabled(false);
  const NodePtr container = Get("layout_jy_fuben_lingqu");
  ui_->counter.SetUiConfig(Ph("ph_top_tip_item").record, true);
  container->addChild(ui_->counter.GetView(), kOverPlate);
  ui_->counter.SetAnchorPoint(XUI::CENTER);
  ui_->counter.SetPosition({280, 598});
  ui_->counter.SetScale(0.8f);
  ui_->timer = container->addChild(XUI::CreateText({450, 598}, {100, 40}, TextHAlignment::Center, kNoTime, 20,
                                                   COLOR3B::GREEN, TextVAlignment::Center),
                                   kOverPlate);
  ui_->timer->setAnchorPoint(XUI::CENTER);
  ui_->timer->setName("lbl_turn_time");

  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this](int scene_id, int, int) { OnSceneChange(scene_id); });
  Bind(OtherEventType::FIRST_FLOOR_RESULT, [this](int result) { OnFirstFloorResult(result); });
  Bind(OtherEventType::FIRST_FLOOR_KILL_COUNT, [this](int count) { FlushBossNum(count); });
}

void FubenTip::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void FubenTip::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void FubenTip::OnFlush(const FlushParams&) {
  if (!awards_.empty()) {
    const int count = std::min(static_cast<int>(awards_.size()), kMostCells);
    const float width = ui_->counter.GetView()->getContentSize().width;
    const float middle = (count + 1) / 2.f;
    const NodePtr container = Get("layout_jy_fuben_lingqu");
    for (int i = 1; i <= count; ++i) {
      // Cells are made on first need and reused by later floors; surplus ones are hidden below.
      if (static_cast<int>(ui_->cell_list.size()) < i) {
        auto& cell = ui_->cell_list.emplace_back(std::make_unique<ActBaseCell>());
        container->addChild(cell->GetView(), kOverPlate);
        cell->SetAnchorPoint(XUI::CENTER);
        cell->SetScale(kCellScale);
      }
      const Award& award = awards_[i - 1];
      const bool is_virtual = static_cast<int>(award.type) > 0;
      // A virtual award is looked up by its type, with award.id as the fallback.
      const int item_id = is_virtual ? ItemData::GetVirtualItemId(award.type).value_or(award.id) : award.id;
      ActBaseCell& cell = *ui_->cell_list[i - 1];
      cell.SetData(ItemDataWrapper{.item_id = item_id, .num = award.count, .is_bind = award.bind});
      if (award.count > 1) cell.SetRightBottomText(BaseCell::FormatCount(award.count), COLOR3B::WHITE, kCellCountSize);
      // x falls as i grows, so the first award stands rightmost. With 3 awards and a counter 400
      // wide the step is 400 / 4 * 0.6 = 60, which gives x 330, 270 and 210.
      cell.SetPosition({270 + (middle - i) * width / (count + 1) * kCellScale, 560});
      cell.SetVisible(true);
    }
    for (size_t i = count; i < ui_->cell_list.size(); ++i) ui_->cell_list[i]->SetVisible(false);
  }
  // Each flush puts the counter back to 0 killed, even without awards; the next kill event sets
  // the number again.
  FlushBossNum(0);
}

void FubenTip::OnSceneChange(int scene_id) {
  std::optional<DungeonFloors::Floor> floor = DungeonFloors::TeamFloor(scene_id);
  if (!floor) return Close();
  awards_ = std::move(floor->awards);
  // Set before the flush, which writes it as the counter's maximum. time_ is kept as well, for a
  // restart by OnFirstFloorResult.
  boss_num_ = floor->kills;
  time_ = floor->seconds;
  FlushTimee(time_);
  Flush();
}

void FubenTip::OnFirstFloorResult(int result) {
  // Result 0 restarts the countdown with the current floor's full time; other results leave it
  // alone.
  if (result == 0) FlushTimee(time_);
}

}  // namespace tavo
