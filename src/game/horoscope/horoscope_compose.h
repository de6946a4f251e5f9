// The recipes of compose type 13, which the star-soul advancing page makes, and whether the bag can pay for them.
#pragma once

#include <utility>
#include <vector>

#include "config/item_synthesis_cfg.h"

namespace tavo::HoroscopeCompose {

inline constexpr int kComposeType = 13;

struct Recipe {
  int group = 0;  // from 1, as the request numbers them
  int index = 0;  // from 1 within the group
  SynthesisRecipe row;
};
struct Group {
  int index = 0;  // from 1
  std::string name;
  std::string color;
  std::optional<int> min_num;
  std::vector<Recipe> recipes;
};

// Null without the type.
const SynthesisType* GetType();
// The groups and recipes open to the role now; empty below the type's own limit.
std::vector<Group> GetNewComposeData();
// Whether the recipe can be made, and how many times.
std::pair<bool, int64_t> GetSecondPoint(const SynthesisRecipe& recipe);
bool GetChildpoint(const Group& group);
// Whether anything of the type can be made.
bool GetTreepoint();

}  // namespace tavo::HoroscopeCompose
