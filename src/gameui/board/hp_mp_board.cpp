/*
 * Hangs the bars on one root node, so that moving, hiding or removing the root acts on both at
 * once.
 */
#include "gameui/board/hp_mp_board.h"

#include "engine/widgets/x_loading_bar.h"

namespace tavo {
namespace {

constexpr char HpBar[] = "res/xui/fight/hp_bar.png";
constexpr char InnerBar[] = "res/xui/fight/inner_bar.png";
constexpr char HpBg[] = "res/xui/fight/hp_bg.png";

std::shared_ptr<XLoadingBar> AddBar(Node& root, const char* picture, float y) {
  auto bar = root.addChild(XLoadingBar::create(picture));
  bar->loadBgTexture(HpBg);
  bar->setScale(1.1f, 1.2f);
  bar->setPosition(0, y);
  return bar;
}

}  // namespace

// Relies on root_node_ being declared before hp_bar_: members are built in that order, and AddBar
// needs the root.
HpMpBoard::HpMpBoard() : root_node_(Node::create()), hp_bar_(AddBar(*root_node_, HpBar, 12)) {}

HpMpBoard::~HpMpBoard() { root_node_->removeFromParent(); }

void HpMpBoard::SetHeight(float height) { root_node_->setPosition(0, height); }

void HpMpBoard::SetVisible(bool visible) { root_node_->setVisible(visible); }

// The bar counts in percent, so a share of 0.5 becomes 50.
void HpMpBoard::SetHpPercent(double share) { hp_bar_->setPercent(100 * share); }

void HpMpBoard::SetInnerPercent(double share) {
  // Built once, at y 7.2 against 12 for hit points.
  if (!inner_bar_) inner_bar_ = AddBar(*root_node_, InnerBar, 7.2f);
  inner_bar_->setPercent(100 * share);
}

}  // namespace tavo
