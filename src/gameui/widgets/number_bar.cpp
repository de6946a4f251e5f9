/*
 * Turns a number, or a list of picture names, into a row of images inside the view. Setters store
 * the value and call Flush; OnFlush asks Characters for the names, matches the images to them and
 * lays them out from the left. PlaceRow then sets the whole row by its gravity.
 */
#include "gameui/widgets/number_bar.h"

#include "base/text.h"

namespace tavo {

void NumberBar::Create(Vec2 at, Size size, const std::string& root_path) {
  SetPosition(at);
  SetContentSize(size);
  SetRootPath(root_path);
}

void NumberBar::Create(const Placeholder& spot, const std::string& root_path, NumberBarGravity gravity) {
  // Gravity goes first, because setting the content size below already places the row by it.
  SetGravity(gravity);
  Create({}, spot.Extent(), root_path);
  PlaceAt(spot);
}

void NumberBar::SetRootPath(const std::string& path) { root_path_ = ReplaceAll(path, ".png", ""); }

void NumberBar::SetNumber(std::optional<int64_t> number) {
  // A list left over would win over the number in Characters.
  num_list_.clear();
  number_ = number;
  Flush();
}

void NumberBar::SetNumberList(std::vector<std::string> characters) {
  num_list_ = std::move(characters);
  Flush();
}

void NumberBar::SetContentSize(Size size) {
  BaseRender::SetContentSize(size);
  PlaceRow();
}

std::vector<std::string> NumberBar::Characters() const {
  if (!num_list_.empty() || !number_) return num_list_;
  std::vector<std::string> characters;
  // Zero counts as positive: with the plus on it gives "plus", "0". With the minus off, -15 gives
  // "1", "5".
  if (*number_ < 0 ? has_minus_ : has_plus_) characters.push_back(*number_ < 0 ? "minus" : "plus");
  for (const char digit : std::to_string(*number_)) {
    // Dropping the sign from the text avoids negating the number, which would overflow for the
    // smallest int64_t.
    if (digit != '-') characters.emplace_back(1, digit);
  }
  return characters;
}

void NumberBar::OnFlush() {
  if (root_path_.empty()) return;
  const std::vector<std::string> characters = Characters();
  for (; img_list_.size() > characters.size(); img_list_.pop_back()) img_list_.back()->removeFromParent();
  while (img_list_.size() < characters.size()) {
    img_list_.emplace_back(number_bar_->addChild(XImage::create()))->setAnchorPoint(0, 0);
  }

  float x = 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    img_list_[i]->loadTexture(root_path_ + characters[i] + ".png");
    img_list_[i]->setPosition(x, 0);
    // The space is added after the last picture too: three pictures of 10 with a space of 2 make a
    // row of 36, though the drawing ends at 34.
    x += img_list_[i]->getContentSize().width + space_;
  }
  number_bar_->setContentWH(x, GetView()->getContentSize().height);
  PlaceRow();
}

float NumberBar::GetDrawnRight() const {
  const float scale = number_bar_->getScaleX();
  const float row_left =
      number_bar_->getPosition().x - number_bar_->getAnchorPoint().x * number_bar_->getContentSize().width * scale;
  // Measured from the last picture, not from the row's width, which includes the trailing space.
  const float drawn =
      img_list_.empty() ? 0 : img_list_.back()->getPosition().x + img_list_.back()->getContentSize().width;
  const NodePtr& view = GetView();
  return view->getPosition().x - view->getAnchorPoint().x * view->getContentSize().width + row_left + drawn * scale;
}

void NumberBar::PlaceRow() {
  const float share = alignmentShare(gravity_);
  // Anchor and position use the same share, so at 0.5 the middle of the row lies on the middle of
  // the view.
  number_bar_->setAnchorPoint(share, 0);
  number_bar_->setPosition(GetView()->getContentSize().width * share, 0);
}

void PlaceBesideDigits(const NumberBar& digits, const NodePtr& before, const NodePtr& after, float gap) {
  const NodePtr& row = digits.GetNumberBar();
  if (!row || !row->getParent()) return;
  const Rect drawn = row->getWorldBoundingBox();
  const auto shift = [](const NodePtr& word, float world_x, bool right_edge) {
    if (!word || !word->getParent()) return;
    const float x = word->getParent()->convertToNodeSpace({world_x, 0}).x;
    const Rect box = word->getBoundingBox();
    // Moves by the distance between the edges, so the word's own anchor does not matter.
    word->setPositionX(word->getPositionX() + x - (right_edge ? box.Right() : box.x));
  };
  shift(before, drawn.x - gap, true);
  shift(after, drawn.Right() + gap, false);
}

}  // namespace tavo
