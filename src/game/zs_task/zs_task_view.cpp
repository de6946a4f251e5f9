// The diamond task chain window and its stage tip.
#include <cmath>

#include "base/format.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/animate_sprite.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/scene_requests.h"
#include "game/common/view_manager.h"
#include "game/item/base_cell.h"
#include "game/zs_task/zs_task_ctrl.h"
#include "game/zs_task/zs_task_strings.h"
#include "game/zs_task/zs_task_views.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// The window has two grids side by side in the data, so it shows at most twice this many rows.
constexpr int kRowsPerGrid = 4;
constexpr float kRowGap = 3;
constexpr float kEffectShift = 30;
constexpr int kEquipEffect = 1071;
constexpr double kTipSeconds = 0.2;
constexpr double kTipSecondsPerPixel = 0.00035;

// Claimed when its state says so, or when the chain has gone past the stage shown.
bool IsClaimed(const ZsTaskRow& row) {
  // While the chain runs, both numbers are equal and only the state decides. Once it is done, with
  // five stages for example, 6 is compared with the shown stage 1, so every row appears claimed.
  return row.state == 1 || ZsTaskData::GetCurrentStage() > ZsTaskData::GetBigTaskIndex();
}

// One small task, in one of three looks: under way, with its description as a link; done, with the
// claim button; or claimed, with the claimed picture and grey words. OnFlush sets every part for
// each look, so an item can be given another row's data.
class ZsTaskListItem : public Render<ZsTaskRow> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_item_cell"));
    OnClick("btn_rew", [this] {
      // Rows count from 1, but the request counts from 0: the third row sends 2.
      if (GetData()) ZsTaskCtrl::SendSmallAwardReq(GetData()->index - 1);
    });
  }

  void OnFlush(const ZsTaskRow& row) override {
    const bool claimed = IsClaimed(row);
    const bool done = row.IsDone();
    SetText("lbl_task_name", row.task_title);
    if (row.award) cell_.SetAward(*row.award);
    // The description gives way only while the claim button is shown; it stays for tasks under way
    // and for claimed ones.
    SetShown("layout_task_desc", !(done && !claimed));
    SetText("lbl_task_time", Format("(%d/%d)", row.com_time, row.all_time), done ? COLOR3B::GREEN : COLOR3B::RED);
    if (MakeLink(row.task_desc)) {
      // Set on every flush, because MakeLink uses its text only the first time and an existing
      // link would keep the words of the former row.
      link_->setString(row.task_desc);
      link_->setColor(claimed ? COLOR3B::GRAY : COLOR3B::GREEN);
      // A claimed task leads nowhere: its words stay as plain grey text, not as a link.
      link_->setUnderline(!claimed);
      link_->setTouchEnabled(!claimed);
    }
    SetShown("img_is_rew", claimed);
    SetImage("img_bg", ResPath::GetZsTask(claimed ? "img_bg_2" : "img_bg_1"));
    SetShown("btn_rew", done && !claimed);
    SetRedDot("btn_rew", done && !claimed);
  }

  // The link is made with the first words that it shows; a row without words has none.
  bool MakeLink(const std::string& text) {
    if (link_) return true;
    link_ = RichTextUtil::CreateLinkText(text, 18, COLOR3B::GREEN);
    if (!link_) return false;
    const Placeholder& spot = Ph("ph_task_txt");
    link_->setName("lbl_task_link");
    link_->setAnchorPoint({0, 0.5f});
    // The anchor is at the middle of the left edge, so half the width is taken from the
    // placeholder's centre to start the words at its left side.
    link_->setPosition({spot.x - spot.w / 2, spot.y});
    Get("layout_task_desc")->addChild(link_, 5);
    XUI::AddClickEventListener(link_, [this] { Go(); });
    return true;
  }

  // Leads to where the task is done: a row with a view opens that view and closes this window,
  // while a row without one sends a transport request to its NPC and leaves the window open.
  void Go() {
    // Tested again at the click, so that a row without data or already claimed does nothing.
    if (!GetData() || IsClaimed(*GetData())) return;
    const ZsTaskRow row = *GetData();  // closing the window may release this row
    if (!row.view_def) return SceneRequests::SendQuicklyTransportReqByNpcId(row.npcid);
    ViewManager::Instance().OpenViewByStr(*row.view_def);
    ViewDef("ZsTaskView").Close();
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell cell_;
  std::shared_ptr<XText> link_;
};

}  // namespace

struct ZsTaskView::Ui {
  GridScroll<ZsTaskListItem> first;
  GridScroll<ZsTaskListItem> second;
  std::shared_ptr<AnimateSprite> effect;
};

ZsTaskView::ZsTaskView() : BaseView(ViewDef("ZsTaskView")) {
  UseCommonFrame(ResPath::GetWord("word_zs_task"));
  config_tab_.push_back({"zs_task_ui_cfg", 3});
  texture_path_list_ = {"res/xui/zs_task.png"};
  SetModal(true);
}

ZsTaskView::~ZsTaskView() = default;

void ZsTaskView::OnCleckAllReward() { ZsTaskCtrl::SendBigAwardReq(); }

void ZsTaskView::LoadCallBack() {
  for (auto [grid, list, item] :
       {std::tuple{&ui_->first, "ph_list_1", "ph_item_1"}, std::tuple{&ui_->second, "ph_list_2", "ph_item_2"}}) {
    const Placeholder& row = Ph(item);
    grid->Create(Ph(list), {.row = row.record, .line_dis = row.h + kRowGap});
  }
  const Placeholder& spot = Ph("ph_effect_equip");
  // Made without an animation, which OnFlush supplies once it knows the stage.
  ui_->effect =
      RenderUnit::CreateEffect(std::nullopt, spot.parent.get(), {.position = spot.Position() + Vec2{kEffectShift, 0}});
  OnClick("btn_tips", [] {
    DescTip::Instance().SetContent(Language::ZsTask::ZsTaskContent, Language::ZsTask::ZsTaskTitle);
  });
  AddEvent(ZsTaskData::Instance(), ZsTaskData::REWARD_STATE);
}

void ZsTaskView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ZsTaskView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// Works on the stage from GetBigTaskIndex, so after the last stage the window shows the first one
// again, with its rows marked as claimed.
void ZsTaskView::OnFlush(const FlushParams&) {
  const int stage = ZsTaskData::GetBigTaskIndex();
  const std::vector<ZsTaskRow> rows = ZsTaskData::GetNowTaskData(stage);
  // Both bounds are held to the number of rows, so no iterator passes the end. Six rows split into
  // four and two, three rows into three and none, and rows after the eighth are not shown.
  const auto split = rows.begin() + std::min<std::ptrdiff_t>(kRowsPerGrid, std::ssize(rows));
  const auto end = rows.begin() + std::min<std::ptrdiff_t>(2 * kRowsPerGrid, std::ssize(rows));
  ui_->first.SetDataList({rows.begin(), split});
  ui_->second.SetDataList({split, end});
  // A stage without an effect leaves the sprite as it was.
  if (const std::optional<int> effect = ZsTaskData::GetStageEffect(stage)) {
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(*effect);
    ui_->effect->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    // This one effect stands at the placeholder's own x, without the shift that LoadCallBack
    // added.
    if (*effect == kEquipEffect) ui_->effect->setPositionX(Ph("ph_effect_equip").x);
  }
}

// --- The stage tip

ZsTaskTipView::ZsTaskTipView() {
  config_tab_ = {{"zs_task_ui_cfg", 2}};
  SetIsAnyClickClose(true);
  SetBgOpacity(0);
}

void ZsTaskTipView::LoadCallBack() {
  const int before = ZsTaskData::GetBigTaskIndex() - 1;
  const auto& types = Language::ZsTask::TaskType;
  SetText("lbl_open_task", std::string(Language::ZsTask::NewTask) +
                               (before >= 1 && before <= std::ssize(types) ? types[before - 1] : ""));
}

// The tip grows from a tenth while it flies from where it stands to its place.
void ZsTaskTipView::OpenCallBack() {
  const auto root = GetRootNode();
  if (!root) return;
  const Vec2 from = root->getPosition();
  // Measured before the scale is changed, because the conversion goes through the node's own
  // transform and a shrunken root would give another point.
  const Vec2 to = root->convertToWorldSpace({root->getContentSize().width / 2, root->getContentSize().height / 2});
  // The flight takes longer over a greater distance: 1000 pixels give 0.2 + 0.35 = 0.55 seconds.
  // Movement and growth share this time, so they end together.
  const double seconds = kTipSeconds + kTipSecondsPerPixel * std::hypot(to.x - from.x, to.y - from.y);
  root->setScale(0.1f);
  root->runAction(Spawn(MoveTo(seconds, to), ScaleTo(seconds, 1)));
}

}  // namespace tavo
