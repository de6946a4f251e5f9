// What every screen shares: it builds its layouts on first show, shows one index (page) at a time, merges refresh
// requests into one for the next frame, and drops all it built on release. Screens derive from BaseView, SubView or
// XuiBaseView.
#pragma once

#include <map>
#include <vector>

#include "base/listener.h"
#include "base/value.h"
#include "gameui/ui_nodes.h"

namespace tavo {

class ViewManager;

enum class CloseMode { CloseVisible = 1, CloseDestroy = 2 };
enum class XuiLoadState { Loading = 1, Loaded = 2 };

// Seconds between closing and release.
namespace ViewCacheTime {
inline constexpr double LEAST = 0.5;
inline constexpr double DEV = 5;
inline constexpr double NORMAL = 60;
inline constexpr double MOST = 3000;
}  // namespace ViewCacheTime

// One record of data/ui/ that a view builds: {"bag_ui_cfg", 1}.
struct LayoutEntry {
  std::string file;
  int key = 1;
  std::vector<int> indexes = {0};  // where it shows; 0 is every index
  bool visible = true;             // false keeps it hidden until the view shows it itself
  std::optional<int> zorder;       // its position in the list, from 1, when absent
};

// What was asked for since the last OnFlush of one index.
struct FlushParams {
  int index = 0;
  std::map<std::string, Value, std::less<>> by_key;  // a plain Flush() leaves "all"
  // What FlushEach queued under a key, each request apart and in order. Its keys are in `by_key` too.
  std::map<std::string, std::vector<Value>, std::less<>> queued;

  bool Has(std::string_view key) const { return by_key.contains(key); }
  const Value& operator[](std::string_view key) const;
  // Empty for a key that nothing queued.
  const std::vector<Value>& Queued(std::string_view key) const;
};

// The answer to the tutorial's question for a node.
struct UiNodeAnswer {
  NodePtr node;
  bool is_next = true;  // whether a click on it completes the step
};

// Listeners and timers started through a view end at its release, so start them in LoadCallBack. Any callback may
// close, reopen or release the view.
class View : public Listener, public UiNodes, public EventProtocol {
 public:
  // It is about to drop its nodes.
  static constexpr Event<> RELEASING{"releasing"};

  ~View() override;

  // Every view that is open now, tree windows and stand-alone dialogs alike, in the order they were made.
  static std::vector<View*> OpenViews();

  // At `def_index_` unless an index is given.
  virtual void Open(std::optional<int> index = {}) = 0;
  virtual void Close();
  // What the close button and a click outside do.
  virtual void CloseHelper() { Close(); }
  // Only hides it: it stays built.
  virtual void CloseVisible() { SetVisible(false); }
  void ChangeToIndex(int index);
  void Release();

  // Queues OnFlush for the next frame. A closed view keeps the request until it is flushed while open. The members
  // of `params` are merged with those already waiting under `key`.
  void Flush(int index = 0);
  void Flush(int index, const std::string& key, const Value& params = {});
  // As Flush, but `params` stay apart from those of other requests of the frame, so that refreshes that each name
  // their own target (an activity's page) all arrive. They are also merged into `by_key` as Flush does.
  void FlushEach(int index, const std::string& key, const Value& params);

  bool IsOpen() const { return is_popup_; }
  // It has a root, and no build is under way.
  bool IsLoaded() const;
  bool IsLoading() const;
  bool IsLoadedIndex(int index) const;
  int GetShowIndex() const { return show_index_; }
  ViewManager& GetViewManager() const;
  // A view has no name of its own: its node in the view tree names it.
  std::string GetViewName() const { return {}; }

  // The node that holds the layouts, and the outermost node. Null before the first open and after a release.
  std::shared_ptr<XLayout> GetRootNode() const;
  std::shared_ptr<XLayout> GetRealRootNode() const;
  // The node of a layout entry, by its 0-based position in `config_tab_`; the root while that is not built.
  NodePtr GetView(size_t entry = 0) const;

  // These take effect when the view is next built.
  void SetModal(bool modal) { is_modal_ = modal; }
  void SetIsAnyClickClose(bool closes) { is_any_click_close_ = closes; }
  void SetBgOpacity(int opacity) { background_opacity_ = opacity; }
  void SetLocalZOrder(int zorder) { zorder_ = zorder; }
  bool IsModal() const { return is_modal_; }
  int GetLocalZOrder() const { return zorder_; }
  // Darkens or clears the layer behind a built view.
  void ChangeModal(bool dark);
  void SetRootNodeOffPos(Vec2 offset, bool move_now = false);

  // The layout records that it builds.
  const std::vector<LayoutEntry>& GetConfigTab() const { return config_tab_; }

  // Any named node, those made in code too, or "list#<list>#<row from 1>#<node>". No node when there is none.
  virtual UiNodeAnswer OnGetUiNode(std::string_view name);

 protected:
  // The one member that holds what a view builds: `struct Ui; Built<Ui> ui_{this};`. It is made at first use and
  // dropped on release, so using it on a view that is not built is harmless. Ui may be defined in the .cpp file.
  template <class Ui>
  class Built {
   public:
    explicit Built(View* view) { view->built_members_.push_back(&ui_); }
    Built(const Built&) = delete;

    Ui* operator->() const {
      if (!ui_) ui_ = std::make_shared<Ui>();
      return static_cast<Ui*>(ui_.get());
    }
    Ui& operator*() const { return *operator->(); }

   private:
    mutable std::shared_ptr<void> ui_;
  };

  View();

  // In the order of a view's life.
  // It passes from hidden to shown. Its nodes may not exist yet.
  virtual void OpenCallBack() {}
  // The first build has finished: once between two releases.
  virtual void LoadCallBack() {}
  // The entries of one index have been built.
  virtual void LoadIndexCallBack(int /*index*/) {}
  // A built index is shown, again at every Open.
  virtual void ShowIndexCallBack(int /*index*/) {}
  // First for index 0, then for the shown index, each only if it was flushed.
  virtual void OnFlush(const FlushParams& /*params*/) {}
  virtual void CloseCallBack() {}
  // The nodes still exist.
  virtual void ReleaseCallBack() {}

  using Listener::AddEvent;
  using Listener::Bind;
  // Without a handler, the event flushes the view while it is open and built.
  template <class... Args>
  HandleRef AddEvent(EventProtocol& source, const Event<Args...>& event) {
    return AddEvent(source, event, [this] { FlushIfShown(); });
  }
  template <class... Args>
  HandleRef Bind(const Event<Args...>& event) {
    return Bind(event, [this] { FlushIfShown(); });
  }
  // For what OpenCallBack starts: it ends when the view is hidden.
  HandleRef OwnWhileOpen(Handle handle) { return while_open_.Add(std::move(handle)); }
  // Keeps a red dot on the node while the reminder or the group of that name counts anything.
  void BindRedDot(std::string_view node_name, const std::string& remind_name);

  // Set by the subclass's constructor.
  std::vector<LayoutEntry> config_tab_;
  std::vector<std::string> texture_path_list_;
  int def_index_ = 0;
  int zorder_ = 10;
  bool is_modal_ = false;  // a dark layer behind it takes every touch
  int background_opacity_ = 100;
  bool is_any_click_close_ = false;  // a click outside closes it
  bool can_penetrate_ = false;       // touches between its widgets reach what lies below
  bool is_async_load_ = true;        // built over several frames
  CloseMode close_mode_ = CloseMode::CloseDestroy;
  double view_cache_time_ = ViewCacheTime::NORMAL;
  Vec2 root_node_off_pos_;

  // --- For the three kinds of view.

  // Expires when the view is released or destroyed: what a caller checks after running a callback.
  using Lifetime = std::weak_ptr<const void>;
  Lifetime GetLifetime() const { return build_; }

  // Loads the records and makes the root, unless that is done. False when there can be no root.
  bool Prepare();
  virtual bool CreateRootNode();
  // Builds into a root that belongs to another view.
  void BorrowRootNode(std::shared_ptr<XLayout> root);
  virtual bool BuildsEntry(const LayoutEntry& /*entry*/) const { return true; }
  virtual int GetConfigUiZOrder(size_t entry) const;

  void ShowIndex(int index);
  // The shown index is built: at once, or when its build ends.
  virtual void OnIndexShown(int index, bool /*after_build*/) { ShowIndexCallBack(index); }
  virtual void SetVisible(bool visible);
  void BringToFront();
  Vec2 RestPosition() const;

  void CancelRelease() { release_timer_.Cancel(); }
  virtual void ReleaseHelper() { Release(); }

  void CancelFlush() { delay_flush_timer_.Cancel(); }
  // In the next frame, if anything waits for index 0 or the shown index.
  void ScheduleFlushes();
  void DeliverFlushes(int index);
  void DeliverFlush(int index);

  // The first call makes the image; later ones change its picture.
  void ShowTitleImage(const std::string& path, Vec2 position, const NodePtr& parent);
  static bool IsDevChannel();

  std::optional<std::string> BuiltLayoutName() const override;
  // The name that its load failures are logged under.
  virtual std::string_view LogKind() const { return "BaseView"; }
  // Whether its tree, once released, is large enough for the node cleaner to free apart, one a frame.
  virtual bool IsLargeTree() const { return true; }

  int show_index_ = 0;
  bool is_popup_ = false;

 private:
  struct Build;

  void FlushIfShown();
  void Load(int index);
  bool LoadAtlasesNow();
  std::vector<size_t> EntriesToBuild(int index) const;
  void BuildNow(int index);
  void BuildLater(int index, bool late);
  void WaitForNextFrame(int index);
  void LoadAtlasesLater(int index);
  void LoadPicturesLater(int index);
  void BuildWidgetsLater(int index);
  void OnEntriesBuilt(int index);
  void CompleteLoad(int index);
  bool IsEntryShown(size_t entry) const;
  void ShowEntries();
  // At a release they go to the node cleaner; when the view is destroyed, at once.
  void RemoveNodes(bool to_cleaner = false);

  std::shared_ptr<Build> build_;  // null until the first open, and after a release
  std::vector<std::shared_ptr<void>*> built_members_;
  std::vector<std::shared_ptr<void>> retired_members_;
  std::map<int, FlushParams> flush_param_t_;
  HandleSet while_open_;
  Handle delay_flush_timer_;
  Handle release_timer_;
  Handle retire_timer_;
  bool is_closing_ = false;  // CloseCallBack is running
};

}  // namespace tavo
