// A whole number as a row of digit pictures: "<root>0.png" to "<root>9.png", "<root>plus.png" and "<root>minus.png".
#pragma once

#include "gameui/widgets/base_render.h"

namespace tavo {

enum class NumberBarGravity { Left = 0, Center = 1, Right = 2 };

// The row stands on the bottom edge of the view, and is placed in its width by the gravity.
class NumberBar : public BaseRender {
 public:
  // `at` is the view's bottom-left corner. The caller adds the view to a node.
  void Create(Vec2 at, Size size, const std::string& root_path);
  // Over a placeholder's box.
  void Create(const Placeholder& spot, const std::string& root_path, NumberBarGravity gravity = NumberBarGravity::Left);
  // ResPath::GetCommon("num_20_") will do: its ".png" is dropped.
  void SetRootPath(const std::string& path);
  // A root taken as it stands.
  void SetRootPathEx(std::string path) { root_path_ = std::move(path); }

  // Nothing draws nothing.
  void SetNumber(std::optional<int64_t> number);
  std::optional<int64_t> GetNumber() const { return number_; }
  // Draws these picture names instead.
  void SetNumberList(std::vector<std::string> characters);

  // These take effect at the next drawing.
  void SetGravity(NumberBarGravity gravity) { gravity_ = gravity; }
  void SetSpace(float space) { space_ = space; }
  void SetHasPlus(bool has_plus) { has_plus_ = has_plus; }
  void SetHasMinus(bool has_minus) { has_minus_ = has_minus; }

  void SetGrey(bool grey) { number_bar_->setGrey(grey); }
  // About the row's anchor, so that it keeps its gravity.
  void SetScale(float scale) { number_bar_->setScale(scale); }
  void SetContentSize(Size size) override;
  // The row of pictures.
  const NodePtr& GetNumberBar() const { return number_bar_; }
  // Where the last picture drawn ends, in the coordinates of the view's parent: the row's left edge when it draws
  // nothing. A word placed beside the number starts here.
  float GetDrawnRight() const;

 private:
  void OnFlush() override;
  std::vector<std::string> Characters() const;
  void PlaceRow();

  NodePtr number_bar_ = GetView()->addChild(Node::create());
  std::vector<std::shared_ptr<XImage>> img_list_;
  std::string root_path_;
  std::optional<int64_t> number_;
  std::vector<std::string> num_list_;
  NumberBarGravity gravity_ = NumberBarGravity::Left;
  float space_ = 0;
  bool has_plus_ = false;
  bool has_minus_ = true;
};

// Moves the words about a figure to its drawn digits, however many there are: `before` to end and `after` to begin
// `gap` from them, as "仅需" and "元" about "6". A text should be aligned towards the digits in its box. Either may be
// null.
void PlaceBesideDigits(const NumberBar& digits, const NodePtr& before, const NodePtr& after, float gap);

}  // namespace tavo
