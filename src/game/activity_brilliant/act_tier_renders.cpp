#include "game/activity_brilliant/act_tier_renders.h"

#include <cmath>

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

using namespace ActQuery;

// The wing-count feedback tiers, which no name of ours numbers.
constexpr int kWingFeedbackAct = 31;

// A strip of award cells of a placeholder's size, its centre at the placeholder's place.
void AwardsAt(const BaseRender& row, AwardList& awards, std::string_view spot_name) {
  const Placeholder* spot = row.FindPh(spot_name);
  awards.Create(spot ? *spot : Placeholder{.parent = row.GetView()});
}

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

// --- Rankings

void ActRankItemRender::CreateChildCallBack() {
  AwardsAt(*this, awards_, "ph_award_list");
  OnClick("btn_gift_lingqu", [this] {
    if (const auto& row = GetData()) ActivityBrilliantCtrl::ActivityReq(4, row->act_id);
  });
}

void ActRankItemRender::OnFlush(const ActRankRow& row) {
  if (!ActivityBrilliantData::GetActCfgByIndex(row.act_id)) return;
  const Value& cfg = ConfigOf(row.act_id);
  const int i = GetIndex() + 1;
  const int places = static_cast<int>(EntriesOf(cfg["rankings"]).size());
  if (cfg.Has("join_award") && i == places + 1) {
    const Value& join = cfg["join_award"];
    const bool reached = join["count"].AsInt64() <= ActivityBrilliantData::GetMineNumByActId(row.act_id);
    ShowClaimState(*this, "btn_gift_lingqu", row.value > 0, reached);
    SetImage("img_ranking", ResPath::GetActivityBrilliant("act_17_1"));
    SetText("lbl_gift_rolename", "");
    SetText("lbl_act_count", "");
    ShowAwards(awards_, join["award"]);
    return;
  }
  SetText("lbl_gift_rolename", row.name);
  SetText("lbl_act_count", Format(row.name == Language::Common::XuWenYiDai ? Language::ActivityBrilliant::RankEntry
                                                                           : Language::ActivityBrilliant::RankAmount,
                                  row.value));
  SetShown("img_charge_reward_state", false);
  SetShown("btn_gift_lingqu", false);
  SetImage("img_ranking", ResPath::GetActivityBrilliant("act_17_ranking_" + std::to_string(row.rank)));
  ShowAwards(awards_, At(cfg["rankings"], i)["award"]);
}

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

std::vector<std::string> SupervalueChargeRender::AmountPictures(const SupervalueChargeRow& row) {
  const double rate = ChongzhiData::GetRechargeRate();
  const int64_t units = rate > 0 ? static_cast<int64_t>(std::ceil(static_cast<double>(row.paymoney) / rate)) : 0;
  std::vector<std::string> paths{ResPath::GetActivityBrilliant("act_71_bg3")};
  for (std::string& path :
       CommonDataManager::GetPathList(std::to_string(units), {.prefix = "num_10_", .trail = "yuan"})) {
    paths.push_back(std::move(path));
  }
  return paths;
}

void SupervalueChargeRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_awards_cell71")) {
    AwardsAt(*this, awards_, Rect{spot->x - spot->w / 2, spot->y - spot->h / 2, spot->w, 90});
  }
  if (auto button = FindNode("btn_lingqu_71")) button->setLocalZOrder(999);
  OnClick("btn_lingqu_71", [this] {
    if (const auto& row = GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::CZLC, row->index, row->cur_index);
  });
}

void SupervalueChargeRender::OnFlush(const SupervalueChargeRow& row) {
  std::vector<ItemDataWrapper> items;
  for (const Award& award : row.award) items.push_back(ItemData::FormatItemData(award));
  awards_.SetDataList(std::move(items));
  if (auto rich = FindNode<XRichText>("rich_1")) XUI::RichTextFlushImage(rich, AmountPictures(row));
  SetShown("btn_lingqu_71", true);
  SetShown("img_stamp", false);
  auto button = FindNode<XButton>("btn_lingqu_71");
  if (row.charge >= row.paymoney) {
    if (row.sign == 1) {
      SetShown("btn_lingqu_71", false);
      SetShown("img_stamp", true);
    } else if (button) {
      button->setEnabled(true);
      button->setTitleText(Language::Common::LingQu);
    }
  } else if (button) {
    button->setEnabled(false);
    button->setTitleText(Language::ActivityBrilliant::WeiDaCheng);
  }
}

}  // namespace tavo
