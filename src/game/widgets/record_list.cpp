/*
 * Turns record text into rows of rich text. SetText parses it by the options that Create stored,
 * so Create comes first; SetRecords then makes one markup string of each record, and RecordRender
 * lays that out and sets the row's height from it.
 */
#include "game/widgets/record_list.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "engine/widgets/x_rich_text.h"
#include "game/role/role_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {

// A field that is no number reads 0, just as an absent one does.
int64_t RecordRow::Int(size_t i) const { return ToInt64(Field(i)).value_or(0); }

std::vector<RecordRow> ParseRecords(std::string_view text, const RecordTextOptions& options) {
  std::vector<RecordRow> records;
  for (const std::string& entry : Split(text, options.entry_separator)) {
    if (!entry.empty()) records.push_back({Split(entry, options.field_separator)});
  }
  // The text runs from oldest to newest, so "a#5;b#7;" gives the row b, 7 and then a, 5.
  if (options.newest_first) std::ranges::reverse(records);
  return records;
}

void RecordRender::OnFlush(const std::string& markup) {
  // Without the test of rich_, a first markup of "" would equal the initial shown_ and the node
  // would not be built.
  if (rich_ && markup == shown_) return;
  shown_ = markup;
  if (!rich_) {
    rich_ = XRichText::create();
    rich_->setAnchorPoint({0, 1});
    rich_->setContentSize({width_, 0});
    GetView()->addChild(rich_);
  }
  RichTextUtil::ParseRichText(rich_, markup, font_size_, color_);
  // Measured only after parsing, since the height depends on the new text.
  const float height = std::max(min_height_, rich_->getInnerContainerSize().height);
  rich_->setContentSize({width_, height});
  // The anchor is the top left corner, so y = height hangs the text from the row's top: text 20
  // high in a row with a minimum of 24 starts at 24.
  rich_->setPosition({0, height});
  SetContentSize({width_, height});
}

void RecordList::Create(const Placeholder& spot, RecordListOptions options) {
  options_ = std::move(options);
  width_ = spot.w;
  list_.Create(spot,
               {.interval = options_.interval,
                .gravity = ListViewGravity::Left,
                .jump = options_.follow_end ? std::optional(JumpDirection::Bottom) : std::nullopt},
               [this] {
                 return std::make_unique<RecordRender>(width_, options_.min_height, options_.font_size, options_.color);
               });
  list_.SetIsUseStepCalc(false);
  if (!options_.empty_text.empty() && spot.parent) {
    empty_ = XUI::CreateText({}, {spot.w, 0}, TextHAlignment::Center, options_.empty_text, options_.font_size,
                             options_.color);
    empty_->setName("lbl_no_record");
    spot.Add(empty_, spot.zorder + 1);
  }
}

void RecordList::SetRecords(std::vector<RecordRow> records) {
  records_ = std::move(records);
  std::vector<std::string> rows;
  rows.reserve(records_.size());
  for (const RecordRow& record : records_) {
    // The formatter's result is used as markup unchanged, so it has to make server text plain
    // itself; the fallback below does that for each field.
    if (formatter_) {
      rows.push_back(formatter_(record));
      continue;
    }
    std::vector<std::string> plain;
    for (const std::string& field : record.fields) plain.push_back(RichTextUtil::Plain(field));
    rows.push_back(Join(plain, " "));
  }
  // Asked before the next line moves rows away.
  if (empty_) empty_->setVisible(rows.empty());
  list_.SetDataList(std::move(rows));
  if (!options_.follow_end) list_.JumpToTop(true);
}

bool RecordList::IsOwnName(std::string_view name) {
  // Without role data no name counts as the main role's own, and an empty name never does.
  const RoleData* role = RoleData::Find();
  return role && !name.empty() && role->GetRoleName() == name;
}

std::string RecordList::NameMark(std::string_view name, std::optional<int64_t> role_id, std::string_view own,
                                 std::string_view other, bool brackets) {
  const std::string color(IsOwnName(name) ? own : other);
  const std::string shown = RichTextUtil::Plain(name);
  // Another player "abc" gives {color;ffff00;abc}, or {rolename;ffff00;abc;7} with role id 7.
  // Brackets are separate runs around it, outside the link.
  std::string mark =
      role_id ? Format("{rolename;%s;%s;%d}", color, shown, *role_id) : Format("{color;%s;%s}", color, shown);
  return brackets ? Format("{color;%s;[}%s{color;%s;]}", color, mark, color) : mark;
}

std::string RecordList::NameMarkAndWords(std::string_view name, std::string_view words) {
  return NameMark(name) + Format("{color;%s;%s}", IsOwnName(name) ? kOwnNameColor : kOtherNameColor, words);
}

}  // namespace tavo
