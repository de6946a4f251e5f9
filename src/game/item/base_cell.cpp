/*
 * Draws one item slot with its background, icon, count, levels, badges and effects, and answers
 * taps on it. An item enters through SetData, which stores it, works out its expiry in
 * FlushLeftTime and asks for a redraw. The redraw hides the last item's parts, then turns on those
 * the new item needs, so nodes are made on first use and reused afterwards. Flags such as the lock
 * and the grey state live beside the nodes and outlast a redraw. Bag taps are judged against a tap
 * record in the item model, which the cells share.
 */
#include "game/item/base_cell.h"

#include <fmt/core.h>

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "base/timer_quest.h"
#include "config/equip_slots.h"
#include "core/render_unit.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_openers.h"
#include "game/item/item_data.h"
#include "game/item/item_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "gameui/common/common_action.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/grid_type.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

using ResPath::GetCommon;

constexpr Vec2 kCenter = {40, 40};
constexpr Vec2 kIconCenter = {40, 38};
constexpr float kEffectFrameTime = 0.17f;
constexpr double kDoubleTapTime = 0.24;
// Slightly longer than kDoubleTapTime, so a second tap that counts as a double has come before the
// delayed tip is due.
constexpr double kTipDelay = 0.25;
constexpr ItemType kIconlessType{1000};

// Where a part goes when it is made.
struct Spot {
  Vec2 at;
  int zorder = 0;
  Vec2 anchor = XUI::CENTER;
};

// A node of the cell that is made when it is first shown.
template <class T>
struct Part {
  // Null until the first Show. Hiding a part that was never shown therefore costs nothing and
  // makes no node.
  std::shared_ptr<T> node;

  void SetVisible(bool visible) const {
    if (node) node->setVisible(visible);
  }

  // The maker and the spot are used on the first call alone. A later call with another position,
  // z-order or anchor gets the existing node back where it stands, made visible again.
  T& Show(Node& view, const Spot& spot, auto make) {
    if (!node) {
      node = view.addChild(make(), spot.zorder);
      XUI::Align(node, spot.anchor, spot.at);
    }
    node->setVisible(true);
    return *node;
  }
};

struct Picture : Part<XImage> {
  void Show(Node& view, const Spot& spot, const std::string& path) {
    // The call is qualified because this Show hides the template of the base. The path is compared
    // before loading, so a redraw with the same picture does not load the texture again.
    XImage& image = Part::Show(view, spot, [] { return XImage::create(); });
    if (image.getTexturePath() != path) image.loadTexture(path);
  }
  // Hiding goes past Show, so a picture that has never been wanted gets no node and loads no
  // texture.
  void Set(bool visible, Node& view, const Spot& spot, const std::string& path) {
    visible ? Show(view, spot, path) : SetVisible(false);
  }
};

// A line over the icon; the second strengthening line is outlined.
struct Label : Part<XText> {
  // An empty text hides the label. Font size, width and alignment are fixed when the node is made,
  // while text and color are set on each call, since the node is reused for other items.
  void Set(Node& view, Vec2 top_left, TextHAlignment align, int size, std::string text, Color3B color,
           float width = 72, bool outline = false) {
    if (text.empty()) return SetVisible(false);
    XText& label = Show(view, {top_left, 3, XUI::LEFT_TOP}, [&] {
      return XText::create({}, size, {width, 16}, align);
    });
    if (outline) label.enableOutline();
    label.setString(std::move(text));
    label.setColor(color);
  }
};

// One line of rich text, which may overflow its box.
struct Line : Part<XRichText> {
  // The box counts on the first call alone, but both alignments are set again every time. A caller
  // that changes an alignment on the node itself must do so after this call. Returns the node for
  // the rich text helpers to fill.
  const std::shared_ptr<XRichText>& Show(Node& view, const Spot& spot, Size box,
                                         RichHAlignment align = RichHAlignment::HA_LEFT,
                                         RichVAlignment valign = RichVAlignment::VA_CENTER) {
    XRichText& rich = Part::Show(view, spot, [box] { return XUI::CreateRichText({}, box, true); });
    rich.setHorizontalAlignment(align);
    rich.setVerticalAlignment(valign);
    return node;
  }
};

// An endless animation, which starts over only when its id changes.
struct Effect : Part<AnimateSprite> {
  // The effect now playing, or 0 for none. It is nonzero only once Show has made the node.
  int id = 0;

  // False when it played that one already.
  bool Play(Node& view, const Spot& spot, int effect_id, float frame_time = kEffectFrameTime) {
    effect_id = std::max(effect_id, 0);
    // Stores the new id and compares the old one. With 5 playing, asking for 5 returns false and
    // the animation runs on; asking for 0 stops it, and 5 after that starts from the beginning. A
    // negative id was already turned into 0.
    if (std::exchange(id, effect_id) == effect_id) return false;
    if (effect_id == 0) {
      // The node needs no null check: to get here the old id was not 0, so an earlier call has
      // made it.
      node->setStop();
      SetVisible(false);
    } else {
      const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(effect_id);
      Show(view, spot, [] {
        return AnimateSprite::create();
      }).setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, frame_time);
    }
    return true;
  }
};

// The digit pictures of a number, and the one that says what it counts.
std::vector<std::string> Digits(int number, const std::string& prefix, std::string_view unit = {}) {
  std::vector<std::string> paths = CommonDataManager::GetPathList(std::to_string(number), {prefix});
  if (!unit.empty()) paths.push_back(GetCommon(prefix + std::string(unit)));
  return paths;
}

bool BetterThanWorn(const ItemDataWrapper& item) {
  std::optional<bool> beats;
  // An entry may answer yes, answer no, or give no answer. The callback returns true as soon as
  // there is an answer, and beats holds what the last entry asked has said. With no answer at all
  // the item does not count as better.
  BaseCell::BetterPieces().ForEach([&](int, const auto& ask) { return (beats = ask(item)).has_value(); });
  return beats.value_or(false);
}

// The badge of the kinds that always show their order.
std::optional<OrderKind> OrderKindOf(int id) {
  if (ItemData::IsReXueEquip(id)) return OrderKind::ReXue;
  if (ItemData::IsChuanshiEquip(id)) return OrderKind::ChuanShi;
  if (ItemData::IsHaoEquip(id)) return OrderKind::ShenHao;
  if (ItemData::IsShaShenEquip(id) || ItemData::IsSpecialRing(ItemData::GetItemConfig(id).type) ||
      ItemData::IsZhanChongEquipGod(id) || ItemData::IsWingEquipGod(id))
    return OrderKind::Shen;
  if (ItemData::IsZhanChongEquipVic(id) || ItemData::IsWingEquipVic(id) || ItemData::GetIsConstellation(id))
    return OrderKind::Jie;
  return std::nullopt;
}

}  // namespace

// Holds the nodes behind a pointer, so that their types stay out of the class definition. Parts
// with the same z-order or the same corner can cover each other, which is why the redraw picks
// what to show.
struct BaseCell::Parts {
  Picture bg_img, bg_ta, bg_ta2, item_icon, quality_icon, decorate_img, specil_img, step_img, sign_img;
  Picture bind_icon, useless_modal, unopen_icon, lock_icon, new_flag_icon, prof_icon, upflag_icon, choice_img;
  Picture remind_icon, add_icon, order_img;
  Label right_top_num_txt, right_top_num_txt2, top_left_text;
  Line right_bottom_text, rich_time, star_rich, diamond_lv_rich, magic_equip_order, magic_equip_lv, order_text;
  Effect item_effect, quality_effect, exp_menory_effect;
  std::unique_ptr<NumberBar> right_bottom_imgnum_txt;

  // SetStar and SetCircle both write into this one row, so whichever runs last is what the cell
  // shows.
  const std::shared_ptr<XRichText>& ShowStarRow(Node& view) {
    return star_rich.Show(view, {{3, 2}, 6, XUI::LEFT_BOTTOM}, {76, 17});
  }
};

BaseCell::BaseCell() : parts_(std::make_unique<Parts>()), item_tip_from_(EquipTip::FROM_NORMAL) {
  SetContentSize({SIZE, SIZE});
  AddClickEventListener({});
}

// Gives the cell its default background at once. A cell from the plain constructor has none until
// SetCellBg is first called.
BaseCell::BaseCell(const Placeholder& spot, std::optional<int> zorder) : BaseCell() {
  PlaceAt(spot, zorder);
  SetCellBg(GetCommon(DEFAULT_BG));
}

// Defined here because destroying the unique_ptr needs the complete Parts type.
BaseCell::~BaseCell() = default;

// One record is made on the first call and shared by all cells.
const LayoutPtr& BaseCell::Layout() {
  static const LayoutPtr layout = std::make_shared<LayoutRecord>(LayoutRecord{.name = "cell", .w = SIZE, .h = SIZE});
  return layout;
}

// A static inside the function is built on first use, so entries can be added from other static
// initializers whatever order those run in.
HubList<int, BaseCell::BeatsWorn>& BaseCell::BetterPieces() {
  static HubList<int, BeatsWorn> list;
  return list;
}

Handle BaseCell::AddBetterWhen(int place, std::function<bool(const ItemDataWrapper&)> beats) {
  // Wraps a yes-or-no test so that its no becomes "no answer". The entries asked after it can then
  // still say yes; a plain false would end the search in BetterThanWorn.
  return BetterPieces().Add(place, [beats = std::move(beats)](const ItemDataWrapper& item) -> std::optional<bool> {
    if (beats(item)) return true;
    return std::nullopt;
  });
}

// Decides in which grids OnFlush compares an item with the worn one and shows the arrow by itself.
bool BaseCell::IsMyGrid(std::string_view name) {
  return name == GRID_TYPE_BAG || name == GRID_TYPE_STORAGE || name == GRID_TYPE_RECYCLE_BAG ||
         name == GRID_TYPE_RECYCLE || name == "GuildStorage";
}

// Numbers below 10,000, negative ones included, are written in full. 20,000 gives 2 with the Wan
// sign, and 12,345 gives 1.23 with it.
std::string BaseCell::FormatCount(int64_t num) {
  using namespace Language::Common;
  constexpr int64_t kWan = 10'000;
  constexpr int64_t kYi = kWan * kWan;
  if (num < kWan) return std::to_string(num);
  if (num < kYi) {
    if (num % kWan == 0) return fmt::format("{}{}", num / kWan, Wan);
    return fmt::format("{:.2f}{}", static_cast<double>(num) / kWan, Wan);
  }
  if (num % kYi == 0) return fmt::format("{}{}", num / kYi, Yi);
  // Integer division cuts the decimals instead of rounding them, and the padding keeps a leading
  // zero. For 105,000,000 the rest is 5,000,000, divided by 1,000,000 is 5, written as 1.05;
  // 123,456,789 gives 1.23.
  return fmt::format("{}.{:02}{}", num / kYi, num % kYi / (kYi / 100), Yi);
}

// --- Data

void BaseCell::SetData(std::optional<ItemDataWrapper> data) {
  // A wrapper with nothing but default values means an empty cell, so callers may pass either that
  // or nullopt.
  if (data == ItemDataWrapper{}) data.reset();
  SetSelect(false);
  // Must come before FlushLeftTime, which reads the stored item for its expiry and ends with the
  // redraw.
  StoreData(std::move(data));
  FlushLeftTime();
}

void BaseCell::SetItem(const ItemStack& stack) {
  SetData(ItemDataWrapper{.item_id = stack.item_id, .num = stack.num, .is_bind = stack.is_bind});
}

void BaseCell::SetAward(const Award& award) { SetData(ItemData::FormatItemData(award)); }

void BaseCell::SetConsume(const Consume& cost) { SetData(ItemData::InitItemDataByCfg(cost)); }

// Without a sub type the main type alone decides. An empty cell is of no type.
bool BaseCell::IsItemOfType(ItemType type, std::optional<int> sub_type) const {
  if (!GetData()) return false;
  const ItemConfig& config = ItemData::GetItemConfig(GetData()->item_id);
  return config.type == type && (!sub_type || config.stype == sub_type);
}

void BaseCell::ClearData() {
  // An already empty cell is left as it is, including its selection, lock and source index.
  if (!GetData()) return;
  SetSelect(false);
  StoreData(std::nullopt);
  data_from_index = -1;
  is_lock_ = false;
  // Without this the expiry timer of the removed item would still redraw the cell later.
  CancelLeftTimer();
  is_expired_ = false;
  parts_->rich_time.SetVisible(false);
  ClearAllParts();
}

// Redraws the cell, and comes back when its item expires.
void BaseCell::FlushLeftTime() {
  const int64_t use_time = GetData() ? GetData()->use_time : 0;
  // Both 0 and SERVER_TIME_OFFSET mean that the item has no expiry.
  const bool is_timed = use_time != 0 && use_time != COMMON_CONSTS::SERVER_TIME_OFFSET;
  const double left = static_cast<double>(use_time) - TimeCtrl::GetServerTime();
  // With a use_time of 1000 and a server time of 990, left is 10: the item is not grey and the
  // timer comes back in 10 seconds. At a server time of 1001 left is -1, so the item turns grey
  // and gets no timer. Whatever grey state was set before is replaced here.
  make_gray_ = is_timed && left < 0;
  left_timer_ =
      is_timed && !make_gray_ ? GlobalTimerQuest().AddDelayTimer([this] { FlushLeftTime(); }, left) : Handle();
  // A timed item of the shown set says so in its count's place instead; the two texts would lie on each other.
  is_expired_ = make_gray_ && !ItemData::Instance().CheckItemIsOverdue(*GetData());
  if (is_expired_) {
    RichTextUtil::ParseRichText(parts_->rich_time.Show(*GetView(), {{20, 25}, 999, XUI::LEFT_TOP}, {0, 18}), "已过期",
                                18, COLOR3B::RED);
  } else {
    parts_->rich_time.SetVisible(false);
  }
  Flush();
}

// --- The redraw

void BaseCell::ClearAllParts() {
  Parts& p = *parts_;
  SetNoIconImgVis(true);
  if (item_desc_) item_desc_->setVisible(true);
  [](const auto&... part) { (part.SetVisible(false), ...); }(
      p.item_icon, p.bind_icon, p.useless_modal, p.quality_icon, p.unopen_icon, p.lock_icon, p.new_flag_icon,
      p.right_bottom_text, p.right_top_num_txt, p.right_top_num_txt2, p.top_left_text, p.sign_img, p.step_img,
      p.decorate_img, p.add_icon, p.diamond_lv_rich, p.magic_equip_order, p.magic_equip_lv, p.star_rich, p.order_img);
  if (p.right_bottom_imgnum_txt) p.right_bottom_imgnum_txt->SetVisible(false);
  // While configured effects are on, the effect is left running. A redraw that asks for the same
  // id then does not start it over.
  if (!is_show_cfg_effect_) SetQualityEffect(0);
  SetExpMenoryEffect(false);
}

void BaseCell::OnFlushEmpty() {
  // A closed cell keeps its unopened picture, which ClearAllParts would hide.
  if (!is_open_) return;
  ClearAllParts();
  data_from_index = -1;
  // A cell that is drawn empty loses its lock, so a lock for it has to be set after the redraw.
  SetIsLock(false);
  SetUpFlagIconVisible(false);
  SetQualityEffect(0);
  if (!has_special_bg_) SetCellBg(GetCommon(DEFAULT_BG));
}

void BaseCell::OnFlush(const ItemDataWrapper& item) {
  if (!is_open_) return;
  ClearAllParts();
  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);

  // A special background wins over the quality one. Quality 3, for instance, picks the picture
  // "cell_quality_3"; a missing quality counts as 0 and picks none.
  if (const int quality = config.showQuality.value_or(0); !has_special_bg_ && quality >= 1 && quality <= 6)
    SetCellBg(GetCommon(fmt::format("cell_quality_{}", quality)));
  ShowIcon(item, config);
  ShowLevels(item, config);
  SetItemNumTxt(item);
  if (item_desc_) item_desc_->setVisible(false);
  SetBindIconVisible(item.is_bind != 0);
  // A remembered arrow shows in any grid. Without one, the comparison with worn pieces is made
  // only in the grids that IsMyGrid names.
  SetUpFlagIconVisible(is_upflag_ || (IsMyGrid(name_) && BetterThanWorn(item)));
  if (is_remind_) SetRemind(true);
  // The expiry mark lies over the count's place, and says more than the count.
  if (is_expired_) {
    parts_->right_bottom_text.SetVisible(false);
  } else if (ItemData::Instance().CheckItemIsOverdue(item)) {
    SetRightBottomText(Language::Item::TimeTip2, COLOR3B::G_Y);
  }
  // An effect carried by the item goes before the configured one. An empty effectId compares as
  // less than 0, so it is not read.
  if (is_show_cfg_effect_) SetQualityEffect(item.effectId > 0 ? *item.effectId : config.effectId);
  ShowKindBadge(item, config);
  // Runs after ShowKindBadge because both use the star row. SetCircle hides that row when there is
  // no circle, which would wipe out the stars if the order were turned round.
  ShowEngraving(item);
  // Comes after the icon, effects and diamond level are set, since graying reaches only nodes that
  // exist, and after ShowKindBadge, which may still turn the flag on.
  MakeGray(make_gray_);
  SetMagicEquipOrder(item);
}

void BaseCell::ShowIcon(const ItemDataWrapper& item, const ItemConfig& config) {
  if (item.item_id >= 10000 && config.type == kIconlessType) return;
  SetItemEffect(0);
  // Leaves the icon hidden and the empty-slot pictures on view, as ClearAllParts has set them.
  if (config.icon < 0) return;
  SetItemIcon(ResPath::GetItem(config.icon));
  SetNoIconImgVis(false);
}

void BaseCell::ShowLevels(const ItemDataWrapper& item, const ItemConfig& config) {
  const auto plus = [](int level) { return fmt::format("+{}", level); };
  // Both hands of a base piece are base slots, so the hand does not change the answer.
  const int hand = name_ == "equip" ? item.hand_pos : EQUIP_HAND_POS::LEFT;
  const int index = EquipSlotModel::GetEquipIndexByType(config.type, hand);
  if (index >= EquipIndex::Weapon && index <= EquipIndex::Shoes) {
    const bool strengthened = item.slot_strength > 0;
    if (strengthened) SetRightTopNumText(plus(item.slot_strength), Str2C3b(STRENGTH_COLOR[item.slot_strength]));
    // Experience alone is enough, so a piece with some experience at level 0 shows "+0". With
    // strength 5 and level 3 the corner reads "+5" with a blue "+3" below; without strength the
    // blue "+3" takes the upper line.
    if (item.fuling_exp > 0 || item.fuling_level > 0) {
      strengthened ? SetRightTopNumText2(plus(item.fuling_level), COLOR3B::BLUE)
                   : SetRightTopNumText(plus(item.fuling_level), COLOR3B::BLUE);
    }
  }
  // Written last into the same upper label, so this level replaces a strengthening level put there
  // before.
  if (item.xinghun_level > 0) SetRightTopNumText(plus(item.xinghun_level), COLOR3B::GREEN);
}

void BaseCell::SetItemNumTxt(const ItemDataWrapper& item) {
  // Durability counts in thousandths of a use: 2500 is shown as 2.5 and 3000 as 3, because the
  // format drops trailing zeros.
  const double uses = static_cast<double>(item.durability) / 1000;
  if (ItemData::GetIsTransferStone(item.item_id) && uses > static_cast<double>(hide_num_if_less_numx_)) {
    SetRightBottomText(fmt::format("{:.14g}", uses));
  } else if (item.num > hide_num_if_less_numx_) {
    SetRightBottomText(FormatCount(item.num));
  }
}

// The first kind that matches decides, and later cases are not looked at. An empty orderType
// compares as less than 0, so the tests for a positive one also cover a missing value.
void BaseCell::ShowKindBadge(const ItemDataWrapper& item, const ItemConfig& config) {
  const int id = item.item_id;
  if (ItemData::GetIsBasisEquip(id)) {
    if (config.orderType > 0) SetOrderType(OrderKind::Jie, config.orderType);
    SetCircle(config);
  } else if (ItemData::GetIsFashion(id) || ItemData::GetIsHuanWu(id) || ItemData::GetIsZhenqi(id)) {
    SetShowImageSign(item.zhuan_level == 1);
    // Can only add grey. An item already grayed by its expiry time stays so, whatever the answer
    // here.
    make_gray_ = make_gray_ || TipHub::Asks(TipHub::TipAsk::Expired, item, config);
  } else if (config.type == ItemType::itItemDiamond) {
    if (config.orderType > 0) SetDiamondLv(*config.orderType);
  } else if (const std::optional<OrderKind> kind = OrderKindOf(id)) {
    SetOrderType(*kind, config.orderType);
  } else if (config.type == ItemType::itHpPot) {
    SetExpMenoryEffect(item.durability == config.dura);
  }
}

void BaseCell::ShowEngraving(const ItemDataWrapper& item) {
  // The last step of an order lights every star.
  const auto show = [this](int level, int per_order) {
    // Level 6 at 6 per order gives order 1 with 6 stars lit; level 7 gives order 2 with 1 lit.
    // Taking 1 off before dividing keeps a full order from jumping to the next. Level 0 draws
    // nothing.
    if (level > 0) SetStar((level - 1) / per_order + 1, (level - 1) % per_order + 1);
  };
  if (ItemData::IsSpecialRing(ItemData::GetItemConfig(item.item_id).type)) show(item.special_ring_spirit, 10);
  if (ItemData::IsWingEquip(item.item_id) || ItemData::GetIsHeroEquip(item.item_id)) show(item.keyin_lv, 6);
}

void BaseCell::SetMagicEquipOrder(const ItemDataWrapper& item) {
  if (!item.magic_equip) return;
  if (const int order = item.magic_equip->order; order > 0) {
    SetStepImg(GetCommon("magic_equip"));
    XUI::RichTextFlushImage(
        parts_->magic_equip_order.Show(*GetView(), {{19, 39}, 5}, {27, 12}, RichHAlignment::HA_CENTER),
        Digits(order, "num_26_"));
  }
  // Level 1 gets no mark; the number appears from level 2 on.
  if (const int level = item.magic_equip->level; level >= 2) {
    XUI::RichTextFlushImage(
        parts_->magic_equip_lv.Show(*GetView(), {{80, 0}, 5, XUI::RIGHT_BOTTOM}, {59, 24}, RichHAlignment::HA_RIGHT),
        Digits(level, "num_19_", "ji"));
  }
}

// --- Taps

void BaseCell::OnClick() {
  // Every tap on a cell, a locked one's or one outside the bag too, is the tap that the next bag tap measures from.
  // The item model goes with the client, and with it a tap of the client before, whose clock started over.
  ItemData* const items = ItemData::Find();
  // The result is 0 without an item model, and a previous time of 0 cannot make a double tap.
  const double previous = items ? std::exchange(items->last_bag_tap.time, NOW_TIME) : 0;
  if (is_lock_) return SysMsgCtrl::ErrorRemind(lock_reason_tip_);
  SetNewFlagIconVisible(false);

  // Using the item or opening its tip may close the window that owns this cell.
  const HandleRef alive = alive_;
  if (is_showtip_ && GetData() && !GetData()->is_virtual) {
    if (item_tip_from_ == EquipTip::FROM_BAG) {
      // Taps at 10.00 and 10.20 are 0.20 apart and count as double; taps at 10.00 and 10.30 do
      // not. The result must be stored before OnBagTap, which acts on it.
      if (items) items->last_bag_tap.was_double = previous > 0 && NOW_TIME - previous <= kDoubleTapTime + kTimeEpsilon;
      OnBagTap();
    } else {
      OpenTip();
    }
  }
  // Touching the base after the cell is gone would use freed memory, so the handle taken before
  // the tip opened is asked first.
  if (alive) Render::OnClick();
}

void BaseCell::OnBagTap() {
  const ItemData* const items = ItemData::Find();
  if (!items) return OpenTip();
  if (items->last_bag_tap.was_double) {
    // Drops the tip that the first tap had put off, so that it does not open over the result of
    // the double tap.
    tip_timer_ = {};
    return OnDoubleClick();
  }
  tip_timer_ = GlobalTimerQuest().AddDelayTimer(
      [this] {
        // Checked again because the tap record is shared while each cell has its own timer. If the
        // second tap of a double lands on another cell, that cell cannot drop this timer, but the
        // flag it set keeps this tip closed.
        if (const ItemData* items = ItemData::Find(); items && !items->last_bag_tap.was_double) OpenTip();
      },
      kTipDelay);
}

void BaseCell::OnDoubleClick() {
  if (!GetData()) return;
  const ItemDataWrapper item = *GetData();
  // When the item was not used by the double tap, its tip opens instead, so the tap still has an
  // effect. The copy above keeps the item readable if using it changes this cell.
  if (!Tips::DoubleClickUseItem(item, EquipTip::FROM_BAG)) Tips::OpenItem(item, EquipTip::FROM_BAG);
}

void BaseCell::OpenTip() const {
  // A copy, because the tip may make the owner refill this cell.
  if (const std::optional<ItemDataWrapper> item = GetData()) Tips::OpenItem(*item, item_tip_from_);
}

void BaseCell::SetLongClickCallBack(std::function<void(BaseCell&)> callback) {
  GetView()->addLongClickEventListener([this, callback = std::move(callback)] {
    // The lock is read at the moment of the press, so the callback may be set before or after
    // locking.
    if (!is_lock_) notify(callback, *this);
  });
}

NodePtr BaseCell::CreateSelectEffect() {
  const auto highlight = CreateImage(GetCommon("cell_select_bg"), kCenter, 999);
  // A missing texture is logged, but the node is still returned, so the caller gets one either
  // way.
  if (!highlight->hasTexture()) ErrorLog("BaseCell:CreateSelectEffect fail");
  return highlight;
}

// --- States

void BaseCell::SetOpen(bool open) {
  if (std::exchange(is_open_, open) == open) return;
  // The data goes first, because clearing it hides the unopened picture that is turned on at the
  // end.
  if (!open) ClearData();
  if (!parts_->bg_img.node) SetCellBg(GetCommon(DEFAULT_BG));
  SetUnopenIconVisible(!open);
}

// Lock and reason are stored even when nothing can be drawn yet, so a tap is refused either way.
// The visible part needs an icon node, which exists only once an item with an icon has been shown.
// Leaving out the reason puts the default text back.
void BaseCell::SetIsLock(bool locked, std::optional<std::string> reason, CellLockType type) {
  is_lock_ = locked;
  lock_reason_tip_ = std::move(reason).value_or(Language::Common::Cell_Lock_Tip);
  if (!parts_->item_icon.node) return;
  if (type == CellLockType::Grey) MakeGray(locked);
  if (type == CellLockType::Icon) SetLockIconVisible(locked);
}

void BaseCell::MakeGray(bool grey) {
  // Remembered so that a redraw that does not go through FlushLeftTime keeps the state.
  make_gray_ = grey;
  Parts& p = *parts_;
  // Visits the parts that exist and skips the rest. A part made later is not gray until this runs
  // again.
  [grey](const auto&... part) { ((part.node ? part.node->setGrey(grey) : void()), ...); }(
      p.item_icon, p.quality_icon, p.useless_modal, p.bg_img, p.item_effect, p.quality_effect, p.diamond_lv_rich);
}

// --- Backgrounds and pictures

void BaseCell::SetCellBg(const std::string& path) {
  parts_->bg_img.Set(is_show_cell_bg_ && !path.empty(), *GetView(), {kCenter, -1}, path);
}

// While a special background is set, redraws do not replace it by a quality or default one. An
// empty path ends that and hides the background.
void BaseCell::SetCellSpecialBg(const std::string& path) {
  has_special_bg_ = !path.empty();
  SetCellBg(path);
}

// Empty paths in the style leave the picture that is there unchanged.
void BaseCell::SetSkinStyle(const CellSkinStyle& style) {
  if (!style.bg.empty()) SetCellSpecialBg(style.bg);
  if (!style.bg_ta.empty()) SetBgTa(style.bg_ta);
  if (!style.bg_ta2.empty()) SetBgTa2(style.bg_ta2);
}

void BaseCell::SetBgTa(const std::string& path) { parts_->bg_ta.Show(*GetView(), {kCenter, 1}, path); }

void BaseCell::SetBgTa2(const std::string& path) { parts_->bg_ta2.Show(*GetView(), {{40, 15}, 1}, path); }

void BaseCell::SetBgTaVisible(bool visible) { parts_->bg_ta.SetVisible(visible); }

void BaseCell::SetNoIconImgVis(bool visible) {
  parts_->bg_ta.SetVisible(visible);
  parts_->bg_ta2.SetVisible(visible);
}

void BaseCell::SetItemIcon(const std::string& path, float scale) {
  parts_->item_icon.Show(*GetView(), {kIconCenter, 2}, path);
  parts_->item_icon.node->setScale(scale);
}

void BaseCell::SetIconScale(float scale) {
  // Only nodes that already exist are scaled; nothing is made here.
  for (const Picture* part : {&parts_->item_icon, &parts_->quality_icon, &parts_->useless_modal}) {
    if (part->node) part->node->setScale(scale);
  }
}

std::shared_ptr<XImage> BaseCell::GetItemIcon() const { return parts_->item_icon.node; }

void BaseCell::SetQualityIcon(const std::string& path) { parts_->quality_icon.Show(*GetView(), {kCenter, 2}, path); }

void BaseCell::SetDecorateImg(const std::string& path) { parts_->decorate_img.Show(*GetView(), {kCenter, 2}, path); }

void BaseCell::SetStepImg(const std::string& path) { parts_->step_img.Show(*GetView(), {{20, 50}, 4}, path); }

void BaseCell::SetSpecilImgVisible(bool visible, const std::string& path, Vec2 at) {
  Picture& image = parts_->specil_img;
  // A hidden picture that exists still gets its new path, so it is right when shown next. An empty
  // path only switches visibility. Show turns the node on, hence the SetVisible after it.
  if (!path.empty() && (visible || image.node)) image.Show(*GetView(), {at, 3}, path);
  image.SetVisible(visible);
}

// Adds a new node on every call, unlike the cell's own parts, so the caller has to keep the result
// to hide or change it.
std::shared_ptr<XImage> BaseCell::CreateImage(const std::string& path, Vec2 at, int zorder) {
  return GetView()->addChild(XUI::CreateImageView(at, path), zorder, zorder);
}

// --- Marks

void BaseCell::SetBindIconVisible(bool visible) {
  parts_->bind_icon.Set(visible, *GetView(), {{12, 12}, 3}, GetCommon("lock_1"));
}

void BaseCell::SetUselessModalVisible(bool visible) {
  parts_->useless_modal.Set(visible && need_useless_modal_, *GetView(), {kCenter, 4}, GetCommon("useless_modal"));
}

void BaseCell::SetIsChoiceVisible(bool visible) {
  parts_->choice_img.Set(visible, *GetView(), {kCenter, 11}, GetCommon("img_gou"));
}

void BaseCell::SetUnopenIconVisible(bool visible) {
  parts_->unopen_icon.Set(visible, *GetView(), {kCenter, 4}, GetCommon("cell_unopen"));
}

void BaseCell::SetLockIconVisible(bool visible) {
  parts_->lock_icon.Set(visible, *GetView(), {kCenter, 4}, GetCommon("cell_unopen"));
}

void BaseCell::SetNewFlagIconVisible(bool visible) {
  // An empty cell refuses the flag, while hiding it works at any time.
  if (visible && !GetData()) return;
  parts_->new_flag_icon.Set(visible, *GetView(), {{80, 80}, 4, XUI::RIGHT_TOP}, GetCommon("new_item_flag"));
}

void BaseCell::SetUpFlagIconVisible(bool visible, bool remember) {
  if (remember) is_upflag_ = visible;
  Picture& arrow = parts_->upflag_icon;
  // An arrow not made yet counts as hidden. This ends a call to hide it before the node is used
  // below, and keeps a repeated call to show it from starting a second jump action.
  if (visible == (arrow.node && arrow.node->isVisible())) return;
  arrow.Set(visible, *GetView(), {{45, 35}, 10, XUI::LEFT_BOTTOM}, GetCommon("uparrow_green2"));
  arrow.node->setScale(0.8f);
  visible ? CommonAction::ShowJumpAction(arrow.node, 4, 2) : arrow.node->stopAllActions();
}

void BaseCell::SetRemind(bool visible, bool remember, Vec2 at) {
  if (remember) is_remind_ = visible;
  parts_->remind_icon.Set(visible, *GetView(), {at, 1000, XUI::LEFT_BOTTOM}, ResPath::GetMainui("remind_flag"));
}

void BaseCell::SetProfIconVisible(bool visible, int prof) {
  parts_->prof_icon.Set(visible, *GetView(), {{55, 0}, 4, XUI::LEFT_BOTTOM}, GetCommon(fmt::format("prof_{}", prof)));
}

void BaseCell::SetAddIconPath(bool visible, float y) {
  parts_->add_icon.Set(visible, *GetView(), {{40, y}, 1001}, GetCommon("common_add"));
}

// --- Texts

void BaseCell::SetRightBottomTexVisible(bool visible) {
  // Kept because later calls that set a text or number turn their node on, and then ask this flag
  // whether it may stay visible.
  rightbottom_text_isvisible_ = visible;
  parts_->right_bottom_text.SetVisible(visible);
  if (parts_->right_bottom_imgnum_txt) parts_->right_bottom_imgnum_txt->SetVisible(visible);
}

void BaseCell::SetRightBottomText(std::string_view text, Color3B color, int size) {
  Line& line = parts_->right_bottom_text;
  // Clearing a text that was never set makes no node.
  if (text.empty() && !line.node) return;
  // The line stands on the box's foot, so that its digits end above the cell's frame rather than on it.
  RichTextUtil::ParseRichText(line.Show(*GetView(), {{74, 1}, 30, XUI::RIGHT_BOTTOM}, {80, 20},
                                        RichHAlignment::HA_RIGHT, RichVAlignment::VA_BOTTOM),
                              text, size, color);
  line.SetVisible(rightbottom_text_isvisible_);
}

void BaseCell::SetRightBottomImageNumText(int64_t number) {
  std::unique_ptr<NumberBar>& bar = parts_->right_bottom_imgnum_txt;
  if (!bar) {
    // The bar is built for the first number other than 0. Later a 0 hides it without destroying
    // it.
    if (number == 0) return;
    bar = std::make_unique<NumberBar>();
    bar->Create({75, 5}, {70, 20}, ResPath::GetFightRoot("g_"));
    bar->SetHasPlus(true);
    bar->SetGravity(NumberBarGravity::Right);
    bar->SetAnchorPoint(XUI::RIGHT_BOTTOM);
    GetView()->addChild(bar->GetView(), 10)->setScale(0.4f);
  }
  bar->SetVisible(number != 0 && rightbottom_text_isvisible_);
  bar->SetNumber(number);
}

// The right corner texts are right-aligned in a box of 72 that starts 5 in from the cell's left edge.
constexpr float kCornerMargin = 5;
constexpr float kCornerWidth = 72;

void BaseCell::SetRightTopNumText(std::string text, Color3B color, bool low) {
  parts_->right_top_num_txt.Set(*GetView(), {kCornerMargin, low ? 20.f : 76.f}, TextHAlignment::Right, 18,
                                std::move(text), color, kCornerWidth);
}

void BaseCell::SetRightTopNumText2(std::string text, Color3B color) {
  parts_->right_top_num_txt2.Set(*GetView(), {kCornerMargin, 56}, TextHAlignment::Right, 18, std::move(text), color,
                                 kCornerWidth, true);
}

void BaseCell::SetLeftTopText(std::string text, Color3B color) {
  parts_->top_left_text.Set(*GetView(), {4, 76}, TextHAlignment::Left, 16, std::move(text), color);
}

// --- Effects

void BaseCell::SetCfgEffVis(bool visible) {
  is_show_cfg_effect_ = visible;
  Flush();
}

void BaseCell::SetItemEffect(int effect_id, float scale, bool jump) {
  Effect& effect = parts_->item_effect;
  // Taken before Play, which may make the node: the jump action is started once for the node and
  // not again for each new effect.
  const bool is_first = !effect.node;
  effect.Play(*GetView(), {kIconCenter, 99}, effect_id, FrameTime::Effect);
  if (!effect.node) return;
  if (is_first && jump) CommonAction::ShowJumpAction(effect.node, 4, 1.5);
  effect.node->setScale(scale);
}

void BaseCell::SetQualityEffect(int effect_id, float scale) {
  // The scale is applied only when the effect changes, so a call with the id already playing
  // leaves the old scale. The node exists whenever Play returns true.
  if (parts_->quality_effect.Play(*GetView(), {kCenter}, effect_id)) parts_->quality_effect.node->setScale(scale);
}

// --- Badges

void BaseCell::SetOrderType(OrderKind kind, std::optional<int> value) {
  if (!value) return;
  Picture& badge = parts_->order_img;
  // On the top edge of the square that the cell draws, which a row taller than the cell leaves at its foot.
  badge.Show(*GetView(), {{20, SIZE}, 6}, GetCommon(fmt::format("equip_type_{}", static_cast<int>(kind))));

  // The value hangs from the top of the picture, below the sign of its kind.
  const Size size = badge.node->getContentSize();
  // Depends on the order of the enumerators: kinds up to MoZhuang, apart from Jie, use 30 and
  // those after it 20. The enumerator's number also names the picture above.
  const float drop = kind == OrderKind::Jie ? 5 : kind <= OrderKind::MoZhuang ? 30 : 20;
  // A child of the badge, so hiding the badge in ClearAllParts hides the value too.
  const auto& text = parts_->order_text.Show(*badge.node, {{}, 1, XUI::LEFT_BOTTOM}, size, RichHAlignment::HA_CENTER);
  // The box was fixed when the text was made, but the badge picture may have changed size with its
  // kind, so it is set again. Top alignment comes after Show, which puts the centered one back.
  text->setContentSize(size);
  text->setVerticalAlignment(RichVAlignment::VA_TOP);
  // The box is as tall as the picture and starts at its foot, so moving it down by 30 puts its top
  // 30 below the picture's top.
  text->setPositionY(-drop);
  if (kind == OrderKind::Jie) {
    RichTextUtil::ParseRichText(text, std::to_string(*value), 13, Rgb(0xe2dd41));
  } else {
    XUI::RichTextFlushImage(text, Digits(*value, "order_type1_"));
  }
}

void BaseCell::SetStar(int order, int lit, const StarStyle& style) {
  std::string markup = fmt::format("{{image;{};1,15;1;36}}", GetCommon(style.lead_prefix + "0"));
  // Stars up to lit use the picture of this order and the others that of the order before. Order 2
  // with 1 lit gives one star "2" followed by stars "1"; in order 1 the unlit stars use picture
  // "0".
  for (int star = 1; star <= style.count; ++star)
    markup += fmt::format("{{image;{}}}", GetCommon(style.prefix + std::to_string(star <= lit ? order : order - 1)));
  RichTextUtil::ParseRichText(parts_->ShowStarRow(*GetView()), markup);
}

void BaseCell::SetCircle(const ItemConfig& config) {
  // The circle shown is the least one the item's use conditions ask for. No such condition counts
  // as 0 and hides the shared row.
  const int circle = config.Condition(UseCondition::ucMinCircle).value_or(0);
  if (circle <= 0) return parts_->star_rich.SetVisible(false);
  XUI::RichTextFlushImage(parts_->ShowStarRow(*GetView()), Digits(circle, "num_15_", "zhuan"));
}

void BaseCell::SetDiamondLv(int level, bool grey) {
  Line& line = parts_->diamond_lv_rich;
  if (level <= 0) return line.SetVisible(false);
  XUI::RichTextFlushImage(line.Show(*GetView(), {{6, 64}, 13}, {0, 20}), Digits(level, "num_15_", "ji"));
  // Set on every call, since the node is reused. During a redraw MakeGray runs later and has the
  // last word.
  line.node->setGrey(grey);
}

void BaseCell::SetShowImageSign(bool visible) {
  parts_->sign_img.Set(visible, *GetView(), {{20, 50}, 999}, GetCommon("stamp_hhicon"));
}

void BaseCell::SetExpMenoryEffect(bool visible) {
  constexpr int kGlow = 4;
  parts_->exp_menory_effect.Play(*GetView(), {kCenter}, visible ? kGlow : 0);
}

}  // namespace tavo
