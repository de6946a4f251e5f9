// The team window: my team, the teams and players nearby, friends and guild members to invite, and the applications
// or invitations; the two operation buttons act on the selected record, and three options say how invitations are
// answered.
#pragma once

#include <array>

#include "game/common/base_view.h"
#include "game/common/sub_view.h"

namespace tavo {

// The operation buttons' types. Their captions are Language::Team::TeamBtnList by value.
enum class TEAM_BTN_TYPE { None = 0, CJ, JS, SQ, YQ, TYRD, JJRD, YC, TC, JSYQ, JJYQ, QBTY, QBJJ };

// The two slots of a page, left then right.
using TeamButtons = std::array<TEAM_BTN_TYPE, 2>;

// The team's members (tab 1) or the teams nearby (tab 2), as cards.
class TeamListPage : public SubView2 {
 public:
  TeamListPage();

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// The players nearby (tab 3), the friends (tab 4) and the guild members (tab 5), to invite.
class TeamPlayerPage : public SubView2 {
 public:
  TeamPlayerPage();

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// The applications to the leader's team, or the invitations to a player without one.
class TeamApplyListPage : public SubView {
 public:
  TeamApplyListPage();

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

class TeamView : public BaseView {
 public:
  TeamView();
  ~TeamView() override;

  // The buttons of a tab (1 to 6) for the team as it is now.
  static TeamButtons ButtonsOf(int tab);
  static void DoButton(TEAM_BTN_TYPE type);

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void FlushButtons();
  void FlushOrganize();
  void FlushTabRemind();
  void OnTab(int position);
  int OpenTab() const;

  struct Ui;
  TeamButtons btn_type_t_{};
  TeamListPage list_page_;
  TeamPlayerPage player_page_;
  TeamApplyListPage apply_page_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
