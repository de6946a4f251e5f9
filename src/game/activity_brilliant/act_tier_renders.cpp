#include "game/activity_brilliant/act_tier_renders.h"

#include "base/format.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

using namespace ActQuery;

// The wing-count feedback tiers, which no name of ours numbers.
constexpr int kWingFeedbackAct = 31;

// A strip placed by its lower left corner in the row.
void AwardsAt(const BaseRender& row, AwardList& awards, Rect box) {
  awards.Create({.x = box.x + box.width / 2,
                 .y = box.y + box.height / 2,
                 .w = box.width,
                 .h = box.height,
                 .parent = row.GetView()});
}

// Every award as it stands, with no filter of sex or profession.
void ShowAwards(AwardList& awards, const Value& list) {
  std::vector<ItemDataWrapper> items;
  for (const Award& award : ActAwards(list)) items.push_back(ItemData::FormatItemData(award));
  awards.SetDataList(std::move(items));
}

// Claimed: the stamp and no button; reached: the button; otherwise the stamp of a tier still to reach.
void ShowClaimState(const BaseRender& row, std::string_view button, bool claimed, bool reached) {
  row.SetShown(button, !claimed && reached);
  row.SetShown("img_charge_reward_state", claimed || !reached);
  row.SetImage("img_charge_reward_state", ResPath::GetCommon(claimed ? "stamp_1" : "stamp_3"));
}

// A count that the activity's data keeps by act id, or as one number.
int64_t CrystalsOf(int act_id) {
  const Value& value = ActivityBrilliantData::GetActData(act_id)["jiejing_num"];
  return value.IsTable() ? value[std::to_string(act_id)].AsInt64() : value.AsInt64();
}

}  // namespace

// --- Count tiers

int ActCountTierRender::ClaimAct(const ActCountRow& row) const {
  return kind_ == Kind::Xunbao ? ActNum(ACT_ID::XB) : row.act_id;
}

bool ActCountTierRender::IsReached(const ActCountRow& row) const {
  const int64_t count = row.cfg["count"].AsInt64();
  if (kind_ == Kind::Xunbao) return count <= ActivityBrilliantData::GetActData(ACT_ID::XB)["xunbao_num"].AsInt64();
  return count <= CrystalsOf(row.act_id);
}

void ActCountTierRender::CreateChildCallBack() {
  AwardsAt(*this, awards_, kind_ == Kind::Huikui ? Rect{240, 15, 256, 90} : Rect{195, 5, 375, 90});
  OnClick("btn_award_lingqu", [this] {
    if (const auto& row = GetData()) ActivityBrilliantCtrl::ActivityReq(4, ClaimAct(*row), row->index);
  });
}

void ActCountTierRender::OnFlush(const ActCountRow& row) {
  const std::string count = std::to_string(row.cfg["count"].AsInt64());
  switch (kind_) {
    case Kind::Xunbao: SetText("txt_xunbao_count", Format(Language::ActivityBrilliant::XunbaoTip, count)); break;
    case Kind::Jiejing: SetText("txt_baoshi_count", count); break;
    case Kind::Huikui:
      SetText("lbl_conusm_num", Format(row.act_id == kWingFeedbackAct ? Language::ActivityBrilliant::HKWing
                                                                      : Language::ActivityBrilliant::HKJiejing,
                                       count));
      break;
  }
  ShowClaimState(*this, "btn_award_lingqu", row.sign > 0, IsReached(row));
  ShowAwards(awards_, row.cfg["award"]);
}

// --- The super-value charge

}  // namespace tavo
