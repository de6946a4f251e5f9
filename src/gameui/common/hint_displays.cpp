/*
 * Runs three kinds of on-screen hint: stacks of rising nodes, a banner that plays queued texts,
 * and a layer for a silent server. A stack moves all its nodes from one tween on the newest node,
 * which each push replaces. A banner goes from Start to Build and then from one ShowNext to the
 * next, as each text's action ends by calling it, until the empty queue removes the banner. The
 * network layer lives on repeated calls to Step and removes itself when they cease.
 */
#include "gameui/common/hint_displays.h"

#include <algorithm>
#include <utility>

#include "core/render_unit.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr Size kBannerSize{826, 42};
constexpr Size kRollWindow{548, 42};
constexpr double kRollSpeed = 100;
constexpr int kBroadcastFontSize = 25;
constexpr int kExtraDots = 4;
constexpr double kRiseSeconds = 0.5;

}  // namespace

RisingStack::~RisingStack() {
  for (const Entry& entry : entries_) entry.node->removeFromParent();
}

// The node leaves the list but stays in its parent, so the caller has to push it again for the
// stack to go on moving and removing it. Its old actions are stopped, as a fade still running
// would hide it once more.
NodePtr RisingStack::TakeForReuse() {
  if (entries_.size() < capacity_) return nullptr;
  NodePtr node = std::move(entries_.front().node);
  entries_.pop_front();
  node->stopAllActions();
  node->setVisible(true);
  node->setOpacity(255);
  return node;
}

void RisingStack::Push(NodePtr node, float rise) {
  // After a caller has used TakeForReuse the stack is below capacity, so nothing is dropped here.
  if (const NodePtr oldest = TakeForReuse()) oldest->removeFromParent();
  // Only the rise is stopped, so that the node's other actions, such as a fade, go on. The
  // distance not yet covered is kept in each entry's left.
  if (const NodePtr mover = mover_.lock()) mover->stopAction(rise_);
  entries_.push_back({node, rise});
  // Adds the new rise to what is left and copies the sum: with 10 to go and a rise of 30, both
  // fields become 40.
  for (Entry& entry : entries_) entry.since_last_push = entry.left += rise;
  mover_ = node;
  // The tween reports total progress, while Rise wants the part since the last call: 0.25 and then
  // 0.6 are passed on as 0.25 and 0.35.
  rise_ = node->runAction(Tween(kRiseSeconds, [this, done = 0.f](float progress) mutable {
    Rise(progress - std::exchange(done, progress), progress >= 1);
  }));
}

void RisingStack::Rise(float progress, bool last) {
  for (Entry& entry : entries_) {
    const float step = last ? entry.left : std::min(entry.left, entry.since_last_push * progress);
    entry.node->setPosition(entry.node->getPosition() + Vec2{0, step});
    entry.left -= step;
  }
  // Goes from the newest node up, so that a lifted node can lift the next one in the same pass.
  // With the lower node at 100 and its rise 32, a node at 120 is 12 short: it moves to 132 and has
  // 12 less to go.
  for (size_t below = entries_.size() - 1; below > 0; --below) {
    Entry& above = entries_[below - 1];
    const float short_by = entries_[below].node->getPositionY() + entries_[below].rise - above.node->getPositionY();
    if (short_by <= 0) continue;
    above.node->setPosition(above.node->getPosition() + Vec2{0, short_by});
    above.left = std::max(0.f, above.left - short_by);
  }
}

void BroadcastBanner::Queue(std::string_view text, int priority, SYS_MSG_TYPE type) {
  if (text.empty()) return;
  // Smaller numbers play first, and equal ones in order of arrival: a new 2 in 1, 2, 2, 3 goes
  // just before the 3. When the queue is too long, the entry dropped may be the new one.
  queue_.insert(std::ranges::upper_bound(queue_, priority, {}, &Entry::priority), {std::string(text), priority, type});
  if (queue_.size() > capacity_) queue_.pop_back();
}

void BroadcastBanner::DropQueued(SYS_MSG_TYPE type) {
  std::erase_if(queue_, [type](const Entry& entry) { return entry.type == type; });
}

void BroadcastBanner::Start() {
  if (banner_ || queue_.empty()) return;
  Build();
  ShowNext();
}

void BroadcastBanner::Build() {
  const bool rolls = motion_ == Motion::Roll;
  const Size window_size = rolls ? kRollWindow : kBannerSize;
  banner_ = HandleRenderUnit().AddUi(XUI::CreateLayout(position_, kBannerSize), COMMON_CONSTS::ZORDER_SYSTEM_HINT,
                                     COMMON_CONSTS::ZORDER_SYSTEM_HINT);
  banner_->addChild(XUI::CreateImageViewScale9(kBannerSize.Center(), kBannerSize, ResPath::GetCommon("bg_112")));
  const auto window = banner_->addChild(XUI::CreateLayout(kBannerSize.Center(), window_size));
  window->setClippingEnabled(true);
  rich_ = window->addChild(XUI::CreateRichText(window_size.Center(), window_size, true));
  rich_->setVerticalAlignment(RichVAlignment::VA_CENTER);
  if (rolls) {
    rich_->setAnchorPoint(XUI::LEFT_CENTER);
  } else {
    XUI::RichTextSetCenter(rich_);
  }
}

void BroadcastBanner::Remove() {
  if (banner_) banner_->removeFromParent();
  banner_ = nullptr;
  rich_ = nullptr;
}

void BroadcastBanner::ShowNext() {
  if (queue_.empty()) return Remove();
  const bool rolls = motion_ == Motion::Roll;
  RichTextUtil::ParseRichText(rich_, queue_.front().text, kBroadcastFontSize, COLOR3B::YELLOW, {.inert = rolls});
  queue_.pop_front();
  rich_->runAction(Sequence(rolls ? Roll() : Slide(), Call([this] { ShowNext(); })));
}

Action BroadcastBanner::Roll() {
  // The text travels the window's width plus its own, so it leaves completely: 252 wide gives 800,
  // or 8 seconds.
  const float way = kRollWindow.width + rich_->getInnerContainerSize().width;
  rich_->setPositionX(kRollWindow.width);
  return MoveBy(way / kRollSpeed, {-way, 0});
}

Action BroadcastBanner::Slide() {
  const float height = rich_->getInnerContainerSize().height;
  // Set anew for each text, since rich_ is reused and the last one left it higher. A height of 42
  // goes from -21 to 21, waits, and ends at 63.
  rich_->setPositionY(kBannerSize.height / 2 - height);
  const Action up = MoveBy(0.5, {0, height});
  return Sequence(up, Delay(4), up);
}

void NetUnstableLayer::Step() {
  if (!layer_) Build();
  // Each call restarts the countdown, so the layer stays only while calls come less than 1.1
  // seconds apart.
  layer_->stopAllActions();
  layer_->runAction(Sequence(Delay(1.1), Call([this] { Remove(); })));
  // With four extra dots the count runs 1, 2, 3, 4, 0. Build must come first, as it fills dots_.
  shown_dots_ = (shown_dots_ + 1) % (dots_.size() + 1);
  for (size_t i = 0; i < dots_.size(); ++i) dots_[i]->setVisible(i < shown_dots_);
}

void NetUnstableLayer::Build() {
  const Size screen = HandleRenderUnit().GetSize();
  const auto layer = XLayout::create(screen.width, screen.height);
  layer->setName("layout_net_unstable");
  layer->setBackGroundColor(COLOR3B::BLACK);
  layer->setBackGroundColorOpacity(128);
  layer->setTouchEnabled(true);
  const auto board = layer->addChild(XUI::CreateImageView(screen.Center(), ResPath::GetBigPainting("re_connect_bg")));
  for (int i = 0; i <= kExtraDots; ++i) {
    const auto dot = board->addChild(XUI::CreateImageView(Vec2(178 + 15 * i, 92), ResPath::GetCommon("orn_103")));
    dot->setName("img_dot");
    // The first dot is left out of the list and so stays visible throughout.
    if (i > 0) dots_.push_back(dot);
  }
  layer_ = HandleRenderUnit().AddUi(layer, COMMON_CONSTS::ZORDER_SYSTEM_HINT, COMMON_CONSTS::ZORDER_SYSTEM_HINT);
}

void NetUnstableLayer::Remove() {
  if (layer_) layer_->removeFromParent();
  layer_ = nullptr;
  dots_.clear();
  shown_dots_ = 0;
}

}  // namespace tavo
