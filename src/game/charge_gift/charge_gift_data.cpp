/*
 * Keeps the bought and claimed counts of each gift grade and answers questions about them by
 * setting them against the config rows. Server messages overwrite the counts and then run Changed,
 * which tells listeners, the red dot and the condition. The static getters read the counts through
 * GetDailyGiftBagData, so they also work before the first message. Grades are positions from 1 in
 * the config, and the vector holds position n at n - 1.
 */
#include "game/charge_gift/charge_gift_data.h"

#include <algorithm>

#include "base/format.h"
#include "config/charge_gift_cfg.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/hud_icons.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "manager/config_manager.h"
#include "platform/global_config.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"

namespace tavo {
namespace {

constexpr int kPicturePlace = 10;
constexpr int kCallOutPlace = 10;
constexpr int kUnknownClaims = 99;

// None while there are no tables, as for the HUD's own tests.
const std::vector<GradeGiftRow>& Rows() {
  // Static because the function returns a reference, which would dangle if the empty list were a
  // local.
  static const std::vector<GradeGiftRow> kNone;
  return ConfigManager::Find() ? Config(EveryDayGiftBagConfig).GradeGift : kNone;
}

// The icon shows the grade on offer.
std::optional<std::string> GradePicture(const std::string& link) {
  if (link != "ChargeGift") return std::nullopt;
  // GetGiftGrade gives 0 when there are no rows; the lower bound turns that into change_1.
  return ResPath::GetMainUiImg(Format("change_%d", std::max(ChargeGiftData::GetGiftGrade(), 1)));
}

// The second grade is pointed out more loudly.
std::optional<HudIcons::CallOut> GradeCallOut(const std::string& link) {
  if (link != "ChargeGift") return std::nullopt;
  if (ChargeGiftData::GetGiftGrade() == 2) return HudIcons::CallOut{.painting = "guide_bg_4", .effect = 1071};
  return HudIcons::CallOut{.painting = "guide_bg_3", .effect = 99};
}

// A show_day that is no number, or is at most 1, shows the grade at once without asking for the
// server's age. A show_day of 3 keeps it hidden on day 2 and shows it from day 3 on.
bool ShownToday(const GradeGiftRow& row) {
  return !row.show_day.IsNumber() || row.show_day.AsDouble() <= 1 ||
         row.show_day.AsDouble() <= OtherData::GetOpenServerDays();
}

}  // namespace

ChargeGiftData::ChargeGiftData() {
  Own(HudIcons::Pictures().Add(kPicturePlace, GradePicture));
  Own(HudIcons::CallOuts().Add(kCallOutPlace, GradeCallOut));
}

void ChargeGiftData::SetInfo(const SCDailyGiftBagInfo& message) {
  // Sized from the config before the range check below, which relies on it. Grades that the
  // message leaves out keep the counts they had.
  daily_gift_bag_data_.resize(Rows().size());
  for (const DailyGiftBagGrade& entry : message.data_list) {
    // Also guards the cast: grade 0 would wrap round to a huge index.
    if (entry.grade < 1 || entry.grade > std::ssize(daily_gift_bag_data_)) continue;
    daily_gift_bag_data_[static_cast<size_t>(entry.grade - 1)] = {entry.buy_num, entry.get_num};
  }
  Changed();
}

void ChargeGiftData::SetChange(const SCDailyGiftBagInfoChange& message) {
  // Sized here too, so that a change arriving before the full list still finds its slot.
  daily_gift_bag_data_.resize(Rows().size());
  const DailyGiftBagGrade& entry = message.grade;
  if (entry.grade >= 1 && entry.grade <= std::ssize(daily_gift_bag_data_)) {
    daily_gift_bag_data_[static_cast<size_t>(entry.grade - 1)] = {entry.buy_num, entry.get_num};
  }
  Changed();
}

// Call this after the counts are stored, because listeners and checks read them back through the
// static getters.
void ChargeGiftData::Changed() {
  DispatchEvent(DAILY_GIFT_BAG_DATA_CHANGE);
  RecountRemind(RemindName::DailyGiftBag);
  GameCondMgr::Instance().CheckCondType(GameCondType::IsChargeGiftOpen);
}

std::optional<DailyGiftState> ChargeGiftData::GetDailyGiftBagData(int grade) {
  const ChargeGiftData* data = Find();
  // Two kinds of absence differ here: a position outside the config gives nullopt, while a valid
  // grade without stored counts reads as bought 0 and claimed 0.
  if (grade < 1 || grade > std::ssize(Rows())) return std::nullopt;
  if (!data || grade > std::ssize(data->daily_gift_bag_data_)) return DailyGiftState{.buy_num = 0};
  const Grade& state = data->daily_gift_bag_data_[static_cast<size_t>(grade - 1)];
  return DailyGiftState{.buy_num = state.buy_num, .get_num = state.get_num};
}

int ChargeGiftData::GetGiftGrade() {
  const auto& rows = Rows();
  for (int grade = 1; grade <= std::ssize(rows); ++grade) {
    const auto state = GetDailyGiftBagData(grade);
    const int limit = rows[static_cast<size_t>(grade - 1)].buylimit.value_or(1);
    const int bought = state ? state->buy_num.value_or(0) : 0;
    const int got = state ? state->get_num : 0;
    // A grade bought in part is passed over: with a limit of 3, it is returned at 0 purchases,
    // skipped at 1 and 2, and returned again at 3 until 3 claims are made.
    if (bought == 0 || (bought >= limit && got < limit)) return grade;
  }
  // Gives 0 when the config has no rows, so callers check the result before using it as a
  // position.
  return std::min<int>(1, static_cast<int>(rows.size()));
}

bool ChargeGiftData::GetIconOpen() {
  const auto& rows = Rows();
  for (int grade = 1; grade <= std::ssize(rows); ++grade) {
    const GradeGiftRow& row = rows[static_cast<size_t>(grade - 1)];
    const auto state = GetDailyGiftBagData(grade);
    const int got = state ? state->get_num : kUnknownClaims;
    // One shown grade without a limit keeps the result false for good. A grade whose day has not
    // come is ignored, so the result can turn from true back to false on a later day.
    if (ShownToday(row) && (!row.buylimit || got < *row.buylimit)) return false;
  }
  return true;
}

// A row's agent_id names the channels it is withheld from. The pointers lead into the config's own
// rows and own nothing.
std::vector<const GradeGiftRow*> ChargeGiftData::GetDailyGiftBagCfg() {
  std::vector<const GradeGiftRow*> offered;
  for (const GradeGiftRow& row : Rows()) {
    if (!row.agent_id.contains(GLOBAL_CONFIG.package_info.config.agent_id)) offered.push_back(&row);
  }
  return offered;
}

double ChargeGiftData::Price(const GradeGiftRow& row) { return ChongzhiData::ChannelPrice(row.yb).value_or(0); }

std::vector<ItemDataWrapper> ChargeGiftData::SetItemReward(std::span<const Award> awards) {
  return ItemData::InitItemListByCfg(awards);
}

std::vector<SupremeGiftRow> ChargeGiftData::SetSupremeGiftData() {
  std::vector<SupremeGiftRow> rows;
  const auto& grades = Rows();
  for (int grade = 1; grade <= std::ssize(grades); ++grade) {
    const GradeGiftRow& row = grades[static_cast<size_t>(grade - 1)];
    const auto state = GetDailyGiftBagData(grade);
    const int bought = state ? state->buy_num.value_or(0) : 0;
    const int got = state ? state->get_num : 0;
    if (!ShownToday(row) || !row.buylimit || got >= *row.buylimit) continue;
    rows.push_back({.show_index = row.show_index,
                    .gift_type = row.gift_type,
                    .name = row.name,
                    .payAwards = row.payAwards,
                    .index = grade,
                    .award = SetItemReward(row.awards),
                    .buy_num = bought,
                    .get_num = got,
                    .buylimit = *row.buylimit,
                    .buy_peice = Price(row),
                    .is_can_rew = bought > 0,
                    .is_rew_end = got >= *row.buylimit,
                    .grade = row.grade});
  }
  // Stable, so rows with equal show_index stay in config order; index still holds the config
  // position after sorting.
  std::ranges::stable_sort(rows, {}, &SupremeGiftRow::show_index);
  return rows;
}

int ChargeGiftData::GetDailyGiftBagRemind() {
  const auto& rows = Rows();
  for (int grade = 1; grade <= std::ssize(rows); ++grade) {
    const auto& limit = rows[static_cast<size_t>(grade - 1)].buylimit;
    const auto state = GetDailyGiftBagData(grade);
    // A row without a limit never raises the dot. With a limit of 2, the dot needs 2 purchases and
    // goes out at the second claim.
    if (limit && state && state->buy_num && *state->buy_num >= *limit && state->get_num < *limit) return 1;
  }
  return 0;
}

}  // namespace tavo
