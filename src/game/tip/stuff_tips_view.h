// The list of ways to get something: one row a way, each with a button that takes the player there or runs the
// caller's own action. TipCtrl::OpenStuffTip opens it.
#pragma once

#include <vector>

#include "game/common/base_view.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class WayItemRender : public Render<StuffWay> {
 public:
  void OnClickOpen() const;

 protected:
  void CreateChildCallBack() override;
  void OnFlush(const StuffWay& way) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

 private:
  std::string layout_caption_;  // For a row that leads nowhere, also after one that did.
};

class StuffTipsView : public BaseView {
 public:
  StuffTipsView();

  // Shown at the next flush.
  void SetTitleText(std::string text) { title_ = std::move(text); }
  // Shows the title and these rows.
  void SetWays(std::vector<StuffWay> ways);

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const FlushParams& params) override;

  std::string title_;
  std::optional<std::vector<StuffWay>> ways_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
