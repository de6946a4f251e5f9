// The part of CommonDataManager that writes into nodes.
#include <cmath>

#include "base/format.h"
#include "base/text.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_struct.h"

namespace tavo::CommonDataManager {
namespace {

// The key is the middle of the node names: "hp" reaches lbl_hp_val, lbl_hp_add and img_hp_add.
// Renaming a key cuts the row off from its layout. Movement speed is absent because its text comes
// from a separate percentage.
constexpr std::pair<const char*, double Attribute::*> attrview_t[] = {
    {"hp", &Attribute::max_hp},
    {"gongji", &Attribute::gong_ji},
    {"fangyu", &Attribute::fang_yu},
    {"mingzhong", &Attribute::ming_zhong},
    {"shanbi", &Attribute::shan_bi},
    {"baoji", &Attribute::bao_ji},
    {"jianren", &Attribute::jian_ren},
    {"fujiashanghai", &Attribute::fujia_shanghai},
    {"dikangshanghai", &Attribute::dikang_shanghai},
};

// Halves go up, also below zero: 2.5 becomes 3 and -2.5 becomes -2.
std::string Rounded(double value) { return NumberText(std::floor(value + 0.5)); }

void ShowValue(Node& root, const char* key, std::string text) {
  // A label that the layout lacks is skipped, so a view may show just some of the attributes.
  if (const auto label = root.findByName<XText>(Format("lbl_%s_val", key))) label->setString(std::move(text));
}

void ShowGain(Node& root, const char* key, double gain, std::string text) {
  const auto label = root.findByName<XText>(Format("lbl_%s_add", key));
  // Without the label the arrow is not touched either and keeps its state.
  if (!label) return;
  label->setString(std::move(text));
  // Set both ways, so a view that is filled again shows a row that an earlier record had hidden.
  label->setVisible(gain != 0);
  if (const auto arrow = root.findByName<Node>(Format("img_%s_add", key))) arrow->setVisible(gain != 0);
}

}  // namespace

void FlushAttrView(Node& root, const Attribute& record, std::optional<double> speed_percent) {
  for (const auto& [key, field] : attrview_t) ShowValue(root, key, Rounded(record.*field));
  // With no percentage given, the speed label keeps its former text.
  if (speed_percent) ShowValue(root, "movespeed", "+" + NumberText(*speed_percent) + "%");
}

void FlushNextAttrView(Node& root, const Attribute& record, std::optional<double> speed_percent) {
  for (const auto& [key, field] : attrview_t) ShowGain(root, key, record.*field, "+" + Rounded(record.*field));
  // The record's move_speed decides whether the row shows, while the text comes from the
  // percentage; a record with speed 0 hides the row whatever the percentage.
  if (speed_percent) ShowGain(root, "movespeed", record.move_speed, "+" + NumberText(*speed_percent) + "%");
}

void FlushArrowsNextAttrView(Node& root, const Attribute& record, std::optional<double> speed_percent) {
  // Unlike FlushNextAttrView, this writes the value without a plus sign and without rounding.
  for (const auto& [key, field] : attrview_t) ShowGain(root, key, record.*field, NumberText(record.*field));
  if (speed_percent) ShowGain(root, "movespeed", record.move_speed, NumberText(*speed_percent) + "%");
}

void SetUiLabelAtlasImage(std::string_view text, XRichText& rich, const DigitImages& digits, bool append) {
  if (!append) rich.removeAllElements();
  const std::vector<std::string> paths = GetPathList(text, digits);
  const size_t first = digits.lead.empty() ? 0 : 1;
  // With a lead, a trail and the text "12" there are four paths; first is 1 and end is 3, so just
  // the two digits are spaced. GetPathList adds the trail whenever it is set, so the subtraction
  // cannot go below zero.
  const size_t end = paths.size() - (digits.trail.empty() ? 0 : 1);
  for (size_t i = 0; i < paths.size(); ++i) {
    if (digits.space == 0 || i < first || i >= end) {
      rich.pushBackImage(paths[i]);
      continue;
    }
    // The room is narrower than the picture by as much as the set is drawn closer: the digit overhangs it on both
    // sides, as it lies over its neighbours in a number bar.
    const auto image = XImage::create(paths[i]);
    const Size own = image->getContentSize();
    const NodePtr room = Node::create();
    // A picture 30 wide with a space of -6 gets a room of 24 and overhangs by 3 on each side. The
    // floor of 0 keeps a large negative space from giving a negative width.
    room->setContentSize({std::max(own.width + digits.space, 0.0f), own.height});
    image->setPosition(room->getContentCenter());
    room->addChild(image);
    rich.pushBackElement(XRichElementCustom{room});
  }
}

std::shared_ptr<XRichText> CreateLabelAtlasImage(std::string_view text) {
  auto rich = XRichText::create();
  rich->setHorizontalAlignment(RichHAlignment::HA_CENTER);
  rich->setVerticalAlignment(RichVAlignment::VA_CENTER);
  rich->setIgnoreSize(true);
  // The default digit set applies here; callers who need another fill the returned text again
  // through SetUiLabelAtlasImage.
  SetUiLabelAtlasImage(text, *rich, {});
  return rich;
}

}  // namespace tavo::CommonDataManager
