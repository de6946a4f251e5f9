/*
 * Turns the marks in a text that need game data into coloured text, links, buttons, images and
 * item cells. The kGameMarks table ties a mark's name to its parser, and the GameMarks constructor
 * registers the rows and keeps their handles. A parser reads numbered parameters from the Mark and
 * appends to the MarkWriter it is given. Taps run later than the parse, so click handlers capture
 * what they need by value. Movement links also write to the shared MoveCache before they start the
 * move.
 */
#include "game/markup/game_marks.h"

#include "base/text.h"
#include "game/bag/bag_consumes.h"
#include "game/chat/chat_ctrl.h"
#include "game/common/res_path.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/item/item_link.h"
#include "game/role/role_data.h"
#include "game/tip/tip_ctrl.h"
#include "game/title/title_data.h"
#include "game/widgets/role_head_cell.h"
#include "gameui/tools/mark_writer.h"
#include "gameui/xui.h"
#include "protocolcommon/chat_enums.h"

namespace tavo {
namespace {

// --- Items

// A text too short to be RRGGBB may be the colour as a decimal number.
Color3B ItemColor(const Mark& mark) {
  // "65280" has five characters and a value above 0, so it goes through Rgb; "00ff00" has six and
  // is read by mark.Color.
  return mark.Text(1).size() < 6 && mark.Int(1) > 0 ? Rgb(mark.Int(1)) : mark.Color(1);
}

// Parameter 3 packs the item, parameter 2 is the text shown. Without a usable item id nothing is
// written, not even the name.
void ParseItem(const MarkWriter& out, const Mark& mark) {
  const ItemDataWrapper item = RichTextUtil::ParseServerItemParam(mark.Text(3));
  if (item.item_id <= 0) return;
  MarkWriter::Click open_tip;
  // Inert text passes Link an empty click. The item is copied into the handler, as the local one
  // is gone by the time of a tap.
  if (!out.style.inert) open_tip = [item] { TipCtrl::OpenItem(item, EquipTip::FROME_BROWSE_ROLE); };
  out.In(ItemColor(mark)).Link(mark.Text(2), open_tip);
}

void ParseLinkItem(const MarkWriter& out, const Mark& mark) {
  out.In(mark.Color(3)).Link(mark.Text(1), [id = mark.Int(2)] { TipCtrl::OpenItem({.item_id = id, .num = 1}); });
}

// Parameter 4 is the item id, but the picture gets a click only when parameter 5 is above 0.
void ParseImageImageTip(const MarkWriter& out, const Mark& mark) {
  const auto image = out.BoxedImage(mark);
  if (!image || mark.Int(5) <= 0) return;
  XUI::AddClickEventListener(image, [id = mark.Int(4)] { TipCtrl::OpenItem({.item_id = id}); });
}

void ParseCell(const MarkWriter& out, const Mark& mark) {
  const ItemDataWrapper item{.item_id = mark.Int(1),
                             .num = ToInt64(mark.Text(3)).value_or(0),
                             .is_bind = mark.Int(4),
                             .type = static_cast<ItemType>(mark.Int(2))};
  // The holder keeps the cell alive for as long as the text shows it.
  const auto holder = XLayout::create(BaseCell::SIZE, BaseCell::SIZE);
  BaseCell& cell = holder->attachment<BaseCell>();
  holder->addChild(cell.GetView());
  cell.SetData(item);
  // The cell's own events are off; the listener on the holder opens the tip instead.
  cell.SetEventEnabled(false);
  XUI::AddClickEventListener(holder, [item] { TipCtrl::OpenItem(item, EquipTip::FROME_BROWSE_ROLE); });
  XUI::RichTextAddElement(out.rich, holder);
}

// Writes the held count, not the needed one. With 3 held and 5 needed it is a red "3", with 5 held
// a green "5"; a needed count that is 0 or unreadable keeps the surrounding colour.
void ParseItemNum(const MarkWriter& out, const Mark& mark) {
  const int64_t held = BagConsumes::GetConsumesCount(mark.Int(2), static_cast<tagAwardType>(mark.Int(1)));
  const int64_t needed = ToInt64(mark.Text(3)).value_or(0);
  out.In(needed <= 0 ? out.color : held >= needed ? COLOR3B::GREEN : COLOR3B::RED).Text(std::to_string(held));
}

void ParseItemName(const MarkWriter& out, const Mark& mark) {
  const ItemConfig& config = ItemData::GetItemConfig(mark.Int(1));
  out.In(Rgb(config.color)).Text(config.name);
}

// --- Roles and the chat

void ParseRoleName(const MarkWriter& text_out, const Mark& mark) {
  const MarkWriter out = text_out.In(mark.Has(1) ? mark.Color(1) : COLOR3B::WHITE);
  const std::string name = RichTextUtil::Unescape(mark.Text(2));
  // The name is unescaped before this comparison, so it can match the role's own name, which gets
  // no menu.
  if (out.style.inert || name == RoleData::Instance().GetRoleName()) return out.Text(name);
  const auto open_menu = [name, id = static_cast<uint32_t>(ToInt64(mark.Text(3)).value_or(0))] {
    RoleHeadCell head(false);
    head.SetRoleInfo({.role_id = id, .role_name = name});
    head.OpenMenu();
  };
  out.Link(name, open_menu, false);
}

void ParseTitle(const MarkWriter& out, const Mark& mark) {
  // An unknown title id writes nothing.
  if (const auto* title = TitleData::GetTitleConfig(mark.Int(1))) out.In(COLOR3B::YELLOW).Text(title->name);
}

void ParseChannelMark(const MarkWriter& out, const Mark& mark) {
  const int channel = mark.Int(1);
  // The guild channel gets no picture; other channels use their number as the picture's name.
  if (static_cast<CHANNEL_TYPE>(channel) != CHANNEL_TYPE::GUILD)
    out.Image(ResPath::GetChatMark(std::to_string(channel)));
}

void ParseTeleport(const MarkWriter& out, const Mark& mark) {
  out.Button(mark.Text(1), [mark] {
    ChatCtrl::ClickHelpTran(ToInt64(mark.Text(2)).value_or(0), mark.Int(3), mark.Int(4), mark.Int(5));
  });
}

// --- Places

void FlyToPos(int scene_id, int x, int y) {
  // Cleared before the move starts, so that a task id from an earlier move does not stay with this
  // one.
  MoveCache.task_id = 0;
  GuajiCtrl::MoveToPos(scene_id, x, y, 0, 0);
}

// The mark gives name, x, y, scene, while FlyToPos takes the scene first, hence the order 4, 2, 3.
void ParsePoint(const MarkWriter& out, const Mark& mark) {
  out.Button(Format("%s(%s,%s)", mark.Text(1), mark.Text(2), mark.Text(3)),
             [mark] { FlyToPos(mark.Int(4), mark.Int(2), mark.Int(3)); });
}

// A teleport after which the role does nothing more.
void FlyLink(const MarkWriter& out, std::string_view text, std::function<void()> fly) {
  // The end type is set at the tap, just before flying. Set during the parse, it would alter the
  // shared MoveCache merely because a text was shown.
  out.Link(text, [fly = std::move(fly)] {
    MoveCache.end_type = MoveEndType::Normal;
    fly();
  });
}

void ParseMoveto(const MarkWriter& out, const Mark& mark) {
  FlyLink(out, mark.Text(2), [mark] { GuajiCtrl::FlyByIndex(mark.Int(1)); });
}

void ParsePointto(const MarkWriter& out, const Mark& mark) {
  FlyLink(out, mark.Text(4), [mark] { GuajiCtrl::FlyBySceneId(mark.Int(1), mark.Int(2), mark.Int(3)); });
}

// Takes its parameters in the same order as ParsePointto but flies through FlyByRobEscort.
void ParseEnterDartsScene(const MarkWriter& out, const Mark& mark) {
  FlyLink(out, mark.Text(4), [mark] { GuajiCtrl::FlyByRobEscort(mark.Int(1), mark.Int(2), mark.Int(3)); });
}

// For i, eq, teleport, point, moveto, pointto and enterDartsScene the number is one more than the
// highest parameter the parser reads: ParseMoveto reads 1 and 2 and has 3. Keep the two in step
// when such a parser changes.
constexpr MarkRule kGameMarks[] = {
    {"i", 4, ParseItem},
    {"eq", 4, ParseItem},
    {"Linkitem", 1, ParseLinkItem},
    {"itemImageTip", 2, ParseImageImageTip},
    {"cell", 1, ParseCell},
    {"itemNum", 1, ParseItemNum},
    {"itemName", 1, ParseItemName},
    {"rolename", 1, ParseRoleName},
    {"title", 1, ParseTitle},
    {"channelmark", 1, ParseChannelMark},
    {"teleport", 6, ParseTeleport},
    {"point", 5, ParsePoint},
    {"moveto", 3, ParseMoveto},
    {"pointto", 5, ParsePointto},
    {"enterDartsScene", 5, ParseEnterDartsScene},
};

}  // namespace

GameMarks::GameMarks() {
  for (const MarkRule& rule : kGameMarks) marks_.Add(RichTextUtil::RegisterMark(rule));
}

}  // namespace tavo
