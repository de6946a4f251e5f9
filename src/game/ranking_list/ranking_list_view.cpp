// The ranking window and its page.
#include "game/ranking_list/ranking_list_view.h"

#include "engine/widgets/x_image.h"
#include "engine/widgets/x_text.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/ranking_list/ranking_list_ctrl.h"
#include "game/ranking_list/ranking_list_strings.h"
#include "game/role/role_data.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/avatar_manager.h"

namespace tavo {
namespace {

// Index i is tab i + 1. The order has to match GetSendRankingListType and the value headers in
// Language::RankingList::Name, as all three are read with the same tab number.
constexpr const char* kTabs[] = {"RankingList#Rank", "RankingList#GodWing", "RankingList#Trial",
                                 "RankingList#ZhanChong"};

// An unknown tab falls back to the level ranking, so callers always have a type to ask for.
int TypeOf(int tab) { return RankingListData::GetSendRankingListType(tab).value_or(RankingListData::warriorlv); }

// Places 4, 5 and 6 stand out.
Color3B PlaceColor(int position) {
  switch (position) {
    case 1: return COLOR3B::ORANGE;
    case 2: return COLOR3B::PURPLE;
    case 3: return COLOR3B::BLUE;
    default: return COLOR3B::WHITE;
  }
}

std::string GuildText(const std::string& guild) { return guild.empty() ? Language::Common::Wu : guild; }

// Draws one row below the first three, which have their own display at the top of the page.
class RankingRender : public Render<RankingRow> {
  void OnFlush(const RankingRow& row) override {
    const int position = GetIndex() + 1;
    const Color3B color = PlaceColor(position);
    // The list begins at place 4, so index 0 is position 1 and shows 4. The place is counted from
    // the index, not read from the row, which holds because ListRows returns rows without gaps.
    SetText("txt_ranking", std::to_string(position + 3), color);
    SetText("lbl_rankinglistplayer_name", row.role_name, color);
    SetText("text_guild", GuildText(row.society_name), color);
    SetText("txt_count", RankingListData::ValueText(row.rankinglist_type, row.ranking_value, row.circle), color);
    // Greys every second row to tell neighbours apart.
    Get("img9_bg")->setGrey(GetIndex() % 2 == 1);
  }
  void OnClick() override {
    if (GetData()) RankingListPage::OpenRoleMenu(*GetData());
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

// --- The window

struct RankingListView::Ui {
  Tabbar tabbar;
};

RankingListView::RankingListView() : BaseView(ViewDef("RankingList")) {
  UseCommonFrame(ResPath::GetWord("word_ranking"));
  SetModal(true);
  SetBackRenderTexture(true);
  texture_path_list_ = {ResPath::GetRankingList.Atlas()};
}

RankingListView::~RankingListView() = default;

void RankingListView::LoadCallBack() {
  std::vector<std::string> titles;
  for (const char* tab : kTabs) titles.push_back(ViewDef(tab).name);
  // The bar reports positions from 0 and the page counts tabs from 1, hence the + 1 here and the -
  // 1 in ShowIndexCallBack.
  ui_->tabbar.CreateWithNameList(
      GetRootNode(), {60, 660}, titles, [this](int position) { page_.SelectTabCallback(position + 1); },
      {.is_vertical = true, .path = ResPath::GetCommon("toggle_121"), .font_size = 22, .space_interval = 8});
  // Named as the frame names its tabs, "tab_" and the page's key.
  for (int position = 0; position < ui_->tabbar.GetCount(); ++position) {
    if (const auto toggle = ui_->tabbar.GetToggle(position))
      toggle->setName("tab_" + std::string(ViewDef(kTabs[position]).Key()));
  }
}

// The bar starts on the page definition shown, without running its callback.
void RankingListView::ShowIndexCallBack(int) { ui_->tabbar.ChangeToIndex(RankingListPage::OpenTab() - 1); }

void RankingListView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void RankingListView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- The page

struct RankingListPage::Ui {
  GridScroll2<RankingRender> list;
  std::vector<std::shared_ptr<XImage>> role_list;
  // Avatar updates may still be pending when the page goes. They are cancelled while the images
  // exist, so none is left to work on a picture that has been released.
  ~Ui() {
    for (const auto& image : role_list) AvatarManager::CancelUpdateAvatar(*image);
  }
};

// One page object serves all four tabs: the first definition goes to the base class and the loop
// adds the other three. A new entry in kTabs needs the bound of 4 raised here and in OpenTab.
RankingListPage::RankingListPage() : SubView2(ViewDef(kTabs[0])) {
  for (int tab = 1; tab < 4; ++tab) AddViewDef(ViewDef(kTabs[tab]));
  config_tab_ = {{"rankinglist_ui_cfg", 1}};
}

// Collects places from 4 up and stops at the first missing place or zero value. With 4, 5 and 7
// stored the result is 4 and 5; keeping 7 would show it as place 6, since the rows are numbered by
// index.
std::vector<RankingRow> RankingListPage::ListRows(int type) {
  std::vector<RankingRow> rows;
  const std::map<int, RankingRow>* stored = RankingListData::Instance().GetRankingListData(type);
  if (!stored) return rows;
  for (int place = 4;; ++place) {
    const auto found = stored->find(place);
    if (found == stored->end() || found->second.ranking_value == 0) break;
    rows.push_back(found->second);
  }
  return rows;
}

void RankingListPage::OpenRoleMenu(const RankingRow& row) {
  // Roles that are gone have no name or id to act on, and the player gets no menu on their own
  // row. That last test goes by name.
  if (row.role_name.empty() || row.role_id == 0 || row.role_name == RoleData::Instance().GetRoleName()) return;
  UiInstanceMgr::Instance().OpenCustomMenu(
      {MenuItem(MenuIndex::Browse), MenuItem(MenuIndex::PrivateChat), MenuItem(MenuIndex::AddFriend),
       MenuItem(MenuIndex::InviteToTeam), MenuItem(MenuIndex::ApplyToTeam)},
      MenuTarget{.name = row.role_name,
                 .role_id = row.role_id,
                 .role_profession = row.role_profession,
                 .sex = row.sex,
                 .society_name = row.society_name,
                 .rankinglist_type = row.rankinglist_type,
                 .ranking_value = row.ranking_value});
}

// Asks the view definitions which tab is open rather than using current_index_, so the window can
// place its bar without reaching into the page. With none open it answers tab 1.
int RankingListPage::OpenTab() {
  for (int tab = 1; tab <= 4; ++tab) {
    if (ViewDef(kTabs[tab - 1]).IsOpen()) return tab;
  }
  return 1;
}

void RankingListPage::LoadCallBack() {
  ui_->list.Create(Ph("ph_ranking_list"), {.row = Ph("ph_rankinglist_item").record, .line_dis = 0, .zorder = 99});
  // The three portraits are created in code at their placeholders. They are pushed in order of
  // place, so role_list[place - 1] is the portrait of that place.
  for (int place = 1; place <= 3; ++place) {
    const std::string n = std::to_string(place);
    auto image = XUI::CreateImageView(Ph("ph_role_display" + n).Position());
    image->setName("img_role_" + n);
    Ph("ph_role_display" + n).parent->addChild(image, 100);
    ui_->role_list.push_back(image);
    // Captures the place, not a row, because the role standing there changes with tab and reply.
    OnClick("layout_display_role_" + n, [this, place] { OnClickRoleTipsHandler(place); });
    for (const char* text : {"txt_role_name_", "text_guild", "text_level"}) Get<XText>(text + n)->enableOutline();
  }
  // No handler is given, so either ranking reply runs OnFlush.
  AddEvent(RankingListData::Instance(), RankingListData::RANKING_CHANGE);
}

void RankingListPage::ShowIndexCallBack(int) {
  current_index_ = OpenTab();
  const int type = TypeOf(current_index_);
  // The list request may be dropped by the 5 s limit, while the request for the own place is not
  // limited. The Flush below draws the stored rows at once, without waiting for either.
  RankingListCtrl::SendRankingListReq(type);
  RankingListCtrl::SendMyRankingListDataReq(type);
  Flush();
}

void RankingListPage::SelectTabCallback(int tab) {
  // Both the type lookup and the header array are indexed by tab, so a number outside 1 to 4 stops
  // here.
  if (tab < 1 || tab > static_cast<int>(std::size(kTabs))) return;
  current_index_ = tab;
  const int type = TypeOf(current_index_);
  RankingListCtrl::SendMyRankingListDataReq(type);
  RankingListCtrl::SendRankingListReq(type);
  // A tab can be chosen before the page has its nodes. The tab is stored and the requests go out
  // all the same, and drawing is left to the later show.
  if (!IsLoaded()) return;
  // Draws rows and portraits from what is stored. The header and the own place follow when the
  // reply to the own-place request raises the event and OnFlush runs.
  FlushRanking();
  FlushRoleDisplay();
  SetShown("line_1", false);
}

void RankingListPage::OnFlush(const FlushParams&) {
  SetText("txt_zhanli_type", Language::RankingList::Name[current_index_]);
  const std::optional<int> mine = RankingListData::Instance().GetMyData();
  // No reply yet and a place of 0 both count as not ranked: the number and its title give way to
  // the picture.
  const bool ranked = mine.value_or(0) != 0;
  SetText("txt_my_ranking", ranked ? std::to_string(*mine) : "");
  SetShown("lbl_my_ranking_title", ranked);
  SetShown("img_text", !ranked);
  SetShown("line_1", false);
  FlushRanking();
  FlushRoleDisplay();
}

void RankingListPage::FlushRanking() {
  ui_->list.SetDataList(ListRows(TypeOf(current_index_)));
  // The rows may belong to another ranking now, so the old scroll position and selection are
  // dropped.
  ui_->list.JumpToTop();
  ui_->list.CancleSelect();
}

void RankingListPage::FlushRoleDisplay() {
  const int type = TypeOf(current_index_);
  const std::vector<RankingRow> top = RankingListData::GetTopThreeNameAll(type);
  for (int place = 1; place <= 3; ++place) {
    const std::string n = std::to_string(place);
    XImage& image = *ui_->role_list[place - 1];
    // Null when the list is too short or the role id is 0. With places 1 and 3 filled, place 2 is
    // an empty row with id 0 and is hidden like a missing one.
    const RankingRow* row = place <= std::ssize(top) && top[place - 1].role_id ? &top[place - 1] : nullptr;
    image.setVisible(row != nullptr);
    if (!row) {
      // The texts are nodes apart from the image, so hiding the image would leave the former
      // role's name, guild and value standing.
      for (const char* text : {"txt_role_name_", "text_guild", "text_level"}) SetText(text + n, "");
      continue;
    }
    // Cancels the former role's update first, so that a late picture cannot replace the new one.
    AvatarManager::CancelUpdateAvatar(image);
    AvatarManager::Instance().UpdateAvatarImg(image, row->role_id, row->role_profession, true, false, row->sex);
    SetText("txt_role_name_" + n, row->role_name);
    SetText("text_guild" + n, Language::RankingList::Guild + GuildText(row->society_name));
    // Joins the tab's header and the value, as in "等级:2转85级".
    SetText("text_level" + n, std::string(Language::RankingList::Name[current_index_]) + ":" +
                                  RankingListData::ValueText(type, row->ranking_value, row->circle));
  }
}

void RankingListPage::OnClickRoleTipsHandler(int place) {
  // Looked up again on the click, so the menu opens on the role stored now. An unfilled place or a
  // nameless row does nothing.
  const std::vector<RankingRow> top = RankingListData::GetTopThreeNameAll(TypeOf(current_index_));
  if (place > std::ssize(top) || top[place - 1].role_name.empty()) return;
  OpenRoleMenu(top[place - 1]);
}

}  // namespace tavo
