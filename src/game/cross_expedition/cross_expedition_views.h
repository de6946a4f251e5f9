// The cross expedition window with its match, rank, merit shop and magic equipment pages; the opening notice and the
// result of a battle; and the magic equipment page that the expedition puts below the role info page, each slot with
// its synthesis order and enchant level.
#pragma once

#include <map>
#include <memory>

#include "config/store_cfg.h"
#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "game/cross_expedition/cross_expedition_data.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class XImage;
class XRichText;

struct MagicEquipLists {
  const std::map<int, int>* orders = nullptr;  // by slot from 1
  const std::map<int, int>* levels = nullptr;
};

class MagicEquipItem : public Render<MagicEquipLists> {
 public:
  // The order and enchant digits show above `marked_above`: the role page marks any, the synthesis page from 2.
  MagicEquipItem(int slot, Size size, int marked_above = 0);
  void SetRemind(bool shown);
  // One for each synthesis slot, at the page's "ph_equip_" placeholders, on the lists that the data keeps.
  static std::vector<std::unique_ptr<MagicEquipItem>> BuildAll(const UiNodes& page, const NodePtr& holder,
                                                               int marked_above);

  // The tip's item and record, for the slot's order as the lists give it.
  void OpenTip() const;

 private:
  void OnFlush(const MagicEquipLists& lists) override;

  int slot_;
  int marked_above_;
  std::shared_ptr<XImage> icon_;
  std::shared_ptr<XImage> badge_;
  std::shared_ptr<XRichText> order_digits_;
  std::shared_ptr<XRichText> level_digits_;
  NodePtr red_dot_;
};

class CrossExpeditionMagicEquipView : public SubView {
 public:
  CrossExpeditionMagicEquipView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

class Alert;
struct SCOutlineRoleEquipList;

class CrossExpeditionView : public BaseView {
 public:
  CrossExpeditionView();
  ~CrossExpeditionView() override;

 private:
  struct Pages;

  void OpenCallBack() override;
  void CloseCallBack() override;

  std::unique_ptr<Pages> pages_;
};

// The arena's and the ice-fire battlefield's match page: buttons, the count while matching, requirements, open
// times and tries; the arena's adds the score boxes and the week segment.
class CrossMatePage : public SubView {
 public:
  CrossMatePage(int type, const char* link);
  ~CrossMatePage() override;

  // The text of the matching count, from the press of the button on the game clock.
  static std::string MatchingText(int type, double pp_time);
  // The requirement line, empty when all are met.
  static std::string OpenLimitText(int type);
  static std::string OpenTimesText(int type);
  static std::string TriesText(int type);
  // The stars of a segment, from 1; 0 for none.
  static int StarsOf(int segment);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  bool IsArena() const { return type_ == CrossExpeditionData::kArena; }
  void FlushBtnTime();
  void SecLeftTimeTime();
  void OpenLimitShow();
  void BuyTimeShow();
  void PerScoreShow();
  void ScoreBoxShow();
  void DuanweiScoreShow();
  void OnMatch(int match_type);
  void OnBuyTimes();
  void OnBox(int index);

  int type_;
  double pp_time_ = 0;
  Handle timer_;
  std::unique_ptr<Alert> box_alert_;
  Built<Ui> ui_{this};
};

// Shown through its node only; counts down to the end of the seventh day after the server opened.
class CrossNoticeView : public BaseView {
 public:
  CrossNoticeView();
  ~CrossNoticeView() override;

  // Seconds left to the end of the seventh day from the server's opening time; none after day 7.
  static std::optional<double> SecondsLeft(int open_day, int64_t open_time, int64_t now);

 private:
  struct Ui;

  void ShowIndexCallBack(int) override;
  void Tick();

  double left_ = 0;
  Handle timer_;
  Built<Ui> ui_{this};
};

// Both camps' scores and every player of a battle that has ended.
class JJCYuanFuResultView : public BaseView {
 public:
  JJCYuanFuResultView();
  ~JJCYuanFuResultView() override;

  void SetResult(const SCJingjiRankData& result);

 private:
  struct Ui;

  void OpenCallBack() override;
  void CloseCallBack() override;
  void LoadCallBack() override;
  void OnFlush(const FlushParams&) override;

  std::optional<SCJingjiRankData> result_;
  Built<Ui> ui_{this};
};

// The merit page's rank pages: a column of tabs over the ranking, the segment rewards and the rank rewards.
class CrossRankView : public SubView {
 public:
  CrossRankView();
  ~CrossRankView() override;

 private:
  struct Ui;
  struct Tabs;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;

  std::unique_ptr<Tabs> tabs_;
  Built<Ui> ui_{this};
};

class JingjiRankView : public SubView {
 public:
  JingjiRankView();
  ~JingjiRankView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void ShowPortrait(int place, uint32_t role_id, const SCOutlineRoleEquipList& info);

  Built<Ui> ui_{this};
};

// The segment rewards (by the week score) and the rank rewards share one grid.
class CrossRewardGridView : public SubView {
 public:
  enum class Kind { Segments, Ranks };
  CrossRewardGridView(Kind kind, const char* link);
  ~CrossRewardGridView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Kind kind_;
  Built<Ui> ui_{this};
};

// The merit shop: store 2, bought through the item store.
class CrossExpeditionExchangeView : public SubView {
 public:
  CrossExpeditionExchangeView();
  ~CrossExpeditionExchangeView() override;

  // The rows offered today, in store order.
  static std::vector<StoreRow> Rows();
  // The balance over the price, at least 1.
  static int64_t MostOf(int64_t balance, int64_t price);

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;

  void FlushItem(int item_id, MoneyType money, std::optional<int> row_id);
  void FlushLimit();
  void FlushBalance();
  void SetCount(int64_t count);
  int64_t GetMaxBuyNum() const;
  void OnChangeNum(int step);
  void OnBuy();

  int item_id_ = 0;
  std::optional<StoreRow> item_cfg_;
  int64_t item_count_ = 1;
  std::optional<MoneyType> money_type_;
  std::set<MoneyType> listened_;
  Built<Ui> ui_{this};
};

// The pill: its level's name, the next level's, their attributes and the merit it costs.
class MagicEquipDanView : public SubView {
 public:
  MagicEquipDanView();
  ~MagicEquipDanView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void OnBtn(int number);

  Built<Ui> ui_{this};
};

// Synthesis: each slot's icon, the piece now and after the next order, and what the order costs.
class MagicEquipSyntheticView : public SubView {
 public:
  MagicEquipSyntheticView();
  ~MagicEquipSyntheticView() override;

  int GetSelectSlot() const { return select_slot_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;

  void SelectSlot(int slot);
  void FlushIcons();
  void FlushCost(const MagicEquipRow* next);
  void OnBtn();

  int select_slot_ = 1;
  bool next_flush_btn_ = false;
  Built<Ui> ui_{this};
};

// Enchanting: the slots in a list, the ten magic kinds, the attributes of this level beside the next, and the cost.
class MagicEquipMagicView : public SubView {
 public:
  MagicEquipMagicView();
  ~MagicEquipMagicView() override;

  int GetSelectSlot() const { return select_slot_; }
  // The image line of a kind of magic, for a slot that is enchanted.
  static std::string KindLine(int kind);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;

  void SelectSlot(int slot);
  void OnBtn(int number);

  int select_slot_ = 1;
  bool next_flush_btn_ = false;
  Built<Ui> ui_{this};
};

}  // namespace tavo
