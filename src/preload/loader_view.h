// The start-up screen: a background, a progress bar that the tasks share, and one line of notes.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/geometry.h"
#include "base/handle.h"

namespace tavo {

class LoaderSubView;
class LoaderTask;
class Node;
class XLoadingBar;
class XText;

class LoaderView {
 public:
  LoaderView();
  ~LoaderView();

  void Update();
  // The task must live until StopTask. One that has no sub-view leaves the bar and the note as they are.
  void StartTask(LoaderTask& task);
  void StopTask();
  void AuditVersionChanged();

  // The bar is 100 wide, in segments. A weight of 0 or less removes a segment; a position runs from 0 to 1.
  void SetProgWeight(std::string_view key, double weight);
  void SetProgPosition(std::string_view key, double position);
  double GetProgressLeftW() const;

  void SetNote(std::string text);
  Node& root() { return *root_; }
  // Stops what the node plays and draws it slowly nearer: to 1.1 times its size over 7 seconds.
  static void ZoomScene(Node& node);
  // A label in this screen's style, centred in `box`.
  static std::shared_ptr<XText> CreateText(std::string text, Size box);

 private:
  struct Segment {
    double weight = 0;
    double position = 0;
  };

  void BuildBackground();
  void BuildBar();

  std::shared_ptr<Node> root_;
  std::shared_ptr<Node> bar_pieces_;
  std::shared_ptr<XLoadingBar> cover_;
  std::shared_ptr<Node> tail_;
  std::shared_ptr<XText> note_;
  std::map<std::string, Segment, std::less<>> segments_;
  double shown_percent_ = 0;
  std::unique_ptr<LoaderSubView> sub_view_;
  Handle back_key_;
};

}  // namespace tavo
