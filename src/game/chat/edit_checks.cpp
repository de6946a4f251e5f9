// ChatData's rules of composing: the recorded marks, the limits and the checks of typed text.
#include "base/format.h"
#include "base/text.h"
#include "base/utf8.h"
#include "engine/widgets/x_edit_box.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_strings.h"
#include "game/common/common_consts.h"
#include "game/common/common_strings.h"
#include "game/common/name_input.h"
#include "game/item/item_link.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/team/team_data.h"

namespace tavo {
namespace {

// Indexed by mark category in the same order as by_category in ExamineEditText; slot 0 is a
// filler, so that a category works as the index without subtracting one.
constexpr int kLimits[] = {0, CHAT_POS_MAX, CHAT_ITEM_MAX, CHAT_FACE_MAX};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What the edit box shows of a recorded mark.
std::string Visible(int category, std::string_view mark) {
  // Field 0 is the tag, so the shown parts start at 1: "{point;Plain;12;34;5}" shows as
  // "Plain(12,34)", its scene id left out, and "{face;05}" as "/05". A field that the mark lacks
  // reads as empty text.
  const std::vector<std::string> fields = ChatData::GetSplitData(mark);
  const auto field = [&](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
  switch (category) {
    case ChatData::kPointKind: return field(1) + "(" + field(2) + "," + field(3) + ")";
    case ChatData::kItemKind: return "[" + field(2) + "]";
    default: return "/" + field(1);
  }
}

// How many times it was there.
int RemoveAll(std::string& text, std::string_view part) {
  // `part` must not be empty, for an empty match would be found at the same place for ever;
  // Visible keeps this, as each of its forms has a fixed character.
  int count = 0;
  for (size_t at = text.find(part); at != text.npos; at = text.find(part, at)) {
    text.erase(at, part.size());
    ++count;
  }
  return count;
}

}  // namespace

// Without a ChatData the callers get a shared scratch set, emptied on each call, so that what they
// write is dropped and they need no null check.
ChatData::ComposeLists& ChatData::Compose() {
  if (ChatData* data = Find()) return data->compose_;
  static ComposeLists none;
  none = {};
  return none;
}

void ChatData::InsertFaceTab(std::string_view face) { Compose().face_tab.push_back(Format("{face;%s}", face)); }

void ChatData::InsertItemTab(const ItemDataWrapper& item, bool /*flag*/) {
  Compose().item_tab.push_back(RichTextUtil::CreateItemStr(item));
}

void ChatData::InsertPointTab(std::string_view scene_name, int x, int y, int scene_id) {
  Compose().point_tab.push_back(Format("{point;%s;%d;%d;%d}", scene_name, x, y, scene_id));
}

// Empties the three mark lists but leaves edit_str, which GetEditText takes on its own.
void ChatData::ClearInput() {
  ComposeLists& lists = Compose();
  lists.point_tab.clear();
  lists.item_tab.clear();
  lists.face_tab.clear();
}

// "{item;a;b}" gives "item", "a", "b"; a brace missing at either end does no harm.
std::vector<std::string> ChatData::GetSplitData(std::string_view mark) {
  if (mark.starts_with('{')) mark.remove_prefix(1);
  if (mark.ends_with('}')) mark.remove_suffix(1);
  return Split(mark, ";");
}

// Drops the marks whose shown form is gone from the text and counts the shown forms that remain.
// Counting works on `rest`, from which each form is removed once counted, so two marks that look
// the same are not counted twice: with two "/05" marks and the text "/05/05" the first counts 2
// and the second 0.
int ChatData::ExamineListByEditText(std::vector<std::string>& list, int category, std::string_view text) {
  std::string rest(text);
  size_t from = 0;
  int count = 0;
  for (auto mark = list.begin(); mark != list.end();) {
    const std::string shown = Visible(category, *mark);
    const size_t at = text.find(shown, from);
    if (at == text.npos) {
      mark = list.erase(mark);
      from = 0;
      continue;
    }
    // The next search starts near the end of this match, so that a second equal mark needs a
    // second occurrence: with two "/05" marks and the text "/05", the second is not found and is
    // erased.
    from = Utf8::Previous(text, at + shown.size());
    count += RemoveAll(rest, shown);
    ++mark;
  }
  return count;
}

// Checks the counts against the limits and, on the way, prunes the lists of marks that were
// deleted from the text. It does not return at the first excess, so every list is pruned whatever
// `kind` is.
bool ChatData::ExamineEditText(std::string_view text, int kind) {
  ComposeLists& lists = Compose();
  std::vector<std::string>* by_category[] = {nullptr, &lists.point_tab, &lists.item_tab, &lists.face_tab};
  // A kind above 0 leaves room for one more mark: with a limit of 3 it already fails at 3 in the
  // text, where a kind of 0 or less would fail at 4.
  const int extra = kind > 0 ? 1 : 0;
  bool result = true;
  for (int category = kPointKind; category <= kFaceKind; ++category) {
    const int count = ExamineListByEditText(*by_category[category], category, text);
    if (extra + count > kLimits[category] && (kind == kSendKind || kind == category)) {
      SysMsgCtrl::ErrorRemind(Language::Chat::TipMax[category]);
      result = false;
    }
  }
  return result;
}

// Typed braces become parentheses before CheckFaceAndItem puts the real marks in; the other way
// round the marks would lose their braces, and without it typed text could pass for a mark. Audio
// text goes through unchanged.
std::string ChatData::FormattingMsg(std::string_view text, CHAT_CONTENT_TYPE type) {
  if (type == CHAT_CONTENT_TYPE::AUDIO) return std::string(text);
  const std::string plain = ReplaceAll(ReplaceAll(text, "{", "("), "}", ")");
  return CheckFaceAndItem(Trim(plain));
}

// Turns shown forms back into marks: recorded faces, then face codes typed by hand, then points,
// then items. A bracketed name with no recorded item stays plain text.
std::string ChatData::CheckFaceAndItem(std::string_view typed) {
  const ComposeLists& lists = Compose();
  std::string text(typed);
  for (const std::string& face : lists.face_tab) text = ReplaceAll(text, Visible(kFaceKind, face), face);

  std::string faced;
  for (size_t i = 0; i < text.size(); ++i) {
    // A typed code needs two digits from 01 to 32: "/05" becomes "{face;05}", "/051" becomes
    // "{face;05}1", and "/33" or "/5" stays. Faces replaced above have no slash left to match.
    if (text[i] == '/' && i + 2 < text.size() && IsDigit(text[i + 1]) && IsDigit(text[i + 2])) {
      const int number = (text[i + 1] - '0') * 10 + (text[i + 2] - '0');
      if (number >= 1 && number <= 32) {
        faced += Format("{face;%s}", text.substr(i + 1, 2));
        i += 2;
        continue;
      }
    }
    faced += text[i];
  }
  text = std::move(faced);

  for (const std::string& point : lists.point_tab) text = ReplaceAll(text, Visible(kPointKind, point), point);

  for (size_t from = 0;;) {
    const size_t open = text.find('[', from);
    const size_t close = open == text.npos ? open : text.find(']', open);
    if (close == text.npos) break;
    const std::string shown = text.substr(open, close - open + 1);
    const auto link = std::ranges::find_if(lists.item_tab,
                                           [&](const std::string& item) { return Visible(kItemKind, item) == shown; });
    if (link == lists.item_tab.end()) {
      // Only the opening bracket is passed over, so that a link behind a stray one is still found:
      // in "[[Sword]" the first try is "[[Sword]", the second "[Sword]".
      from = open + 1;
      continue;
    }
    text = ReplaceAll(text, shown, *link);
    // Goes on behind the inserted link, so that brackets inside it are not taken for another item.
    from = open + link->size();
  }
  return text;
}

void ChatData::ExamineEditTextNum(XEditBox& box, size_t max_characters) {
  const std::string text = box.getText();
  // The limit counts characters, not bytes, and the cut below does too, so that no multibyte
  // character is split.
  if (Utf8::Length(text) <= max_characters) return;
  box.setText(std::string(Utf8::Sub(text, 0, max_characters)));
  SysMsgCtrl::ErrorRemind(Language::Common::ContentToLong);
}

void ChatData::ExamineEditNameNum(XEditBox& box, size_t max_font_units) {
  if (ClampTypedName(box, max_font_units)) SysMsgCtrl::ErrorRemind(Language::Common::ContentToLong);
}

// Missing role data counts as too low a level. Each failure returns after its own reminder, so the
// player sees one at most.
bool ChatData::ExamineChannelRule(CHANNEL_TYPE channel) {
  const RoleData* role = RoleData::Find();
  if (!role || role->GetLevel() < COMMON_CONSTS::CHAT_LEVEL_LIMIT) {
    SysMsgCtrl::ErrorRemind(Format(Language::Chat::LevelDeficient, COMMON_CONSTS::CHAT_LEVEL_LIMIT));
    return false;
  }
  if (channel == CHANNEL_TYPE::TEAM && !(TeamData::Find() && TeamData::Instance().HasTeam())) {
    SysMsgCtrl::ErrorRemind(Language::Chat::NoTeam);
    return false;
  }
  return true;
}

// Splits a value into its powers of two, largest first: 13 gives 8, 4, 1. Zero and negative values
// give an empty list. The 64-bit power lets the walk start at bit 31 without overflow.
std::vector<int> ChatData::FormattingMsgType(int value) {
  std::vector<int> bits;
  int64_t rest = value;
  for (int64_t power = int64_t{1} << 31; power >= 1 && rest > 0; power >>= 1) {
    if (power <= rest) {
      bits.push_back(static_cast<int>(power));
      rest -= power;
    }
  }
  return bits;
}

void ChatData::SetEditStr(std::string text) { Compose().edit_str = std::move(text); }

// Takes the text rather than reading it: a second call gives nothing until SetEditStr is called
// again.
std::optional<std::string> ChatData::GetEditText() { return std::exchange(Compose().edit_str, std::nullopt); }

}  // namespace tavo
