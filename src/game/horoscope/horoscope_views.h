// The star-soul views: the suit tip, and the page of the card-handbook window with its six tabs.
#pragma once

#include "game/common/sub_view.h"

namespace tavo {

// The suit bonus at the current level and the next.
class XingHunEquipTipView : public BaseView {
 public:
  XingHunEquipTipView();

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
};

// Wearing on the twelve seats, strengthening the selected seat and synthesising its star soul: three tabs, one set
// of nodes.
class HoroscopeMainView : public SubView2 {
 public:
  HoroscopeMainView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;

  void FlushSeats();
  void FlushAttrList(bool flash);
  void FlushStrengthen();
  // With `wear`, a better bag star soul goes on the seat while the wearing tab is open.
  void ShowIndexFlush(bool wear);
  void FlushSynthesis();
  void OnFlushAttr(int level, bool show_increase);
  void OnClickEquipCell(int seat);
  void OnQHBtnClick();
  void OnHCBtnClick();
  void OnDataChange(bool with_increase);

  Built<Ui> ui_{this};
};

// Decomposing star souls and stones into strengthen experience.
class SlotStrengthenView : public SubView {
 public:
  static constexpr int kMaxSelect = 20;

  SlotStrengthenView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;

  void BagEquipSelect();
  void FlushPreview();
  void OnClickRenderHandle(int index);
  void OnBtnClick();
  void BagItemChangeCallBack();

  Built<Ui> ui_{this};
};

// Star souls kept in the collection grids of each seat, and their fight power.
class CollectionView : public SubView {
 public:
  CollectionView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  void OnClickSelectGrid(int seat);
  void OnClickCollectionGrid(int grid);
  void OnSlideChange();
  void FlushPower(bool animate);

  Built<Ui> ui_{this};
};

// Advancing star souls and their stones through the recipes of compose type 13.
class HoroscopeAdvancedView : public SubView {
 public:
  static constexpr int kMaxNum = 100;

  HoroscopeAdvancedView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  void FlushShowView();
  void SetComposeNum(int64_t value);
  void SetTextShow();
  void DelNum();
  void AddNum();
  void OpenPopNum();
  void ComposeItem();
  void FlushAllRemind();
  void FlushChildRemind();
  void SelectTreeNodeCallback(int tree);
  void SelectChildNodeCallback(int group, int recipe);

  Built<Ui> ui_{this};
};

// The page of the card-handbook window, which builds the views behind its six tabs.
class HoroscopeTabView : public SubView {
 public:
  HoroscopeTabView();

 private:
  HoroscopeMainView main_view_;
  CollectionView collection_view_;
  HoroscopeAdvancedView advanced_view_;
  SlotStrengthenView decompose_view_;
};

}  // namespace tavo
