// A row of the reward windows of the wave dungeons: the reward at one multiple, its price and its button.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "config/fuben_cfg.h"
#include "game/item/base_cell.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class MultipleRender : public Render<FubenMultiple> {
 public:
  struct Context {
    std::function<std::optional<Award>()> reward;  // the first award of the run
    std::string price_icon;
    std::string price_scale;
    std::function<void(int index, const FubenMultiple& row)> on_get;  // index from 0
  };

  explicit MultipleRender(const Context& context) : context_(context) {}

 protected:
  void CreateChildCallBack() override;
  void OnFlush(const FubenMultiple& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

 private:
  const Context& context_;
  BaseCell cell_;
};

}  // namespace tavo
