// The marks that need no feature. The others are in game/markup/game_marks.cpp.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/render_unit.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/view_manager.h"
#include "gameui/tools/mark_writer.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// Other players write markup too, so whatever a mark sizes or counts has a limit.
constexpr double kMaxImageSide = 2048;
// BoxedImage clamps to this in both directions, so a negative scale, which mirrors the picture,
// stays negative.
constexpr double kMaxImageScale = 16;
// Each star is a node of its own, and a lit one also carries an effect and an action, so a mark
// asking for thousands gets 64.
constexpr int kMaxStars = 64;
constexpr size_t kMaxVipDigits = 10;

constexpr int kFaceCount = 32;
constexpr int kBigFaceEffectBase = 8000;
constexpr int kStarEffect = 911;
constexpr char JIARU[] = "加入";

// Empty until the first star mark comes by. It is a copy, since the mark itself goes away with the
// parsed text.
std::optional<Mark> old_star_params;

// Refuses a path that starts with "/" or holds ".." anywhere, even inside a file name such as
// "a..b.png". An empty path is refused too, but without a log line. True therefore also means that
// the field exists, so callers may index it directly.
bool IsUsablePath(std::string_view path) {
  if (!path.starts_with('/') && !Contains(path, "..")) return !path.empty();
  Log("markup names a picture outside the game's folders");
  return false;
}

// Small faces are pictures and big ones are effects. A number in neither range shows nothing.
void ParseFace(const MarkWriter& out, const Mark& mark) {
  const int face = mark.Int(1);
  if (face >= 1 && face <= kFaceCount) {
    out.Image(ResPath::GetFace(face));
  } else if (face >= COMMON_CONSTS::BIGCHATFACE_ID_FIRST && face <= COMMON_CONSTS::BIGCHATFACE_ID_LAST) {
    // An effect needs a node to play in, so Box appends one of fixed size to the text first.
    RenderUnit::CreateEffect(kBigFaceEffectBase + face, out.Box({80, 50}), {.frame_time = 0.15f});
  }
}

void ParseCamp(const MarkWriter& out, const Mark& mark) {
  // An absent or unreadable camp becomes -1 instead of the usual 0, so that it is not taken for
  // the entry at index 0.
  const int camp = mark.Int(1, -1);
  // The colour table is indexed only once a name was found, so it needs an entry for each camp
  // that has a name.
  if (const auto* name = FindAt(Language::Common::CampName, camp)) out.In(CAMP_COLOR3B[camp]).Text(*name);
}

void ParseProf(const MarkWriter& out, const Mark& mark) {
  if (const auto* name = FindAt(Language::Common::ProfName, mark.Int(1))) out.In(COLOR3B::YELLOW).Text(*name);
}

// The text is the last field, not field 2: "{color;ff0000;a;b}" shows only "b". The three fields
// that the table demands keep back() from being the colour or the name.
void ParseWordColor(const MarkWriter& out, const Mark& mark) { out.In(mark.Color(1)).Text(mark.fields.back()); }

void ParseWordColorAndSize(const MarkWriter& out, const Mark& mark) {
  // A colour that is too short gives white without the log line that Mark::Color would write, and
  // the size field is then ignored as well.
  if (mark.Text(1).size() < 6) return out.In(COLOR3B::WHITE).Text(mark.fields.back());
  MarkWriter sized = out.In(mark.Color(1));
  // A size that is no number falls back to kFontSize, not to the size of the text around the mark.
  sized.size = mark.Int(2, RichTextUtil::kFontSize);
  sized.Text(mark.fields.back());
}

void ParseMoney(const MarkWriter& out, const Mark& mark) {
  using namespace Language::Common;
  // The order is the meaning of the mark's field 2: "{money;500;2}" shows a yellow "500" and then
  // the word for Coin in the colour of the surrounding text.
  static constexpr std::array<std::string_view, 4> kWords = {BindCoin, BindGold, Coin, Gold};
  out.In(COLOR3B::YELLOW).Text(mark.Text(1));
  if (const auto* word = FindAt(kWords, mark.Int(2))) out.Text(*word);
}

void ParseOpenLink(const MarkWriter& out, const Mark& mark) {
  if (out.style.inert) return;
  const int link_type = mark.Int(1);
  // The fallback text is a temporary that lives until the end of this statement, and Text may
  // answer a view of it. Keeping that view in a variable for a later call would leave it dangling.
  // The handler copies only the number.
  out.Link(mark.Text(2, Format("unknown link type:%d", link_type)), [=] { RichTextUtil::DoByLinkType(link_type); });
}

void ParseViewLink(const MarkWriter& out, const Mark& mark) {
  if (out.style.inert) return;
  // The click comes long after parsing, so the handler owns a copy of the whole mark. A reference
  // would point to a piece that is gone by then.
  out.Link(mark.Text(2, "unknown link view"), [mark] { ViewManager::Instance().OpenViewByStr(mark.Text(1)); });
}

// "{LinkBuy;Buy;00ff00;1}" shows a green "Buy" that opens Shop#Prop. The shop number is read now
// and copied into the handler, and a number other than 1 or 2 makes a link that opens nothing.
void ParseLinkBuy(const MarkWriter& out, const Mark& mark) {
  out.In(mark.Color(2)).Link(mark.Text(1), [shop = mark.Int(3)] {
    if (shop == 1) ViewDef("Shop#Prop").Open();
    if (shop == 2) ViewDef("Shop#Bind_yuan").Open();
  });
}

void ParseFlag(const MarkWriter& out, const Mark&) {
  const NodePtr box = out.Box(Size(out.size, out.size));
  box->addChild(XUI::CreateImageView(box->getContentCenter(), ResPath::GetCommon("orn_100")));
}

void ParseStar(const MarkWriter& out, const Mark& mark) {
  constexpr int kSide = 30;
  // Stored before the count is checked, so a mark that asks for no stars replaces the remembered
  // one too.
  old_star_params = mark;
  // Field 1 is the number of lit stars and field 2 the total: "{star;3;5}" makes a row of 150 x 30
  // with three lit stars and two locked ones. More lit than total simply lights them all.
  const int total = std::min(mark.Int(2), kMaxStars);
  if (total <= 0) return;
  const NodePtr row = out.Box(Size(kSide * total, kSide));
  for (int i = 0; i < total; ++i) {
    const bool lit = i < mark.Int(1);
    // The half puts each star in the middle of its 30-wide cell: x is 15 for the first, 45 for the
    // second.
    const auto star = row->addChild(
        XUI::CreateImageView(Vec2(i + 0.5, 0.5) * kSide, ResPath::GetCommon(lit ? "star_1_select" : "star_1_lock")));
    if (!lit) continue;
    RenderUnit::CreateEffect(kStarEffect, star);
    star->runAction(Sequence(ScaleTo(0.4, 1.3f), ScaleTo(0.3, 1)));
  }
}

// "{image;path;}" gives no size: the picture keeps its own.
void ParseImage(const MarkWriter& out, const Mark& mark) {
  // "{image;a.png;40,30;0.5;3}" takes this way: a box of 40 x 30, the picture at half its size and
  // 3 to the right of the centre. BoxedImage checks the path itself, so only the other branch has
  // to.
  if (!mark.Text(2).empty()) {
    out.BoxedImage(mark, static_cast<float>(mark.Int(4)));
  } else if (IsUsablePath(mark.Text(1))) {
    out.Image(mark.fields[1]);
  }
}

void ParseZsVip(const MarkWriter& out, const Mark& mark) {
  out.Image(ResPath::GetScene("zs_vip_num_name"));
  // The cut comes before the filter, so characters that are no digits use up the ten as well. The
  // filter keeps anything but a digit out of the picture's name.
  for (const char digit : mark.Text(1).substr(0, kMaxVipDigits)) {
    if (digit >= '0' && digit <= '9') out.Image(ResPath::GetScene(std::string("zs_vip_num_") + digit));
  }
}

// The digits as they are spoken, each followed by the key of its place: 10 for tens, 20 for hundreds, and so on.
// There is no picture for a zero.
std::vector<int> CnNumKeys(int number) {
  std::vector<int> keys;
  // Six digits are the limit, so the highest place key is 50. Zero, negative and larger numbers
  // give no keys.
  if (number <= 0 || number > 999'999) return keys;
  const std::string digits = std::to_string(number);
  int place = static_cast<int>(digits.size());
  for (const char digit : digits) {
    --place;
    // The place has already been counted down, so the digits after a zero keep theirs: 305 gives
    // 3, 20, 5.
    if (digit == '0') continue;
    // From 10 to 19 the leading one is not spoken: 15 gives 10, 5, while 23 gives 2, 10, 3 and 110
    // gives 1, 20, 1, 10.
    if (place == 0 || number >= 20) keys.push_back(digit - '0');
    if (place > 0) keys.push_back(place * 10);
  }
  return keys;
}

void ParseCnNum(const MarkWriter& out, const Mark& mark) {
  const std::vector<int> keys = CnNumKeys(mark.Int(1));
  // Without keys this still appends an element, of no width.
  const NodePtr box = out.Box({20.0 * std::ssize(keys), 20});
  for (int i = 0; i < std::ssize(keys); ++i) {
    box->addChild(XUI::CreateImageView(Vec2(18 * i, 10), ResPath::GetCommon(Format("cn_num_1_%d", keys[i]))));
  }
}

// A mark listed with this handler is known, so ParseMark passes over it without logging it as
// unknown.
void ShowNothing(const MarkWriter&, const Mark&) {}

using Out = const MarkWriter&;
// The second value is what a handler may rely on. One that reads fields.back() or indexes a field
// needs it high enough, or a check of its own; those listed with 1 go through Mark::Text and
// Mark::Int, which answer defaults for absent fields.
constexpr MarkRule kCoreMarks[] = {
    {"color", 3, ParseWordColor},
    {"wordcolor", 3, ParseWordColor},
    {"colorandsize", 4, ParseWordColorAndSize},
    {"newline", 1, [](Out out, const Mark&) { out.Text("\n"); }},
    {"gamename", 1, [](Out out, const Mark&) { out.Text(CommonDataManager::GetGameName()); }},
    {"r", 3, [](Out out, const Mark& mark) { out.In(COLOR3B::YELLOW).Text(mark.Text(2)); }},
    {"camp", 2, ParseCamp},
    {"prof", 1, ParseProf},
    {"money", 3, ParseMoney},
    {"face", 1, ParseFace},
    {"flag", 1, ParseFlag},
    {"star", 1, ParseStar},
    {"image", 2, ParseImage},
    {"ZsVip", 1, ParseZsVip},
    {"CnNum", 1, ParseCnNum},
    {"openLink", 1, ParseOpenLink},
    {"viewLink", 1, ParseViewLink},
    {"LinkBuy", 1, ParseLinkBuy},
    {"team", 3, [](Out out, const Mark& mark) { out.Button(mark.Text(1)); }},
    {"guildinfo", 3, [](Out out, const Mark& mark) { out.Button(mark.Text(2)); }},
    {"guildjoin", 1, [](Out out, const Mark& mark) { out.Button(JIARU + std::string(mark.Text(2))); }},
    {"monster", 1, ShowNothing},
    // A dialog makes controls of these two.
    {"btn", 1, ShowNothing},
    {"checkbox", 1, ShowNothing},
};

// Built on the first call, so a feature may register a mark from a static initialiser in any file
// and still find the core marks in place.
std::unordered_map<std::string_view, MarkRule>& Rules() {
  static auto rules = [] {
    std::unordered_map<std::string_view, MarkRule> core;
    for (const MarkRule& rule : kCoreMarks) core.emplace(rule.name, rule);
    return core;
  }();
  return rules;
}

}  // namespace

void MarkWriter::Text(std::string_view text) const { RichTextUtil::AddText(rich, text, size, color, style); }

// A mark's text comes from whoever wrote the markup, so one without a text is their fault: logged as bad input.
void MarkWriter::Link(std::string_view text, Click on_click, bool underline) const {
  // Leaving here also keeps the null that CreateLinkText answers for an empty text from reaching
  // the calls below.
  if (text.empty()) return Log("RichTextUtil.CreateLinkText: a link mark without a text shows nothing");
  const auto link = RichTextUtil::CreateLinkText(text, size, color, style, underline);
  if (on_click) XUI::AddClickEventListener(link, std::move(on_click));
  XUI::RichTextAddElement(rich, link);
}

void MarkWriter::Button(std::string_view text, Click on_click) const {
  if (text.empty()) return Log("RichTextUtil.CreateBtn: a button mark without a title shows nothing");
  const auto button = RichTextUtil::CreateBtn(text, size, color);
  button->setTouchEnabled(!style.inert);
  button->addClickEventListener(std::move(on_click));
  XUI::RichTextAddElement(rich, button);
}

void MarkWriter::Image(const std::string& path) const { XUI::RichTextAddImage(rich, path); }

// The box joins the text at once and is filled afterwards, so a handler must ask for it at the
// point in the text where it should stand.
NodePtr MarkWriter::Box(Size extent) const {
  NodePtr box = Node::create();
  box->setContentSize(extent);
  XUI::RichTextAddElement(rich, box);
  return box;
}

std::shared_ptr<Widget> MarkWriter::BoxedImage(const Mark& mark, float x_offset) const {
  if (!IsUsablePath(mark.Text(1))) return nullptr;
  // Wrapping the split sides in a Mark makes an absent one read as empty instead of out of range.
  // "40" gives 40 x 10, and "-5,30" gives 0 x 30.
  const Mark sides{Split(mark.Text(2), ",")};
  const auto side = [&](size_t at) { return std::clamp(ToNumber(sides.Text(at)).value_or(10), 0.0, kMaxImageSide); };
  const NodePtr box = Box({side(0), side(1)});
  auto image = box->addChild(XUI::CreateImageView(box->getContentCenter() + Vec2(x_offset, 0), mark.fields[1]));
  float scale = static_cast<float>(std::clamp(ToNumber(mark.Text(3)).value_or(1), -kMaxImageScale, kMaxImageScale));
  // A picture larger at its scale than the room that the mark keeps for it would lie on the text beside it, as an item
  // icon at half its size in a room of 20 x 20 does: it shrinks to the room.
  const Size own = image->getContentSize();
  // Guards the divisions below against a picture without a size.
  if (own.width > 0 && own.height > 0) {
    // The tighter side decides: a picture of 100 x 50 in a box of 20 x 20 fits at min(0.2, 0.4) =
    // 0.2. A scale of -1 then becomes -0.2, still mirrored, and one of 0.1 stays, since nothing is
    // enlarged to fill the box.
    const float fits = std::min(box->getContentSize().width / own.width, box->getContentSize().height / own.height);
    if (std::abs(scale) > fits) scale = std::copysign(fits, scale);
  }
  image->setScale(scale);
  return image;
}

Handle RichTextUtil::RegisterMark(const MarkRule& rule) {
  // emplace leaves an existing rule alone, so neither a core mark nor an earlier registration can
  // be replaced. The second caller gets an empty handle, and dropping it cannot erase the first
  // one's rule.
  if (Rules().emplace(rule.name, rule).second) return OnCancel([name = rule.name] { Rules().erase(name); });
  ErrorLog("the mark \"{}\" is registered twice", rule.name);
  return {};
}

// The pointer leads into the table: it survives the registration of other marks, but not the end
// of its own.
const MarkRule* RichTextUtil::FindMarkRule(std::string_view name) { return FindIn(Rules(), name); }

// The reference stays good, but what it refers to changes with the next star mark; copy it to keep
// it.
const std::optional<Mark>& RichTextUtil::GetParseStarLastParams() { return old_star_params; }

}  // namespace tavo
