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

// A short stack of word images. Each new one pushes the others up, and all fade after a while.
class FloatingAttrTexts {
 public:
  explicit FloatingAttrTexts(DrawObj& model) : model_(model) {}

  void Add(const std::string& word);

 private:
  DrawObj& model_;
  std::deque<std::shared_ptr<XImage>> words_;  // Oldest first.
};

}  // namespace tavo
