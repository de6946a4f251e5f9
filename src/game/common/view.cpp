#include "game/common/view.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "base/timer_quest.h"
#include "core/node_cleaner.h"
#include "core/render_unit.h"
#include "engine/texture_cache.h"
#include "game/common/remind_manager.h"
#include "game/common/view_manager.h"
#include "gameui/layout_generator.h"
#include "gameui/xui.h"
#include "host/resource_mgr.h"
#include "platform/agent_adapter.h"

namespace tavo {
namespace {

bool ListsIndex(const LayoutEntry& entry, int index) {
  return std::ranges::any_of(entry.indexes, [index](int listed) { return listed == 0 || listed == index; });
}

Handle HoldAtlas(const std::string& path) {
  return OnCancel([path] { ResourceMgr::getInstance().releasePlist(path); });
}

// Every picture that the record and the records below it name, the rows that code builds from them included.
void AddPictures(const LayoutRecord& record, std::set<std::string>& paths) {
  for (const std::string& path : record.pictures) {
    if (!path.empty()) paths.insert(path);
  }
  for (const LayoutPtr& child : record.children) AddPictures(*child, paths);
}

// A build that ends late in a frame leaves its callbacks to the next one.
constexpr double kFrameBudgetForCallbacks = 0.004;

}  // namespace

const Value& FlushParams::operator[](std::string_view key) const {
  static const Value none;
  const auto found = by_key.find(key);
  return found != by_key.end() ? found->second : none;
}

const std::vector<Value>& FlushParams::Queued(std::string_view key) const {
  static const std::vector<Value> none;
  const auto found = queued.find(key);
  return found != queued.end() ? found->second : none;
}

// Everything that a release drops.
struct View::Build {
  struct Entry {
    LayoutPtr record;
    NodePtr node;
  };

  std::vector<Entry> entries;  // as config_tab_
  std::shared_ptr<XLayout> root;
  std::shared_ptr<XLayout> outermost;
  bool owns_root = true;
  std::shared_ptr<XImage> title;

  std::map<int, XuiLoadState> states;  // index 0 stands for "anything"
  // A build over several frames takes these steps in turn, each waiting for what it starts.
  // Breath lets a frame that the widgets have filled end before the callbacks run.
  enum class Step { Atlases, Pictures, Widgets, Breath, Callbacks, Idle };
  Step step = Step::Idle;
  bool has_atlases = false;
  bool has_loaded = false;
  bool is_releasing = false;
  int pending = 0;  // atlases or entries that the build under way waits for
  HandleSet loads;
};

namespace {

std::vector<View*>& LiveViews() {
  static std::vector<View*> views;
  return views;
}

}  // namespace

View::View() { LiveViews().push_back(this); }

View::~View() {
  std::erase(LiveViews(), this);
  RemoveNodes();
}

std::vector<View*> View::OpenViews() {
  std::vector<View*> open;
  std::ranges::copy_if(LiveViews(), std::back_inserter(open), [](const View* view) { return view->IsOpen(); });
  return open;
}

bool View::IsDevChannel() { return AgentAdapter::Instance().GetSpid() == "dev"; }

// --- Building

bool View::Prepare() {
  if (build_) return true;
  build_ = std::make_shared<Build>();
  build_->entries.resize(config_tab_.size());
  for (size_t i = 0; i < config_tab_.size(); ++i) {
    build_->entries[i].record = LoadLayout(config_tab_[i].file, config_tab_[i].key);
    if (!build_->entries[i].record) break;
  }
  if (!CreateRootNode()) build_.reset();
  return build_ != nullptr;
}

bool View::CreateRootNode() {
  Size size;
  for (const auto& [record, node] : build_->entries) {
    if (record) size = {std::max(size.width, record->x + record->w), std::max(size.height, record->y + record->h)};
  }
  build_->root = build_->outermost = XUI::CreateLayout(RestPosition(), size);
  build_->root->setTouchEnabled(!can_penetrate_);

  if (is_modal_ || is_any_click_close_) {
    const Size screen = HandleRenderUnit().GetSize();
    build_->outermost = XUI::CreateLayout(screen.Center(), screen);
    build_->outermost->addChild(build_->root);
    build_->outermost->setTouchEnabled(true);
    if (is_modal_) ChangeModal(true);
    if (is_any_click_close_) XUI::AddClickEventListener(build_->outermost, [this] { CloseHelper(); });
  }
  HandleRenderUnit().AddUi(build_->outermost, zorder_, zorder_)->setVisible(false);
  return true;
}

void View::BorrowRootNode(std::shared_ptr<XLayout> root) {
  build_->root = build_->outermost = std::move(root);
  build_->owns_root = false;
}

int View::GetConfigUiZOrder(size_t entry) const { return config_tab_[entry].zorder.value_or(entry + 1); }

// An index that is asked for during another's build gets its turn when that ends, if it is still the one shown.
void View::Load(int index) {
  if (build_->states.contains(index) || IsLoading()) return;
  if (!is_async_load_) {
    if (LoadAtlasesNow()) BuildNow(index);
    return;
  }
  build_->states.emplace(0, XuiLoadState::Loading);
  build_->states[index] = XuiLoadState::Loading;
  build_->step = Build::Step::Atlases;
  BuildLater(index, false);
}

bool View::LoadAtlasesNow() {
  if (build_->has_atlases) return true;
  for (const std::string& path : texture_path_list_) {
    if (!ResourceMgr::getInstance().loadPlist(path)) {
      ErrorLog("{}:CreateUI fail 1:{}", LogKind(), path);
      return false;
    }
    build_->loads.Add(HoldAtlas(path));
  }
  return build_->has_atlases = true;
}

// Each step that waits goes on here when its last load ends. Only a build that has waited is `late`: one that ends
// inside Load is finished by the ShowIndex that called it.
void View::BuildLater(int index, bool late) {
  using Step = Build::Step;
  while (!IsLoading()) {
    switch (build_->step) {
      case Step::Atlases:
        build_->step = Step::Pictures;
        LoadAtlasesLater(index);
        break;
      case Step::Pictures:
        build_->step = Step::Widgets;
        LoadPicturesLater(index);
        break;
      case Step::Widgets:
        build_->step = Step::Breath;
        BuildWidgetsLater(index);
        break;
      case Step::Breath:
        build_->step = Step::Callbacks;
        if (late && Clock::FrameSpent(kFrameBudgetForCallbacks)) WaitForNextFrame(index);
        break;
      case Step::Callbacks: build_->step = Step::Idle; return late ? OnEntriesBuilt(index) : CompleteLoad(index);
      case Step::Idle: return;
    }
    late = late || IsLoading();
  }
}

void View::WaitForNextFrame(int index) {
  ++build_->pending;
  build_->loads.Add(GlobalTimerQuest().AddDelayTimer(
      [this, index] {
        --build_->pending;
        BuildLater(index, true);
      },
      0));
}

// The build goes on without an atlas that fails: a window with gaps can at least be closed.
void View::LoadAtlasesLater(int index) {
  if (std::exchange(build_->has_atlases, true)) return;
  for (const std::string& atlas : texture_path_list_) {
    ++build_->pending;
    build_->loads.Add(ResourceMgr::getInstance().asyncLoadPlist(atlas, [this, index](const std::string& path, bool ok) {
      if (ok) {
        build_->loads.Add(HoldAtlas(path));
      } else {
        ErrorLog("{}:AsyncLoadPlist fail:{}", LogKind(), path);
      }
      if (--build_->pending == 0) BuildLater(index, true);
    }));
  }
}

// Drawing a picture can take longer than a frame, so those that the layouts name are loaded in the background before
// the widgets are made. One that fails is reported by the widget that shows it.
void View::LoadPicturesLater(int index) {
  std::set<std::string> paths;
  for (const size_t i : EntriesToBuild(index)) AddPictures(*build_->entries[i].record, paths);
  for (const std::string& path : paths) {
    if (TextureCache::getInstance().hasFrame(path)) continue;
    ++build_->pending;
    build_->loads.Add(ResourceMgr::getInstance().asyncLoadTexture(path, [this, index](const std::string&, bool) {
      if (--build_->pending == 0) BuildLater(index, true);
    }));
  }
}

std::vector<size_t> View::EntriesToBuild(int index) const {
  std::vector<size_t> wanted;
  for (size_t i = 0; i < build_->entries.size(); ++i) {
    const auto& [record, node] = build_->entries[i];
    if (record && !node && ListsIndex(config_tab_[i], index) && BuildsEntry(config_tab_[i])) wanted.push_back(i);
  }
  return wanted;
}

void View::BuildNow(int index) {
  for (const size_t i : EntriesToBuild(index)) {
    auto& [record, node] = build_->entries[i];
    node = XUI::GeneratorUI(record, build_->root, GetConfigUiZOrder(i), *this);
    node->setVisible(IsEntryShown(i));
  }
  CompleteLoad(index);
}

// Each entry shows as it is built, unless it is built hidden or belongs to a page that is not shown; once all are
// built, each takes the visibility of the index shown.
void View::BuildWidgetsLater(int index) {
  const std::vector<size_t> wanted = EntriesToBuild(index);
  for (const size_t i : wanted) {
    ++build_->pending;
    const auto on_built = [this, index, wanted, i](NodePtr node) {
      build_->entries[i].node = std::move(node);
      if (--build_->pending > 0) return;
      for (const size_t entry : wanted) build_->entries[entry].node->setVisible(IsEntryShown(entry));
      BuildLater(index, true);
    };
    build_->loads.Add(LayoutGenerator::Instance().AsyncGeneratorUI(
        build_->entries[i].record, build_->root, GetConfigUiZOrder(i), *this, on_built,
        config_tab_[i].visible && (build_->owns_root || is_popup_)));
  }
}

// What was flushed while the index was being built is delivered in the next frame, after ShowIndexCallBack, and
// merged with what that asks for.
void View::OnEntriesBuilt(int index) {
  const Lifetime lifetime = GetLifetime();
  CompleteLoad(index);
  if (lifetime.expired() || !IsOpen()) return;
  if (show_index_ != index) {
    if (!build_->states.contains(show_index_)) ShowIndex(show_index_);
    return;
  }
  OnIndexShown(index, true);
  if (!lifetime.expired() && IsOpen() && show_index_ == index) ScheduleFlushes();
}

void View::CompleteLoad(int index) {
  build_->states[0] = build_->states[index] = XuiLoadState::Loaded;
  if (const auto button = FindNode<Widget>("btn_close_window"); button && !button->hasClickEventListener()) {
    XUI::AddClickEventListener(button, [this] { CloseHelper(); });
  }
  const Lifetime lifetime = GetLifetime();
  if (!std::exchange(build_->has_loaded, true)) LoadCallBack();
  if (!lifetime.expired()) LoadIndexCallBack(index);
}

bool View::IsLoaded() const { return build_ && !IsLoading(); }

bool View::IsLoading() const { return build_ && build_->pending > 0; }

bool View::IsLoadedIndex(int index) const {
  if (!build_) return false;
  const auto found = build_->states.find(index);
  return found != build_->states.end() && found->second == XuiLoadState::Loaded;
}

std::optional<std::string> View::BuiltLayoutName() const {
  if (!IsLoadedIndex(0)) return std::nullopt;
  std::string name = "the view of";
  for (const LayoutEntry& entry : config_tab_) name += fmt::format(" {}:{}", entry.file, entry.key);
  return name;
}

// --- Showing

void View::ChangeToIndex(int index) {
  if (IsOpen()) ShowIndex(index);
}

void View::ShowIndex(int index) {
  const Lifetime lifetime = GetLifetime();
  show_index_ = index;
  Load(index);
  if (lifetime.expired() || show_index_ != index) return;
  ShowEntries();
  if (IsLoadedIndex(index)) OnIndexShown(index, false);
}

bool View::IsEntryShown(size_t entry) const {
  // A page cannot hide the root that it shares, so it hides its entries.
  return config_tab_[entry].visible && ListsIndex(config_tab_[entry], show_index_) && (build_->owns_root || is_popup_);
}

void View::ShowEntries() {
  for (size_t i = 0; i < build_->entries.size(); ++i) {
    if (const NodePtr& node = build_->entries[i].node) node->setVisible(IsEntryShown(i));
  }
}

void View::SetVisible(bool visible) {
  is_popup_ = visible && build_;
  if (!visible) while_open_.Clear();
  if (!build_) return;
  if (build_->owns_root) {
    build_->outermost->setVisible(visible);
  } else if (!visible) {
    ShowEntries();
  }
}

void View::BringToFront() {
  if (build_ && build_->owns_root) build_->outermost->resetLocalZOrder();
}

Vec2 View::RestPosition() const { return HandleRenderUnit().GetSize().Center() + root_node_off_pos_; }

void View::SetRootNodeOffPos(Vec2 offset, bool move_now) {
  const Vec2 shift = offset - std::exchange(root_node_off_pos_, offset);
  if (!move_now || !build_ || !build_->owns_root) return;
  // During the opening animation the root is not at rest, and the move must add to it.
  Node& root = *build_->root;
  root.setPosition(root.getNumberOfRunningActions() > 0 ? root.getPosition() + shift : RestPosition());
}

void View::ChangeModal(bool dark) {
  if (!build_ || build_->outermost == build_->root) return;
  build_->outermost->setBackGroundColor(COLOR3B::BLACK);
  build_->outermost->setBackGroundColorOpacity(dark ? background_opacity_ : 0);
}

void View::ShowTitleImage(const std::string& path, Vec2 position, const NodePtr& parent) {
  if (!build_) return ErrorLog("CreateTopTitle失败,请在loadcallback后创建");
  if (path.empty()) return;
  if (!build_->title) build_->title = (parent ? parent : build_->root)->addChild(XUI::CreateImageView(position), 999);
  build_->title->loadTexture(path);
}

std::shared_ptr<XLayout> View::GetRootNode() const { return build_ ? build_->root : nullptr; }

std::shared_ptr<XLayout> View::GetRealRootNode() const { return build_ ? build_->outermost : nullptr; }

NodePtr View::GetView(size_t entry) const {
  if (!build_) return BlankNode<Node>();
  return entry < build_->entries.size() && build_->entries[entry].node ? build_->entries[entry].node : build_->root;
}

UiNodeAnswer View::OnGetUiNode(std::string_view name) {
  if (const auto parts = Split(name, "#"); parts.size() == 4 && parts[0] == "list") {
    const NodePtr list = OnGetUiNode(parts[1]).node;
    const NodePtr row = list ? list->findByName("item_" + parts[2]) : nullptr;
    return {row ? row->findByName(parts[3]) : nullptr};
  }
  if (NodePtr node = FindNode(name)) return {node};
  return {build_ ? build_->outermost->findByName(name) : nullptr};
}

void View::BindRedDot(std::string_view node_name, const std::string& remind_name) {
  Own(RemindManager::Instance().Watch(remind_name, [node = Get(node_name)](bool lit) { XUI::UpdateReimd(node, lit); }));
}

// --- Refreshing

void View::Flush(int index) { Flush(index, "all"); }

void View::FlushEach(int index, const std::string& key, const Value& params) {
  flush_param_t_[index].queued[key].push_back(params);
  Flush(index, key, params);
}

void View::Flush(int index, const std::string& key, const Value& params) {
  Value& waiting = flush_param_t_[index].by_key[key];
  if (waiting.IsObject() && params.IsObject()) {
    for (const auto& [name, value] : params.Members()) waiting.Set(name, value);
  } else if (!params.IsNull()) {
    waiting = params;
  }
  if (IsOpen()) ScheduleFlushes();
}

// The refresh is for the index shown when it was asked for: one that is shown later in the frame waits for its own.
void View::ScheduleFlushes() {
  if (delay_flush_timer_) return;
  delay_flush_timer_ = GlobalTimerQuest().AddDelayTimer([this, index = show_index_] { DeliverFlushes(index); }, 0);
}

void View::FlushIfShown() {
  if (IsOpen() && IsLoaded()) Flush();
}

void View::DeliverFlushes(int index) {
  if (!IsOpen() || !IsLoadedIndex(index)) return;
  const Lifetime lifetime = GetLifetime();
  DeliverFlush(0);
  if (!lifetime.expired() && index != 0) DeliverFlush(index);
}

void View::DeliverFlush(int index) {
  if (!IsLoadedIndex(index)) return;
  auto waiting = flush_param_t_.extract(index);
  if (!waiting) return;
  waiting.mapped().index = index;
  OnFlush(waiting.mapped());
}

// --- Closing and releasing

void View::Close() {
  if (!build_) return;
  if (IsOpen()) {
    const Lifetime lifetime = GetLifetime();
    if (!std::exchange(is_closing_, true)) {
      CloseCallBack();
      if (lifetime.expired()) return;
      is_closing_ = false;
    }
    CloseVisible();
    if (lifetime.expired()) return;
  }
  if (close_mode_ == CloseMode::CloseDestroy && !release_timer_ && !IsOpen()) {
    release_timer_ = GlobalTimerQuest().AddDelayTimer([this] { ReleaseHelper(); }, view_cache_time_);
  }
}

ViewManager& View::GetViewManager() const { return ViewManager::Instance(); }

void View::Release() {
  if (!build_ || std::exchange(build_->is_releasing, true)) return;
  const Lifetime lifetime = GetLifetime();
  if (IsOpen()) CloseVisible();
  if (lifetime.expired()) return;
  DispatchEvent(RELEASING);
  ReleaseCallBack();
  if (lifetime.expired()) return;

  RemoveNodes(true);
  ForgetNodes();
  build_.reset();
  flush_param_t_.clear();
  show_index_ = 0;
  is_closing_ = false;
  CancelRelease();
  CancelFlush();
  CancelOwned();
  RemoveAllEventlist();

  // One of the built widgets may be what is calling, so they live until the next frame.
  for (std::shared_ptr<void>* member : built_members_) retired_members_.push_back(std::move(*member));
  retire_timer_ = GlobalTimerQuest().AddDelayTimer([this] { retired_members_.clear(); }, 0);
}

void View::RemoveNodes(bool to_cleaner) {
  if (!build_) return;
  NodeCleaner* cleaner = to_cleaner ? NodeCleaner::Find() : nullptr;
  // A window's tree is large: the cleaner frees one a frame.
  const auto discard = [cleaner, large = IsLargeTree()](const NodePtr& node) {
    if (!node) return;
    if (!cleaner) return node->removeFromParent();
    large ? cleaner->AddViewNode(node) : cleaner->AddNode(node);
  };
  // A page leaves the root that it shares to its window, and gives up only what it built there.
  if (build_->owns_root) return discard(build_->outermost);
  for (const auto& [record, node] : build_->entries) discard(node);
  discard(build_->title);
}

}  // namespace tavo
