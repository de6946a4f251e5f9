// The controller of the titles: it keeps TitleData's activation, levels and over times from the server, wears a newly
// gained title by itself, and sends the wear and upgrade requests.
#pragma once

#include <vector>

#include "game/common/base_controller.h"
#include "game/title/title_data.h"

namespace tavo {

struct SCTitleFlags;

class TitleCtrl : public BaseController, public Singleton<TitleCtrl> {
 public:
  TitleCtrl();
  ~TitleCtrl();

  // The whole worn pair; 0 empties a slot.
  static void SendTitleReq(int title1, int title2);
  static void SendUpgradeTitleReq(int title_id);
  // The next new title comes from an item just used: the window then opens on the owned titles.
  static void SetItemAct();

  // The treasure holder's title, worn by its own rule; 0 when the activity names none.
  static int TreasureTitle();

 private:
  void OnRecvMainRoleInfo();
  void RoleDataChangeCallback();
  void OnTitleActList2(const SCTitleFlags& message);
  void AutoWear(int title_id);
  void OpenOwnedTitles();

  TitleData data_;
  double get_main_role_info_time_ = 0;
  std::vector<int> n_title_act_t_ = std::vector<int>(TitleData::kFlagIds, 0);
  std::vector<int> n_title_act_t2_;
  bool is_item_act_ = false;
};

}  // namespace tavo
