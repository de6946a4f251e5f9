/*
 * Shows one page at a time under a strip of tabs: sub_view_act_id_ records the chosen act and
 * act_sub_view_list_ owns the pages made so far. Choosing a tab, showing the window and flushing
 * it all end in SelectActByActId, which makes, hides and shows pages. A flush first refills the
 * tabs and drops pages whose model is gone, then selects again. Closing forgets the choice but
 * keeps the pages; releasing destroys them.
 */
#include "game/activity_brilliant/cross_server/cross_server_operate_act_view.h"

#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_table.h"
#include "game/activity_brilliant/cross_server/cs_act_base_view.h"
#include "game/activity_brilliant/cross_server/cs_act_model.h"
#include "game/common/view_def.h"
#include "gameui/widgets/list_view.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr float kTabGap = 15;
constexpr float kTabMargin = 30;

void PlayOpenClose() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

// A tab: the activity's name on a toggle picture, and the red dot of its model.
class CSOperationActItem : public Render<std::shared_ptr<CSActModel>> {
  void CreateChildCallBack() override { ShowSelected(IsSelect()); }

  void OnFlush(const std::shared_ptr<CSActModel>& model) override {
    // Comparing through the weak pointer treats a destroyed model as none, so a new model is
    // subscribed to even when the old one is gone. The old subscription is dropped first, which
    // keeps the tab listening to one model at a time.
    if (model.get() != shown_.lock().get()) {
      remind_listener_ = {};
      shown_ = model;
      if (model) remind_listener_ = model->AddEventListener(CSActModel::REMIND_CHANGE, [this] { FlushRemind(); });
    }
    SetText("lbl_act_name", model ? model->ActName() : std::string());
    FlushRemind();
  }

  // Runs from OnFlush and from the model's REMIND_CHANGE; a model that is gone or no longer valid
  // shows no dot, whatever its count.
  void FlushRemind() {
    const auto model = shown_.lock();
    SetShown("img_remind_flag", model && model->IsValid() && model->GetRemindNum() > 0);
  }

  void OnSelectChange(bool selected) override { ShowSelected(selected); }
  void ShowSelected(bool selected) {
    SetShown("img_select", selected);
    SetShown("img_normal", !selected);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  std::weak_ptr<CSActModel> shown_;
  Handle remind_listener_;  // cancelled with the tab or when it shows another model
};

}  // namespace

struct CrossServerOperateActView::Ui {
  ListView<CSOperationActItem> activity_list;
};

CrossServerOperateActView::CrossServerOperateActView() : BaseView(ViewDef("CrossServerOperateAct")) {
  config_tab_ = {{"cs_opearate_act_ui_cfg", 1}, {"cs_opearate_act_ui_cfg", 3}, {"cs_opearate_act_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/activity_brilliant.png", "res/xui/cs_opearate_act.png", "res/xui/rankinglist.png"};
}

CrossServerOperateActView::~CrossServerOperateActView() = default;

void CrossServerOperateActView::LoadCallBack() {
  CreateActivityList();
  AddEvent(ActivityBrilliantData::Instance(), ActivityBrilliantData::CS_ACT_MODEL_CHANGE);
}

void CrossServerOperateActView::CreateActivityList() {
  const Placeholder* row = FindPh("ph_activity_item");
  const Placeholder* spot = FindPh("ph_activity_list");
  if (!row || !spot) return;
  ui_->activity_list.Create(*spot, {.row = row->record,
                                    .direction = ScrollDir::Horizontal,
                                    .interval = kTabGap,
                                    .margin = kTabMargin,
                                    .gravity = ListViewGravity::CenterVertical});
  ui_->activity_list.SetSelectCallBack([this](CSOperationActItem& tab) {
    if (tab.GetData() && *tab.GetData()) SelectActByActId((*tab.GetData())->ActId());
  });
  FillTabs();
}

void CrossServerOperateActView::FillTabs() {
  if (ui_->activity_list.IsCreated()) ui_->activity_list.SetDataList(ActivityBrilliantData::GetCSActModelList());
}

int CrossServerOperateActView::TabCount() const { return static_cast<int>(ui_->activity_list.GetDataList().size()); }

void CrossServerOperateActView::OpenCallBack() { PlayOpenClose(); }

void CrossServerOperateActView::ShowIndexCallBack(int) { SelectActByActId(sub_view_act_id_); }

// An activity that has closed takes its page with it: the window goes on at the first tab, and the activity, should
// it open again, gets a page on its new model.
void CrossServerOperateActView::OnFlush(const FlushParams&) {
  // The tabs are refilled first, so that if the shown page is dropped below, the first tab is
  // taken from the current models.
  FillTabs();
  for (auto page = act_sub_view_list_.begin(); page != act_sub_view_list_.end();) {
    if (ActivityBrilliantData::GetCSActModel(page->first)) {
      ++page;
      continue;
    }
    if (page->first == sub_view_act_id_) sub_view_act_id_.reset();
    // erase returns the next page, which keeps the iteration valid; destroying the page also takes
    // its nodes off the panel.
    page = act_sub_view_list_.erase(page);
  }
  SelectActByActId(sub_view_act_id_);
}

void CrossServerOperateActView::CloseCallBack() {
  PlayOpenClose();
  if (CSActBaseView* page = sub_view_act_id_ ? PageOf(*sub_view_act_id_) : nullptr) page->CloseCallBack();
  // With no act remembered, the next ShowIndexCallBack goes to the first tab, while the kept pages
  // can be shown again without being rebuilt.
  sub_view_act_id_.reset();
}

void CrossServerOperateActView::ReleaseCallBack() {
  act_sub_view_list_.clear();
  sub_view_act_id_.reset();
}

CSActBaseView* CrossServerOperateActView::PageOf(int act_id) const {
  const auto found = act_sub_view_list_.find(act_id);
  return found == act_sub_view_list_.end() ? nullptr : found->second.get();
}

void CrossServerOperateActView::SelectActByActId(std::optional<int> act_id) {
  if (!act_id) {
    if (ui_->activity_list.IsCreated() && !ui_->activity_list.GetDataList().empty()) {
      // This branch opens no page itself: it selects tab 0 in the list and leaves the page to the
      // select callback set in CreateActivityList.
      ui_->activity_list.SelectIndex(0);
    }
    return;
  }
  // The test for a page matters: an act that was chosen but got no page is tried again at the next
  // flush, while one already showing is not told to show a second time.
  if (act_id == sub_view_act_id_ && PageOf(*act_id)) return;
  // The leaving page is told while sub_view_act_id_ still names it.
  if (CSActBaseView* shown = sub_view_act_id_ ? PageOf(*sub_view_act_id_) : nullptr) shown->SwitchIndexView();
  sub_view_act_id_ = act_id;
  for (const auto& [id, page] : act_sub_view_list_) page->SetVisible(false);
  CSActBaseView* page = PageOf(*act_id);
  if (!page) {
    const std::shared_ptr<CSActModel> model = ActivityBrilliantData::GetCSActModel(*act_id);
    const ActTableRow* client_cfg = model ? model->ClientCfg() : nullptr;
    // Without a page to make, the act stays chosen and every page stays hidden.
    if (!client_cfg || !client_cfg->view_class_path) return;
    auto made = client_cfg->view_class_path(*this, Get("layout_act_panel"), model);
    // Taken before the move below, which leaves made empty.
    page = made.get();
    act_sub_view_list_[*act_id] = std::move(made);
  }
  page->SetVisible(true);
  page->ShowIndexView();
}

}  // namespace tavo
