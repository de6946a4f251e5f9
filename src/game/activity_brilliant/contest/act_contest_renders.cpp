/*
 * Draws the rows of the contest and ranking pages. CreateChildCallBack makes the award cells and
 * hooks up the claim button where a row has one, and OnFlush fills in labels, pictures and awards.
 * The state and texts come from static functions that read the row, the configuration and the
 * player's own amounts. A claim only sends a request; the row changes its look when it is flushed
 * again.
 */
#include "game/activity_brilliant/contest/act_contest_renders.h"

#include "base/format.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/contest/contest_pages_strings.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

std::vector<ItemDataWrapper> Items(const std::vector<Award>& awards) {
  std::vector<ItemDataWrapper> items;
  for (const Award& award : awards) items.push_back(ItemData::FormatItemData(award));
  return items;
}

}  // namespace

// --- A place of a daily contest

ContendItemRender::Lines ContendItemRender::LinesOf(const ContestPlace& place) {
  // A place without role_info is vacant: it keeps its number from role_index, and the name and the
  // amount both show the same placeholder text.
  if (!place.role_info) {
    return {Format(Text::Text3, place.role_index), Language::Common::ZanWu, Language::Common::ZanWu};
  }
  const Value& holder = *place.role_info;
  // The number comes from the holder's rank_num, with role_index as the fallback, so it can differ
  // from the row's own place.
  return {Format(Text::Text3, holder["rank_num"].AsInt(place.role_index)), holder["role_name"].AsString(),
          std::to_string(holder["rank_count"].AsInt64()) + Text::Wing};
}

void ContendItemRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_reward_item")) cells_.Create(*spot);
}

void ContendItemRender::OnFlush(const ContestPlace& place) {
  cells_.SetDataList(Items(place.award));
  const Lines lines = LinesOf(place);
  SetText("lbl_rank_num", lines.rank);
  SetText("lbl_role_name", lines.name);
  SetText("lbl_rank_count", lines.count, COLOR3B::WHITE);
}

// --- A personal reward of a daily contest

ContestRewardRender::ContestRewardRender(ACT_ID act_id) : act_id_(act_id) {}

ContestRewardRender::State ContestRewardRender::StateOf(const ContestJoinRow& row, int64_t own) {
  // Reaching the amount exactly is enough. For a count of 500, an own amount of 499 is NotReached;
  // with 500 the row is Claimable while sign is 0 and Claimed for any other sign.
  if (row.count > own) return State::NotReached;
  return row.sign == 0 ? State::Claimable : State::Claimed;
}

void ContestRewardRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_award_list")) cells_.Create(*spot);
  OnClick("btn_award_lingqu", [this] {
    // The grade names the reward to claim. A click on a row without data sends nothing.
    if (const auto& row = GetData()) ActivityBrilliantCtrl::ActivityReq(4, act_id_, row->grade);
  });
}

void ContestRewardRender::OnFlush(const ContestJoinRow& row) {
  const bool topup = act_id_ == ACT_ID::CZZF;
  SetRichText("lbl_pecice_num", Format(topup ? Text::Act82Tip1 : Text::Act81Tip1, row.count), 20);
  cells_.SetDataList(Items(row.award));
  // All three nodes are hidden first and each case shows only its own, so a row that goes from
  // Claimable to Claimed does not keep its button or reminder.
  SetShown("btn_award_lingqu", false);
  SetShown("img_remind", false);
  SetShown("img_state", false);
  // The row's count must be compared with the total of the same contest, so the act chooses the
  // query here just as it chooses the text above.
  const int64_t own = topup ? ActChargeQueries::ToproleMation().value : ActChargeQueries::RoleInformation().value;
  switch (StateOf(row, own)) {
    case State::Claimable:
      SetShown("btn_award_lingqu", true);
      SetShown("img_remind", true);
      break;
    case State::Claimed:
      SetShown("img_state", true);
      SetImage("img_state", ResPath::GetCommon("stamp_1"));
      break;
    case State::NotReached:
      SetShown("img_state", true);
      SetImage("img_state", ResPath::GetCommon("stamp_3"));
      break;
  }
}

// --- A place of a ranking

ActRankItemRender::Join ActRankItemRender::JoinState(const ActRankRow& row) {
  // In the participation row, value serves as the claim mark, not as an amount, and it is tested
  // before the threshold. With a mark of 0 and a join count of 1000, an own number of 1000 is
  // Claimable and 999 is NotReached.
  if (row.value > 0) return Join::Claimed;
  const Value& join = ActQuery::ConfigOf(row.act_id)["join_award"];
  return ActivityBrilliantData::GetMineNumByActId(row.act_id) >= join["count"].AsInt64() ? Join::Claimable
                                                                                         : Join::NotReached;
}

std::string ActRankItemRender::AmountText(const ActRankRow& row) {
  return Format(row.placeholder ? Text::RankGoldVacant : Text::RankGold, row.value);
}

void ActRankItemRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_award_list")) cells_.Create(*spot);
  OnClick("btn_gift_lingqu", [this] {
    // Only the participation row may send this claim; the places have no claim of their own, and
    // OnFlush hides the button for them.
    if (const auto& row = GetData(); row && row->is_jion) ActivityBrilliantCtrl::ActivityReq(4, row->act_id);
  });
}

void ActRankItemRender::OnFlush(const ActRankRow& row) {
  const Value& config = ActQuery::ConfigOf(row.act_id);
  // Hidden for both kinds of row first; a place returns to neither of them, so a render that
  // showed the participation row before does not keep its button or stamp.
  SetShown("btn_gift_lingqu", false);
  SetShown("img_charge_reward_state", false);
  if (row.is_jion) {
    SetImage("img_ranking", ResPath::GetActivityBrilliant("act_17_1"));
    // The participation row has no holder, so the labels are emptied in case the render showed a
    // place before.
    SetText("lbl_gift_rolename", "");
    SetText("lbl_act_count", "");
    cells_.SetDataList(Items(ActAwards(config["join_award"]["award"])));
    const Join state = JoinState(row);
    SetShown("btn_gift_lingqu", state == Join::Claimable);
    // The stamp shows exactly when the button does not: stamp_1 for a claimed reward, stamp_3 for
    // one not reached.
    SetShown("img_charge_reward_state", state != Join::Claimable);
    SetImage("img_charge_reward_state", ResPath::GetCommon(state == Join::Claimed ? "stamp_1" : "stamp_3"));
    return;
  }
  // The picture is the rank that the server gives (two holders may share one); the awards are the row's place.
  const int place = GetIndex() + 1;
  // If two holders share rank 1 in the first two rows, both show the picture for 1, while the
  // second row still lists the awards of place 2.
  SetImage("img_ranking", ResPath::GetActivityBrilliant("act_17_ranking_" + std::to_string(row.rank)));
  SetText("lbl_gift_rolename", row.name);
  SetText("lbl_act_count", AmountText(row));
  cells_.SetDataList(Items(ActAwards(ActQuery::At(config["rankings"], place)["award"])));
}

}  // namespace tavo
