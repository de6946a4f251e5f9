// The guild window and its pages: the information page with its dialog, the members, the join requests and the
// invitation of players, the list of guilds with unions and wars, and for a role without a guild the join list with
// the founding panel.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/base_view.h"
#include "game/common/sub_view.h"

namespace tavo {

class Alert;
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
  int GetViewIndex() const { return view_index_; }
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
