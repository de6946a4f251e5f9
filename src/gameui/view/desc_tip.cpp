/*
 * Shows one block of markup in a frame that shrinks to short texts and scrolls long ones.
 * SetContent stores the markup before opening, LoadCallBack makes the scroll view and text once
 * per build, and ShowIndexCallBack parses, measures and fits at each showing.
 */
#include "gameui/view/desc_tip.h"

#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {
struct DescTip::Ui {
  NodeRef<XScrollView> scroll_view;
  NodeRef<XRichText> rtxt;
};

DescTip::DescTip() : BaseView(ViewDef("DescTip")) {
  config_tab_ = {{"itemtip_ui_cfg", 4}};
  zorder_ = 99;
  is_modal_ = true;
  is_any_click_close_ = true;
  can_penetrate_ = true;
}

void DescTip::SetContent(std::string content, std::string_view) {
  content_ = std::move(content);
  GetViewDef()->Open();
}

void DescTip::LoadCallBack() {
  const Placeholder& area = Ph("ph_1");
  ui_->scroll_view = area.Add(XUI::CreateScrollView({}, area.Extent()));
  // The scroll view covers the text area, so it gets its own listener to let a tap there close the
  // tip too.
  XUI::AddClickEventListener(
      ui_->scroll_view.get(), [this] { CloseHelper(); }, false);
  ui_->rtxt = ui_->scroll_view->addChild(XUI::CreateRichText({}, area.Extent()));
  ui_->rtxt->setAnchorPoint(XUI::LEFT_TOP);
  ui_->rtxt->setVerticalSpace(5);
}

void DescTip::ShowIndexCallBack(int) {
  const Placeholder& area = Ph("ph_1");
  RichTextUtil::ParseRichText(ui_->rtxt.get(), content_, 22, COLOR3B::WHITE);
  const float height = ui_->rtxt->getInnerContainerSize().height;
  FitFrame(std::min(height, area.h));
  ui_->scroll_view->setInnerContainerSize({area.w, height});
  // With a top-left anchor and y pointing up, y = height puts the text's first line at the
  // container's top.
  ui_->rtxt->setPosition(0, height);
  ui_->scroll_view->jumpToTop();
}

// The frame keeps the margin that the layout leaves round the whole area.
void DescTip::FitFrame(float text_height) {
  const Placeholder& area = Ph("ph_1");
  const Size whole = Get("layout_base_tip")->getContentSize();
  ui_->scroll_view->setContentWH(area.w, text_height);
  // With a layout 300 high and an area of 200, a text of 80 gives 300 - 200 + 80 = 180, which
  // keeps the margin of 100.
  Get("img9_bg")->setContentWH(whole.width, whole.height - area.h + text_height);
}

}  // namespace tavo
