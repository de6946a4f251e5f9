/*
 * Draws an activity window: a list of tabs on the data store's open activities, one page per
 * activity built the first time its tab is chosen, and a shared top panel with description, time
 * left and tip button. A choice runs from the list's callback through ShowPage, which hides the
 * other pages and shows or builds the chosen one, while a "flush_view" refresh queued at the same
 * moment reaches that page afterwards. Flushes named "tabbar" rebuild the list and keep the
 * current act when it still has a tab. The current act id is the state that the timer, the tip
 * button and the refreshes share; closing clears it but keeps the pages, and releasing drops both.
 */
#include "game/activity_brilliant/activity_brilliant_views.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_text.h"
#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/activity_table.h"
#include "game/common/res_path.h"
#include "game/time/time_ctrl.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr int kTabListLayer = 20;
constexpr int kTipButtonLayer = 99;
constexpr float kTabInterval = 10;
constexpr int kSelectedLayer = 998;
constexpr int kRemindLayer = 999;

void PlayOpenClose() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

// A tab: the activity's caption, the selected frame and its red dot.
class OperationActivityRender : public Render<ActTab> {
 public:
  OperationActivityRender(std::string selected, Vec2 dot, bool outlined)
      : selected_(std::move(selected)), dot_(dot), outlined_(outlined) {}

 private:
  // Runs again at each flush of the tab, so each step has to bear repeating. The outline is put on
  // once per row object, and is tried again at the next flush while the caption node is still
  // missing.
  void OnFlush(const ActTab& tab) override {
    SetText("lbl_activity_name", tab.name);
    if (outlined_ && !outline_done_) {
      if (const auto caption = FindNode<XText>("lbl_activity_name")) {
        caption->enableOutline();
        outline_done_ = true;
      }
    }
    // The caption stands over the background and its frame.
    if (const auto caption = FindNode<Node>("lbl_activity_name")) caption->setLocalZOrder(kSelectedLayer + 1);
    DrawSelection();
    RefreshRemind(tab);
  }
  // The dot is made the first time it is needed, at the window's place for it on the tab's background.
  void RefreshRemind(const ActTab& tab) {
    // On the competitions' shared tab this count covers all of them, so the dot can be lit by an
    // act other than the one whose id the tab carries.
    const bool on = ActivityBrilliantData::GetTabRemindNum(tab) > 0;
    const auto background = FindNode<Node>("img_bg");
    if (!background) return;
    if (on && !background->findByName("remind_img")) {
      XUI::AddRemingTip(background, {.position = dot_, .zorder = kRemindLayer});
    }
    SetRedDot("img_bg", on);
  }
  // No effect comes from the list itself; DrawSelection makes and shows the frame instead.
  NodePtr CreateSelectEffect() override { return nullptr; }
  // The selected frame lies over the tab's background, under its caption and its red dot. A choice made before the
  // background exists is drawn once it does.
  void OnSelectChange(bool selected) override {
    // Stored before drawing, because DrawSelection may find no background yet and OnFlush must
    // then still know the choice.
    selected_now_ = selected;
    DrawSelection();
  }
  void DrawSelection() {
    // The frame is made at the first selection only, stretched to the background's size at that
    // moment; a tab that is never chosen never gets one. Losing the selection just hides it.
    if (!frame_ && selected_now_) {
      const auto background = FindNode<Node>("img_bg");
      if (!background) return;
      const Size size = background->getContentSize();
      frame_ = XUI::CreateImageViewScale9({size.width / 2, size.height / 2}, size, selected_);
      frame_->setName("img_tab_selected");
      background->addChild(frame_, kSelectedLayer);
    }
    if (frame_) frame_->setVisible(selected_now_);
  }

  std::string selected_;
  Vec2 dot_;
  bool outlined_ = false;  // window 11 outlines its captions
  bool outline_done_ = false;
  bool selected_now_ = false;
  NodePtr frame_;
};

}  // namespace

struct ActivityBrilliantView::Ui {
  ListView<OperationActivityRender> activity_list;
  std::shared_ptr<XButton> common_tips_btn;
  Handle update_spare_timer;
};

ActivityBrilliantView::ActivityBrilliantView(ViewNode& view_def)
    : ActivityBrilliantView(view_def, {.tab_selected = ResPath::GetCommon("toggle_127_select")}) {}

// A definition without a view index stands for window 1. The framed style adds its layout to what
// the common frame set up, while the unframed one replaces the whole layout list. The title with
// art 0 holds until OpenCallBack reads the window's real art.
ActivityBrilliantView::ActivityBrilliantView(ViewNode& view_def, Style style)
    : BaseView(view_def), style_(std::move(style)), view_index_(view_def.view_index.value_or(1)) {
  if (style_.framed) {
    UseCommonFrame(ResPath::GetWord(Format("word_brillant_activity_%d", 0)));
    config_tab_.push_back({"activity_brilliant_ui_cfg", 1});
  } else {
    config_tab_ = {{"activity_brilliant_ui_cfg2", 1}};
  }
  SetModal(true);
  SetBackRenderTexture(true);
}

ActivityBrilliantView::~ActivityBrilliantView() = default;

ActivityBrilliantView2::ActivityBrilliantView2(ViewNode& view_def)
    : ActivityBrilliantView(view_def, {.framed = false,
                                       .tips_btn_p = {1140, 571},
                                       .tab_selected = ResPath::GetActivityBrilliant2("toggle_1_select"),
                                       .tab_dot = {220, 65},
                                       .reselect_shows_again = false,
                                       .no_page_log = "ActivityBrilliantView2 no sub_view_class !, act_id : %d"}) {}

const std::vector<ActTab>& ActivityBrilliantView::Tabs() const { return ui_->activity_list.GetDataList(); }

// The stored position can outlive a list that has shrunk, so it is checked against the present
// tabs: position 3 with three tabs left gives none.
std::optional<ActTab> ActivityBrilliantView::ChosenTab() const {
  const auto& tabs = Tabs();
  if (!chosen_tab_ || *chosen_tab_ >= std::ssize(tabs)) return std::nullopt;
  return tabs[static_cast<size_t>(*chosen_tab_)];
}

// Null for an act whose page was not built, which can also be the current act; callers have to
// check.
ActBaseView* ActivityBrilliantView::PageOf(int act_id) const {
  const auto found = sub_view_list_.find(act_id);
  return found == sub_view_list_.end() ? nullptr : found->second.get();
}

// The competitions of the collection share the page of their tab, which is built under one of them alone: the record
// of any of them reaches it.
ActBaseView* ActivityBrilliantView::PageForRefresh(int act_id) const {
  if (ActBaseView* page = PageOf(act_id)) return page;
  const auto& coll = ActivityBrilliantData::JINGJI_COLL;
  const auto in_coll = [&coll](int act) {
    return std::ranges::any_of(coll, [act](const auto& entry) { return ActNum(entry.act_id) == act; });
  };
  // Without this test, a refresh for an ordinary act with no page would land on the competitions'
  // page.
  if (!in_coll(act_id)) return nullptr;
  for (const auto& [act, page] : sub_view_list_) {
    if (in_coll(act)) return page.get();
  }
  return nullptr;
}

void ActivityBrilliantView::OpenCallBack() {
  // The frame puts up its title as the window opens, before the window's layout has loaded.
  if (!art_) {
    // Read once and kept until ReleaseCallBack, so closing and reopening a loaded window does not
    // pick up a changed art.
    art_ = ActivityBrilliantData::GetActViewResId(view_index_);
    if (style_.framed) title_img_path_ = ResPath::GetWord(Format("word_brillant_activity_%d", *art_));
  }
  PlayOpenClose();
  ActivityBrilliantCtrl::OpenActDataReq();
}

void ActivityBrilliantView::LoadCallBack() {
  LoadCommonTopBg();
  CreateActivityList();
  if (const auto about = FindNode<XText>("lbl_activity_about")) about->enableOutline();
}

// The title and the top painting follow the art of the window's activities, and the time left is written each second.
void ActivityBrilliantView::LoadCommonTopBg() {
  if (!art_) art_ = ActivityBrilliantData::GetActViewResId(view_index_);
  const int art = *art_;
  const std::string title = Format("word_brillant_activity_%d", art);
  if (style_.framed) {
    title_img_path_ = ResPath::GetWord(title);
  } else {
    SetImage("img_title", ResPath::GetWord(title));
  }
  SetImageLater("img_bg", ResPath::GetBigPainting(Format("brilliant_act_top_bg_%d", art), false));
  // The timer keeps no act of its own: UpdateSpareTime looks up the current one at each tick, and
  // does nothing when there is none, as after a close.
  ui_->update_spare_timer = GlobalTimerQuest().AddRunQuest([this] { UpdateSpareTime(); }, 1);
}

void ActivityBrilliantView::CreateActivityList() {
  ui_->activity_list.Create(Ph("ph_list_view"),
                            {.row = Ph("ph_activity_item").record,
                             .interval = kTabInterval,
                             .jump = JumpDirection::Top,
                             .zorder = kTabListLayer},
                            [this] {
                              return std::make_unique<OperationActivityRender>(style_.tab_selected, style_.tab_dot,
                                                                               !style_.framed);
                            });
  ui_->activity_list.SetSelectCallBack(
      [this](OperationActivityRender& tab) { SelectActivityListCallback(tab.GetIndex()); });
}

// The list must have its data before a tab is chosen, since the act is looked up among the tabs.
// The asked act is taken out as it is read, so it steers one showing only; without it the current
// act is kept, or the first tab chosen when a close has cleared that.
void ActivityBrilliantView::ShowIndexCallBack(int) {
  ui_->activity_list.SetDataList(ActivityBrilliantData::GetTabbarNameList(view_index_));
  SetShown("lbl_no_activity", Tabs().empty());
  const std::optional<int> asked = std::exchange(asked_act_, std::nullopt);
  SelectActByActId(asked ? asked : sub_view_act_id_);
  Flush();
}

// An act without a tab falls back to the first one: with tabs for acts 5, 9 and 12, asking for 9
// selects position 1 and asking for 40 selects position 0. Before the window has loaded there is
// no list to select in, so the wish goes to AskFor, with 0 for no particular act.
void ActivityBrilliantView::SelectActByActId(std::optional<int> act_id) {
  if (!IsLoaded()) return AskFor(act_id.value_or(0));
  const auto& tabs = Tabs();
  if (tabs.empty()) return;
  const auto found = act_id ? std::ranges::find(tabs, *act_id, &ActTab::act_id) : tabs.end();
  const int position = found == tabs.end() ? 0 : static_cast<int>(found - tabs.begin());
  ui_->activity_list.SelectIndex(position);
}

void ActivityBrilliantView::SelectActivityListCallback(int position) {
  const auto& tabs = Tabs();
  if (position < 0 || position >= std::ssize(tabs)) return;
  chosen_tab_ = position;
  // Copied out of the tab, so the steps below do not depend on the list's data staying as it is.
  const int act_id = tabs[static_cast<size_t>(position)].act_id;
  // In the next frame, when the page built here exists.
  FlushEach(0, "flush_view", Value::Object({{"act_id", act_id}}));
  ShowPage(act_id);
  // ShowPage blanks the time line when the act changes; writing it here saves waiting up to a
  // second for the timer.
  UpdateSpareTime();
}

void ActivityBrilliantView::ShowPage(int act_id) {
  // The shortcut needs the page as well as the id: an act that is current but has no page goes
  // through the full path again.
  if (sub_view_act_id_ == act_id && PageOf(act_id)) {
    if (style_.reselect_shows_again) PageOf(act_id)->ShowIndexView();
    return;
  }
  if (sub_view_act_id_) {
    // The outgoing page is told while the current id still names it, so this has to come before
    // the id is overwritten.
    if (ActBaseView* shown = PageOf(*sub_view_act_id_)) shown->SwitchIndexView();
  }
  sub_view_act_id_ = act_id;
  for (const auto& [id, page] : sub_view_list_) page->SetVisible(false);
  // What the top panel said of the last act is not this act's: its time and description wait for its configuration.
  SetText("lbl_activity_spare_time", "");
  SetText("lbl_activity_about", "");
  if (!PageOf(act_id)) {
    const ActTableRow* row = FindActRow(act_id);
    // The act stays current although it has no page: all pages are already hidden and the top
    // panel is not filled here.
    if (!row || !row->page) return Log("{}", Format(style_.no_page_log, act_id));
    // Built under the content panel and kept in the map, so later visits reuse it with whatever
    // state it holds until ReleaseCallBack.
    sub_view_list_[act_id] = row->page(*this, Get("layout_act_panel"), act_id);
  }
  ActBaseView* page = PageOf(act_id);
  page->SetVisible(true);
  page->ShowIndexView();
  // Comes after the page is built, because an act that draws its own top is handed the texts
  // through its page.
  FlushCommonTopView();
}

// Decides who draws the top. An act without a table row gets the window's own. In the unframed
// window, a row that shows the top view but not the description leaves the right panel visible,
// hides "layout_desc" and passes the times and texts to the page.
void ActivityBrilliantView::FlushCommonTopView() {
  if (!sub_view_act_id_) return;
  const ActTableRow* row = FindActRow(*sub_view_act_id_);
  bool top = !row || row->is_show_top_view;
  SetShown("layout_common_right_panel", top);
  // Window 11 may keep its top panel but hide the description on it: the page then draws its own top.
  if (!style_.framed) {
    top = top && (!row || row->is_show_desc_view);
    SetShown("layout_desc", top);
  }
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(*sub_view_act_id_);
  if (!cfg) return;
  // The page receives the raw pieces: "Charge daily#Resets at midnight" becomes two parts, the
  // description and the tip's text.
  const std::vector<std::string> parts = Split(cfg->act_desc, "#");
  if (!top) {
    if (ActBaseView* page = PageOf(*sub_view_act_id_)) page->OnFlushTopView(cfg->beg_time, cfg->end_time, parts);
  } else {
    SetText("lbl_activity_about", cfg->Description());
  }
  // One button serves every act. It hangs on the root, not on the top panel, so it can still be
  // shown for an act that hides the panel.
  if (!ui_->common_tips_btn) {
    ui_->common_tips_btn = XUI::CreateButton({}, ResPath::GetCommon("part_100"));
    GetRootNode()->addChild(ui_->common_tips_btn, kTipButtonLayer);
    AddName("btn_act_tip", ui_->common_tips_btn);
    XUI::AddClickEventListener(ui_->common_tips_btn, [this] { OnClickActTipHandler(); });
  }
  const std::optional<Vec2> place = row ? row->tips_btn_p : std::nullopt;
  ui_->common_tips_btn->setPosition(place.value_or(style_.tips_btn_p));
  // A place of its own in the act's row shows the button whatever the text holds; otherwise it
  // needs both the window's top and a tip.
  ui_->common_tips_btn->setVisible((top && cfg->Tip()) || place);
}

void ActivityBrilliantView::OnClickActTipHandler() {
  const ActivityBrilliantCfg* cfg =
      sub_view_act_id_ ? ActivityBrilliantData::GetActCfgByIndex(*sub_view_act_id_) : nullptr;
  if (!cfg) return;
  // The button can be visible for an act without a tip's text, and the description then stands in
  // for it.
  DescTip::Instance().SetContent(cfg->Tip().value_or(cfg->Description()), Language::ActivityBrilliant::ActTip);
}

void ActivityBrilliantView::UpdateSpareTime() {
  if (!sub_view_act_id_ || !IsLoaded()) return;
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(*sub_view_act_id_);
  if (!cfg) return;
  // A page that shows its own time leaves the window's line empty, not showing the last page's.
  if (ActBaseView* page = PageOf(*sub_view_act_id_); page && page->UpdateSpareTime(cfg->end_time)) {
    SetText("lbl_activity_spare_time", "");
    return;
  }
  // Both are server times in seconds: an end of 1000 at time 940 leaves 60, and exactly 0 already
  // counts as ended.
  const double left = static_cast<double>(cfg->end_time) - TimeCtrl::GetServerTime();
  SetText("lbl_activity_spare_time",
          left > 0 ? Format(Language::ActivityBrilliant::SpareTime, TimeUtil::FormatSecond2Str(left))
                   : std::string(Language::ActivityBrilliant::Ended));
}

// The order matters: the tabs are settled first, so that a refresh without a queue goes to the act
// that is current afterwards, and the red dots are redrawn last, on every flush.
void ActivityBrilliantView::OnFlush(const FlushParams& params) {
  if (params.Has("tabbar")) {
    const std::optional<int> shown = sub_view_act_id_;
    ui_->activity_list.SetDataList(ActivityBrilliantData::GetTabbarNameList(view_index_));
    SetShown("lbl_no_activity", Tabs().empty());
    const auto& tabs = Tabs();
    const auto kept = shown ? std::ranges::find(tabs, *shown, &ActTab::act_id) : tabs.end();
    if (kept != tabs.end()) {
      // The act may have moved although its page stays: when a tab above it closes, position 2
      // becomes 1, and ChosenTab would name the wrong act if this were not renewed.
      chosen_tab_ = static_cast<int>(kept - tabs.begin());
      ui_->activity_list.ChangeToIndex(*chosen_tab_);
    } else if (!tabs.empty()) {
      // The current act has lost its tab, or there was none, so the first tab is chosen.
      SelectActByActId(std::nullopt);
    } else {
      // The last activity closed: no page is left to show.
      for (const auto& [act_id, page] : sub_view_list_) page->SetVisible(false);
      sub_view_act_id_.reset();
      chosen_tab_.reset();
    }
  }
  // Each act's refresh reaches its own page; one for an act whose page is not built is for nobody.
  const std::vector<Value>& refreshes = params.Queued("flush_view");
  // A plain "flush_view" with nothing queued is meant for the current page, which gets a record
  // holding just its act id.
  if (refreshes.empty() && params.Has("flush_view") && sub_view_act_id_) {
    if (ActBaseView* page = PageOf(*sub_view_act_id_))
      page->RefreshView(Value::Object({{"act_id", *sub_view_act_id_}}));
  }
  for (const Value& refresh : refreshes) {
    // The record is passed on unchanged, so a competitions' page reached through a sibling still
    // sees that sibling's act id.
    if (ActBaseView* page = PageForRefresh(refresh["act_id"].AsInt())) page->RefreshView(refresh);
  }
  UptateTabbarRemind();
}

void ActivityBrilliantView::UptateTabbarRemind() {
  // Flushing a row runs its OnFlush again, which recounts the dot from the store.
  for (OperationActivityRender* tab : ui_->activity_list.GetAllItems()) tab->Flush();
}

void ActivityBrilliantView::CloseCallBack() {
  PlayOpenClose();
  // Every page built so far is told, hidden ones included, and all are kept for the next opening.
  for (const auto& [act_id, page] : sub_view_list_) page->CloseCallBack();
  // With no current act, the next opening passes through ShowPage in full, even for the same act,
  // and not through its reselect shortcut.
  sub_view_act_id_.reset();
  chosen_tab_.reset();
}

// The pages were built on the layout's panel, so they go with it; the art is forgotten too and
// read afresh at the next opening.
void ActivityBrilliantView::ReleaseCallBack() {
  art_.reset();
  sub_view_list_.clear();
  sub_view_act_id_.reset();
  chosen_tab_.reset();
}

// --- ActTabLink

ActTabLink::ActTabLink(ViewNode& view_def) : SubView2(view_def) {}

// Here the definition's view index is an act id, not a window number. It selects that act's tab in
// the root window, or leaves the wish with AskFor while the window is not loaded; a root of
// another kind, or no index, makes the link do nothing.
void ActTabLink::OpenCallBack() {
  auto* window = dynamic_cast<ActivityBrilliantView*>(GetViewDef()->Root().view_obj);
  if (!window || !GetViewDef()->view_index) return;
  if (window->IsLoaded()) return window->SelectActByActId(*GetViewDef()->view_index);
  window->AskFor(*GetViewDef()->view_index);
}

}  // namespace tavo
