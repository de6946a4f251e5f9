/*
 * Implements five modal windows that are driven by flushes: OnFlush looks for a record under a
 * fixed key and leaves the window as it is when the key is missing. The pet and dungeon windows
 * start a timer on their record and then act by themselves, while the others wait for a tap.
 * Records that a later tap or timer needs are kept in a member or captured by value, since the
 * flush parameters belong to the call. The two timer windows cancel their timer on release, so
 * that it does not run on a released layout.
 */
#include "game/task/task_guide_views.h"

#include "base/format.h"
#include "base/timer_quest.h"
#include "core/frame_time.h"
#include "engine/action.h"
#include "engine/animate_sprite.h"
#include "game/common/common_consts.h"
#include "game/common/game_vo_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/task/task_ctrl.h"
#include "game/task/task_strings.h"
#include "game/zhanjiang/zhanjiang_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// All five windows take their layout from this config, each with its own number from 1 to 5 in
// config_tab_.
constexpr char kLayouts[] = "mainui_task_effect_ui_cfg";
constexpr int kActivationEffect = 1160;
constexpr int kDimmed = 200;

// The record a flush brings under `key`, if any.
std::optional<Value> RecordOf(const FlushParams& params, std::string_view key) {
  // The key is tested first, so a flush without it gives nullopt and the caller skips that update.
  if (!params.Has(key)) return std::nullopt;
  return params[key];
}

}  // namespace

// --- The war pet's activation: a bar runs for three seconds, then the companion is called and the next window opens.

struct TaskActiveZhanChongView::Ui {
  ProgressBar bar;
  std::shared_ptr<AnimateSprite> effect;
};

TaskActiveZhanChongView::TaskActiveZhanChongView() : BaseView(ViewDef("TaskZhanChongEffect")) {
  config_tab_ = {{kLayouts, 1}};
  SetModal(true);
}

TaskActiveZhanChongView::~TaskActiveZhanChongView() = default;

void TaskActiveZhanChongView::LoadCallBack() {
  ui_->bar.SetView(Get<XLoadingBar>("prog9_val"));
  // The same kSeconds sets the delay of the timer in OnFlush, so the bar's time and the moment the
  // next window opens stay in step. Change both together.
  ui_->bar.SetTotalTime(kSeconds);
  // The bar starts empty here; OnFlush sends it to 100 once a record has come.
  ui_->bar.SetPercent(0, false);
  const Placeholder& spot = Ph("ph_effect");
  ui_->effect = Get<XLayout>("layout_effect")->addChild(AnimateSprite::create());
  ui_->effect->setPosition(spot.Position() + Vec2{15, 5});
  const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(kActivationEffect);
  ui_->effect->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
}

void TaskActiveZhanChongView::OnFlush(const FlushParams& params) {
  const std::optional<Value> record = RecordOf(params, "param1");
  if (!record) return;
  ui_->bar.SetPercent(100);
  // The record is captured by value because the local one is gone when the timer fires. The handle
  // is kept in timer_ so that ReleaseCallBack can cancel a callback that uses `this`.
  timer_ = GlobalTimerQuest().AddDelayTimer(
      [this, record = *record] {
        const std::string next = record["view_link1"].AsString();
        // A record without a next window skips the opening, but this window still closes and the
        // companion is still requested.
        if (!next.empty()) {
          ViewManager::Instance().OpenViewByStr(next);
          // The next window gets the same record under "param1", the key that the windows here
          // read too.
          ViewDef(next).Flush(0, "param1", record);
        }
        Close();
        ZhanjiangCtrl::HeroActivateReq(HERO_TYPE::ZC);
      },
      kSeconds);
}

// --- A new function: its icon and name; a tap opens it and flies the icon to its place on the HUD.

TaskActiveOtheriew::TaskActiveOtheriew() : BaseView(ViewDef("TaskNewXiTongGuide")) {
  texture_path_list_ = {ResPath::GetTaskUIPath.Atlas()};
  config_tab_ = {{kLayouts, 2}};
  SetModal(true);
  SetBgOpacity(kDimmed);
}

void TaskActiveOtheriew::LoadCallBack() {
  // A newly built layout forgets the record of an earlier showing. Until OnFlush brings another,
  // Go returns at once and a tap does nothing.
  record_.reset();
  OnClick("layout_close", [this] { Go(); });
  // The panel says "点击任意位置前往": a tap on the dark layer around it goes as well.
  if (const auto outer = GetRealRootNode(); outer && outer != GetRootNode()) {
    // Attached just when the outer node is a different one from the root node.
    XUI::AddClickEventListener(outer, [this] { Go(); });
  }
}

void TaskActiveOtheriew::Go() {
  if (!record_) return;
  // A copy, because the fields are still read after Close and must not depend on what becomes of
  // record_.
  const Value record = *record_;
  ViewManager::Instance().OpenViewByStr(record["view_def"].AsString());
  Close();
  // The flying icon is built from view_index in the same way as the one shown in OnFlush, so both
  // are the same picture.
  TaskCtrl::FlyToConbar(record["view_node"].AsString(), record["view_node_name"].AsString(),
                        ResPath::GetTaskUIPath("icon_" + record["view_index"].AsString()));
}

void TaskActiveOtheriew::OnFlush(const FlushParams& params) {
  const std::optional<Value> record = RecordOf(params, "param1");
  if (!record) return;
  record_ = record;
  // One index picks both pictures: "3" gives "icon_3" and "text_img3", so the atlas needs the pair
  // for each index in the configuration.
  const std::string index = (*record)["view_index"].AsString();
  SetImage("img_icon_1", ResPath::GetTaskUIPath("icon_" + index));
  SetImage("img_text1", ResPath::GetTaskUIPath("text_img" + index));
}

// --- The castle-city dungeon: entered by a button, or by itself when its count-down runs out.

TaskKelvorView::TaskKelvorView() : BaseView(ViewDef("TaskKelvorGuide")) {
  texture_path_list_ = {ResPath::GetTaskUIPath.Atlas()};
  config_tab_ = {{kLayouts, 3}};
  SetModal(true);
  SetBgOpacity(kDimmed);
}

void TaskKelvorView::LoadCallBack() {
  OnClick("btn_enter", [this] {
    // Before a record has come there is no dungeon id, and the button does nothing.
    if (record_) TaskCtrl::SendEnterFubenReq((*record_)["fuben_id"].AsInt());
  });
}

void TaskKelvorView::OnFlush(const FlushParams& params) {
  const std::optional<Value> record = RecordOf(params, "param1");
  if (!record) return;
  record_ = record;
  // Each new record starts the count again from kCount.
  count_ = kCount;
  timer_ = GlobalTimerQuest().AddTimesTimer([this] { Step(); }, 1, kCount);
  // Called directly so that the text does not wait for the first tick. With kCount at 3, this call
  // shows 2, the first tick shows 1, and the second reaches 0 and enters.
  Step();
}

void TaskKelvorView::Step() {
  --count_;
  if (count_ <= 0) {
    // The timer was set up for kCount ticks and one is still due, because the direct call already
    // used a step. Without the cancel, that tick would find count_ below 0 and send the request
    // again.
    timer_.Cancel();
    if (record_) TaskCtrl::SendEnterFubenReq((*record_)["fuben_id"].AsInt());
    return;
  }
  SetText("text_refresh_time", Format(Language::Task::AutoEnter, count_));
}

// --- The castle city's holders: the story's own, or those of the last siege.

KelvorResultView::KelvorResultView() : BaseView(ViewDef("TaskKelvorResultGuide")) {
  texture_path_list_ = {ResPath::GetTaskUIPath.Atlas()};
  config_tab_ = {{kLayouts, 4}};
  SetModal(true);
  SetBgOpacity(kDimmed);
  SetIsAnyClickClose(true);
}

void KelvorResultView::LoadCallBack() {
  OnClick("btn_sure", [this] { Close(); });
}

void KelvorResultView::OnFlush(const FlushParams& params) {
  const auto panel = Get<XLayout>("layout_result_sha");
  // Every flush replays the opening effect, in which the panel grows from a tenth of its size to
  // full size.
  panel->setScale(0.1f);
  panel->runAction(ScaleTo(0.2, 1));
  // Just the presence of "param1" counts, not its content: the guild and vice leader are fixed
  // story names, and the leader is the player's own role.
  if (params.Has("param1")) {
    ShowTexts(Language::Task::KelvorGuild, GameVoManager::Instance().GetMainRoleVo().name,
              Language::Task::KelvorViceLeader, "00ff00");
  }
  // Tested independently of "param1": if one flush brings both, the siege's names are written last
  // and remain.
  if (const std::optional<Value> siege = RecordOf(params, "param2")) {
    ShowTexts((*siege)["guild_name"].AsString(), (*siege)["huizhang_name"].AsString(),
              (*siege)["guild_fuhuizhuang_name"].AsString(), "00ffff");
  }
}

// The names pass through Plain, but vice_color goes into the template as it is, so it must be a
// bare colour code: "00ff00" gives {wordcolor;00ff00;name}.
void KelvorResultView::ShowTexts(const std::string& guild, const std::string& leader, const std::string& vice,
                                 const char* vice_color) {
  // Names are the players' own: whatever they hold shows as it stands, in the template's colours.
  const std::string shown_guild = RichTextUtil::Plain(guild);
  SetRichText("text_show1", Format(Language::Task::ResultGuild, shown_guild), 22);
  SetRichText("text_show2", Format(Language::Task::ResultLeader, RichTextUtil::Plain(leader)), 22);
  SetRichText("text_show3", Format(Language::Task::ResultVice, vice_color, RichTextUtil::Plain(vice)), 22);
  SetRichText("text_desc", Format(Language::Task::KelvorDesc, shown_guild), 22);
}

// --- Trial equipment: the notice of a second piece, or of one whose time has run out.

TaskTiYanEquipGuide::TaskTiYanEquipGuide() : BaseView(ViewDef("TaskEquipTiYanGuide")) {
  texture_path_list_ = {ResPath::GetTaskUIPath.Atlas()};
  config_tab_ = {{kLayouts, 5}};
  SetModal(true);
  SetIsAnyClickClose(true);
  // None of the other windows here sets its own z-order.
  SetLocalZOrder(COMMON_CONSTS::PANEL_MAX_ZORDER);
}

void TaskTiYanEquipGuide::LoadCallBack() {
  OnClick("btn_sure", [this] { Close(); });
}

void TaskTiYanEquipGuide::OnFlush(const FlushParams& params) {
  // This notice concerns one piece of equipment, whose index is kept for GetIndex.
  if (const std::optional<Value> record = RecordOf(params, "change_btn")) {
    SetImage("btn_sure", ResPath::GetTaskUIPath("btn_tiyan"));
    index_ = (*record)["index"].AsInt();
  }
  // This notice carries no index, so the earlier one is dropped and GetIndex returns nullopt. If a
  // flush holds both keys, this branch runs second and decides the button and the index.
  if (params.Has("change_btn1")) {
    SetImage("btn_sure", ResPath::GetTaskUIPath("btn_tiyan2"));
    index_.reset();
  }
}

}  // namespace tavo
