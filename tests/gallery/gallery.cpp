#include "tests/gallery/gallery.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "base/clock.h"
#include "base/event_system.h"
#include "base/text.h"
#include "config/mainui_cfg.h"
#include "config/welfare_cfg.h"
#include "core/render_unit.h"
#include "engine/director.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "engine/widgets/x_text.h"
#include "game/activity/activity_data.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_brilliant_views.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/draw/dragon_treasure_data.h"
#include "game/activity_brilliant/event/activity_event_queries.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_offer/boss_offer_data.h"
#include "game/shending/shending_data.h"
#include "game/browse/browse_ctrl.h"
#include "game/card_handlebook/card_handlebook_data.h"
#include "game/charge_reward/charge_reward_data.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_view.h"
#include "game/clientcmd/client_cmd_data.h"
#include "game/clientcmd/reload_script_manager.h"
#include "game/common/base_view.h"
#include "game/common/common_consts.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/sys_settings.h"
#include "game/common/view_manager.h"
#include "game/consign/consign_ctrl.h"
#include "game/deify/deify_data.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_data.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/fashion/fashion_ctrl.h"
#include "game/fashion/fashion_data.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuhuo/fuhuo_ctrl.h"
#include "game/god_furnace/god_furnace_ctrl.h"
#include "game/god_furnace/god_furnace_data.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/horoscope/horoscope_ctrl.h"
#include "game/investment/investment_data.h"
#include "game/item/item_data.h"
#include "game/luxury_equip/luxury_equip_upgrade_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_small_tip.h"
#include "game/mainui/mainui_view.h"
#include "game/mail/mail_ctrl.h"
#include "game/other/other_data.h"
#include "game/privilege/privilege_data.h"
#include "game/rexue_god_equip/rexue_god_equip_data.h"
#include "game/role/role_data.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/scene.h"
#include "game/setting/setting_ctrl.h"
#include "game/shop/shop_ctrl.h"
#include "game/skill/skill_data.h"
#include "game/society/society_ctrl.h"
#include "game/society/society_data.h"
#include "game/special_ring/special_ring_data.h"
#include "game/stone/stone_data.h"
#include "game/task/task_data.h"
#include "game/team/team_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/scene/board/title_board.h"
#include "game/scene/main_role.h"
#include "game/title/title_ctrl.h"
#include "game/title/title_data.h"
#include "game/vip/vip_ctrl.h"
#include "game/vip/vip_data.h"
#include "game/welfare/login_reward_data.h"
#include "game/welfare/welfare_ctrl.h"
#include "game/welfare/welfare_data.h"
#include "game/welfare/welfare_strings.h"
#include "game/welfare_turnbel/welfare_turnbel_ctrl.h"
#include "game/welfare_turnbel/welfare_turnbel_data.h"
#include "game/wing/wing_ctrl.h"
#include "game/zhanjiang/zhangchong_data.h"
#include "game/zhanjiang/zhanjiang_ctrl.h"
#include "game/zs_task/zs_task_data.h"
#include "game/zs_vip/zs_vip_ctrl.h"
#include "game/zs_vip/zs_vip_data.h"
#include "game/zs_vip_redpacker/zs_vip_redpacker_data.h"
#include "gameui/view/gather_bar.h"
#include "gameui/xui.h"
#include "host/host_adapter.h"
#include "host/util_ex.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_211_fight.h"
#include "sandbox/accounts.h"
#include "sandbox/boss_kills.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/guilds.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "sandbox/role.h"
#include "sandbox/role_attrs.h"
#include "sandbox/role_level.h"
#include "tests/gallery/look.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

// Enough for a build, its rows and the opening animation.
constexpr double kSettleSeconds = 1;
// The cells of a grid are alike: this many buttons with one name stand for the rest.
constexpr int kMostAlike = 2;

std::string KindOf(const Node& button) {
  std::string name = button.getName();
  if (name.starts_with("item_")) name = "item";
  return name + "/" + std::string(button.getDescription());
}

// A tab of a `Tabbar` that a window made in code, rather than the frame's tab of a page on the view tree.
bool IsTabMadeInCode(const Node& button) {
  static const std::regex kTab("tab_[0-9]+");
  return std::regex_match(button.getName(), kTab);
}

// A player scrolls a tab into sight before touching it: the list that holds it is moved the least way that shows the
// whole tab.
void ScrollIntoSight(const Node& button) {
  for (Node* above = button.getParent(); above; above = above->getParent()) {
    auto* list = dynamic_cast<XScrollView*>(above);
    if (!list) continue;
    const Rect box = button.getWorldBoundingBox();
    const Vec2 low = list->convertToNodeSpace(box.Origin());
    const Vec2 high = list->convertToNodeSpace({box.Right(), box.Top()});
    const Size view = list->getContentSize();
    const auto shift = [](float start, float end, float length) {
      return end > length ? std::max(length - end, -start) : start < 0 ? -start : 0;
    };
    const Vec2 by = {list->getDirection() == ScrollDir::Vertical ? 0 : shift(low.x, high.x, view.width),
                     list->getDirection() == ScrollDir::Horizontal ? 0 : shift(low.y, high.y, view.height)};
    if (by != Vec2{}) list->jumpToPosition(list->getInnerPosition() + by);
    return;
  }
}

// A notice of the system hints that floats at the side of the screen, a rich text of its own layer that fades.
bool FloatingNoticeShown() {
  return std::ranges::any_of(HandleRenderUnit().GetUiNode()->getChildren(), [](const NodePtr& layer) {
    return dynamic_cast<const XRichText*>(layer.get()) && layer->isVisible() && layer->getOpacity() > 16 &&
           layer->getNumberOfRunningActions() > 0;
  });
}

// A broadcast of the system hints rolling through its banner at the top of the screen or above the chat, as the
// timed news of the first days rolls at its hours over whatever is open: a rich text moving in a layer of the hints.
bool BroadcastRolling() {
  return std::ranges::any_of(HandleRenderUnit().GetUiNode()->getChildren(), [](const NodePtr& layer) {
    bool rolling = false;
    if (layer->isVisible() && layer->getLocalZOrder() == COMMON_CONSTS::ZORDER_SYSTEM_HINT) {
      layer->walk([&](Node& node) {
        rolling = rolling || (dynamic_cast<const XRichText*>(&node) && node.getNumberOfRunningActions() > 0);
        return !rolling;
      });
    }
    return rolling;
  });
}

// What flies over whatever is open to the HUD: the sparkles of a risen fight power, or of a used item, pieces named
// "fly_eff_" and a number on the UI layer, which wait at the start a moment before they fly; and the icon of each
// item gained, "fly_item", from the middle of the screen to the bag button, as the drops of a fight come in.
bool FlyingToTheHud() {
  return std::ranges::any_of(HandleRenderUnit().GetUiNode()->getChildren(), [](const NodePtr& layer) {
    return layer->getName().starts_with("fly_eff_") || layer->getName() == "fly_item";
  });
}

// An invitation icon of the HUD ("tip_" and its kind) that slides in from the screen's left edge to its slot over
// the bar. A picture taken on its way catches it on the joystick or half off the screen.
// The schedule is counted every five seconds, and its count at a login comes before the server's clock: the worship's
// invitation, which each login takes away, the restarts of the walks among them, is back on the HUD some seconds after.
bool TheWorshipInvites() {
  const MainUiIcon* worship = MainuiCtrl::GetTipIcon(MAINUI_TIP_TYPE::DAILY_ACT_5);
  return worship && worship->IsVisible();
}

std::string InvitationName(MAINUI_TIP_TYPE kind) { return "tip_" + std::to_string(static_cast<int>(kind)); }

// The invitations of the day's schedule to the first three activities running at a time, by their icons' names.
std::set<std::string> TheSchedulesInvitations(double at) {
  std::set<std::string> invited;
  int counted = 0;
  for (const ScheduleEntry& entry : ActivityData::AllActivitiesOpenTimeCfg(RoleData::Instance().GetLevel(), at)) {
    if (!entry.IsRunning()) continue;
    if (++counted > 3) break;
    if (const std::optional<MAINUI_TIP_TYPE> kind = DailyActTipType(entry.type)) invited.insert(InvitationName(*kind));
  }
  return invited;
}

// The invitations of the day's schedule among a HUD's icons.
std::set<std::string> TheSchedulesInvitationsOn(const std::vector<std::string>& hud) {
  std::set<std::string> shown;
  for (int n = 1; n <= 12; ++n) {
    const std::optional<MAINUI_TIP_TYPE> kind = DailyActTipType(n);
    if (kind && std::ranges::count(hud, InvitationName(*kind)) > 0) shown.insert(InvitationName(*kind));
  }
  return shown;
}

// A HUD's invitations of the day's schedule agree with the clock: the walks run on from the set-up's clock, half a
// minute past ten, and a long one past 10:30, when 闭关修炼 starts, after which a HUD invites to it as well as to the
// worship. The schedule is counted every five seconds, so a HUD may still show the count of five seconds before.
// Empty when they agree, else what disagrees.
std::string WhereTheScheduleDisagrees(const std::vector<std::string>& hud) {
  const std::set<std::string> shown = TheSchedulesInvitationsOn(hud);
  const double now = TimeCtrl::GetServerTime();
  const std::set<std::string> invited = TheSchedulesInvitations(now);
  if (shown == invited || shown == TheSchedulesInvitations(now - 5)) return "";
  const auto seconds = static_cast<int64_t>(now) - DayStart(static_cast<int64_t>(now));
  return Format("the schedule's invitations %s at %02d:%02d:%02d, when the schedule invites to %s",
                Join(std::vector(shown.begin(), shown.end()), ","), seconds / 3600, seconds / 60 % 60, seconds % 60,
                Join(std::vector(invited.begin(), invited.end()), ","));
}

// What a page leaves on the HUD, and an activity of its own would change: the invitations of the day's schedule follow
// the clock, and each HUD's are compared with its own clock; the set-up's invitations are checked on every picture by
// themselves.
std::optional<std::vector<std::string>> WhatAPageLeaves(const std::optional<std::vector<std::string>>& hud) {
  if (!hud) return hud;
  std::vector<std::string> left = *hud;
  for (int n = 1; n <= 12; ++n) {
    if (const std::optional<MAINUI_TIP_TYPE> kind = DailyActTipType(n)) std::erase(left, InvitationName(*kind));
  }
  return left;
}

bool InvitationSliding(const Node& node) {
  if (!node.isVisible()) return false;
  if (node.getName().starts_with("tip_") && node.getNumberOfRunningActions() > 0) return true;
  return std::ranges::any_of(node.getChildren(), [](const NodePtr& child) { return InvitationSliding(*child); });
}

std::string Demangled(const char* mangled) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  return name.starts_with("tavo::") ? name.substr(6) : name;
}

std::string TypeName(const View& view) { return Demangled(typeid(view).name()); }

const char* PictureFolder() { return std::getenv("TAVO_GALLERY"); }

std::filesystem::path SourceFolder() {
  return std::filesystem::canonical(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data")
      .parent_path();
}

// The panels that stand over the playing screen beside the HUD while the role plays on: the dungeons' and the tower's
// panels, the scene tips, the panel of the scene's bosses, the countdowns and bars of a scene, the side strip of the
// next function, the forecast of the activities about to open. A player sees them with the HUD, so their pictures are
// looked at whole, and one that lies on the tracker or the icons is a flaw.
const std::set<std::string, std::less<>> kBesideTheHud = {
    "ActOpenRemind", "BabelFubenInfo", "BiShaPreview", "BossTips",   "Countdowns", "FubenCLSceneTip", "FubenTip",
    "IndicatorBar",  "LianyuGuide",    "RewardBar",    "ShowExpTip", "TimedBars",  "TimeLeave",
};

// The line that one of the others said on the world channel before the walks.
constexpr const char* kTheWorldsLine = "有人一起去打野猪王吗？";

// Where the pictures of the widgets shown on the stage go, beside those of the game's screens.
constexpr const char* kSheetFolder = "widgets";

// One flaw a line: "PICTURE KIND PATH [OTHER]", after the comments of its header.
constexpr const char* kLookList = "tools/look_exceptions.txt";

// Holds the folder of the list while this process reads and writes it, for the tests that run beside.
class ListLock {
 public:
  explicit ListLock(const std::filesystem::path& folder) : fd_(::open(folder.c_str(), O_RDONLY)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~ListLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  ListLock(const ListLock&) = delete;
  ListLock& operator=(const ListLock&) = delete;

 private:
  int fd_;
};

// The count of each item in the bag, by its id.
std::map<int, int64_t> ItemsInTheBag() {
  std::map<int, int64_t> bag;
  for (const auto& [series, item] : BagData::Instance().GetDataListSeries()) bag[item->item_id] += item->num;
  return bag;
}

// Where each stack of the bag lies in each of its tabs. The client keeps the order, not the server: a tidy changes it
// and nothing else, and a login again lays the stacks out as the grid order file says.
BagData::BagIndexList OrderOfTheBag() {
  BagData::BagIndexList order;
  for (int tab = static_cast<int>(BagData::BagType::all); tab <= static_cast<int>(BagData::BagType::horoscope); ++tab) {
    for (const auto& [cell, stack] : BagData::Instance().GetBagItemDataListByBagType(BagData::BagType(tab))) {
      order[stack->series][tab] = cell;
    }
  }
  return order;
}

// The items of the bag's first tab, 常用, cell by cell, an empty cell 0.
std::vector<int> FirstTabOfTheBag() {
  const BagGrid::Cells& cells = BagData::Instance().GetBagItemDataListByBagType(BagData::BagType::all);
  std::vector<int> items(cells.empty() ? 0 : cells.rbegin()->first + 1);
  for (const auto& [cell, stack] : cells) items[cell] = stack->item_id;
  return items;
}

// The currencies of the money bars and of the pages' own lines of money.
const std::vector<OBJ_ATTR>& Currencies() {
  static const std::vector<OBJ_ATTR> kinds = [] {
    std::vector<OBJ_ATTR> kinds;
    for (int kind = static_cast<int>(OBJ_ATTR::ACTOR_BIND_COIN); kind <= static_cast<int>(OBJ_ATTR::ACTOR_ACTIVITY);
         ++kind) {
      kinds.push_back(static_cast<OBJ_ATTR>(kind));
    }
    return kinds;
  }();
  return kinds;
}

}  // namespace

void Gallery::SavePicture(const std::string& path) {
  // The developer's tools show the frame counter from each login on; a picture shows the game without it.
  Director::getInstance().setDisplayStats(false);
  SaveScreen(path);
}

namespace {

// The role's post in 青龙会 on every page: the one whose holder decides the join requests.
constexpr SOCIAL_MASK_DEF kThePostOfTheRole = SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER;

// What the role wears on every page: the dark-iron set of its level on every slot of both hands, the handed-down
// and warm-blood pieces and the kill-array of its level, the killing-god pieces of the five sets, three special rings
// on each hand whose spirits it has raised, an appraised weapon, two battle runes and the luxury pieces that its
// circle allows. It holds the first office rank, which costs nothing, on every page: the office pages and the growth
// contest's office gears count it alike.
void DressTheRole(sandbox::GameServer& server, sandbox::Role& role) {
  role.Set(OBJ_ATTR::ACTOR_WARPATH_ID, int64_t{1} << 16);
  sandbox::RefreshAttrs(server, role);
  const auto piece = [&](int item_id, int hand = 0) {
    ItemDataWrapper made = sandbox::NewItem(server, item_id, 1, 1);
    made.hand_pos = hand;
    return made;
  };
  for (const int item_id : {4, 7005, 7013, 7023, 7033, 7043, 7053, 7063, 7651, 7652, 7653, 7654, 1051, 1101, 1151, 7861,
                            7862, 7863, 7864}) {
    sandbox::Wear(server, role, piece(item_id));
  }
  for (const int item_id : {7033, 7043}) sandbox::Wear(server, role, piece(item_id, 1));
  // The luxury gun of the third tier, and the open car and the crown of the first, which the second circle lets it
  // wear, their xinfa raised some levels: every page that shows them, and the fight power of every HUD, counts them.
  for (const int item_id : {1353, 1401, 1451}) sandbox::Wear(server, role, piece(item_id));
  for (const char* line : {"@haoxinfa 1 12", "@haoxinfa 2 4", "@haoxinfa 3 8"}) server.RunGm(role, line);
  // Blade, armour and helmet of the first two sets; seal, mirror, crown, robe and the first two elements of the
  // last three.
  for (const int item_id : {7401, 7402, 7403, 7409, 7410, 7417, 7418, 7422, 7423, 7428, 7429}) {
    sandbox::WearShashen(server, role, piece(item_id));
  }
  for (const char* line : {"@ring 7901", "@ring 7922", "@ring 7904", "@ring 7907", "@ring 7928", "@ring 7910",
                           "@ringspirit all 4", "@ringspirit 0 12", "@ringspirit 6 7"}) {
    server.RunGm(role, line);
  }
  // The weapon has been appraised, with lines that the refine page's finest re-roll raises, and two battle runes are
  // worn on the six floors of the tower that open their slots: both add to the fight power that every HUD shows, the
  // refine page's and the rune windows' over it too.
  for (const char* line : {"@jianding 0 1 2 1 7", "@jianding 0 2 1 5 15", "@jianding 0 3 2 5 2", "@jianding 0 4 1 1 9",
                           "@jianding 0 5 1 5 4", "@babel 6", "@battlerune 1 2617 1", "@battlerune 2 2582 1"}) {
    server.RunGm(role, line);
  }
}

// What the role carries on every page, beside what its levels brought, so that every page that shows the bag, or
// the part of it that the page takes, shows one bag: the steel pieces that it has outgrown, which the recycle takes,
// and weapons of the first circles, which the god furnace is fed and two of which are of worth to the guild's
// storage; soul stones of two kinds, three of the first level of one, which the compose joins; battle runes, star
// souls, and the runes and fragments that their pages decompose; the stones of the next steel grain of the
// handed-down pieces; three aptitude pills of the first kind, more of which its inner power takes; the essence that
// engraves the wing's pieces; the materials of the next steps of the kill-array pieces (the stones of their mastery and
// the fragments that compose and advance them) and the essences that compose the wing's and the war pet's pieces; the
// stones of the weapon's re-roll, the signet stones of the war pet's pieces and the war souls of the rank after the
// role's first; boxes of medicines to choose from; the small experience bead, whose own window shows it filled; and,
// unbound as a trader's are, the goods that the trade and the market offer, among them the rune fragments and essence
// of two rune exchanges.
struct Carried {
  int item_id;
  int64_t count = 1;
  bool bound = true;
};
const std::vector<Carried> kTheBag = {
    {3},        {7003},     {7012},    {7022},           {900, 1, false},  {901, 1, false},  {900},
    {902},      {5001, 3},  {5002},    {5016, 2},        {5031},           {2563},           {2599},
    {6601},     {6602},     {3468, 2}, {3470},           {2840, 2},        {2841},           {7605, 3},
    {7606, 3},  {3499, 6},  {6332, 3}, {3170, 20},       {6340, 5},        {7851, 3},        {7852, 20},
    {7853, 30}, {7854, 20}, {6441, 3}, {7520, 6},        {507, 10},        {3477, 5, false}, {6096, 2, false},
    {2836, 25, false},      {6027},
    // The pieces that the explore swap takes.
    {7001}, {7002}, {1484},
    // A rune and rune fragments that the handbook's rune pages decompose and exchange, cards to activate and
    // decompose, among them the copy of 朱雀卡 that activates it, as the card's detail window shows it, a spare star
    // soul and the materials that raise the worn ones.
    {2564}, {2653, 20}, {6705, 3}, {6712}, {6713}, {6721, 2}, {6613}, {6520, 5}, {6523, 12},
    // Appearances to resolve: gowns of another suit than the robe that the wardrobe puts on, as a robe and a gown of
    // one suit are one look, and the resolve grid would show three of one item.
    {1500, 2}, {1492}, {1504}, {7301}, {7302, 2},
    // The stones of the rings' next level and the materials of the luxury xinfa.
    {7892, 5}, {7346, 6}, {7345, 5},
    // Two xinfas of other kinds than the one that the wing wears, which its replace window offers.
    {5834}, {5837, 2}};

}  // namespace

void Gallery::SetUp() {
  // The red diamonds that the market and the trade are paid in, and what the bag holds, are the role's from its
  // login on: given later, their rise would stand as a gain over the pictures and the pieces would fly into the bag.
  // The server opened yesterday, and the role was made and logged in then: today is the second day of both, which every
  // count of days reads, the open time, the sign-in day, the login days and the days with a charge.
  ASSERT_TRUE(Play({.prepare = [this](sandbox::Role& role) {
    // Half a minute past ten, when 膜拜城主, open from ten, counts as running: its invitation stands on the HUD of
    // every picture, not only of those taken after the first half minute of the walk.
    server().RunGm(role, "@time 10:00:30");
    sandbox::SetOpenDay(server(), 2);
    sandbox::SetLoginDays(role, 2);
    role.State<sandbox::RoleFacts>().create_time = server().UnixTime() - 86400;
    // At level 80, with the two rebirths whose level cap lets it be there: every page, the HUD's too, shows 2转80级,
    // and what the client asks for at login for a role of its level, such as the treasure hunt's data with the rare
    // treasure's period under its HUD icon, it has asked for on every page.
    role.Set(OBJ_ATTR::ACTOR_CIRCLE, 2);
    sandbox::SetLevel(server(), role, 80);
    DressTheRole(server(), role);
    for (const Carried& carried : kTheBag) {
      sandbox::GiveItem(server(), role, carried.item_id, carried.count, carried.bound ? 1 : 0);
    }
    role.Set(OBJ_ATTR::ACTOR_RED_DIAMONDS, 1000);
  }}));
  // Past every main task but the last, whose level it has long reached: it waits to be handed in to the mayor.
  Gm("@task 23");
  // It took the newcomer's gift at its first login, yesterday, and the server tells it so.
  Gm("@novicegift taken");
  // Its inner power trained to the level that opens the aptitude pills, three of the first kind injected.
  Gm("@inner 5 3");
  // The scripted players, so that rankings and the lists of other players have rows.
  Gm("@bots");
  // It joined its guild a while ago, before what it did today: the day's hunts were made as a member.
  JoinTheGuild();
  // It has hunted ten times today in the treasure-hunt window, on every page: the warehouse and the records hold the
  // finds, the window counts the day's ten and the hunt activities, the super draw, the explore wheel and the egg's
  // and score page's hunt tasks count them alike, and the world hunt's stage lists it with its guild. The pieces that
  // the explore swap takes are in every bag.
  Gm(kTheDaysHunts);
  RaiseTheWingAndThePet();
  DressInTitlesAndAppearances();
  // Its weapon holds two soul stones on every page: the inlay page shows them in its holes, the stone tip lists their
  // attributes, the fight power counts them and the soul-stone competition their levels.
  for (const char* line : kTheWeaponsGems) Gm(line);
  // The role charged 100元 yesterday, in one charge, one total that every page reads, and its first day with a charge:
  // the single charge counts it in its tier of 100元 and more, and the charge rebate paid its share that day, which
  // the role spent with the rest of that day's diamonds. It gives the VIP points of the seventh VIP grade, whose
  // privileges the VIP tip lists, the points of the second noble grade, whose trial keeps hours of practice and whose
  // noble pages show the grades above it, and the gratitude gifts and first charge of that total. The 18元 that it
  // charged today, below, its second day with a charge, move it to neither grade's next.
  Gm("@noble 2 20000");
  // It spent that day's diamonds, the 20000 of the charge and the 3000 of the rebate, keeping the 100 that it was made
  // with: the pages that count the consumption of an activity's period, which began that day, count them with today's.
  Gm("@consumed " + std::to_string(kSpentYesterday));
  // The activities that a page's GM line opens were opened with the server, yesterday, as those of the calendar run:
  // their periods hold yesterday's charge, which their sums, their days of charge and their single charges count, and
  // they end together.
  Gm("@actsince 1");
  // It has killed five bosses today, of the sixtieth level, three in the field and two on the rebirth maps, on every
  // page: the day's kill task of the daily and liveness pages, which counts every monster killed, the turntable's boss
  // task, the boss bounty, the boss investment and the plan's boss row count them alike, as do the boss activity by
  // kind, the egg's and the two score pages' tasks, the diamond task chain's boss task, and the guild offer's kill
  // task, as it killed them as a member of its guild.
  for (const char* line : kTheDaysBossKills) Gm(line);
  SignInToday();
  // It has charged today 18元, on top of the 100元 charged yesterday that open the mystical shop's offers, in one
  // charge made while the single charge ran: every page counts one total, 118元, and one day's charge, 18元. The
  // pages that count the day's charge, the day's activity tasks, the investment window's pages, the privilege hall
  // and the seven-day login's extra for the day's first charge among them, count its 18元; those that count the whole
  // charge, the VIP and noble pages, the daily welfare, the gift treasury, the free illusion weapon's task and the
  // charge rankings, count 118元. The role spent the diamonds that it credited the same day, so that the money bar
  // shows the purse of every page, and the pages that count the day's consumption count those 3600 diamonds. The HUD
  // shows what a role that charged today sees: the daily rebate invites to no day's charge.
  ChargeTheDay();
  // What the wing, the war pet and the grades added to its life has come back, as a rest in town brings it: the role
  // has fought nobody.
  Gm("@heal");
  // The HUD's special-skill button, which holds the second profession's by default, holds its own profession's, which
  // it learnt: the player put it there from the skill page.
  SettingCtrl::Instance().SetOneShowSkill(SkillBarEntry::Skill(SkillData::GetMainRoleSpecSkillId()),
                                          HOT_KEY::SKILL_BAR_0);
  // Among the town's houses, where no name of an NPC falls under a button of the HUD: at the town's entry the mining
  // keeper's lay under the mail and the bounty envoy's under the skill wheel.
  Gm("@teleport 2 93 99");
  Wait(1);
  // One of the others has said a line on the world channel, as there always is one in a world with others: said
  // once, it stands on the chat strip of every picture beside the HUD with the moment that it was said.
  Gm(std::string("@bot s1.紫烟 say ") + kTheWorldsLine);
  NoteTheWorldsLine();
  // What the levels brought would offer itself over the pictures.
  DismissItemOffers();
  purse_ = PurseOfTheRole();
  RunUntil(TheWorshipInvites, 6);
  RunUntil([] { return !InvitationSliding(*HandleRenderUnit().GetUiNode()); }, 5);
  calendar_start_ = server().UnixTime() - static_cast<int64_t>(server().Now());
  invitations_.clear();
  if (const std::optional<std::vector<std::string>> hud = StateOfTheRole().hud) {
    std::ranges::copy_if(*hud, std::back_inserter(invitations_),
                         [](const std::string& icon) { return icon.starts_with("tip_"); });
  }
}

void Gallery::RaiseTheWingAndThePet() {
  // The wing of the third stage, at the second circle that opens its pieces: two of the vice group and two of the
  // god group on it, and a xinfa in its first slot.
  Gm("@winglevel 25");
  Wait(0.5);
  for (const int piece : {5811, 5812, 5815, 5816}) {
    WingCtrl::SendEquipmentShenyu(Give(piece).series);
    Wait(0.3);
  }
  WingCtrl::SendXinfaInlay(Give(5831).series, 0);
  // The war pet of the second stage, which opens the main pieces, with three pieces of each group.
  Gm("@herolevel 11");
  for (const int piece : {7501, 7502, 7503, 7505, 7506, 7507}) Gm("@heroequip " + std::to_string(piece));
  Wait(0.5);
}

void Gallery::DressInTitlesAndAppearances() {
  // Its titles are those of ways that it has gone, the main quest, the login rewards and the first charge, not the
  // camp war's hundred kills nor the king road that it has not bought: it has fought nobody. The first two put
  // themselves on as they came, and the player took them off again: no title stands over its name under the HUD's
  // icons, and each adds its attributes as an owned one does.
  for (const char* line : {"@title 2", "@title 3", "@title 4"}) Gm(line);
  RunUntil([] { return TitleData::WornPair() != std::pair(0, 0); }, 2);
  TitleCtrl::SendTitleReq(0, 0);
  // 烈焰战袍, 烈焰幻武 and 寒霜真气, given apart from the pieces that the resolve pages list.
  for (const int piece : {1496, 1504, 7303}) {
    FashionCtrl::SendXingXiangGuan(Give(piece).series);
    Wait(0.3);
  }
  RunUntil([] { return TitleData::WornPair() == std::pair(0, 0); }, 2);
}

bool Gallery::PlayAYoungRole(int level, const std::vector<std::string>& lines) {
  if (!Play()) return false;
  Gm("@level " + std::to_string(level));
  // It holds the main task that the chain gives at its level, as the grown role holds the last.
  Gm("@task level");
  for (const std::string& line : lines) Gm(line);
  Gm("@teleport 2 93 99");
  Wait(1);
  Gm(std::string("@bot s1.紫烟 say ") + kTheWorldsLine);  // as in the common set-up's world
  NoteTheWorldsLine();
  DismissItemOffers();
  return true;
}

void Gallery::NoteTheWorldsLine() {
  const auto said = [] {
    const std::vector<ChatMsgPtr> lines = HeardLines();
    const auto line = std::ranges::find(lines, kTheWorldsLine, &ChatMsgInfo::content);
    return line == lines.end() ? int64_t{0} : (*line)->recv_time;
  };
  RunUntil([&said] { return said() > 0; }, 2);
  worlds_line_said_ = said();
  EXPECT_GT(worlds_line_said_, 0) << "the world's line of the set-up is not heard";
  const std::vector<ChatMsgPtr> lines = HeardLines();
  const auto last = std::ranges::find_if(lines, [this](const ChatMsgPtr& line) {
    return line->content == kTheWorldsLine && line->recv_time == worlds_line_said_;
  });
  setup_lines_.assign(lines.begin(), last == lines.end() ? lines.end() : std::next(last));
}

std::vector<std::string> Gallery::SetUpLinesMissing() const {
  const ChatData& chat = ChatData::Instance();
  const auto stands = [&chat](CHANNEL_TYPE channel, const ChatMsgInfo& said) {
    const ChatChannel* list = chat.GetChannel(channel);
    return list && std::ranges::any_of(list->msg_list, [&said](const ChatMsgPtr& line) {
             return line->content == said.content && line->recv_time == said.recv_time && line->name == said.name;
           });
  };
  std::vector<std::string> missing;
  for (const ChatMsgPtr& said : setup_lines_) {
    const std::string line = FormatDate("%Y-%m-%d %H:%M:%S ", said->recv_time) + said->content;
    if (!stands(CHANNEL_TYPE::ALL, *said)) missing.push_back("综合: " + line);
    if (said->channel_type != CHANNEL_TYPE::ALL && chat.GetChannel(said->channel_type) &&
        !stands(said->channel_type, *said)) {
      missing.push_back("channel " + std::to_string(static_cast<int>(said->channel_type)) + ": " + line);
    }
  }
  return missing;
}

void Gallery::SignInToday() {
  // The role has signed today in, with the request that the sign-in page sends when it is shown: the sign-in page
  // shows the day signed, and the liveness and magic-weapon pages count the sign-in task done, on every picture.
  WelfareCtrl::EveryDaySignReq(WelfareData::Instance().GetSignInData().cur_day);
  RunUntil([] { return ShenDingData::Instance().GetTaskTimes(kSignInTask) > 0; }, 2);
  // Until the word of the day's prize has faded.
  RunUntil([] { return !FloatingNoticeShown(); }, 5);
}

void Gallery::JoinTheGuild() {
  // The role is a member of 青龙会, the guild of two of them, on every page: its own, its team's, the rankings'. It
  // joined a while ago: the word of its joining has faded. Its leader made it an assistant leader beside s1.小白, the
  // post that decides the join requests, so that the guild window's pages for taking in members are its own, and it
  // holds that post on every page.
  if (RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GUILD_ID) > 0) return;
  GuildCtrl::SubmitJoinGuildReq(1);
  RunUntil([this] { return Shows("你已成功加入行会青龙会"); }, 2);
  Gm("@guildpost " + std::to_string(static_cast<int>(kThePostOfTheRole)));
  RunUntil([] { return GuildData::Instance().GetSelfGuildPosition() == kThePostOfTheRole; }, 2);
  RunUntil([this] { return !Shows("你已成功加入行会青龙会"); }, 10);
}

Gallery::RoleState Gallery::StateOfTheRole() {
  const RoleData& role = RoleData::Instance();
  const GuildData& guild = GuildData::Instance();
  std::vector<std::pair<int64_t, int>> boss_stages;
  std::map<int, std::vector<std::pair<std::string, int64_t>>> boss_ranks;
  for (const GuildBossEntry& stage : guild.GetGuildBossInfo()) {
    boss_stages.emplace_back(stage.boss_hp, stage.boss_survive);
    for (const GuildBossRankEntry& rank : guild.GetGuildRankById(stage.boss_index)) {
      boss_ranks[stage.boss_index].emplace_back(rank.user_name, rank.damage);
    }
  }
  return {.circle = role.GetAttr(OBJ_ATTR::ACTOR_CIRCLE),
          .level = role.GetAttr(OBJ_ATTR::CREATURE_LEVEL),
          .guild = role.GetAttr(OBJ_ATTR::ACTOR_GUILD_ID),
          .vip = role.GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE),
          .noble = ZsVipData::GetZsVipLv(),
          .power = role.GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER),
          .exp = role.GetExp(),
          .gain = ViewDef("RedDrilleTip").IsOpen() ? ConsignCtrl::Instance().GainShown() : 0,
          .money =
              [&role] {
                std::vector<int64_t> money;
                for (const OBJ_ATTR kind : Currencies()) money.push_back(role.GetAttr(kind));
                return money;
              }(),
          .cards = CardHandlebookData::Instance().GetAllPowerNum(),
          .privileges =
              [] {
                std::vector<bool> held;
                for (int card = 1; card <= 4; ++card) held.push_back(PrivilegeData::IsTeQuan(card));
                return held;
              }(),
          .bag = ItemsInTheBag(),
          .bag_order = FirstTabOfTheBag(),
          .star_souls =
              [] {
                std::map<int, bool> better;
                for (const ItemRef& item : BagData::Instance().GetBagConstellationAndStoneList()) {
                  if (ItemData::GetIsConstellation(item->item_id)) {
                    better[item->item_id] = HoroscopeData::GetAttrSetScore(*item, 2);
                  }
                }
                return better;
              }(),
          .recycling =
              [] {
                std::vector<bool> choices;
                for (int row = 0; row < 32; ++row) choices.push_back(SysSettings::Recycles(row));
                return choices;
              }(),
          .signets = ZhanjiangCtrl::GetData(HERO_TYPE::ZC) ? ZhanjiangCtrl::GetData(HERO_TYPE::ZC)->GetSignetData()
                                                           : std::vector<int>{},
          .titles =
              [] {
                std::vector<int> held;
                for (const TitleEntry& entry : TitleData::Instance().GetAllTitlelist()) {
                  if (TitleData::GetTitleActive(entry.title_id) == 1) held.push_back(entry.title_id);
                }
                std::ranges::sort(held);
                return held;
              }(),
          .worn_titles = TitleData::WornPair(),
          .appearances =
              [] {
                std::map<std::pair<int, int>, bool> activated;
                const FashionData& fashion = FashionData::Instance();
                for (const int kind : {FashionKind::HuanWu, FashionKind::Fashion, FashionKind::ZhenQi}) {
                  const OwnedFashions& owned = fashion.GetByKind(kind);
                  const ItemDataWrapper* shown = FashionData::GetHadHuanhuaFashonData(owned);
                  for (const auto& [item_id, item] : owned) activated[{kind, item_id}] = shown == &item;
                }
                return activated;
              }(),
          .boss_stages = std::move(boss_stages),
          .boss_stage = guild.GetGuildBossIndex(),
          .boss_ranks = std::move(boss_ranks),
          .boss_challenges = guild.GetGuildBossChallNum().first,
          .hud = []() -> std::optional<std::vector<std::string>> {
            if (ViewManager::Instance().IsBackRenderHeld()) return std::nullopt;
            MainUiIconbar& bar = *MainuiCtrl::GetView().FindPart<MainUiIconbar>();
            std::vector<std::string> shown;
            for (const MainuiIconRow& row : Config(MainuiIcons)) {
              const MainUiIcon* icon = row.area.starts_with("top") ? bar.GetIcon(row.view_pos) : nullptr;
              if (icon && icon->IsVisible()) shown.push_back(row.view_pos);
            }
            // The bottom row's invitations, of the day's schedule and of the role's own business.
            for (int kind = 1; kind <= static_cast<int>(MAINUI_TIP_TYPE::FREE_CROSSBRAND); ++kind) {
              const MainUiIcon* tip = MainuiCtrl::GetTipIcon(static_cast<MAINUI_TIP_TYPE>(kind));
              if (tip && tip->IsVisible()) shown.push_back(InvitationName(static_cast<MAINUI_TIP_TYPE>(kind)));
            }
            return shown;
          }(),
          .invitations = InvitationsInSight()};
}

std::optional<std::vector<int>> Gallery::InvitationsInSight() {
  if (ViewManager::Instance().IsBackRenderHeld()) return std::nullopt;
  MainuiSmallTip& row = *MainuiCtrl::GetView().FindPart<MainuiSmallTip>();
  std::vector<int> shown;
  for (int kind = 1; kind <= static_cast<int>(MAINUI_TIP_TYPE::FREE_CROSSBRAND); ++kind) {
    if (row.GetTipIcon(static_cast<MAINUI_TIP_TYPE>(kind), true)) shown.push_back(kind);
  }
  return shown;
}

bool Gallery::OpenTheDragonTreasurePage() {
  Gm("@actopen 62 3");
  if (!RunUntil([] { return DragonTreasureData::Find() && DragonTreasureData::Config()["timesAward"].IsTable(); }, 5))
    return false;
  ViewDef("ActivityBrilliant3#Act62").Open();
  return RunUntil([] { return ViewManager::Instance().IsBackRenderHeld(); }, 3);
}

Gallery::Purse Gallery::PurseOfTheRole() {
  Purse purse;
  for (const OBJ_ATTR kind : Currencies()) purse.held.emplace_back(kind, role().Get(kind));
  purse.held.emplace_back(OBJ_ATTR::ACTOR_EXP_L, role().attr.GetWide(OBJ_ATTR::ACTOR_EXP_L));
  purse.consumed = role().State<SCChargeInfoData>().day_consume_gold_num;
  return purse;
}

void Gallery::ChargeTheDay() {
  for (const std::string& line : {std::string("@actopen 47"), "@charge " + std::to_string(kChargedToday),
                                  std::string("@actclose 47")})
    Gm(line);
  Wait(3);
  DismissItemOffers();
  constexpr int kLargeExpBead = 6028;
  const std::optional<StoreRow> row = ShopData::GetItemPriceCfg(kLargeExpBead, MoneyType::Yuanbao);
  ASSERT_TRUE(row) << "the experience store sells no large experience bead for diamonds";
  const int64_t price = row->Price().price;
  ASSERT_EQ(kChargedToday % price, 0) << "a bead's price goes into the day's charge";
  ShopCtrl::BuyItemFromStore(row->id, static_cast<int>(kChargedToday / price), kLargeExpBead);
  Wait(0.5);
}

void Gallery::GiveBack(const Purse& purse) {
  if (!HasRole()) return;
  // What is given back is no gain: red diamonds that a press spent come back without their gain's pop-up.
  const bool gain_shown = ViewDef("RedDrilleTip").IsOpen();
  bool changed = false;
  for (const auto& [kind, amount] : purse.held) {
    const bool wide = kind == OBJ_ATTR::ACTOR_EXP_L;
    if ((wide ? role().attr.GetWide(kind) : role().Get(kind)) == amount) continue;
    wide ? role().SetWide(kind, amount) : role().Set(kind, amount);
    changed = true;
  }
  // The diamonds given back were not spent: the pages of the day's consumption count only what the page's set-up
  // spent, whatever a press before it bought.
  if (const int64_t spent = role().State<SCChargeInfoData>().day_consume_gold_num - purse.consumed; spent > 0) {
    sandbox::GiveBackConsumed(server(), role(), spent);
    changed = true;
  }
  if (!changed) return;
  Frame();
  if (!gain_shown && ViewDef("RedDrilleTip").IsOpen()) {
    ViewDef("RedDrilleTip").Close();
    Frame();
  }
}

Gallery::Record Gallery::RecordOfTheRole() {
  return {.attr = role().attr,
          .states = role().Note(),
          .logs = server().NoteLogs(),
          .map = sandbox::World::PlaceOf(role()).map,
          .bag_order = OrderOfTheBag(),
          .chat = HeardLines()};
}

std::vector<std::string> Gallery::ChangedSince(const Record& record) {
  std::vector<std::string> changed;
  if (!HasRole() || sandbox::World::PlaceOf(role()).map != record.map) return changed;
  // Besides the purse, which is given back, what the world keeps rather than the role's growth: where the role
  // stands, its hit points in a fight, and its guild, whose members the server lists. A press that takes the role
  // somewhere or into a fight is not undone: the pages that follow such a walk find the role where it went.
  std::set<OBJ_ATTR> purse = {OBJ_ATTR::ACTOR_EXP_L,      OBJ_ATTR::ACTOR_EXP_H, OBJ_ATTR::ENTITY_X,
                              OBJ_ATTR::ENTITY_Y,         OBJ_ATTR::ENTITY_DIR,  OBJ_ATTR::CREATURE_HP_L,
                              OBJ_ATTR::CREATURE_HP_H,    OBJ_ATTR::CREATURE_MP, OBJ_ATTR::ACTOR_GUILD_ID,
                              OBJ_ATTR::ACTOR_SOCIAL_MASK};
  purse.insert(Currencies().begin(), Currencies().end());
  std::map<OBJ_ATTR, std::pair<std::optional<double>, std::optional<double>>> attrs;
  for (const AttrEntry& entry : record.attr) attrs[entry.index].first = entry.value;
  for (const AttrEntry& entry : role().attr) attrs[entry.index].second = entry.value;
  for (const auto& [index, values] : attrs) {
    if (values.first != values.second && !purse.contains(index)) {
      changed.push_back("attr " + std::to_string(static_cast<int>(index)));
    }
  }
  for (const std::type_index& type : role().ChangedSince(record.states)) changed.push_back(Demangled(type.name()));
  for (const std::type_index& type : server().ChangedSince(record.logs)) changed.push_back(Demangled(type.name()));
  // A stack that lies elsewhere than it lay, as the bag's 整理 moves them. What came or went since is the server's.
  const BagData::BagIndexList order = OrderOfTheBag();
  if (std::ranges::any_of(record.bag_order, [&order](const auto& noted) {
        const auto now = order.find(noted.first);
        return now != order.end() && now->second != noted.second;
      })) {
    changed.push_back("the bag's order");
  }
  return changed;
}

std::vector<ChatMsgPtr> Gallery::HeardLines() {
  const ChatChannel* all = ChatData::Instance().GetChannel(CHANNEL_TYPE::ALL);
  return all ? std::vector<ChatMsgPtr>(all->msg_list.begin(), all->msg_list.end()) : std::vector<ChatMsgPtr>{};
}

void Gallery::HearAsBefore(const std::vector<ChatMsgPtr>& lines) {
  // The lines stand as they were said, with their moments: a client that logged in again has not heard them, and
  // what a walk's presses brought, which is given back, said nothing.
  if (HeardLines() == lines) return;
  ChatData& chat = ChatData::Instance();
  chat.RemoveChannelMsg(CHANNEL_TYPE::ALL);
  for (const ChatMsgPtr& line : lines) chat.AddChannelMsg(*line);
  GlobalEventSystem().Fire(MainUIEventType::CHAT_CHANGE, CHANNEL_TYPE::ALL, 0);
}

bool Gallery::PutBack(const Record& record) {
  role().attr = record.attr;
  role().PutBack(record.states);
  server().PutBack(record.logs);
  // The client that logs in again lays the bag out as its grid order file says: as it lay when it was noted.
  const std::string order_file = BagData::GetBagIndexFilePath();
  if (record.bag_order.empty()) {
    std::error_code ignored;
    std::filesystem::remove(order_file, ignored);
  } else if (!UtilEx::writeText(order_file, BagData::WriteBagIndexText(record.bag_order))) {
    ADD_FAILURE() << "the bag's order cannot be written to " << order_file;
  }
  DropKept();
  if (!Reopen()) return false;
  Wait(1);
  HearAsBefore(record.chat);
  RunUntil(TheWorshipInvites, 6);
  DismissItemOffers();
  RememberPlainGame();
  return HasRole();
}

void Gallery::TearDown() {
  CheckLooks();
  DropKept();
  const char* folder = PictureFolder();
  if (!folder || reached_.empty()) return;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path list = std::filesystem::path(folder) / "reached" /
                                     ReplaceAll(std::string(test.test_suite_name()) + "." + test.name(), "/", "_");
  std::filesystem::create_directories(list.parent_path());
  std::ofstream out(list.string() + ".txt");
  for (const std::string& line : reached_) out << line << "\n";
}

void Gallery::Look(const std::string& picture, bool whole_screen) {
  std::vector<Node*> roots;
  for (const NodePtr& layer : whole_screen ? HandleRenderUnit().GetUiNode()->getChildren() : NewLayers()) {
    roots.push_back(layer.get());
  }
  std::map<std::string, std::string>& found = looked_[picture];
  const LookOptions options = {.screen = {{0, 0}, HandleRenderUnit().GetSize()}, .across_roots = whole_screen};
  for (const LookFlaw& flaw : LookAt(roots, options)) {
    found.emplace(flaw.Key(), flaw.Describe());
  }
}

std::string Gallery::PageShown() const {
  std::string page = Join(ViewManager::Instance().GetOpenLinks(), ",");
  for (const NodePtr& layer : NewLayers()) {
    page += "|" + Join(ShownTexts(*layer), ",") + "|" + Join(ShownPictures(*layer), ",");
  }
  return page;
}

// The pictures of the common world that are of a moment of their own, on another day than the world's second: the
// first siege's end, on the third, and an arena battle, on the eighth. The walks of a role of their own, such as the
// young role of the guides, whose fixtures skip the common set-up, keep the days of their own role.
constexpr std::string_view kOfTheirOwnDay[] = {"TaskKelvorResultGuide", "JJCResultView"};

void Gallery::Picture(const std::string& picture, bool whole_screen, bool saved) {
  pictured_.emplace_back(picture, StateOfTheRole());
  const bool of_the_common_world = !purse_.held.empty();  // the common set-up noted its purse last
  if (of_the_common_world && HasRole() && !stage_ &&
      std::ranges::none_of(kOfTheirOwnDay, [&picture](std::string_view own) { return picture.starts_with(own); })) {
    EXPECT_EQ(OtherData::GetOpenServerDays(), 2) << picture << " is of another server day than the world's second";
  }
  pages_.emplace_back(picture, PageShown());
  ExpectNoScheduleNotice(picture);
  // An icon on its way to the HUD is drawn over every window, the modal ones too.
  EXPECT_FALSE(FlyingToTheHud()) << picture << " is taken while an icon flies to the HUD over it";
  if (!saved) return;
  if (const char* folder = PictureFolder()) SavePicture(std::string(folder) + "/" + picture + ".png");
  Look(picture, whole_screen);
}

void Gallery::LookAtScreen(const std::string& picture) {
  // The schedule's notice that came at its hour while the walk moved the role over the map is not the HUD's either.
  CloseTheScheduleNotice();
  ExpectNoScheduleNotice(picture);
  if (const char* folder = PictureFolder()) SavePicture(std::string(folder) + "/" + picture + ".png");
  Look(picture, true);
}

void Gallery::CheckLooks() {
  if (looked_.empty()) return;
  const std::filesystem::path path = SourceFolder() / kLookList;
  const ListLock lock(path.parent_path());
  std::vector<std::string> header;
  std::vector<std::string> others;
  std::map<std::string, std::set<std::string>> listed;
  std::ifstream in(path);
  if (!in) ADD_FAILURE() << "There is no " << kLookList;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    if (line.starts_with("#")) {
      header.push_back(line);
      continue;
    }
    const size_t space = line.find(' ');
    const std::string picture = line.substr(0, space);
    if (looked_.contains(picture) && space != std::string::npos) {
      listed[picture].insert(line.substr(space + 1));
    } else {
      others.push_back(line);
    }
  }
  in.close();

  if (std::getenv("TAVO_LOOK_UPDATE")) {
    for (const auto& [picture, found] : looked_) {
      for (const auto& [key, described] : found) {
        others.push_back(picture + " " + key);
        std::cout << "look: " << picture << " " << described << "\n";
      }
    }
    std::ranges::sort(others);
    std::ofstream out(path);
    for (const std::string& line : header) out << line << "\n";
    for (const std::string& line : others) out << line << "\n";
    return;
  }
  for (const auto& [picture, found] : looked_) {
    const std::set<std::string>& allowed = listed[picture];
    for (const auto& [key, described] : found) {
      if (!allowed.contains(key)) {
        ADD_FAILURE() << "The look finds a flaw on " << picture << " that " << kLookList << " does not list:\n  "
                      << described << "\nMend the screen (docs/look.md), or run the test with TAVO_LOOK_UPDATE=1.";
      }
    }
    for (const std::string& key : allowed) {
      if (!found.contains(key)) {
        ADD_FAILURE() << kLookList << " lists a flaw that the look no longer finds: " << picture << " " << key
                      << "\nRemove the line, or run the test with TAVO_LOOK_UPDATE=1.";
      }
    }
  }
}

void Gallery::NoteOpenViews() {
  for (const View* view : View::OpenViews()) reached_.insert("view " + TypeName(*view));
}

bool Gallery::PlayAgain() {
  SetUp();
  RememberPlainGame();
  return HasRole();
}

NodePtr Gallery::Stage() {
  if (!stage_) {
    const auto panel = XUI::CreateImageViewScale9(HandleRenderUnit().GetSize().Center(), {1200, 700},
                                                  ResPath::GetCommon("img9_window"));
    stage_ = HandleRenderUnit().AddUi(panel, 10);
  }
  return stage_;
}

void Gallery::DropKept() {
  kept_.clear();
  if (stage_) std::exchange(stage_, nullptr)->removeFromParent();
}

void Gallery::RememberPlainGame() {
  plain_layers_.clear();
  for (const NodePtr& layer : HandleRenderUnit().GetUiNode()->getChildren()) {
    if (layer->isVisible()) plain_layers_.emplace_back(layer);
  }
}

std::vector<NodePtr> Gallery::NewLayers() const {
  std::vector<NodePtr> layers = HandleRenderUnit().GetUiNode()->getChildren();
  std::erase_if(layers, [this](const NodePtr& layer) {
    return !layer->isVisible() || std::ranges::count(plain_layers_, layer, &WeakNode<>::lock) > 0;
  });
  return layers;
}

std::vector<std::shared_ptr<Widget>> Gallery::NewButtons() const {
  std::vector<std::shared_ptr<Widget>> buttons;
  std::map<std::string, int> seen;
  std::vector<NodePtr> roots = NewLayers();
  if (const NodePtr within = pressed_within_.lock()) roots = {within};
  for (const NodePtr& layer : roots) {
    layer->walk([&](Node& node) {
      const auto widget = std::dynamic_pointer_cast<Widget>(node.shared_from_this());
      const bool is_button = widget && widget->isVisible() && widget->isTouchEnabled() &&
                             (widget->hasClickEventListener() ||
                              (IsTabMadeInCode(*widget) && widget->hasTouchEventListener() && CanTap(*widget)));
      if (is_button && ++seen[KindOf(node)] <= kMostAlike) buttons.push_back(widget);
      return node.isVisible();
    });
  }
  return buttons;
}

// The schedule's notice of an activity about to start comes at its hour over whatever is open: it is not the screen's,
// unless it is the one walked, nor the page of a tab pressed as it came.
void Gallery::CloseTheScheduleNotice() {
  if (walking_ != "ActOpenRemind" && ViewDef("ActOpenRemind").IsOpen()) {
    ViewDef("ActOpenRemind").Close();
    Frame();
  }
}

void Gallery::ExpectNoScheduleNotice(const std::string& picture) {
  EXPECT_FALSE(!picture.starts_with("ActOpenRemind") && ViewDef("ActOpenRemind").IsOpen())
      << picture << " shows the schedule's notice over it, which stands on no picture but its own";
}

bool Gallery::Show(const std::function<void()>& open) {
  // A broadcast that rolls already is let pass first: the waits below would outlast a view that the game closes by
  // itself after a while, as the schedule's notice closes after fifteen seconds.
  RunUntil([] { return !BroadcastRolling(); }, 30);
  open();
  Wait(kSettleSeconds);
  WaitForTheFlights();
  // So does the refusal of a press on the screen before, such as "青云真气不足" beside the HUD's right column, which
  // the player who pressed reads where it was pressed: it is not the screen's that opens next.
  RunUntil([] { return !FloatingNoticeShown(); }, 5);
  RunUntil([] { return !InvitationSliding(*HandleRenderUnit().GetUiNode()); }, 5);
  // A timed broadcast rolls for some fifteen seconds across the top of the screen at its hour, over the title band of
  // any window: the page opened after it is seen without it.
  RunUntil([] { return !BroadcastRolling(); }, 30);
  CloseTheScheduleNotice();
  // So is the result of a sweep that a press on an earlier screen started and the walk closed uncollected: the dungeon
  // window shows such awards again each time it opens, over whichever of its pages opens.
  if (!walking_.starts_with("SweepResult") && ViewDef("SweepResult").IsOpen()) {
    ViewDef("SweepResult").Close();
    Frame();
  }
  // The guide offers again, when the bag changes, a better piece that the bag holds, such as a star soul that the
  // recycle left: a press on the offer would wear it, and every later page would show the role stronger.
  DismissItemOffers();
  // The drops that the role or its pet picked up while the waits above ran fly into the bag too, over what is open.
  WaitForTheFlights();
  NoteOpenViews();
  // A panel beside the HUD, as the schedule's notice is, may stand on a layer of the plain game.
  const std::vector<std::string> links = ViewManager::Instance().GetOpenLinks();
  return !NewLayers().empty() ||
         (kBesideTheHud.contains(walking_) && std::ranges::count(links, ReplaceAll(walking_, ".", "#")) > 0);
}

void Gallery::WaitForTheFlights() {
  // The count of a rise in the role's fight power, as the levels of the set-up bring, plays over whatever is open for
  // a few seconds before its sparkles fly to the head bar: neither is the screen's.
  RunUntil([this] { return !Find("capability_counter"); }, 10);
  RunUntil([] { return !BagCtrl::Instance().IsFlyingEff(); }, 5);
  // Then its sparkles fly from where it stood to the head bar, over what is open: not the screen's either, nor the
  // icons of what a fight before brought, flying into the bag.
  RunUntil([] { return !FlyingToTheHud(); }, 5);
}

void Gallery::PressButton(Widget& button) {
  // A button drawn disabled does nothing under a player's finger: a claim not reached is not sent.
  if (!button.isEnabled()) return;
  // A tab of a Tabbar answers the finger as it lands, so only a real touch selects it.
  if (button.hasClickEventListener()) return button.performClick();
  Tap(button);
}

void Gallery::CloseEverything() {
  DropKept();
  ViewManager::Instance().CloseAllView();
  // A dialog that a button opened, such as an alert, is not on the view tree. Closing one may close others.
  const std::vector<NodePtr> layers = NewLayers();
  const auto over_the_game = [&](const View* view) {
    const Node* layer = view->GetRealRootNode().get();
    while (layer && layer->getParent() != HandleRenderUnit().GetUiNode().get()) layer = layer->getParent();
    return layer && std::ranges::count(layers, layer, &NodePtr::get) > 0;
  };
  for (int closed = 0; closed < 64; ++closed) {
    const std::vector<View*> open = View::OpenViews();
    const auto dialog = std::ranges::find_if(open, over_the_game);
    if (dialog == open.end()) break;
    (*dialog)->Close();
  }
  Frame();
}

void Gallery::PressOnlyWithin() {
  pressed_within_ = {};
  if (within_link_.empty()) return;
  if (const BaseView* view = ViewDef(within_link_).view_obj; view && view->GetRealRootNode()) {
    pressed_within_ = view->GetRealRootNode();
  }
}

void Gallery::Walk(const std::string& name, const std::function<void()>& open, bool picture) {
  SCOPED_TRACE(name);
  walking_ = name;
  RememberPlainGame();
  pressed_within_ = {};
  const std::vector<ActivityEntry> running = ActivityBrilliantData::GetOpenList();
  const std::optional<std::vector<std::string>> common_hud = common_hud_ ? *common_hud_ : StateOfTheRole().hud;
  if (!Show(open)) return;  // a view that shows nothing without data has an opener of its own
  PressOnlyWithin();
  // A sheet of widgets on the stage is no window of the game: its pictures lie apart from the game's screens.
  const std::string shown = stage_ ? std::string(kSheetFolder) + "/" + name : name;
  // A page that opens a page of its own below it on the view tree, as the kill-array opens its 升级, shows that page
  // and its tabs, whose own walk takes their pictures: this walk presses them and takes none.
  // So does a window of activities, which opens on the page of one of them.
  const std::string link = ReplaceAll(name, ".", "#");
  std::vector<std::string> shown_below = ViewManager::Instance().GetOpenLinks();
  if (const std::optional<std::string> page = PageShownWithin(link)) shown_below.push_back(*page);
  const bool pictured = std::ranges::none_of(
      shown_below, [&](const std::string& open) { return open.starts_with(link + "#") && PicturedOnItsOwn(open); });
  if (pictured) Picture(shown, kBesideTheHud.contains(name), picture);
  // An activity that the opener or the set-up opens for the picture is the picture's own: a HUD in sight is that of
  // the common world, with no icon of it but the icon that opens the window pictured, which a player taps to open it.
  if (pictured && pictured_.back().second.hud &&
      (common_hud_ || ActivityBrilliantData::GetOpenList() != running)) {
    std::optional<std::vector<std::string>> in_sight = WhatAPageLeaves(pictured_.back().second.hud);
    if (common_hud && std::ranges::find(*common_hud, link) == common_hud->end()) std::erase(*in_sight, link);
    EXPECT_EQ(in_sight, WhatAPageLeaves(common_hud)) << shown << " shows the HUD of a world of its own activities";
  }
  // The experience bar of every HUD in sight reads the set-up's experience, whatever a fight or run before it paid;
  // inside a dungeon, whose run pays as the picture is taken, it reads what the run has paid so far.
  if (pictured && pictured_.back().second.hud && Scene::Instance().GetFuBenId() <= 0) {
    const auto exp = std::ranges::find(purse_.held, OBJ_ATTR::ACTOR_EXP_L, &std::pair<OBJ_ATTR, int64_t>::first);
    if (exp != purse_.held.end()) {
      EXPECT_EQ(pictured_.back().second.exp, exp->second) << shown << " shows the experience that a walk before paid";
    }
  }
  // The world's line of the set-up stands in the chat of every HUD in sight, with the moment that it was said, and on
  // the HUD's chat strip while no line came after it, whatever page was walked before: one that logged in again too.
  if (pictured && pictured_.back().second.hud && worlds_line_said_ > 0) {
    const std::vector<ChatMsgPtr> lines = HeardLines();
    const bool heard = std::ranges::any_of(lines, [this](const ChatMsgPtr& line) {
      return line->content == kTheWorldsLine && line->recv_time == worlds_line_said_;
    });
    EXPECT_TRUE(heard) << shown << " shows a chat without the world's line of the set-up";
    EXPECT_THAT(SetUpLinesMissing(), testing::IsEmpty()) << shown << " shows a chat without lines of the set-up";
    // A strip in sight stamps its lines with their days; a story hides the HUD's.
    const std::vector<std::string> texts = ShownTexts(*HandleRenderUnit().GetUiNode());
    const bool strip_in_sight = std::ranges::any_of(texts, [this](const std::string& text) {
      return text.find(FormatDate("%Y-%m-%d", worlds_line_said_)) != std::string::npos;
    });
    if (strip_in_sight && !lines.empty() && lines.back()->content == kTheWorldsLine) {
      EXPECT_THAT(texts, testing::Contains(testing::HasSubstr(FormatDate("%H:%M:%S", worlds_line_said_))))
          << shown << "'s chat strip beside the HUD";
    }
  }
  // The invitations of the set-up's HUD, the worship's among them, stand on every HUD in sight.
  if (pictured && pictured_.back().second.hud) {
    for (const std::string& invitation : invitations_) {
      EXPECT_THAT(*pictured_.back().second.hud, testing::Contains(invitation))
          << shown << " shows a HUD without the invitation " << invitation << " of the set-up";
    }
    const std::string disagreeing = WhereTheScheduleDisagrees(*pictured_.back().second.hud);
    EXPECT_TRUE(disagreeing.empty()) << shown << " shows a HUD with " << disagreeing;
    // A saved picture whose clock ran on from the set-up's stands in the set-up's half hour, before 闭关修炼 starts at
    // 10:30, as HUD.Town's forecast of it says, whatever the length of its walk.
    if (picture && server().UnixTime() - static_cast<int64_t>(server().Now()) == calendar_start_) {
      EXPECT_EQ(TheSchedulesInvitationsOn(*pictured_.back().second.hud), TheSchedulesInvitationsOn(invitations_))
          << shown << " shows the invitations of another hour's schedule than the set-up's";
    }
  }
  // What the presses below spend or claim is given back before each tab's picture and each opening again.
  const Purse opened = PurseOfTheRole();
  Record noted = RecordOfTheRole();

  // Whether a press since the window opened changed what its page shows and left it open, such as a choice ticked.
  bool touched = false;
  const size_t count = NewButtons().size();
  for (size_t i = 0; i < count; ++i) {
    auto buttons = NewButtons();
    if (i >= buttons.size()) break;
    // A tab's picture shows its page as the window opens it on the role of its opening: not with what the presses
    // before changed on the page it left, such as the choices ticked there, which the window saves when it closes,
    // nor with a card that they raised. Between pictures, the presses go on from what the ones before did.
    if (IsTabMadeInCode(*buttons[i]) && (touched || !ChangedSince(noted).empty())) {
      touched = false;
      if (!OpenAgain(name, open, noted)) return;
      buttons = NewButtons();
      if (i >= buttons.size()) break;
    }
    const std::string kind = KindOf(*buttons[i]);
    SCOPED_TRACE("pressing " + kind);
    const WeakNode<> stage = HandleRenderUnit().GetUiNode();
    const size_t layers = NewLayers().size();
    const bool is_tab = IsTabMadeInCode(*buttons[i]);
    const auto* toggle = dynamic_cast<const XButton*>(buttons[i].get());
    const bool selected_already = is_tab && toggle && toggle->isTogglePressed();
    const std::vector<std::string> links_before = ViewManager::Instance().GetOpenLinks();
    if (is_tab) ScrollIntoSight(*buttons[i]);
    PressButton(*buttons[i]);
    // What the opener keeps must not outlive the client, should the button restart it.
    if (HostAdapter::getInstance().isRestartRequested()) DropKept();
    Wait(0.3);
    presses_.push_back({kind, !stage || !HasRole()});
    GiveBack(opened);
    if (presses_.back().restarted) {
      reached_.insert("restart " + name + " " + kind);
      DropKept();
      if (!PlayAgain()) return;
      Show(open);
      PressOnlyWithin();
      noted = RecordOfTheRole();
      continue;
    }
    NoteOpenViews();
    if (is_tab) {
      reached_.insert("tab " + name + " " + kind);
      // A rise in fight power that an earlier press brought flies over the tab's page before it reaches the head bar.
      WaitForTheFlights();
      RunUntil([] { return !InvitationSliding(*HandleRenderUnit().GetUiNode()); }, 5);
      CloseTheScheduleNotice();
      const std::optional<std::string> tab_picture =
          TabPicture(shown + "." + buttons[i]->getName(), selected_already, links_before);
      if (pictured && tab_picture) {
        Picture(*tab_picture, kBesideTheHud.contains(name), picture);
        // A tab's picture beside the HUD or over the chat shows the lines of the set-up, as the window's first did.
        if (worlds_line_said_ > 0 && (pictured_.back().second.hud || ViewDef("Chat").IsOpen())) {
          EXPECT_THAT(SetUpLinesMissing(), testing::IsEmpty())
              << *tab_picture << " shows a chat without lines of the set-up";
        }
      }
    }
    if (NewLayers().size() == layers && NewButtons() == buttons) {
      touched = touched || !is_tab;
      continue;
    }
    CloseEverything();
    HearAsBefore(noted.chat);
    Show(open);
    PressOnlyWithin();
    touched = false;
  }

  // A boss sweep that a press on the console started stops with the walk: it would hunt on through the pages after it,
  // and a boss that it killed there would pay them its experience.
  if (ReloadScriptManager* tool = ClientCmdData::Instance().GetTool(); tool && tool->IsAutoKillBoss())
    tool->AutoKillBoss(false);
  const std::vector<std::string> links = ViewManager::Instance().GetOpenLinks();
  CloseEverything();
  for (const std::string& link : links) {
    // A page that the opener kept is gone with it.
    if (View* view = ViewDef(link).view_obj; view && !ViewDef(link).IsOpen()) view->Release();
  }
  Frame();
  EXPECT_TRUE(Show(open)) << "it does not open again after its release";
  CloseEverything();
  // The pages after it start from the role of its opening too, with what the window saved as it closed undone.
  PutBackIfChanged(name, noted);
}

std::optional<std::string> Gallery::TabPicture(const std::string& name, bool selected_already,
                                               const std::vector<std::string>& links_before) const {
  // A tab that opens another page of the view tree, as a sub-tab of the kill-array opens its 升级 or its 进阶, shows
  // that page whichever page it was pressed on: the picture is named by that page, or left to the page's own walk.
  std::optional<std::string> opened;
  for (const std::string& link : ViewManager::Instance().GetOpenLinks()) {
    if (std::ranges::count(links_before, link) > 0) continue;
    if (!opened || std::ranges::count(link, '#') > std::ranges::count(*opened, '#')) opened = link;
  }
  if (opened) return PicturedOnItsOwn(*opened) ? std::nullopt : std::optional(ReplaceAll(*opened, "#", "."));
  // One that was selected already shows the page as the window opened on it, which has its picture.
  if (selected_already) return std::nullopt;
  return name;
}

bool Gallery::PutBackIfChanged(const std::string& name, const Record& noted) {
  const std::vector<std::string> changed = ChangedSince(noted);
  if (changed.empty()) return true;
  reached_.insert("undone " + name + " " + Join(changed, ","));
  return PutBack(noted);
}

bool Gallery::OpenAgain(const std::string& name, const std::function<void()>& open, const Record& noted) {
  CloseEverything();
  if (!PutBackIfChanged(name, noted)) return false;
  // A press may have taken lines away that no record of the role holds, as the chat's 清屏 does: the window opens
  // again on the lines that it showed.
  HearAsBefore(noted.chat);
  Show(open);
  PressOnlyWithin();
  return true;
}

namespace {

std::filesystem::path FeaturesFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data" / "features";
}

std::vector<std::string> FeatureNames() {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(FeaturesFolder())) {
    if (file.path().extension() == ".json") names.push_back(file.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

// Views that show nothing until their owner gives them data: openers with data beside their tests take their
// pictures. The HUD's welfare panel waits for the icons of the welfare features.
const std::set<std::string, std::less<>> kShownWithData = {
    "ActOpenRemind",
    "AddSignRewardTips",
    "AwardPreview",
    "AwardShowTip",
    "BabelSuccess",
    "BattleLineTip",
    "BossRefreshRemind",
    "BossTips",
    "BossRewardPreview",
    "Browse#Role#Chuanshi",
    "Browse#Role#Intro",
    "Browse#Role#LuxuryEquip",
    "Browse#Role#Rexue",
    "Browse#XingHun",
    "BuffTip",
    "BuyTip",
    "CardHandlebookCheck",
    "CompareEquipEffShowTip",
    "CompareEquipTip",
    "ConsignShelvesTips",
    "CrossServerOperateAct",
    "DescTip",
    "DiamondPetOpenBox",
    "DigOreAccount",
    "DigOreAward",
    "DigOreRob",
    "DigOreRobAward",
    "EquipEffShowTip",
    "EquipTip",
    "EquipmentStoneAttr",
    "Exchange",
    "Explore#Swap",
    "Escort",
    "FashionTitleTipView",
    "FindreTip",
    "FirstChargeView",
    "FubenCLSceneTip",
    "GmShopView",
    "GoldTurntable",
    "GuildInfoSubComm",
    "HurtRank",
    "InnerTip",
    "ItemShow",
    "JJCResultView",
    "LianyuGuide",
    "ItemTip",
    "ItemTip1",
    "MainuiChildWelfare",
    "MysteriousBox",
    "NewBuyTip",
    "NoviceWelfare",
    "NpcDialog",
    "PracticeWin",
    "QuickBuy",
    "QuickTip",
    "RecycleDetail",
    "RecycleShow",
    "RedDrilleTip",
    "ReplaceEquip",
    "ReplaceZhanwen",
    "RexueShenge",
    "RexueSteelGrainAttr",
    "RexueSteelGrainSuit",
    "SelectNumWithConfirm",
    "ShowExpTip",
    "SkillSpecialTip",
    "SpecialEquipTipShow",
    "SpecialNpcDialog",
    "SpecialRingSpiritSuit",
    "SweepResult",
    "Team#MyGoodFriend",
    "Team#MyGuild",
    "Team#MyTeam",
    "Team#NearPlayer",
    "Team#NearTeam",
    "Team#TeamApplyList",
    "TaskEquipTiYanGuide",
    "TaskKelvorResultGuide",
    "TaskNewXiTongGuide",
    "TaskZhanChongEffect",
    "TimesTreasure",
    "TreasureAwardPreview",
    "TrialAddAwards",
    "TrialInfo",
    "UpgradeTip",
    "VIPLimit",
    "VipTip",
    "WangChengZhengBaApply",
    "WearTitleTip",
    "XinfaAttrView",
    "ZhanjiangSkillUpgrade",
    "ZsVipRedpackerAlertAwardView",
};

// Views that the game opens and closes by itself, so that a bare opening does not hold: their openers with data walk
// them. The schedule's notice is counted again every five seconds, and closes when nothing is about to start.
const std::set<std::string, std::less<>> kOpenedByTheGame = {"ActOpenRemind"};

// Pop-ups that a button of a page opens over it, as a player meets them: the page opens first.
const std::map<std::string, std::string, std::less<>> kOverTheirPage = {
    {"DecomposeZhanwen", "CardHandlebook#BattleFuwen#FuwenDecompose"},
    // The king road's daily pop-ups open from its rows, the experience exchange from its shop.
    {"KingRoadGift", "KingRoad"},
    {"KingRoadExchange", "KingRoad"},
    {"KingRoadExp", "KingRoadShop"},
    // A bead's window opens from its slot on the artifact page, an illusion's raise from its slot on the illusion
    // page, the suit attributes from the strengthen page's suit button.
    {"ShenqiBead", "Shenqi"},
    {"WingHuanhuaUpgrade", "Wing#Huanhua"},
    {"EquipmentSuitAttr", "Equipment#StrengthMain#Strength"},
    // A VIP chapter's boss window opens from the chapter's card in the VIP window.
    {"VipBoss", "Vip"},
    // The star souls' suit tip opens from the suit button of the star-soul page.
    {"XingHUnSuitTip", "CardHandlebook#Horoscope#HoroscopeView"},
    // The tower's ranking opens from the tower page's link, which asked for the ranking as the page loaded.
    {"BabelRankTable", "Experiment#Babel"},
    // The dragon treasure's jackpot window opens from a treasure on the activity's page, which covers the HUD: the
    // common world runs no such activity, and no HUD of it shows the activity's icon.
    {"TreasureJackpot", "ActivityBrilliant3#Act62"},
    // So do the windows of their own of activities that the common world does not run: the flash sale's from its tab
    // in the charges' window, the privilege pack's, a charge too, over that window as the first charge's does.
    {"ActMsGift", "ActivityBrilliant1#Act56"},
    {"Act_105", "ActivityBrilliant1"},
};

// Pages that write what they show from a timer of a second, and show it only after its first tick: the firecrackers'
// time left.
const std::set<std::string, std::less<>> kShownAfterTheirFirstTick = {"ActivityBrilliant3#Act39"};

// What the button of their page passes to such a pop-up as it opens it: the strengthen page's suit button asks for the
// suit of strengthening.
const std::map<std::string, std::pair<std::string, int>, std::less<>> kPassedByTheirButton = {
    {"EquipmentSuitAttr", {"suit_type", 1}},
};

// The page that a role of no guild meets in the guild's place: the role leaves its guild for it, and joins again after.
constexpr std::string_view kGuildlessPage = "Guild#GuildJoinList";

// The activity that a page of an activity window, or a window of its own, shows: the server opens it only when asked.
std::optional<std::string> ActivityOfPage(const std::string& link) {
  // A window of activities shows, as a player finds it, one that is open: its icon shows only while it has one.
  static const std::map<std::string, std::string, std::less<>> kWindows = {
      {"ActCanbaoge", "4"},         {"ActCanbaogeDuiHuan", "4"},  {"ActChargeFanli", "9"},
      {"ActMsGift", "56"},          {"Act_105", "105"},           {"ActivityBrilliant2", "5"},
      {"ActivityBrilliant3", "93"}, {"ActivityBrilliant4", "53"}, {"ActivityBrilliant5", "99"}};
  if (const auto window = kWindows.find(link); window != kWindows.end()) return window->second;
  static const std::regex kPage("ActivityBrilliant[0-9]+#Act([0-9]+)");
  std::smatch match;
  if (!std::regex_match(link, match, kPage)) return std::nullopt;
  return match[1].str();
}

// A node with a default child looks like that child. The HUD and the frame are never closed or opened alone.
bool WalkedAsAPage(const std::string& link) {
  const ViewNode& node = ViewDef(link);
  return node.HasView() && node.default_child.empty() && !node.cannotbeclose && link != "Common" &&
         !kOpenedByTheGame.contains(link);
}

class SampledGallery : public Gallery {
 public:
  // The page of the activity that a window of activities shows: the page of the activity shown, or of the one that
  // the walk opened, whose page shows it among others, as the growth competitions share one page.
  std::optional<std::string> PageShownWithin(const std::string& link) const override {
    const ViewNode* node = FindViewDef(link);
    const auto* window = node ? dynamic_cast<const ActivityBrilliantView*>(node->view_obj) : nullptr;
    if (!window) return std::nullopt;
    for (const std::optional<std::string>& act :
         {window->ShownAct() ? std::optional(std::to_string(*window->ShownAct())) : std::nullopt,
          ActivityOfPage(link)}) {
      if (act && FindViewDef(link + "#Act" + *act)) return link + "#Act" + *act;
    }
    return std::nullopt;
  }
  // Every page of the view tree that shows something without data of an opener.
  bool PicturedOnItsOwn(const std::string& link) const override {
    return FindViewDef(link) && WalkedAsAPage(link) && !kShownWithData.contains(link);
  }

  // Gives what happens before each page once, before the first page that it fills.
  void Prepare(const std::string& link);
  // Takes away after a page what its preparation gave it for its walk only.
  void Undo(const std::string& link);

  // The role's own requests before some pages.
  void JoinTeam();              // a team with one of the others
  void ForgetTheChat();         // the lines of every tab of the chat, which the others then say again
  void HearOfTheGuildBoss();    // of the guild whose members have struck it
  void LeaveTheGuild();         // for the page of a role of no guild
  void TurnTheWelfareWheel();   // once, with the score of a task: its own record
  void AskRelations();          // a friend who agreed, and a player on the blacklist
  void ReadTheNewestMail();     // the mail page opens on it, whose detail an unread one leaves empty
  void ListOwnGoods();          // a listing of the role's own beside those of the others
  void GrabTheGuildEnvelope();  // a share of the envelope that a member sent
  void GiveBackThePurse();      // of the common set-up, after a page that showed a gain in it
  void SearchForOthers();       // the players whose names hold "s1."
  void AskToBeAFriend();        // one of the others, no friend of the role's, asks to be one
  void SearchForInvitees();     // the same, of no guild, to invite into the role's: one expelled from it
  void TriggerARedPacket();     // an ordinary noble red packet of today's, whose award it has taken
  const Value& ActRecordOn(const std::string& link, int act);  // the activity's record, opened and asked for on its page
  void LeaveTheDungeon();       // the dungeon that a challenge on an earlier page entered
  void WearStarSouls();         // on the third seat, orange, and the last two, purple
  void RiseOnTheKingRoad();     // the third level, its first award taken, experience exchanged towards the fourth
  void ChooseTheFirstChapter();  // the VIP boss of the first chapter, with the second after it
  void LookAtTheFirstChapter();  // the same in town, the walk of the VIP page having fought the boss in its scene
  void FightTheFirstChapter();   // the same, with the role in the chapter's scene
  void LookAtAnother();         // a player beside the role, who wears rings, described by the server
  void LightTheFurnaces();      // the five slots of the god furnace activated, each at its first stage
  void ReadTheGameNotice();     // as the login road shows it at the first login of a run

  void ComeBackToLife();       // after a fight that a press on a page before lost
  void LeaveTheBossFight();    // the guild boss's scene that a challenge on an earlier page entered
  void NoteTheGuildBoss();     // its stages, damage and the role's challenges, before a page whose 挑战 fights it
  void PutBackTheGuildBoss();  // as noted, and the role back in the town: the fight was the page's own

  // Puts back into the bag what a page's presses used, bought, sold or recycled from it, and takes out what they
  // brought, so that the next page shows the bag that this one showed.
  void GiveBackTheBag(const sandbox::Stacks& bag);

  // Walks a page of a feature as the gallery does, after what happens before it, on the role of `role`'s circle,
  // level and guild.
  void WalkPage(const std::string& link, const RoleState& role, bool picture = true);

 private:
  std::set<size_t> prepared_;
  std::function<void()> guild_boss_back_;
  int guild_boss_first_line_ = 0;  // the id of the first chat line that came after the guild boss was kept
};

// What happens in the world before the first page whose link matches, so that the picture shows the page working:
// the role's own requests first, then the GM lines.
struct Before {
  std::regex links;
  std::vector<std::string> gm_lines;
  void (SampledGallery::*requests)() = nullptr;
  // Waits for the answers and puts away what they offered; else the opener's own settling takes them.
  bool settle = true;
  // Before every page that matches, where a page's walk undoes it.
  bool each_page = false;
  // For the answers, and for what the lines gave to have flown to the bag.
  double settle_seconds = 0.5;
  // A page that shows what the world has for that page alone, such as the growth competitions running, has it for
  // its own walk only: these lines take it away after the walk, before every page that matches.
  std::vector<std::string> undo_lines;
  // Or this request does, after the walk.
  void (SampledGallery::*undo)() = nullptr;
  // What it gives, such as an appraisal that adds to the fight power, is the page's own: the role's record is put
  // back after the walk, so that the pages after it show the role of the common set-up.
  bool own_walk = false;
};

std::vector<std::string> BotDraws(int act_id) {
  std::vector<std::string> lines = {"@bots"};
  for (const char* bot : {"s1.青锋", "s1.紫烟", "s1.小白", "s1.紫烟"}) {
    lines.push_back(std::string("@bot ") + bot + " wheeldraw " + std::to_string(act_id));
  }
  return lines;
}

const std::vector<Before>& WhatHappensBefore() {
  static const std::vector<Before> kBefore = {
      // The role teams up with one of the others; then they talk on every channel, again before each tab, whose walk
      // clears its lines: the world's line of the set-up stays as it was said.
      {std::regex("Chat#.*"), {"@bots"}, &SampledGallery::JoinTeam},
      {std::regex("Chat#.*"),
       {"@bot s1.小白 say 龙城门口组队刷副本，来人！",
        "@bot s1.紫烟 whisper 晚上一起去通天塔？", "@bot s1.青锋 saynear 龙城今天人真多，好热闹",
        "@bot s1.紫烟 sayteam 跟紧我，别掉队", "@bot s1.青锋 sayguild 今晚八点行会BOSS，都来！",
        "@bot s1.小白 sayguild 收到，准时到", "@bot s1.青锋 speaker 出售极品装备，有意者私聊"},
       &SampledGallery::ForgetTheChat,
       true,
       true},
      // Scripted players have drawn on the wheels that keep a record.
      {std::regex("ActivityBrilliant1#Act38.*"), BotDraws(38), nullptr, false},
      {std::regex("ActivityBrilliant1#Act54.*"), BotDraws(54), nullptr, false},
      {std::regex("ActivityBrilliant1#Act78.*"), BotDraws(78), nullptr, false},
      {std::regex("ActivityBrilliant1#Act85.*"), BotDraws(85), nullptr, false},
      // Scripted players have sent red packets to the whole server.
      {std::regex("ActivityBrilliant1#Act24"), {"@bots", "@bot s1.青锋 actredpacket 2", "@bot s1.紫烟 actredpacket 1"}},
      {std::regex("Guild.*"), {}, &SampledGallery::HearOfTheGuildBoss},
      // A boss of the role's has triggered the day's first ordinary noble red packet, whose award its alert shows.
      {std::regex("ZsVipRedpacker"), {}, &SampledGallery::TriggerARedPacket},
      // The boss's pages show one week of the guild boss, the ranking after them too: the fight that the info page's
      // 挑战 starts, and the kill that the role's power makes of it, are that page's own, and undone after its walk.
      // The damage ranking opens from the boss's page in the town among the houses, then, and not in the boss's scene:
      // the experience and the system's lines that the fight brought, its challenge reward among them, go with it, so
      // the bar and the chat strip show the set-up's.
      {.links = std::regex("Guild#InifView#GuildBoss|GuildBossInfo"),
       .requests = &SampledGallery::NoteTheGuildBoss,
       .each_page = true,
       .undo = &SampledGallery::PutBackTheGuildBoss},
      {.links = std::regex(std::string(kGuildlessPage)), .requests = &SampledGallery::LeaveTheGuild, .each_page = true},
      // A player of no guild has asked to join the role's guild, whose requests the role decides.
      {std::regex("Guild#GuildView#GuildJoinReqList"),
       {"@bot s1.玄机 online", "@bot s1.玄机 guildapply", "@bot s1.玄机 offline"}},
      // The role's share shows in its purse beside the envelope's record, and goes back after the walk.
      {.links = std::regex("Guild#GuildView#GuildRedEnvelope"),
       .requests = &SampledGallery::GrabTheGuildEnvelope,
       .undo = &SampledGallery::GiveBackThePurse},
      // The role looks for players to invite: those of no guild.
      {std::regex("Guild#GuildView#GuildAddMember"), {}, &SampledGallery::SearchForInvitees},
      // The treasure pavilion's board and its exchange show the points that the role holds, as one record: the board's
      // walk throws for more and the exchange's spends them.
      {.links = std::regex("ActCanbaoge(DuiHuan)?"), .gm_lines = {"@pavilion 10 5"}, .each_page = true},
      // The growth competitions share one tab, whose bar has a tab for each: all seven run, in the window that opens
      // on them as in their page. They are those pages' own, closed after each walk, so that the HUD of the pages
      // after them shows the common world's activity icons.
      {.links = std::regex("ActivityBrilliant2(#Act5)?"),
       .gm_lines = {"@actopen 41", "@actopen 75", "@actopen 2", "@actopen 40", "@actopen 70", "@actopen 98"},
       .each_page = true,
       .undo_lines = {"@actclose 41", "@actclose 75", "@actclose 2", "@actclose 40", "@actclose 70", "@actclose 98"}},
      // The turntable's boss task, which counts the five bosses of the common set-up, has its score claimed and drawn
      // with.
      {.links = std::regex("Investment#WelfareRotary.*"), .requests = &SampledGallery::TurnTheWelfareWheel, .each_page = true},
      // Scripted teams wait in the lobbies of the team dungeons.
      {std::regex("FubenMulti.*"),
       {"@bots", "@bot s1.青锋 fbcreate", "@bot s1.小白 fbjoin 2 s1.青锋", "@bot s1.紫烟 fbcreate"}},
      {std::regex("HhjdTeam.*"),
       {"@bots", "@bot s1.紫烟 fbcreate 4", "@bot s1.青锋 fbjoin 4 s1.紫烟", "@bot s1.小白 fbcreate 4"}},
      // The handbook window's tabs show one role, whichever of them a walk starts on: its cards activated in every
      // series and star souls worn, which add to its power, beside the two runes that every page's role wears. The
      // souls put on play their effects for a while. The catalogue of all runes shows nothing of the role's: it is
      // walked on the role of every page, before the pages of its feature that the handbook's set-up fills.
      {.links = std::regex("CardHandlebook#.*|DecomposeZhanwen|ReplaceZhanwen|XingHUnSuitTip"),
       .gm_lines = {"@card 1 1 3", "@card 1 2 1", "@card 1 4 2", "@card 2 1 2", "@card 3 1 1", "@card 4 1 1",
                    "@card 6 1 1"},
       .requests = &SampledGallery::WearStarSouls,
       .settle_seconds = 3},
      // The others' goods on the market, and the role's own.
      {std::regex("Consign#.*"),
       {"@bot s1.青锋 consign 2836 80", "@bot s1.紫烟 consign 4 500", "@bot s1.青锋 consign 3477 50",
        "@bot s1.紫烟 consign 7101 60", "@bot s1.小白 consign 5940 20"},
       &SampledGallery::ListOwnGoods},
      // The steel grain and injected soul of the handed-down and warm-blood pieces raised some levels.
      {.links = std::regex("RexueGodEquip#(Chuanshi|RexueEquip)#.*"),
       .gm_lines = {kRaisedSteelGrain.begin(), kRaisedSteelGrain.end()},
       .settle_seconds = 3},
      // The soul stones of the bag stay in it: the stones that the inlay page's 一键镶嵌 set into the worn pieces come
      // out of them again after its walk, as the bag gets them back, and the weapon holds again the two stones of the
      // common set-up, whose attributes its stone tip lists.
      {.links = std::regex("Equipment#StoneMain#Stone"),
       .each_page = true,
       .undo_lines = [] {
         std::vector<std::string> lines{"@gem all 1 0", "@gem all 2 0", "@gem all 3 0", "@gem all 4 0",
                                        "@gem all 5 0"};
         lines.insert(lines.end(), kTheWeaponsGems.begin(), kTheWeaponsGems.end());
         return lines;
       }()},
      // The artifact of the second stage, which has opened beads.
      {.links = std::regex("Shenqi.*"), .gm_lines = {"@shenqi 15 2", "@shenqibead 1 3"}, .settle_seconds = 3},
      // The re-roll that the page's walk makes, with the stones that every bag holds, is its own.
      {.links = std::regex("Refine"), .each_page = true, .settle_seconds = 3, .own_walk = true},
      // The player has read the newest mail, which the page then shows with its attachments.
      {.links = std::regex("Society#Mail"), .requests = &SampledGallery::ReadTheNewestMail},
      // A friend who whispers, an enemy who killed the role, and a player on the blacklist. The enemy, online, is of
      // no guild, as the enemy of the role menu's picture is, not a member of the role's own.
      {std::regex("Society#.*"),
       {"@bot s1.玄机 online", "@bot s1.玄机 kill", "@bot s1.紫烟 whisper 晚上一起去通天塔？"},
       &SampledGallery::AskRelations},
      // One of the others asks to be the role's friend; the role looks the others up.
      {std::regex("Society_ApplyList"), {"@bots"}, &SampledGallery::AskToBeAFriend},
      {std::regex("Society_SearchAdd"), {}, &SampledGallery::SearchForOthers},
      // Another player's rings: the role has looked at one who wears three on each hand.
      {.links = std::regex("RingEquip#Others.*"), .requests = &SampledGallery::LookAtAnother, .settle_seconds = 1},
      // A player who levels a slot of the god furnace has opened its door: both pages of a slot show the slot at its
      // first stage, where the walk of the upgrade page would otherwise press 激活 between the door it pictured and
      // the first stage that the advance page then shows. The door has a picture of its own (GodFurnaceDoor).
      {.links = std::regex("GodFurnace#.*"), .requests = &SampledGallery::LightTheFurnaces, .settle_seconds = 1},
      // The windows over the HUD show the role among the houses, not where the links of the pages walked before them
      // took it: a boss's 前往 before the summons.
      {.links = std::regex("CallBoss"),
       .gm_lines = {"@teleport 2 93 99"},
       .each_page = true,
       .settle_seconds = 1},
      // The trial's results show where a player meets them, back in the town among the houses, not in the mine
      // that the dig-ore page's walk left the role in.
      {.links = std::regex("Trial(Win|Lose)"),
       .gm_lines = {"@teleport 2 93 99"},
       .each_page = true,
       .settle_seconds = 1},
      // The tower's pages after its own show the six floors of the set-up, the ranking, the sweep and the floor's panel
      // in the tower too, on the seventh: the challenge that the tower page's walk pressed, and the floor that the role
      // won in it, are that walk's own.
      {.links = std::regex("Babel(TurnTable|RankTable|EveryTable|FubenInfo)"), .gm_lines = {"@babel 6"}, .each_page = true},
      // The trial's pages show a player on the ladder: five floors cleared, the fourth passed and the fifth the one
      // the role stands on, with its extra award to claim.
      {std::regex("Experiment#Trial.*"), {"@trial 5"}},
      // The noble of the second grade has cleared five floors of the trial and practised there for three hours.
      {.links = std::regex("Trial(Win|Tip)"), .gm_lines = {"@trial 5", "@trial hours 3"}, .settle_seconds = 1},
      // War souls enough for the second drum, and some way towards the third.
      {std::regex("Role#Prestige"), {"@attr 113 800"}},
      // The win is that of the first VIP chapter, whose next boss waits, in the chapter's scene.
      {.links = std::regex("VipBossWin"), .requests = &SampledGallery::FightTheFirstChapter},
      // The boss window that the card of the first chapter, the one open, opens in the VIP window: in town, where
      // the VIP page's 挑战 took the role out of.
      {.links = std::regex("VipBoss"), .requests = &SampledGallery::LookAtTheFirstChapter},
      // The role has bought the king road and walked it some way, and its own window opens on that road: its rows,
      // with the bought road's stamp, and no door, which stands only before a road that has not been activated.
      {std::regex("KingRoad(Shop|Gift|Exchange|Exp)?"), {}, &SampledGallery::RiseOnTheKingRoad},
      // The dragon treasure is on: the role's plays have earned two openings of the first treasure, and two of the
      // others have won from it.
      {.links = std::regex("TreasureJackpot"),
       .gm_lines = [] {
         std::vector<std::string> lines{"@actopen 62 3"};
         lines.insert(lines.end(), kDragonTreasurePlays.begin(), kDragonTreasurePlays.end());
         return lines;
       }(),
       .undo_lines = {"@actclose 62"}},
      // The same plays on the treasure's own page in the walk of its activity window.
      {.links = std::regex("ActivityBrilliant3#Act62"),
       .gm_lines = {kDragonTreasurePlays.begin(), kDragonTreasurePlays.end()}},
      // The experience dungeon's reward waits for a role that has come out of its run, as the challenge of its page
      // took the role in.
      {.links = std::regex("ShowRewardExp"), .requests = &SampledGallery::LeaveTheDungeon, .settle_seconds = 2},
      // The role has read the game notice that the login road shows, whose text the update notice of the welfare
      // window shows again.
      {.links = std::regex("Welfare#UpdateAffiche"), .requests = &SampledGallery::ReadTheGameNotice},
  };
  return kBefore;
}

void SampledGallery::Prepare(const std::string& link) {
  for (size_t i = 0; i < WhatHappensBefore().size(); ++i) {
    const Before& before = WhatHappensBefore()[i];
    if (!std::regex_match(link, before.links) || (!prepared_.insert(i).second && !before.each_page)) continue;
    if (before.requests) {
      (this->*before.requests)();
      Wait(0.5);
    }
    for (const std::string& line : before.gm_lines) Gm(line);
    if (!before.settle) continue;
    Wait(before.settle_seconds);
    // A piece given would offer itself, and be worn.
    DismissItemOffers();
  }
}

void SampledGallery::Undo(const std::string& link) {
  for (const Before& before : WhatHappensBefore()) {
    if ((before.undo_lines.empty() && !before.undo) || !std::regex_match(link, before.links)) continue;
    if (before.undo) (this->*before.undo)();
    for (const std::string& line : before.undo_lines) Gm(line);
    Wait(before.settle_seconds);
  }
}

// A press on an earlier page, such as a boss's 挑战, may have taken the role into a fight that it lost, and the walk
// closed the revive dialog: the role comes back at the revive point, as a player does with the dialog's button, and
// returns to its place among the houses, so that the HUD behind the next page shows a living role.
void SampledGallery::ComeBackToLife() {
  const RoleData& role = RoleData::Instance();
  if (!HasRole() || role.GetMaxHp() <= 0 || role.GetHp() > 0) return;
  FuhuoCtrl::SendFuhuoReq(REALIVE_TYPE::REALIVE_TYPE_BACK_HOME);
  Wait(0.5);
  Gm("@teleport 2 93 99");
  Wait(1);
  ViewManager::Instance().CloseAllView();
  Frame();
}

void SampledGallery::ReadTheGameNotice() {
  ViewDef("Notice").Open();
  RunUntil([] { return !WelfareData::Instance().AfficheContent.empty(); }, 3);
  ViewDef("Notice").Close();
}

void SampledGallery::JoinTeam() { TeamCtrl::SendInviteJoinTeam("s1.紫烟"); }

void SampledGallery::ForgetTheChat() {
  // What was said after the set-up is forgotten; the set-up's lines stay on their tabs, the system's word of what it
  // gave the role and the world's line among them, with the moments that they were said.
  ChatData& chat = ChatData::Instance();
  for (int tab = 1; tab <= 6; ++tab) {
    if (ChatChannel* channel = chat.GetChannel(ChatView::DisplayChannel(tab))) channel->msg_list.clear();
  }
  for (const ChatMsgPtr& line : setup_lines_) chat.AddChannelMsg(*line);
  GlobalEventSystem().Fire(MainUIEventType::CHAT_CHANGE, CHANNEL_TYPE::ALL, 0);
}

void SampledGallery::HearOfTheGuildBoss() { GuildCtrl::SendGuildEvent(4); }

const Value& SampledGallery::ActRecordOn(const std::string& link, int act) {
  Prepare(link);
  Gm("@actopen " + std::to_string(act));
  ActivityBrilliantCtrl::ActivityReq(3, act);
  Wait(0.5);
  return ActivityBrilliantData::GetActData(act);
}

void SampledGallery::TriggerARedPacket() {
  Gm("@redpacket 1");
  RunUntil([] { return ViewDef("ZsVipRedpackerAlertAwardView").IsOpen(); }, 2);
  ViewDef("ZsVipRedpackerAlertAwardView").Close();
}

void SampledGallery::LeaveTheGuild() {
  GuildCtrl::LeaveGuild();
  RunUntil([] { return RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GUILD_ID) <= 0; }, 2);
  // Until the word of the leaving has faded.
  RunUntil([] { return !FloatingNoticeShown(); }, 5);
}

void SampledGallery::TurnTheWelfareWheel() {
  if (WelfareTurnbelData::Instance().GetTaskData(2).score > 0) return;
  // The boss task's score, claimed as its row's button claims it, pays for the first draw.
  WelfareTurnbelCtrl::SendWelfareTurnbelReq(2);
  Wait(0.3);
  WelfareTurnbelCtrl::SendWelfareTurnbelReq(1);
}

void SampledGallery::AskRelations() {
  Gm("@bots");
  SocietyCtrl::AskAddOrDeleteSomeBody(SOCIETY_OPERATE_TYPE::ADD, SOCIETY_RELATION_TYPE::FRIEND, 0, "s1.紫烟");
  Wait(0.3);
  Gm("@bot s1.紫烟 agree");
  // The player who killed the role, of no guild: not a guild mate, whose lines the chat pages show.
  SocietyCtrl::AskAddOrDeleteSomeBody(SOCIETY_OPERATE_TYPE::ADD, SOCIETY_RELATION_TYPE::BLACKLIST, 0, "s1.玄机");
  // Until the hint of the request has faded.
  Wait(3);
}

void SampledGallery::ReadTheNewestMail() {
  if (const auto& mails = MailData::Instance().GetMailList(); !mails.empty())
    MailCtrl::SendReadMailReq(mails.front().mail_id);
  Wait(0.5);
}

void SampledGallery::GrabTheGuildEnvelope() {
  Gm("@bot s1.青锋 guildenvelope");
  Wait(0.5);
  GuildCtrl::RobRedEnvelope();
  Wait(0.5);
}

void SampledGallery::GiveBackThePurse() { GiveBack(purse()); }

void SampledGallery::SearchForOthers() { SocietyCtrl::SearchSomeOneByName("s1."); }

void SampledGallery::AskToBeAFriend() {
  // The search page's 添加 may have made a friend of him, who took the request a moment later.
  for (const RelationRecord& record : SocietyData::Instance().GetFriendList()) {
    if (record.name == "s1.青锋") {
      SocietyCtrl::AskAddOrDeleteSomeBody(SOCIETY_OPERATE_TYPE::DEL, SOCIETY_RELATION_TYPE::FRIEND, record.role_id,
                                          record.name);
      Wait(0.3);
    }
  }
  Gm("@bot s1.青锋 befriend");
}

void SampledGallery::SearchForInvitees() {
  // The player whom the officer took in on the page before leaves again, expelled, and can be invited.
  for (const GuildMemberRecord& member : GuildData::Instance().GetGuildMemberList()) {
    if (member.name == "s1.玄机") GuildCtrl::GuildExpelMember(member.role_id);
  }
  Wait(0.5);
  GuildCtrl::SearchGuildQualifiedPlayer("s1.");
}

void SampledGallery::RiseOnTheKingRoad() {
  // Opened, not bought: the forever part is paid as a charge of its price, and the role charged none but the 100元 of
  // yesterday and the 18元 of today that the VIP and charge pages count. Its levels and their awards need no purchase.
  Gm("@kingroad 3 1 0");
  Gm("@additem 6321 25");
  Wait(0.5);
  ZsVipCtrl::SendKingRoadReq(4, 1);
  ZsVipCtrl::SendKingRoadReq(6, 4);
  // The first award's tickets are given back as every page's money is: the pages show the purse of the set-up.
  Wait(0.5);
  GiveBack(purse());
}

void SampledGallery::WearStarSouls() {
  // The seats of the star souls that every bag holds stay empty, so that the bag's arrow on each and the decompose
  // page's choice judge it alike on every page: better than none worn, and left unchosen.
  for (const int soul : {6615, 6611, 6612}) {
    HoroscopeCtrl::PutOnConstellation(Give(soul).series);
    Wait(0.3);
  }
  // The collection keeps none: its grids want privilege cards that the role has not bought, and it holds the
  // eternal card of its charge alone, as every page shows it.
}

void SampledGallery::LeaveTheDungeon() {
  // The scene's dungeon, or the one that the fuben record names: a run of the experience dungeon is the scene's
  // alone. The pages after it show the scene that the role came back to.
  const FubenData& fuben = FubenCtrl::Data();
  const int dungeon = Scene::Instance().GetFuBenId() > 0 ? Scene::Instance().GetFuBenId()
                      : fuben.IsInFuben()                ? fuben.GetFubenId()
                                                         : 0;
  if (dungeon <= 0) return;
  FubenCtrl::OutFubenReq(dungeon);
  RunUntil([] { return Scene::Instance().GetFuBenId() <= 0; }, 5);
  // What the run paid, the experience dungeon's experience among it, is no part of the pages after it.
  GiveBack(purse());
}

void SampledGallery::LeaveTheBossFight() {
  LeaveTheDungeon();
  Wait(2);
  Gm("@teleport 2 93 99");
  Wait(1);
  // The experience that the fight brought is no part of the page.
  GiveBack(purse());
}

void SampledGallery::NoteTheGuildBoss() {
  guild_boss_back_ = sandbox::KeepGuildBoss(server(), role());
  guild_boss_first_line_ = ChatData::Instance().GetMsgId();
}

void SampledGallery::PutBackTheGuildBoss() {
  LeaveTheBossFight();
  if (const auto back = std::exchange(guild_boss_back_, nullptr)) back();
  Wait(0.5);
  // The system's lines of the fight, its challenge reward among them, go with the fight.
  ChatData& chat = ChatData::Instance();
  const auto of_the_fight = [this](const ChatMsgPtr& line) {
    return line->channel_type == CHANNEL_TYPE::SYSTEM && line->msg_id >= guild_boss_first_line_;
  };
  bool forgot = false;
  for (const CHANNEL_TYPE channel : {CHANNEL_TYPE::SYSTEM, CHANNEL_TYPE::ALL}) {
    if (ChatChannel* lines = chat.GetChannel(channel)) forgot |= std::erase_if(lines->msg_list, of_the_fight) > 0;
  }
  if (forgot) GlobalEventSystem().Fire(MainUIEventType::CHAT_CHANGE, CHANNEL_TYPE::SYSTEM, 0);
  Frame();
}

void SampledGallery::ListOwnGoods() {
  ConsignCtrl::SendConsignItemReq(Give(2836, 3).series, 90);
  Wait(0.5);
}


void SampledGallery::LightTheFurnaces() {
  for (int slot = 0; slot < GodFurnaceData::kSlots; ++slot) GodFurnaceCtrl::SendAdvancedReq(slot);
}

void SampledGallery::LookAtAnother() {
  Gm("@otherrole s1.紫烟");
  Wait(0.2);
  BrowseCtrl::BrowRoleInfo("s1.紫烟", 0);
}

// A player's finger does nothing on a disabled button, such as the claim of a gear not reached: nor does the walk's.
TEST_F(Gallery, AWalkPressesNoDisabledButton) {
  int enabled = 0;
  int disabled = 0;
  Walk(
      "DisabledButton",
      [&] {
        const std::string picture = ResPath::GetCommon("btn_103");
        for (const bool on : {true, false}) {
          const auto button = XUI::CreateButton({on ? 400.f : 800.f, 350}, picture, picture);
          button->addClickEventListener([&, on] { ++(on ? enabled : disabled); });
          button->setEnabled(on);
          Stage()->addChild(button);
        }
      },
      false);
  EXPECT_GE(enabled, 1);
  EXPECT_EQ(disabled, 0);
}

void SampledGallery::ChooseTheFirstChapter() {
  const std::vector<VipBossEntry> chapters = VipData::GetVipBossGuanShowList();
  if (chapters.size() < 2) return;
  VipData::Instance().SetSelectVipBossData(chapters[0]);
  VipData::Instance().SetSelectVipBossNextData(chapters[1]);
}

void SampledGallery::LookAtTheFirstChapter() {
  LeaveTheBossFight();
  EXPECT_LE(Scene::Instance().GetFuBenId(), 0) << "the card's window opens in town, not in the fight it offers";
  ChooseTheFirstChapter();
}

void SampledGallery::FightTheFirstChapter() {
  ChooseTheFirstChapter();
  if (Scene::Instance().GetFuBenId() > 0) return;
  VipCtrl::SentSChallengeVipBoss();
  EXPECT_TRUE(RunUntil([] { return Scene::Instance().GetFuBenId() > 0; }, 5)) << "the win comes in the chapter's scene";
}

class GalleryOfViews : public SampledGallery, public testing::WithParamInterface<std::string> {};

// Without its sample, each of these pages shows an empty grid or list.
TEST_F(SampledGallery, ThePagesOfWhatTheRoleOwnsShowTheSamples) {
  struct Case {
    std::string link;
    std::string text;  // a text that it shows, or
    int icon_of = 0;   // the item whose icon it shows
  };
  const std::vector<Case> cases = {
      {"CardHandlebook#BattleFuwen#FuwenExchange", "精致·攻击战纹"},
      {"CardHandlebook#BattleFuwen#FuwenDecompose", "", 2563},
      {"CardHandlebook#CardView#DaibuCar", "已收集: 3/6"},
      {"CardHandlebook#CardView#AssembleCar", "已收集: 1/3"},
      {"CardHandlebook#Descompose", "", 6712},
      {"CardHandlebook#Horoscope#Decompose", "", 6601},
      {"EquipDecompose", "传世头盔残片"},
      {"FuwenDecompose", "初级防御符文"},
      {"Fashion#FashionChild#FashionResolve", "", 1500},
      {"Fashion#WuHuan#WuHuanResolve", "", 1492},
      {"Fashion#ZhenQi#ZhenQiResolve", "", 7301},
      {"Consign#JiShi#Buy", "卖家：s1.紫烟"},
      {"Consign#JiShi#Sell", "", 3477},
      {"Consign#JiShi#Sell", "符文碎片"},
      {"RexueGodEquip#ReXueFuzhuang#WingEquip#ViceEquip", "翎羽"},
      {"RexueGodEquip#ReXueFuzhuang#WingEquip#GodEquip", "神翎"},
      // The guild that the role's team pages show, and the circles that its level asks.
      {"Role#RoleInfoList#Intro", "青龙会"},
      {"Role#RoleInfoList#Intro", "2转"},
  };
  for (const Case& page : cases) {
    SCOPED_TRACE(page.link);
    Prepare(page.link);
    for (ViewNode* above = &ViewDef(page.link); above; above = above->parent) above->v_open_cond.clear();
    ViewDef(page.link).Open();
    Wait(1);
    if (page.icon_of) {
      const std::string icon = std::filesystem::path(ItemData::GetItemIconPath(page.icon_of)).stem();
      EXPECT_THAT(ShownPictures(*HandleRenderUnit().GetUiNode()), testing::Contains(icon));
    } else {
      EXPECT_THAT(Texts(), Has(page.text));
    }
    ViewManager::Instance().CloseAllView();
    Wait(0.3);
  }

  Prepare("Society#Friend");
  const auto names = [](SOCIETY_RELATION_TYPE type) {
    std::vector<std::string> names;
    for (const RelationRecord& record : SocietyData::Instance().GetRelationshipList(type)) names.push_back(record.name);
    return names;
  };
  EXPECT_THAT(names(SOCIETY_RELATION_TYPE::FRIEND), testing::ElementsAre("s1.紫烟"));
  EXPECT_THAT(names(SOCIETY_RELATION_TYPE::ENEMY), testing::ElementsAre("s1.玄机"));
  ASSERT_FALSE(GuildData::GetGuildName().empty());
  for (const RelationRecord& enemy : SocietyData::Instance().GetRelationshipList(SOCIETY_RELATION_TYPE::ENEMY))
    EXPECT_NE(enemy.guild_name, GuildData::GetGuildName()) << "an enemy is not of the role's own guild";
  EXPECT_THAT(names(SOCIETY_RELATION_TYPE::BLACKLIST), testing::ElementsAre("s1.玄机"));
  for (const RelationRecord& blocked : SocietyData::Instance().GetRelationshipList(SOCIETY_RELATION_TYPE::BLACKLIST)) {
    EXPECT_NE(blocked.guild_name, GuildData::GetGuildName()) << blocked.name << " is blocked by a fellow member";
  }
}

// A HUD icon shows a red dot while the window that it opens has something waiting, as that window's tabs show it: the
// group of the window's dots, and for the icon of an area, the groups of the windows of its icons. Where an area holds
// two icons of one window, each stands for its own page.
TEST_F(SampledGallery, AHudIconShowsTheDotOfTheWindowsThatItOpens) {
  Prepare("MainUi");
  Wait(1);
  MainUiIconbar& bar = *MainuiCtrl::GetView().FindPart<MainUiIconbar>();
  std::map<std::string, std::vector<std::string>> windows_of_area;
  std::map<std::string, int> icons_of_window;
  for (const MainuiIconRow& row : Config(MainuiIcons)) {
    if (row.area.empty() || row.view_pos.empty() || !FindViewDef(row.view_pos)) continue;
    ++icons_of_window[ViewDef(row.view_pos).Root().link];
    if (!row.area.starts_with("top")) windows_of_area[row.area].push_back(row.view_pos);
  }
  const auto waiting = [&icons_of_window](const std::string& link) {
    const ViewNode& root = ViewDef(link).Root();
    if (icons_of_window[root.link] > 1) return ViewDef(link).HasRemind();
    return !root.remind_group_name.empty() && RemindManager::Instance().GetRemindGroup(root.remind_group_name) > 0;
  };
  std::set<std::string> dotted;
  for (const MainuiIconRow& row : Config(MainuiIcons)) {
    if (row.area.empty() || row.view_pos.empty() || !FindViewDef(row.view_pos)) continue;
    const MainUiIcon* icon = bar.GetIcon(row.view_pos);
    if (!icon || (row.area.starts_with("top") && !icon->IsVisible())) continue;
    bool has_waiting = waiting(row.view_pos);
    for (const std::string& window : windows_of_area[row.view_pos]) has_waiting = has_waiting || waiting(window);
    if (!has_waiting) continue;
    EXPECT_GT(icon->GetRemindNum(), 0) << row.view_pos;
    dotted.insert(row.view_pos);
  }
  // The seven-day login of the welfare window and the rare treasure's draw-count reward wait in the pictures' world.
  for (const char* link : {"MainuiChildWelfare", "Welfare#DailyRignIn", "Explore#RareTreasure"}) {
    EXPECT_TRUE(dotted.contains(link)) << link;
  }
  EXPECT_TRUE(Visible("MainUi/MainuiChildWelfare/remind_flag"));
  EXPECT_TRUE(Visible("MainUi/Explore#RareTreasure/remind_flag"));
}

// The fashion resolve grid lists every appearance piece of the bag side by side. A robe and a gown of one suit are one
// look, so the pieces of the set-up are of one suit only where they are one item.
TEST_F(SampledGallery, TheFashionResolveGridShowsNoTwoItemsOfOneLook) {
  Prepare("Fashion#FashionChild#FashionResolve");
  std::map<int, int> item_of_suit;
  for (const auto& [series, item] : BagData::Instance().GetDataListSeries()) {
    const ItemConfig& config = ItemData::GetItemConfig(item->item_id);
    if (config.type != ItemType::itFashion) continue;
    const auto [first, fresh] = item_of_suit.emplace(config.suitId, item->item_id);
    EXPECT_TRUE(fresh || first->second == item->item_id) << item->item_id << " looks like " << first->second;
  }
  EXPECT_GE(item_of_suit.size(), 2u);
}

// The wardrobe's role holds the titles of ways that it has gone: the main quest that it finished, the login rewards of
// its two days and the first charge of its 100元.
TEST_F(SampledGallery, TheWardrobesTitlesAreOfWaysThatTheRoleHasGone) {
  Prepare("Fashion#Title");
  Wait(0.5);
  const std::set<std::string> gone = {"通过主线任务可获得", "通过登录奖励可获得", "通过首充可获得"};
  EXPECT_GT(role().State<SCChargeInfoData>().charge_gold_sum, 0) << "the first charge is made";
  int owned = 0;
  for (const TitleEntry& entry : TitleData::Instance().GetAllTitlelist()) {
    if (TitleData::GetTitleActive(entry.title_id) == 0) continue;
    ++owned;
    const std::string way = TitleData::GetCond(entry.title_id).value_or("");
    EXPECT_TRUE(gone.contains(way)) << "title " << entry.title_id << ": " << way;
  }
  EXPECT_GE(owned, 3);
}

// The role holds on every page the titles and appearances that the wardrobe shows, and wears none of them: the world's
// pictures, the role's pages and the wardrobe's own show one role, with no title over its name.
TEST_F(SampledGallery, EveryPageShowsTheTitlesAndAppearancesOfTheWardrobe) {
  const RoleState set_up = StateOfTheRole();
  EXPECT_EQ(set_up.titles, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(set_up.worn_titles, std::pair(0, 0));
  ASSERT_EQ(set_up.appearances.size(), 3u);
  for (const int kind : {FashionKind::HuanWu, FashionKind::Fashion, FashionKind::ZhenQi}) {
    EXPECT_EQ(std::ranges::count_if(set_up.appearances, [kind](const auto& entry) { return entry.first.first == kind; }),
              1)
        << "kind " << kind;
  }
  for (const auto& [appearance, worn] : set_up.appearances) EXPECT_FALSE(worn) << appearance.second;
  ASSERT_TRUE(Scene::Instance().IsCreateMainRole());
  EXPECT_EQ(RoleTitleBoard::FilterTitle(Scene::Instance().GetMainRole().GetVo().attr.Get(OBJ_ATTR::ACTOR_CURRENT_HEAD_TITLE)),
            std::vector<int>{})
      << "the head shows no title";
  for (const char* link : {"Fashion#Title", "Fashion#FashionChild", "Fashion#WuHuan", "Fashion#ZhenQi",
                           "Role#RoleInfoList#Soaring", "MainBagView#BagView"}) {
    WalkPage(link, set_up, false);
  }
  ASSERT_GE(pictured().size(), 6u);
  for (const auto& [picture, shown] : pictured()) {
    EXPECT_EQ(std::tuple(shown.titles, shown.worn_titles, shown.appearances),
              std::tuple(set_up.titles, set_up.worn_titles, set_up.appearances))
        << picture;
    EXPECT_EQ(shown.power, set_up.power) << picture;
  }
  EXPECT_EQ(StateOfTheRole().worn_titles, std::pair(0, 0)) << "the pages after them";
}

// The rankings of wings and war pets list the role by the wing and the pet that their own windows show it with.
TEST_F(SampledGallery, TheRankingsListTheRolesOwnWingAndPet) {
  for (const char* link : {"RankingList#GodWing", "RankingList#ZhanChong"}) {
    SCOPED_TRACE(link);
    Prepare(link);
    ViewDef(link).Open();
    Wait(1);
    EXPECT_THAT(Texts(), Has("s1.云游"));
    EXPECT_FALSE(Shows("未上榜"));
    ViewManager::Instance().CloseAllView();
    Wait(0.3);
  }
}

// The pages of the luxury pieces show the pieces that the role of every page wears, which its circle lets it wear: its
// circle and the pieces are the common set-up's whichever page is prepared, the xinfa page lists them and the god
// casting's luxury tab offers them.
TEST_F(SampledGallery, ThePagesOfTheLuxuryPiecesShowTheSamePiecesWorn) {
  const auto worn = [] {
    std::map<int, int> pieces;
    for (int slot = EquipSlot::itMinLuxuryEquipPos; slot <= EquipSlot::itMaxLuxuryEquipPos; ++slot) {
      if (const ItemRef piece = EquipData::Instance().GetEquipDataBySolt(slot)) pieces[slot] = piece->item_id;
    }
    return pieces;
  };
  const std::map<int, int> common = worn();
  EXPECT_EQ(common.size(), 3u) << "the gun, the open car and the crown";
  for (const auto& [slot, item_id] : common) {
    EXPECT_LE(ItemData::GetItemLimit(item_id, UseCondition::ucMinCircle).value_or(0),
              RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CIRCLE))
        << item_id << " in slot " << slot << " wants a circle above the role's";
  }
  for (const char* link : {"Role#RoleInfoList#LuxuryEquip", "CrossBoss#LuxuryEquipCompose#LuxuryEquipComposeChild",
                           "CrossBoss#LuxuryEquipCompose#HaoXinfa", "Equipment#Apotheosis#Hao", "XinfaAttrView"}) {
    SCOPED_TRACE(link);
    Prepare(link);
    for (ViewNode* above = &ViewDef(link); above; above = above->parent) above->v_open_cond.clear();
    ViewDef(link).Open();
    Wait(1);
    EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CIRCLE), 2);
    EXPECT_EQ(worn(), common);
    EXPECT_EQ(LuxuryEquipUpgradeData::GetHaoXinfaData().size(), common.size());
    EXPECT_EQ(ReXueGodEquipData::GetReXueShenzhuEquipList(5).size(), common.size());
    ViewManager::Instance().CloseAllView();
    Wait(0.3);
    Undo(link);
  }
}

// A window's pages show one role: each page's set-up leaves its circle, level, guild and power as the window's first
// page shows them, whichever page a walk starts on. The role window's bottom row shows worn what the ring and the
// kill-array windows show.
TEST_F(SampledGallery, AWindowShowsOneRoleOnEveryPage) {
  const std::vector<std::vector<std::string>> windows = {
      {"Role#RoleInfoList#Intro", "Role#RoleInfoList#Chuanshi", "Role#RoleInfoList#LuxuryEquip",
       "Role#RoleInfoList#Rexue", "Role#RoleInfoList#MagicEquip", "Role#RoleInfoList#Shashen",
       "Role#RoleInfoList#Soaring"},
      {"CardHandlebook#CardView#DaibuCar", "CardHandlebook#BattleFuwen#FuwenEquip",
       "CardHandlebook#Horoscope#HoroscopeView", "CardHandlebook#Descompose"},
  };
  for (const std::vector<std::string>& pages : windows) {
    std::optional<RoleState> first;
    for (const std::string& link : pages) {
      SCOPED_TRACE(link);
      Prepare(link);
      for (ViewNode* above = &ViewDef(link); above; above = above->parent) above->v_open_cond.clear();
      ViewDef(link).Open();
      Wait(1);
      const RoleState shown = StateOfTheRole();
      if (!first) first = shown;
      EXPECT_EQ(std::tuple(shown.circle, shown.level, shown.guild, shown.power),
                std::tuple(first->circle, first->level, first->guild, first->power));
      if (link.starts_with("Role#")) {
        EXPECT_THAT(Texts(), Has("2转"));
      }
      ViewManager::Instance().CloseAllView();
      Wait(0.3);
    }
  }
  EXPECT_EQ(SpecialRingData::GetSpecialRing(SpecialRingData::LEFT_HAND).size(), 3u);
  EXPECT_EQ(SpecialRingData::GetSpecialRing(SpecialRingData::RIGHT_HAND).size(), 3u);
  for (const int slot : {EquipSlot::itKillArrayShaPos, EquipSlot::itKillArrayMostPos, EquipSlot::itKillArrayRobberyPos,
                         EquipSlot::itKillArrayLifePos}) {
    EXPECT_TRUE(EquipData::Instance().GetEquipData().contains(slot)) << slot;
  }
}

namespace {
// Pages whose own moment brings an invitation beside those of the common world: a player asks to be the role's
// friend, and the first charge's rebate opens on a charge of its own, over the repeated charge's page.
const std::set<std::string, std::less<>> kWithInvitationsOfTheirOwn = {"Society_ApplyList", "FirstChargeView"};
}  // namespace

void SampledGallery::WalkPage(const std::string& link, const RoleState& role, bool picture) {
  if (!HasRole()) SetUp();
  const bool guildless = link == kGuildlessPage;
  if (!guildless) JoinTheGuild();
  if (!WalkedAsAPage(link)) return;
  const std::optional<std::vector<std::string>> hud_before = StateOfTheRole().hud;
  ComeBackToLife();
  // The money and experience of the common set-up, whatever the pages before spent or claimed.
  const bool own_walk = std::ranges::any_of(WhatHappensBefore(), [&link](const Before& before) {
    return before.own_walk && std::regex_match(link, before.links);
  });
  // A page whose walk is put back starts in the town, out of a fight that a page before it started: the record that
  // is put back is of the role in the town.
  if (own_walk && sandbox::World::PlaceOf(this->role()).map != sandbox::MapId{}) LeaveTheBossFight();
  GiveBack(purse());
  const Record common = RecordOfTheRole();
  Prepare(link);
  const sandbox::Stacks bag = sandbox::BagStacks(this->role());
  const RoleState shown = StateOfTheRole();
  EXPECT_EQ(std::tuple(shown.circle, shown.level, shown.guild > 0), std::tuple(role.circle, role.level, !guildless))
      << link << " shows the role at another circle or level, or in another guild";
  const std::optional<std::string> activity = ActivityOfPage(link);
  // One that the calendar runs stays open for the pages after it.
  const bool opened_here = activity && !ActivityBrilliantData::CheckActOpen(std::stoi(*activity));
  within_link_ = kOverTheirPage.contains(link) ? link : "";
  const bool opens_an_activity =
      activity || std::ranges::any_of(WhatHappensBefore(), [&link](const Before& before) {
        return std::regex_match(link, before.links) && std::ranges::any_of(before.gm_lines, [](const std::string& line) {
                 return line.starts_with("@actopen");
               });
      });
  if (opens_an_activity && role.hud) common_hud_ = role.hud;
  const size_t pictures_before = pictured().size();
  Walk(
      ReplaceAll(link, "#", "."),
      [this, &link, &activity] {
        if (activity) {
          Gm("@actopen " + *activity);
          Wait(0.5);
        }
        if (const auto page = kOverTheirPage.find(link); page != kOverTheirPage.end()) {
          ViewDef(page->second).Open();
          Wait(0.3);
        }
        for (ViewNode* above = &ViewDef(link); above; above = above->parent) above->v_open_cond.clear();
        ViewDef(link).Open();
        if (const auto passed = kPassedByTheirButton.find(link); passed != kPassedByTheirButton.end())
          ViewDef(link).Flush(0, passed->second.first, Value(passed->second.second));
        if (kShownAfterTheirFirstTick.contains(link)) Wait(1.1);
      },
      picture && !kShownWithData.contains(link));
  within_link_.clear();
  common_hud_.reset();
  if (opened_here && HasRole()) Gm("@actclose " + *activity);
  if (HasRole()) Undo(link);
  // The activities that the page opened are its own: the pages walked after it show the HUD of the pages before it.
  if (opens_an_activity && hud_before && HasRole()) {
    Wait(0.5);
    if (const std::optional<std::vector<std::string>> after = StateOfTheRole().hud) {
      EXPECT_EQ(WhatAPageLeaves(after), WhatAPageLeaves(hud_before))
          << link << " leaves its activities' icons on the HUD of the pages after it";
      const std::string disagreeing = WhereTheScheduleDisagrees(*after);
      EXPECT_TRUE(disagreeing.empty()) << link << " leaves a HUD with " << disagreeing;
    }
  }
  // The row of invitations above the bottom bar is the common world's on every picture of the town, that of a role
  // that charged today, whose daily rebate invites to no day's charge: a page's own moment is put back before the
  // next. The invitations of the day's schedule follow the clock, which a long walk runs past 10:30, and each HUD's are
  // checked against its own clock.
  const auto of_the_role = [](std::vector<int> kinds) {
    std::erase_if(kinds, [](int kind) {
      for (int n = 1; n <= 12; ++n) {
        if (DailyActTipType(n) == static_cast<MAINUI_TIP_TYPE>(kind)) return true;
      }
      return false;
    });
    return kinds;
  };
  if (role.invitations && !kWithInvitationsOfTheirOwn.contains(link)) {
    for (size_t i = pictures_before; i < pictured().size(); ++i) {
      const auto& [picture, state] = pictured()[i];
      if (state.invitations) {
        EXPECT_EQ(of_the_role(*state.invitations), of_the_role(*role.invitations))
            << picture << "'s row of invitations";
      }
    }
  }
  GiveBackTheBag(bag);
  // The chat of the pages after it is the set-up's: the lines that the page's presses and preparation brought are
  // its own.
  if (HasRole()) HearAsBefore(common.chat);
  if (own_walk && HasRole()) {
    // A fight that the page's presses started, such as a boss's 挑战, is left for the town where it was noted.
    if (sandbox::World::PlaceOf(this->role()).map != common.map) LeaveTheBossFight();
    PutBackIfChanged(link, common);
    // The client that logged in again hears of the day's activities at its next count of their reminders.
    if (role.invitations) RunUntil([&role] { return InvitationsInSight() == role.invitations; }, 6);
  }
}

void SampledGallery::GiveBackTheBag(const sandbox::Stacks& bag) {
  if (!HasRole()) return;
  const sandbox::Stacks now = sandbox::BagStacks(role());
  if (now == bag) return;
  for (const auto& [series, stack] : now) {
    if (!bag.contains(series)) sandbox::TakeStack(role(), series);
  }
  for (const auto& [series, stack] : bag) {
    const auto held = now.find(series);
    if (held == now.end()) {
      sandbox::PutStack(role(), stack);
    } else if (held->second != stack) {
      sandbox::ChangeStack(role(), stack);
    }
  }
  Wait(0.5);
  // What came back would offer itself, and be worn.
  DismissItemOffers();
}

TEST_P(GalleryOfViews, Walk) {
  const auto file =
      Value::ParseJson(UtilEx::readText(FeaturesFolder().string() + "/" + GetParam() + ".json").value_or(""));
  ASSERT_TRUE(file);
  // Every page shows the one role: what a page's set-up gives it adds to what it owns, but leaves its circle, level
  // and guild as they are, but for the join list, which is a page of a role of no guild.
  const RoleState role = StateOfTheRole();
  for (const Value::Member& view : (*file)["views"].Members()) WalkPage(view.key, role);
}

// Every HUD in town shows the invitation to 膜拜城主, which runs from the set-up on.
TEST_F(Gallery, TheWorshipInvitesFromTheSetUp) {
  Frame();
  EXPECT_NE(Find("tip_22"), nullptr);
}

// Every HUD shows the rare treasure's period under its icon: the role of the set-up arrives at its level, and the
// client asks for the treasure hunt's data as it arrives, not first when a page of the hunt opens.
TEST_F(Gallery, TheRareTreasuresPeriodStandsUnderItsIconFromTheLogin) {
  EXPECT_GT(ExploreData::Instance().GetRareTreasureData().end_time, 0);
  Frame();
  EXPECT_THAT(Texts(), Has("小时后结束"));
}

// The world hunt's stages list the role with the guild that it holds on every page: it hunted today as a member.
TEST_F(Gallery, TheWorldHuntListsTheRoleWithItsGuild) {
  ExploreCtrl::WorldInfoReq();
  const std::string own = RoleData::Instance().GetRoleName();
  const auto own_rows = [&own] {
    std::vector<ExploreData::StageRow> rows;
    for (int stage = 1; stage <= 5; ++stage) {
      std::ranges::copy_if(ExploreData::Instance().GetTimeList(stage), std::back_inserter(rows),
                           [&own](const ExploreData::StageRow& row) { return row.role_name == own; });
    }
    return rows;
  };
  RunUntil([&] { return !own_rows().empty(); }, 2);
  const std::vector<ExploreData::StageRow> rows = own_rows();
  ASSERT_FALSE(rows.empty()) << "the role's hunts of today stand in no stage";
  for (const ExploreData::StageRow& row : rows) EXPECT_EQ(row.guild_name, "青龙会") << "stage " << row.rew_type;
}

// The role holds the special skill of its own profession and not the other's, and the HUD's special-skill button
// holds the one that it learnt, as the skill page and the special-skill window name it.
TEST_F(Gallery, TheRoleHoldsItsOwnProfessionsSpecialSkillOnItsButton) {
  const int own = SkillData::GetMainRoleSpecSkillId();
  EXPECT_EQ(own, SPECIAL_SKILL_LIST.front()) << "a role of the first profession";
  for (const int special : SPECIAL_SKILL_LIST) EXPECT_EQ(SkillData::GetSkill(special) != nullptr, special == own) << special;
  EXPECT_EQ(SettingData::GetOneShowSkill(HOT_KEY::SKILL_BAR_0), SkillBarEntry::Skill(own));
}

// The red packet page and its alert tell one day: the page counts the packet that the alert shows, which the sandbox
// gave, and leaves two of the day's three ordinary packets.
TEST_F(SampledGallery, TheRedPacketPageCountsThePacketOfItsAlert) {
  Prepare("ZsVipRedpacker");
  EXPECT_EQ(ZsVipRedpackerData::Instance().Counts().done_num, 1);
  EXPECT_FALSE(ViewDef("ZsVipRedpackerAlertAwardView").IsOpen());
  ViewDef("ZsVipRedpacker").Open();
  ASSERT_TRUE(RunUntil([this] { return Find("spare_times") != nullptr; }, 3));
  Wait(0.5);
  const auto spare = std::dynamic_pointer_cast<XText>(Find("spare_times"));
  ASSERT_TRUE(spare);
  EXPECT_EQ(spare->getString(), "2");
}

// Every picture shows the money and experience of the common set-up, whatever the walks before it pressed: the gold
// donation's 捐献 gives away the role's gold on the page before the diamond donation's, each wardrobe's 分解 pays gold
// on the page before the next wardrobe's, and the bag's 回收 pays experience on the page before its shop's. The
// pictures of these walks are not saved: the state of the role is noted where each would be taken.
TEST_F(SampledGallery, EveryPictureShowsTheMoneyOfTheSetUp) {
  const RoleState set_up = StateOfTheRole();
  for (const char* link :
       {"Donation#GoldDonation", "Donation#DiamondDonation", "Fashion#FashionChild#FashionResolve",
        "Fashion#WuHuan#WuHuanResolve", "Fashion#Title", "MainBagView#Recycle", "MainBagView#PerShop"}) {
    WalkPage(link, set_up, false);
  }
  ASSERT_GE(pictured().size(), 7u);
  for (const auto& [picture, shown] : pictured()) {
    EXPECT_EQ(shown.money, set_up.money) << picture;
    EXPECT_EQ(shown.exp, set_up.exp) << picture;
  }
}

// Every picture that shows the bag, or the part of it that its page takes, shows the bag of the common set-up: the
// bag's own pages, whose recycle and shop take and buy between them, the market's goods to consign, the stones of the
// steel grain's next level and the deposits of the guild's storage. The pictures of these walks are not saved.
TEST_F(SampledGallery, EveryPictureShowsTheBagOfTheSetUp) {
  const RoleState set_up = StateOfTheRole();
  for (const int item_id : {3477, 6096, 2836, 7605, 3, 5001, 900}) EXPECT_GT(set_up.bag.count(item_id), 0u) << item_id;
  // What a page's set-up gives, such as the material of the page's next step, the bag of every page holds: the bag's
  // pictures show what the growth pages count as held.
  for (const Before& before : WhatHappensBefore()) {
    for (const std::string& line : before.gm_lines) {
      if (!line.starts_with("@additem ")) continue;
      EXPECT_GT(set_up.bag.count(std::stoi(line.substr(9))), 0u) << line;
    }
  }
  // Nor do the set-ups of the pages that take or show what the bag holds bring an item of their own: the explore
  // swap's pieces, the handbook's runes, cards and star souls, the wardrobe's appearances, the rings' stones, the
  // luxury xinfa's materials and the wing's xinfas are those of every bag.
  for (const char* link : {"Explore#Exchange", "CardHandlebook#BattleFuwen#FuwenDecompose", "CardHandlebook#CardView",
                           "CardHandlebook#Descompose", "CardHandlebook#Horoscope", "Fashion#FashionChild#FashionResolve",
                           "RingEquip#LeftHand", "CrossBoss#LuxuryEquipCompose#HaoXinfa", "WingXinfaReplace"}) {
    SCOPED_TRACE(link);
    const sandbox::Stacks bag = sandbox::BagStacks(role());
    Prepare(link);
    Wait(0.5);
    for (const auto& [item_id, count] : ItemsInTheBag()) {
      EXPECT_TRUE(set_up.bag.contains(item_id)) << item_id << " is in the bag of this page only";
    }
    Undo(link);
    GiveBackTheBag(bag);
  }
  for (const char* link : {"MainBagView#BagView", "MainBagView#Recycle", "MainBagView#PerShop", "MainBagView#Storage",
                           "MainBagView#ComspoePanel", "Consign#JiShi#Sell", "RexueGodEquip#Chuanshi#SteelGrain",
                           "Guild#GuildStorageView"}) {
    WalkPage(link, set_up, false);
  }
  ASSERT_GE(pictured().size(), 8u);
  for (const auto& [picture, shown] : pictured()) EXPECT_EQ(shown.bag, set_up.bag) << picture;
}

// Every picture of the bag lays it out in the one order: that of the window as it opens, which the 整理 of the bag
// page and of the storage's bag column change. A tab pressed after the tidy, and the pages after it, show the bag
// laid out as it lay before the tidy.
TEST_F(SampledGallery, EveryPictureOfTheBagLaysItOutInOneOrder) {
  const RoleState set_up = StateOfTheRole();
  ASSERT_GT(set_up.bag_order.size(), 40u);
  for (const char* link : {"MainBagView#BagView", "MainBagView#Storage"}) WalkPage(link, set_up, false);
  EXPECT_EQ(std::ranges::count(presses(), std::string("btn_storage_cleanup/XButton"), &Press::kind), 2)
      << "each page's tidy was pressed";
  ASSERT_GE(pictured().size(), 8u);
  for (const auto& [picture, shown] : pictured()) EXPECT_EQ(shown.bag_order, set_up.bag_order) << picture;
  EXPECT_EQ(StateOfTheRole().bag_order, set_up.bag_order) << "the pages after them";
}

// The damage ranking of the guild boss shows the experience and the chat of the common set-up, and the boss's pages
// and the ranking show one week of the boss, its HP, its ranking and the role's challenges, though the info page's 挑战
// took the role into a fight that killed the boss: the lines that the fight brought, its challenge reward among them,
// leave the chat with it.
TEST_F(SampledGallery, TheBossRankingShowsNoFightBeforeIt) {
  const RoleState set_up = StateOfTheRole();
  const auto lines = [] {
    std::vector<int> ids;
    for (const ChatMsgPtr& line : ChatData::Instance().GetChannel(CHANNEL_TYPE::ALL)->msg_list) ids.push_back(line->msg_id);
    return ids;
  };
  const std::vector<int> said = lines();
  const int next_line = ChatData::Instance().GetMsgId();
  for (const char* link : {"Guild#InifView#GuildBoss", "GuildBossInfo", "GuildRankInfo"}) {
    WalkPage(link, set_up, false);
  }
  EXPECT_GT(ChatData::Instance().GetMsgId(), next_line) << "the fight brought lines to the chat";
  EXPECT_EQ(lines(), said) << "the chat after the fight, which the ranking's strip shows";
  ASSERT_GE(pictured().size(), 3u);
  const RoleState& first = pictured().front().second;
  EXPECT_FALSE(first.boss_ranks.empty()) << "the members have struck the boss";
  for (const auto& [picture, shown] : pictured()) {
    EXPECT_EQ(shown.exp, set_up.exp) << picture;
    EXPECT_EQ(std::tuple(shown.boss_stages, shown.boss_stage, shown.boss_ranks, shown.boss_challenges),
              std::tuple(first.boss_stages, first.boss_stage, first.boss_ranks, first.boss_challenges))
        << picture;
  }
}

// The sign-in page and the liveness and magic-weapon pages show one day of the sign-in alike, on every picture: the
// role signed today in before any page, so that the pages taken before the sign-in page, which signs the day as it is
// shown, count the sign-in task done as those after it do.
TEST_F(SampledGallery, ThePagesOfTheDayCountTheSignInThatTheSignInPageShows) {
  ASSERT_EQ(ShenDingData::GetTaskCfg(kSignInTask)->view_def, "Welfare#DailyRignIn");
  const auto signed_today = [] {
    const SignInState& sign_in = WelfareData::Instance().GetSignInData();
    const auto today = std::ranges::find(sign_in.day_datas, sign_in.cur_day, &SignInCell::day);
    return today != sign_in.day_datas.end() && today->status == SIGN_IN_STATUS::ALREADYGET;
  };
  const RoleState set_up = StateOfTheRole();
  EXPECT_TRUE(signed_today());
  EXPECT_EQ(ShenDingData::Instance().GetTaskTimes(kSignInTask), 1);
  for (const char* link : {"Activity#ShenDing", "Activity#Fabao", "Welfare#DailyRignIn", "Activity#ShenDing"}) {
    WalkPage(link, set_up, false);
    EXPECT_TRUE(signed_today()) << link;
    EXPECT_EQ(ShenDingData::Instance().GetTaskTimes(kSignInTask), 1) << link;
  }
  EXPECT_EQ(pictured().size(), 4u);
}

// The king road's pages show the forever part as the charges show it: it is paid as a charge of its price, and the
// role has charged the 100元 of yesterday and the 18元 of today alone, so no page shows it bought, and nothing that
// sets up the king road's pages charges what the VIP and charge pages would not count.
TEST_F(SampledGallery, TheKingRoadIsBoughtByNoChargeThatTheChargePagesMiss) {
  const auto charged = [this] {
    int64_t gold = 0;
    for (const sandbox::ChargeMade& charge : role().State<sandbox::RoleCharges>().charges) gold += charge.gold;
    return std::pair(gold, role().State<SCChargeInfoData>().charge_gold_sum);
  };
  const auto before = charged();
  const RoleState set_up = StateOfTheRole();
  for (const char* link : {"KingRoad", "KingRoadGift", "KingRoadShop", "KingRoadExchange", "KingRoadExp"}) {
    SCOPED_TRACE(link);
    Prepare(link);
    Wait(0.5);
    EXPECT_EQ(ZsVipData::Instance().GetKingRoadData().is_open, 1);
    EXPECT_EQ(ZsVipData::Instance().GetKingRoadData().buy_tag, 0);
    EXPECT_EQ(charged(), before);
    Undo(link);
  }
  WalkPage("KingRoad", set_up, false);
  EXPECT_EQ(charged(), before);
  EXPECT_EQ(StateOfTheRole().vip, set_up.vip);
}

// Every picture shows the VIP grade and the noble grade of the common set-up: the VIP tip lists the privileges of its
// VIP grade, the trial's tip the hours of practice of its noble grade, and the noble pages the grades above it.
TEST_F(SampledGallery, EveryPictureShowsTheGradesOfTheSetUp) {
  const RoleState set_up = StateOfTheRole();
  EXPECT_EQ(set_up.vip, 7);
  EXPECT_EQ(set_up.noble, 2);
  for (const char* link : {"TrialTip", "ZsVip#Vip", "ZsVip#VipChild", "ZsVip#Privilege"}) {
    WalkPage(link, set_up, false);
  }
  ASSERT_GE(pictured().size(), 4u);
  for (const auto& [picture, shown] : pictured()) {
    EXPECT_EQ(std::tuple(shown.vip, shown.noble), std::tuple(set_up.vip, set_up.noble)) << picture;
  }
}

// Every picture shows the privilege cards of the common set-up, the eternal one that its charge gave: the star-soul
// collection opens no grid, the privilege page sells the three others, the red packets count the eternal card's, and
// the free recharges, the recycle and the mystic shop's refreshes grant what it gives.
TEST_F(SampledGallery, EveryPictureShowsThePrivilegeCardsOfTheSetUp) {
  const RoleState set_up = StateOfTheRole();
  EXPECT_EQ(set_up.privileges, (std::vector<bool>{false, false, false, true}));
  for (const char* link : {"CardHandlebook#Horoscope#Collection", "CardHandlebook#Horoscope#HoroscopeView",
                           "ZsVip#Privilege", "ZsVip#Recharge", "ZsVipRedpacker", "MainBagView#Recycle",
                           "Shop#Mystical"}) {
    WalkPage(link, set_up, false);
  }
  ASSERT_GE(pictured().size(), 7u);
  for (const auto& [picture, shown] : pictured()) EXPECT_EQ(shown.privileges, set_up.privileges) << picture;
}

// Every picture shows the fight power of the common set-up: the bag's page leaves a star soul in the bag, which the
// guide offers again when the recycle takes the pieces beside it, and a press on the offer would wear it; the bag's
// pages wear what their presses offer; the weapon's refine page shows the appraisal that the role has on every page.
TEST_F(SampledGallery, EveryPictureShowsTheFightPowerOfTheSetUp) {
  const RoleState set_up = StateOfTheRole();
  for (const char* link : {"MainBagView#BagView", "MainBagView#Recycle", "MainBagView#PerShop", "MainBagView#Storage",
                           "MainBagView#ComspoePanel", "RecycleSet", "StorageUnlock", "EquipDecompose",
                           "WingXinfaReplace", "Refine", "PreViewTip"}) {
    WalkPage(link, set_up, false);
  }
  ASSERT_GE(pictured().size(), 11u);
  for (const auto& [picture, shown] : pictured()) EXPECT_EQ(shown.power, set_up.power) << picture;
}

// A star soul that the bag's pages show with the arrow of a better piece is one that the decompose page leaves, and one
// that it chooses has no arrow: the handbook's role wears its star souls on seats that those of every bag leave empty.
TEST_F(SampledGallery, TheBagAndTheDecomposePageJudgeEachStarSoulAlike) {
  const RoleState set_up = StateOfTheRole();
  for (const char* link : {"MainBagView#BagView", "CardHandlebook#Horoscope#Decompose"}) WalkPage(link, set_up, false);
  std::map<int, bool> in_the_bag;
  std::map<int, bool> decomposed;
  for (const auto& [picture, shown] : pictured()) {
    if (picture.starts_with("MainBagView.BagView")) in_the_bag.insert(shown.star_souls.begin(), shown.star_souls.end());
    if (picture.starts_with("CardHandlebook.Horoscope.Decompose")) {
      decomposed.insert(shown.star_souls.begin(), shown.star_souls.end());
    }
  }
  ASSERT_GE(in_the_bag.size(), 3u);
  int in_both = 0;
  for (const auto& [soul, better] : in_the_bag) {
    if (!decomposed.contains(soul)) continue;
    ++in_both;
    EXPECT_EQ(decomposed[soul], better) << soul;
  }
  EXPECT_EQ(in_both, 3);
}

// The catalogue of all battle runes stands over the HUD, whose fight power is that of every page, though the walk of
// its feature gives the handbook's pages cards and star souls that add to it.
TEST_F(SampledGallery, TheRuneCatalogueShowsTheFightPowerOfTheSetUp) {
  const RoleState set_up = StateOfTheRole();
  const auto file = Value::ParseJson(UtilEx::readText(FeaturesFolder().string() + "/battle_fuwen.json").value_or(""));
  ASSERT_TRUE(file);
  for (const Value::Member& view : (*file)["views"].Members()) WalkPage(view.key, set_up, false);
  int seen = 0;
  for (const auto& [picture, shown] : pictured()) {
    if (!picture.starts_with("ShowAllZhanwen")) continue;
    ++seen;
    EXPECT_EQ(shown.power, set_up.power) << picture;
  }
  EXPECT_GT(seen, 0);
}

// Every picture of a window's walks shows the role that the window opened on, whatever their presses did between
// them: the card pages' 升级 raises a card and spends the cards of the bag, the kill-array's 提升 raises the pendant
// and spends its stones, the engraving pages' presses spend the essence and the signet stones, and the recycle
// settings' ticks are toggled on its first tab before the next is pressed; the war pet's signet tab engraves a slot for
// free, whose level the signet window after it would show.
TEST_F(SampledGallery, EveryPictureOfAWindowShowsTheRoleThatItOpenedOn) {
  const std::vector<std::vector<std::string>> windows = {
      {"CardHandlebook#CardView#DaibuCar", "CardHandlebook#CardView#PrivateCar", "CardHandlebook#CardView#LuxuryCar",
       "CardHandlebook#CardView#AssembleCar"},
      {"RexueGodEquip#ReXueFuzhuang#MasterWith", "RexueGodEquip#ReXueFuzhuang#MasterWith#Upgrade",
       "RexueGodEquip#ReXueFuzhuang#MasterWith#Advanced"},
      {"Wing#Keyin#GodEquip", "Wing#Keyin#ViceEquip"},
      {"ZhanjiangView#keyin#God", "ZhanjiangView#keyin#Vic", "ZhanjiangKy"},
      {"RecycleSet"},
  };
  const RoleState set_up = StateOfTheRole();
  for (const std::vector<std::string>& pages : windows) {
    const size_t first = pictured().size();
    for (const std::string& link : pages) WalkPage(link, set_up, false);
    ASSERT_GT(pictured().size(), first + 1) << pages.front();
    const RoleState& opened = pictured()[first].second;
    for (size_t i = first + 1; i < pictured().size(); ++i) {
      const auto& [picture, shown] = pictured()[i];
      EXPECT_EQ(std::tuple(shown.power, shown.cards, shown.bag, shown.recycling, shown.signets),
                std::tuple(opened.power, opened.cards, opened.bag, opened.recycling, opened.signets))
          << picture << " against " << pictured()[first].first;
    }
  }
}

// Each page of a window has one picture, named by the page that it shows: a sub-tab of the kill-array or of the wing
// pieces shows the same 升级 or 进阶, 副装 or 神装 whichever page it was pressed on, and a window that opens the first
// of its pages shows that page, which the page's own walk pictures.
TEST_F(SampledGallery, TwoPicturesNeverShowOnePage) {
  const RoleState set_up = StateOfTheRole();
  for (const char* link :
       {"RexueGodEquip#ReXueFuzhuang#MasterWith", "RexueGodEquip#ReXueFuzhuang#MasterWith#Upgrade",
        "RexueGodEquip#ReXueFuzhuang#MasterWith#Advanced", "RexueGodEquip#ReXueFuzhuang#WingEquip",
        "RexueGodEquip#ReXueFuzhuang#WingEquip#ViceEquip", "RexueGodEquip#ReXueFuzhuang#WingEquip#GodEquip"}) {
    WalkPage(link, set_up, false);
  }
  std::map<std::string, std::string> named;
  for (const auto& [picture, page] : pages()) {
    const auto [first, added] = named.emplace(page, picture);
    EXPECT_TRUE(added) << picture << " shows the page of " << first->second;
  }
  std::vector<std::string> names;
  for (const auto& [picture, page] : pages()) names.push_back(picture);
  EXPECT_THAT(names, testing::IsSupersetOf({"RexueGodEquip.ReXueFuzhuang.MasterWith.Upgrade",
                                            "RexueGodEquip.ReXueFuzhuang.MasterWith.Advanced",
                                            "RexueGodEquip.ReXueFuzhuang.WingEquip.ViceEquip",
                                            "RexueGodEquip.ReXueFuzhuang.WingEquip.GodEquip"}));
}

// A page on which the role gains nothing shows no gain's pop-up: the red diamonds of the common set-up, and those
// that a walk gives back after the market's purchase, are no gain.
TEST_F(SampledGallery, APageThatGainsNothingShowsNoGainOverIt) {
  const RoleState set_up = StateOfTheRole();
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_RED_DIAMONDS), 1000);
  for (const char* link : {"ClientCmd", "Consign#JiShi#Buy", "BossTips", "Chat#Synthesize"}) {
    WalkPage(link, set_up, false);
  }
  ASSERT_GE(pictured().size(), 4u);
  for (const auto& [picture, shown] : pictured()) EXPECT_EQ(shown.gain, 0) << picture;
}

// The handbook's pages hold the copy of the card that its detail window offers to activate, the third of the first
// series: the decompose page lists it, and the card page shows its red dot.
TEST_F(SampledGallery, TheHandbookHoldsTheCardThatItsDetailWindowActivates) {
  const int card = CardHandlebookData::Instance().GetOneCardShowData(1, 3)->item_id;
  for (const char* link : {"CardHandlebook#CardView#DaibuCar", "CardHandlebook#Descompose"}) {
    WalkPage(link, StateOfTheRole(), false);
  }
  ASSERT_FALSE(pictured().empty());
  for (const auto& [picture, shown] : pictured()) {
    EXPECT_EQ(shown.bag.contains(card) ? shown.bag.at(card) : 0, 1) << picture;
  }
}

// The treasure pavilion's board and its exchange read the points of one record, though the board's walk throws for
// more between them.
TEST_F(SampledGallery, ThePavilionsPagesShowThePointsOfOneRecord) {
  const auto points = [] {
    const Value& record = ActShopQueries::GetCanbaogeData();
    return std::pair(record["qz_sorce"].AsInt64(), record["mw_sorce"].AsInt64());
  };
  const auto open = [this](const std::string& link) {
    Prepare(link);
    Gm("@actopen 4");
    for (ViewNode* above = &ViewDef(link); above; above = above->parent) above->v_open_cond.clear();
    ViewDef(link).Open();
    Wait(1);
  };
  open("ActCanbaoge");
  const auto on_the_board = points();
  ViewManager::Instance().CloseAllView();
  WalkPage("ActCanbaoge", StateOfTheRole(), false);
  open("ActCanbaogeDuiHuan");
  EXPECT_EQ(points(), on_the_board);
  EXPECT_GT(on_the_board.first, 0) << "the exchange's rows want points";
}

// The inlay page shows the weapon with the soul stones of the common set-up, whose attributes its stone tip lists, and
// after its walk, whose 一键镶嵌 set more from the bag, the weapon holds those two again, as on every other page. The
// soul-stone competition counts the levels of those stones, in its gear rows and in its ranking.
TEST_F(SampledGallery, TheInlayPageAndTheCompetitionCountTheStonesOfTheSetUp) {
  const AttrList set_up = StoneData::GetStoneAllArrt(1);
  ASSERT_FALSE(set_up.empty());
  const int levels = StoneData::GetStoneAllLevel();
  EXPECT_GT(levels, 0);
  const auto same = [](const AttrList& a, const AttrList& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].type, b[i].type);
      EXPECT_EQ(a[i].value, b[i].value);
    }
  };
  Prepare("Equipment#StoneMain#Stone");
  Wait(0.5);
  same(StoneData::GetStoneAllArrt(1), set_up);
  EXPECT_EQ(StoneData::GetStoneAllLevel(), levels);
  Undo("Equipment#StoneMain#Stone");
  Wait(0.5);
  same(StoneData::GetStoneAllArrt(1), set_up);

  constexpr int kSoulStoneCompetition = static_cast<int>(ACT_ID::JBJJ);
  const Value& record = ActRecordOn("ActivityBrilliant2#Act5", kSoulStoneCompetition);
  const std::vector<CompetitionRow> gears = ActEventQueries::GetJingJiGearList(kSoulStoneCompetition, false);
  ASSERT_FALSE(gears.empty());
  for (const CompetitionRow& gear : gears) EXPECT_EQ(gear.condition_1, levels) << "gear " << gear.index;
  bool ranked = false;
  for (const Value& row : record["rank_list"].Items()) {
    if (row[size_t{1}].AsString() != RoleData::Instance().GetRoleName()) continue;
    ranked = true;
    EXPECT_EQ(row[size_t{2}].AsInt64(), levels);
  }
  EXPECT_TRUE(ranked);
  EXPECT_GT(record["mine_rank"].AsInt(), 0);
}

// The role of the set-up has fought nobody: its life is full, though the wing and the war pet raised its ceiling after
// the level that filled it.
TEST_F(SampledGallery, TheRoleOfTheSetUpIsAtFullLife) {
  const RoleData& role = RoleData::Instance();
  EXPECT_GT(role.GetMaxHp(), 0);
  EXPECT_EQ(role.GetHp(), role.GetMaxHp());
}

// The update notice shows the notes of the game notice that the login road showed the player.
TEST_F(SampledGallery, TheUpdateNoticeShowsTheNoticeOfTheLogin) {
  Prepare("Welfare#UpdateAffiche");
  ViewDef("Welfare#UpdateAffiche").Open();
  Wait(1);
  ASSERT_TRUE(ViewDef("Welfare#UpdateAffiche").IsOpen());
  EXPECT_THAT(Texts(), Has("版本更新公告"));
  EXPECT_THAT(Texts(), Has("问题修复"));
}

// The pavilion's exchange shows, on each tab, the one record that it opened on: the log of the server's exchanges, the
// rows' counts and the points, though the walk's 兑换 exchanged between them. The others' exchanges stand in its log
// before and after, and count in the rows of everyone.
TEST_F(SampledGallery, ThePavilionsExchangeShowsTheLogCountsAndPointsOfOneRecord) {
  const auto open = [this] {
    Gm("@actopen 4");
    Wait(0.5);
    for (ViewNode* above = &ViewDef("ActCanbaogeDuiHuan"); above; above = above->parent) above->v_open_cond.clear();
    ViewDef("ActCanbaogeDuiHuan").Open();
    Wait(1);
    const Value& record = ActShopQueries::GetCanbaogeData();
    return std::tuple(record["duihuan_record"].AsString(), record["qz_sorce"].AsInt64(),
                      record["qz_mine_lingqu_num_list"][0].AsInt(), record["qz_qf_lingqu_num_list"][1].AsInt());
  };
  Prepare("ActCanbaogeDuiHuan");
  const auto opened = open();
  EXPECT_EQ(std::get<0>(opened), "s1.青锋#352#1;s1.紫烟#338#2;");
  EXPECT_EQ(std::get<1>(opened), 10) << "enough for the first row";
  EXPECT_EQ(std::get<3>(opened), 1) << "the gold bag that s1.青锋 exchanged counts for everyone";
  ViewManager::Instance().CloseAllView();
  Gm("@actclose 4");
  Wait(0.5);
  WalkPage("ActCanbaogeDuiHuan", StateOfTheRole(), false);
  EXPECT_THAT(presses(), testing::Contains(testing::Field(&Press::kind, testing::HasSubstr("btn_item_duihuan"))));
  EXPECT_EQ(open(), opened);
}

// The pages that a charge opens or an award fills show the money of the common set-up: the mystical shop after the
// day's charge, the king road's shop after the tickets that its first level's award gave.
TEST_F(SampledGallery, TheShopsThatAChargeOrAnAwardFilledShowTheMoneyOfTheSetUp) {
  const RoleState set_up = StateOfTheRole();
  for (const char* link : {"Shop#Mystical", "KingRoadShop"}) WalkPage(link, set_up, false);
  ASSERT_GE(pictured().size(), 2u);
  for (const auto& [picture, shown] : pictured()) EXPECT_EQ(shown.money, set_up.money) << picture;
}

// Every offer of the mystical shop's picture asks less than the list price that it shows beside the price.
TEST_F(SampledGallery, TheMysticalShopListsNoOfferAtTheAmountThatItAsks) {
  Prepare("Shop#Mystical");
  ViewDef("Shop#Mystical").Open();
  Wait(0.5);
  const std::vector<MysticalOffer> offers = ShopData::Instance().GetMysticalShopList();
  ASSERT_FALSE(offers.empty());
  for (const auto& [row, slot] : offers) {
    const auto money = static_cast<MoneyType>(slot.money_type);
    const int64_t list = money == MoneyType::BindYuanbao ? row.bj : money == MoneyType::Coin ? row.jb : row.yb;
    EXPECT_LT(slot.price, list) << "item " << row.id << " at the discount " << slot.zhekou;
  }
}

// The king road's window opens on the road that its pages walk, activated and not bought, as no charge paid for it:
// its rows, the last with its price and its buy button, and no door over them.
TEST_F(SampledGallery, TheKingRoadWindowOpensOnTheRoadThatItsPagesWalk) {
  Prepare("KingRoad");
  const KingRoadRecord road = ZsVipData::Instance().GetKingRoadData();
  EXPECT_EQ(road.is_open, 1);
  EXPECT_EQ(road.buy_tag, 0);
  EXPECT_EQ(road.level, 3) << "the level of the shop's and the exchange's pages";
  ViewDef("KingRoad").Open();
  Wait(1);
  ASSERT_TRUE(ViewDef("KingRoad").IsOpen());
  EXPECT_FALSE(Visible("act_btn")) << "the door's button";
  EXPECT_FALSE(Visible("img_stamp")) << "the bought road's stamp";
  EXPECT_TRUE(Shows("立即购买"));
}

// The dragon treasure's pop-ups open over the activity's page, as its boxes, treasures and jackpot link open them:
// the page covers the HUD, so that no picture shows an icon of the activity that the common world does not run, and
// a HUD that one of them shows is that of the common world.
TEST_F(SampledGallery, TheDragonTreasuresPopUpsShowTheHudOfTheCommonWorld) {
  const RoleState set_up = StateOfTheRole();
  ASSERT_TRUE(set_up.hud);
  EXPECT_THAT(*set_up.hud, testing::Not(testing::Contains("ActivityBrilliant3"))) << "the common world runs no activity of that window";
  WalkPage("TreasureJackpot", set_up, false);
  Walk(
      "TimesTreasure",
      [this] {
        ASSERT_TRUE(OpenTheDragonTreasurePage());
        DragonTreasureData::Find()->SetTimesTreasureIndex(1);
        ViewDef("TimesTreasure").Open();
      },
      false);
  ASSERT_GE(pictured().size(), 2u);
  for (const auto& [picture, shown] : pictured()) {
    if (shown.hud) {
      EXPECT_EQ(*shown.hud, *set_up.hud) << picture;
    }
  }
  EXPECT_FALSE(pictured().front().second.hud) << "the jackpot window opens over the activity's page";
}

// The guild's envelope page shows in its money bar the share that its record names the role as having grabbed, on
// the money of the common set-up; the page after it shows the set-up's money again.
TEST_F(SampledGallery, TheGuildEnvelopesPageShowsTheShareThatTheRoleGrabbed) {
  const RoleState set_up = StateOfTheRole();
  WalkPage("Guild#GuildView#GuildRedEnvelope", set_up, false);
  ASSERT_EQ(pictured().size(), 1u);
  const auto& records = GuildData::Instance().GetGuildHbRecordList();
  const auto own = std::ranges::find(records, RoleData::Instance().GetRoleName(), &GuildHbRecordRow::role_name);
  ASSERT_NE(own, records.end()) << "the record names the role's share";
  ASSERT_GT(own->rec_hb_gold, 0);
  std::vector<int64_t> shown = set_up.money;
  const auto diamonds = std::ranges::find(Currencies(), OBJ_ATTR::ACTOR_GOLD);
  ASSERT_NE(diamonds, Currencies().end());
  shown[diamonds - Currencies().begin()] += own->rec_hb_gold;
  EXPECT_EQ(pictured().begin()->second.money, shown);
  WalkPage("Guild#GuildView#GuildInfo", set_up, false);
  ASSERT_EQ(pictured().size(), 2u);
  EXPECT_EQ(pictured().back().second.money, set_up.money) << "the share is given back after it";
}

// Every page of the guild window shows the role in one post, its own page and the member list alike, and it is the
// post whose holder the server lets decide the join requests: the request page lists the applicant, whom the server
// shows to that post alone.
TEST_F(SampledGallery, TheGuildPagesShowThePostThatMayUseThem) {
  const std::string post = GuildData::GetGuildPosition(static_cast<int>(kThePostOfTheRole));
  for (const char* link : {"Guild#GuildView#GuildInfo", "Guild#GuildView#GuildMember", "Guild#GuildView#GuildList",
                           "Guild#GuildView#GuildEvents", "Guild#GuildView#GuildJoinReqList",
                           "Guild#GuildView#GuildAddMember"}) {
    SCOPED_TRACE(link);
    Prepare(link);
    ViewDef(link).Open();
    Wait(1);
    EXPECT_EQ(GuildData::GetSelfGuildPosition(), kThePostOfTheRole);
    const std::vector<GuildMemberRecord>& members = GuildData::Instance().GetGuildMemberList();
    const auto self = std::ranges::find(members, RoleData::Instance().GetRoleName(), &GuildMemberRecord::name);
    ASSERT_NE(self, members.end());
    EXPECT_EQ(self->position, static_cast<int>(kThePostOfTheRole));
    if (std::string_view(link) == "Guild#GuildView#GuildInfo") {
      EXPECT_THAT(Texts(), Has(post));
    }
    if (std::string_view(link) == "Guild#GuildView#GuildJoinReqList") {
      EXPECT_THAT(GuildData::Instance().GetJoinReqList(),
                  testing::Contains(testing::Field(&GuildJoinReqRecord::role_name, "s1.玄机")));
    }
    ViewManager::Instance().CloseAllView();
    Wait(0.3);
  }
}

// The day's charge is one whole-元 sum, 18元 at 200 gold a 元, the set-up's, on the mystical shop and on the charge
// pages of the activity windows, the repeat charge and the charge wheel among them: no page's set-up charges again.
TEST_F(SampledGallery, EveryPageThatShowsTheDaysChargeCountsOneWholeYuanSum) {
  EXPECT_EQ(kChargedToday % 200, 0);
  for (const char* link : {"Shop#Mystical", "ActivityBrilliant1#Act32", "ActivityBrilliant2#Act72",
                           "ActivityBrilliant1#Act14", "ActivityBrilliant1#Act54", "ActivityBrilliant11#Act107",
                           "Activity#ShenDing", "ChargeFirst", "Investment#DailyChange"}) {
    Prepare(link);
    EXPECT_EQ(OtherData::Instance().GetDayChargeGoldNum(), kChargedToday) << link;
    EXPECT_EQ(OtherData::Instance().GetChargeGoldSum(), kChargeTotal) << link;
  }
  // The first charge's window, on the last of them, offers the award of its tier of any sum.
  EXPECT_EQ(ChargeRewardData::Instance().GetTierState(1), FirstChargeState::Claimable);
  // It was one charge, which the single charge counts once, in its tier of 6-29元, beside yesterday's one charge of
  // 100元 in its tier of 100-648元: the activity ran on both days.
  Gm("@actopen 47");
  Wait(1);
  const auto single = ActChargeQueries::GetSinglechargeItemList();
  ASSERT_TRUE(single && single->size() == 3u);
  std::map<int, int> earned;
  for (const SingleChargeRow& row : *single) earned[row.index] = row.lingqu_times;
  EXPECT_EQ(earned, (std::map<int, int>{{1, 1}, {2, 0}, {3, 1}})) << "by tier: 6-29元, 30-99元, 100-648元";
  // The charge rebate, of the same period, counts both charges by their bands: yesterday's 20000 gold at 15 %, paid
  // on that day with the gold that the role spent then, and today's 3600 at 10 %.
  Gm("@actclose 47");
  Gm("@actopen 9");
  Wait(1);
  EXPECT_EQ(ActChargeQueries::GetChargeFanli(), 3000 + 360);
  Gm("@actclose 9");
  // The gift treasure counts the role's whole charge, which holds the day's.
  Prepare("GiftTreasure");
  EXPECT_EQ(OtherData::Instance().GetChargeGoldSum(), kChargeTotal);
}

// The pages that ask for a charge today see the day's 18元 of the set-up as the charge pages do: the privilege hall
// that it opens, the seven-day login's extra for the day's first charge, and the charge pages of the activity windows
// that count the day's charge by their own tiers, days, eggs and rankings, the repeat charge's window among them.
// Each page is set up alone, as the gallery takes it, so that a set-up of its own that charged again would show.
class PageOfTheDaysCharge : public SampledGallery, public testing::WithParamInterface<std::string> {};

TEST_P(PageOfTheDaysCharge, CountsTheDaysCharge) {
  Prepare(GetParam());
  EXPECT_EQ(OtherData::Instance().GetDayChargeGoldNum(), kChargedToday) << GetParam();
  EXPECT_EQ(OtherData::Instance().GetChargeGoldSum(), kChargeTotal) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Gallery, PageOfTheDaysCharge,
                         testing::Values("NewlyBossView#Temple#Privilege", "Welfare#LoginReward",
                                         "ActivityBrilliant1#Act3", "ActivityBrilliant1#Act18",
                                         "ActivityBrilliant1#Act102", "ActivityBrilliant2#Act16",
                                         "ActivityBrilliant2#Act59", "ActivityBrilliant2#Act61",
                                         "ActivityBrilliant3#Act34", "ActivityBrilliant3#Act101", "Act_105"),
                         [](const auto& link) { return std::regex_replace(link.param, std::regex("#"), "_"); });

// The role's total charge, 118元, yesterday's 100元 and today's 18元, is one sum on every page that reads it: the VIP
// points of the VIP pages, still of the seventh grade, the 元 charged of the noble page, still of the second grade,
// the daily welfare's grades, the free illusion weapon's charge task, and the gratitude gifts of the total charge,
// whose tiers up to it are reached and the others not. Each page is set up alone, as the gallery takes it.
class PageOfTheTotalCharge : public SampledGallery,
                             public testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(PageOfTheTotalCharge, ReadsOneTotal) {
  constexpr int64_t kTotal = kChargeTotal;
  const auto& [link, shown] = GetParam();
  Prepare(link);
  ViewDef(link).Open();
  Wait(1);
  EXPECT_EQ(OtherData::Instance().GetChargeGoldSum(), kTotal);
  EXPECT_EQ(VipData::GetVipPoint(), kTotal);
  EXPECT_EQ(VipData::Instance().GetChargeTotal(), kTotal);
  EXPECT_EQ(ZsVipData::GetZsVipPoint(), kTotal);
  EXPECT_EQ(OtherData::Instance().GetDayChargeGoldNum(), kChargedToday);
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE), 7);
  if (!shown.empty()) {
    EXPECT_THAT(Texts(), Has(shown));
  }
  const auto gifts = InvestmentData::Instance().GetOwnGiftRewardData();
  ASSERT_FALSE(gifts.empty());
  for (const OwnGiftRow& gift : gifts) EXPECT_EQ(gift.money <= 0, gift.cfg_value <= kTotal) << gift.index;
  // The first charge's tiers of any sum and of 100元 are reached; those of 500元 and 1000元 not.
  const ChargeRewardData& first = ChargeRewardData::Instance();
  EXPECT_EQ(std::tuple(first.GetTierState(1), first.GetTierState(2), first.GetTierState(3), first.GetTierState(4)),
            std::tuple(FirstChargeState::Claimable, FirstChargeState::Claimable, FirstChargeState::None,
                       FirstChargeState::None));
}

INSTANTIATE_TEST_SUITE_P(Gallery, PageOfTheTotalCharge,
                         testing::Values(std::pair<std::string, std::string>("Vip", "23600/30000"),
                                         std::pair<std::string, std::string>("ZsVip#Vip", "23600/30000"),
                                         std::pair<std::string, std::string>("ZsVip#VipChild", "118/180元"),
                                         std::pair<std::string, std::string>("DailyWelfare", "累计充值500(118/500)"),
                                         std::pair<std::string, std::string>("FreeFashion#WuHuan", "23600/1000"),
                                         std::pair<std::string, std::string>("GiftTreasure", ""),
                                         std::pair<std::string, std::string>("Investment#OweCharge", ""),
                                         std::pair<std::string, std::string>("OwnCharge", ""),
                                         std::pair<std::string, std::string>("ChargeFirst", "")),
                         [](const auto& page) { return std::regex_replace(page.param.first, std::regex("#"), "_"); });

// The growth contest's office gears and the office pages show the role at one rank, the first.
TEST_F(SampledGallery, TheGrowthContestCountsTheRankOfTheOfficePages) {
  EXPECT_EQ(DeifyData::GetLevel(), 1);
  for (const char* link : {"ActivityBrilliant2#Act5", "DeifyMain#Deify"}) {
    Prepare(link);
    EXPECT_EQ(DeifyData::GetLevel(), 1) << link;
  }
}

// The financing notice, which says the plan cannot be bought yet, asks for a VIP grade above the role's.
TEST_F(SampledGallery, TheFinancingNoticeAsksForAGradeAboveTheRoles) {
  EXPECT_LT(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE), Config(FinancingCfg).vipLevel);
}

// The daily charge page counts the day's one charge of 18元 that the mystical shop counts, within the charge total
// that the gift treasury counts.
TEST_F(SampledGallery, TheDailyChargePageCountsTheDaysCharge) {
  Prepare("Investment#DailyChange");
  EXPECT_EQ(OtherData::Instance().GetDayChargeGoldNum(), kChargedToday);
  EXPECT_EQ(ChargeRewardData::Instance().GetChargeMoney(), kChargedToday);
  EXPECT_EQ(OtherData::Instance().GetChargeGoldSum(), kChargeTotal)
      << "the charge total that the thanks page counts, the earlier days' and today's";
}

// The charge ranking shows the day's charge, 18元, where its caption says 今日充值, and ranks the role by what it
// charged over the activity, yesterday's 100元 and today's 18元: 23600 gold.
TEST_F(SampledGallery, TheChargeRankingShowsTheDaysChargeAndRanksTheSumOfTheActivity) {
  const Value record = ActRecordOn("ActivityBrilliant1#Act17", 17);
  EXPECT_EQ(OtherData::Instance().GetDayChargeGoldNum(), 3600);
  EXPECT_EQ(record["mine_num"].AsInt64(), OtherData::Instance().GetChargeGoldSum());
  EXPECT_EQ(record["mine_num"].AsInt64(), 23600);
  ViewDef("ActivityBrilliant1#Act17").Open();
  Wait(1);
  ASSERT_TRUE(ViewDef("ActivityBrilliant1#Act17").IsOpen());
  EXPECT_THAT(Texts(), testing::Contains("3600")) << "the day's charge";
  EXPECT_THAT(Texts(), testing::Contains("23600元宝")) << "the role's row in the ranking";
}

// The server opened yesterday, and the role was made, logged in and charged its 100元 then: every count of days reads
// today as the second, the server's and the role's, and the charge of earlier days stands on an earlier day. The
// investment pages count today, when it charged 18元, its second day with a charge.
TEST_F(SampledGallery, EveryCountOfDaysReadsTheSecondDayOfTheServerAndTheRole) {
  constexpr int64_t kDay = 86400;
  EXPECT_EQ(OtherData::GetOpenServerDays(), 2);
  EXPECT_EQ(OtherData::Instance().GetOpenServerTime(), DayStart(server().UnixTime()) - kDay);
  EXPECT_GT(OtherData::Instance().GetChargeGoldSum(), OtherData::Instance().GetDayChargeGoldNum())
      << "the 100元 charged before today";
  EXPECT_EQ(LoginRewardData::Instance().GetAddLoginTimes(), 2);
  EXPECT_EQ(WelfareData::Instance().GetSignInData().cur_day, 2);
  const InvestmentData& investment = InvestmentData::Instance();
  for (const char* link : {"Investment#Everyrebate", "Investment#LuxuryGifts", "Investment#Investment"}) {
    Prepare(link);
    ViewDef(link).Open();
    Wait(1);
    EXPECT_EQ(OtherData::Instance().GetDayChargeGoldNum(), 3600) << link;
    EXPECT_EQ(investment.GetLuxuryGiftsPayDay(), 2) << link;
    const auto rebates = investment.GetRebateEveryDayDataList();
    ASSERT_FALSE(rebates.empty()) << link;
    for (const RebateRow& row : rebates) EXPECT_EQ(row.charge_day, 2) << link << " day " << row.index;
    const auto logins = investment.GetInvestmentData(kLoginGroup);
    ASSERT_FALSE(logins.empty()) << link;
    for (const InvestRow& row : logins) EXPECT_EQ(row.cur_value, 2) << link << " row " << row.index;
  }
}

// A role of 2转80级 has walked the main tasks to the last, whose level it passed long ago: it waits to be handed in.
TEST_F(SampledGallery, TheMainTaskIsTheLastOfTheChainAndItIsDone) {
  const TaskInfo* task = TaskData::Instance().GetMainTaskInfo();
  ASSERT_TRUE(task);
  EXPECT_EQ(task->task_id, 23) << task->title;
  EXPECT_EQ(TaskData::GetTaskState(task), TaskState::Complete) << task->title;
}

// The turntable's score is what its tasks gave, less what its draws cost.
TEST_F(SampledGallery, TheWelfareTurntablesScoreIsWhatItsTasksGaveLessItsDraws) {
  Prepare("Investment#WelfareRotary");
  const WelfareTurnbelData& turntable = WelfareTurnbelData::Instance();
  int64_t given = 0;
  for (int task = 1; task <= 3; ++task) given += turntable.GetTaskData(task).score;
  const std::vector<int64_t>& needs = Config(WelfareTable).points;
  int64_t spent = 0;
  for (size_t draw = 0; draw < needs.size() && draw < turntable.GetRecords().size(); ++draw) spent += needs[draw];
  EXPECT_FALSE(turntable.GetRecords().empty()) << "the role's own draw is in the record";
  EXPECT_EQ(turntable.GetScore(), given - spent);
}

// The server of the pictures has never been merged: the kills of field bosses, the role's five and the other players',
// bring none of the merged servers' ultimate bosses nearer, whose page counts none towards any of them.
TEST_F(SampledGallery, TheUltimateBossesOfAServerNeverMergedCountNoKills) {
  Prepare("NewlyBossView#Merge#UltimateBoss");
  Gm("@mergekill 4");
  ViewDef("NewlyBossView#Merge#UltimateBoss").Open();
  Wait(0.5);
  ASSERT_FALSE(BossData::GetMoyuWorldBossList().empty()) << "the server tells the page of its bosses";
  for (const auto& [id, boss] : BossData::GetMoyuWorldBossList()) {
    EXPECT_EQ(boss.times, 0) << id;
    EXPECT_NE(boss.state, 1) << id;
  }
}

// The pages of the investment window count one day's kills of bosses: the turntable's task, the bounty's targets,
// the boss investment's first type and the plan's boss row. The turntable's task counts the kills that its claims
// have not used: the turntable's page claims its score once, with the kills of one need.
TEST_F(SampledGallery, TheInvestmentPagesCountTheSameBossKills) {
  Prepare("Investment#WelfareRotary");
  Prepare("Investment#BossOffer");
  const TurnbelTask& task = *Config(WelfareTable).BossPoint;
  const TurnbelTaskState left = WelfareTurnbelData::Instance().GetTaskData(2);
  const int64_t claims = left.score / task.points;
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(left.count, 0) << "the turntable offers no claim of the kills that it paid";
  const int64_t turntable = left.count + claims * task.bosscount.value_or(0);
  EXPECT_GT(turntable, 0);
  int64_t bounty = 0;
  for (const BossOfferData::Target& target : BossOfferData::GetBossTypeData(1)) bounty += target.kill_num;
  EXPECT_EQ(bounty, turntable);
  const BossInvestmentState& investment = InvestmentData::Instance().GetBossInvestment();
  ASSERT_TRUE(investment.list.contains(1));
  EXPECT_EQ(investment.list.at(1).count, turntable);
  for (const InvestRow& row : InvestmentData::Instance().GetInvestmentData(kBossGroup)) {
    EXPECT_EQ(row.cur_value, turntable) << "plan row " << row.index;
  }
}

// The activity pages that count the day's boss kills count those of the investment pages: the boss activity by
// kind, the egg's task and the two score pages' tasks; so does the diamond task chain's boss task, up to its need.
// The 18元 charged today were spent the same day, on the beads that the bag then holds: the purse is the set-up's,
// and every page that counts the day's consumption counts those 3600 diamonds, from the one record of the day's
// consumption that the server keeps: the consumption wheel, the ticket wheel's consumption tickets, the consumption
// contest, the score wheel's task and the investment window's consumption rewards. The pages that count the
// consumption of their activity's period, which began yesterday, count yesterday's 23000 with them: the consumption
// tiers and count, the rebate wheel and the consumption ranking. A press on a page before them that bought with
// diamonds, which were given back after it, spent nothing that they count.
TEST_F(SampledGallery, ThePagesOfTheDaysConsumptionCountTheCharge) {
  const auto beads = [](const RoleState& state) { return state.bag.contains(6028) ? state.bag.at(6028) : 0; };
  EXPECT_EQ(beads(StateOfTheRole()), 18) << "the day's charge went on large experience beads, which the bag holds";
  {
    const std::optional<StoreRow> bead = ShopData::GetItemPriceCfg(6028, MoneyType::Yuanbao);
    ASSERT_TRUE(bead);
    role().Add(OBJ_ATTR::ACTOR_GOLD, bead->Price().price);
    Wait(0.3);
    ShopCtrl::BuyItemFromStore(bead->id, 1, 6028);
    Wait(0.5);
    ASSERT_EQ(OtherData::Instance().GetDayConsumeGoldNum(), kChargedToday + bead->Price().price) << "the press spent";
    // The consumption count has seen it.
    Gm("@actopen 52");
    ActivityBrilliantCtrl::ActivityReq(3, 52);
    Wait(0.5);
    ASSERT_EQ(ActivityBrilliantData::GetActData(52)["mine_num"].AsInt64(),
              kSpentYesterday + kChargedToday + bead->Price().price);
    GiveBack(purse());
    Wait(0.3);
  }
  const RoleState set_up = StateOfTheRole();
  EXPECT_EQ(ActRecordOn("ActivityBrilliant1#Act28", 28)["consum_gold"].AsInt64(), kSpentYesterday + kChargedToday);
  EXPECT_EQ(StateOfTheRole().money, set_up.money) << "the page's set-up spends nothing of its own";
  EXPECT_EQ(beads(StateOfTheRole()), beads(set_up)) << "the page's set-up buys nothing of its own";
  EXPECT_EQ(OtherData::Instance().GetDayConsumeGoldNum(), kChargedToday);
  EXPECT_EQ(OtherData::Instance().GetDayConsumeDiamondNum(), kChargedToday);
  EXPECT_EQ(ActRecordOn("ActivityBrilliant1#Act52", 52)["mine_num"].AsInt64(), kSpentYesterday + kChargedToday);
  EXPECT_EQ(ActRecordOn("ActivityBrilliant1#Act27", 27)["consum_gold"].AsInt64(), kChargedToday);
  EXPECT_EQ(ActRecordOn("ActivityBrilliant3#Act46", 46)["gold_46_num"].AsInt64(), kSpentYesterday + kChargedToday);
  EXPECT_EQ(ActRecordOn("ActivityBrilliant3#Act101", 101)["consum_gold"].AsInt64(), kChargedToday);
  EXPECT_EQ(ActRecordOn("ActivityBrilliant1#Act87", 87)["mine_num"].AsInt64(), kSpentYesterday + kChargedToday);
  EXPECT_EQ(ActRecordOn("ActivityBrilliant1#Act29", 29)["consum_gold"].AsInt64(), kSpentYesterday + kChargedToday);
  EXPECT_EQ(ActRecordOn("ActivityBrilliant1#Act89", 89)["act_pay_num"].AsInt64(), kSpentYesterday + kChargedToday);
  EXPECT_EQ(ActRecordOn("ActivityBrilliant1#Act94", 94)["gold_consume"].AsInt64(), kSpentYesterday + kChargedToday);
  const Value& contest = ActRecordOn("ActivityBrilliant1#Act90", 90);
  EXPECT_EQ(contest["today_value"].AsInt64(), kChargedToday);
  // The contest places the role by that sum among the others.
  int64_t place = 1, above = std::numeric_limits<int64_t>::max();
  for (const Value& row : contest["ranking_data"].Items()) {
    EXPECT_LE(row["rank_count"].AsInt64(), above) << "the ranking runs from the most spent";
    above = row["rank_count"].AsInt64();
    if (above > kChargedToday) ++place;
  }
  EXPECT_EQ(contest["ranktoday_num"].AsInt64(), place);
  EXPECT_EQ(ActRecordOn("ActivityBrilliant1#Act57", 57)["rank_list"][size_t{1}][size_t{0}].AsInt64(), kChargedToday);
  EXPECT_EQ(OtherData::Instance().GetDayConsumeGoldNum(), kChargedToday) << "one charge, spent once";
}

// The charge pages' activities were opened with the server, yesterday, as those that the calendar runs from its first
// day: each period holds both days with a charge, those of the charge record, ends with the calendar's, and counts
// the sum and the days of both.
TEST_F(SampledGallery, TheChargePagesPeriodsHoldTheChargesThatTheyCountAndItsDays) {
  const int64_t first_day = OtherData::Instance().GetOpenServerTime();
  const auto period = [](int act) -> std::pair<int64_t, int64_t> {
    const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(act);
    return cfg ? std::pair{cfg->beg_time, cfg->end_time} : std::pair<int64_t, int64_t>{};
  };
  Prepare("ActivityBrilliant1#Act14");
  const auto [calendar_begins, calendar_ends] = period(14);
  ASSERT_EQ(calendar_begins, first_day) << "the calendar runs it from the server's first day";
  sandbox::Role* role = server().FindRole(RoleData::Instance().GetRoleName());
  ASSERT_TRUE(role);
  const int charge_days = sandbox::ChargeDays(*role);
  EXPECT_EQ(charge_days, 2) << "yesterday's 100元 and today's 18元";
  const struct {
    const char* link;
    int act;
  } kPages[] = {{"ActivityBrilliant1#Act11", 11}, {"ActivityBrilliant1#Act13", 13}, {"ActivityBrilliant2#Act16", 16},
                {"ActivityBrilliant1#Act30", 30}, {"ActivityBrilliant1#Act54", 54}, {"ActivityBrilliant2#Act69", 69},
                {"ActivityBrilliant1#Act32", 32}, {"ActivityBrilliant1#Act42", 42}, {"ActivityBrilliant2#Act59", 59},
                {"ActivityBrilliant2#Act72", 72}, {"ActivityBrilliant2#Act108", 108}};
  for (const auto& page : kPages) {
    const Value& data = ActRecordOn(page.link, page.act);
    const auto [begins, ends] = period(page.act);
    EXPECT_EQ(begins, first_day) << page.link << ": the period holds yesterday's charge";
    EXPECT_EQ(ends, calendar_ends) << page.link;
    if (page.act == 69) {
      EXPECT_EQ(data["charge_total"].AsInt64(), OtherData::Instance().GetChargeGoldSum());
    }
    if (page.act == 72) {
      EXPECT_EQ(data["charge_days"].AsInt(), charge_days);
    }
    if (page.act == 32) {
      EXPECT_EQ(data["mine_list"][size_t{0}]["day_num"].AsInt(), charge_days) << "its 3元 tier";
    }
    if (page.act == 59) {
      EXPECT_GE(data["charge_day"].AsInt(), 1) << "yesterday's 100元 reached it";
    }
  }
}

// The daily and liveness pages' kill task counts every monster that the role killed today, the bosses of the common
// set-up among them, as the boss pages count those bosses: no page reads 0 kills beside another's five.
TEST_F(SampledGallery, TheDailyPagesCountTheKillsOfTheBossPages) {
  constexpr int kKillTask = 8;
  for (const char* link : {"Activity#ShenDing", "Activity#Fabao", "Investment#BossOffer"}) {
    SCOPED_TRACE(link);
    Prepare(link);
    Wait(0.5);
    EXPECT_EQ(ShenDingData::Instance().GetTaskTimes(kKillTask), kBossesKilledToday);
    EXPECT_EQ(WelfareTurnbelData::Instance().GetTaskData(2).count, kBossesKilledToday);
  }
  int64_t bounty = 0;
  for (const BossOfferData::Target& target : BossOfferData::GetBossTypeData(1)) bounty += target.kill_num;
  EXPECT_EQ(bounty, kBossesKilledToday);
}

// The treasure-hunt window counts the ten hunts of the common set-up, and every activity page that counts hunts counts
// the same: those of their periods and the egg's and score page's tasks of the day alike. No page reads 0 hunts beside
// the window's ten.
// The world's line of the set-up is one line said at one moment: every picture beside the HUD, each chat tab's too,
// shows it with that moment, however long the walks before it ran.
TEST_F(SampledGallery, TheWorldsLineStandsWithTheMomentItWasSaidOnEveryPicture) {
  const auto stamps = [] {
    std::vector<int64_t> times;
    for (const CHANNEL_TYPE channel : {CHANNEL_TYPE::WORLD, CHANNEL_TYPE::ALL}) {
      const ChatChannel* list = ChatData::Instance().GetChannel(channel);
      if (!list) continue;
      for (const ChatMsgPtr& line : list->msg_list) {
        if (line->content == kTheWorldsLine) times.push_back(line->recv_time);
      }
    }
    return times;
  };
  const std::vector<int64_t> said = stamps();
  ASSERT_EQ(said.size(), 2u) << "once on the world channel and once among all";
  EXPECT_EQ(said[0], said[1]);
  Walk("RewardBar", [] { UiInstanceMgr::Instance().OpenRewardBar(2); }, false);
  Wait(20);
  Walk("TimedBars", [this] { Keep<GatherBar>().Open(); }, false);
  EXPECT_EQ(stamps(), said) << "said again for a picture";
  const std::string shown = FormatDate("%Y-%m-%d  %H:%M:%S", said[0]);
  EXPECT_THAT(ShownTexts(*HandleRenderUnit().GetUiNode()), testing::Contains(testing::HasSubstr(shown.substr(11))))
      << "the chat strip beside the HUD";
  ForgetTheChat();
  EXPECT_EQ(stamps(), said) << "the chat tabs' walks keep it";
  // And every other line of the set-up, the system's word of the gold bags given among them, on its own tab too.
  ASSERT_GT(setup_lines_.size(), 1u) << "the set-up's lines besides the world's";
  EXPECT_THAT(setup_lines_, testing::Contains(testing::Pointee(testing::Field(
                                &ChatMsgInfo::content, testing::HasSubstr("金币袋")))));
  EXPECT_THAT(SetUpLinesMissing(), testing::IsEmpty());
}

TEST_F(SampledGallery, TheActivityPagesCountTheHuntsOfTheTreasureHuntWindow) {
  Prepare("Explore#Xunbao");
  Wait(0.5);
  const ExploreData& explore = ExploreData::Instance();
  EXPECT_EQ(explore.GetNewXunBaoTimes(), kHuntsMadeToday) << "今日寻宝次数";
  const int64_t hunts = explore.GetXunBaoData().own_all_num;
  EXPECT_EQ(hunts, kHuntsMadeToday);
  EXPECT_EQ(explore.GetXBStorageList().size(), static_cast<size_t>(kHuntsMadeToday)) << "the finds";
  Prepare("Explore#RareTreasure");
  Wait(0.5);
  EXPECT_EQ(ExploreData::Instance().GetRareTreasureData().explore_times, hunts) << "当前寻宝次数";
  EXPECT_EQ(ActRecordOn("ActivityBrilliant4#Act86", 86)["xunbao_num"].AsInt64(), hunts);
  EXPECT_EQ(ActRecordOn("ActivityBrilliant4#Act15", 15)["baozan_num"].AsInt64(), hunts);
  EXPECT_EQ(ActRecordOn("ActivityBrilliant4#Act6", 6)["spare_xb_num"].AsInt64(), hunts) << "no super draw made";
  EXPECT_EQ(ActRecordOn("ActivityBrilliant4#Act74", 74)["spare_szxb_num"].AsInt64(), hunts) << "no set redeemed";
  EXPECT_EQ(ActRecordOn("ActivityBrilliant1#Act85", 85)["tsmb_list"]["xunbao_time"].AsInt64(), hunts);
  EXPECT_EQ(ActRecordOn("ActivityBrilliant3#Act35", 35)["task_list"][size_t{1}]["task_mine"].AsInt64(),
            std::min<int64_t>(5 * hunts, 50))
      << "five a hunt, fifty at most";
  EXPECT_EQ(ActRecordOn("ActivityBrilliant3#Act49", 49)["rank_list"]["8"][size_t{0}].AsInt64(), hunts);
}

TEST_F(SampledGallery, TheActivityPagesCountTheDaysBossKillsAsTheInvestmentPages) {
  Prepare("Investment#BossOffer");
  const int64_t kills = WelfareTurnbelData::Instance().GetTaskData(2).count;
  ASSERT_GT(kills, 0);
  // Each page as its walk opens it.
  const Value& by_kind = ActRecordOn("ActivityBrilliant4#Act36", 36)["boss_list"];
  EXPECT_EQ(by_kind[size_t{0}]["kill_num"].AsInt64() + by_kind[size_t{1}]["kill_num"].AsInt64(), kills);
  EXPECT_GT(by_kind[size_t{1}]["kill_num"].AsInt64(), 0) << "some on the rebirth maps";
  EXPECT_EQ(ActRecordOn("ActivityBrilliant3#Act35", 35)["task_list"][size_t{0}]["task_mine"].AsInt64(), 10 * kills)
      << "ten a kill";
  EXPECT_EQ(ActRecordOn("ActivityBrilliant3#Act49", 49)["rank_list"]["4"][size_t{0}].AsInt64(), kills);
  EXPECT_EQ(ActRecordOn("ActivityBrilliant1#Act57", 57)["rank_list"][size_t{3}][size_t{0}].AsInt64(), kills);
  Prepare("ZsTaskView");
  Wait(0.5);
  const std::vector<ZsTaskRow> chain = ZsTaskData::GetNowTaskData();
  const auto boss = std::ranges::find(chain, std::string("击杀BOSS"), &ZsTaskRow::task_title);
  ASSERT_NE(boss, chain.end());
  EXPECT_EQ(boss->com_time, std::min<int64_t>(kills, boss->all_time)) << "the diamond task's kills, up to its need";
}

// The role charged yesterday and today, so the daily rebate's first two days wait to be taken, as do rewards of
// other pages of the investment window (the boss bounties killed out among them): each of their tabs carries its red
// dot where the strip of tabs shows it.
TEST_F(SampledGallery, TheInvestmentTabsOfRewardsToTakeShowTheirRedDots) {
  Prepare("Investment#Everyrebate");
  ViewDef("Investment#Everyrebate").Open();
  Wait(1);
  ASSERT_TRUE(ViewDef("Investment#Everyrebate").IsOpen());
  const auto rows = InvestmentData::Instance().GetRebateEveryDayDataList();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0].btn_state, 0) << "day 1 claimable";
  EXPECT_EQ(rows[1].btn_state, 0) << "day 2 claimable";
  const auto bounties = BossOfferData::GetTabList();
  EXPECT_TRUE(std::ranges::any_of(bounties, &BossOfferData::Tab::is_remind)) << "a bounty killed out, not taken";
  EXPECT_TRUE(ViewDef("Investment#BossOffer").HasRemind()) << "its tab shows what its page shows";
  const NodePtr strip = Find("scroll_tabbar");
  ASSERT_TRUE(strip);
  const Rect shown = strip->getWorldBoundingBox();
  int dotted = 0;
  for (const char* link : {"Investment#Investment", "Investment#Xiaofei", "Investment#DailyChange",
                           "Investment#EveryDayWelfare", "Investment#Everyrebate", "Investment#LuxuryGifts",
                           "Investment#OweCharge", "Investment#BossInvestment", "Investment#BossOffer",
                           "Investment#Infinite"}) {
    const ViewNode& page = ViewDef(link);
    const NodePtr dot = Find("tab_" + std::string(page.Key()) + "/remind_img");
    const bool lit = dot && dot->isVisible();
    EXPECT_EQ(lit, page.HasRemind()) << link;
    if (!lit) continue;
    ++dotted;
    EXPECT_TRUE(shown.Contains(dot->getWorldBoundingBox().Center())) << link << "'s dot lies where the strip clips it";
  }
  EXPECT_TRUE(ViewDef("Investment#Everyrebate").HasRemind());
  EXPECT_GE(dotted, 2);
}

INSTANTIATE_TEST_SUITE_P(Gallery, GalleryOfViews, testing::ValuesIn(FeatureNames()),
                         [](const auto& feature) { return feature.param; });

}  // namespace
}  // namespace tavo

