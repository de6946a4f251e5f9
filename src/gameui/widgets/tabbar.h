// A row or a column of tabs:
//
//   ui_->tabs.CreateWithNameList(Ph("ph_tabs"), {"常用", "装备"}, [this](int tab) { Show(tab); }, {.is_vertical =
//   true});
#pragma once

#include <map>

#include "engine/widgets/x_scroll_view.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/radio_button.h"

namespace tavo {

// A column hangs down from the bar's position, is centred on it, or stands on it; a row starts, is centred or ends
// there.
enum class TabbarAlignment { Left = 0, Center = 1, Right = 2 };

struct TabbarOptions {
  bool is_vertical = false;
  std::string path = ResPath::GetCommon("toggle_100");  // stands for its "_normal" and "_select" pictures
  int font_size = 22;
  Color3B font_color = COLOR3B::OLIVE;
  bool vertical_text = false;  // one character a line
  Vec2 text_offset;
  std::optional<float> space_interval;  // 22 in a column and 10 in a row when absent
  TabbarAlignment alignment = TabbarAlignment::Left;
  int zorder = 999;
};

// Functions that run, with no arguments, when their owner goes. A number stands for each.
class DeleteHandlers {
 public:
  int Register(std::function<void()> handler);
  void UnRegister(int handler) { handlers_.erase(handler); }
  // Runs them once, and forgets them.
  void RunAll();

 private:
  std::map<int, std::function<void()>> handlers_;
  int last_ = 0;
};

// Positions count from 0, and calls for one that does not exist do nothing. The tabs are named "tab_1", "tab_2", ...
class Tabbar : public BaseRender {
 public:
  using SelectCallback = std::function<void(int position)>;

  Tabbar() = default;
  // Lets go of the tabs, then runs the delete handlers.
  ~Tabbar() override;

  // The first tab's bottom-left corner (a column's top-left) is at `at`. It starts selected, without a callback.
  void CreateWithNameList(const NodePtr& parent, Vec2 at, const std::vector<std::string>& names,
                          SelectCallback on_select, TabbarOptions options = {});
  void CreateWithNameList(const Placeholder& spot, const std::vector<std::string>& names, SelectCallback on_select,
                          TabbarOptions options = {});
  // Tabs with a picture each and no title.
  void CreateWithPathList(const NodePtr& parent, Vec2 at, const std::vector<std::string>& paths,
                          SelectCallback on_select, TabbarOptions options = {});

  // Both select the first tab again, without a callback.
  // Takes another look: the tabs are made anew in it by the next list of names.
  void SetLook(const std::string& path, int font_size, Color3B font_color);
  void SetNameList(const std::vector<std::string>& names);
  void SetPathList(const std::vector<std::string>& paths);
  void SetNameByIndex(int position, const std::string& name, std::optional<Color3B> color = {});

  void SetClickItemCallBack(SelectCallback on_select) { radio_button_.SetSelectCallback(std::move(on_select)); }
  void SetClickItemValidFunc(std::function<bool(int)> valid) { radio_button_.SetSelectValidFunc(std::move(valid)); }
  // With and without the callback.
  void SelectIndex(int position) { radio_button_.SelectIndex(position); }
  void ChangeToIndex(int position) { radio_button_.ChangeToIndex(position); }
  int GetCurSelectIndex() const { return radio_button_.GetSelectIndex(); }
  int GetCount() const { return radio_button_.GetCount(); }
  std::shared_ptr<XButton> GetToggle(int position) const { return radio_button_.GetToggle(position); }
  RadioButton& GetRadioButton() { return radio_button_; }

  // The others close the gap, and keep their positions' numbers.
  void SetToggleVisible(int position, bool visible);
  bool IsAllInvisible() const;
  void SetSpaceInterval(std::optional<float> gap);
  void SetAlignmentType(TabbarAlignment alignment);

  // A red dot, at the tab's top right corner unless told otherwise. A role too young for red dots sees no change.
  void SetRemindByIndex(int position, bool shown, std::optional<Vec2> at = {}, const std::string& picture = {});
  void SetRemindNumByIndex(int position, int count);
  // A locked tab calls `on_click` instead of being selected. An empty function keeps the one given before.
  void SetBtnModalEnabled(int position, bool locked, std::function<void()> on_click = {});

  // Runs `handler` when the bar is destroyed. The number takes it back.
  int RegisterDeleteHandler(std::function<void()> handler) {
    return notify_callback_list_.Register(std::move(handler));
  }
  void UnRegisterDeleteHandler(int handler) { notify_callback_list_.UnRegister(handler); }

  // The normal and the selected picture of a tab.
  static std::pair<std::string, std::string> GetPath(std::string path);

  // Lays the visible tabs out again. Answers the length of the row or column.
  virtual float UpdatePosition();

 protected:
  TabbarOptions options_;
  bool end_select_ = false;  // a tab acts when the finger lifts, not when it lands

 private:
  void Attach(const NodePtr& parent, Vec2 at, SelectCallback on_select, TabbarOptions options);
  void AddTab(const std::string& path);
  void RaiseMarked(int position, bool marked);

  RadioButton radio_button_;
  DeleteHandlers notify_callback_list_;
};

// A bar inside a scroll view, which it keeps as long as its visible tabs. `offset` is from the top-left corner of a
// column, or the bottom-left corner of a row.
class ScrollTabbar : public Tabbar {
 public:
  ScrollTabbar() { end_select_ = true; }

  void CreateWithNameList(const std::shared_ptr<XScrollView>& scroll_view, Vec2 offset,
                          const std::vector<std::string>& names, SelectCallback on_select,
                          TabbarOptions options = {.path = ResPath::GetCommon("btn_103")});
  void CreateWithPathList(const std::shared_ptr<XScrollView>& scroll_view, Vec2 offset,
                          const std::vector<std::string>& paths, SelectCallback on_select, TabbarOptions options = {});

  // Moves the list the least way that shows the whole tab.
  void ScrollToTab(int position);
  float UpdatePosition() override;

 private:
  NodeRef<XScrollView> scroll_view_;
  Vec2 offset_;
};

}  // namespace tavo
