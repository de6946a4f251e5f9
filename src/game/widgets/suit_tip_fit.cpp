/*
 * Measures both rich texts after a refresh, cuts the frame to their height, and moves the title
 * and texts along with its new top.
 */
#include "game/widgets/suit_tip_fit.h"

#include <algorithm>

#include "engine/widgets/x_rich_text.h"

namespace tavo {

void SuitTipFit::Fit(Node& frame, Node& title, XRichText& current, XRichText& next) {
  constexpr float kTextGap = 24;
  constexpr float kBottomMargin = 30;
  if (!full_height_) {
    full_height_ = frame.getContentSize().height;
    title_offset_ = full_height_ - title.getPositionY();
    text_offset_ = full_height_ - current.getPositionY();
  }
  current.refreshView();
  next.refreshView();
  const float current_height = current.getInnerContainerSize().height;
  const float next_height = next.getInnerContainerSize().height;
  // An empty next tier adds neither height nor gap.
  const float height = std::min(
      text_offset_ + current_height + (next_height > 0 ? kTextGap + next_height : 0) + kBottomMargin, full_height_);
  // The frame shrinks evenly about the layout's middle: a full height of 400 fitted to 200 puts
  // the top at 300.
  const float top = (full_height_ + height) / 2;
  frame.setContentSize({frame.getContentSize().width, height});
  title.setPositionY(top - title_offset_);
  current.setPositionY(top - text_offset_);
  next.setPositionY(top - text_offset_ - current_height - kTextGap);
}

}  // namespace tavo
