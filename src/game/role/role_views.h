// The role window and its role info page. The pages below that, and the window's other pages, are the features' own
// (game/common/role_pages.h).
#pragma once

#include <map>
#include <memory>

#include "base/handle.h"
#include "game/common/sub_view.h"

namespace tavo {

// Status lines, attributes, fight power, a strip of extra equipment and the switch to the equipment pages below.
class RoleInfoListView : public SubView {
 public:
  RoleInfoListView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void FlushStatusLines();
  void FlushArrows();
  void OnSwitch();
  void ShowStrip(bool strip);
  void SelectPage(int position);

  Built<Ui> ui_{this};
};

class RoleView : public BaseView {
 public:
  RoleView();
  ~RoleView() override;

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;
  void LoadCallBack() override;

  RoleInfoListView info_page_;
  std::map<std::string, std::unique_ptr<SubView>, std::less<>> pages_;  // by link, made as the features add them
  Handle follow_;
};

}  // namespace tavo
