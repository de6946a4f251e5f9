// The attributes of a forging level beside those of the next, one row an attribute in four columns: name and value
// now, name and value after, all in the colour of the attribute.
#pragma once

#include <array>

#include "game/common/common_data_manager.h"
#include "gameui/widgets/list_view.h"

namespace tavo {

class XText;

struct AttrPairRow {
  std::string cur_name, cur_value, next_name, next_value;
  Color3B color;
};

class AttrPairRender : public Render<AttrPairRow> {
 public:
  static constexpr float kHeight = 26;

 private:
  void CreateChildCallBack() override;
  void OnFlush(const AttrPairRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  std::array<std::shared_ptr<XText>, 4> texts_;
};

// Pairs the rows by position; a side that lacks one shows `missing` for its value and the other side's name.
std::vector<AttrPairRow> PairAttrRows(const AttrList& current, const AttrList& next, const char* missing);

}  // namespace tavo
