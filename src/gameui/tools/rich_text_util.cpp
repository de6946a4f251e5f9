/*
 * Turns marked-up text into elements of a rich text, or into records for screens that build their
 * own controls. Scan cuts the text into plain runs and marks for both uses. To show them,
 * ParseRichText hands runs to AddText and marks to ParseMark, which looks up the rule of that name
 * and lets it append. To read them, ReadMarks picks the marks of one name out of Parse2Table's
 * pieces. Plain hides special characters before the cutting and Unescape restores them only when a
 * text is shown; restoring them earlier would turn a name into markup.
 */
#include "gameui/tools/rich_text_util.h"

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "gameui/tools/mark_writer.h"
#include "gameui/xui.h"

namespace tavo {

// A field that is present but empty answers empty, not `absent`. The view points into this mark,
// so it must not outlive it.
std::string_view Mark::Text(size_t field, std::string_view absent) const { return Has(field) ? fields[field] : absent; }

int Mark::Int(size_t field, int otherwise) const { return ToInt(Text(field)).value_or(otherwise); }

Color3B Mark::Color(size_t field) const {
  const std::string_view text = Text(field);
  // Markup comes from the server and from other players, so a bad colour is theirs: logged under the name of the
  // conversion, as bad input rather than as a failure.
  if (text.size() < 6) {
    Log("Str2C3b: markup colour \"{:.16}\" in \"{:.32}\" is not rrggbb", text, Name());
    return COLOR3B::WHITE;
  }
  // Only the length has been checked: six characters that are no hex digits reach the conversion
  // as they are.
  return Str2C3b(text.substr(text.size() - 6));
}

namespace RichTextUtil {
namespace {

constexpr int kMaxShownMarks = 256;
constexpr int kMaxReadMarks = 100;
constexpr float kPressedScale = 1.05f;

// The markup has no escape, so each character that means something in it travels as one of the code points that
// Unicode keeps for a program's own use.
constexpr std::pair<std::string_view, std::string_view> kStandIns[] = {
    {"{", "\uFDD0"}, {"}", "\uFDD1"}, {";", "\uFDD2"}, {"$", "\uFDD3"}, {"<", "\uFDD4"}, {"'", "\uFDD5"},
};
constexpr std::string_view kStandInLead = "\xEF\xB7";

// What follows the last mark allowed is left out.
std::vector<Piece> Scan(std::string_view text, int max_marks) {
  std::vector<Piece> pieces;
  // Each round takes one mark and the run before it: "a{r;1;b}c" gives "a", the mark and, in the
  // next round, "c".
  for (int marks = 0; marks < max_marks && !text.empty(); ++marks) {
    const size_t open = text.find('{');
    // The search starts at the opening brace, so a stray "}" before it stays in the plain run.
    // Without an opening brace it starts at npos and finds nothing, so one test covers both a text
    // without marks and a mark left open, whose rest is shown as it stands.
    const size_t close = text.find('}', open);
    if (close == text.npos) {
      pieces.emplace_back(std::string(text));
      break;
    }
    if (open > 0) pieces.emplace_back(std::string(text.substr(0, open)));
    pieces.emplace_back(Mark{Split(text.substr(open + 1, close - open - 1), ";")});
    text.remove_prefix(close + 1);
  }
  return pieces;
}

// The type of the records is whatever `read` answers. Plain runs and marks of other names are
// skipped, but those marks still count towards Parse2Table's limit.
template <class Read>
auto ReadMarks(std::string_view text, std::string_view name, Read read) {
  std::vector<std::invoke_result_t<Read, Mark>> records;
  for (const Piece& piece : Parse2Table(text)) {
    const Mark* mark = std::get_if<Mark>(&piece);
    if (mark && mark->Name() == name) records.push_back(read(*mark));
  }
  return records;
}

}  // namespace

std::string Plain(std::string_view name) {
  std::string text(name);
  for (const auto& [character, stand_in] : kStandIns) text = ReplaceAll(text, character, stand_in);
  return text;
}

std::string Unescape(std::string_view text) {
  std::string shown(text);
  if (!Contains(text, kStandInLead)) return shown;
  for (const auto& [character, stand_in] : kStandIns) shown = ReplaceAll(shown, stand_in, character);
  return shown;
}

// A text that may hold ";" or "}" has to go through Plain first: of "a;b" the mark would show only
// "b", as its handler takes the last field.
std::string Colored(std::string_view text, Color3B color) { return Format("{color;%s;%s}", C3b2Str(color), text); }

std::shared_ptr<XRichText> ParseRichText(std::shared_ptr<XRichText> rich, std::string_view text, int size,
                                         Color3B color, const RichTextStyle& style, const RichTextPlace& place) {
  if (!rich) {
    rich = XUI::CreateRichText(place.at.value_or(Vec2()), place.size.value_or(Size(1, 1)));
  } else {
    if (place.at) rich->setPosition(*place.at);
    if (place.size) rich->setContentSize(*place.size);
  }
  rich->removeAllElements();
  // ParseGameName gets the whole text before it is cut, so the fields of marks pass through it too
  // and whatever it puts in is read as markup.
  for (const Piece& piece : Scan(CommonDataManager::ParseGameName(text), kMaxShownMarks)) {
    if (const Mark* mark = std::get_if<Mark>(&piece)) {
      ParseMark(rich, *mark, size, color, style);
    } else {
      AddText(rich, std::get<std::string>(piece), size, color, style);
    }
  }
  return rich;
}

void ParseMark(const std::shared_ptr<XRichText>& rich, const Mark& mark, int size, Color3B color,
               const RichTextStyle& style) {
  if (!rich || mark.Name().empty()) return;
  const MarkRule* rule = FindMarkRule(mark.Name());
  // The name is cut to 64 characters in the log, and the mark leaves nothing in the text.
  if (!rule) return Log("unknown mark:{:.64}!", mark.Name());
  // The writer is a temporary and holds `rich` by reference, so a handler must not capture it for
  // a later click. A mark with too few fields is dropped without a log line.
  if (mark.fields.size() >= rule->min_fields) rule->show({rich, size, color, style}, mark);
}

void AddText(const std::shared_ptr<XRichText>& rich, std::string_view text, int size, Color3B color,
             const RichTextStyle& style) {
  XUI::RichTextAddText(rich, Unescape(text), size, color, style.opacity, style.outline_size);
}

std::shared_ptr<XText> CreateLinkText(std::string_view text, int size, Color3B color, const RichTextStyle& style,
                                      bool underline) {
  if (text.empty()) {
    ErrorLog("RichTextUtil.CreateLinkText");
    return nullptr;
  }
  auto link = XText::create(Unescape(text), size, {0, 0}, TextHAlignment::Left, TextVAlignment::Bottom);
  link->setColor(color);
  link->setOpacity(style.opacity);
  link->setUnderline(underline);
  link->enableOutline(COLOR4B::BLACK, style.outline_size);
  link->setHittedScale(kPressedScale);
  return link;
}

std::shared_ptr<XButton> CreateBtn(std::string_view text, int size, Color3B color) {
  auto button = XButton::create9Sprite(ResPath::GetCommon("img9_101"));
  button->setTitleText(Unescape(text));
  button->setTitleFontSize(size);
  button->setTitleColor(color);
  // Measured only after the text and the font size are set, since both decide it. A title of 60 x
  // 20 makes a button of 72 x 25.
  const Size title = button->getTitleLabel()->getTextSize();
  button->setContentWH(title.width + 12, title.height + 5);
  button->setHittedScale(kPressedScale);
  return button;
}

std::vector<Piece> Parse2Table(std::string_view text) {
  std::vector<Piece> pieces = Scan(text, kMaxReadMarks);
  const auto* tail = pieces.empty() ? nullptr : std::get_if<std::string>(&pieces.back());
  // Counts bytes, so a trailing line break or space goes while a Chinese character, three bytes in
  // UTF-8, stays. A text that is a single byte gives no pieces at all.
  if (tail && tail->size() == 1) pieces.pop_back();
  return pieces;
}

std::vector<BtnMark> ParseBtnTable(std::string_view text) {
  return ReadMarks(text, "btn", [](const Mark& mark) {
    return BtnMark{mark.Int(1), std::string(mark.Text(2)), std::string(mark.Text(3))};
  });
}

std::vector<CheckBoxMark> ParseCheckBoxTable(std::string_view text) {
  return ReadMarks(text, "checkbox", [](const Mark& mark) {
    return CheckBoxMark{mark.Int(1), std::string(mark.Text(2))};
  });
}

std::vector<RewardMark> ParseRewardItemTable(std::string_view text) {
  return ReadMarks(text, "reward", [](const Mark& mark) {
    // The amount alone is read as 64 bits, so it may exceed what an int holds.
    return RewardMark{mark.Int(1), mark.Int(2), ToInt64(mark.Text(3)).value_or(0)};
  });
}

// A number added here works for `openLink` marks at once, as their click goes through
// DoByLinkType.
ViewNode* GetOpenLinkCfg(int link_type) {
  switch (link_type) {
    case 170: return &ViewDef("ChargeFirst");
    case 270: return &ViewDef("Escort");
    default: return nullptr;
  }
}

void DoByLinkType(int link_type) {
  ViewNode* view = GetOpenLinkCfg(link_type);
  if (!view) return Log("请先配置 {}", link_type);
  view->Open();
}

}  // namespace RichTextUtil
}  // namespace tavo
