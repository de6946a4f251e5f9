// The parts of item tips that show a text, each in a box that scrolls when the text is long.
#pragma once

#include "game/tip/tip_sub.h"
#include "gameui/ui_nodes.h"

namespace tavo {

class XScrollView;

class TipSubText : public TipSub {
 protected:
  // The box is as wide as the tip, and the text stands `indent` into it.
  void CreateBox(float indent, float text_width, float line_space);
  float TextHeight() const;
  // Call it after changing the text. It scrolls to the top.
  void FitBox(float top, float height);
  NodePtr AddSeparator(Vec2 anchor, float y);

  NodeRef<XRichText> text_;

 private:
  NodeRef<XScrollView> box_;
};

// The description of a piece of equipment.
class TipSubDesc : public TipSubText {
 private:
  void CreateChild() override;
  void OnFlush() override;
};

// The skill that a piece of equipment grants, if it does.
class TipSubSkillDesc : public TipSubText {
 private:
  void CreateChild() override;
  void OnFlush() override;

  NodeRef<XImage> icon_;
};

// The description of any other item, under a heading. It grows with the text.
class TipSubItemDesc : public TipSubText {
 private:
  void CreateChild() override;
  void OnFlush() override;

  std::string GetDesc() const;

  NodeRef<XRichText> title_;
  NodeRef<> separator_;
};

}  // namespace tavo
