// One attribute line of the war pet's pages: "name：", the value, and the gain of a level-up beside it in green.
#pragma once

#include "game/common/common_data_manager.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class XImage;

class ZhanjiangAttrItem : public Render<AttrRow> {
 public:
  // The nodes of the row's layout.
  struct Names {
    std::string name = "lbl_name";
    std::string value = "rich_value";
    std::string add = "rich_add";
  };

  ZhanjiangAttrItem();
  explicit ZhanjiangAttrItem(Names names) : names_(std::move(names)) {}

  // A glow that comes and goes over the row.
  void Flash();

 private:
  void OnFlush(const AttrRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  Names names_;
  std::shared_ptr<XImage> flash_;
};

}  // namespace tavo
