/*
 * Draws a wheel of rebate slots and runs its draws: a click opens the hold and asks the server,
 * and the answer reaches RefreshView, which either lands the arrow on the won slot or, with the
 * skip box ticked, ends the draw at once. Both ways meet in EndLanding, which shows the new
 * records and gives the button back. The slot list may arrive after set-up, so BuildWheel is tried
 * again on each refresh until it succeeds. The hold and spinning_ together tell whether a draw is
 * under way; while either says so, a refresh leaves the button alone.
 */
#include "game/activity_brilliant/draw/draw_rebate_wheel_page.h"

#include <cmath>
#include <numbers>

#include "base/format.h"
#include "base/log.h"
#include "base/time_util.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/draw/board_pages_strings.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/draw_hold.h"
#include "game/widgets/record_list.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/widgets/turn_wheel.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;
constexpr ResPath::Folder kActImages = ResPath::GetActivityBrilliant;

// 7 gives 1, 85 gives 2, and 1000 or more gives 4. BuildWheel multiplies it by 9 to place the unit
// picture after the number, so the offset stops growing at four digits.
int DigitCount(int64_t n) { return n < 10 ? 1 : n < 100 ? 2 : n < 1000 ? 3 : 4; }

int64_t DrawsLeft() { return ActDrawQueries::GetFanliNum().value_or(0); }

// Where an element at `radius` stands for the angle, clockwise from straight up, about `centre`.
Vec2 Around(Vec2 centre, double radius, double degrees) {
  // Sine goes to x and cosine to y, which turns the usual angle into one from straight up: 0
  // degrees lands at (x, y + radius), 90 degrees at (x + radius, y).
  const double a = degrees * std::numbers::pi / 180;
  return {static_cast<float>(centre.x + radius * std::sin(a)), static_cast<float>(centre.y + radius * std::cos(a))};
}

}  // namespace

void WorldRecordFanliRender::OnFlush(const RebateRecord& row) {
  if (!ActivityBrilliantData::GetActCfgByIndex(ACT_ID::DRAWFL)) return;
  // The own-name test takes the name as the record holds it, while the text shown goes through
  // Plain first because it is set inside rich text markup.
  const char* name_color = RecordList::IsOwnName(row.name) ? "CCCCCC" : "FFFF00";
  SetRichText("rich_tip_1",
              row.is_per ? Format(Text::FanLiRecord_3, Text::Text19)
                         : Format(Text::FanLiRecord_1, name_color, RichTextUtil::Plain(row.name)),
              22);
  SetRichText("rich_tip_2", Format(Text::FanLiRecord_2, row.gold, row.rate), 22);
}

struct Act_46_View::Ui {
  ListView<WorldRecordFanliRender> world;
  ListView<WorldRecordFanliRender> own;
  TurnWheel wheel;
  DrawHold hold;
  std::vector<std::unique_ptr<NumberBar>> bars;
};

Act_46_View::Act_46_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  // LoadView runs in the body, after ui_ is made, because InitView uses ui_ without a check.
  LoadView();
}

// Defaulted here and not in the header, since destroying ui_ needs the complete Ui type.
Act_46_View::~Act_46_View() = default;

// Taking r off cancels the present rotation, so the resting angle depends on the result alone.
// With 8 slots, result 3 from rotation 90 gives 720 - 90 + 22.5 + 90 - 24 = 718.5, which rests at
// 88.5 past whole turns; LabelAngle(3, 8) is 90.5, so the arrow stops two degrees short of the
// label's middle.
double Act_46_View::LandingOffset(double rotation, int result, int n) {
  // The double fmod brings a negative rotation into 0 to 360 as well: -90 becomes 270.
  const double r = std::fmod(std::fmod(rotation, 360) + 360, 360);
  const double slot = 360.0 / n;
  return 720 - r + slot / 2 + slot * (result - 1) - 24;
}

// A gold of 120 gives five pictures: an opening one, the digits 1, 2 and 0, and a closing one.
// RefreshView relies on the first and last not being digits when it sizes them.
std::vector<std::string> Act_46_View::GoldPictures(int64_t gold) {
  if (gold <= 0) return {};
  std::vector<std::string> pictures{kActImages("act_46_6")};
  for (const char digit : std::to_string(gold)) pictures.push_back(kActImages(std::string("act_46_num1_") + digit));
  pictures.push_back(kActImages("act_46_7"));
  return pictures;
}

std::string Act_46_View::GetNumDesc() const {
  std::string text;
  for (const RebateSlot& slot : ActDrawQueries::GetFanliNumList().value_or(std::vector<RebateSlot>{})) {
    const int64_t times = slot.slot["times"].AsInt64();
    text += Format(Text::FanLiNum, slot.reward, slot.giverate, times > 0 ? "1eff00" : "FF0000", times);
  }
  return text;
}

double Act_46_View::ArrowRotation() const { return ui_->wheel.Rotation(); }

// The hook picture's visibility is itself the stored state of the skip box; there is no separate
// flag. A missing hook reads as not skipping.
bool Act_46_View::SkipOn() const {
  const NodePtr hook = FindNode("layout_46_auto_hook/img_hook");
  return hook && hook->isVisible();
}

void Act_46_View::InitView() {
  const NodePtr layer = FindNode("layout_fanli");
  const Placeholder* row = FindPh("ph_46_text_item");
  if (layer && row) {
    if (const Placeholder* spot = FindPh("ph_qf_record")) {
      ui_->world.Create(*spot, {.row = row->record, .jump = JumpDirection::Top, .zorder = 100});
      ui_->world.SetEmptyText(Language::Widgets::NoRecord);
    }
    if (const Placeholder* spot = FindPh("ph_gr_list")) {
      // The placeholder is copied before it is shifted, so the layout's own record stays as it
      // was.
      Placeholder moved = *spot;
      moved.x += 2;
      ui_->own.Create(moved, {.row = row->record, .jump = JumpDirection::Top, .zorder = 100});
      ui_->own.SetEmptyText(Language::Widgets::NoRecord);
    }
    FlushRecords();
  }
  BuildWheel();
  if (const NodePtr arrow = FindNode("img_46_arrow")) {
    // The arrow turns about its anchor, a little over a third of the way up the picture, and not
    // about its middle.
    arrow->setAnchorPoint({0.5f, 0.36f});
    ui_->wheel.SetPointer(arrow);
  }
  OnClick("btn_46_draw", [this] { OnClickFanLiHandler(); });
  OnClick("layout_46_auto_hook/btn_nohint_checkbox", [this] { OnClickFLAutoUse(); });
  if (auto look = FindNode<Widget>("layout_look")) {
    XUI::AddClickEventListener(
        look, [this] { DescTip::Instance().SetContent(GetNumDesc()); }, true);
  }
  SetShown("layout_46_auto_hook/img_hook", false);
  // However a draw ends (its landing, the page shown or closed, no answer in 5 s), the button follows the draws left.
  ui_->hold.SetReleaseCallBack([this] {
    spinning_ = false;
    if (auto button = FindNode<XButton>("btn_46_draw")) button->setEnabled(DrawsLeft() > 0);
  });
}

// Built on the first refresh that has its slots, when they were not there at set-up.
void Act_46_View::BuildWheel() {
  // slots_ doubles as the mark that the wheel stands. It is set after the checks below have
  // passed, so a failed try leaves it empty and the next refresh tries again, while a built wheel
  // never gets its labels twice.
  if (slots_) return;
  const auto list = ActDrawQueries::GetFanliNumList();
  const NodePtr layer = FindNode("layout_fanli");
  const NodePtr arrow = FindNode("img_46_arrow");
  if (!list || list->empty() || !layer || !arrow || !GetView()) return;
  const int n = static_cast<int>(list->size());
  slots_ = n;
  const Vec2 centre = arrow->getPosition();
  for (int i = 1; i <= n; ++i) {
    const RebateSlot& slot = (*list)[static_cast<size_t>(i - 1)];
    const double theta = LabelAngle(i, n);
    auto rate = XUI::CreateText(Around(centre, 90, theta), {100, 30}, TextHAlignment::Center,
                                Format("%s%%", slot.giverate), 18, COLOR3B::BLACK);
    rate->setRotation(static_cast<float>(theta));
    layer->addChild(rate, 1);
    const auto digits = [&](double radius, int64_t number, const char* root, float space, Vec2 bar_at, const char* tail,
                            Vec2 tail_at) {
      // The holder has no size and is turned as a whole, so the number and its unit picture can be
      // placed as if upright and still follow the slot's angle.
      auto holder = XUI::CreateLayout(Around(centre, radius, theta), {0, 0});
      holder->setRotation(static_cast<float>(theta));
      auto bar = std::make_unique<NumberBar>();
      // The bar is 80 wide and centred, so starting 40 to the left puts its middle at bar_at.x.
      bar->Create({bar_at.x - 40, bar_at.y}, {80, 30}, kActImages(root));
      bar->SetGravity(NumberBarGravity::Center);
      bar->SetSpace(space);
      bar->SetNumber(number);
      holder->addChild(bar->GetView());
      holder->addChild(XUI::CreateImageView(tail_at, kActImages(tail)));
      GetView()->addChild(holder, 300);
      // The view hangs in the node tree, but the NumberBar object itself has to be kept by the
      // page.
      ui_->bars.push_back(std::move(bar));
    };
    const int64_t reward = slot.reward;
    const auto rate_number = static_cast<int64_t>(std::llround(slot.giverate));
    // A reward of 500 has three digits, so its unit picture stands at x 27; a rate of 50 has two,
    // which puts its own at 18 - 8 = 10. The bar shows the rate rounded, while the text label
    // above keeps it as given.
    digits(145, reward, "act_46_num1_", -1, {-13.5f, 0}, "act_46_num1_yuan", {9.0f * DigitCount(reward), 13});
    digits(85, rate_number, "act_46_num2_", 0, {-8, 0}, "act_46_num2_bai", {9.0f * DigitCount(rate_number) - 8, 8});
  }
}

void Act_46_View::FlushRecords() {
  if (ui_->world.IsCreated()) {
    ui_->world.SetDataList(ActDrawQueries::GetQFFanliRecord().value_or(std::vector<RebateRecord>{}));
  }
  if (ui_->own.IsCreated()) ui_->own.SetDataList(ActDrawQueries::GetGRFanliRecord());
}

void Act_46_View::OnClickFanLiHandler() {
  // The hold begins before the request goes out, so that RefreshView finds a draw in progress when
  // the answer or a refusal comes.
  ui_->hold.Begin();
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::DRAWFL, 0);
  if (auto button = FindNode<XButton>("btn_46_draw")) button->setEnabled(DrawsLeft() <= 0);
}

void Act_46_View::OnClickFLAutoUse() { SetShown("layout_46_auto_hook/img_hook", !SkipOn()); }

// The hold may have ended before the arrow comes to rest. While it still runs, its release
// callback restores the button; otherwise the button is set here directly.
void Act_46_View::EndLanding() {
  FlushRecords();
  spinning_ = false;
  if (ui_->hold.IsDrawing()) {
    ui_->hold.End();
  } else if (auto button = FindNode<XButton>("btn_46_draw")) {
    button->setEnabled(DrawsLeft() > 0);
  }
}

void Act_46_View::RefreshView(const Value& params) {
  // This comes first because the landing below needs slots_, which the very same refresh may be
  // the first to provide.
  BuildWheel();
  // A refused draw brings no result: the draw ends now, and the button follows the draws left.
  if (params["refused"].AsInt() != 0 && params["act_id"].AsInt() == ActId() && ui_->hold.IsDrawing() &&
      !ui_->hold.HasResult()) {
    Log("[Act_46_View] the draw was refused");
    ui_->hold.End();
  }
  if (params.Has("result") && params["act_id"].AsInt() == ActId()) {
    const int result = params["result"].AsInt();
    ui_->hold.OnResult();
    // The wheel is stopped before its rotation is read, as LandingOffset works from the angle at
    // which the arrow stands.
    ui_->wheel.Stop();
    // Skipping, a wheel not yet built and a result outside 1 to slots_ all end the draw without a
    // landing, so none of them leaves the button waiting for an arrow that does not turn.
    if (SkipOn() || !slots_ || result < 1 || result > *slots_) {
      if (slots_ && (result < 1 || result > *slots_))
        Log("[Act_46_View] a result of slot {} on {} slots", result, *slots_);
      EndLanding();
    } else {
      spinning_ = true;
      ui_->wheel.LandBy(LandingOffset(ui_->wheel.Rotation(), result, *slots_), [this] { EndLanding(); });
    }
  } else if (auto button = FindNode<XButton>("btn_46_draw"); button && button->isEnabled()) {
    FlushRecords();
  }
  const int64_t left = DrawsLeft();
  SetText("lbl_46_num", std::to_string(left));
  if (!spinning_ && !ui_->hold.IsDrawing()) {
    if (auto button = FindNode<XButton>("btn_46_draw")) button->setEnabled(left > 0);
  }
  if (auto rich = FindNode<XRichText>("rich_xf_money")) {
    std::string markup;
    const std::vector<std::string> pictures = GoldPictures(ActDrawQueries::GetFanliGold().value_or(0));
    for (size_t i = 0; i < pictures.size(); ++i) {
      // Strictly between the first and last picture stand the digits, which get a fixed size of 18
      // by 25. A gold of 0 has no pictures, so the markup is empty and the text is cleared.
      const bool digit = i > 0 && i + 1 < pictures.size();
      markup += Format(digit ? "{image;%s;18,25;}" : "{image;%s;}", pictures[i]);
    }
    RichTextUtil::ParseRichText(rich, markup, 20, COLOR3B::WHITE);
  }
}

void Act_46_View::ShowIndexView() { ui_->hold.End(); }

void Act_46_View::CloseCallBack() {
  ui_->wheel.Stop();
  ui_->hold.End();
}

bool Act_46_View::UpdateSpareTime(int64_t end_time) {
  // The label's width folds the text onto two lines, in the corner that the wheel's rim leaves.
  SetText("lbl_46_timer", std::string(Text::Boards::Wait) +
                              TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime()));
  return true;
}

}  // namespace tavo
