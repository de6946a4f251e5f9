/*
 * Fills one tier row and decides what its button does. OnFlush draws the amount and awards, asks
 * IsReached for the row's kind and keeps the answer in can_get_reward_. A later click acts on that
 * stored answer: it either sends the claim or opens the page for charging or spending. A click
 * therefore reflects the data as of the last flush.
 */
#include "game/activity_brilliant/charge/act_charge_tier_render.h"

#include <cmath>

#include "base/saturate.h"
#include "engine/widgets/x_button.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/item_data.h"

namespace tavo {
namespace {

// The charge acts and the consumption acts that the tier rows know by number.
bool IsChargeAct(int act_id) { return act_id == ActNum(ACT_ID::LC) || act_id == ActNum(ACT_ID::LJ); }
bool IsConsumeAct(int act_id) { return act_id == ActNum(ACT_ID::QMXF) || act_id == ActNum(ACT_ID::XFHK); }

// An act_id of 0 means that the row names no act, and the kind's own act is read instead.
int64_t ConsumedBy(int act_id, ACT_ID fallback) {
  return ActivityBrilliantData::GetActData(act_id != 0 ? act_id : ActNum(fallback))["consum_gold"].AsInt64();
}

}  // namespace

ActChargeTierRender::ActChargeTierRender(TierKind kind) : kind_(kind) {}

// A total equal to the amount already reaches the tier. For LeiChong two sums count together: a
// tier of 1000 is reached by 600 charged today plus 400 from the act's own number.
bool ActChargeTierRender::IsReached(TierKind kind, const ChargeTierRow& row) {
  switch (kind) {
    case TierKind::LeiChong:
      return row.money <=
             ActivityBrilliantData::GetTodayRecharge() + ActivityBrilliantData::GetMineNumByActId(row.act_id);
    // This kind reads act LJ whatever act the row names.
    case TierKind::LeiJi: return row.money <= ActivityBrilliantData::GetActData(ACT_ID::LJ)["all_charge"].AsInt64();
    case TierKind::XFLeiJi: return row.money <= ConsumedBy(row.act_id, ACT_ID::QMXF);
    case TierKind::XFHuiKui: return row.money <= ConsumedBy(row.act_id, ACT_ID::XFHK);
  }
  // Reached only by a value outside the enumerators, which counts as not reached.
  return false;
}

// Consumption tiers show gold as it stands; charge tiers show money units.
std::string ActChargeTierRender::AmountMarks(const ChargeTierRow& row) {
  const bool consume = IsConsumeAct(row.act_id);
  const double rate = ChongzhiData::GetRechargeRate();
  // Charge amounts are divided by the recharge rate and rounded down: 1050 at a rate of 100 shows
  // 10. A rate of zero or less shows 0 instead of dividing by it.
  const int64_t shown = consume ? row.money : rate > 0 ? SatCast<int64_t>(std::floor(row.money / rate)) : 0;
  // The unit picture is "y" for charge tiers; consumption tiers use "zs" for award type qat_7 and
  // "yb" otherwise.
  std::string unit = "y";
  if (consume) unit = row.ntype == static_cast<int>(tagAwardType::qat_7) ? "zs" : "yb";
  // The lead picture depends on the act, not on the tier kind; an act in neither group gets an
  // empty lead.
  const CommonDataManager::DigitImages digits{.prefix = "act_3_num_",
                                              .folder = "activity_brilliant",
                                              .lead = IsChargeAct(row.act_id)
                                                          ? ResPath::GetActivityBrilliant("act_3_num_cz")
                                                      : consume ? ResPath::GetActivityBrilliant("act_3_num_xf")
                                                                : std::string(),
                                              .trail = unit};
  return CommonDataManager::GetImageMarks(CommonDataManager::GetPathList(std::to_string(shown), digits), digits);
}

void ActChargeTierRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_award_list")) cell_charge_list_.Create(*spot);
  OnClick("btn_award_lingqu", [this] { OnClickGetRewardBtn(); });
}

void ActChargeTierRender::OnFlush(const ChargeTierRow& row) {
  SetRichText("rich_need_money", AmountMarks(row));
  std::vector<ItemDataWrapper> items;
  for (const Award& award : row.award) items.push_back(ItemData::FormatItemData(award));
  cell_charge_list_.SetDataList(std::move(items));
  // Any positive sign counts as claimed. Stamp and button exclude each other, and both are set on
  // every flush, so a row given new data keeps nothing of the old state.
  const bool claimed = row.sign > 0;
  SetShown("img_charge_reward_state", claimed);
  if (claimed) SetImage("img_charge_reward_state", ResPath::GetCommon("stamp_1"));
  SetShown("btn_award_lingqu", !claimed);

  // Stored for OnClickGetRewardBtn, which does not test the tier again; it has to be renewed with
  // each row.
  can_get_reward_ = IsReached(kind_, row);
  // Only the wording for an unreached tier depends on this; a reached one offers the claim for
  // every kind.
  const bool spend = kind_ == TierKind::XFLeiJi || kind_ == TierKind::XFHuiKui;
  if (auto button = FindNode<XButton>("btn_award_lingqu")) {
    button->setTitleText(can_get_reward_ ? Language::ActivityBrilliant::LingQuJiangLi
                         : spend         ? Language::ActivityBrilliant::Consumption
                                         : Language::ActivityBrilliant::Recharge);
  }
  SetRedDot("btn_award_lingqu", can_get_reward_);
}

// A click before the row has data is ignored. A claim returns right after its request and leaves
// the window open; otherwise the target page is opened first and the activity window then closed.
void ActChargeTierRender::OnClickGetRewardBtn() {
  const auto& row = GetData();
  if (!row) return;
  if (can_get_reward_) return ActivityBrilliantCtrl::ActivityReq(4, row->act_id, row->index);
  ViewDef(IsChargeAct(row->act_id) ? "ZsVip#Recharge" : "Shop#Prop").Open();
  ActivityBrilliantCtrl::CloseView(row->act_id);
}

}  // namespace tavo
