// The frame that full-screen windows share: title, tabs, money and fight power. It keeps a stack of the open windows
// that use it (BaseView::UseCommonFrame) and dresses itself for the one on top.
#pragma once

#include <set>

#include "base/geometry.h"
#include "game/common/base_controller.h"
#include "game/common/view_manager.h"

namespace tavo {

class CommonView;
class Node;
class RoleDisplay;
struct RoleVo;

class CommonCtrl : public BaseController, public Singleton<CommonCtrl>, public WindowFrame {
 public:
  CommonCtrl();
  ~CommonCtrl();

  static constexpr Size GetViewMaxSize() { return {1380, 768}; }

  void OpenCommonView(BaseView& window) override;
  void CloseCommonView(BaseView& window) override;
  BaseView* GetTopView() const override { return view_open_list_.empty() ? nullptr : view_open_list_.back(); }
  void Lift(const std::shared_ptr<Node>& node) override { AddNode(node); }
  const std::vector<BaseView*>& GetViewOpenList() const { return view_open_list_; }

  // While `window` is on top, the frame hides the row of tabs of its page: a door that covers the page covers them too.
  void CoverPageTabs(const BaseView& window, bool covered);
  bool PageTabsCovered(const BaseView& window) const { return covered_.contains(&window); }

  // Makes `group` a tab that shows nothing itself but a second row of tabs: `pages`, or by default those of its
  // children that have an `order`.
  void AddSubViewDef(ViewNode& group, std::vector<ViewNode*> pages = {});

  // While `view` (a window or page) is on top, the frame shows the fight power at its `ph_power`, or at `position`
  // in the frame. Hiding lasts until the frame is next refreshed.
  void ShowPower(BaseView& view, bool show, std::optional<Vec2> position = {}, bool bg_vis = true);
  void FlushPower(int64_t value, bool animate = false);
  void StopPowerAnimation();
  void SetBgVisible(bool visible);
  int64_t GetPower() const;

  // Above everything, at `offset` in the first layout of `view`.
  void PlayEffectOnce(const BaseView& view, Vec2 offset, int effect_id, std::function<void()> on_end = {},
                      std::optional<float> frame_time = {});
  // Makes the frame's one role model, behind the frame, or moves it: to `offset` in the first layout of `view`.
  RoleDisplay& CreateRoleDisplay(const BaseView& view, Vec2 offset, float scale = 1, bool has_nameboard = false);
  void FlushRoleDisplay(bool visible, const RoleVo& vo);
  // Moves a node onto the frame, by default keeping its place on the screen.
  void AddNode(const std::shared_ptr<Node>& node, std::function<void()> on_cleanup = {},
               std::optional<Vec2> position = {}, int zorder = 99);

 private:
  void Replace(bool shown) override;

  std::vector<BaseView*> view_open_list_;
  std::set<const BaseView*> covered_;
  std::unique_ptr<CommonView> common_view_;
  std::vector<std::unique_ptr<BaseView>> common_sub_list_;
};

}  // namespace tavo
