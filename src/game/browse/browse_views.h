// Another player's window: the role with the equipment of every system, and the star souls.
#pragma once

#include "game/common/sub_view.h"

namespace tavo {

// The model among its equipment, on four pages: base equipment, handed-down, hot-blood and luxury.
class BrowseIntroView : public SubView2 {
 public:
  BrowseIntroView();

  void OnChuanshiBtn();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ReleaseCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void FlustEquipList();
  void OnList(int entry);
  void MarkShownPage(const std::string& link);
  void OnEquip(int entry);
  void ShowStrip(bool strip);
  void CheckWuqiSgin();
  void AddNode(const std::shared_ptr<Node>& root, const std::shared_ptr<Node>& node);

  Built<Ui> ui_{this};
};

// The browsed player's star souls on the twelve seats.
class BrowseXingHunView : public SubView {
 public:
  BrowseXingHunView();

 private:
  struct Ui;

  void LoadCallBack() override;

  Built<Ui> ui_{this};
};

// The browsed player's guard god equipment, one guard type a page. The window does not build it.
class BrowseGuardEquipView : public SubView {
 public:
  BrowseGuardEquipView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void SetArrows();
  void MoveLeft();
  void MoveRight();

  Built<Ui> ui_{this};
};

// The Role tab, which only holds the intro page's definitions.
class BrowseRoleView : public SubView {
 public:
  BrowseRoleView();
};

class BrowseMainView : public BaseView {
 public:
  BrowseMainView();

 private:
  struct Ui;

  void OpenCallBack() override;
  void CloseCallBack() override;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;

  BrowseXingHunView xing_hun_page_;
  BrowseRoleView role_page_;
  BrowseIntroView intro_page_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
