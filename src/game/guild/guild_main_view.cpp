// The guild window: two rows of tabs for a member, the join list for a role without a guild.
#include <algorithm>

#include "game/boss/new_boss/new_boss_ctrl.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/res_path.h"
#include "game/frame/common_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_views.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr std::array<std::string_view, 4> kTabs{"GuildView", "InifView", "GuildSkillView", "GuildStorageView"};

// The conditions of the view tree that follow the guild membership: in a guild, and without one.
constexpr std::array<const char*, 2> kMembershipConds{"CondId62", "CondId63"};
bool IsMembershipCond(std::string_view name) { return std::ranges::count(kMembershipConds, name) > 0; }

// The role is in a guild, and the view tree knows it: its two conditions change one after the other, and the frame
// closes a window whose tabs cannot open.
bool InGuild() { return GuildData::GetHaveGuild() && GameCondMgr::Instance().GetValue("CondId62"); }

}  // namespace

GuildMainView::GuildMainView() : BaseView(ViewDef("Guild")) {
  UseCommonFrame(ResPath::GetWord("word_guild"), {kTabs.begin(), kTabs.end()});
  texture_path_list_ = {"res/xui/guild.png"};
  tabs_ = btn_info_;
  pages_.push_back(std::make_unique<GuildInfoView>());
  pages_.push_back(std::make_unique<GuildMemberView>());
  pages_.push_back(std::make_unique<GuildListView>());
  pages_.push_back(std::make_unique<GuildJoinReqView>());
  pages_.push_back(std::make_unique<GuildAddMemberView>());
  pages_.push_back(std::make_unique<GuildJoinListView>());
  pages_.push_back(std::make_unique<GuildEventsView>());
  pages_.push_back(std::make_unique<GuildBuildView>());
  pages_.push_back(std::make_unique<GuildRedEnvelopeView>());
  pages_.push_back(std::make_unique<GuildBossView>());
  pages_.push_back(std::make_unique<GuildOfferView>());
  pages_.push_back(std::make_unique<GuildActivityView>());
  pages_.push_back(std::make_unique<GuildSkillView>());
  pages_.push_back(std::make_unique<GuildStorageView>());
  // A group of the first row shows a second row of its pages.
  for (const char* group : {"Guild#GuildView", "Guild#InifView"}) {
    if (std::ranges::any_of(ViewDef(group).child_group, &ViewNode::HasView)) {
      CommonCtrl::Instance().AddSubViewDef(ViewDef(group));
    }
  }
}

GuildMainView::~GuildMainView() = default;

void GuildMainView::SetBtnInfo(bool has_guild) {
  btn_info_ = has_guild ? tabs_ : std::vector<ViewNode*>{};
  if (IsOpen()) CommonCtrl::Instance().OpenCommonView(*this);
}

void GuildMainView::LoadCallBack() {
  FubenCtrl::GetFubenEnterInfo();
  NewBossCtrl::SendBossKillInfoReq();
  Bind(OtherEventType::GAME_COND_CHANGE, [this](const std::string& name, bool) {
    if (!IsMembershipCond(name) || !IsOpen()) return;
    // Each condition is checked after a delay of its own once the role's guild changes. The one still waiting is
    // checked now, so that the page that the change opens comes with the tabs that belong to it: the information page
    // with both rows, the join list with none.
    for (const char* cond : kMembershipConds) GameCondMgr::Instance().Check(cond);
    GuildCtrl::GetAllGuildInfo();
    ShowIndexCallBack(0);
  });
}

void GuildMainView::Open(std::optional<int> index) {
  // The frame reads the tabs as the window opens: a role without a guild has none.
  btn_info_ = InGuild() ? tabs_ : std::vector<ViewNode*>{};
  BaseView::Open(index);
}

void GuildMainView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void GuildMainView::ShowIndexCallBack(int) {
  const bool has_guild = InGuild();
  SetBtnInfo(has_guild);
  // While the role's guild and the membership conditions still disagree, halfway through joining or leaving, the join
  // list may be closed to the role already: that is no refusal to show, and the next change settles the window.
  ViewNode& join_list = ViewDef("Guild#GuildJoinList");
  if (!has_guild && join_list.CanOpen() && !join_list.IsOpen()) join_list.Open();
}

void GuildMainView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
