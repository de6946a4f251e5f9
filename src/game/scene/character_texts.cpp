/*
 * Shows a character's spoken lines and fight words as nodes attached to its model. Spoken lines
 * wait in a queue from which Update takes one at a time, while a fight word starts to move as soon
 * as it is added. Word images are used again once the stack is full, so each is reset before it is
 * animated.
 */
#include "game/scene/character_texts.h"

#include "game/scene/draw_obj.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr double kLineSeconds = 3;

constexpr size_t kMaxWords = 5;
constexpr Vec2 kWordStart{-96, 110};
constexpr Vec2 kWordRise{0, 40};

}  // namespace

TalkBubble::TalkBubble(DrawObj& model, float head_height) : root_(Node::create()) {
  background_ = XUI::CreateImageViewScale9({}, {1, 1}, ResPath::GetCommon("bg_171"), {50, 30, 15, 30});
  XUI::Align(root_->addChild(background_, 1), XUI::LEFT_BOTTOM, Vec2(-37, 0));
  text_ = root_->addChild(XUI::CreateRichText({-27, 45}, {1, 1}, true), 10);
  model.AttachNode(root_, Vec2(0, head_height + 50), GRQ_SCENE_OBJ_FIGHT_TEXT, InnerLayerType::Talk, true);
  root_->setVisible(false);
}

void TalkBubble::Update(double now) {
  // A line shown at second 10 stays through second 13. A hidden bubble skips the wait, so a first
  // line appears at the next update.
  if (root_->isVisible() && now - show_talk_time_ <= kLineSeconds) return;
  root_->setVisible(!talk_list_.empty());
  if (talk_list_.empty()) return;

  RichTextUtil::ParseRichText(text_, talk_list_.front());
  talk_list_.pop_front();
  background_->setContentWH(text_->getInnerContainerSize().width + 20, 60);
  show_talk_time_ = now;
}

FloatingFightText::FloatingFightText(DrawObj& model) : img_type_(XUI::CreateImageView({})) {
  model.AttachNode(img_type_, {}, GRQ_SCENE_OBJ_FIGHT_TEXT, 1);
}

void FloatingFightText::SetInfo(const std::string& word) {
  // A reused image may still be rising or fading, and those actions would carry over to the new
  // word.
  img_type_->stopAllActions();
  img_type_->setVisible(true);
  img_type_->setOpacity(255);
  img_type_->setPosition(kWordStart);
  img_type_->loadTexture(ResPath::GetFightResPath(word));
}

void FloatingFightText::RunDisappear() { img_type_->runAction(Sequence(Delay(2.5), FadeOut(0.5), HideSelf())); }

void FloatingFightText::Float() { img_type_->runAction(MoveBy(0.5, kWordRise)); }

void FloatingAttrTexts::Add(const std::string& word) {
  std::unique_ptr<FloatingFightText> text;
  if (float_attr_txt_list_.size() < kMaxWords) {
    text = std::make_unique<FloatingFightText>(model_);
  } else {
    text = std::move(float_attr_txt_list_.front());
    float_attr_txt_list_.pop_front();
  }
  text->SetInfo(word);
  text->RunDisappear();
  float_attr_txt_list_.push_back(std::move(text));
  // Includes the new word, which rises from 110 to 150 while the one before it goes on to 190.
  for (const auto& each : float_attr_txt_list_) each->Float();
}

}  // namespace tavo
