// The hunt window with its column of tabs, and the item show window.
#include <algorithm>

#include "base/format.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/events/other_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// Runs the hunt window, which owns the pages and keeps its tab column in step with whichever page
// is open, and the window that presents one won item. ShowIndexCallBack rebuilds show_list_, and
// the tab bar, the taps and the remind dots all work by position in it. FlushTabbar then lights
// the open page's tab or, when no page is open, opens the first that can be. The item window draws
// what SetData stored, so SetData has to come before it is shown.
constexpr char kUi[] = "explore_ui_cfg";
constexpr Vec2 kTabDot = {100, 93};
constexpr int kShowEffect = 1082;

void PlayOpenClose() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

// A tab: the title, line and back of its number, lit while selected.
class ExploreTabRender : public Render<ExploreTab> {
 private:
  void OnFlush(const ExploreTab& tab) override { Draw(tab, IsSelect()); }
  // A selection change without data draws nothing; OnFlush reads IsSelect() and so catches up once
  // the data arrives.
  void OnSelectChange(bool selected) override {
    if (GetData()) Draw(*GetData(), selected);
  }
  // The lit images already show the selection, so no effect is laid over them.
  NodePtr CreateSelectEffect() override { return nullptr; }
  void Draw(const ExploreTab& tab, bool selected) {
    const std::string n = std::to_string(tab.index);
    // For tab 2 this gives btn_title_2 when selected and btn_title_2_2 otherwise.
    SetImage("img_title", ResPath::GetExplore(selected ? "btn_title_" + n : Format("btn_title_%s_2", n)));
    SetImage("img_line", ResPath::GetExplore(selected ? "img_xb_35" : "img_xb_34"));
    SetImage("img_bg", ResPath::GetExplore(selected ? "img_xb_32_select" : "img_xb_32_normal"));
  }
};

}  // namespace

// --- The window

struct ExploreView::Ui {
  ListView<ExploreTabRender> tabbar;
};

ExploreView::ExploreView() : BaseView(ViewDef("Explore")) {
  UseCommonFrame(ResPath::GetWord("word_explore"));
  config_tab_.push_back({kUi, 11});
  config_tab_.push_back({kUi, 1});
  texture_path_list_ = {ResPath::GetExplore.Atlas()};
  SetModal(true);
  SetBackRenderTexture(true);
  // FlushTabbar also walks this list to find an open page that has no tab, so such a page has to
  // be in it.
  pages_.push_back(std::make_unique<ExploreExtremeView>());
  pages_.push_back(std::make_unique<ExploreXunbaoView>());
  pages_.push_back(std::make_unique<ExploreStorageView>());
  pages_.push_back(std::make_unique<ExploreRareTreasureView>());
  pages_.push_back(std::make_unique<ExploreProgressView>());
  pages_.push_back(std::make_unique<ExploreTimeView>());
  pages_.push_back(std::make_unique<ExploreExchangeView>());
  pages_.push_back(std::make_unique<ExploreSwapView>());
}

ExploreView::~ExploreView() = default;

// The order here fixes the tab numbers, which choose the title images and let OnGetUiNode find the
// warehouse as number 3. A page moved or inserted needs both of those adjusted.
std::vector<ViewNode*> ExploreView::TabbarGroup() {
  return {&ViewDef("Explore#Extreme"), &ViewDef("Explore#Xunbao"), &ViewDef("Explore#Storage"),
          &ViewDef("Explore#RareTreasure")};
}

void ExploreView::OpenCallBack() {
  PlayOpenClose();
  if (ExploreData::IsOpen()) ExploreCtrl::WorldInfoReq();
}

void ExploreView::CloseCallBack() { PlayOpenClose(); }

void ExploreView::LoadCallBack() {
  ui_->tabbar.Create(Ph("ph_list"), {.row = Ph("ph_item").record, .interval = -32, .margin = 10, .zorder = 50});
  ui_->tabbar.SetSelectCallBack([this](ExploreTabRender*, int position) { TabbarSelectCallBack(position); });
  Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int count) { OnRemindChanged(name, count); });
}

void ExploreView::ShowIndexCallBack(int) {
  show_list_.clear();
  const std::vector<ViewNode*> group = TabbarGroup();
  for (int i = 0; i < std::ssize(group); ++i) {
    if (group[static_cast<size_t>(i)]->HasView() && group[static_cast<size_t>(i)]->CanShow()) {
      // The index is the place in the whole group, not in the shown list. If the second page is
      // hidden, the third stands at position 1 but keeps index 3, and with it its title.
      show_list_.push_back({.view_def = group[static_cast<size_t>(i)], .index = i + 1});
    }
  }
  ui_->tabbar.SetIsUseStepCalc(false);
  // The rows have to be in place before Flush, which selects among them by position.
  ui_->tabbar.SetDataList(show_list_);
  Flush();
}

void ExploreView::OnFlush(const FlushParams&) { FlushTabbar(); }

// Tries four cases in turn: a tab's page is open, a page without a tab is open, some tab's page
// can be opened, or none can and the window closes instead of standing empty.
void ExploreView::FlushTabbar() {
  bool any_open = false;
  for (int position = 0; position < std::ssize(show_list_); ++position) {
    if (show_list_[static_cast<size_t>(position)].view_def->IsOpen()) {
      any_open = true;
      ui_->tabbar.ChangeToIndex(position);
    }
    // The dots are refreshed in this first loop, before any of the returns below.
    FlushRemind(position);
  }
  if (any_open) return;
  // A page outside the tabs (the progress, the exchange, the swap) belongs to the draws, whose points and stages it
  // shows: the draw page's tab stays lit over it.
  for (const auto& page : pages_) {
    if (page->GetViewDef() && page->GetViewDef()->IsOpen()) {
      const auto home = std::ranges::find(show_list_, &ViewDef("Explore#Xunbao"), &ExploreTab::view_def);
      // When the draw page itself is hidden there is no tab to stand for it, so kNoIndex is
      // passed.
      ui_->tabbar.ChangeToIndex(home != show_list_.end() ? static_cast<int>(home - show_list_.begin()) : kNoIndex);
      return;
    }
  }
  for (int position = 0; position < std::ssize(show_list_); ++position) {
    ViewNode& page = *show_list_[static_cast<size_t>(position)].view_def;
    if (page.CanOpen()) {
      page.Open();
      ui_->tabbar.ChangeToIndex(position);
      return;
    }
  }
  CloseHelper();
}

void ExploreView::TabbarSelectCallBack(int position) {
  if (position < 0 || position >= std::ssize(show_list_)) return;
  ViewNode& page = *show_list_[static_cast<size_t>(position)].view_def;
  // If the page is already open or refuses to open, the tabs are set again from the page that
  // really shows. Open is not called on a page that is open.
  if (page.IsOpen() || !page.Open()) FlushTabbar();
}

void ExploreView::OnRemindChanged(const std::string& name, int count) {
  if (!IsOpen() || !IsLoaded()) return;
  for (int position = 0; position < std::ssize(show_list_); ++position) {
    // The loop does not stop at the first match, so tabs that share a remind name are all updated.
    if (show_list_[static_cast<size_t>(position)].view_def->remind_name == name) FlushRemind(position, count > 0);
  }
}

// With a flag the dot follows it; without one the remind manager is asked, and a page with no
// remind name gets no dot. A position without a row is ignored.
void ExploreView::FlushRemind(int position, std::optional<bool> flag) {
  ExploreTabRender* row = ui_->tabbar.GetItemAt(position);
  if (!row || position >= std::ssize(show_list_)) return;
  const std::string& name = show_list_[static_cast<size_t>(position)].view_def->remind_name;
  const bool shown = flag.value_or(!name.empty() && RemindManager::Instance().GetRemind(name) > 0);
  XUI::AddRemingTip(row->GetView(), {.position = kTabDot});
  XUI::UpdateReimd(row->GetView(), shown);
}

UiNodeAnswer ExploreView::OnGetUiNode(std::string_view name) {
  if (name == "Explore#Storage") {
    for (int position = 0; position < std::ssize(show_list_); ++position) {
      // Searches by number because hidden tabs shift the positions. If the warehouse tab is not
      // shown, the answer is empty.
      if (show_list_[static_cast<size_t>(position)].index != 3) continue;
      if (ExploreTabRender* row = ui_->tabbar.GetItemAt(position)) return {.node = row->GetView()};
    }
    return {};
  }
  return BaseView::OnGetUiNode(name);
}

// --- The item show window

struct ItemShowView::Ui {
  BaseCell cell;
};

ItemShowView::ItemShowView() : BaseView(ViewDef("ItemShow")) {
  config_tab_ = {{"show_item_ui_cfg", 2}};
  texture_path_list_ = {ResPath::GetExplore.Atlas()};
  SetModal(true);
  SetBgOpacity(100);
  SetIsAnyClickClose(true);
}

ItemShowView::~ItemShowView() = default;

// Only stores the values. ShowIndexCallBack picks the frame from reward_type and OnFlush draws the
// item, so a call while the window is open shows nothing new until the next flush.
void ItemShowView::SetData(const ItemDataWrapper& item, int reward_type, bool need_check) {
  data_ = item;
  reward_type_ = reward_type;
  need_check_ = need_check;
}

void ItemShowView::LoadCallBack() {
  const NodePtr body = Get("layout_item_show");
  body->setOpacity(97);
  ui_->cell.PlaceAt(Ph("ph_cell_item"), 999);
  for (const char* name : {"layout_1", "layout_2", "img_welcomebg", "layout_item_show"}) {
    OnClick(name, [this] { CloseHelper(); });
  }
  // Started at load, not in ShowIndexCallBack, so it is tied to the building of the layout and not
  // to each flush.
  RenderUnit::PlayEffectOnce(kShowEffect, Get("img_welcomebg"),
                             {.position = Vec2{340, 200}, .zorder = 998, .loops = 1});
}

void ItemShowView::ShowIndexCallBack(int) {
  SetShown("layout_bg_1", reward_type_ == 1);
  SetShown("layout_bg_2", reward_type_ == 2);
  // Types from 3 up share the third back and differ by image: type 3 shows luck_type_1, type 5
  // shows luck_type_3.
  SetShown("layout_bg_3", reward_type_ >= 3);
  const NodePtr body = Get("layout_item_show");
  body->setOpacity(97);
  body->setScale(0);
  if (reward_type_ >= 3) SetImage("img_1", ResPath::GetExplore("luck_type_" + std::to_string(reward_type_ - 2)));
  Flush();
}

void ItemShowView::OnFlush(const FlushParams&) {
  const NodePtr body = Get("layout_item_show");
  body->setVisible(true);
  // Without an item the body stays at the scale of 0 set in ShowIndexCallBack, so no empty frame
  // grows into view.
  if (!data_) return;
  ui_->cell.SetData(*data_);
  ui_->cell.SetBindIconVisible(false);
  body->setOpacity(97);
  const ItemConfig& config = ItemData::GetItemConfig(data_->item_id);
  SetRichText("rich_explore_item", Format("{wordcolor;%06x;%s}", config.color, RichTextUtil::Plain(config.name)), 18);
  XUI::RichTextSetCenter(Get<XRichText>("rich_explore_item"));
  // A second flush restarts the entrance; without the stop, the old and new actions would both
  // drive the scale. The two parts run together: full size after 0.25 s, the fade done after 0.5
  // s.
  body->stopAllActions();
  body->setScale(0);
  body->runAction(Spawn(ScaleTo(0.25, 1), FadeIn(0.5)));
}

// Dropping the item keeps a later showing without SetData from presenting the old one.
void ItemShowView::CloseCallBack() { data_.reset(); }

}  // namespace tavo
