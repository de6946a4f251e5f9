// The feature icons of the HUD's top right: two alternative top rows that a fold arrow hides and shows, child areas
// that pop up in the middle of the screen, the right menu behind its button and the left menu by the head. Each icon
// comes from a row of the icon tables, which says where it goes, what it opens, when it shows and which red dot it has.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "config/mainui_cfg.h"
#include "game/common/base_view.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_part.h"

namespace tavo {

class Touch;

// A child area as a view, so that the view manager opens and closes it like any other.
class ChildAreaView : public BaseView {
 public:
  explicit ChildAreaView(ViewNode& area);
  void SetRealOpenFunc(std::function<void()> hook) { open_hook_ = std::move(hook); }
  void SetRealCloseFunc(std::function<void()> hook) { close_hook_ = std::move(hook); }

 private:
  void OpenCallBack() override { notify(open_hook_); }
  void CloseCallBack() override { notify(close_hook_); }

  std::function<void()> open_hook_;
  std::function<void()> close_hook_;
};

class MainUiIconbar : public MainuiPart {
 public:
  static constexpr Size ICON_SIZE = {90, 90};
  static constexpr Size CHILD_LAYOUT_SIZE = {380, 186};
  static constexpr double FOLD_SECONDS = 0.1;

  explicit MainUiIconbar(MainuiView& view);
  ~MainUiIconbar() override;

  // "iconbar#<link>": the icon that opens that view, or the way to it.
  UiNodeAnswer OnGetUiNode(std::string_view name) override;
  void SetHeadAndRightTopVisible(bool visible) override { SetIconVisible(visible); }
  void SetIconVisible(bool visible) {
    mt_layout_root_.setVisible(visible);
    OnRowsShownChange();
  }

  void UpdateIconPos();
  // --- Folding
  void OnClickArrow();
  void ShowIconBar();
  void HideIconBar();
  void HideAndShowIconBar();
  // Which top row shows.
  void ChangeShowState(bool top1);
  void OnPassiveChangeState(bool hide, std::optional<bool> sticky);
  // The chat window's edge would cut the rows: they fold while it shows.
  void OnChatWindowShown(bool shown);
  // Tells the head bar, whose target's head lies under the rows.
  void OnRowsShownChange();
  bool IsArrowUp() const { return is_arrow_up_; }
  const MainuiMultiLayout& GetTopContainer() const { return icon_mt_layout_; }
  // --- The right menu
  void OnFlushShow();
  bool IsRightMenuShown() const { return right_menu_shown_; }
  // --- Child areas
  void OpenChildView(const std::string& area);
  void CloseChildView();
  void CloseAllChildView();

  // Null when no icon opens it.
  MainUiIcon* GetIcon(std::string_view view_pos);
  // The text under the icon of a view, as its feature tells it (common/hud_icons.h).
  static std::string GetIconBottomContent(std::string_view view_pos);
  void UpdateIconBottomContent(std::string_view view_pos);
  // The pictures of the first row's icons that change with their feature's state (common/hud_icons.h).
  void UpdateBrilliantIcon();
  void RemindGroupChange(const std::string& group, int count);

 private:
  struct Icon {
    MainUiIcon icon;
    MainuiIconRow row;
    int align_order = 0;
    std::string caption;
  };
  using IconList = std::vector<std::unique_ptr<Icon>>;

  Icon* FindIcon(std::string_view view_pos);
  // The icons of the top rows and the child areas.
  void ForEachTopIcon(const std::function<void(Icon&)>& visit);
  void SetCaption(Icon& icon, std::string caption);
  void UpdateCaptions();
  Icon& MakeIcon(const MainuiMultiLayout& parent, const MainuiIconRow& row, IconList& list);
  bool IsShown(const Icon& icon) const;
  void SetIconsVisAndSort(IconList& icons);
  void UpdateIconTopPos(IconList& icons);
  void UpdateRightIconPos();
  void UpdateLeftIconPos();
  void OnClickIcon(const Icon& icon);
  void OnFlushLayoutVisible();
  void FlushMenuRemind();
  void OnGameCondChange(const std::string& condition);
  void OnWorldTouch(const Touch& touch);

  MainuiView& view_;
  MainuiMultiLayout mt_layout_root_;
  NodeRef<XImage> img_arrow_;
  bool is_arrow_up_ = true;
  bool is_active_hide_ = false;
  bool chat_shown_ = false;
  bool folded_for_chat_ = false;  // the rows were up when the chat window came, and go up again when it goes
  MainuiMultiLayout icon_mt_layout_;
  MainuiMultiLayout mt_layout_top1_;
  MainuiMultiLayout mt_layout_top2_;
  bool is_top1_visible_ = true;
  IconList top1_icon_list_;
  IconList top2_icon_list_;
  Handle fold_timer_;

  MainuiMultiLayout mt_layout_child_;
  std::map<std::string, MainuiMultiLayout, std::less<>> mt_layout_child_t_;
  std::map<std::string, std::unique_ptr<ChildAreaView>, std::less<>> child_views_;
  std::map<std::string, IconList, std::less<>> child_icon_list_;

  MainuiMultiLayout mt_layout_right_;
  IconList right_icons_;
  NodeRef<XImage> img_menu_;
  NodeRef<XImage> img_menu_remind_;
  bool right_menu_shown_ = false;
  HandleRef layer_touch_began_;
  double touch_began_time_ = 0;

  MainuiMultiLayout mt_layout_left_;
  IconList left_icons_;

  std::map<std::string, Icon*, std::less<>> remind_icon_list_;
  std::set<std::string, std::less<>> cond_list_;
  Handle one_second_;
};

}  // namespace tavo
