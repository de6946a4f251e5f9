/*
 * Builds a centred line of rich text under a root node and fills it with a plain name, a monster's
 * name or a list of mixed pieces. SetName and SetNameList clear the line first, while SetNameType
 * appends, so a caller can put a prefix before the monster's name. Derived boards add further
 * lines to the same root through AddLine.
 */
#include "gameui/board/name_board.h"

#include "base/lookup.h"
#include "config/monster_cfg.h"
#include "core/render_unit.h"
#include "engine/sprite.h"
#include "engine/widgets/x_rich_text.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr float kEffectFrameTime = 0.15f;
constexpr float kHolderHeight = 20;

// Takes `width` in the line, whatever the size of what it holds.
XRichElementCustom Holder(NodePtr content, Vec2 position, float width) {
  NodePtr holder = Node::create();
  holder->setContentWH(width, kHolderHeight);
  holder->addChild(std::move(content))->setPosition(position);
  return {holder};
}

}  // namespace

// AddLine hangs the line on root_node_, which therefore has to stay declared before name_line_.
NameBoard::NameBoard() : root_node_(Node::create()), name_line_(AddLine(8, 0, 22)) {}

NameBoard::~NameBoard() { root_node_->removeFromParent(); }

std::shared_ptr<XRichText> NameBoard::AddLine(float y, int zorder, float height) {
  auto line = root_node_->addChild(XRichText::create(), zorder);
  line->setContentWH(200, height);
  line->setPosition(0, y);
  line->setIgnoreSize(true);
  line->setHorizontalAlignment(RichHAlignment::HA_CENTER);
  line->setVerticalAlignment(RichVAlignment::VA_CENTER);
  return line;
}

void NameBoard::AddText(XRichText& line, const std::string& text, Color3B color, int size) {
  // An empty text adds no element at all.
  if (!text.empty()) line.pushBackElement({text, {.size = size, .color = WithAlpha(color), .outline = 1}});
}

NodePtr NameBoard::CreateEffect(const BoardEffect& effect) {
  return RenderUnit::CreateAnimSprite(ResPath::GetEffectUiAnimPath(effect.effect_id), kEffectFrameTime);
}

void NameBoard::SetName(const std::string& name, Color3B color) {
  name_line_->removeAllElements();
  AddText(*name_line_, name, color);
}

void NameBoard::SetNameType(int monster_id, Color3B color) {
  const MonsterConfig* monster = FindIn(Config(StdMonster), monster_id);
  // "Wolf12" becomes "Wolf". For a name of digits alone find_last_not_of gives npos, which wraps
  // to 0 when 1 is added, so the text is empty and nothing is added.
  if (monster) AddText(*name_line_, monster->name.substr(0, monster->name.find_last_not_of("0123456789") + 1), color);
}

void NameBoard::SetNameList(const BoardLine& entries) {
  name_line_->removeAllElements();
  // Marks before the name would push it off the head that it belongs to.
  float shift = 0;
  for (const BoardEntry& entry : entries) {
    if (const auto* text = std::get_if<BoardText>(&entry)) {
      AddText(*name_line_, text->text, text->color);
    } else if (const auto* image = std::get_if<BoardImage>(&entry)) {
      name_line_->pushBackImage(image->img_path);
      shift -= shift == 0 ? 9 : 5;
    } else if (const auto* digit = std::get_if<BoardNumberImage>(&entry)) {
      name_line_->pushBackElement(Holder(Sprite::create(digit->img_num_path), {-4, 5}, 8));
    } else if (const auto* effect = std::get_if<BoardEffect>(&entry)) {
      // The effect takes up only half its width in the line.
      name_line_->pushBackElement(Holder(CreateEffect(*effect), {0, 10}, effect->size.width / 2));
    }
  }
  // Set even when the shift is 0, which undoes the shift of an earlier list.
  name_line_->setPositionX(shift);
}

// With the default offset of 15, a height of 100 puts the root at 115.
void NameBoard::SetHeight(float height) { root_node_->setPosition(0, height + off_y_); }

void NameBoard::SetVisible(bool visible) { root_node_->setVisible(visible); }

}  // namespace tavo
