// A two-level list: a column of tree nodes, of which at most one is expanded, with its children hanging below it.
//
//   Accordion<GroupRender, RecipeRender> recipes;
//   recipes.Create(Ph("ph_list"), {.tree = Ph("ph_item").record, .child = Ph("ph_child").record});
//   recipes.SetData({{group, {recipe1, recipe2}}});
//   recipes.SetSelectChildIndex(0, 0);
#pragma once

#include "gameui/widgets/render_container.h"

namespace tavo {

struct AccordionOptions {
  LayoutPtr tree;
  LayoutPtr child;
  std::optional<float> tree_height;   // the room for a tree node: its layout's height + 5
  std::optional<float> child_height;  // the room for a child: its layout's height + 4
  std::optional<float> child_x;       // children are centred under their node when absent
  float child_y_down = 4;
  int def_tree_index = kNoIndex;  // what SetData expands and selects
  int def_child_index = kNoIndex;
  std::optional<int> zorder;
};

// What a render of either level knows of its place in the accordion, which keeps it up to date.
class AccordionNode {
 public:
  // The room that the accordion gives it, whatever its layout's height.
  float GetHeight() const { return height_; }
  // Where it is placed or moving to, in the content's space; a child's is in its node's child view.
  float GetTargetY() const { return target_y_; }
  void SetTargetY(float y) { target_y_ = y; }
  // A tree node's: the layout below it that holds its children. Null for a child.
  const std::shared_ptr<XLayout>& GetChildView() const { return child_view_; }
  // A tree node's children, made when it is first expanded. Null when there is none.
  BaseRender* GetChildNodeByIndex(int child) const;
  const std::vector<BaseRender*>& GetChildrenList() const { return children_list_; }
  bool IsHaveChildren() const { return !children_list_.empty(); }
  // The child at `cur_selected_child_index`, which a subclass may keep; none while that is unset.
  BaseRender* GetSelectedChild() const;

 protected:
  std::optional<int> cur_selected_child_index;

 private:
  friend class AccordionBase;

  float height_ = 0;
  float target_y_ = 0;
  std::shared_ptr<XLayout> child_view_;
  std::vector<BaseRender*> children_list_;
};

// Tree nodes are named "item_1", "item_2", ... and their children "child_1", "child_2", ...
class AccordionBase {
 public:
  static constexpr float ActionTime = 0.2f;

  AccordionBase(const AccordionBase&) = delete;
  AccordionBase& operator=(const AccordionBase&) = delete;

  std::shared_ptr<XScrollView> GetView() const { return view_.get(); }
  int GetExpandIndex() const { return cur_tree_index_; }
  int GetSelectChildIndex() const { return select_child_index_; }

  // kNoIndex collapses. An absent `tween` goes by SetIsTween, and an absent `tree` is the expanded one.
  void SetExpandByIndex(int tree, std::optional<bool> tween = {});
  // Expands the node, selects its child and calls back, also when that was selected already.
  void SetSelectChildIndex(int child, std::optional<int> tree = {}, std::optional<bool> tween = {});
  void SetCurSelectChildIndex(int child) { SetSelectChildIndex(child, {}, false); }
  void SetSelectItemToTop(int child, std::optional<int> tree = {});
  // Scrolls the child, or its node if it has no such child, to the top edge.
  void SetItemToTop(int child, std::optional<int> tree = {});
  // Scrolls a child of the expanded node to the bottom edge.
  void JumpToChild(int child = 0, int tree = 0, bool animate = false);

  // The gap below each tree node from the next SetData until a node is expanded. Children that exist take it now.
  void SetSpaceInterval(float interval);
  void FlushExpandItems();
  void SetIsTween(bool tween) { is_tween_ = tween; }
  void SetIsUseStepCalc(bool stepped) { is_use_step_calc_ = stepped; }
  void SetBounce(bool bounce) { view_->setBounceEnabled(bounce); }

  // The highlight of a selected child.
  static NodePtr AddChildHighlight(Node& view);

 protected:
  using RenderCallback = std::function<void(BaseRender&)>;

  AccordionBase();
  virtual ~AccordionBase();

  virtual int TreeCount() const = 0;
  virtual int ChildCount(int tree) const = 0;
  virtual std::unique_ptr<BaseRender> NewRender(bool is_child) const = 0;
  virtual void ShowTree(BaseRender& item, int tree) const = 0;
  virtual void ShowChild(BaseRender& item, int tree, int child) const = 0;
  virtual AccordionNode& NodeOf(BaseRender& item, bool is_child) const = 0;

  void Build(const Placeholder& spot, const AccordionOptions& options);
  void Rebuild();
  BaseRender* TreeAt(int tree) const;
  BaseRender* ChildAt(int tree, int child) const;

  RenderCallback expand_callback_;
  RenderCallback unexpand_callback_;
  RenderCallback select_callback_;
  RenderCallback select_tree_callback_;

 private:
  struct Branch {
    std::unique_ptr<BaseRender> item;
    std::shared_ptr<XLayout> child_view;
    std::vector<std::unique_ptr<BaseRender>> childs;
    float target_y = 0;
  };

  std::unique_ptr<BaseRender> MakeRender(bool is_child, int index, Node& parent);
  void OnTreeTap(int tree);
  float ChildrenHeight(int tree) const;
  float ChildTop(int tree, int child) const;
  void UpdateTreeNodePos(bool tween);
  void Unfold(int tree, bool tween);
  void RevealExpanded(bool tween);

  OwnedNode<XScrollView> view_;
  std::vector<Branch> items_;
  AccordionOptions options_;
  Size size_;
  float tree_height_ = 0;
  float child_height_ = 0;
  float child_x_ = 0;
  float interval_ = 0;
  int cur_tree_index_ = kNoIndex;
  int select_child_index_ = kNoIndex;
  bool is_tween_ = true;
  bool is_use_step_calc_ = true;
  // Cancelled with the renders, so that work that has called back knows whether to go on.
  Handle generation_;
};

// The render of either level. A tree node is selected while it is expanded, and shows that in OnSelectChange.
template <class Row>
class AccordionItemRender : public Render<Row>, public AccordionNode {
 public:
  bool IsChild() const { return is_child_; }

 protected:
  NodePtr CreateSelectEffect() override {
    return is_child_ ? AccordionBase::AddChildHighlight(*this->GetView()) : nullptr;
  }

 private:
  template <class, class>
  friend class Accordion;

  bool is_child_ = false;
};

// One class may serve both levels.
template <class Tree, class Child = Tree>
class Accordion final : public AccordionBase {
 public:
  struct Entry {
    typename Tree::Row row;
    std::vector<typename Child::Row> child;
  };

  // Fills the placeholder and takes its name. A second call is ignored.
  void Create(const Placeholder& spot, const AccordionOptions& options,
              RenderFactory<Tree> new_tree = NewDefaultRender<Tree>,
              RenderFactory<Child> new_child = NewDefaultRender<Child>) {
    if (new_tree_) return;
    new_tree_ = std::move(new_tree);
    new_child_ = std::move(new_child);
    Build(spot, options);
  }

  // Makes every render anew, collapsed and scrolled to the top.
  void SetData(std::vector<Entry> entries) {
    data_ = std::move(entries);
    Rebuild();
  }
  const std::vector<Entry>& GetData() const { return data_; }
  void RemoveAll() { SetData({}); }

  // Null when there is none. A node's children are made when it is first expanded.
  Tree* GetTreeNodeByTreeIndex(int tree) const { return static_cast<Tree*>(TreeAt(tree)); }
  Tree* GetCurTreeNode() const { return GetTreeNodeByTreeIndex(GetExpandIndex()); }
  Child* GetChidNodeByIndex(int tree, int child) const { return static_cast<Child*>(ChildAt(tree, child)); }
  Child* GetCurChidNode() const { return GetChidNodeByIndex(GetExpandIndex(), GetSelectChildIndex()); }
  std::vector<Child*> GetChildrenList(int tree) const {
    std::vector<Child*> children;
    while (Child* child = GetChidNodeByIndex(tree, static_cast<int>(children.size()))) children.push_back(child);
    return children;
  }

  // A node has opened; a node is about to close; a child is selected; a node was tapped, and has opened or closed.
  void SetExpandCallBack(std::function<void(Tree&)> callback) { expand_callback_ = Untyped(std::move(callback)); }
  void SetUnExpandCallBack(std::function<void(Tree&)> callback) { unexpand_callback_ = Untyped(std::move(callback)); }
  void SetSelectCallBack(std::function<void(Child&)> callback) { select_callback_ = Untyped(std::move(callback)); }
  void SetTreeCallBack(std::function<void(Tree&)> callback) { select_tree_callback_ = Untyped(std::move(callback)); }

 private:
  template <class R>
  static RenderCallback Untyped(std::function<void(R&)> callback) {
    return [callback = std::move(callback)](BaseRender& item) { notify(callback, static_cast<R&>(item)); };
  }

  int TreeCount() const override { return static_cast<int>(data_.size()); }
  int ChildCount(int tree) const override { return static_cast<int>(data_[tree].child.size()); }
  std::unique_ptr<BaseRender> NewRender(bool is_child) const override {
    if (!is_child) return new_tree_();
    std::unique_ptr<Child> child = new_child_();
    child->is_child_ = true;
    return child;
  }
  void ShowTree(BaseRender& item, int tree) const override { static_cast<Tree&>(item).SetData(data_[tree].row); }
  void ShowChild(BaseRender& item, int tree, int child) const override {
    static_cast<Child&>(item).SetData(data_[tree].child[child]);
  }
  AccordionNode& NodeOf(BaseRender& item, bool is_child) const override {
    if (is_child) return static_cast<Child&>(item);
    return static_cast<Tree&>(item);
  }

  std::vector<Entry> data_;
  RenderFactory<Tree> new_tree_;
  RenderFactory<Child> new_child_;
};

}  // namespace tavo
