// Small tip windows that other features open with data: the rune tip, and two windows that show what a level gives
// now and what the next level will give.
#pragma once

#include "game/common/xui_base_view.h"
#include "protocolcommon/item_record.h"

namespace tavo {

struct ItemConfig;

// A rune's description and base attributes under its cell and name.
class FuwenTip : public XuiBaseView {
 public:
  FuwenTip();
  ~FuwenTip() override;

  void SetData(const ItemDataWrapper& item);
  // The attribute area for the rune's record.
  void ParseEquip(const ItemConfig* cfg);
  // The rows of the attribute area, by tag from 1, lowest first.
  int GetRowCount() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void OnFlush(const FlushParams&) override;
  void ResetUi();

  Built<Ui> ui_{this};
  std::optional<ItemDataWrapper> data_;
};

// Its data: markup for both texts.
struct TwoTextTipData {
  std::string title;
  std::string title_color = "ffffff";
  std::string curr_txt;
  std::string next_txt;
};

class TwoTextTip : public XuiBaseView {
 public:
  ~TwoTextTip() override;

  void SetData(TwoTextTipData data);
  // 1 to 3: the line spacing of both texts.
  void SetIndex(int index) { index_ = index; }

 protected:
  TwoTextTip(int layout, float short_height);

 private:
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  TwoTextTipData data_;
  Size full_size_;
  float title_offset_ = 0;
  float curr_offset_ = 0;
  int index_ = 1;
  float short_height_;
};

class CsBloodTip : public TwoTextTip {
 public:
  CsBloodTip() : TwoTextTip(2, 200) {}
};

class CsSuitTip : public TwoTextTip {
 public:
  CsSuitTip() : TwoTextTip(1, 300) {}
};

}  // namespace tavo
