/*
 * Sets the prizes of the activity's configuration on a circle and turns a pointer to the won one.
 * A touch that finds a draw left marks the draw as begun and sends the request; the answer comes
 * back through RefreshView, which ends the draw at once when the skip is on and otherwise hands
 * the won slot to FlushAction, whose landing ends it. The pointer takes no touch from the request
 * until OnDrawEnded. The number of cells built by InitView is also the number of prizes that the
 * angles and the check of the answer go by.
 */
#include "game/activity_brilliant/draw/lucky_draw_page.h"

#include <cmath>

#include "base/format.h"
#include "base/time_util.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/draw/wheel_pages_strings.h"
#include "game/bag/bag_data.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "gameui/widgets/turn_wheel.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant::Wheels;
// The point the pointer turns about, as fractions of its width and height.
constexpr Vec2 kPivot{0.5f, 0.36f};

}  // namespace

struct Act_45_View::Ui {
  std::vector<std::unique_ptr<ActBaseCell>> cells;
  TurnWheel wheel;
  bool skip = false;
};

Act_45_View::Act_45_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActTurnbleBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  // Comes after ui_ is made, since InitView and RefreshView use it without a check.
  LoadView();
}

Act_45_View::~Act_45_View() = default;

// With eight prizes a step is 45 degrees and 22.5 is half of it, the middle of the sector: prize 3
// rests at 2 × 45 + 22.5 = 112.5. The 22.5 stays the same for other counts.
double Act_45_View::PrizeAngle(int k, int n) { return n > 0 ? (k - 1) * 360.0 / n + 22.5 : 22.5; }

int Act_45_View::PrizeCount() const { return static_cast<int>(ui_->cells.size()); }

bool Act_45_View::SkipOn() const { return ui_->skip; }

TurnWheel& Act_45_View::Wheel() { return ui_->wheel; }

void Act_45_View::InitView() {
  const NodePtr root = GetView();
  const NodePtr centre = FindNode("img_draw");
  const std::vector<Award> prizes = ActAwards(ActQuery::ConfigOf(ActId())["award"]);
  const int n = static_cast<int>(prizes.size());
  for (int i = 1; i <= n && centre && root; ++i) {
    auto cell = std::make_unique<ActBaseCell>();
    cell->SetIndex(i);
    const NodePtr view = cell->GetView();
    view->setAnchorPoint(0.5f, 0.5f);
    view->setPosition(WheelCellPosition(centre->getPosition(), kRadius, PrizeAngle(i, n)));
    root->addChild(view, 2);
    cell->SetData(ItemData::InitItemDataByCfg(prizes[static_cast<size_t>(i - 1)]));
    ui_->cells.push_back(std::move(cell));
  }
  if (const auto pointer = FindNode<Widget>("img_pointer")) {
    XUI::AddClickEventListener(
        pointer, [this] { OnClickTurntableHandler(); }, false);
    // A new anchor alone would make the picture jump, so the position moves by the change of
    // anchor times the size. From an anchor of 0.5 and a height of 100, y changes by (0.36 − 0.5)
    // × 100 = −14.
    const Size size = pointer->getContentSize();
    const Vec2 anchor = pointer->getAnchorPoint();
    pointer->setAnchorPoint(kPivot);
    pointer->setPosition(pointer->getPosition() +
                         Vec2{(kPivot.x - anchor.x) * size.width, (kPivot.y - anchor.y) * size.height});
    ui_->wheel.SetPointer(pointer);
  }
  OnClick("layout_skip", [this] { OnSkipAction(); });
  if (auto rich = FindNode<XRichText>("rich_xf_money")) XUI::RichTextSetCenter(rich);
  SetShown("layout_aout_play", false);
}

void Act_45_View::OnSkipAction() {
  ui_->skip = !ui_->skip;
  SetShown("img_skip_hook", ui_->skip);
}

void Act_45_View::ShowIndexView() {
  ui_->skip = false;
  SetShown("img_skip_hook", false);
  SetShown("btn_stop_play", false);
  ActTurnbleBaseView::ShowIndexView();
}

void Act_45_View::CloseCallBack() {
  ui_->skip = false;
  SetShown("img_skip_hook", false);
  SetShown("btn_stop_play", false);
  ActTurnbleBaseView::CloseCallBack();
  if (const NodePtr pointer = FindNode("img_pointer")) pointer->setRotation(0);
}

bool Act_45_View::UpdateSpareTime(int64_t end_time) {
  SetText("act_time", std::string(Text::Wait) +
                          TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime()));
  return true;
}

void Act_45_View::RefreshView(const Value& params) {
  const Value& data = GetActData();
  const int64_t more = data["mine_num"].AsInt64();
  std::string money;
  if (const std::optional<int> item =
          ItemData::GetVirtualItemId(static_cast<tagAwardType>(ActQuery::ConfigOf(ActId())["ntype"].AsInt()))) {
    money = ItemData::GetItemName(*item);
  }
  SetRichText("rich_xf_money", more > 0 ? Format(Text::SpendMore, more, money) : std::string(), 20, COLOR3B::GREEN);
  if (auto rich = FindNode<XRichText>("rich_xf_money")) XUI::RichTextSetCenter(rich);
  SetText("lbl_draw_times", std::to_string(data["lk_draw_num"].AsInt64()));
  // The texts above follow every refresh; only an answer for this activity may move the pointer or
  // end the draw.
  if (params["act_id"].AsInt() != ActId()) return;
  // The box is read when the answer arrives, so a skip ticked after the touch still spares the
  // run.
  if (ui_->skip && params.Has("result")) return EndDraw();
  if (const std::optional<int> k = DrawResultSlot(params, PrizeCount())) FlushAction(*k);
}

void Act_45_View::OnClickTurntableHandler() {
  if (IsDrawing()) return;
  if (GetActData()["lk_draw_num"].AsInt64() <= 0) {
    SysMsgCtrl::FloatingTopRightText(Language::ActivityBrilliant::Text42);
    return SetShown("btn_stop_play", false);
  }
  BeginDraw();
  // Skipped, nothing turns: the bag tells the prize at once. The draw stays out until its answer or its 5 s.
  if (BagData* bag = BagData::Find(); ui_->skip && bag && bag->IsDaley()) bag->SetDaley(false);
  // Stays off until OnDrawEnded turns it on again, however the draw ends.
  if (const auto pointer = FindNode<Widget>("img_pointer")) pointer->setTouchEnabled(false);
  ActivityBrilliantCtrl::ActivityReq(4, ActId(), 1);
}

// Nine whole turns and the way to the prize, slowing down at the end: the offset is the way to the prize's edge,
// from 0 up to 360, plus the 22.5 degrees into it.
double Act_45_View::LandingOffset(double rotation, int k, int n) {
  const double edge = n > 0 ? (k - 1) * 360.0 / n : 0;
  // fmod keeps the sign of its first operand, hence the added 360 and the second fmod. From 112.5
  // to prize 1 of 8: 0 − 112.5 becomes 247.5, plus 22.5 gives 270, and 112.5 + 270 = 382.5 is 22.5
  // again after a whole turn.
  return std::fmod(std::fmod(edge - rotation, 360) + 360, 360) + 22.5;
}

void Act_45_View::FlushAction(int k) {
  ui_->wheel.Stop();
  // The offset is relative to where the pointer stands, so the rotation is read only after the
  // wheel was stopped.
  ui_->wheel.LandBy(LandingOffset(ui_->wheel.Rotation(), k, PrizeCount()), [this] { EndDraw(); });
}

void Act_45_View::StopDrawAnimation() { ui_->wheel.Stop(); }

void Act_45_View::OnDrawEnded() {
  if (const auto pointer = FindNode<Widget>("img_pointer")) pointer->setTouchEnabled(true);
}

}  // namespace tavo
