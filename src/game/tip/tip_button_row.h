// The buttons of one tip, and the keypad that its split button asks with.
#pragma once

#include "game/tip/tip_buttons.h"
#include "gameui/view/num_keypad.h"

namespace tavo {

class TipButtonRow {
 public:
  using Handler = std::function<void(TipHandle handle)>;

  TipButtonRow() = default;
  TipButtonRow(const TipButtonRow&) = delete;

  void Add(const std::shared_ptr<XButton>& button, const Handler& on_press);
  // "btn_0" to "btn_3" of a layout.
  void AddFour(const UiNodes& layout, const Handler& on_press);

  // Those for which there is no button are left out.
  void Show(TipButtons::List handles);
  void Relabel(TipHandle from, TipHandle to);

 private:
  std::vector<std::shared_ptr<XButton>> buttons_;
  TipButtons::List handles_;
};

// Asks how many pieces to split off the bag's stack, unless it has only one, and splits them. `done` follows.
void AskToSplit(NumKeypad& keypad, const ItemDataWrapper& item, std::function<void()> done = {});

}  // namespace tavo
