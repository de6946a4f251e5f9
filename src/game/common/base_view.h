// The base of windows and dialogs. One that is constructed on a node of the view tree is opened and closed through
// that node; one without is opened and closed by its owner.
#pragma once

#include "game/common/view.h"
#include "game/common/view_def.h"

namespace tavo {

// Where the window frame shows the fight power for a window or page.
struct PowerRequest {
  Vec2 position;
  bool bg_vis = true;
};

class BaseView : public View {
 public:
  ~BaseView() override;

  void Open(std::optional<int> index = {}) override;
  // A view whose node is open closes through the view tree, so that the node, the window frame, the reminders and
  // whoever asks the node find it closed; the tree then closes the view itself.
  void Close() override;
  // Through the view tree, when the view is on it.
  void CloseHelper() override;

  // Null for a view that is not on the tree.
  ViewNode* GetViewDef() const { return view_def_; }
  void SetBackRenderTexture(bool hides_world) { is_back_rendertexture_ = hides_world; }
  bool IsBackRenderTexture() const { return is_back_rendertexture_; }

  // Drops the root into place, unless the view has no opening animation.
  void RunAction();
  // Queues the pages below it and then itself for release.
  void ReleaseHelper() override;
  bool CanRelease() const { return !IsOpen() && IsLoaded(); }

  // --- What the window frame reads.

  const std::string& GetTitleImgPath() const { return title_img_path_; }
  const std::vector<ViewNode*>& GetBtnInfo() const { return btn_info_; }
  // A click on one of its tabs. An override may open the page, or decline to.
  virtual void TabbarSelectCallBack(ViewNode& page) { page.Open(); }
  std::shared_ptr<const PowerRequest> show_power;
  // The look of the frame's tabs for a window that has tabs of its own: the picture that stands for its "_normal" and
  // "_select" pictures, the caption's size and colour. The frame's own look when absent.
  struct TabStyle {
    std::string path;
    int font_size = 25;
    Color3B color;
    std::optional<float> spacing;  // between tabs; the strip's own when absent
  };
  std::optional<TabStyle> tab_style;
  // A page that shows the currencies itself, so that the frame hides its own strip while the page is up.
  bool shows_currencies = false;

 protected:
  BaseView();
  explicit BaseView(ViewNode& view_def);

  // Makes this a full-screen window in the shared frame, which shows its title and a tab for each of `page_keys`,
  // the keys of children of its node. Call it before adding the window's own layouts.
  void UseCommonFrame(std::string title_img_path, const std::vector<std::string_view>& page_keys = {});
  // Nothing in a framed window. By default `title_img_path_`, near the top of the root.
  void CreateTopTitle(const std::string& path = {}, std::optional<Vec2> position = {}, const NodePtr& parent = nullptr);

  bool is_back_rendertexture_ = false;  // the HUD and the world are hidden while it is shown
  bool not_action_ = false;             // no opening animation
  std::string title_img_path_;
  std::vector<ViewNode*> btn_info_;

  // --- For pages and the frame.

  // Open, without the frame and without hiding the world.
  void OpenOnly(std::optional<int> index);
  void CloseVisible() override;
  void SetVisible(bool visible) override;
  bool BuildsEntry(const LayoutEntry& entry) const override;
  bool CreateRootNode() override;
  virtual bool NeedsCommonView() const;
  // Closes the open node through the view tree and answers true; false when the node is not open or the tree is the
  // one closing the view, which the caller then closes itself.
  bool CloseThroughTree();

  ViewNode* view_def_ = nullptr;

 private:
  Handle back_render_hold_;
};

}  // namespace tavo
