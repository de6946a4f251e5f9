/*
 * Holds the server's refine flags and login day, and derives from them and the table the refines
 * left, the next entry and the icon's state. SetRefiningExpMsg stores both values before it
 * dispatches, because listeners read them back through the getters.
 */
#include "game/refiningexp/refiningexp_data.h"

#include "base/lookup.h"
#include "config/level_cfg.h"
#include "game/common/game_cond_mgr.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kDefaultMaxCount = 5;
constexpr int kDefaultOpenDays = 3;

}  // namespace

RefiningExpData::RefiningExpData() : table_(FindConfig(ExpRefiningConfig)) {
  Own(GameCondMgr::Instance().ResgisterCheckFunc(
      GameCondType::IsRefindExpShow, [this](const Value& shown) { return GetIconIsOpen() == shown.AsBool(); }));
}

void RefiningExpData::SetRefiningExpMsg(const SCGetRefiningExpMsg& message) {
  rew_sign_.Set(message.rew_sign);
  login_day_ = message.login_day;
  DispatchEvent(REFINING_EXP_MSG_CHANGE);
  GameCondMgr::Instance().CheckCondType(GameCondType::IsRefindExpShow);
}

int RefiningExpData::GetMaxCount() const {
  return table_ && !table_->ExpRefining.empty() ? static_cast<int>(table_->ExpRefining.front().size())
                                                : kDefaultMaxCount;
}

int RefiningExpData::GetActOpenDay() const {
  return table_ ? static_cast<int>(table_->ExpRefining.size()) : kDefaultOpenDays;
}

int RefiningExpData::GetIndexRemindTime() const { return table_ ? GetMaxCount() - GetUsedCount() : 0; }

// With 5 refines and 3 open days, login day 3 with 4 used still shows the icon; a fifth refine or
// day 4 hides it.
bool RefiningExpData::GetIconIsOpen() const { return GetIndexRemindTime() > 0 && login_day_ <= GetActOpenDay(); }

const ExpRefineEntry* RefiningExpData::GetNextEntry() const {
  // Days and refines count from 1, the table from 0: day 2 with one refine used reads row 1, entry
  // 1.
  const auto* day = table_ ? FindAt(table_->ExpRefining, login_day_ - 1) : nullptr;
  return day ? FindAt(*day, GetNextIndex() - 1) : nullptr;
}

bool RefiningExpData::IsAtLevelCap() {
  const auto& caps = Config(GlobalConfig).maxLevel;
  if (caps.empty()) return false;
  const RoleData& role = RoleData::Instance();
  const int circle = static_cast<int>(role.GetAttr(OBJ_ATTR::ACTOR_CIRCLE));
  // A circle beyond the table takes the last cap, a negative one the first.
  const int cap = circle < std::ssize(caps) ? caps[std::max(circle, 0)] : caps.back();
  return role.GetAttr(OBJ_ATTR::CREATURE_LEVEL) >= cap;
}

}  // namespace tavo
