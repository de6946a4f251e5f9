/*
 * Runs a dice board whose state comes from the activity data, so a throw is noticed only when a
 * flush brings a changed step. A throw click takes the hold, disables the buttons and sends a
 * request; OnFlush then compares the new step with shown_step_ and pending_step_, plays the effect
 * and hands over to DieStep. DieStep shows the face and, after a short delay, sends the arrow off,
 * whose arrival ends the hold. Reward claims run beside this through one reusable alert, refilled
 * by FlushAlert on each flush. Kind 2 stands for steps and kind 3 for floors throughout the claim
 * code.
 */
#include "game/activity_brilliant/canbaoge/act_canbaoge_view.h"

#include "base/format.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/widgets/x_button.h"
#include "game/activity_brilliant/act_lingqu_award_alert_view.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/canbaoge/act_canbaoge_step_board.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/draw_hold.h"
#include "game/widgets/record_list.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr int kThrowEffect = 399;
constexpr double kDieSeconds = 0.5;
constexpr int kBackOpacity = 170;

void PlayOpenClose() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

const Value& Config() { return ActQuery::ConfigOf(ActNum(ACT_ID::CBG)); }

std::vector<Value> BoardCells() {
  std::vector<Value> cells;
  for (const Value* cell : ActQuery::EntriesOf(Config()["award"])) cells.push_back(*cell);
  return cells;
}

// Kind 3 asks for the floor claim; any other value falls to the step claim.
std::optional<PavilionClaim> CheckOf(int kind) {
  return kind == 3 ? ActShopQueries::CheckAndGetFloorCanLingquIdx() : ActShopQueries::CheckAndGetStepCanLingquIdx();
}

}  // namespace

// Members are destroyed in reverse order, so the two timer handles at the end go before the board,
// die and hold that the die timer's callback uses.
struct ActCanbaogeView::Ui {
  NumberBar floor_num;
  RecordList records;
  std::unique_ptr<ActCanbaogeStepBoard> board;
  std::unique_ptr<ActLingquAwardAlertView> alert;
  NodePtr die;
  DrawHold hold;
  Handle spare_timer;
  Handle die_timer;
};

ActCanbaogeView::ActCanbaogeView() : BaseView(ViewDef("ActCanbaoge")) {
  config_tab_ = {{"act_canbaoge_ui_cfg", 1}, {"act_canbaoge_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/act_canbaoge.png", "res/xui/zhenbaoge.png"};
  SetModal(true);
  SetBgOpacity(kBackOpacity);
  SetIsAnyClickClose(true);
  SetBackRenderTexture(true);
}

ActCanbaogeView::~ActCanbaogeView() = default;

int ActCanbaogeView::BoardStep() const { return ui_->board ? ui_->board->CurStep() : 0; }

// Reading the gold button is enough, because SetThrowEnabled switches the free and the gold button
// together.
bool ActCanbaogeView::IsThrowEnabled() const {
  const auto button = FindNode<Widget>("layout_throw_gold");
  return button && button->isTouchEnabled();
}

// Without a claim the goal comes from reward 1. With floor_num 3 and a goal of 5 piles, kind 3
// gives "3/5" followed by Text24.
std::string ActCanbaogeView::GoalText(int kind) {
  const Value& data = ActShopQueries::GetCanbaogeData();
  const std::optional<PavilionClaim> check = CheckOf(kind);
  const int index = check ? check->index : 1;
  if (kind == 3) {
    return Format("%s/%s%s", data["floor_num"].AsInt(), ActQuery::At(Config()["totalpiles"], index)["piles"].AsInt(),
                  Text::Text24);
  }
  return Format("%s/%s%s", data["step_num"].AsInt(), ActQuery::At(Config()["speicalpoint"], index)["point"].AsInt(),
                Text::Text23);
}

void ActCanbaogeView::LoadCallBack() {
  if (const Placeholder* spot = FindPh("ph_number")) {
    ui_->floor_num.Create(*spot, ResPath::GetCommon("num_213_"), NumberBarGravity::Center);
    ui_->floor_num.SetSpace(-2);
    ui_->floor_num.SetNumber(1);
  }
  // The timer repeats every second; the direct call below fills the label at once, without relying
  // on the first tick.
  ui_->spare_timer = GlobalTimerQuest().AddRunQuest([this] { UpdateSpareTime(); }, 1);
  UpdateSpareTime();
  if (const Placeholder* spot = FindPh("ph_myself_records_list")) {
    ui_->records.Create(*spot, {.font_size = 18, .interval = 8});
    // Field 0 is the player's name, field 1 the reward's index and field 2 its sort: 1 looks the
    // index up among the step points, anything else among the floor piles.
    ui_->records.SetFormatter([](const RecordRow& record) {
      const int index = static_cast<int>(record.Int(1));
      const std::string name = RecordList::NameMark(record.Field(0));
      if (record.Int(2) == 1) {
        return Format(Text::CanbaogeLingqu2, name, ActQuery::At(Config()["speicalpoint"], index)["point"].AsInt());
      }
      return Format(Text::CanbaogeLingqu, name, ActQuery::At(Config()["totalpiles"], index)["piles"].AsInt());
    });
  }
  const Placeholder& window = Ph("ph_window");
  ui_->board = std::make_unique<ActCanbaogeStepBoard>(window.Position(), window.Extent());
  ui_->board->AddTo(Get("layout_canbaoge"), 10);
  ui_->board->SetDataList(BoardCells());
  auto arrow = Node::create();
  arrow->setContentSize({100, 100});
  arrow->setAnchorPoint({0.5F, 0.5F});
  // The bobbing runs on the image, a child of the arrow node, so it does not disturb the position
  // of the node that the board is given. Both moves cover 12 units, up and then down, so the image
  // does not drift however often they repeat.
  if (auto image = XUI::CreateImageView({50, 70}, ResPath::GetCanbaoge("img_arrow"))) {
    image->setScale(0.8F);
    image->runAction(RepeatForever(Sequence(MoveBy(0.8, {0, 12}), MoveBy(0.62, {0, -12}))));
    arrow->addChild(image);
  }
  ui_->board->SetArrowNode(arrow);
  // Loading starts with animations on, and the hidden hook has to agree with the flag; the click
  // handler below changes both together.
  skip_animate_ = false;
  SetShown("img_hook", false);
  // The die waits hidden with face 1; DieStep swaps in the thrown face before showing it.
  ui_->die = XUI::CreateImageView({window.x, window.y - 40}, ResPath::GetZhenBaoGe("1"));
  if (ui_->die) {
    ui_->die->setName("img_die");
    ui_->die->setVisible(false);
    Get("layout_canbaoge")->addChild(ui_->die, 50);
  }
  // Whichever way the hold is released, the throw buttons that OnClickThorwHandler disabled come
  // back.
  ui_->hold.SetReleaseCallBack([this] { SetThrowEnabled(true); });
  OnClick("btn_duihuan", [] { ViewDef("ActCanbaogeDuiHuan").Open(); });
  OnClick("btn_bushu_reward", [this] { OnClickLingquHandler(2); });
  OnClick("btn_cengshu_reward", [this] { OnClickLingquHandler(3); });
  // These kinds are throw kinds, 1 free and 2 for gold, and have nothing to do with the claim
  // kinds 2 and 3 passed just above.
  OnClick("layout_throw_free", [this] { OnClickThorwHandler(1); });
  OnClick("layout_throw_gold", [this] { OnClickThorwHandler(2); });
  // The flag is read when a throw's result arrives, so a change made while waiting for the answer
  // already applies to that throw.
  OnClick("img_hook_bg", [this] {
    skip_animate_ = !skip_animate_;
    SetShown("img_hook", skip_animate_);
  });
}

void ActCanbaogeView::OpenCallBack() { PlayOpenClose(); }

// shown_step_ must take the current step before Flush. If the data stands at 12, the arrow is put
// on 12 without animation and OnFlush compares 12 with 12; with the old value it would play a
// throw that nobody made.
void ActCanbaogeView::ShowIndexCallBack(int) {
  shown_step_ = ActShopQueries::GetCanbaogeData()["step_num"].AsInt();
  if (ui_->board) ui_->board->SetArrowStep(shown_step_, false);
  SetThrowEnabled(true);
  Flush();
}

// Ending the hold here keeps a throw that was under way at closing from blocking the next opening.
void ActCanbaogeView::CloseCallBack() {
  PlayOpenClose();
  ui_->hold.End();
}

void ActCanbaogeView::ReleaseCallBack() { shown_step_ = 0; }

// Runs from the timer as well, so it must cope with an activity that has no configuration; the
// label then keeps its last text.
void ActCanbaogeView::UpdateSpareTime() {
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(ACT_ID::CBG);
  if (!cfg) return;
  SetText("lbl_time_spare", TimeUtil::FormatSecond2Str(static_cast<double>(cfg->end_time) - TimeCtrl::GetServerTime()));
}

void ActCanbaogeView::SetThrowEnabled(bool enabled) {
  for (const char* name : {"layout_throw_free", "layout_throw_gold"}) {
    if (auto button = FindNode<Widget>(name)) {
      button->setTouchEnabled(enabled);
      button->setGrey(!enabled);
    }
  }
}

// A throw that the server refuses brings no new step: the hold lets go after 5 s and the buttons work again.
void ActCanbaogeView::OnClickThorwHandler(int kind) {
  // A new throw needs a board, an arrow that is free to move and no throw in progress. The hold
  // begins before the request goes out, so a second click cannot send another.
  if (!ui_->board || !ui_->board->ArrowCanMove() || ui_->hold.IsDrawing()) return;
  ui_->hold.Begin();
  SetThrowEnabled(false);
  // The last argument is 1 for a throw, whereas a claim puts its kind, 2 or 3, there; the third
  // carries the throw kind here and the reward index in a claim.
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::CBG, kind, 1);
}

void ActCanbaogeView::DieStep(int step) {
  // The face has to be worked out before shown_step_ is overwritten below. From 5 to 9 it is 4;
  // from 28 to 3 the step has dropped, so it is 3 itself.
  const int face = DieFace(shown_step_, step);
  if (ui_->die) {
    if (auto die = std::dynamic_pointer_cast<XImage>(ui_->die)) die->loadTexture(ResPath::GetZhenBaoGe(face));
    ui_->die->setVisible(true);
  }
  shown_step_ = step;
  pending_step_ = -1;
  // After half a second the die hides and the arrow starts. The buttons return before the arrow
  // arrives, but the handler still checks the hold, which ends in the arrival callback. If there
  // is no board, or SetArrowStep returns false, the hold ends at once, since no arrival is to be
  // waited for.
  ui_->die_timer = GlobalTimerQuest().AddDelayTimer(
      [this, step] {
        if (ui_->die) ui_->die->setVisible(false);
        SetThrowEnabled(true);
        if (!ui_->board || !ui_->board->SetArrowStep(step, true, [this] { ui_->hold.End(); })) ui_->hold.End();
      },
      kDieSeconds);
}

void ActCanbaogeView::OnFlush(const FlushParams&) {
  const Value& data = ActShopQueries::GetCanbaogeData();
  ui_->records.SetText(data["awrad_record"].AsString());
  const int step = data["step_num"].AsInt();
  // shown_step_ changes only in DieStep, after the effect, so the pending check is what stops a
  // second flush from replaying the same throw. With 5 shown and 9 in the data, the first flush
  // sets pending to 9 and later ones pass by until DieStep sets shown to 9 and pending to -1.
  if (step != shown_step_ && step != pending_step_ && ui_->board) {
    pending_step_ = step;
    ui_->hold.OnResult();
    // A lower step means that the board has begun anew, so its cells are reloaded before the arrow
    // moves on it.
    if (step < shown_step_) ui_->board->SetDataList(BoardCells());
    // Skipping leaves out only the throw effect; the die's face still shows for its half second in
    // DieStep.
    if (skip_animate_) {
      DieStep(step);
    } else {
      const Vec2 at = ui_->die ? ui_->die->getPosition() + Vec2{-5, 170} : Vec2{};
      RenderUnit::PlayEffectOnce(
          kThrowEffect, Get("layout_canbaoge"), {.position = at, .zorder = 100}, [this, step] { DieStep(step); },
          false);
    }
  }
  // From here on the labels follow the data at once, even while a throw is still being shown.
  ui_->floor_num.SetNumber(data["floor_num"].AsInt());
  const Value& config = Config();
  SetText("lbl_gold_spare", Format(Text::Text6, config["MoveConsume"].AsInt64()));
  // The data counts the throws used, not those left: a quota of 10 with 7 used shows 3 in gold,
  // and at 0 the tip turns red.
  const int64_t free_left = config["everyDayMovePoint"].AsInt64() - data["free_num"].AsInt64();
  SetText("lbl_free_throw_tip", Format(Text::CanbaogeTip1, free_left), free_left > 0 ? COLOR3B::GOLD : COLOR3B::RED);
  SetText("lbl_gold", std::to_string(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD)));
  SetText("lbl_qz_num", std::to_string(data["qz_sorce"].AsInt64()));
  SetText("lbl_mw_num", std::to_string(data["mw_sorce"].AsInt64()));
  const std::optional<PavilionClaim> step_check = CheckOf(2);
  const std::optional<PavilionClaim> floor_check = CheckOf(3);
  SetShown("img_remind_flag_step", step_check && step_check->claimable);
  SetShown("img_remind_flag_floor", floor_check && floor_check->claimable);
  SetText("lbl_right_text_1", GoalText(2));
  SetText("lbl_right_text_2", GoalText(3));
  // The open alert is first refilled with the reward that now comes next, then closed if that
  // reward cannot be claimed, as after taking the last one due.
  FlushAlert(last_kind_);
  if (ui_->alert && ui_->alert->IsOpen()) {
    const std::optional<PavilionClaim> check = CheckOf(last_kind_);
    if (!check || !check->claimable) ui_->alert->Close();
  }
}

// last_kind_ tells later flushes which claim the alert is showing. The alert is built on the first
// click and used again for both kinds, so its content and OK action are replaced each time.
void ActCanbaogeView::OnClickLingquHandler(int kind) {
  last_kind_ = kind;
  if (!ui_->alert) ui_->alert = std::make_unique<ActLingquAwardAlertView>();
  ui_->alert->Open();
  FlushAlert(kind);
  // The claim is looked up again when OK is pressed, so the index sent is the one valid then, not
  // the one from when the alert opened; without a claim, index 1 is sent.
  ui_->alert->SetOkFunc([this, kind] {
    FlushAlert(kind);
    const std::optional<PavilionClaim> check = CheckOf(kind);
    ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::CBG, check ? check->index : 1, kind);
  });
}

// Does nothing until a first click has created the alert, or while the activity has no
// configuration. Kind 0 stands for the kind last clicked.
void ActCanbaogeView::FlushAlert(int kind) {
  if (!ui_->alert || !ActivityBrilliantData::GetActCfgByIndex(ACT_ID::CBG)) return;
  if (kind == 0) kind = last_kind_;
  const std::optional<PavilionClaim> check = CheckOf(kind);
  const int index = check ? check->index : 1;
  const Value& row = ActQuery::At(Config()[kind == 3 ? "totalpiles" : "speicalpoint"], index);
  std::vector<ItemDataWrapper> items;
  for (const Value* award : ActQuery::EntriesOf(row["award"])) {
    // A null effectId stays an empty optional, which keeps "no effect given" apart from an effect
    // numbered 0.
    const Value& effect = (*award)["effectId"];
    items.push_back({.item_id = (*award)["id"].AsInt(),
                     .num = (*award)["count"].AsInt64(),
                     .is_bind = (*award)["bind"].AsInt(),
                     .effectId = effect.IsNull() ? std::nullopt : std::optional(effect.AsInt())});
  }
  ui_->alert->SetContent(kind == 3 ? Text::CanbaogeAlert[1] : Text::CanbaogeAlert[0], std::move(items));
}

}  // namespace tavo
