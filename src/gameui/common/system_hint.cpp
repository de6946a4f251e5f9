#include "gameui/common/system_hint.h"

#include <utility>

#include "base/format.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/common/base_view.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "gameui/common/common_action.h"
#include "gameui/common/hint_displays.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

using COMMON_CONSTS::ZORDER_SYSTEM_HINT;

namespace FLOATINGTEXT {
constexpr double DELAYTIME = 2;
constexpr size_t QUENESIZE = 3;
constexpr int SIZE = 24;
constexpr Color3B COLOR = COLOR3B::YELLOW;
}  // namespace FLOATINGTEXT

constexpr size_t kTopRightCount = 3;
constexpr float kTopRightInset = 560;
constexpr Size kStripSize{738, 30};
constexpr float kStripRise = 32;
constexpr int kStripTextTag = 1;
constexpr float kChatStripHeight = 80;

Size Screen() { return HandleRenderUnit().GetSize(); }
Vec2 CentredAt(float y) { return {Screen().width / 2, y}; }

Action StayThenFade(double seconds) { return Sequence(Delay(seconds), FadeOut(0.5), HideSelf()); }

constexpr int kPlateTag = 7;
constexpr Vec2 kPlateMargin{10, 5};
constexpr int kPlateOpacity = 225;

constexpr float kNoticeRise = 5;  // Above its height, by which a new notice rises.
constexpr double kKeepClearInterval = 0.1;

// Where the texts of the open windows lie on the screen: their ink, without the room a box keeps around it.
std::vector<Rect> WindowTexts() {
  std::vector<Rect> boxes;
  const std::function<void(const Node&)> walk = [&](const Node& node) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    if (const auto* label = dynamic_cast<const XText*>(&node)) {
      if (!label->getString().empty()) boxes.push_back(node.getNodeToWorldTransform().apply(label->getTextRect()));
      return;
    }
    if (const auto* rich = dynamic_cast<const XRichText*>(&node)) {
      const Rect flow = rich->getInnerContainer()->getBoundingBox();
      if (!flow.IsEmpty()) boxes.push_back(node.getNodeToWorldTransform().apply(flow));
      return;
    }
    for (const NodePtr& child : node.getChildren()) walk(*child);
  };
  for (const std::string& link : ViewManager::Instance().GetOpenLinks()) {
    const BaseView* view = ViewDef(link).view_obj;
    if (const auto root = view ? view->GetRootNode() : nullptr; root && root->isShown()) walk(*root);
  }
  return boxes;
}

// The band of a notice whose text has its lower left corner at `at`: what the player sees of it.
Rect Band(Vec2 at, Size notice) {
  return {at.x - kPlateMargin.x, at.y - kPlateMargin.y, notice.width + 2 * kPlateMargin.x,
          notice.height + 2 * kPlateMargin.y};
}

// How far to move notices whose words are `words` so that each of their bands lies on none of `texts` and within the
// screen: 0 when they do already, else the nearest such move up or down. They move as one, so that a stack stays
// evenly spaced. With no such move, 0.
float ClearOffset(const std::vector<Rect>& words, const std::vector<Rect>& texts) {
  const float screen_height = Screen().height;
  const auto is_clear = [&](float offset) {
    return std::ranges::all_of(words, [&](const Rect& notice) {
      const Rect band = Band({notice.x, notice.y + offset}, {notice.width, notice.height});
      return band.y >= 0 && band.y + band.height <= screen_height &&
             std::ranges::none_of(texts, [&](const Rect& box) { return box.Intersects(band); });
    });
  };
  constexpr float kStep = 4;
  for (float offset = 0; offset < screen_height; offset += kStep) {
    if (is_clear(-offset)) return -offset;
    if (offset > 0 && is_clear(offset)) return offset;
  }
  return 0;
}

// Where a new notice of that size starts: `bottom`, or where that would lay it, once it has risen by its height, on a
// window's text, the nearest place that lies on none.
float ClearBottom(float left, Size notice, float bottom) {
  const float rise = notice.height + kNoticeRise;
  return bottom + ClearOffset({Rect{{left, bottom + rise}, notice}}, WindowTexts());
}

// A notice at the right of the screen, which rises from below `top_left`. With a plate, a dark band behind the text
// keeps it readable over the bright parts of the world and over the buttons of a window, and it stands where it lies
// on none of the window's texts, whose lines would otherwise run out on both sides of the band.
void ShowSideNotice(RisingStack& stack, std::string_view text, Vec2 top_left, float width, int zorder,
                    bool plate = false) {
  auto rich = std::static_pointer_cast<XRichText>(stack.TakeForReuse());
  if (!rich) rich = HandleRenderUnit().AddUi(XUI::CreateRichText(), zorder, zorder);
  rich->setAnchorPoint(XUI::LEFT_BOTTOM);
  RichTextUtil::ParseRichText(rich, text, XUI::kFontSize, COLOR3B::WHITE, {.outline_size = 1});
  rich->setContentWH(width, 0);
  const float height = rich->getInnerContainerSize().height;
  rich->setContentWH(width, height);
  float bottom = top_left.y - height;
  if (const std::optional<float> newest = stack.NewestRestY(); plate && newest) {
    // Under the stack, wherever it was moved to keep off a window: the newest ends where the one before would have.
    bottom = *newest - height - kNoticeRise;
  } else if (plate) {
    bottom = ClearBottom(top_left.x, rich->getInnerContainerSize(), bottom);
  }
  rich->setPosition({top_left.x, bottom});
  if (plate) {
    auto band = rich->getChildByTag<XLayout>(kPlateTag);
    if (!band) {
      band = XUI::CreateLayout({});
      band->setAnchorPoint(XUI::LEFT_BOTTOM);
      band->setBackGroundColor(COLOR3B::BLACK);
      band->setBackGroundColorOpacity(kPlateOpacity);
      rich->addChild(band, -1, kPlateTag);
    }
    const Size inner = rich->getInnerContainerSize();
    band->setContentSize({inner.width + 2 * kPlateMargin.x, inner.height + 2 * kPlateMargin.y});
    band->setPosition(-kPlateMargin);
  }
  rich->runAction(StayThenFade(2.5));
  stack.Push(rich, height + kNoticeRise);
}

// A layout on the UI layer that holds one centred line.
NodePtr AddStrip() {
  const auto strip =
      HandleRenderUnit().AddUi(XUI::CreateLayout({}, kStripSize), ZORDER_SYSTEM_HINT, ZORDER_SYSTEM_HINT);
  const auto rich = strip->addChild(XUI::CreateRichText(kStripSize.Center(), kStripSize), 1, kStripTextTag);
  XUI::RichTextSetCenter(rich);
  rich->setVerticalAlignment(RichVAlignment::VA_CENTER);
  return strip;
}

}  // namespace

struct SystemHint::Displays {
  using enum BroadcastBanner::Motion;

  RisingStack floating_texts{FLOATINGTEXT::QUENESIZE};
  RisingStack bottom_right{5};
  RisingStack top_center{3};
  RisingStack top_right{kTopRightCount};
  RisingStack numbers{3};
  BroadcastBanner top{Roll, CentredAt(Screen().height - 110), GUNDONGYOUXIAN::TRUNCATION};
  BroadcastBanner above_chat{Roll, CentredAt(250), GUNDONGYOUXIAN::TRUNCATION};
  BroadcastBanner explore{Slide, CentredAt(kChatStripHeight + 120), GUNDONGYOUXIAN::EXPLORE_CATION};
  NetUnstableLayer net_unstable;
  bool is_loading = true;

  void Broadcast(BroadcastBanner& banner, std::string_view text, int priority, SYS_MSG_TYPE type) const {
    banner.Queue(text, priority, type);
    if (!is_loading) banner.Start();
  }
};

SystemHint::SystemHint() : displays_(std::make_unique<Displays>()) {
  Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] { IsLodingFinish(); });
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this] { OnSceneChangeComplete(); });
  Bind(LoginEventType::NET_UNSTABLE, [this] { ShowNetUnstableTips(); });
  AddEvent(ViewManager::Instance(), ViewManager::OPEN_REFUSED,
           [this](const std::string& reason) { FloatingTopRightText(reason); });
}

SystemHint::~SystemHint() = default;

void SystemHint::FloatingText(const NodePtr& parent, std::string_view text, Vec2 at) {
  if (!parent || text.empty()) return;
  const auto label = parent->addChild(
      XUI::CreateText(at, {}, TextHAlignment::Center, std::string(text), FLOATINGTEXT::SIZE, FLOATINGTEXT::COLOR), 999,
      999);
  label->runAction(Sequence(MoveBy(0.5, {0, 20}), Delay(FLOATINGTEXT::DELAYTIME), RemoveSelf()));
  displays_->floating_texts.Push(label, 30);
}

void SystemHint::FloatingLabel(std::string_view text) {
  ShowSideNotice(displays_->bottom_right, text, {Screen().width - 480, 160}, 250, -1);
}

// Left of the HUD's right column of buttons (whose left edge is 250 in from the screen's right), so that a refusal
// never covers the button that was tapped, and on a plate, so that it reads over any ground.
void SystemHint::FlushTopRightText(std::string_view text) {
  ShowSideNotice(displays_->top_right, text, {Screen().width - kTopRightInset, Screen().height - 320}, 280,
                 ZORDER_SYSTEM_HINT, true);
  if (!keep_clear_timer_)
    keep_clear_timer_ = GlobalTimerQuest().AddRunQuest([this] { KeepTopRightTextsClear(); }, kKeepClearInterval);
}

// A window that opens, closes or changes its page while notices show would otherwise find them where they lay on
// nothing of the window before: once they have risen to their places, the stack moves as one to the nearest place in
// its column where none of them lies on a text of the windows now open.
void SystemHint::KeepTopRightTextsClear() {
  std::vector<Rect> words;
  bool at_rest = true;
  displays_->top_right.ForEachShown([&](Node& node, bool rested) {
    words.push_back({node.getPosition(), static_cast<XRichText&>(node).getInnerContainerSize()});
    at_rest = at_rest && rested;
  });
  if (words.empty()) {
    keep_clear_timer_ = {};
    return;
  }
  if (!at_rest) return;
  const float offset = ClearOffset(words, WindowTexts());
  if (offset == 0) return;
  displays_->top_right.ForEachShown([&](Node& node, bool) { node.setPositionY(node.getPositionY() + offset); });
}

void SystemHint::FloatingTopRightText(std::string_view text) {
  floating_top_right_text_.emplace_front(text);
  if (floating_top_right_text_.size() > kTopRightCount) floating_top_right_text_.pop_back();
  if (timer_) return;
  timer_ = GlobalTimerQuest().AddDelayTimer(
      [this] {
        for (const std::string& waiting : std::exchange(floating_top_right_text_, {})) FlushTopRightText(waiting);
      },
      0);
}

void SystemHint::FloatingLayoutText(std::string_view text) {
  NodePtr strip = displays_->top_center.TakeForReuse();
  if (!strip) {
    strip = AddStrip();
    strip->addChild(
        XUI::CreateImageViewScale9(kStripSize.Center(), kStripSize, ResPath::GetCommon("bg_110"), {140, 8, 49, 15}));
  }
  RichTextUtil::ParseRichText(strip->getChildByTag<XRichText>(kStripTextTag), text, 25, COLOR3B::YELLOW);
  strip->setPosition(Screen().Center() + Vec2(0, 220));
  strip->runAction(StayThenFade(2.5));
  displays_->top_center.Push(strip, kStripRise);
}

void SystemHint::RollingEffect(std::string_view text, int priority, SYS_MSG_TYPE type) {
  displays_->Broadcast(displays_->top, text, priority, type);
}

void SystemHint::AboveChatWindowRollingEffect(std::string_view text, int priority, SYS_MSG_TYPE type) {
  displays_->Broadcast(displays_->above_chat, text, priority, type);
}

void SystemHint::ExploreAllServerBroadcast(std::string_view text, int priority, SYS_MSG_TYPE type) {
  displays_->Broadcast(displays_->explore, text, priority, type);
}

void SystemHint::FloatingRichText(int number, std::string_view image, std::string_view number_folder,
                                  std::string_view image_folder) {
  const NodePtr strip = AddStrip();
  const auto rich = strip->getChildByTag<XRichText>(kStripTextTag);
  const ResPath::Folder numbers{number_folder};
  XUI::RichTextAddImage(rich, ResPath::Folder{image_folder}(image));
  if (number < 0) XUI::RichTextAddImage(rich, numbers("r_minus"));
  XUI::RichTextAddImage(rich, numbers(Format("r_%d", std::abs(int64_t{number}))));
  strip->setPosition(CentredAt(230));
  strip->runAction(Sequence(MoveBy(0.5, {0, 64}), StayThenFade(1.5)));
  displays_->numbers.Push(strip, kStripRise);
}

void SystemHint::textEffect(std::string_view image) {
  if (image.empty()) return;
  const auto word =
      HandleRenderUnit().AddUi(XUI::CreateImageView(CentredAt(216) - Vec2(25, 0), ResPath::GetMainUiImg(image)), 0);
  word->setOpacity(0);
  word->setScale(4);
  word->runAction(Sequence(Spawn(EaseExponentialIn(ScaleTo(0.7, 1)), FadeIn(0.35)),
                           Call([self = WeakNode<>(word)] { CommonAction::ShowShakeAction(self.lock()); })));
  word->runAction(Sequence(Delay(5), FadeOut(0.8), RemoveSelf()));
}

void SystemHint::ShowNetUnstableTips() { displays_->net_unstable.Step(); }

void SystemHint::IsLodingFinish() {
  displays_->is_loading = false;
  displays_->top.Start();
  displays_->above_chat.Start();
}

void SystemHint::OnSceneChangeComplete() {
  displays_->top.DropQueued(SYS_MSG_TYPE::SYS_MSG_SPECIAL_SCENE_CENTER_AND_ROLL);
}

}  // namespace tavo
