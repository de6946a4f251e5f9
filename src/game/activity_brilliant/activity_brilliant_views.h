// The activity windows: the open activities of a window as tabs on the left, the chosen one's page on the right, and
// above it a panel with the activity's description, its time left and a tip button. Windows 1 to 5 stand in the
// common frame; window 11 is a window of its own. A page is built the first time its tab is chosen.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/common/base_view.h"
#include "game/common/sub_view.h"

namespace tavo {

class ActBaseView;

class ActivityBrilliantView : public BaseView {
 public:
  explicit ActivityBrilliantView(ViewNode& view_def);
  ~ActivityBrilliantView() override;

  int ViewIndex() const { return view_index_; }
  // The tab that the next showing chooses; the first tab when the act has none.
  void AskFor(int act_id) { asked_act_ = act_id; }
  // What the tab list shows, and the chosen tab.
  const std::vector<ActTab>& Tabs() const;
  std::optional<ActTab> ChosenTab() const;
  std::optional<int> ShownAct() const { return sub_view_act_id_; }
  // The page of an act, once its tab was chosen.
  ActBaseView* PageOf(int act_id) const;
  // The page that an act's refresh goes to: its own, or the competitions' page for a competition of that tab.
  ActBaseView* PageForRefresh(int act_id) const;
  // Opens the description tip of the shown activity; pages may bind a button of their own to it.
  void OnClickActTipHandler();
  // Chooses the act's tab as a tap would; the first tab with none.
  void SelectActByActId(std::optional<int> act_id);

 protected:
  // How the two kinds of window differ.
  struct Style {
    bool framed = true;
    Vec2 tips_btn_p{1150, 574};
    std::string tab_selected;
    Vec2 tab_dot{210, 50};
    bool reselect_shows_again = true;
    const char* no_page_log = "ActivityBrilliantView no sub_view_class !, act_id : %d";
  };
  ActivityBrilliantView(ViewNode& view_def, Style style);

 private:
  struct Ui;

  void LoadCallBack() override;
  void LoadCommonTopBg();
  void CreateActivityList();
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void SelectActivityListCallback(int position);
  void ShowPage(int act_id);
  void FlushCommonTopView();
  void UpdateSpareTime();
  void UptateTabbarRemind();

  Style style_;
  int view_index_ = 1;
  std::optional<int> asked_act_;
  std::optional<int> sub_view_act_id_;
  std::optional<int> chosen_tab_;
  // The art of the window's activities, taken when it is first opened after a release.
  std::optional<int> art_;
  std::map<int, std::unique_ptr<ActBaseView>> sub_view_list_;
  Built<Ui> ui_{this};
};

// Window 11.
class ActivityBrilliantView2 : public ActivityBrilliantView {
 public:
  explicit ActivityBrilliantView2(ViewNode& view_def);
};

// The link of one act's tab, as "ActivityBrilliant1#Act107": opening it opens the act's window on that tab. Its node's
// view_index is the act. It builds nothing of its own.
class ActTabLink : public SubView2 {
 public:
  explicit ActTabLink(ViewNode& view_def);

 private:
  void OpenCallBack() override;
};

}  // namespace tavo
