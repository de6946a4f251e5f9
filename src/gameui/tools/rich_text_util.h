// Marked-up text: plain runs, and marks in braces such as "{color;ff0000;危险}". docs/markup.md lists the marks.
// Item links and the ways to get an item are in game/item/item_link.h.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/geometry.h"
#include "base/handle.h"
#include "game/common/color.h"

namespace tavo {

class XButton;
class XRichText;
class XText;
struct ViewNode;

// Where ParseRichText puts the node: a position and a size are each taken only when given whole.
struct RichTextPlace {
  std::optional<Vec2> at;
  std::optional<Size> size;
};

struct RichTextStyle {
  int opacity = 255;
  int outline_size = 0;
  bool inert = false;  // Buttons, item links and role names do not act, and view links are left out.
};

// What stands between a mark's braces, split at ";". Field 0 is its name.
struct Mark {
  std::vector<std::string> fields;

  std::string_view Name() const { return Text(0); }
  bool Has(size_t field) const { return field < fields.size(); }
  std::string_view Text(size_t field, std::string_view absent = {}) const;
  // `otherwise` when the field is absent or no number.
  int Int(size_t field, int otherwise = 0) const;
  // From the field's last six characters, so "0xff0000" and "ffff0000" are red too.
  Color3B Color(size_t field) const;

  bool operator==(const Mark&) const = default;
};

namespace RichTextUtil {

inline constexpr int kFontSize = 20;

// --- Writing markup

// The one way to put a player's or a guild's name into markup or HTML text, between marks or as a mark's field:
// whatever it holds is shown as it stands.
std::string Plain(std::string_view name);
// The text that Plain was given. Everything below that shows a text does this itself.
std::string Unescape(std::string_view text);
// A `color` mark. Marks do not nest, so `text` holds none.
std::string Colored(std::string_view text, Color3B color);

// --- Showing it

// Replaces the content of `rich` and answers it. Given null, it makes a node at the place asked for, or at 0 with a
// size of 1 x 1, whose lines then do not wrap.
std::shared_ptr<XRichText> ParseRichText(std::shared_ptr<XRichText> rich, std::string_view text, int size = kFontSize,
                                         Color3B color = COLOR3B::WHITE, const RichTextStyle& style = {},
                                         const RichTextPlace& place = {});
// These two append.
void ParseMark(const std::shared_ptr<XRichText>& rich, const Mark& mark, int size = kFontSize,
               Color3B color = COLOR3B::WHITE, const RichTextStyle& style = {});
void AddText(const std::shared_ptr<XRichText>& rich, std::string_view text, int size = kFontSize,
             Color3B color = COLOR3B::WHITE, const RichTextStyle& style = {});

// A label that grows while it is pressed. Give it its click with XUI::AddClickEventListener. Without a text there is
// none, and the error is logged.
std::shared_ptr<XText> CreateLinkText(std::string_view text, int size, Color3B color, const RichTextStyle& style = {},
                                      bool underline = true);
// A button just large enough for its title.
std::shared_ptr<XButton> CreateBtn(std::string_view text, int size, Color3B color);

// The last `star` mark that was shown anywhere.
const std::optional<Mark>& GetParseStarLastParams();

// --- Reading it, for screens that build controls of their own

using Piece = std::variant<std::string, Mark>;
// The plain runs and the first 100 marks, in order. A single byte after the last mark is dropped.
std::vector<Piece> Parse2Table(std::string_view text);

struct BtnMark {
  int style = 0;
  std::string text;
  std::string func_name;
};
struct CheckBoxMark {
  int style = 0;
  std::string desc;
};
struct RewardMark {
  int item_type = 0;  // A tagAwardType.
  int item_id = 0;
  int64_t num = 0;
};
std::vector<BtnMark> ParseBtnTable(std::string_view text);
std::vector<CheckBoxMark> ParseCheckBoxTable(std::string_view text);
std::vector<RewardMark> ParseRewardItemTable(std::string_view text);

// --- The numbers by which `openLink` marks and the game server name views

// Null for a number that names none.
ViewNode* GetOpenLinkCfg(int link_type);
void DoByLinkType(int link_type);

}  // namespace RichTextUtil
}  // namespace tavo
