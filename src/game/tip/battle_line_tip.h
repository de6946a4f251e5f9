// The parts of a battle rune's tip.
#pragma once

#include "game/tip/tip_sub_attr.h"
#include "game/tip/tip_sub_desc.h"
#include "game/tip/tip_sub_top.h"

namespace tavo {

class TipTop : public TipSubTop {
 public:
  TipTop() { line_color_ = COLOR3B::YELLOW; }

 private:
  std::string GetTitle() const override;
  Lines GetLines() const override;
};

// The attributes of one level of the rune.
class TipLevelAttr : public TipSubAttr {
 protected:
  // Answers the height of the list.
  float ShowLevel(std::string_view title, const AttrList& attrs);
};

class TipCurrAttr : public TipLevelAttr {
  void OnFlush() override;
};

// Hidden at the top level.
class TipNextAttr : public TipLevelAttr {
  void OnFlush() override;
};

// What the next level costs, and what decomposing yields.
class TipDesc : public TipSubText {
  void CreateChild() override;
  void OnFlush() override;
};

}  // namespace tavo
