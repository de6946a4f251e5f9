/*
 * Builds a question from plain coloured boxes and text: a shade over the whole screen, a panel on
 * it, and in the panel the message, a title bar and one or two buttons. The message is measured
 * first, because the panel's height and the places of its parts follow from it. A click passes the
 * name of the choice to the caller's function and takes the shade away, and the rest of the dialog
 * with it.
 */
#include "host/system_dialog.h"

#include <vector>

#include "base/value.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_text.h"

namespace tavo {
namespace {

// Above the game's own groups, which it clears and hides as it likes.
constexpr int kGroup = GRQ_UI_UP + 10;
constexpr float kWidth = 520;
constexpr float kMargin = 28;
constexpr float kTitleHeight = 64;
constexpr Size kButtonSize = {170, 56};

// The anchor is put in the middle, so `center` is where the middle of the box lies in the parent's
// coordinates.
std::shared_ptr<XLayout> AddBox(Node& parent, Size size, Vec2 center, Color3B color) {
  const auto box = parent.addChild(XLayout::create(size.width, size.height));
  box->setAnchorPoint(0.5f, 0.5f);
  box->setPosition(center);
  box->setBackGroundColor(color);
  return box;
}

void AddCaption(Node& box, std::string text, int font_size) {
  const auto label = box.addChild(XText::create(std::move(text), font_size));
  label->setColor({245, 225, 170});
  label->setPosition(box.getContentCenter());
}

}  // namespace

void ShowSystemDialog(const Value& params, std::function<void(const std::string&)> answer) {
  Director& director = Director::getInstance();
  const Size screen = director.getWinSize();
  // Only one dialog's answer is waited for, so a new one takes the place of the last.
  const NodePtr group = director.getScene().getRenderGroup(kGroup);
  group->removeAllChildren();
  const auto shade = AddBox(*group, screen, screen.Center(), {0, 0, 0});
  shade->setBackGroundColorOpacity(160);
  shade->setTouchEnabled(true);

  const auto message = XText::create(params["message"].AsString(), 24, {kWidth - 2 * kMargin, 0});
  // The button row with a margin below and above it: 56 + 2 * 28 = 112. A message 60 high then
  // makes a panel of 112 + 88 + 28 + 64 = 292.
  const float message_bottom = kButtonSize.height + 2 * kMargin;
  const float message_height = message->getTextSize().height + kMargin;
  const float height = message_bottom + message_height + kMargin + kTitleHeight;
  const auto panel = AddBox(*shade, {kWidth, height}, screen.Center(), {44, 36, 28});
  panel->addChild(message)->setPosition(kWidth / 2, message_bottom + message_height / 2);
  const auto title = AddBox(*panel, {kWidth, kTitleHeight}, {kWidth / 2, height - kTitleHeight / 2}, {70, 54, 36});
  AddCaption(*title, params["title"].AsString(), 28);

  // The order here is the order from left to right.
  std::vector<std::string> choices = {"negative", "positive"};
  std::erase_if(choices, [&](const std::string& choice) { return params[choice].AsString().empty(); });
  // A dialog without buttons could never be closed.
  if (choices.empty()) choices = {"positive"};
  // Each button is centred in an equal share of the width: two stand at x = 130 and 390, a single
  // one at 260.
  const float pitch = kWidth / static_cast<float>(choices.size());
  Vec2 center = {pitch / 2, kMargin + kButtonSize.height / 2};
  for (const std::string& choice : choices) {
    const auto button = AddBox(*panel, kButtonSize, center, {112, 82, 42});
    AddCaption(*button, params[choice].AsString("确定"), 24);
    button->setName("dialog_" + choice);
    button->setTouchEnabled(true);
    button->setIsHittedScale(true);
    button->addClickEventListener([dialog = shade.get(), answer, choice] {
      answer(choice);
      dialog->removeFromParent();
    });
    center.x += pitch;
  }
}

}  // namespace tavo
