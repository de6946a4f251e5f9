/*
 * Shows item texts inside scroll boxes that are built once and refilled at each flush. A part
 * calls CreateBox in CreateChild; OnFlush then parses the new text into text_ and calls FitBox,
 * which measures it and sizes the box. The order matters, because the height is known only once
 * the text is in place. Positions count upwards from the part's bottom edge, and content_height_
 * tells how much room the part takes.
 */
#include "game/tip/tip_sub_desc.h"

#include "base/format.h"
#include "base/lookup.h"
#include "config/item_config.h"
#include "config/item_display_cfg.h"
#include "config/tip_cfg.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/tip/tip_part_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr ItemType kCuttingSkill{1002};

}  // namespace

void TipSubText::CreateBox(float indent, float text_width, float line_space) {
  box_ = view_->addChild(XUI::CreateScrollView({}, {}), 2);
  box_->setName("scroll_desc");
  box_->setAnchorPoint(XUI::LEFT_TOP);
  box_->setBounceEnabled(true);
  box_->setScrollBarEnabled(true);
  text_ = box_->addChild(CreateTipText({indent, 0}, text_width));
  text_->setVerticalSpace(line_space);
}

float TipSubText::TextHeight() const { return text_->getInnerContainerSize().height; }

// The inner container is never lower than the box, so a short text still starts at the box's top
// edge. With a height of 70, a text of 40 gives inner 70 and nothing to scroll, while a text of
// 120 gives inner 120 and 50 to scroll.
void TipSubText::FitBox(float top, float height) {
  const float inner = std::max(TextHeight(), height);
  box_->setPosition({0, top});
  box_->setContentSize({kTipWidth, height});
  box_->setInnerContainerSize({kTipWidth, inner});
  text_->setPositionY(inner);
  box_->jumpToTop();
}

// The line is centred across the tip. The anchor decides whether y is its upper edge or its
// middle.
NodePtr TipSubText::AddSeparator(Vec2 anchor, float y) {
  const NodePtr line = view_->addChild(XUI::CreateImageView({kTipWidth / 2, y}, ResPath::GetCommon("line_05")));
  line->setAnchorPoint(anchor);
  return line;
}

void TipSubDesc::CreateChild() {
  // The height is fixed: OnFlush puts the box between 16 and 86, and the separator hangs from 94.
  // Change these numbers together.
  content_height_ = 94;
  CreateBox(30, 428, 6);
  AddSeparator(XUI::CENTER_TOP, content_height_);
}

void TipSubDesc::OnFlush() {
  RichTextUtil::ParseRichText(text_.get(), item_cfg().desc, 19);
  FitBox(86, 70);
  // The text is filled in even for a type that the config hides; only the visibility differs.
  SetShown(!Config(TIP_SHOW_TYPE_CFG).IS_NOT_SHOW_DESC.contains(item_cfg().type));
}

void TipSubSkillDesc::CreateChild() {
  content_height_ = 110;
  CreateBox(114, 350, 6);
  AddSeparator(XUI::CENTER_TOP, content_height_);
  icon_ = view_->addChild(XUI::CreateImageView({64, 60}), 2);
  view_->addChild(XUI::CreateImageView({64, 60}, ResPath::GetCommon("cell_100")), 1);
}

void TipSubSkillDesc::OnFlush() {
  // The skill is looked up by the item's own id. Without a row the part hides and returns early,
  // leaving the old text and icon in place unseen.
  const VirtualSkill* skill = FindIn(Config(VirtualSkillCfg), data_.item_id);
  SetShown(skill != nullptr);
  if (!skill) return;

  const auto text = text_.get();
  // This call runs even for an empty name, as it starts the text anew and the loop below only
  // appends to it. The line break belongs to the name, so a nameless skill gets no blank first
  // line.
  RichTextUtil::ParseRichText(text, skill->name.empty() ? "" : skill->name + "\n", 22, COLOR3B::PURPLE2);
  for (const auto& piece : RichTextUtil::Parse2Table(CommonDataManager::ParseGameName(skill->desc))) {
    if (const Mark* mark = std::get_if<Mark>(&piece)) {
      RichTextUtil::ParseMark(text, *mark, 19, COLOR3B::PURPLE2);
    } else {
      RichTextUtil::AddText(text, std::get<std::string>(piece), 19, COLOR3B::PURPLE2);
    }
  }
  FitBox(102, 86);
  icon_->loadTexture(ResPath::GetItem(skill->icon));
}

void TipSubItemDesc::CreateChild() {
  CreateBox(30, 430, 2);
  title_ = AddRichText({}, 200);
  ShowTipHeading(title_.get(), Language::Tip::ItemContent, 22);
  separator_ = AddSeparator(XUI::CENTER, 0);
}

// Lays the part out from the bottom up, as the text's height decides everything above it. A text
// of 200 gives a box with its top at 216, the title at 259, the separator at 284 and a content
// height of 294. A text of 40 is raised to a box of 86, and one of 900 is cut to 533 and scrolls.
void TipSubItemDesc::OnFlush() {
  constexpr float kMargin = 25;
  constexpr float kLeastBox = 86;
  constexpr float kMostBox = 533;  // What the screen leaves under the header.

  RichTextUtil::ParseRichText(text_.get(), GetDesc());
  const float box = std::clamp(TextHeight(), kLeastBox, kMostBox);
  FitBox(box + 16, box);
  const float title_y = kMargin + box + 34;
  // The heading hangs from its top: it stands on its line with its lower left corner there.
  title_->setPosition({24, title_y + title_->getInnerContainerSize().height});
  separator_->setPositionY(title_y + kMargin);
  content_height_ = title_y + kMargin + 10;
}

// A cutting skill's description is a format with two places, filled from the row for the virtual
// type and then the virtual level. If either lookup fails, both places show a question mark; a row
// without a second value leaves that place empty.
std::string TipSubItemDesc::GetDesc() const {
  const ItemConfig& config = item_cfg();
  if (config.type != kCuttingSkill) return config.desc;
  const auto* levels = FindIn(Config(ClientQieGeSkillCfg), handle_param_t_.virtual_type);
  const QieGeSkillValues* row = levels ? FindIn(*levels, handle_param_t_.virtual_level) : nullptr;
  return row ? Format(config.desc, row->value1, row->value2.value_or("")) : Format(config.desc, "?", "?");
}

}  // namespace tavo
