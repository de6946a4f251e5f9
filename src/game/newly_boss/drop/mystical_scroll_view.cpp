// The mystical scroll page of the drop tab.
#include "base/format.h"
#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/newly_boss/boss_page_kit.h"
#include "game/newly_boss/drop/drop_views.h"
#include "game/newly_boss/newly_boss_data.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/countdown_label.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// The time left in the row's scene by the scene time of its first row; 0 without one or for another scene.
double LeftIn(const BossSceneGroup& group) {
  const FieldBossConfig* first = group.rows.empty() ? nullptr : group.rows.front();
  // Without a first row there is no scene to ask about, so an empty group counts as having no time
  // left.
  return first ? BossPage::FreeSeconds(first->calTimeType, first->SceneId) : 0;
}

// One scroll kind in the left list. Its selection mark is made by the row itself, not by the
// list's own select effect, which CreateSelectEffect turns off.
class BossListRender : public Render<MysticalScroll> {
  void OnFlush(const MysticalScroll& scroll) override {
    SetRichText("rich_name", scroll.smjzName, 22);
    FlushMark();
  }
  // The row may be chosen before its layout is built; the mark then waits for the flush that builds it.
  NodePtr CreateSelectEffect() override { return nullptr; }
  void OnSelectChange(bool) override { FlushMark(); }
  // Builds the mark at most once, and only for a row that is selected and has its background node.
  // Later calls just show or hide it, so a row that was never chosen carries no mark.
  void FlushMark() {
    if (!mark_ && IsSelect()) {
      if (const auto bg = FindNode("img_bg")) {
        mark_ = XUI::CreateImageViewScale9(bg->getPosition(), bg->getContentSize(),
                                           ResPath::GetCommon("toggle_120_select"));
        if (mark_) GetView()->addChild(mark_, 1)->setName("img_select");
      }
    }
    if (mark_) mark_->setVisible(IsSelect());
  }

  NodePtr mark_;
};

// One scene of the chosen kind. Drops, refresh time, multiple and time left come from the group's
// first row, while the boss counts take in the whole group.
class BossItemRender : public Render<BossSceneGroup> {
 public:
  // Public so that the page can stop the countdown when it closes.
  void StopCountdown() { left_.Stop(); }

 private:
  void CreateChildCallBack() override {
    drops_.Create(Ph("ph_award_list"), {.line_dis = BaseCell::SIZE, .direction = ScrollDir::Horizontal});
    left_.Create(Get("rich_timer"), {.clock = CountdownClock::Server,
                                     .style = CountdownStyle::Clock,
                                     .pattern = std::string("{color;") + COLORSTR::GREEN + ";剩余时间：%s}",
                                     .ended = ""});
    OnClick("btn_1", [this] { OnGo(); });
  }

  void OnFlush(const BossSceneGroup& group) override {
    const FieldBossConfig* first = group.rows.empty() ? nullptr : group.rows.front();
    // Everything below reads the first row, so a group without rows is left undrawn.
    if (!first) return;
    SetImageLater("img_bg", ResPath::GetBigPainting(MysticalScrollView::Backdrop(GetIndex() + 1)));
    SetRichText("rich_1", Format("{image;%s;}", ResPath::GetBoss("scene_type_name_" + std::to_string(group.scene_id))),
                18);
    drops_.SetDataList(ItemData::InitItemListByCfg(first->drops));
    drops_.JumpToTop();
    // The ids of the whole group give both numbers: how many of them are alive in this scene, and
    // the total after the slash.
    std::vector<int> ids;
    for (const FieldBossConfig* row : group.rows) ids.push_back(row->BossId);
    const int alive = NewlyBossData::GetBossNum(ids, group.scene_id);
    // Whole minutes with the rest dropped: a Time of 5430 shows 90. A row without a Time shows the
    // fixed text of 60 minutes.
    const std::string minutes =
        first->Time ? std::to_string(static_cast<int64_t>(*first->Time / 60)) + Language::Common::TimeList::min
                    : "60分钟";
    SetRichText("rich_2",
                Format("BOSS数量: {color;%s;%s}{color;1eff00;/%s} 只    刷新时间：{color;1eff00;%s}",
                       alive > 0 ? COLORSTR::GREEN : COLORSTR::RED, alive, ids.size(), minutes),
                20);
    const CommonDataManager::DigitImages digits{.prefix = "num_310_", .trail = "bi"};
    XUI::RichTextFlushImage(Get<XRichText>("rich"),
                            CommonDataManager::GetPathList(std::to_string(first->ratio), digits));
    FlushLeftTime(group);
  }

  void FlushLeftTime(const BossSceneGroup& group) {
    const double left = LeftIn(group);
    SetShown("btn_1", left > 0);
    if (left > 0) {
      // The countdown wants an end on the server's clock, so 90 seconds left at server time 1000
      // end at 1090. A countdown already running is not started again by a flush, and its end
      // hides the button.
      if (!left_.IsRunning()) left_.Start(TimeCtrl::GetServerTime() + left, [this] { SetShown("btn_1", false); });
    } else {
      // Stopped before the text is cleared, or a running countdown could write its time back.
      left_.Stop();
      SetRichText("rich_timer", "");
    }
  }

  void OnGo() {
    if (!GetData() || GetData()->rows.empty()) return;
    const FieldBossConfig& first = *GetData()->rows.front();
    // The time left is read again at the tap. While some remains the cost check is skipped;
    // otherwise the role must pass it, unless the row has no cost.
    if (LeftIn(*GetData()) > 0 || first.consumes.empty() || BagData::CheckConsumesCount2(first.consumes, true))
      BossCtrl::CSChuanSongBossScene(first.type, first.BossId, first.SceneId);
  }

  // A scene is not chosen: only its button goes there.
  using UiNodes::OnClick;
  // This override alone would hide the OnClick that takes a node name, which CreateChildCallBack
  // needs, hence the using declaration.
  void OnClick() override {}

  GridScroll<BaseCell> drops_;
  CountdownLabel left_;
};

}  // namespace

struct MysticalScrollView::Ui {
  GridScroll2<BossListRender> boss_list;
  GridScroll<BossItemRender> boss_item;
  std::vector<MysticalScroll> cfg_data;
};

MysticalScrollView::MysticalScrollView() : SubView(ViewDef("NewlyBossView#Drop#Mystical")) {
  config_tab_ = {{"new_boss_ui_cfg", 6}};
  texture_path_list_ = {"res/xui/boss.png"};
}

MysticalScrollView::~MysticalScrollView() = default;

// Rows 1, 2, 3 give endings 21, 22, 23 and row 4 starts again at 21. The row must be at least 1,
// so callers with an index from 0 add one.
std::string MysticalScrollView::Backdrop(int row) { return "boss_item_bg_2" + std::to_string((row - 1) % 3 + 1); }

void MysticalScrollView::LoadCallBack() {
  ui_->cfg_data = NewlyBossData::GetMysticalCfgData();
  const Placeholder& kind = Ph("ph_kind_item");
  ui_->boss_list.Create(Ph("ph_kind_list"), {.row = kind.record, .line_dis = kind.h + 10, .zorder = 99});
  // The list counts from 0 and the page from 1. This callback is the way by which the right list
  // gets its scenes.
  ui_->boss_list.SetSelectCallBack([this](const MysticalScroll&, int index) { Select(index + 1); });
  const Placeholder& scene = Ph("ph_scene_item");
  ui_->boss_item.Create(Ph("ph_scene_list"), {.row = scene.record, .line_dis = scene.h, .zorder = 99});
}

void MysticalScrollView::ShowIndexCallBack(int) {
  select_index_ = 1;
  Flush();
}

// Fills only the left list itself; selecting the kind then leads to Select, which fills the
// scenes. With no kinds there is nothing to select, so the right list is emptied here.
void MysticalScrollView::OnFlush(const FlushParams&) {
  ui_->boss_list.SetDataList(ui_->cfg_data);
  if (ui_->cfg_data.empty()) return ui_->boss_item.SetDataList({});
  ui_->boss_list.SelectItemByIndex(select_index_ - 1);
}

void MysticalScrollView::Select(int index) {
  select_index_ = index;
  // A position outside the data finds no scroll and leaves an empty scene list.
  const MysticalScroll* scroll = FindAt(ui_->cfg_data, index - 1);
  ui_->boss_item.SetDataList(scroll ? scroll->cfg : std::vector<BossSceneGroup>{});
  ui_->boss_item.JumpToTop();
}

void MysticalScrollView::CloseCallBack() {
  // The countdowns run on their own, so each row's must be stopped when the page closes.
  for (BossItemRender* row : ui_->boss_item.GetAllItems()) row->StopCountdown();
}

// LoadCallBack fetches the kinds again the next time the page is built.
void MysticalScrollView::ReleaseCallBack() { ui_->cfg_data.clear(); }

}  // namespace tavo
