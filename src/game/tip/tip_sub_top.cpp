/*
 * Builds the two kinds of tip header. TipSubTop shows the cell, name, three condition lines and
 * remaining time, and keeps itself current while open: bag events renew the stack's count and a
 * timer of one second renews the time. TipSubEffShowTop shows the item's model and its level
 * condition instead. Much of the text is first asked of TipHub, where other modules can supply it,
 * and the header's own wording is the fallback. The lines are markup, coloured by whether the role
 * meets the condition.
 */
#include "game/tip/tip_sub_top.h"

#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "config/tip_cfg.h"
#include "core/frame_time.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_notice.h"
#include "game/common/common_consts.h"
#include "game/common/common_strings.h"
#include "game/common/events/knapsack_event_type.h"
#include "game/common/tip_hub.h"
#include "game/item/item_data.h"
#include "game/item/item_strings.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/tip/tip_model.h"
#include "game/tip/tip_part_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"
#include "platform/platform.h"

namespace tavo {
namespace {

using namespace Language::Common;

constexpr char kValueColor[] = "e5e3cb";
constexpr int kShenzhuLevelsPerName = 25;
constexpr float kNameRowTop = 103;   // The name's row, where the time stands at the right,
constexpr float kFirstLineTop = 72;  // and the first line's, where it goes when the name is too long for both.
constexpr float kTimeRight = 465;
constexpr float kTimeGap = 10;

// Both parts must hold: the level check and a circle at least as high as the limit's.
bool IsReached(ItemLevel limit) {
  const RoleData& role = RoleData::Instance();
  return role.IsEnoughLevelZhuan(limit.level) && role.GetCircle() >= limit.circle;
}

const char* LimitColor(ItemLevel limit) { return IsReached(limit) ? kValueColor : COLORSTR::RED; }

std::string LevelLine(std::string_view color, std::string_view text) {
  return Format("等级：{color;%s;%s}", color, text);
}

// A type that names no slot, such as a stone that any piece takes, leaves the value empty.
std::string SlotLine(const ItemConfig& config) {
  return Format("部位：{color;%s;%s}", kValueColor, Language::EquipTypeName(config.type));
}

std::string TypeLine(std::string_view type) { return Format("类型：{color;%s;%s}", kValueColor, type); }

// The last gender condition counts. An item without one fits everybody and shows the No text in
// the usual colour; a sex that has no entry in SexName shows the same text, but in red unless it
// equals the role's.
std::string GenderLine(const ItemConfig& config) {
  const std::optional<int> sex = config.LastCondition(UseCondition::ucGender);
  const auto* name = sex ? FindAt(SexName, *sex) : nullptr;
  const bool fits = !sex || *sex == RoleData::Instance().GetSex();
  return Format("性别：{color;%s;%s}", fits ? kValueColor : COLORSTR::RED, name ? *name : No);
}

// The colour is chosen before the hub is asked, so a text from the hub gets it too. Without such a
// text, level 80 with circle 2 shows the level followed by the circle in brackets, level 1 with
// circle 2 shows only the circle, and level 80 with circle 0 shows only the level.
std::string LevelLine(const ItemDataWrapper& item, const ItemConfig& config) {
  const ItemLevel limit = ItemData::GetItemLevel(item.item_id);
  const bool is_free = limit.circle <= 0 && limit.level <= 1;
  // Green is for items without a limit. One that carries magic_equip is coloured by the role's
  // level and circle even so.
  const char* color = is_free && !item.magic_equip ? COLORSTR::GREEN : LimitColor(limit);

  if (const auto text = TipHub::Ask(TipHub::LevelTexts(), item, config)) return LevelLine(color, *text);
  if (is_free) return LevelLine(color, Unlimited);
  const std::string level = Format("%d%s", limit.level, Ji);
  const std::string circle = Format("%d%s", limit.circle, Zhuan);
  if (limit.level <= 1) return LevelLine(color, circle);
  return LevelLine(color, limit.circle > 0 ? Format("%s[%s]", level, circle) : level);
}

// Covers the models that are a single animation. Type 4 is built separately in ShowModel, and
// other types yield nothing, which leaves the stage empty.
std::optional<ResPath::Anim> HeaderAnim(const SpecialTip& model) {
  switch (model.modleType) {
    case 1: return ResPath::GetWuqiBigAnimPath(model.modleId, SceneObjState::Stand, GameMath::DirDown);
    case 2: return ResPath::GetRoleBigAnimPath(model.modleId, SceneObjState::Stand, GameMath::DirDown);
    case 3: return ResPath::GetEffectUiAnimPath(model.modleId);
    default: return std::nullopt;
  }
}

}  // namespace

TipSubTop::TipSubTop() : line_color_(kTipHeadingColor) { content_height_ = 115; }

void TipSubTop::CreateChild() {
  XUI::Align(view_->addChild(cell_.GetView(), 10), XUI::LEFT_TOP, Vec2(12, 75));
  cell_.SetIsShowTips(false);
  cell_.SetEventEnabled(false);
  // Developers ask the server for the item with a tap.
  if (PLATFORM == Platform::Windows) {
    XUI::AddClickEventListener(cell_.GetView(), [this] { TipHub::RequestItem(data_, item_cfg()); });
  }

  self_equip_stamp_ = view_->addChild(XUI::CreateImageView({420, 85}, ResPath::GetCommon("stamp_2")), 99);
  self_equip_stamp_->setName("self_equip_stamp");
  rich_name_ = AddRichText({20, kNameRowTop});
  rich_name_->setName("rich_name");
  // The three lines stand at 72, 47 and 22.
  for (size_t i = 0; i < rich_lines_.size(); ++i) rich_lines_[i] = AddRichText({100, kFirstLineTop - 25 * i});
  // The box runs from 145 to 465 and its text is aligned right, so it overlaps the name's row.
  // FlushLeftTime keeps the two apart by measuring them.
  rich_time_ = AddRichText({kTimeRight - 320, kNameRowTop}, 320);
  rich_time_->setName("rich_time");
  rich_time_->setHorizontalAlignment(RichHAlignment::HA_RIGHT);
}

void TipSubTop::OnFlush() {
  using enum EquipTip;
  self_equip_stamp_->setVisible(from_view_ == FROM_BAG_EQUIP || from_view_ == FROM_EQUIP_GODFURANCE ||
                                from_view_ == FROM_EQUIP_COMPARE);
  // An unstrengthened item in the horoscope shows the level from the first provider that has one.
  // It is written into data_ before the cell and the title read it; if no provider answers, the
  // level already there stays.
  if (from_view_ == FROM_HOROSCOPE && data_.strengthen_level <= 0) {
    std::optional<int> level;
    TipHub::UsableLevels().ForEach(
        [&](int, const auto& of) { return (level = of(item_cfg(), from_view_)).has_value(); });
    if (level) data_.xinghun_level = *level;
  }
  cell_.SetData(data_);

  // The cell's order badge reaches up into the line of the name.
  rich_name_->setPositionX(item_cfg().orderType.value_or(0) > 0 || data_.magic_equip ? 52 : 20);
  RichTextUtil::ParseRichText(rich_name_.get(), GetTitle(), 22, ItemData::GetItemColor(data_.item_id));
  const Lines lines = GetLines();
  for (size_t i = 0; i < lines.size(); ++i)
    RichTextUtil::ParseRichText(rich_lines_[i].get(), lines[i], 20, line_color_);
  // Has to follow the parsing of the name, since it measures how wide the name came out.
  FlushLeftTime();

  // The handlers below call Flush and so come back here. One handle guards both bindings, so they
  // are made once per opening, and CloseCallBack cancels both.
  if (item_use_suc_handler_) return;
  item_use_suc_handler_ =
      GlobalEventSystem().Bind(KnapsackEventType::KNAPSACK_ITEM_USE, [this](int item_id, int result) {
        if (item_id != data_.item_id || result == 0) return;
        // The result is ignored here: a successful use redraws the header even if the bag still
        // has the old count.
        FollowTheBag();
        Flush();
      });
  // A quick use eats the stack one piece after another, and the bag may count a piece after the answer to its use.
  bag_change_handler_ = BagData::Instance().AddEventListener(BagData::BAG_ITEM_CHANGE, [this](const BagNotice&) {
    // The bag also reports changes to other stacks, so only a changed count is worth a redraw.
    if (FollowTheBag()) Flush();
  });
}

// Gives false and leaves data_ alone when the stack is gone, when its series now belongs to
// another item, or when the count is the same.
bool TipSubTop::FollowTheBag() {
  const ItemRef now = BagData::Instance().GetOneItemBySeries(data_.series);
  if (!now || now->item_id != data_.item_id || now->num == data_.num) return false;
  data_.num = now->num;
  return true;
}

void TipSubTop::CloseCallBack() {
  item_use_suc_handler_.Cancel();
  bag_change_handler_.Cancel();
  left_timer_.Cancel();
}

std::string TipSubTop::GetItemName() const {
  std::string name = item_cfg().name;
  if (data_.shenzhu_level > 0) {
    // Whole steps of 25 levels pick the rank: 60 / 25 gives 2. If there is no entry for the
    // result, the name stays as it is.
    if (const auto* rank = FindAt(Language::Tip::ShenzhuName, data_.shenzhu_level / kShenzhuLevelsPerName))
      name += *rank;
  }
  if (const auto suffix = TipHub::Ask(TipHub::NameSuffixes(), data_, item_cfg())) name += *suffix;
  return name;
}

// A title from the hub replaces everything, level included. Otherwise a strengthening level above
// 0 comes first, and a horoscope item shows its xinghun level, even +0. Strengthening 7 adds a
// green +7 after the name.
std::string TipSubTop::GetTitle() const {
  if (auto title = TipHub::Ask(TipHub::Titles(), data_, item_cfg())) return *title;
  const auto with_level = [this](int level) { return GetItemName() + Format(" {wordcolor;00ff00;+%d}", level); };
  if (data_.strengthen_level > 0) return with_level(data_.strengthen_level);
  return from_view_ == EquipTip::FROM_HOROSCOPE ? with_level(data_.xinghun_level) : GetItemName();
}

TipSubTop::Lines TipSubTop::GetLines() const {
  const ItemConfig& config = item_cfg();
  if (ItemData::IsSpecialRing(config.type)) return GetSpecialRingStr();
  // The third line is empty on purpose: all three are parsed at each flush, so this clears what an
  // earlier item left there.
  if (ItemData::IsOtherMaterial(config.type)) return {TypeLine("其他"), LevelLine(data_, config), ""};

  const int id = data_.item_id;
  const bool shows_order =
      data_.magic_equip && !ItemData::IsChuanshiEquip(id) && !ItemData::GetIsFashion(id) && !ItemData::GetIsHuanWu(id);
  return {SlotLine(config), GenderLine(config),
          shows_order ? Format("阶数：{color;%s;%s%s}", kValueColor, data_.magic_equip->order, "阶")
                      : LevelLine(data_, config)};
}

// Circle 1 counts as no circle in the text. Circle 3 with level 80 gives 3转80级, circle 1 with
// level 80 gives 80级, and the unlimited text appears when neither is above 1.
TipSubTop::Lines TipSubTop::GetSpecialRingStr() const {
  const ItemConfig& config = item_cfg();
  const ItemLevel limit = ItemData::GetItemLevel(data_.item_id);
  std::string level = Unlimited;
  if (limit.level > 1 || limit.circle > 1)
    level = (limit.circle > 1 ? Format("%d转", limit.circle) : "") + Format("%d级", limit.level);
  return {SlotLine(config), TypeLine(TipHub::Ask(TipHub::KindNames(), data_, config).value_or("")),
          LevelLine(LimitColor(limit), level)};
}

// Runs at each flush and then once a second from its own timer. A use_time of 0 or
// SERVER_TIME_OFFSET means that the item does not expire; the time's text is then empty, which
// clears an earlier one.
void TipSubTop::FlushLeftTime() {
  const bool expires = data_.use_time != 0 && data_.use_time != COMMON_CONSTS::SERVER_TIME_OFFSET;
  const double left = static_cast<double>(data_.use_time) - TimeCtrl::GetServerTime();
  std::string text;
  if (expires) text = left < 0 ? "过期时间：已过期" : "过期时间：" + TimeUtil::FormatSecond2Str(left);
  RichTextUtil::ParseRichText(rich_time_.get(), text, 22, COLOR3B::RED);
  const float name_end = rich_name_->getPositionX() + rich_name_->getInnerContainerSize().width;
  // A name from 20 to 220 needs the time to start at 230 or later. A time 180 wide starts at 285
  // and stays in the name's row; one 260 wide would start at 205 and moves down to the first line.
  const bool fits_by_name = name_end + kTimeGap <= kTimeRight - rich_time_->getInnerContainerSize().width;
  rich_time_->setPositionY(fits_by_name ? kNameRowTop : kFirstLineTop);

  // The timer stops once the time has run out, and a second one is not started while one is
  // running.
  if (!expires || left < 0) {
    left_timer_.Cancel();
  } else if (!left_timer_) {
    left_timer_ = GlobalTimerQuest().AddRunQuest([this] { FlushLeftTime(); }, 1);
  }
}

TipSubEffShowTop::TipSubEffShowTop() { content_height_ = 300; }

void TipSubEffShowTop::CreateChild() {
  view_->addChild(XUI::CreateImageView({kTipWidth / 2, 100}, ResPath::GetBigPainting("tip_inner_bg")), 100);
  // Shares the background's z-order and is added after it, so it is drawn on top. The stage is
  // above both.
  level_line_ = view_->addChild(XUI::CreateText({395, 15}, {200, 20}, TextHAlignment::Center, ""), 100);
  level_line_->enableOutline(COLOR4B::BLACK);
  stage_ = view_->addChild(Node::create(), 999);
  stage_->setName("stage");
  stage_->setPosition({kTipWidth / 2, 100});
}

void TipSubEffShowTop::OnFlush() {
  const ItemLevel limit = ItemData::GetItemLevel(data_.item_id);
  // A circle or level of 0 is left out, so an item without either shows only the label.
  level_line_->setString("等级：" + (limit.circle > 0 ? Format("%d转", limit.circle) : "") +
                         (limit.level > 0 ? Format("%d级", limit.level) : ""));
  level_line_->setColor(IsReached(limit) ? COLOR3B::WHITE : COLOR3B::RED);
  ShowModel();
}

void TipSubEffShowTop::ShowModel() {
  // The stage is emptied before the lookup, so an item without a model does not keep the previous
  // item's figure.
  stage_->removeAllChildren();
  const SpecialTip* model = FindSpecialTip(data_.item_id);
  if (!model) return ErrorLog("[TipSubEffShowTop] not eff animate by SpecialTipsCfg: id {}", data_.item_id);

  NodePtr figure;
  if (model->modleType == 4) {
    figure = WingEquipShow(model->modleId, ItemData::GetIsZhenqi(data_.item_id));
  } else if (const auto anim = HeaderAnim(*model)) {
    const auto sprite = AnimateSprite::create();
    PlayEndlessly(*sprite, *anim, FrameTime::Effect);
    figure = sprite;
  }
  if (!figure) return;
  // The running scene lies low and to the left of its origin, and a weapon is held to one side.
  const Vec2 usual = model->modleType == 4 ? Vec2(24, 114) : Vec2(model->modleType == 1 ? 80 : 0, 0);
  // Each axis falls back by itself: a type 1 model that sets only y to 30 stands at (80, 30).
  stage_->addChild(figure)->setPosition({model->offestX.value_or(usual.x), model->offestY.value_or(usual.y)});
  figure->setScale(model->scale);
}

}  // namespace tavo
