// A group of toggles of which at most one is pressed.
#pragma once

#include "engine/widgets/x_button.h"

namespace tavo {

class UiNodes;
class RadioButton;

// What each toggle of a group carries, so that whoever reads the screen knows which toggles go together.
struct ToggleGroupMark {
  const RadioButton* group = nullptr;
};

// Positions count from 0. The toggles stay with their parent node when the group goes.
class RadioButton {
 public:
  using Toggle = std::shared_ptr<XButton>;
  static constexpr int kNone = -1;

  RadioButton() = default;
  RadioButton(const RadioButton&) = delete;
  RadioButton& operator=(const RadioButton&) = delete;
  ~RadioButton() { Clear(); }

  // These two fill an empty group and select its first toggle; a null toggle ends the list. The second takes the nodes
  // "<prefix>0", "<prefix>1", ...
  void SetToggleList(const std::vector<Toggle>& toggles);
  void SetRadioButton(const UiNodes& nodes, std::string_view prefix = "toggle");
  // It answers to a click, or with `on_press` as soon as it is touched. A null toggle is not added.
  void AddToggle(const Toggle& toggle, bool on_press = false);
  // Also removes it from its parent.
  void DelToggle(int position);
  void DelLastToggle() { DelToggle(GetCount() - 1); }
  // Lets go of the toggles.
  void Clear();

  int GetCount() const { return static_cast<int>(toggle_list_.size()); }
  // Null when there is none.
  Toggle GetToggle(int position) const;
  const std::vector<Toggle>& GetToggleList() const { return toggle_list_; }
  int GetSelectIndex() const { return select_index_; }

  void SetVisible(bool visible);
  void SetToggleVisible(int position, bool visible);
  // A number badge; 0 hides it.
  void SetRemindNum(int position, int count);

  // Hears of a change that a touch or SelectIndex makes.
  void SetSelectCallback(std::function<void(int position)> callback) { select_callback_ = std::move(callback); }
  // May refuse a touch.
  void SetSelectValidFunc(std::function<bool(int position)> is_valid) { select_vaild_func_ = std::move(is_valid); }

  void SelectIndex(int position);
  // Without the callback. True when the selection changed.
  bool ChangeToIndex(int position);

 private:
  void OnToggle(XButton& toggle);

  std::vector<Toggle> toggle_list_;
  int select_index_ = kNone;
  std::function<void(int)> select_callback_;
  std::function<bool(int)> select_vaild_func_;
};

// Where a number badge sits and how its label looks.
struct NumberBadgeLook {
  std::string plate;
  Vec2 plate_at;
  Vec2 label_at;
  Size label_box;  // the label's box, centred on `label_at`
  std::optional<Color3B> color;
  int plate_zorder = 123;
  int label_zorder = 321;
};

// Shows `count`, up to 99, on a plate. 0 hides both.
void ShowNumberBadge(Node& host, int count, const NumberBadgeLook& look);

}  // namespace tavo
