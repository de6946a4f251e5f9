// Fits the suit tips' window, a frame made for the longest text with a title and the current and next tier below it,
// to the texts it shows: the frame ends a little under the last text, in the screen's middle, rather than holding a
// line or two in a frame of empty room; the texts keep their distances from its top.
#pragma once

#include <memory>

namespace tavo {

class Node;
class XRichText;

class SuitTipFit {
 public:
  // The places of the layout are read at the first call, and every call fits afresh from them.
  void Fit(Node& frame, Node& title, XRichText& current, XRichText& next);

 private:
  // The layout's full height, and the title's and the texts' distances from its top.
  float full_height_ = 0;
  float title_offset_ = 0;
  float text_offset_ = 0;
};

}  // namespace tavo
