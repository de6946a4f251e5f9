// The guild window and its pages: the information page with its dialog, the members, the join requests and the
// invitation of players, the list of guilds with unions and wars, the events, building and donation, the red
// envelope, the guild boss with its information and ranking views, the offer tasks, the activities, the crest
// skills, the storage, and for a role without a guild the join list with the founding panel.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class Alert;
enum class EquipTip;
struct GuildMemberRecord;
struct MenuItem;

// The state column of a member's row: online, with the summons word on another's row, or how long it has been away.
std::string GuildMemberStateText(const GuildMemberRecord& member, double server_time);
// Whether a guild's name holds the searched text, as plain text; an empty text matches every name.
bool GuildNameMatches(std::string_view name, std::string_view text);
// The entries of the menu on a member, by the main role's post.
std::vector<MenuItem> GuildMemberMenu(const GuildMemberRecord& member);

// The information page of the guild group.
class GuildInfoView : public SubView {
 public:
  GuildInfoView();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void FlushOwnInfo();
};

// The dialog of the information page: impeaching the leader (face 1), donating coins (2) or the level benefits (3).
class GuildInfoSubCommView : public BaseView {
 public:
  enum Face { kImpeach = 1, kDonate = 2, kHalo = 3 };

  GuildInfoSubCommView();
  ~GuildInfoSubCommView() override;

  void Open(std::optional<int> index = {}) override;
  // Other faces are ignored.
  void SetViewIndex(int face);
  // The donation's step in percent of a day's total; 0 when the table allows none.
  double Step() const;
  double Percent() const { return percent_; }
  // Moves the donation to that percent, as the slider would: up to the next whole step, within the bounds.
  void SetPercent(double percent);
  // The coins of the donation at the current percent, at least one unit; 0 when none is allowed.
  int64_t DonationCoins() const;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void FlushImpeach();
  void FlushDonate();
  void FlushHalo();
  void FlushDonateCost();
  void Donate();

  int view_index_ = 0;
  double percent_ = 0;
  double lower_ = 0;
  double upper_ = 100;
  Built<Ui> ui_{this};
};

// The members page of the guild group.
class GuildMemberView : public SubView {
 public:
  GuildMemberView();
  ~GuildMemberView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// The applications to the own guild, with the switch that takes applicants in at once.
class GuildJoinReqView : public SubView {
 public:
  GuildJoinReqView();
  ~GuildJoinReqView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;

  int join_handle_result_ = 0;
  Built<Ui> ui_{this};
};

// The search for players to invite into the guild.
class GuildAddMemberView : public SubView {
 public:
  GuildAddMemberView();
  ~GuildAddMemberView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// The guilds of the server, with unions and wars.
class GuildListView : public SubView {
 public:
  GuildListView();
  ~GuildListView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void FlushWarTime(int64_t seconds);
  void ShowList(bool filtered);

  Built<Ui> ui_{this};
};

// What a role without a guild sees: the guilds to apply to, and founding one.
class GuildJoinListView : public SubView {
 public:
  GuildJoinListView();
  ~GuildJoinListView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void Create();

  Built<Ui> ui_{this};
};

// --- Building and donation

enum class GUILD_DONATE_INDEX { COIN = 1, GOLD = 2 };

// The building page: the guild's level, funds and experience, this level's and the next level's benefits, and
// donations of coins or gold a chosen number of times.
class GuildBuildView : public SubView {
 public:
  GuildBuildView();
  ~GuildBuildView() override;

  GUILD_DONATE_INDEX Tab() const { return donate_show_index_; }
  int64_t Count() const { return donate_times_; }
  // Coin donations left today; 0 when the table allows none.
  int64_t CoinTimesLeft() const { return can_donate_times_; }
  void ChangeTab(GUILD_DONATE_INDEX tab);
  void ChangeCount(int delta);
  void KeypadResult(int64_t count);

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void UpdateDonation();
  void Donate();

  GUILD_DONATE_INDEX donate_show_index_ = GUILD_DONATE_INDEX::COIN;
  int64_t donate_times_ = 0;
  int64_t can_donate_times_ = 0;
  std::string alert_content_;
  Built<Ui> ui_{this};
};

// --- Events

// The guild's event log, newest first.
class GuildEventsView : public SubView {
 public:
  GuildEventsView();
  ~GuildEventsView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// The date of an event in the device's calendar.
std::string GuildEventTime(int64_t time);

// --- The red envelope

// Sends red envelopes, shows the open one with its sender, shares and time left, grabs a share, and lists who sent
// and who received.
class GuildRedEnvelopeView : public SubView {
 public:
  GuildRedEnvelopeView();
  ~GuildRedEnvelopeView() override;

  int64_t SendGold() const { return send_total_gold_num_; }
  int SendShares() const { return send_num_; }
  // The two keypads' answers: a value of 1 or less gives the table's least.
  void GoldChosen(int64_t value);
  void SharesChosen(int64_t value);

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushParams&) override;
  void ShowSendFields();
  void CountdownStep();

  int64_t send_total_gold_num_ = 0;
  int send_num_ = 0;
  Handle countdown_;
  Built<Ui> ui_{this};
};

// --- The guild boss

// The shown HP of a stage (full while nobody has hurt it) and its percent of the maximum, floored and at most 100;
// no percent without a maximum.
struct GuildBossHp {
  int64_t shown = 0;
  int64_t max = 0;
  std::optional<int> percent;
};
GuildBossHp GuildBossHpOf(int64_t boss_hp, bool killed, int64_t max_hp);
// The page of the stage grid that holds a stage, from 0.
int GuildBossPageOf(int stage);

// Every stage of the week in a paged grid.
class GuildBossView : public SubView {
 public:
  GuildBossView();
  ~GuildBossView() override;

  int CurrentPage() const;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void BuildGrid();

  Built<Ui> ui_{this};
};

// One stage: its boss, the challenge and sweep, its awards and the top three.
class GuildBossInfoView : public BaseView {
 public:
  GuildBossInfoView();
  ~GuildBossInfoView() override;

  void SetBossIndex(int index, int boss_id);
  int BossIndex() const { return boss_index_; }
  int BossId() const { return boss_id_; }

 private:
  struct Ui;
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;

  int boss_index_ = 1;
  int boss_id_ = 4871;
  Built<Ui> ui_{this};
};

// The whole damage ranking of a stage, with the main role's own line.
class GuildBossRankView : public BaseView {
 public:
  GuildBossRankView();
  ~GuildBossRankView() override;

  void SetBossIndex(int index) { boss_index_ = index; }
  int BossIndex() const { return boss_index_; }

 private:
  struct Ui;
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;

  int boss_index_ = 1;
  Built<Ui> ui_{this};
};

// The markup of a rank: the picture of the first three, the number of the others; a text that is no number stays.
std::string GuildRankMark(const std::string& rank);

// --- Offer tasks and activities

// The offer tasks, their progress and claims, the score with its four tiers.
class GuildOfferView : public SubView {
 public:
  GuildOfferView();
  ~GuildOfferView() override;

  int SelectedIndex() const { return task_idx_; }

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void FlushList();
  void FlushDetail();
  void QuickFinish();
  void Go();

  int task_idx_ = 1;
  Built<Ui> ui_{this};
};

// The progress mark of a task: green once its target is reached, red before.
std::string GuildOfferProgress(int64_t done, int64_t target);

// The two guild activities with their times and rewards, and the way to their NPCs.
class GuildActivityView : public SubView {
 public:
  GuildActivityView();
  ~GuildActivityView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// --- Crest skills

// The five crest slots side by side, with their attributes now and next, the cost, and the upgrade.
class GuildSkillView : public SubView {
 public:
  GuildSkillView();
  ~GuildSkillView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// --- Storage

// The cells of the bag's grid for n depositable items: whole pages of 25, at least one.
int GuildBagGridCells(int n);
// Whether a depot item passes the filters: affordable for that contribution, and of that profession.
bool GuildStorageShows(const ItemDataWrapper& item, std::optional<int64_t> afford, std::optional<int> prof);

// The guild's depot beside the role's depositable items, with two filters over the depot.
class GuildStorageView : public SubView {
 public:
  GuildStorageView();
  ~GuildStorageView() override;

  int DepotPages() const;
  int BagCells() const;

 private:
  struct Ui;
  struct TapState {
    int item_id = 0;
    std::string grid;
    int count = 0;
  };
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushParams&) override;
  void FlushBag();
  void OnTap(const std::optional<ItemDataWrapper>& item, EquipTip from, const std::string& grid);

  TapState tap_;
  Handle tap_timer_;
  Built<Ui> ui_{this};
};

class GuildMainView : public BaseView {
 public:
  GuildMainView();
  ~GuildMainView() override;

  void Open(std::optional<int> index = {}) override;
  // The first row of tabs: four with a guild, none without.
  void SetBtnInfo(bool has_guild);

 private:
  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override;
  void CloseCallBack() override;

  std::vector<ViewNode*> tabs_;
  std::vector<std::unique_ptr<BaseView>> pages_;
};

}  // namespace tavo
