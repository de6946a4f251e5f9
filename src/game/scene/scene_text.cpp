/*
 * Builds the sliding notices and the two counters out of picture sprites and lets the engine's
 * actions run them to their end. A counter is one UI node whose action sequence counts up, waits
 * and removes the node, after which an effect flies to the HUD. The weak members tell whether a
 * counter of either kind is still there; a value that arrives meanwhile is recorded but starts no
 * second one.
 */
#include "game/scene/scene_text.h"

#include <utility>

#include "core/render_unit.h"
#include "engine/sprite.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/node_name.h"

namespace tavo {
namespace {

constexpr double kTickSeconds = 0.07;
constexpr int kTicks = 10;
constexpr int kCapabilityGlowEffect = 136;
constexpr char kCapabilityDigits[] = "zdl_y_";

NodePtr AddWord(Node& parent, std::string_view picture, Vec2 position) {
  const NodePtr word = parent.addChild(Sprite::create(ResPath::GetScene(picture)));
  word->setPosition(position);
  return word;
}

NodePtr AddHolder(Node& parent, Vec2 position) {
  const NodePtr holder = parent.addChild(Node::create());
  holder->setPosition(position);
  return holder;
}

NodePtr CreateCounterNode(const char* name, Vec2 position) {
  const NodePtr node = HandleRenderUnit().AddUi(Node::create(), COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
  node->setName(name);
  node->setPosition(position);
  return node;
}

// Answers how far the last digit is from the first, which is at the holder's position.
float DrawDigits(Node& holder, const std::string& prefix, int64_t value, float spacing, float scale = 1) {
  holder.removeAllChildren();
  // One step to the left, as the loop moves before it places: 345 at a spacing of 25 puts digits
  // at 0, 25 and 50, and 50 is returned.
  float x = -spacing;
  for (const char digit : std::to_string(std::max<int64_t>(value, 0))) {
    AddWord(holder, prefix + digit, {x += spacing, 0})->setScale(scale);
  }
  return x;
}

// Their holder is level with the foot of the label.
void DrawStandingDigits(Node& holder, int64_t capability, float spacing) {
  DrawDigits(holder, kCapabilityDigits, capability, spacing);
  for (const NodePtr& digit : holder.getChildren()) digit->setAnchorPoint(0.5f, 0);
}

// Shows a higher value every tick, and ends one tick after it has shown `to`.
Action CountUp(int64_t from, int64_t to, const std::function<void(int64_t)>& show) {
  // Rounded up, so that a small rise still moves: from 0 to 3 the step is 1, and 1, 2 and 3 are
  // shown.
  const int64_t step = (to - from + kTicks - 1) / kTicks;
  std::vector<Action> ticks{Delay(kTickSeconds)};
  for (int64_t value = from, tick = 1; value != to; ++tick) {
    // The ninth tick takes `to` itself, which ends the loop whatever the step leaves over: 0 to
    // 100 shows 10, 20 and so on to 80, then 100.
    value = tick == kTicks - 1 ? to : value + step;
    ticks.push_back(Sequence(Call([show, value] { show(value); }), Delay(kTickSeconds)));
  }
  return Sequence(std::move(ticks));
}

Action FlyToHud(const char* node_name, Vec2 from) {
  // The call holds only the name and the position, so it needs nothing of the removed node.
  return Sequence(RemoveSelf(), Call([=] { BagCtrl::Instance().StartFlyEff(node_name, from); }));
}

void RaiseGain(Node& counter, int64_t gain, double seconds) {
  const NodePtr line = AddHolder(counter, {110, 40});
  AddWord(*line, "zdl_symbol", {30, 0});
  line->addChild(Sprite::create(ResPath::GetCommon("uparrow_green2")))->setPosition(-20, 0);
  DrawDigits(*AddHolder(*line, {65, 0}), kCapabilityDigits, gain, 25, 0.8f);
  line->runAction(MoveTo(seconds, {110, 90}));
}

}  // namespace

void SceneText::CreateRemind(std::string_view picture) {
  const auto notice = Sprite::create(ResPath::GetFightResPath(picture));
  if (!notice->getSpriteFrame()) return;
  HandleRenderUnit().AddUi(notice, -1)->setPosition(HandleRenderUnit().GetWidth() * 3 / 4, 220);
  notice->runAction(Sequence(MoveBy(1, {-150, 0}), RemoveSelf()));
}

void SceneText::PlayCapabilityChangeEffect(int64_t capability) {
  constexpr double kRiseSeconds = 1.5;
  // Done before the early return, so that the baseline also follows falls and rises that are not
  // shown.
  const int64_t old = std::exchange(old_role_capability, capability);
  if (capability <= old || capability_node_) return;

  const Vec2 position(150, HandleRenderUnit().GetHeight() * 4 / 11);
  const NodePtr node = CreateCounterNode("capability_counter", position);
  capability_node_ = node;
  AddWord(*node, "zhandouli", {20, 0});
  RenderUnit::CreateEffect(kCapabilityGlowEffect, node, {.position = Vec2(267, 7), .zorder = -1})
      ->setScale(1.5f, 1.65f);
  Node* const digits = AddHolder(*node, {140, -20}).get();
  DrawStandingDigits(*digits, old, 25);

  // The bare pointer lasts as long as it is used: the digits are a child of the node that runs
  // this action.
  const auto show = [digits](int64_t value) { DrawStandingDigits(*digits, value, 32); };
  const auto show_gain = [counter = node.get(), gain = capability - old] { RaiseGain(*counter, gain, kRiseSeconds); };
  node->runAction(Sequence(CountUp(old, capability, show), Call(show_gain), Delay(kRiseSeconds),
                           FlyToHud(MainUiNodeName::HeadbarCap, position)));
}

void SceneText::PlayExpChangeEffect(int64_t gain) {
  old_role_exp = gain;
  if (gain <= 0 || exp_node_) return;

  const Size screen = HandleRenderUnit().GetSize();
  const Vec2 position(screen.width / 3, screen.height * 8 / 11);
  const NodePtr node = CreateCounterNode("exp_counter", position);
  exp_node_ = node;
  AddWord(*node, "exp", {});
  Node* const sign = AddWord(*node, "exp_symbol", {0, -40}).get();
  Node* const digits = AddHolder(*node, {0, -40}).get();

  const auto show = [sign, digits](int64_t value) {
    // Centres the number: three digits span 50, so they start at -25 and the sign stands at -55.
    const float left = -DrawDigits(*digits, "exp_g_", value, 25) / 2;
    digits->setPositionX(left);
    sign->setPositionX(left - 30);
  };
  // The first tick comes only after a delay, so without this the counter would open with no
  // digits.
  show(0);
  node->runAction(
      Sequence(CountUp(0, gain, show), Delay(1), FlyToHud(MainUiNodeName::RoleExp, {screen.width / 2, position.y})));
}

}  // namespace tavo
