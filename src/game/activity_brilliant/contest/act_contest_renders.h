// The rows of the contest and ranking pages: a place of a daily contest with its holder and prizes, a personal reward
// of a contest claimed on reaching its amount, and a place of a charge or consumption ranking (or its participation
// reward). Names of other players are shown as plain text.
#pragma once

#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class ContendItemRender : public Render<ContestPlace> {
 public:
  // What the three labels of a place show: its number, the holder's name and amount, or "暂无" for a vacant place.
  struct Lines {
    std::string rank;
    std::string name;
    std::string count;
  };
  static Lines LinesOf(const ContestPlace& place);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const ContestPlace& place) override;

  AwardList cells_;
};

// A personal reward of a daily contest (acts CZZF and XFZF).
class ContestRewardRender : public Render<ContestJoinRow> {
 public:
  enum class State { Claimable, Claimed, NotReached };
  // The amount is tested before the claim mark: a claimed row above the own amount shows as not reached.
  static State StateOf(const ContestJoinRow& row, int64_t own);

 protected:
  explicit ContestRewardRender(ACT_ID act_id);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const ContestJoinRow& row) override;

  ACT_ID act_id_;
  AwardList cells_;
};
class Rewards_82_ItemRender : public ContestRewardRender {
 public:
  Rewards_82_ItemRender() : ContestRewardRender(ACT_ID::CZZF) {}
};
class Rewards_ItemRender : public ContestRewardRender {
 public:
  Rewards_ItemRender() : ContestRewardRender(ACT_ID::XFZF) {}

 private:
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// A place of a charge or consumption ranking, or the participation reward after the places.
class ActRankItemRender : public Render<ActRankRow> {
 public:
  enum class Join { Claimed, Claimable, NotReached };
  static Join JoinState(const ActRankRow& row);
  // "%s元宝上榜" for a vacant place, "%s元宝" for a held one.
  static std::string AmountText(const ActRankRow& row);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const ActRankRow& row) override;

  AwardList cells_;
};

}  // namespace tavo
