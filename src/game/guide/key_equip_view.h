// The pop-up above the HUD's chat strip that offers a newly gained item: a better piece to wear, or an item to use.
// It slides in, counts down three seconds and then wears or uses the item by itself. GuideCtrl decides what it
// offers; the pop-up is on no view tree, so closing every window leaves it open.
//
//   key_equip_view.SetData(item);
#pragma once

#include <memory>
#include <optional>
#include <set>

#include "game/common/base_view.h"
#include "game/item/item_ref.h"

namespace tavo {

class BaseCell;
class NumberBar;

class KeyEquipView : public BaseView {
 public:
  static constexpr float Width = 300;
  static constexpr float Height = 350;
  static constexpr double SlideSeconds = 0.2;
  static constexpr double AutoSeconds = 3;

  // The owner hears of each close, with the item id when the item's other offers are to be dropped.
  using CloseReport = std::function<void(std::optional<int> item_id)>;
  using ClosedReport = std::function<void()>;
  KeyEquipView(CloseReport on_close, ClosedReport on_closed);
  ~KeyEquipView() override;

  // Replaces a pop-up that is still built at once, without sliding.
  void SetData(const ItemDataWrapper& item);
  // Slides out, then closes. Nothing more when it is not showing.
  void Close(std::optional<int> item_id);
  void Close() override { Close(std::nullopt); }
  // Closes at once, without sliding.
  void CloseNow();
  const std::optional<ItemDataWrapper>& GetEquipData() const { return equip_data_; }
  // Whether it offers to use the item rather than to wear it.
  bool IsUseOffer() const;

  void OnClickEquip();
  void OnAutoEquip();
  void OnBtnClose();
  void OnClickSkip();

  // Where it rests and leaves to, in the UI's coordinates.
  Vec2 RestPosition() const;
  Vec2 LeavePosition() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void ReleaseCallBack() override;
  void ShowCountdown(double left);
  int64_t ShownCount() const;
  static bool TaskBarShown();

  CloseReport on_close_;
  ClosedReport on_closed_;
  std::optional<ItemDataWrapper> equip_data_;
  std::set<int> xuelian_;
  Vec2 start_, rest_, leave_;
  bool closing_ = false;
  HandleRef countdown_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
