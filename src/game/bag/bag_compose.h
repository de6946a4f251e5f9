// The compose tree of the bag's compose panel: the open trees, groups and recipes, and which of them can be made.
#pragma once

#include <string>
#include <vector>

#include "config/compose_cfg.h"
#include "config/equip_compose_cfg.h"

namespace tavo {

// A recipe as the panel lists it.
struct ComposeLeaf {
  std::string name;  // The product's.
  int tree_index = 0;
  int child_index = 0;
  int index = 0;       // In the group's itemList, from 1.
  uint32_t color = 0;  // The product's, as 0xRRGGBB.
  ComposeRecipe data1;
};

struct ComposeChildNode {
  std::string name;
  std::string color;
  int tree_index = 0;
  int index = 0;  // In the tree's list, from 1.
};

struct ComposeTreeNode {
  std::string name;
  int type = 0;  // 1, 2, ... among the open trees.
  int index = 0;
  std::string color;
  std::vector<ComposeChildNode> child;
};

// A group of the panel's accordion, with its open recipes.
struct ComposeEntry {
  std::string name;
  int index = 0;
  std::string color;
  int tree_index = 0;
  std::vector<ComposeLeaf> child;
};

class BagComposeTree {
 public:
  void InitComposeData();
  const std::vector<ComposeTreeNode>& GetComposeData() const { return compose_data_; }
  std::vector<ComposeEntry> GetNewComposeData() const;
  static std::vector<ComposeChildNode> InitChildList(const ComposeTree& tree, int tree_index, const ComposeRole& role);
  static std::vector<ComposeLeaf> InitSecondChild(int tree_index, int child_index, const ComposeRole& role);
  // The first open tree of the panel's.
  static std::optional<int> GetTreeIndex();
  static int GetChildIndex(int /*tree_index*/) { return 1; }
  static bool GetIsOpenByIndex(int tree_index);

  // Whether it can be made now, and how often.
  static std::pair<bool, int64_t> GetSecondPoint(const ComposeRecipe& recipe);
  static bool GetChildpoint(int tree_index, int child_index);
  static bool GetTreepoint(int tree_index, const ComposeRole& role);
  static bool GetAllPoint();

  static bool IsTreeOpen(const ComposeOpenLimit& limit, const ComposeRole& role);
  static bool IsGroupOpen(const ComposeOpenLimit& limit, const ComposeRole& role);
  static bool IsRecipeOpen(const ComposeOpenLimit& limit, const ComposeRole& role);
  static const ComposeTree* FindTree(int tree_index);
  static const ComposeGroup* FindGroup(int tree_index, int child_index);
  static const ComposeRecipe* FindRecipe(int tree_index, int child_index, int index);

 private:
  std::vector<ComposeTreeNode> compose_data_;
};

}  // namespace tavo
