// Opens and closes screens through the view tree, keeps only the topmost full-screen window visible, and releases
// closed views, one a frame.
#pragma once

#include <deque>

#include "base/listener.h"
#include "base/singleton.h"
#include "game/common/view_def.h"

namespace tavo {

class Node;
struct UiNodeAnswer;

enum class CommonViewChange { Open, Close };

namespace OtherEventType {
// A window opened in the frame, or left it.
inline constexpr Event<CommonViewChange> COMMON_VIEW_CHANGE{"common_view_change"};
}  // namespace OtherEventType

// The frame that full-screen windows share. It shows the role's money, so a feature supplies it.
class WindowFrame {
 public:
  // A window that asks for the frame was opened, or hidden or destroyed.
  virtual void OpenCommonView(BaseView& window) = 0;
  virtual void CloseCommonView(BaseView& window) = 0;
  // The framed window that was opened last, or null.
  virtual BaseView* GetTopView() const = 0;
  // Hides the frame, and shows it anew if `shown`.
  virtual void Replace(bool shown) = 0;
  // Moves a node onto the frame, keeping its place on the screen, so that nothing of the window cuts it off.
  virtual void Lift(const std::shared_ptr<Node>& node) = 0;

 protected:
  ~WindowFrame() = default;
};

class ViewManager : public Singleton<ViewManager>, public EventProtocol, private Listener {
 public:
  // A node's condition does not hold; the text says why.
  static constexpr Event<std::string> OPEN_REFUSED{"open_refused"};
  // True when the first view that hides the HUD and the world is shown, false when the last one goes.
  static constexpr Event<bool> BACK_RENDER_CHANGE{"back_render_change"};

  ViewManager();

  // Opens the node, its root, the path between them and its default children, and closes the rest of that tree.
  // False when its condition fails, or when nothing of it is written yet.
  bool OpenViewByDef(ViewNode& node);
  // For links from data, markup or the server: an unknown one opens nothing.
  bool OpenViewByStr(std::string_view link);
  // Closes the node and what is below it.
  void CloseViewByDef(ViewNode& node);
  void CloseAllView();
  void FlushViewByStr(std::string_view link, int index, const std::string& key, const Value& params);

  UiNodeAnswer GetUiNode(std::string_view link, std::string_view node_name) const;
  // The links of the open nodes that have a view.
  std::vector<std::string> GetOpenLinks() const;
  // The open full-screen windows, the topmost last.
  const std::vector<BaseView*>& GetViewOpenList() const { return view_open_list_; }
  bool IsBackRenderHeld() const { return *back_render_holds_ > 0; }

  // --- For the view classes and the frame.

  void RegisterView(BaseView& view, ViewNode& node);
  void Forget(BaseView& view);
  void AddReleaseObj(BaseView& view);
  Handle HoldBackRender();
  // The tree itself is closing the view, which then closes as any view without a node does.
  bool IsClosing(const BaseView& view) const { return closing_ == &view; }
  WindowFrame* frame() const { return frame_; }
  void SetFrame(WindowFrame* frame) { frame_ = frame; }

 private:
  bool Refuse(ViewNode& node);
  void UpdateViewVis(const ViewNode& node);
  void UpdateViewOpenList(const ViewNode& root, bool opening);
  void ReleaseNext();

  std::vector<ViewNode*> registered_;
  std::deque<BaseView*> release_obj_list_;
  std::vector<BaseView*> view_open_list_;
  std::shared_ptr<int> back_render_holds_ = std::make_shared<int>(0);
  WindowFrame* frame_ = nullptr;
  const BaseView* closing_ = nullptr;  // the view that UpdateViewVis is closing
};

}  // namespace tavo
