// Records, names and use conditions.
#include "game/item/item_data.h"

#include <cmath>

#include "base/log.h"
#include "base/lookup.h"
#include "base/saturate.h"
#include "base/timer_quest.h"
#include "config/consign_cfg.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/common_strings.h"
#include "game/common/game_vo_manager.h"
#include "game/common/hud_tips.h"
#include "game/common/node_name.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/item_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// The types from here up are goods rather than equipment.
constexpr ItemType kFirstGoodsType{100};
constexpr double kSummonWarningSeconds = 1800;

// One shared record answers every miss, so callers get a reference they can read without a null
// check.
const ItemConfig& DefaultRecord() {
  static const ItemConfig kDefault;
  return kDefault;
}

// With size 20 the result is "{colorandsize;ff0000;20;text}", and without a size
// "{color;ff0000;text}".
std::string ColoredRun(std::string_view text, std::string_view color, std::optional<int> size) {
  return size ? Format("{colorandsize;%s;%d;%s}", color, *size, text) : Format("{color;%s;%s}", color, text);
}

}  // namespace

ItemData::ItemData() : special_attr_cfg_(ConfigManager::Instance().Series(kSpecialAttrTables, 1)) {
  TakeInstance();  // a second object has been reported and takes over
}

Supplied<ItemData::BagHold>& ItemData::BagHolds() {
  static Supplied<BagHold> holds;
  return holds;
}

void ItemData::SetDaley(bool hold) {
  DebugLog("ItemData:SetDaley 已废弃,请直接调用 BagData.Instance:SetDaley(value)");
  BagHolds().Tell(&BagHold::set_daley, hold);
}

const ItemConfig& ItemData::GetItemConfig(int item_id) {
  ItemData& self = Instance();
  // Records registered by AddVirtualItemConfig sit in the same map, so they are found here before
  // any config file is asked.
  const ItemConfig* known = FindIn(self.item_config_list_, item_id);
  return known ? *known : self.Load(item_id);
}

// A miss is not remembered, because an update may still bring the file.
const ItemConfig& ItemData::Load(int item_id) {
  // Ids of 0 or below never reach the config tables.
  const auto file = item_id > 0 ? FindConfig(ItemConfigTable(item_id), item_id) : nullptr;
  if (!file) return DefaultRecord();
  // The record is copied because its texts are rewritten below. The map's elements do not move
  // when it grows, which keeps references handed out earlier valid.
  ItemConfig& config = item_config_list_[item_id] = *file;
  // Name and desc arrive as keys into the language table and are replaced by the text found there.
  // A key without a text becomes empty rather than showing the raw key.
  for (std::string* key : {&config.name, &config.desc}) {
    const std::string* text = FindIn(Config(Lang::Item), *key);
    *key = text ? *text : "";
  }
  return config;
}

int ItemData::AddVirtualItemConfig(ItemConfig config, std::optional<int> item_id) {
  // The counter is raised before use, so the first id made here is 1000001. A given id leaves the
  // counter alone.
  const int id = item_id ? *item_id : ++virtual_item_id_inc_;
  config.id = config.item_id = id;
  // Registering over a known id assigns into the existing element, so references already held to
  // that record see the new content.
  item_config_list_[id] = std::move(config);
  return id;
}

Color3B ItemData::GetItemColor(int item_id) { return Str2C3b(GetItemColorStr(item_id)); }

// Padding to six digits keeps the leading zeros that a colour string needs: 0xff gives "0000ff".
std::string ItemData::GetItemColorStr(int item_id) { return Format("%06x", GetItemConfig(item_id).color); }

std::string ItemData::GetItemIconPath(int item_id) { return ResPath::GetItem(GetItemConfig(item_id).icon); }

std::string ItemData::GetItemNameRich(int item_id, std::optional<int> size) {
  return ColoredRun(GetItemName(item_id), GetItemColorStr(item_id), size);
}

std::string ItemData::GetItemNameAddTextRich(int item_id, std::string_view text, std::optional<int> size,
                                             std::optional<Color3B> color) {
  // The size applies to both runs. Without a colour of its own, the added text takes the item's.
  return GetItemNameRich(item_id, size) + ColoredRun(text, color ? C3b2Str(*color) : GetItemColorStr(item_id), size);
}

std::string ItemData::GetItemTitleRich(int item_id, std::optional<int> size, std::string_view color) {
  const ItemConfig& config = GetItemConfig(item_id);
  // The name stands in only when the record has no title at all; a title that is present but empty
  // is used as it is.
  return ColoredRun(config.title.value_or(config.name), color.empty() ? GetItemColorStr(item_id) : std::string(color),
                    size);
}

std::string ItemData::GetRichNumPatterm(int lit, int total, std::string_view lit_image, bool show_rest,
                                        std::string_view rest_image) {
  const auto mark = [](std::string_view image, const char* fallback) {
    return Format("{image;%s;}", image.empty() ? ResPath::GetCommon(fallback) : std::string(image));
  };
  std::string row;
  // A negative `lit` gives an empty row even with show_rest, and `total` caps the row. With lit 3
  // and total 5 there are three lit marks, followed by two dark ones if show_rest is set; lit 7 of
  // 5 gives five lit marks.
  for (int i = 0; lit >= 0 && i < total && (i < lit || show_rest); ++i) {
    row += i < lit ? mark(lit_image, "star_1_select") : mark(rest_image, "star_1_lock");
  }
  return row;
}

std::string_view ItemData::GetItemTypeName(ItemType type) {
  const std::string_view name = Language::EquipTypeName(type);
  // A name from the language table comes first. Only types from 100 up fall back to the common
  // word, so an equipment type without a name stays empty.
  return name.empty() && type >= kFirstGoodsType ? Language::Common::Stuff : name;
}

std::string_view ItemData::GetEquipTypeName(int equip_type) {
  using namespace Language::Item::EquipKindName;
  switch (equip_type) {
    case GameEnum::EQUIP_TYPE_TOUKUI: return TouKui;
    case GameEnum::EQUIP_TYPE_YIFU: return YiFu;
    case GameEnum::EQUIP_TYPE_YAODAI: return YaoDai;
    case GameEnum::EQUIP_TYPE_HUTUI: return HuTui;
    case GameEnum::EQUIP_TYPE_XIEZI: return XieZi;
    case GameEnum::EQUIP_TYPE_HUSHOU: return HuShou;
    case GameEnum::EQUIP_TYPE_XIANGLIAN: return XianLian;
    case GameEnum::EQUIP_TYPE_WUQI: return WuQi;
    case GameEnum::EQUIP_TYPE_JIEZHI: return JieZhi;
    default: return "";
  }
}

std::string ItemData::GetConsignmentTypeName(ItemType type) {
  // Goods are answered before the table is loaded, so they keep their name even when it cannot be
  // found.
  if (type >= kFirstGoodsType) return std::string(Language::Common::Stuff);
  const auto table = FindConfig(ConsignmentType);
  if (!table) return "";
  // A type listed in several categories gets the first one in table order.
  const auto row = std::ranges::find_if(table->typeList, [&](const ConsignChoice& choice) {
    return std::ranges::count(choice.type, static_cast<int>(type)) > 0;
  });
  return row == table->typeList.end() ? "" : row->name;
}

std::optional<int> ItemData::GetEquipQualityPercent(int quality) {
  const auto table = LoadConfig(kEquipConfig);
  const auto* row = FindBy(table->up_quality, &EquipPercentTable::Quality::quality, quality);
  return row ? std::optional(row->attr_percent) : std::nullopt;
}

std::optional<int> ItemData::GetEquipQualityAddPercent(int quality) {
  const auto table = LoadConfig(kEquipConfig);
  // The first row serves as the lowest quality, so the table has to be ordered that way. An empty
  // table gives 0, which the check below turns into no answer.
  const int base = table->up_quality.empty() ? 0 : table->up_quality.front().attr_percent;
  const std::optional<int> percent = GetEquipQualityPercent(quality);
  if (base <= 0 || !percent) return std::nullopt;
  // The rise is relative to the base and rounded down: with base 110 and percent 125, 15 * 100.0 /
  // 110 is 13.6, which gives 13. The 100.0 keeps the division from being done in integers.
  return SatCast<int>(std::floor((*percent - base) * 100.0 / base));
}

std::optional<int> ItemData::GetEquipStrengthPercent(int level) {
  const auto table = LoadConfig(kEquipConfig);
  const auto* row = FindBy(table->strength_base, &EquipPercentTable::Strength::strength_level, level);
  return row ? std::optional(row->add_percent) : std::nullopt;
}

std::optional<int> ItemData::GetItemLimit(int item_id, UseCondition cond) {
  return GetItemConfig(item_id).Condition(cond);
}

ItemLevel ItemData::GetItemLevel(int item_id) {
  const ItemConfig& config = GetItemConfig(item_id);
  // The level and circle are read separately, and a missing condition becomes 0, which reads as no
  // demand.
  return {config.LastCondition(UseCondition::ucLevel).value_or(0),
          config.LastCondition(UseCondition::ucMinCircle).value_or(0)};
}

RunePlace ItemData::GetItemFuwenIndex(int item_id) {
  const ItemConfig& config = GetItemConfig(item_id);
  return {config.LastCondition(UseCondition::ucRuneSuitID).value_or(0),
          config.LastCondition(UseCondition::ucRuneTakeOnPos).value_or(0)};
}

bool ItemData::CheckItemIsLimitUseByIdAndPlayTip(int item_id) {
  const AttrSet& role = GameVoManager::Instance().GetMainRoleVo().attr;
  // Conditions are tried in the record's order and the first unmet one ends the search, so the
  // player sees a single tip. Kinds other than level and circle are passed over.
  for (const auto& [cond, value] : GetItemConfig(item_id).conds) {
    // Meeting the value exactly is enough: a demand of 50 stops a role at 49 but not one at 50.
    const bool low_level = cond == UseCondition::ucLevel && value > role.Get(OBJ_ATTR::CREATURE_LEVEL);
    const bool low_circle = cond == UseCondition::ucMinCircle && value > role.Get(OBJ_ATTR::ACTOR_CIRCLE);
    if (low_level || low_circle) {
      // One condition has one kind, so at most one of the two flags is set and the other tip is
      // implied.
      SysMsgCtrl::ErrorRemind(Format(low_level ? Language::Item::Tip1 : Language::Item::Tip2, value));
      return true;
    }
  }
  return false;
}

bool ItemData::CanCleanUpAutoUse(const ItemDataWrapper& item) {
  const BatchStatus status = GetItemConfig(item.item_id).batchStatus;
  return status == BatchStatus::OpenView || status == BatchStatus::OpenViewAndBatchUse;
}

bool ItemData::GetExpBallIsFull(const ItemDataWrapper& item) {
  // Reaching the record's dura already counts as full.
  return item.durability >= GetItemConfig(item.item_id).dura;
}

std::optional<std::string_view> ItemData::GetViewNameByFlyType(int fly_type) {
  constexpr std::string_view kTargets[] = {
      NodeName::MainuiRoleExp, NodeName::MainuiRoleBar, "Bag", "GodFurnace", "", "", "Boss", "Wing"};
  // Fly types count from 1 and the array from 0, so 3 picks "Bag" and 8 picks "Wing". Widening
  // before the subtraction keeps the smallest int from overflowing.
  const std::string_view* target = FindAt(kTargets, int64_t{fly_type} - 1);
  return target ? std::optional(*target) : std::nullopt;
}

bool ItemData::GetItemUseLimit(int item_id) const {
  const int* rest = FindIn(item_use_limit_t_, item_id);
  // A reported 0 or less means used up, while an id without an entry is not limited.
  return rest && *rest <= 0;
}

bool ItemData::CheckItemIsOverdue(const ItemDataWrapper& item) const {
  // A use_time at or below SERVER_TIME_OFFSET is not taken for an expiry. An item whose time
  // equals the server's is not overdue yet.
  return IsShowTimeItem.contains(item.item_id) && item.use_time > COMMON_CONSTS::SERVER_TIME_OFFSET &&
         static_cast<double>(item.use_time) < TimeCtrl::GetServerTime();
}

void ItemData::UpdateTimeItemList(TimedItem entry) {
  // Inserting at the upper bound keeps the list sorted by time, which WatchTimedItems and the tap
  // on the invitation rely on when they read the front. An entry with an equal time goes behind
  // those already there. Duplicates of a series are kept.
  time_list_.insert(std::ranges::upper_bound(time_list_, entry.use_time, {}, &TimedItem::use_time), entry);
  CreateCallBossSpareTimer();
}

void ItemData::CreateCallBossSpareTimer() {
  // The one handle is overwritten on each call, so adding entries does not pile up timers.
  item_spare_timer_ = GlobalTimerQuest().AddRunQuest([this] { WatchTimedItems(); }, 1);
}

void ItemData::DeleteSpareTimer() { item_spare_timer_ = {}; }

bool ItemData::CheckBossItemIsHave(ItemSeries series) const { return FindBy(time_list_, &TimedItem::series, series); }

void ItemData::DestoryBossItemBySeries(ItemSeries series) {
  // Only the first match goes, which is the one that runs out soonest; a second entry of the
  // series stays. The timer is left alone, and its next tick deals with a list that has become
  // empty.
  const auto entry = std::ranges::find(time_list_, series, &TimedItem::series);
  if (entry != time_list_.end()) time_list_.erase(entry);
}

void ItemData::WatchTimedItems() {
  const auto seconds_left = [](const TimedItem& item) {
    return static_cast<double>(item.use_time) - TimeCtrl::GetServerTime();
  };
  // Expired entries must go first, so that the front read below still has time left; exactly 0
  // seconds counts as expired. The front alone decides whether to invite, but the number sent
  // covers the whole list: entries with 600 and 7200 seconds left send 2, while 1801 and 7200 send
  // nothing.
  std::erase_if(time_list_, [&](const TimedItem& item) { return seconds_left(item) <= 0; });
  if (time_list_.empty()) {
    // The last entry is gone, so the watch ends itself here and the HUD is told a count of 0.
    // UpdateTimeItemList starts it again.
    item_spare_timer_ = {};
    HudTips::Invite(MAINUI_TIP_TYPE::CALL_BOSS, 0);
  } else if (seconds_left(time_list_.front()) <= kSummonWarningSeconds) {
    // The tap opens the summon window on the item that runs out first when it is tapped.
    HudTips::Invite(MAINUI_TIP_TYPE::CALL_BOSS, static_cast<int>(time_list_.size()), [] {
      // The tap can come long after this tick, when the list has changed or the item model is
      // gone. Both are therefore looked up anew instead of being captured.
      const ItemData* items = ItemData::Find();
      if (!items || items->time_list_.empty()) return;
      ViewDef("CallBoss").Open();
      ViewDef("CallBoss")
          .Flush(0, "flush_data", Value::Object({{"series", items->time_list_.front().series.ToString()}}));
    });
  }
}

}  // namespace tavo
