/*
 * Draws a picture that fills round by percentage over a dim grey copy of itself, or uses that
 * sweep to uncover other content.
 */
#include "gameui/widgets/radial_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/clipping_node.h"
#include "engine/widgets/x_image.h"
#include "gameui/xui.h"

namespace tavo {

void RadialBar::Create(const Placeholder& spot, const RadialBarOptions& options) {
  auto sweep = RadialProgress::create(options.picture);
  const Size size = sweep->getContentSize();
  auto view = XUI::CreateLayout({}, size);
  view->setAnchorPoint(0.5f, 0.5f);
  auto track = view->addChild(XUI::CreateImageView({size.width / 2, size.height / 2}, options.picture));
  track->setGrey(true);
  track->setOpacity(140);
  sweep->setPosition({size.width / 2, size.height / 2});
  sweep->setReverseDirection(options.mirrored);
  sweep_ = sweep;
  if (options.content) {
    // The sweep serves as the stencil here: it is not drawn itself, and the content shows only
    // where it has passed.
    auto mask = view->addChild(ClippingNode::create(std::move(sweep)), 1);
    mask->setName("mask");
    options.content->setPosition({size.width / 2, size.height / 2});
    mask->addChild(options.content);
  } else {
    view->addChild(std::move(sweep), 1);
  }
  view_ = spot.Add(std::move(view));
}

void RadialBar::SetPercent(double percent) {
  // NaN is caught first because clamp would let it through. Before Create the call does nothing.
  if (sweep_) sweep_->setPercent(std::isnan(percent) ? 0 : static_cast<float>(std::clamp(percent, 0.0, 100.0)));
}

}  // namespace tavo
