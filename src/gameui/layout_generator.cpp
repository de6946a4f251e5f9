/*
 * Builds widgets from layout records with an explicit stack instead of recursion, so that the work
 * can stop after any record and go on in a later frame. The XUI functions empty the stack in one
 * call. LayoutGenerator keeps a queue of jobs, each with its own builder, and its Update advances
 * the front job until it is finished, then hands its root to the callback.
 */
#include "gameui/layout_generator.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/runner.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kRecordsPerFrame = 30;
constexpr double kFrameBudget = 0.010;
// Before timers and every other object of the runner.
constexpr int kPriority = -1;

// Builds records one at a time, each before its children.
class TreeBuilder {
 public:
  explicit TreeBuilder(UiNodes& names) : names_(names) {}

  // Answers the node that the record's children go into.
  NodePtr BuildRoot(const LayoutPtr& record, const NodePtr& parent, int tag) {
    if (record->type != LayoutType::Placeholder) return Build({record, parent, tag});
    QueueChildren(*record, parent);
    return parent;
  }

  // Pushes the last child first, since BuildNext takes from the back. Children A, B, C go in as 3,
  // 2, 1, so A is built first, and all below A before B.
  void QueueChildren(const LayoutRecord& record, const NodePtr& parent) {
    for (int i = static_cast<int>(record.children.size()); i > 0; --i) {
      todo_.push_back({record.children[i - 1], parent, i});
    }
  }

  bool IsDone() const { return todo_.empty(); }

  void BuildNext() {
    // Taken off the stack before building, because Build pushes the children onto the same vector.
    const Step step = std::move(todo_.back());
    todo_.pop_back();
    Build(step);
  }

  void BuildRest() {
    while (!IsDone()) BuildNext();
  }

 private:
  struct Step {
    LayoutPtr record;
    NodePtr parent;
    int position;
  };

  NodePtr Build(const Step& step) {
    const LayoutRecord& record = *step.record;
    NodePtr node = XUI::CreateControl(record);
    if (!node) {
      // A record without a widget of its own is only entered by name, with its parent and
      // position, and its children are not queued.
      if (!record.name.empty()) names_.AddPlaceholder(step.record, step.parent, step.position);
      return nullptr;
    }
    if (step.parent) step.parent->addChild(node, step.position, step.position);
    if (!record.name.empty()) names_.AddName(record.name, node);
    QueueChildren(record, node);
    return node;
  }

  UiNodes& names_;
  std::vector<Step> todo_;  // the next one last
};

}  // namespace

NodePtr XUI::GeneratorUI(const LayoutPtr& record, const NodePtr& parent, int tag, UiNodes& names) {
  if (!record) return BlankNode<Node>();  // LoadLayout has reported it
  // The children of a placeholder go into the parent, so without one they have no place.
  if (record->type == LayoutType::Placeholder && !parent) {
    ErrorLog("XUI:GeneratorUI error 2:{}", record->name);
    return BlankNode<Node>();
  }
  TreeBuilder builder(names);
  NodePtr root = builder.BuildRoot(record, parent, tag);
  builder.BuildRest();
  return root;
}

void XUI::Parse(const LayoutRecord& record, const NodePtr& parent, UiNodes& names) {
  TreeBuilder builder(names);
  builder.QueueChildren(record, parent);
  builder.BuildRest();
}

void XUI::ParsePh(const LayoutRecord& record, UiNodes& names) {
  for (size_t i = 0; i < record.children.size(); ++i) {
    const LayoutPtr& child = record.children[i];
    if (child->type == LayoutType::Placeholder && !child->name.empty()) {
      // The position is counted as in QueueChildren, over all siblings and not just the
      // placeholders: one that comes third gets 3.
      names.AddPlaceholder(child, nullptr, static_cast<int>(i) + 1);
    }
  }
}

NodePtr XUI::AddPraseUiInMainuiMultiLayout(const NodePtr& texture_layer, const LayoutPtr& record, UiNodes& names,
                                           int zorder) {
  NodePtr root = GeneratorUI(record, nullptr, 0, names);
  if (texture_layer && root->getParent() == nullptr) texture_layer->addChild(root, zorder);
  return root;
}

struct LayoutGenerator::Job : Callback<NodePtr> {
  Job(UiNodes& names, std::function<void(NodePtr)> done) : Callback(std::move(done)), builder(names) {}

  void BuildNext() {
    // A null root means that the job has not begun. The first call makes the root and queues its
    // children; later calls take one record each.
    if (root) return builder.BuildNext();
    root = builder.BuildRoot(record, parent, tag);
    // For a placeholder record the root is the caller's own parent, which must not be hidden.
    if (root != parent && is_visible == false) root->setVisible(false);
  }

  TreeBuilder builder;
  LayoutPtr record;
  NodePtr parent;
  int tag = 0;
  std::optional<bool> is_visible;
  NodePtr root;
};

LayoutGenerator::LayoutGenerator()
    : run_(Runner::Instance().AddRunObj([this](double, double) { Update(); }, kPriority)) {}

LayoutGenerator::~LayoutGenerator() = default;

// The callback runs from Update, never inside this call. Without a record or parent it is not
// called at all, and the handle is empty.
Handle LayoutGenerator::AsyncGeneratorUI(const LayoutPtr& record, const NodePtr& parent, int tag, UiNodes& names,
                                         std::function<void(NodePtr)> done, std::optional<bool> is_visible) {
  if (!record || !parent) {
    ErrorLog("XUI.AsyncGeneratorUI error 1");
    return {};
  }
  const auto job = async_ui_list_.emplace_back(std::make_shared<Job>(names, std::move(done)));
  job->record = record;
  job->parent = parent;
  job->tag = tag;
  job->is_visible = is_visible;
  return Handle(job);
}

void LayoutGenerator::Update() {
  // Cancelled jobs go before anything is built, as their `names` need not outlive the handle.
  std::erase_if(async_ui_list_, [](const auto& job) { return !job->IsActive(); });
  if (async_ui_list_.empty()) return;

  const auto job = async_ui_list_.front();
  // At least one record is built however late the frame is. A widget tree of 65 records takes
  // three frames or more: 30, 30 and 5.
  for (int built = 0; built < kRecordsPerFrame; ++built) {
    job->BuildNext();
    if (job->builder.IsDone()) {
      // Removed before the callback, which may queue another layout; the local pointer keeps the
      // job alive. The next job waits for the next frame.
      async_ui_list_.pop_front();
      return job->CallOnce(job->root);
    }
    if (Clock::FrameSpent(kFrameBudget)) return;
  }
}

}  // namespace tavo
