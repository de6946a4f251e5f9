// The two overlays of a character: its speech bubble, and the words of what happens to it in a fight.
#pragma once

#include <deque>
#include <memory>
#include <string>

namespace tavo {

class DrawObj;
class Node;
class XImage;
class XRichText;

// Shows its lines in turn, each for three seconds.
class TalkBubble {
 public:
  TalkBubble(DrawObj& model, float head_height);

  void Say(std::string markup) { talk_list_.push_back(std::move(markup)); }
  void Update(double now);

 private:
  std::shared_ptr<Node> root_;
  std::shared_ptr<XRichText> text_;
  std::shared_ptr<XImage> background_;
  std::deque<std::string> talk_list_;
  double show_talk_time_ = 0;
};

// One word of the stack: the picture of the word, which rises with each newer word and fades after a while.
class FloatingFightText {
 public:
  explicit FloatingFightText(DrawObj& model);

  // Back at the start, fully shown, with the picture of that word.
  void SetInfo(const std::string& word);
  void RunDisappear();
  // Up by one word's height, from wherever it is.
  void Float();

 private:
  std::shared_ptr<XImage> img_type_;
};

// A short stack of word images, at most five. Each new one pushes the others up; a sixth takes the oldest's place.
class FloatingAttrTexts {
 public:
  explicit FloatingAttrTexts(DrawObj& model) : model_(model) {}

  void Add(const std::string& word);

 private:
  DrawObj& model_;
  std::deque<std::unique_ptr<FloatingFightText>> float_attr_txt_list_;  // Oldest first.
};

}  // namespace tavo
