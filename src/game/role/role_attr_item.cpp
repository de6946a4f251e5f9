/*
 * Shows one attribute line as a name and a value over a background. The constructor builds these
 * lasting parts, and OnFlush fills them from RoleData for one of four cases: a pair with a bar, a
 * range, a cool-down or a single value. The bar is made when first needed and is hidden, not
 * removed, for other keys. During a cool-down a timer calls UpdateBtnCd, which rewrites the value
 * alone.
 */
#include "game/role/role_attr_item.h"

#include <cmath>

#include "base/text.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_text.h"
#include "game/common/res_path.h"
#include "game/role/role_data.h"
#include "game/role/role_strings.h"
#include "game/time/time_ctrl.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr Size kBarBg{224, 25};
constexpr Size kPlainBg{208, 24};
constexpr float kValueX = 250;

// The last image is for inner power, the one first key left among the pairs that IsBarPair
// accepts.
std::string BarImage(OBJ_ATTR first) {
  if (first == OBJ_ATTR::CREATURE_HP_L) return ResPath::GetRole("hp_loading");
  if (first == OBJ_ATTR::CREATURE_MP) return ResPath::GetRole("mp_loading");
  return ResPath::GetRole("ng_loading");
}

// The attribute holds the server time at which the cool-down ends, 0 for none. An end already past
// gives 0, not a negative time.
double CooldownLeft() {
  const double end = static_cast<double>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_DIERRFRESHCD));
  return end == 0 ? 0 : std::max(0.0, end - TimeCtrl::GetServerTime());
}

}  // namespace

RoleAttrItem::RoleAttrItem() {
  const auto& view = GetView();
  view->setContentSize(kSize);
  const float mid = kSize.height / 2;
  name_ = XUI::CreateTextByType({66, mid}, {130, kSize.height}, "", 2);
  if (name_) name_->setVerticalAlignment(TextVAlignment::Center);
  value_ = XUI::CreateTextByType({kValueX, mid}, kPlainBg, "", 5);
  bg_ = XUI::CreateImageViewScale9({kValueX, mid}, kPlainBg, ResPath::GetCommon("img9_200"));
  if (name_) view->addChild(name_, 2);
  view->addChild(bg_, 1);
  if (value_) {
    value_->setHorizontalAlignment(TextHAlignment::Center);
    value_->setVerticalAlignment(TextVAlignment::Center);
    // Above the background at 1 and the bar at 2, so the numbers are not covered.
    view->addChild(value_, 3);
  }
}

bool RoleAttrItem::IsBarPair(const RoleAttrKeys& keys) {
  return keys.second && (keys.first == OBJ_ATTR::CREATURE_HP_L || keys.first == OBJ_ATTR::CREATURE_MP ||
                         keys.first == OBJ_ATTR::ACTOR_INNER);
}

void RoleAttrItem::OnFlush(const RoleAttrKeys& keys) {
  const RoleData& role = RoleData::Instance();
  std::string value;
  const bool bar_pair = IsBarPair(keys);
  if (name_) name_->setString(std::string(Language::Role::AttrNameList(keys.first)));
  if (keys.second) {
    int64_t first = role.GetAttr(keys.first);
    int64_t second = role.GetAttr(*keys.second);
    if (keys.first == OBJ_ATTR::CREATURE_HP_L) {
      // HP is spread over two attributes, and GetAttr would read the low half alone.
      first = role.GetHp();
      second = role.GetMaxHp();
    }
    if (bar_pair) {
      value = NumberText(static_cast<double>(first)) + "/" + NumberText(static_cast<double>(second));
      if (!bar_) {
        bar_ = XUI::CreateLoadingBar(bg_->getPosition(), BarImage(keys.first), {}, kBarBg);
        GetView()->addChild(bar_, 2);
      }
      // 50 of 200 gives 25; the test keeps a maximum of 0 from dividing.
      bar_->setPercent(second == 0 ? 0 : static_cast<double>(first) / static_cast<double>(second) * 100);
    } else {
      value = NumberText(static_cast<double>(first)) + "-" + NumberText(static_cast<double>(second));
    }
  } else if (keys.first == OBJ_ATTR::ACTOR_DIERRFRESHCD) {
    const double left = CooldownLeft();
    if (left > 0) {
      // Rounded up so that the ticks cover the whole remainder: 2.5 seconds need 3.
      cd_timer = TimerQuest::Instance().AddTimesTimer([this] { UpdateBtnCd(); }, 1, static_cast<int>(std::ceil(left)));
    }
    value = TimeUtil::FormatSecond(left, 3);
  } else {
    value = RoleData::FormatObjAttrValueStr(keys.first, static_cast<double>(role.GetAttr(keys.first)));
  }

  // The row may have shown other keys before, so bar, texture and size are set on every flush.
  if (bar_) bar_->setVisible(bar_pair);
  bg_->loadTexture(ResPath::GetCommon(bar_pair ? "prog_118" : "img9_200"));
  bg_->setContentSize(bar_pair ? kBarBg : kPlainBg);
  if (value_) value_->setString(value);
}

void RoleAttrItem::UpdateBtnCd() {
  // Works from the server time again instead of counting down, so a late tick does not make the
  // display drift.
  if (value_) value_->setString(TimeUtil::FormatSecond(CooldownLeft(), 3));
}

}  // namespace tavo
