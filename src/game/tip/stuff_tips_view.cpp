/*
 * Lists ways to get something and acts on a row's button. SetWays stores the rows and flushes; the
 * flush hands them to the list once and drops them. A row takes its caption from its transport
 * target or view link, and a press looks at the row's data again to choose what to do.
 */
#include "game/tip/stuff_tips_view.h"

#include "base/log.h"
#include "engine/widgets/x_button.h"
#include "game/common/common_strings.h"
#include "game/common/scene_requests.h"
#include "game/common/view_manager.h"
#include "game/tip/tip_strings.h"
#include "gameui/widgets/list_view.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// A row names a view by its link and, from 1, one of its tabs.
ViewNode* ViewOfWay(const StuffWay& way) {
  ViewNode* node = FindViewDef(way.open_view);
  if (!node) {
    Log("[StuffTipsView] no view {}", way.open_view);
    return nullptr;
  }
  if (way.index <= 0) return node;
  // Tabs count from 1, so 2 gives child_group[1]. A number past the last tab is logged and opens
  // the view itself, and 0 means no tab was asked for.
  if (way.index > static_cast<int>(node->child_group.size())) {
    Log("[StuffTipsView] {} has no tab {}", way.open_view, way.index);
    return node;
  }
  return node->child_group[way.index - 1];
}

}  // namespace

void WayItemRender::CreateChildCallBack() {
  layout_caption_ = Get<XButton>("btn_open")->getTitleText();
  OnClick("btn_open", [this] { OnClickOpen(); });
}

void WayItemRender::OnFlush(const StuffWay& way) {
  if (way.go_to) {
    SetText("btn_open", Language::Tip::WayTransport);
  } else if (!way.open_view.empty()) {
    SetText("btn_open", Language::Common::GoTo);
  } else {
    SetText("btn_open", layout_caption_);
  }
  SetText("lbl_stuff_way", way.stuff_way);
}

void WayItemRender::OnClickOpen() const {
  if (!GetData()) return;
  const StuffWay& way = *GetData();
  // The caller's action comes before the transport, and the transport before the view link, so a
  // row with several of them follows just the first.
  if (way.click_callback) return way.click_callback();
  if (way.go_to) return SceneRequests::SendQuicklyTransportReq(*way.go_to);
  if (way.open_view.empty()) return;
  if (ViewNode* node = ViewOfWay(way)) ViewManager::Instance().OpenViewByDef(*node);
}

struct StuffTipsView::Ui {
  ListView<WayItemRender> list;
};

StuffTipsView::StuffTipsView() {
  config_tab_ = {{"itemtip_ui_cfg", 10}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

void StuffTipsView::SetWays(std::vector<StuffWay> ways) {
  ways_ = std::move(ways);
  Flush();
}

void StuffTipsView::LoadCallBack() {
  ui_->list.Create(Ph("ph_stuff_list"), {.row = Ph("ph_stuff_way").record, .interval = 10, .zorder = 300});
}

void StuffTipsView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void StuffTipsView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void StuffTipsView::OnFlush(const FlushParams&) {
  SetText("lbl_title", title_);
  // Without waiting rows the flush renews the title and leaves the list and its scroll position
  // alone.
  if (!ways_) return;
  ui_->list.SetDataList(*ways_);
  ui_->list.JumpToTop(true);
  ways_.reset();
}

}  // namespace tavo
