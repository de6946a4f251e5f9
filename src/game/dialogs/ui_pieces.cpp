// The part of UiInstanceMgr that keeps no state: marks on nodes, and pieces for views.
#include "base/format.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "game/common/common_strings.h"
#include "game/common/events/login_event_type.h"
#include "game/common/view_def.h"
#include "game/dialogs/dialog_strings.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// The same picture name serves two folders: AddCircleEffect looks it up with GetSkillIcon,
// ShowGuideLightCircle with GetCommon.
constexpr char kRingImage[] = "common_exterior_effect";
constexpr int kPulseZOrder = 99;
constexpr int kFireEffect = 988;
constexpr int kStarEffect = 911;

// What a node carries.
struct Marks {
  // The node's children hold the marks and these links are weak, so a mark removed in some other
  // way reads as empty and can be added again.
  WeakNode<> circle_effect, rect_effect, arrow_root, guide_light_circle;
};

// The member pointer picks the mark. Its slot is emptied before the child is removed, and a null
// node or a mark already gone is passed over, so a removal may be repeated.
void RemoveMark(const NodePtr& node, WeakNode<> Marks::*mark) {
  if (!node) return;
  if (const NodePtr gone = std::exchange(node->attachment<Marks>().*mark, {}).lock()) gone->removeFromParent();
}

// Zero durations make this an instant step back to the given scale and full opacity.
Action Reset(float scale) { return Spawn(ScaleTo(0, scale), FadeTo(0, 255)); }

// Grows and fades, again and again.
NodePtr AddPulse(Node& node, const NodePtr& image, float from, float to, double seconds) {
  image->setScale(from);
  // The reset closes the round. Without it the second round would begin at the large size and
  // fully faded, and nothing more would be seen.
  image->runAction(RepeatForever(Sequence(Spawn(ScaleTo(seconds, to), FadeOut(seconds)), Reset(from))));
  return node.addChild(image, kPulseZOrder);
}

// The root keeps the place given by the caller, and the group inside it does the swinging, so the
// animation never overwrites that place. AimArrow finds the parts again by the names set here.
NodePtr MakeArrow() {
  const NodePtr root = Node::create();
  const NodePtr group = root->addChild(Node::create());
  group->setName("arrow_group");

  const auto caption = group->addChild(XUI::CreateButton({}, ResPath::GetGuide("arrow_frame")));
  caption->setName("arrow_caption");
  caption->setTouchEnabled(false);
  caption->setTitleFontSize(25);
  caption->setTitleColor(COLOR3B::G_Y);
  caption->getTitleLabel()->enableOutline({0, 0, 0, 100});

  const auto point = group->addChild(XUI::CreateImageView({}, ResPath::GetGuide("arrow_point")));
  point->setName("arrow_point");
  // The middle of the right edge sits on the group's origin, so the picture turns around that
  // point when AimArrow rotates it.
  point->setAnchorPoint(XUI::RIGHT_CENTER);
  return root;
}

void AimArrow(const Node& root, ArrowDir dir, const std::string& word) {
  struct Aim {
    float rotation;
    Vec2 away;  // From the tip toward the caption.
  };
  // The direction's number is the index, so the order here must follow ArrowDir and a value
  // outside 0 to 3 would read past the table. At rotation 0 the caption lies to the left, at 180
  // to the right.
  static constexpr Aim kAims[] = {{-90, {0, -1}}, {90, {0, 1}}, {180, {1, 0}}, {0, {-1, 0}}};
  const auto [rotation, away] = kAims[static_cast<size_t>(dir)];

  root.findByName("arrow_point")->setRotation(rotation);
  const auto caption = root.findByName<XButton>("arrow_caption");
  caption->setTitleText(word);
  // The caption is anchored by the edge that faces the tip. With away {0, -1} the anchor is the
  // middle of its top edge, placed 37 units below the origin, so a longer word grows away from the
  // arrow and not over it.
  XUI::Align(caption, XUI::CENTER - away * 0.5f, away * 37);

  const NodePtr group = root.findByName("arrow_group");
  // ShowGuideArrow aims an existing arrow again on later calls. Without this stop the old swing
  // would go on beside the new one and both would move the group.
  group->stopAllActions();
  group->runAction(RepeatForever(Sequence(MoveTo(0.5, away * 10), MoveTo(0.5, {}))));
}

// The label's own refresh: a timer while the cool-down runs, and a wait for the main role's first information.
struct ReviveRefresh {
  Handle timer;
  Handle role_info;
};

// It arms itself again through a one-second timer as long as time is left. The timer holds the
// label weakly, so once the label is gone the next call gets null and the chain ends.
void ShowReviveCoolDown(const std::shared_ptr<XRichText>& label) {
  if (!label) return;
  constexpr double kDay = 86400;
  Handle& timer = label->attachment<ReviveRefresh>().timer;
  // The attribute and role events call in here too. Dropping the pending timer first keeps one
  // chain per label, however many events arrive.
  timer.Cancel();
  // The attribute is a moment in server time, not a duration: an end of 1000 at server time 940
  // leaves 60 seconds.
  const double left = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_DIERRFRESHCD) - TimeCtrl::GetServerTime();
  // With a day or more left the label is hidden but the timer still runs, so the text appears by
  // itself once less than 86400 seconds remain.
  label->setVisible(left > 0 && left < kDay);
  if (left <= 0) return;
  timer = GlobalTimerQuest().AddDelayTimer([weak = WeakNode<XRichText>(label)] { ShowReviveCoolDown(weak.lock()); }, 1);
  if (!label->isVisible()) return;
  RichTextUtil::ParseRichText(label, Language::Common::Dierrfreshcd + TimeUtil::FormatSecond(left, 2), 19,
                              COLOR3B::ORANGE, {.outline_size = 1});
}

}  // namespace

// --- Marks

void UiInstanceMgr::AddCircleEffect(const NodePtr& node, const CircleEffectOptions& options) {
  // While a ring is alive a second call changes nothing, not even with other options.
  // DelCircleEffect has to come first.
  if (!node || node->attachment<Marks>().circle_effect) return;
  const auto image = XUI::CreateImageView(node->getContentCenter() + options.offset,
                                          options.image.empty() ? ResPath::GetSkillIcon(kRingImage) : options.image);
  // The ring is fitted to the node's width plus one: a node 99 wide and a picture 50 wide give 100
  // / 50 = 2, and the pulse then grows to 4 by default. The lower bound of 1 keeps an empty
  // picture from dividing by zero.
  const float fit = (node->getContentSize().width + 1) / std::max(image->getContentSize().width, 1.f);
  const float from = options.scale.value_or(fit);
  node->attachment<Marks>().circle_effect =
      AddPulse(*node, image, from, options.end_scale.value_or(from * 2), options.time);
}

void UiInstanceMgr::DelCircleEffect(const NodePtr& node) { RemoveMark(node, &Marks::circle_effect); }

void UiInstanceMgr::AddRectEffect(const NodePtr& node, const RectEffectOptions& options) {
  if (!node || node->attachment<Marks>().rect_effect) return;
  const Size size = node->getContentSize();
  // The frame is stretched to the node's size plus `grow` before any scaling, so the scales below
  // are factors of that size: from 1 it pulses to 1.5 unless told otherwise.
  const auto image = XUI::CreateImageViewScale9(
      node->getContentCenter() + options.offset, {size.width + options.grow.width, size.height + options.grow.height},
      options.res_path.empty() ? ResPath::GetCommon("img9_109") : options.res_path);
  if (options.color) image->setColor(*options.color);
  const float from = options.init_size_scale;
  node->attachment<Marks>().rect_effect =
      AddPulse(*node, image, from, options.act_size_scale.value_or(from * 1.5f), options.time);
}

void UiInstanceMgr::DelRectEffect(const NodePtr& node) { RemoveMark(node, &Marks::rect_effect); }

void UiInstanceMgr::ShowGuideArrow(const NodePtr& node, const GuideMarkOptions& options) {
  // A null node ends here as well, and RemoveMark ignores it.
  if (!node || options.is_remove) return RemoveMark(node, &Marks::arrow_root);
  WeakNode<>& root = node->attachment<Marks>().arrow_root;
  // The arrow is built once and later calls move and aim it again. A new zorder therefore takes
  // effect only after the arrow has been removed.
  if (!root) root = node->addChild(MakeArrow(), options.zorder, options.zorder);
  root->setPosition(options.position);
  AimArrow(*root.lock(), options.dir, options.word);
}

void UiInstanceMgr::ShowGuideLightCircle(const NodePtr& node, const GuideMarkOptions& options) {
  if (!node || options.is_remove) return RemoveMark(node, &Marks::guide_light_circle);
  WeakNode<>& ring = node->attachment<Marks>().guide_light_circle;
  if (!ring) {
    ring = node->addChild(XUI::CreateImageView({}, ResPath::GetCommon(kRingImage)), options.zorder, options.zorder);
    // A round starts at full size and opacity, shrinks to half in 0.4 seconds while the fade ends
    // after 0.3, then rests for 0.3: 0.7 seconds in all.
    ring->runAction(RepeatForever(Sequence(Reset(1), Spawn(ScaleTo(0.4, 0.5), FadeOut(0.3)), Delay(0.3))));
  }
  ring->setPosition(options.position);
}

// --- Pieces

std::unique_ptr<ZhanDouLiUi> UiInstanceMgr::CreateZhanDouLiUi(Vec2 at, Size size, const NodePtr& parent, int zorder) {
  const auto [w, h] = size;
  const auto view = XUI::CreateLayout(at, size);
  if (parent) parent->addChild(view, zorder, zorder);

  auto panel = std::make_unique<ZhanDouLiUi>();
  panel->view = view;
  const auto backdrop =
      view->addChild(XUI::CreateImageView(size.Center(), ResPath::GetBigPainting("role_cap_bg", true)), 1);
  const Size natural = backdrop->getContentSize();
  // The painting is stretched on each axis by itself. A 200 by 100 picture in a 300 by 50 panel
  // gets the scales 1.5 and 0.5, and the flame below follows them with 1.8 and 0.45.
  backdrop->setScale(w / std::max(natural.width, 1.f), h / std::max(natural.height, 1.f));
  panel->bg_img = backdrop;
  panel->fire_effect = RenderUnit::CreateEffect(kFireEffect, view, {.position = Vec2(w / 2 + 10, h / 2), .zorder = 30});
  panel->fire_effect->setScale(1.2f * backdrop->getScaleX(), 0.9f * backdrop->getScaleY());
  // The layers from back to front are painting 1, flame 30, frame 40, number 50 and word 60, so
  // the frame covers the flame's edges and the figures stay readable.
  panel->img_frame =
      view->addChild(XUI::CreateImageViewScale9(size.Center(), size, ResPath::GetCommon("img9_141")), 40);
  panel->word_zhanli = view->addChild(XUI::CreateImageView({62, h * 2 / 3}, ResPath::GetMainui("word_zhanli")), 60);

  panel->number_bar.Create({w / 3, h / 10}, {1, 40}, ResPath::GetMainui("num_"));
  panel->number_bar.SetSpace(-2);
  view->addChild(panel->number_bar.GetView(), 50);
  return panel;
}

std::unique_ptr<StarsUi> UiInstanceMgr::CreateStarsUi(const StarsOptions& options) {
  constexpr float kStar = 30;
  constexpr float kMargin = 10;
  const float pitch = kStar + options.interval_x;
  // The gap after the last star is taken off again. Five stars with an interval of 5 have a pitch
  // of 35 and a width of 20 + 175 - 5 = 190, with centres from 25 to 165.
  const auto view =
      XUI::CreateLayout(options.position, {2 * kMargin + pitch * options.star_num - options.interval_x, kStar});
  if (options.parent) options.parent->addChild(view, options.zorder, options.zorder);

  auto stars = std::make_unique<StarsUi>();
  stars->view = view;
  stars->star_num = options.star_num;
  for (int i = 0; i < options.star_num; ++i) {
    const Vec2 at = {kMargin + kStar / 2 + i * pitch, kStar / 2};
    // A grey star and its lit effect are added in the same round, so both lists have the same
    // length and SetStarActNum can use one index for both.
    stars->gray_star_list.push_back(view->addChild(XUI::CreateImageView(at, ResPath::GetCommon("star_1_lock"))));
    const auto lit = RenderUnit::CreateEffect(kStarEffect, view, {.position = at + Vec2(0, 0.5)});
    lit->setScale(1.15);
    stars->star_effect_list.push_back(lit);
  }
  stars->SetStarActNum(0);
  return stars;
}

// One of each pair is shown: with 3 of 5 the first three are lit and the last two grey. Numbers
// below zero or above the count simply give all grey or all lit.
void StarsUi::SetStarActNum(int lit) {
  for (int i = 0; i < std::ssize(gray_star_list); ++i) {
    star_effect_list[i]->setVisible(i < lit);
    gray_star_list[i]->setVisible(i >= lit);
  }
}

// The click handler keeps a reference to the view definition, which must therefore outlive the
// icon.
NodePtr UiInstanceMgr::AddIconToOpenView(Vec2 at, std::string_view icon_id, ViewNode& view_def) {
  const auto layout = XUI::CreateLayout(at, {100, 100});
  layout->setName(view_def.link);
  // The pictures stand on the layout's origin, its lower left corner.
  const auto add = [&](const std::string& image, float dy, int zorder) {
    return layout->addChild(XUI::CreateImageView({0, dy}, ResPath::GetMainui(image)), zorder);
  };
  add("icon_bg", 0, 1);
  XUI::AddClickEventListener(
      add(Format("icon_%s_img", icon_id), 0, 2), [&view_def] { view_def.Open(); }, true);
  add(Format("icon_%s_word", icon_id), -35, 3);
  return layout;
}

// It looks again each second while the cool-down runs, once when the main role's information first comes, and at
// once when the cool-down changes.
std::shared_ptr<XRichText> UiInstanceMgr::CreateDierrfreshcdView(Vec2 at, Size size, const NodePtr& parent,
                                                                 int zorder) {
  const auto label = XUI::CreateRichText(at, size);
  if (parent) parent->addChild(label, zorder);
  // The handlers are stored with the label itself, so they hold it weakly. A strong pointer would
  // let the label keep itself alive.
  const auto refresh = [weak = WeakNode<XRichText>(label)] { ShowReviveCoolDown(weak.lock()); };
  label->attachment<ReviveRefresh>().role_info =
      GlobalEventSystem().Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [weak = WeakNode<XRichText>(label)] {
        const auto shown = weak.lock();
        if (!shown) return;
        ShowReviveCoolDown(shown);
        // The first arrival is enough, so the binding is dropped. This stays the last step because
        // it cancels the very handler that is running.
        shown->attachment<ReviveRefresh>().role_info.Cancel();
      });
  label->hold(RoleData::Instance().AddEventListener(RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_DIERRFRESHCD), refresh));
  // The label is filled at once, without waiting for an event, in case the cool-down is already
  // known.
  refresh();
  return label;
}

// No list at all shows the maximum tip, and a style other than ROLE_ATTR empties the text, so an
// old value does not stay on the screen.
void UiInstanceMgr::FlushAttr(const std::shared_ptr<XRichText>& rich, const AttrList* attrs, ATTR_STYLE style) {
  if (!attrs) return FlushAttr(rich, Language::Dialogs::MaxTip);
  if (style != ATTR_STYLE::ROLE_ATTR) return FlushAttr(rich, "");
  FlushAttr(rich, RoleData::FormatAttrContent(*attrs, {COLORSTR::OLIVE, COLORSTR::OLIVE}));
}

void UiInstanceMgr::FlushAttr(const std::shared_ptr<XRichText>& rich, std::string_view markup) {
  RichTextUtil::ParseRichText(rich, markup, RichTextUtil::kFontSize, COLOR3B::OLIVE);
}

}  // namespace tavo
