// The attributes of a growth track's present step beside those of the next, one row an attribute: the name, the
// present value, an arrow and the next value in green. Rows pair the two lists by position, and a value that one list
// lacks reads "0".
//
//   AttrCompareList attrs;                               // in Ui
//   attrs.Create(Ph("ph_attr_scroll"));                  // in LoadCallBack
//   attrs.Show(current, next);                           // both as RoleData::FormatRoleAttrStr makes them
#pragma once

#include "game/common/common_data_manager.h"
#include "gameui/widgets/list_view.h"

namespace tavo {

struct AttrCompareRow {
  std::string name;  // with its ":"
  std::string current;
  std::string next;
  Color3B name_color;  // also of the present value
};

class AttrCompareRender : public Render<AttrCompareRow> {
 public:
  static constexpr float kHeight = 36;

 private:
  void OnFlush(const AttrCompareRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }
};

struct AttrCompareOptions {
  bool type_colors = false;  // the name and the present value in the colour of the attribute's type
};

class AttrCompareList {
 public:
  void Create(const Placeholder& spot, AttrCompareOptions options = {});
  void Show(const AttrList& current, const AttrList& next);

  static std::vector<AttrCompareRow> Pair(const std::vector<AttrRow>& current, const std::vector<AttrRow>& next,
                                          bool type_colors);

 private:
  AttrCompareOptions options_;
  ListView<AttrCompareRender> list_;
};

}  // namespace tavo
