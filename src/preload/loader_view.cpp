/*
 * Draws the start-up screen and adds the tasks' shares up into one bar. StartTask creates a
 * sub-view for the task; each Update lets it write positions and notes back through the Set
 * methods, then sums the segments and moves the cover and the tail. StopTask drops the sub-view
 * but keeps its segments, so finished work goes on counting. The nodes hang in the scene until the
 * destructor removes them.
 */
#include "preload/loader_view.h"

#include "engine/action.h"
#include "engine/animate_sprite.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_text.h"
#include "game/common/common_consts.h"
#include "host/file_utils.h"
#include "host/host_adapter.h"
#include "platform/platform.h"
#include "platform/platform_adapter.h"
#include "preload/loader_sub_views.h"

namespace tavo {
namespace {

constexpr double kTotalWeight = 100;
constexpr double kBarWidth = 1245;
constexpr double kTailBaseX = -kBarWidth / 2 - 20;
// The tail trails the end of the bar by this much, with its spark at the head.
constexpr double kTailLength = 50;

template <class T>
std::shared_ptr<T> Add(Node& parent, const char* name, Vec2 position, std::shared_ptr<T> node) {
  node->setName(name);
  node->setPosition(position);
  return parent.addChild(std::move(node));
}

NodePtr CreateEffect(int id) {
  return AnimateSprite::create(fmt::format("res/effect_ui/{}.png", id), fmt::format("effect_ui_{}", id),
                               COMMON_CONSTS::MAX_LOOPS, 0.17f);
}

}  // namespace

LoaderView::LoaderView() : root_(Node::create()) {
  Director& director = Director::getInstance();
  root_->setName("lo_scene");
  // The builders place their pieces by the root's size, so it has to be set before they run.
  root_->setContentSize(director.getWinSize());
  director.getScene().addChildToRenderGroup(root_, GRQ_UI_UP);
  // During a quick reconnect the game reloads without a word.
  root_->setVisible(HostAdapter::getInstance().getDataCache("QUICK_RECONNECT") != "true");

  BuildBackground();
  BuildBar();
  note_ = Add(*root_, "lb_note", {root_->getContentCenter().x + 60, 70}, CreateText("", {600, 32}));

  back_key_ = director.getInput().addKeyListener([](KeyCode key, KeyPhase phase) {
    if (key == KeyCode::Back && phase == KeyPhase::Released) PlatformAdapter::OpenExitDialog();
  });
}

// The scene holds the root too, so dropping the pointer alone would leave the screen up.
LoaderView::~LoaderView() { root_->removeFromParent(); }

void LoaderView::Update() {
  // Runs before the sum, so that this frame's positions already count.
  if (sub_view_) sub_view_->Update();

  double target = 0;
  for (const auto& [key, segment] : segments_) target += segment.weight * segment.position;
  // The bar never goes back: if a segment is removed or a position falls, it stands still until
  // the sum passes what is shown.
  if (target <= shown_percent_) return;
  shown_percent_ = std::min(target, kTotalWeight);
  // At 50 the fill ends at x 0: the tail goes to -642.5 + 622.5 - 50 = -70, and its spark, 50
  // further right, to -20.
  tail_->setPositionX(kTailBaseX + kBarWidth * shown_percent_ / kTotalWeight - kTailLength);
  cover_->setPercent(kTotalWeight - shown_percent_);
}

// Does nothing while a sub-view is alive, so StopTask must come between two tasks.
void LoaderView::StartTask(LoaderTask& task) {
  if (!sub_view_) sub_view_ = CreateLoaderSubView(*this, task);
}

void LoaderView::StopTask() {
  if (sub_view_) sub_view_->Stop();
  sub_view_.reset();
}

void LoaderView::AuditVersionChanged() {
  if (!IS_AUDIT_VERSION) return;
  bar_pieces_->setVisible(false);
  SetNote("登陆中, 请稍后。。");
}

void LoaderView::SetProgWeight(std::string_view key, double weight) {
  if (weight > 0) {
    segments_[std::string(key)].weight = weight;
  } else {
    segments_.erase(std::string(key));
  }
}

void LoaderView::SetProgPosition(std::string_view key, double position) {
  // An unknown key is ignored rather than added, so a segment that was removed, or never had a
  // weight, stays out of the sum.
  if (const auto found = segments_.find(key); found != segments_.end()) found->second.position = position;
}

// Goes below 0 when the weights exceed 100; SetProgWeight takes such a result as a removal.
double LoaderView::GetProgressLeftW() const {
  double left = kTotalWeight;
  for (const auto& [key, segment] : segments_) left -= segment.weight;
  return left;
}

void LoaderView::SetNote(std::string text) { note_->setString(std::move(text)); }

void LoaderView::ZoomScene(Node& node) {
  node.stopAllActions();
  node.runAction(ScaleTo(7, 1.1f));
}

std::shared_ptr<XText> LoaderView::CreateText(std::string text, Size box) {
  auto label = XText::create(std::move(text), 28, box, TextHAlignment::Center, TextVAlignment::Center);
  label->setColor(Rgb(0xffff00));
  label->enableOutline();
  return label;
}

void LoaderView::BuildBackground() {
  const char* own = "agentres/loading_bg.jpg";
  const char* path = FileUtils::getInstance().isFileExist(own) ? own : "res/xui/login/loading_bg_first.jpg";
  const auto picture = Add(*root_, "bg_scene", root_->getContentCenter(), Sprite::create(path));
  const Size window = root_->getContentSize();
  const Size size = picture->getContentSize();
  // Covers the window and never shrinks the picture: 1000x600 in a 1280x720 window gets max(1.2,
  // 1.28, 1) = 1.28 and overflows in height.
  if (size.width > 0) picture->setScale(std::max({window.height / size.height, window.width / size.width, 1.f}));
}

// The bar is drawn full, under a mirrored cover that shrinks to the right. x counts from the middle of the screen.
void LoaderView::BuildBar() {
  // One parent for all the pieces lets AuditVersionChanged hide the bar in one call.
  bar_pieces_ = Add(*root_, "loading_bar", {root_->getContentCenter().x, 0}, Node::create());
  Node& bar = *bar_pieces_;
  Add(bar, "bg_loading_3", {0, 110},
      Sprite::createNineSlice("res/xui/login/loading_proge_2.png", {kBarWidth, 23}, {14, 10, 13, 5}));

  const auto strip = Add(bar, "eff_bg_loading", {0, 111}, XLayout::create(1280, 19));
  strip->setAnchorPoint(0.5f, 0.5f);
  strip->setClippingEnabled(true);
  Add(*strip, "loading_eff", {640, 11}, CreateEffect(389))->setScale(1.8f, 1);

  cover_ = Add(bar, "pg_loading", {0, 110}, XLoadingBar::create("res/xui/login/prog_102_progress2.png"));
  cover_->setCapInsets({4, 5, 7, 9});
  cover_->setContentWH(kBarWidth, 25);
  // The negative x scale mirrors the cover, so the part of it that is drawn stays at the right
  // end, over the progress still to come.
  cover_->setScale(-1, 0.5f);

  const char* end_piece = "res/xui/login/loading_proge_1.png";
  Add(bar, "bg_loading_1", {-kBarWidth / 2, 116}, Sprite::create(end_piece));
  Add(bar, "bg_loading_2", {kBarWidth / 2, 116}, Sprite::create(end_piece))->setFlippedX(true);
  tail_ = Add(bar, "sp_tail", {kTailBaseX, 115}, Node::create());
  tail_->addChild(CreateEffect(388))->setPositionX(kTailLength);
}

}  // namespace tavo
