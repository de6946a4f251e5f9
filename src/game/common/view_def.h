// The view tree, through which a feature reaches any window: ViewDef("Role#Inner").Open().
// Its nodes are data (data/features/), so adding one rebuilds nothing. A test checks every link in code and data.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace tavo {

class BaseView;
class TableReader;
class Value;

// What a feature's file says of one node.
struct ViewRecord {
  // While `with` is open too, the root's view stands this far from the screen's centre.
  struct Offset {
    std::string with;
    Vec2 by;
    void Fields(TableReader& r);
  };
  // When the root has become open (or closed, as `when_open` says), `view` is opened (or closed, as `open` says).
  struct Relation {
    bool when_open = true;
    std::string view;
    bool open = true;
    void Fields(TableReader& r);
  };

  std::string name;           // the label of its tab
  std::string default_child;  // the key of the child that opens with it
  std::string v_open_cond;
  std::string v_show_cond;  // whether its tab shows; v_open_cond decides without it
  std::string remind_name;
  std::string remind_group_name;
  std::optional<int> order;       // its place in a second row of tabs
  std::optional<int> view_index;  // a parameter for a view that serves several nodes
  bool cannotbeclose = false;     // CloseAllView leaves it open

  // Of a root only.
  std::string fallback;  // a link that opens instead of any node below whose condition fails
  std::vector<Offset> offsets;
  std::vector<Relation> relations;

  void Fields(TableReader& r);
};

struct ViewNode : ViewRecord {
  ViewNode() = default;
  ViewNode(const ViewNode&) = delete;
  ViewNode& operator=(const ViewNode&) = delete;

  // The view manager's OpenViewByDef, CloseViewByDef and FlushViewByDef of this node.
  bool Open();
  void Close();
  void Flush(int index = 0);
  void Flush(int index, const std::string& key, const Value& params);
  void FlushEach(int index, const std::string& key, const Value& params);

  bool IsOpen() const { return open; }
  bool CanOpen() const;
  bool CanShow() const;
  // False for a window that is not written yet.
  bool HasView() const { return view_obj != nullptr; }
  // Whether its reminder group, or else its reminder, counts anything.
  bool HasRemind() const;

  std::string_view Key() const;
  ViewNode* Child(std::string_view key) const;
  ViewNode& Root() { return parent ? parent->Root() : *this; }
  int Depth() const { return parent ? parent->Depth() + 1 : 1; }

  std::string link;  // the keys from the root down, joined by "#"
  ViewNode* parent = nullptr;
  std::vector<ViewNode*> child_group;
  bool is_defined = false;  // else it is only known by its link

  // Written by the view manager.
  bool open = false;
  BaseView* view_obj = nullptr;
};

// A link that must exist. One that does not is reported, and a node that opens nothing stands in.
ViewNode& ViewDef(std::string_view link);
// For links from outside: null when the tree lacks it.
ViewNode* FindViewDef(std::string_view link);
// The link is on the tree and its window is written: what an icon or button that opens it waits for.
bool IsViewWritten(std::string_view link);

}  // namespace tavo
