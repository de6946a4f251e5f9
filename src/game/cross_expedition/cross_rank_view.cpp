// The rank pages of the merit tab: the week ranking, the segment rewards and the rank rewards.
#include "base/format.h"
#include "base/lookup.h"
#include "base/saturate.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/browse/browse_ctrl.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/cross_expedition/cross_expedition_strings.h"
#include "game/cross_expedition/cross_expedition_views.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/side_tabs.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/avatar_manager.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_7_browse.h"

namespace tavo {
namespace {

namespace Text = Language::CrossExpedition;

// The order is the order of the side tabs, and the pages below pick their link by position: 0 for
// the ranking, 1 for the segment rewards, 2 for the rank rewards. Moving an entry would put a page
// under another's link.
constexpr const char* kRankTabs[] = {"CrossExpedition#FightMerit#Rank#JingjiRank",
                                     "CrossExpedition#FightMerit#Rank#DuanweiRank",
                                     "CrossExpedition#FightMerit#Rank#RankReward"};

// The segment index counts from 1, hence the step back. A score below the first segment finds no
// row and gives the text for no segment, where the arena page would show the first segment's name.
std::string SegmentName(int score) {
  const auto* segment = FindAt(CrossExpeditionData::GetSegments(), CrossExpeditionData::GetSegmentIndex(score) - 1);
  return segment ? segment->name : Text::NoSegment;
}

Color3B PlaceColor(int place) {
  switch (place) {
    case 1: return Str2C3b("df953e");
    case 2: return Str2C3b("ed10e0");
    case 3: return Str2C3b("34b7dd");
    default: return COLOR3B::WHITE;
  }
}

// The place comes from the position in the list and not from the entry's own rank, which the three
// displays beside the list use.
struct RankRow {
  int place = 0;  // in the list, from 1
  WeekRankEntry entry;
};

class RankRender : public Render<RankRow> {
  void OnFlush(const RankRow& row) override {
    const Color3B color = PlaceColor(row.place);
    // The first three places show a picture in place of the number. Second place gets
    // img_rankinglist_2 and an empty label; fourth place hides the picture and prints 4.
    const bool medal = row.place <= 3;
    SetShown("img_medal", medal);
    if (medal) SetImage("img_medal", ResPath::GetRankingList("img_rankinglist_" + std::to_string(row.place)));
    SetText("lbl_rank", medal ? "" : std::to_string(row.place), color);
    SetText("lbl_name", row.entry.role_name, color);
    SetText("lbl_score", std::to_string(row.entry.per_score), color);
    SetText("lbl_segment", SegmentName(row.entry.per_score), color);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// An entry of the reward grids: its line and its awards.
struct RewardEntry {
  std::string markup;
  std::string listed;  // the rank rewards' score line
  std::vector<Award> awards;
};

class RewardRender : public Render<RewardEntry> {
  void CreateChildCallBack() override { cells_.Create(Ph("ph_awards"), {.interval = 8}); }
  void OnFlush(const RewardEntry& entry) override {
    SetRichText("rich_title", entry.markup, 20, COLOR3B::GOLD);
    // Segment rewards leave this text empty, which blanks the label; the rank rewards fill it.
    SetText("lbl_1", entry.listed, COLOR3B::GOLD);
    cells_.SetAwards(entry.awards);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  CellList<BaseCell> cells_;
};

// Positions count from 1 and the first four have colours of their own. Any other value, 0 and
// below included, takes the common colour, so the table is never read outside its bounds.
const char* RankRewardColor(int position) {
  static constexpr const char* kColors[] = {"ffff00", "ff00ff", "00aaff", "00ff00"};
  return position >= 1 && position <= 4 ? kColors[position - 1] : "ffff7f";
}

}  // namespace

// --- The container

struct CrossRankView::Ui {
  SideTabs tabs;
};

// The three pages behind the side tabs. The two reward pages are one class, told apart by their
// kind, and each link has to match its kind.
struct CrossRankView::Tabs {
  JingjiRankView ranking;
  CrossRewardGridView segments{CrossRewardGridView::Kind::Segments, kRankTabs[1]};
  CrossRewardGridView rewards{CrossRewardGridView::Kind::Ranks, kRankTabs[2]};
};

CrossRankView::CrossRankView() : SubView(ViewDef("CrossExpedition#FightMerit#Rank")) {
  config_tab_ = {{"cross_expedition_ui_cfg", 1}};
  texture_path_list_ = {"res/xui/cross_expedition.png"};
  // The pages are created with the container and not at its load, so they exist before the tab bar
  // is built.
  tabs_ = std::make_unique<Tabs>();
}

CrossRankView::~CrossRankView() = default;

void CrossRankView::LoadCallBack() {
  std::vector<ViewNode*> pages;
  // The tab bar receives the same ViewDefs that the pages were constructed with, which is how a
  // tab and its page belong together.
  for (const char* link : kRankTabs) pages.push_back(&ViewDef(link));
  ui_->tabs.Create(Get<XScrollView>("scroll_tabbar"), pages,
                   {.interval = 8, .path = ResPath::GetCommon("toggle_120"), .font_size = 22,
                    // The cross server keeps no red dots.
                    .red_dots = !IS_ON_CROSSSERVER});
}

void CrossRankView::ShowIndexCallBack(int) { Flush(); }

// The selected tab is derived from the page that is open, not stored. If more than one were open,
// the last in the list would win; if none is, the selection is passed on empty.
void CrossRankView::OnFlush(const FlushParams&) {
  std::optional<std::string_view> open;
  for (const char* link : kRankTabs) {
    if (ViewDef(link).IsOpen()) open = ViewDef(link).Key();
  }
  ui_->tabs.FlushVisible();
  ui_->tabs.Select(open);
  ui_->tabs.FlushRedDots();
}

// --- The ranking

struct JingjiRankView::Ui {
  ListView<RankRender> list;
};

JingjiRankView::JingjiRankView() : SubView(ViewDef(kRankTabs[0])) {
  config_tab_ = {{"cross_expedition_ui_cfg", 4}};
  // The second texture is listed for the medal pictures that RankRender takes through
  // GetRankingList.
  texture_path_list_ = {"res/xui/cross_expedition.png", "res/xui/rankinglist.png"};
}

JingjiRankView::~JingjiRankView() = default;

void JingjiRankView::LoadCallBack() {
  ui_->list.Create(Ph("ph_list"), {.row = Ph("ph_item").record, .interval = 2});
  AddEvent(CrossExpeditionData::Instance(), CrossExpeditionData::WEEK_CHANGE_DATA, [this] { Flush(); });
}

// Draws the list by position, then the player's own place, then three displays looked up by rank.
// The names and scores come from the week data at once; the portraits need a query for each role
// and follow later.
void JingjiRankView::OnFlush(const FlushParams&) {
  const auto& week = CrossExpeditionData::GetWeekData();
  std::vector<RankRow> rows;
  // Each row copies its entry, so the list does not depend on the shared week data staying as it
  // is.
  for (size_t i = 0; i < week.size(); ++i) rows.push_back({.place = static_cast<int>(i) + 1, .entry = week[i]});
  ui_->list.SetDataList(std::move(rows));
  ui_->list.JumpToTop();

  const int mine = CrossExpeditionData::GetMyRank();
  // Places count from 1, so 0 or less means that the player is not in the ranking.
  if (mine > 0) {
    SetText("txt_my_ranking", Format(Text::MyPlace, mine), COLOR3B::GREEN);
  } else {
    SetText("txt_my_ranking", Text::Unranked, COLOR3B::RED);
  }

  for (int place = 1; place <= 3; ++place) {
    const std::string holder = "layout_role_" + std::to_string(place);
    // Looked up by the entry's rank, so a gap or another order in the data cannot put a role on
    // the wrong display.
    const auto found = std::ranges::find_if(week, [place](const WeekRankEntry& entry) { return entry.rank == place; });
    const auto portrait = FindNode<XImage>(holder + "/img_role");
    // With no holder the display is emptied by hand; otherwise the role of an earlier flush would
    // stay there.
    if (found == week.end()) {
      if (portrait) portrait->setVisible(false);
      for (const char* label : {"/lbl_1", "/lbl_2", "/lbl_3"}) SetText(holder + label, "");
      continue;
    }
    if (portrait) portrait->setVisible(true);
    SetText(holder + "/lbl_1", found->role_name);
    SetText(holder + "/lbl_2", SegmentName(found->per_score));
    SetText(holder + "/lbl_3", std::to_string(found->per_score));
    // The answer comes later, perhaps after the page has closed, hence the check inside. The role
    // id is copied because found points into week data that may have been replaced by then.
    BrowseCtrl::BrowRoleInfo(
        found->role_name, found->role_id,
        [this, place, role_id = found->role_id](const SCOutlineRoleEquipList& info) {
          if (IsOpen() && IsLoaded()) ShowPortrait(place, role_id, info);
        },
        nullptr);
  }
}

void JingjiRankView::ShowPortrait(int place, uint32_t role_id, const SCOutlineRoleEquipList& info) {
  const auto portrait = FindNode<XImage>("layout_role_" + std::to_string(place) + "/img_role");
  // Without a portrait node or role data the picture is left as it was.
  if (!portrait || !info.vo) return;
  // Takes the first entry with the wanted index, or the fallback if the role's data has none: 1
  // for the profession and 0 for the sex.
  const auto attr = [&](OBJ_ATTR index, int fallback) {
    for (const AttrEntry& entry : info.vo->attrs) {
      if (entry.index == index) return SatCast<int>(entry.value);
    }
    return fallback;
  };
  // The display of a place shows the role that holds it, whatever its position in the list.
  AvatarManager::Instance().UpdateAvatarImg(*portrait, role_id, attr(OBJ_ATTR::ACTOR_PROF, 1), true, false,
                                            attr(OBJ_ATTR::ACTOR_SEX, 0));
}

// --- The segment and rank rewards

struct CrossRewardGridView::Ui {
  GridScroll2<RewardRender> grid;
};

CrossRewardGridView::CrossRewardGridView(Kind kind, const char* link) : SubView(ViewDef(link)), kind_(kind) {
  config_tab_ = {{"cross_expedition_ui_cfg", 5}};
  texture_path_list_ = {"res/xui/cross_expedition.png"};
}

CrossRewardGridView::~CrossRewardGridView() = default;

void CrossRewardGridView::LoadCallBack() {
  ui_->grid.Create(Ph("ph_list"), {.row = Ph("ph_item").record, .line_count = 2});
  // The segment page prints the player's week score and must follow it. The rank rewards come from
  // the config alone and need no event.
  if (kind_ == Kind::Segments) {
    AddEvent(CrossExpeditionData::Instance(), CrossExpeditionData::WEEK_CHANGE_DATA, [this] { Flush(); });
  }
}

// Builds the entries anew from the data or the config at each flush and goes back to the top, so a
// change of the week data also resets the scroll position.
void CrossRewardGridView::OnFlush(const FlushParams&) {
  std::vector<RewardEntry> entries;
  if (kind_ == Kind::Segments) {
    const int score = CrossExpeditionData::GetMyWeekScore();
    for (const BattlefieldConfig::Segment& segment : CrossExpeditionData::GetSegments()) {
      // The colour tells whether the segment is reached. With a score of 150, a segment that
      // starts at 100 is green and reads 150 of 100; one that starts at 200 is red.
      entries.push_back({.markup = Format(Text::SegmentReached, segment.name,
                                          score >= segment.Low() ? "55ff00" : "ff0000", score, segment.Low()),
                         .awards = segment.awards});
    }
  } else if (FindConfig(BattlefieldCfg)) {
    // Read only after FindConfig has found the table; without it the entries stay empty and the
    // grid is cleared.
    const auto& rows = Config(BattlefieldCfg).weekRankMail.weekRank.ranksawards;
    for (size_t i = 0; i < rows.size(); ++i) {
      entries.push_back({.markup = Format(Text::RankReward, RankRewardColor(static_cast<int>(i) + 1), rows[i].title),
                         .listed = Format(Text::ListedAt, rows[i].scroe),
                         .awards = rows[i].awards});
    }
  }
  ui_->grid.SetDataList(std::move(entries));
  ui_->grid.JumpToTop();
}

}  // namespace tavo
