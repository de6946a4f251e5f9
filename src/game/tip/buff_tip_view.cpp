/*
 * Shows what a set of buffs does and how long the first of them lasts. SetData stores the buffs
 * and flushes; the flush sets the name and icon from the first buff, writes the description and
 * may start a timer. That timer writes the whole description again every second, so that the
 * countdown moves. Attribute lists pass through GetGroupAttrs, which joins matching lower and
 * upper values into one range, and then become lines of text. The plate is fitted last, to the
 * text that resulted.
 */
#include "game/tip/buff_tip_view.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "base/format.h"
#include "base/lookup.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "config/tip_cfg.h"
#include "config/vip_cfg.h"
#include "game/common/common_consts.h"
#include "game/common/common_strings.h"
#include "game/common/made_up_buffs.h"
#include "game/common/res_path.h"
#include "game/role/role_data.h"
#include "game/role/role_strings.h"
#include "game/tip/tip_strings.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// The icon of a buff that the table does not hold.
constexpr int kNoIcon = 99;
constexpr int kSecondsPerDay = 86400;
// This number and the next three are compared with a buff's type.
constexpr int kNoviceBuff = 93;
constexpr int kInvisibleBuff = 63;
constexpr int kShieldBuff = 54;
constexpr int kBloodRefineBuff = 139;
// Unlike the four above, these are compared with a buff's id, both ends included: 81, 82 and 83.
constexpr int kFirstCardBuff = 81;
constexpr int kLastCardBuff = 83;

bool IsCardBuff(int buff_id) { return buff_id >= kFirstCardBuff && buff_id <= kLastCardBuff; }

// The shortest form of a number.
std::string Number(double value) { return Format("%.14g", value); }

std::string ValueText(GAME_ATTRIBUTE_TYPE type, double value) {
  // Float attributes are fractions and the next kind are ten-thousandths, so 0.15 and 1500 both
  // read 15%. Other values are written as they are.
  if (IsFloatAttr(type)) return Number(value * 100) + "%";
  if (RoleData::IsTenThousandPerAttr(type)) return Number(value / 100) + "%";
  return Number(value);
}

std::string SingleLine(GAME_ATTRIBUTE_TYPE type, double value) {
  const std::string_view name = Language::Role::BuffAttrName(type);
  // An attribute without a name is left out, line break and all.
  if (name.empty()) return "";
  // A negative value brings its own minus, so just a positive one needs a sign.
  return std::string(name) + (value > 0 ? " +" : " ") + ValueText(type, value) + "\n";
}

std::string LinesOf(const AttrList& attrs) {
  std::string text;
  for (const BuffTipView::GroupedAttr& attr : BuffTipView::GetGroupAttrs(attrs))
    text += BuffTipView::GetBuffAttrText(attr);
  return text;
}

// Shared with the HUD's buff panel.
const StdBuffRow* GetBuffCfg(int buff_id) {
  // Null when the table is not there as well as when it has no such row, so callers must test the
  // answer.
  const auto table = FindConfig(StdBuff);
  return table ? FindBy(*table, &StdBuffRow::id, buff_id) : nullptr;
}

}  // namespace

BuffTipView::BuffTipView() : BaseView(ViewDef("BuffTip")) {
  config_tab_ = {{"itemtip_ui_cfg", 3}};
  is_modal_ = false;
  is_any_click_close_ = false;
}

BuffTipView::~BuffTipView() = default;

const std::map<int, std::function<AttrList()>>& BuffTipView::CamouflageList() {
  static const std::map<int, std::function<AttrList()>> kList = [] {
    // The keys are buff ids; 63 here has nothing to do with the buff type 63 of kInvisibleBuff.
    // Functions are kept rather than lists, so each refresh reads the role's present VIP grade and
    // circle.
    return std::map<int, std::function<AttrList()>>{{63, GetCamouflageVIPBuff}, {67, GetCamouflageCircleBuff}};
  }();
  return kList;
}

AttrList BuffTipView::GetCamouflageVIPBuff() {
  const int level = RoleData::Instance().GetStage(OBJ_ATTR::ACTOR_VIP_GRADE);
  const auto& grades = Config(VipConfig).VipGrade;
  const auto row = std::ranges::find(grades, level, &VipGradeRow::vip);
  // A grade without a row has no bonus.
  return row != grades.end() ? row->attrcalc : AttrList();
}

AttrList BuffTipView::GetCamouflageCircleBuff() {
  const RoleData& role = RoleData::Instance();
  const auto table = FindConfig(CircleAddProp, role.GetRoleBaseProf());
  // A role of no circle has no circle's bonus; one beyond the table has the last.
  if (!table || table->empty() || role.GetCircle() < 1) return {};
  // Circles count from 1 and the table from 0: in a table of 12, circle 1 reads row 0 and circle
  // 15 reads row 11.
  const int circle = std::min(role.GetCircle(), static_cast<int>(table->size()));
  return (*table)[circle - 1];
}

std::vector<BuffTipView::GroupedAttr> BuffTipView::GetGroupAttrs(const AttrList& list) {
  const int prof = RoleData::Instance().GetRoleBaseProf();
  std::vector<GroupedAttr> result;
  // Lower and upper values by group key. They are optional so that a missing half is not taken for
  // a value of 0.
  std::map<int, std::pair<std::optional<double>, std::optional<double>>> groups;
  const auto is_group = [](int key) { return std::ranges::find(GroupAttrList, key) != std::end(GroupAttrList); };
  for (const TypedAttr& attr : list) {
    // An attribute meant for another profession is skipped; one that names none is for everyone.
    if (attr.job && *attr.job != prof) continue;
    const int type = static_cast<int>(attr.type);
    // A group key is 1000 plus the type of the lower value, and the upper value's type is 2
    // higher. If 1005 is in GroupAttrList, types 5 and 7 are its two halves and come out as one
    // entry of type 1005.
    if (is_group(1000 + type)) {
      groups[1000 + type].first = attr.value;
    } else if (is_group(1000 + type - 2)) {
      groups[1000 + type - 2].second = attr.value;
    } else {
      result.push_back({type, attr.value});
    }
  }
  for (const auto& [key, pair] : groups) {
    if (pair.first && pair.second) {
      result.push_back({key, *pair.first, *pair.second});
    } else {
      // A half without its partner goes back to its plain type: for key 1005 the lower one is 5
      // and the upper one 1005 - 998 = 7.
      result.push_back(pair.first ? GroupedAttr{key - 1000, *pair.first} : GroupedAttr{key - 998, *pair.second});
    }
  }
  // The remainder puts a range where its lower type belongs, so 1005 sorts between 4 and 6 and not
  // behind all the plain types.
  std::ranges::stable_sort(result, {}, [](const GroupedAttr& attr) { return attr.type % 1000; });
  return result;
}

std::string BuffTipView::GetBuffAttrText(const GroupedAttr& attr) {
  const auto type = static_cast<GAME_ATTRIBUTE_TYPE>(attr.type % 1000);
  // Types from 1000 up are ranges: type 1005 with 10 and 20 is written as the range name of type 5
  // followed by 10-20, with both ends formatted as type 5.
  if (attr.type < 1000) return SingleLine(type, attr.value);
  const std::string_view name = Language::Role::BuffAttrRangeName(type);
  if (name.empty()) return "";
  return std::string(name) + " " + ValueText(type, attr.value) + "-" + ValueText(type, attr.value_r) + "\n";
}

void BuffTipView::SetData(std::vector<BuffInfo> data) {
  // An empty list is ignored and what was shown before stays.
  if (data.empty()) return;
  data_ = std::move(data);
  Flush();
}

void BuffTipView::OnFlush(const FlushParams&) {
  if (data_.empty()) return;
  const BuffInfo& first = data_.front();
  SetText("text_buff_name", first.buff_name.empty() ? first.name : first.buff_name);
  const StdBuffRow* config = GetBuffCfg(first.buff_id);
  SetImage("img_icon", ResPath::GetBuff(config ? config->icon : kNoIcon));
  RefreshDesc();
  // A flush while the timer exists must not start another.
  if (first.buff_time > 0 && !timer_) {
    // `buff_time` is a moment on the same clock as Status::NowTime. With 9.5 seconds left this
    // gives 9 + 2 = 11 ticks, enough to reach past the end; a buff already over still gets one.
    const int ticks = static_cast<int>(std::floor(first.buff_time - Status::NowTime)) + 2;
    timer_ = GlobalTimerQuest().AddTimesTimer([this] { RefreshDesc(); }, 1, std::max(ticks, 1));
  }
}

void BuffTipView::RefreshDesc() {
  // The timer calls this too, not just OnFlush, so it makes its own checks.
  if (data_.empty() || !IsLoaded()) return;
  using namespace Language::Tip;
  const auto rich = Get<XRichText>("rich_buff_dec");
  // The text below is appended, so without this each second would add another copy.
  rich->removeAllElements();
  bool show_time = true;
  const BuffInfo& first = data_.front();

  for (const BuffInfo& buff : data_) {
    std::string text;
    const int kind = static_cast<int>(buff.buff_type);
    // The first match decides, so the order counts: gifts and camouflage, found by id, come before
    // the tests on the type, and the plain attribute line is the last resort.
    if (const std::optional<AttrList> gift = MadeUpBuffs::GiftOf(buff.buff_id)) {
      text = LinesOf(*gift);
      // One such buff takes the countdown from the whole window, not just from its own lines.
      show_time = false;
    } else if (const auto camouflage = FindIn(CamouflageList(), buff.buff_id)) {
      text = LinesOf((*camouflage)());
      show_time = false;
    } else if (kind == kNoviceBuff) {
      text = Format(BuffXinShou, COMMON_CONSTS::XIN_SHOU_LEVEL) + "\n\n";
    } else if (kind == kInvisibleBuff) {
      text = std::string(BuffYinshen) + "\n\n";
    } else if (kind == kShieldBuff) {
      text = std::string(BuffLingDun) + "\n\n";
    } else if (kind == kBloodRefineBuff) {
      show_time = false;
      if (const StdBuffRow* config = GetBuffCfg(buff.buff_id)) {
        text = Format(BuffXueLian, Number(config->param.value_or(0)), Number(config->param2.value_or(0)),
                      Number(first.buff_time));
      }
    } else if (const std::optional<std::string> said = MadeUpBuffs::TextOf(buff.buff_id)) {
      text = *said + "\n\n";
    } else {
      text = SingleLine(buff.buff_type, buff.buff_value);
    }
    // Added whichever branch was taken, so a buff may show its own text and its attributes as
    // well.
    text += LinesOf(buff.buff_attr_list);
    if (!text.empty()) XUI::RichTextAddText(rich, text, 20, COLOR3B::WHITE);
  }
  // Comes after the loop to overrule it: if the first buff has id 82, the countdown is shown even
  // though a gift among the buffs had turned it off.
  if (IsCardBuff(first.buff_id)) show_time = true;

  if (!show_time || first.buff_time <= 0) {
    // With no countdown to move, there is no reason to go on rewriting the text.
    ClearTimer();
  } else {
    const double left = first.buff_time - Status::NowTime;
    // From a full day up the longer format is used: 90000 seconds take the first, 3600 the second.
    const std::string clock =
        left >= kSecondsPerDay ? TimeUtil::FormatSecond2Str(left) : TimeUtil::FormatSecond(left, 3);
    XUI::RichTextAddText(rich, std::string(Language::Common::RemainTime) + ": " + clock, 20, COLOR3B::GREEN);
  }
  FitPlate();
}

void BuffTipView::FitPlate() {
  constexpr float kBottomMargin = 24;
  const auto rich = Get<XRichText>("rich_buff_dec");
  const NodePtr plate = Get("img9_bg");
  const Size whole = Get("layout_buff_tip")->getContentSize();
  // Capped at the height of the description's area; longer text does not make the plate grow
  // further.
  const Rect area = rich->getBoundingBox();
  // What lies above the description (the icon and the name) keeps its room; the description takes what it fills.
  const float text = std::min(rich->getInnerContainerSize().height, area.height);
  // Anchored at its top edge, so a change of height moves just the bottom edge.
  plate->setAnchorPoint({0.5f, 1});
  plate->setPosition(whole.width / 2, whole.height);
  // In a layout 300 high whose description begins at 200, text of 80 gives 100 + 80 + 24 = 204.
  plate->setContentWH(whole.width, whole.height - area.Top() + text + kBottomMargin);
}

}  // namespace tavo
