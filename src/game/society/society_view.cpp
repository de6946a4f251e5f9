// The society window, its relation page, and the search, request and trace views.
#include <algorithm>

#include "base/format.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_image.h"
#include "game/common/chat_pane.h"
#include "game/common/color.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/society/society_ctrl.h"
#include "game/society/society_strings.h"
#include "game/society/society_views.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/accordion.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/avatar_manager.h"

namespace tavo {
namespace {

using enum MenuIndex;
using enum SOCIETY_RELATION_TYPE;

constexpr ResPath::Folder kSociety{"society"};
const std::string kAtlas = kSociety.Atlas();

std::vector<MenuItem> Items(const std::vector<MenuIndex>& indexes) { return {indexes.begin(), indexes.end()}; }

// The portrait in a holder node, made once and kept by its row.
class Portrait {
 public:
  // Can be called again and again as the row takes other players; the image is made on the first
  // call only.
  void Show(Node& holder, uint32_t role_id, int prof, int sex, bool grey) {
    if (!image_) {
      image_ = XUI::CreateImageView({holder.getContentSize().width / 2, holder.getContentSize().height / 2});
      holder.addChild(image_);
    }
    // A row is reused, so an update still running for the previous player is cancelled before the
    // new one is asked for.
    AvatarManager::CancelUpdateAvatar(*image_);
    AvatarManager::Instance().UpdateAvatarImg(*image_, role_id, prof, true, grey, sex);
    image_->setScale(sex == 1 ? 0.7f : 1.0f);
    image_->setVisible(true);
  }
  void Hide() {
    if (image_) image_->setVisible(false);
  }
  // The manager was given a reference to the image, so a pending update is cancelled before this
  // row lets go of it.
  ~Portrait() {
    if (image_) AvatarManager::CancelUpdateAvatar(*image_);
  }

 private:
  // Empty until the first Show, hence the tests in Hide and the destructor.
  std::shared_ptr<XImage> image_;
};

// --- The relation page's rows: group headers and members alike.

class AccordionWildBossRender : public AccordionItemRender<RelationRow> {
 public:
  // Headers and members share this class but not their layout, so each node is looked for before
  // it is used.
  void CreateChildCallBack() override {
    if (FindNode("cell_img")) OnClick("cell_img", [this] { OnClickInfo(); });
  }
  void OnFlush(const RelationRow& row) override {
    // The name label goes by either of these two names, depending on the layout; whichever exists
    // is filled.
    for (const char* name : {"text_name1", "lbl_name"}) {
      if (FindNode(name)) SetText(name, row.name);
    }
    // A header has neither circle nor level, so this is skipped for it. Members carry both.
    if (row.role_circle && row.role_level && FindNode("text_level1")) {
      SetText("text_level1", SocietyFriendPage::LevelText(*row.role_circle, *row.role_level));
    }
    // The portrait turns grey when the member is offline.
    if (row.role_id && FindNode("layout_role_display")) {
      portrait_.Show(*Get("layout_role_display"), *row.role_id, row.role_profession, row.sex,
                     row.is_online == SOCIETY_OFFLINE);
    }
  }
  void OnSelectChange(bool selected) override {
    if (FindNode("img_rototation")) Get("img_rototation")->setRotation(selected ? -180 : 0);
  }

 private:
  // Does nothing for a header, which has no role and no relation type. The menu target carries the
  // type along, unlike the targets that TargetOf builds.
  void OnClickInfo() const {
    const std::optional<RelationRow>& row = GetData();
    if (!row || !row->role_id || !row->type) return;
    UiInstanceMgr::Instance().OpenCustomMenu(Items(SocietyFriendPage::MemberMenu(*row)),
                                             MenuTarget{.name = row->name,
                                                        .role_id = *row->role_id,
                                                        .role_profession = row->role_profession,
                                                        .sex = row->sex,
                                                        .society_name = row->society_name,
                                                        .type = row->type});
  }

  Portrait portrait_;
};

// --- The search and request rows

template <class Record>
class PlayerRowRender : public Render<Record> {
 public:
  using Render<Record>::Render;

 protected:
  // Fills the parts that the search and request rows have in common. Without a circle the level
  // text is left empty, and the portrait is never grey here.
  void FlushPlayer(const std::string& name, std::optional<int> circle, int level, uint32_t role_id, int prof, int sex,
                   const std::string& button) {
    // The base class depends on the template argument, so its members are found only through
    // this->.
    this->SetShown(button, true);
    this->SetText("lbl_name", name);
    this->SetText("lbl_level", circle ? SocietyFriendPage::LevelText(*circle, level) : "");
    portrait_.Show(*this->Get("ph_role_display"), role_id, prof, sex, false);
  }
  // Clears a row that has no record, so that nothing of the player it showed before remains:
  // texts, button, portrait and selection.
  void FlushNone(const std::string& button) {
    this->SetText("lbl_name", "");
    this->SetText("lbl_level", "");
    this->SetShown(button, false);
    portrait_.Hide();
    this->SetSelect(false);
  }
  void OnFlushEmpty() override { FlushNone(Button()); }
  // Names the row's one action button, which is shown with a record and hidden without one.
  virtual std::string Button() const = 0;
  // The frame is as large as the row and is added at order 50, above children of lower order.
  NodePtr CreateSelectEffect() override {
    const Size size = this->GetView()->getContentSize();
    return this->GetView()->addChild(XUI::CreateImageViewScale9(size.Center(), size, ResPath::GetCommon("img9_109")),
                                     50);
  }

  Portrait portrait_;
};

// Leaves the relation type unset, as neither a search result nor a request says which list the
// role is in.
MenuTarget TargetOf(uint32_t role_id, const std::string& name, int prof, int sex, const std::string& guild) {
  return {.name = name, .role_id = role_id, .role_profession = prof, .sex = sex, .society_name = guild};
}

class InfoListItemApply : public PlayerRowRender<FriendRequest> {
  void CreateChildCallBack() override {
    // The handlers are set once per row and read GetData() at the tap, so they act on the record
    // the row shows at that moment. The request is not removed here; it leaves the list when the
    // server reports the addition.
    OnClick("btn_agree", [this] {
      if (GetData()) SocietyCtrl::ReplyOppsiteAddAsk(SOCIETY_IS_AGREE_FRIEND::YES, FRIEND, GetData()->role_id);
    });
    OnClick("lbl_name", [this] {
      const std::optional<FriendRequest>& r = GetData();
      // An id of 0 or an empty name does not identify a player, so no menu opens.
      if (!r || !r->role_id || r->name.empty()) return;
      UiInstanceMgr::Instance().OpenCustomMenu(
          Items(SocietyApplyListView::ApplyMenu(*r)),
          TargetOf(r->role_id, r->name, r->role_profession, r->sex, r->society_name));
    });
  }
  void OnFlush(const FriendRequest& r) override {
    FlushPlayer(r.name, r.role_circle, r.level, r.role_id, r.role_profession, r.sex, Button());
  }
  std::string Button() const override { return "btn_agree"; }
};

class InfoListItem : public PlayerRowRender<SearchRecord> {
  void CreateChildCallBack() override {
    OnClick("btn_add", [this] {
      // The role left the results at the first tap; its row stays until the list refreshes, and asks no more.
      const std::optional<SearchRecord>& r = GetData();
      if (!r || !std::ranges::any_of(SocietyData::Instance().GetSearchResult(),
                                     [&](const SearchRecord& found) { return found.role_id == r->role_id; })) {
        return;
      }
      // This call also takes the role out of the results, which makes the test above fail at the
      // next tap.
      SocietyCtrl::AskAddOrDeleteSomeBody(SOCIETY_OPERATE_TYPE::ADD, FRIEND, r->role_id, r->name);
    });
    OnClick("lbl_name", [this] {
      const std::optional<SearchRecord>& r = GetData();
      if (!r || !r->role_id || r->name.empty()) return;
      UiInstanceMgr::Instance().OpenCustomMenu(
          Items(SocietySearchAddView::SearchMenu(*r)),
          TargetOf(r->role_id, r->name, r->role_profession, r->sex, r->guild_name));
    });
  }
  void OnFlush(const SearchRecord& r) override {
    // A search record without its circle still shows the level.
    FlushPlayer(r.name, r.role_circle.value_or(0), r.level, r.role_id, r.role_profession, r.sex, Button());
  }
  std::string Button() const override { return "btn_add"; }
};

// Builds the header texts from the model's counts: 2 friends online out of 5 give "我的好友[2/5]". The
// counts are those of the last SortAndSumUpRelationList.
std::array<std::string, SocietyData::kRelationTypes> GroupTitles() {
  std::array<std::string, SocietyData::kRelationTypes> titles;
  for (int type = 0; type < SocietyData::kRelationTypes; ++type) {
    // GetOnlineAndTotalNum counts the groups from 1, the titles from 0.
    const SumUp sum = SocietyData::GetOnlineAndTotalNum(type + 1);
    titles[type] = Format(Language::Society::GroupCount, Language::Society::GroupTitle[type], sum.online, sum.total);
  }
  return titles;
}

}  // namespace

// --- The relation page

struct SocietyFriendPage::Ui {
  Accordion<AccordionWildBossRender> groups;
  // Null when no chat pane could be made, so every use tests it first.
  std::unique_ptr<ChatPane> chat;
};

namespace {

// A placeholder's rectangle in its parent's space, `narrower` less wide.
Rect BoxOf(const Placeholder& spot, float narrower = 0) {
  // A placeholder's x and y are its centre, while a rectangle starts at its corner. A spot at
  // (100, 80) of 60 by 40 gives the corner (70, 60); `narrower` 35 then leaves a width of 25,
  // taken from the right edge only.
  return Rect({spot.x - spot.w / 2, spot.y - spot.h / 2}, {spot.w - narrower, spot.h});
}

}  // namespace

SocietyFriendPage::SocietyFriendPage() : SubView(ViewDef("Society#Friend")) {
  config_tab_ = {{"society_ui_cfg", 1}};
  texture_path_list_ = {kAtlas};
}

SocietyFriendPage::~SocietyFriendPage() = default;

// Circle 0 shows the level alone: (0, 45) gives "45级" and (2, 80) gives "2转80级".
std::string SocietyFriendPage::LevelText(int circle, int level) {
  return circle == 0 ? Format(Language::Society::Level, level) : Format(Language::Society::LevelCircle, circle, level);
}

// Begins with the entries every member has, then adds those of the list the row stands in. An
// enemy without a guild who is not blacklisted gets InviteToGuild, DeleteEnemy, Trace and Block
// after the first five. A row without a type is treated as a friend.
std::vector<MenuIndex> SocietyFriendPage::MemberMenu(const RelationRow& row) {
  std::vector<MenuIndex> items = {Browse, Trade, PrivateChat, InviteToTeam, ApplyToTeam};
  if (row.society_name.empty()) items.push_back(InviteToGuild);
  switch (row.type.value_or(FRIEND)) {
    case FRIEND: items.insert(items.end(), {DeleteFriend, Block}); break;
    case ENEMY:
      items.insert(items.end(), {DeleteEnemy, Trace});
      // A role can be an enemy and blacklisted at once; Block is then left out, as it would add
      // nothing.
      if (!SocietyData::Instance().InList(BLACKLIST, row.role_id.value_or(0))) items.push_back(Block);
      break;
    case BLACKLIST: items.push_back(Unblock); break;
  }
  return items;
}

void SocietyFriendPage::LoadCallBack() {
  const Placeholder& item = Ph("ph_item");
  const Placeholder& child = Ph("ph_child");
  // The extra 5 and 4 are added to the heights of the row templates. Half the difference in width
  // centres a member under its header: widths of 300 and 280 give a child_x of 10.
  ui_->groups.Create(Ph("ph_list"), {.tree = item.record,
                                     .child = child.record,
                                     .tree_height = item.h + 5,
                                     .child_height = child.h + 4,
                                     .child_x = (item.w - child.w) / 2,
                                     .def_child_index = 0});
  ui_->groups.SetSelectCallBack([this](AccordionWildBossRender& row) {
    if (row.GetData()) SelectChildNodeCallback(*row.GetData());
  });
  OnClick("btn_add", [] { ViewDef("Society_SearchAdd").Open(); });
  SetShown("layout_box_show_online", false);
  SetShown("btn_delete", false);
  const Placeholder& list = Ph("ph_chat_list");
  // The input box is made 35 narrower than its placeholder, at the right edge.
  ui_->chat = ChatPanes::Create(list.parent.get(), BoxOf(list), BoxOf(Ph("ph_chat_input"), 35));
  // Without the chat the page is the relation lists alone.
  SetShown("btn_chat_bag", ui_->chat != nullptr);
  SetShown("lbl_partner_title", ui_->chat != nullptr);
  SetShown("lbl_partner", ui_->chat != nullptr);
  if (ui_->chat) {
    ui_->chat->SetChannel(CHANNEL_TYPE::PRIVATE);
    OnClick("btn_chat_bag", [this] { ui_->chat->OpenItemPanel(); });
  }
  // The arguments are ignored: any chat change redraws the private lines.
  Bind(MainUIEventType::CHAT_CHANGE, [this](CHANNEL_TYPE, int) { SetChatListData(); });
  // Rebuilds the groups after an addition or removal, since AddOrDelSomeOneData raises this event
  // once the lists are sorted and counted.
  AddEvent(SocietyData::Instance(), SocietyData::SOCIETY_LIST_CHANGE, [this] { FlushTabbarSelect(); });
}

// Asks the server for fresh lists on opening; until they arrive the page shows what the model
// already holds.
void SocietyFriendPage::OpenCallBack() { SocietyCtrl::AskGetRelationshipList(); }

// Redraws both halves of the page each time it is shown and sets the private channel again.
void SocietyFriendPage::ShowIndexCallBack(int) {
  FlushTabbarSelect();
  SetChatListData();
  if (ui_->chat) ui_->chat->SetChannel(CHANNEL_TYPE::PRIVATE);
}

// A text that waits for the private input (a line begun elsewhere) goes in with the channel.
void SocietyFriendPage::OnFlush(const FlushParams&) {
  if (ui_->chat) ui_->chat->SetChannel(CHANNEL_TYPE::PRIVATE);
}

void SocietyFriendPage::SetChatListData() {
  // IsLoaded() is tested first, because chat events can arrive before the page's nodes exist.
  if (IsLoaded() && ui_->chat) ui_->chat->ShowPrivateLines();
}

// Null while the page is not loaded or has no chat pane, so callers must test the result.
XEditBox* SocietyFriendPage::GetInputEdit() const {
  return IsLoaded() && ui_->chat ? ui_->chat->GetInputEdit() : nullptr;
}

void SocietyFriendPage::CloseCallBack() {
  // The page may close after the model is gone, and Instance() must not be used then.
  if (!SocietyData::Find()) return;
  // The results are dropped with the page, so the search view does not begin with an old search.
  SocietyData::Instance().EmptySearchResult();
  SocietyData::Instance().SetShowRules(false);
}

// Copies the model's groups into the accordion, so the rows do not depend on list_data_, which the
// next InitListData rebuilds.
void SocietyFriendPage::FlushTabbarSelect() {
  if (!IsLoaded()) return;
  std::vector<Accordion<AccordionWildBossRender>::Entry> entries;
  // The titles are a temporary, but the groups returned belong to the model and already hold
  // copies of them, so the loop may run on.
  for (const RelationGroup& group : SocietyData::Instance().InitListData(GroupTitles()))
    entries.push_back({group.header, group.child});
  ui_->groups.SetData(std::move(entries));
  ui_->groups.SetExpandByIndex(kNoIndex, false);
}

// Makes the chosen member the private chat partner. The name is shown even without a chat pane,
// and the row is copied because the accordion's data is replaced at each rebuild.
void SocietyFriendPage::SelectChildNodeCallback(const RelationRow& row) {
  chat_data_ = row;
  SetText("lbl_partner", row.name);
  if (!ui_->chat) return;
  ui_->chat->SetChannel(CHANNEL_TYPE::PRIVATE);
  ui_->chat->SetPrivateRoleName(row.name);
}

// --- The window

SocietyView::SocietyView() : BaseView(ViewDef("Society")) {
  UseCommonFrame(ResPath::GetWord("word_society"), {"Friend", "Mail"});
  SetModal(true);
  SetBackRenderTexture(true);
}

SocietyView::~SocietyView() = default;

void SocietyView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void SocietyView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- Search and add

struct SocietySearchAddView::Ui {
  ListView<InfoListItem> list;
};

SocietySearchAddView::SocietySearchAddView() : BaseView(ViewDef("Society_SearchAdd")) {
  config_tab_ = {{"society_ui_cfg", 5}};
  texture_path_list_ = {kAtlas};
  is_modal_ = true;
  is_any_click_close_ = true;
}

SocietySearchAddView::~SocietySearchAddView() = default;

// The lists are asked in the order friend, enemy, blacklist, and the first that holds the role
// decides. A stranger gets only Block after the common entries, and InviteToGuild appears only for
// a role without a guild.
std::vector<MenuIndex> SocietySearchAddView::SearchMenu(const SearchRecord& record) {
  std::vector<MenuIndex> items = {Browse, Trade, PrivateChat, InviteToTeam, ApplyToTeam};
  if (record.guild_name.empty()) items.push_back(InviteToGuild);
  const SocietyData& society = SocietyData::Instance();
  if (society.InList(FRIEND, record.role_id)) {
    items.insert(items.end(), {Block, DeleteFriend});
  } else if (society.InList(ENEMY, record.role_id)) {
    items.insert(items.end(), {Block, Trace, DeleteEnemy});
  } else if (society.InList(BLACKLIST, record.role_id)) {
    items.push_back(Unblock);
  } else {
    items.push_back(Block);
  }
  return items;
}

void SocietySearchAddView::LoadCallBack() {
  ui_->list.Create(Ph("ph_info_list"), {.row = Ph("ph_add_list_item").record, .interval = 2, .margin = 2});
  const auto edit = Get<XEditBox>("edit_search_name");
  edit->setPlaceHolder(Language::Society::EditBoxDefContent);
  edit->setFontSize(22);
  OnClick("btn_search", [this] { OnSearchClicked(); });
  // Both events have the same type, Event<>, so one loop can register them; RERATION_INFO_CHANGE
  // carries a relation type and could not join this list.
  for (const auto* event : {&SocietyData::SHOW_RULES_CHANGE, &SocietyData::SOCIETY_LIST_CHANGE})
    AddEvent(SocietyData::Instance(), *event);
}

// Shows the results as they stand in the model and returns to the top, as a new search has nothing
// to do with the old scroll position.
void SocietySearchAddView::OnFlush(const FlushParams&) {
  ui_->list.SetDataList(SocietyData::Instance().GetSearchResult());
  ui_->list.JumpToTop();
}

// An empty text sends nothing. Otherwise the answer comes back through the model, whose
// SOCIETY_LIST_CHANGE this view has registered for.
void SocietySearchAddView::OnSearchClicked() {
  const std::string text = Get<XEditBox>("edit_search_name")->getText();
  if (!text.empty()) SocietyCtrl::SearchSomeOneByName(text);
}

// --- Friend requests

struct SocietyApplyListView::Ui {
  ListView<InfoListItemApply> list;
};

SocietyApplyListView::SocietyApplyListView() : BaseView(ViewDef("Society_ApplyList")) {
  config_tab_ = {{"society_ui_cfg", 4}};
  texture_path_list_ = {kAtlas};
  is_modal_ = true;
}

SocietyApplyListView::~SocietyApplyListView() = default;

// Unlike the search menu, it does not ask whether the role is a friend already; enemy is tested
// before blacklist.
std::vector<MenuIndex> SocietyApplyListView::ApplyMenu(const FriendRequest& request) {
  std::vector<MenuIndex> items = {Browse, Trade, PrivateChat, InviteToTeam, ApplyToTeam};
  if (request.society_name.empty()) items.push_back(InviteToGuild);
  const SocietyData& society = SocietyData::Instance();
  if (society.InList(ENEMY, request.role_id)) {
    items.insert(items.end(), {Block, Trace, DeleteEnemy});
  } else if (society.InList(BLACKLIST, request.role_id)) {
    items.push_back(Unblock);
  } else {
    items.push_back(Block);
  }
  return items;
}

void SocietyApplyListView::LoadCallBack() {
  ui_->list.Create(Ph("ph_info_list"), {.row = Ph("ph_apply_list_item").record, .interval = 2, .margin = 2});
  OnClick("btn_all_refuse", [this] { OnAllRefuseClicked(); });
  OnClick("btn_all_agree", [this] { OnAllAgreeClicked(); });
  for (const auto* event : {&SocietyData::SHOW_RULES_CHANGE, &SocietyData::SOCIETY_LIST_CHANGE})
    AddEvent(SocietyData::Instance(), *event);
}

void SocietyApplyListView::OnFlush(const FlushParams&) {
  ui_->list.SetDataList(SocietyData::Instance().GetApplyListData());
  ui_->list.JumpToTop();
}

void SocietyApplyListView::OnAllRefuseClicked() {
  // A copy, so that the loop does not depend on the model's list staying unchanged while the
  // replies are sent.
  const std::vector<FriendRequest> all = SocietyData::Instance().GetApplyListData();
  for (const FriendRequest& r : all) SocietyCtrl::ReplyOppsiteAddAsk(SOCIETY_IS_AGREE_FRIEND::NO, FRIEND, r.role_id);
  // The refused requests are removed here, on the spot. The list must be empty before the HUD
  // count is taken, and EmptyApplyList raises no event, so the flush and the recount of the
  // reminder are called by hand.
  SocietyData::Instance().EmptyApplyList();
  SocietyCtrl::CheckFriendApplyTip();
  Flush();
  RecountRemind(RemindName::ApplyAddFriends);
}

// Only sends the replies. The list is not emptied: each request leaves it when the server reports
// the addition and AddOrDelSomeOneData runs.
void SocietyApplyListView::OnAllAgreeClicked() {
  const std::vector<FriendRequest> all = SocietyData::Instance().GetApplyListData();
  for (const FriendRequest& r : all) SocietyCtrl::ReplyOppsiteAddAsk(SOCIETY_IS_AGREE_FRIEND::YES, FRIEND, r.role_id);
}

// --- The trace dialog

TraceDlgView::TraceDlgView() {
  config_tab_ = {{"society_ui_cfg", 8}};
  is_modal_ = true;
}

// The data is stored before opening, so the first drawing already finds it. The flush after Open()
// brings the new data to a dialog that was open before.
void TraceDlgView::SetViewData(TraceDlgData data) {
  data_ = std::move(data);
  Open();
  Flush();
}

void TraceDlgView::LoadCallBack() {
  OnClick("btn_OK", [this] {
    // The dialog does not close itself here; closing it is left to the callback. Without one the
    // button does nothing.
    if (data_.call_back_1) data_.call_back_1();
  });
  OnClick("btn_cancel", [this] { Close(); });
}

void TraceDlgView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void TraceDlgView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void TraceDlgView::OnFlush(const FlushParams&) {
  // An empty button name falls back to the standard text.
  SetText("btn_OK", data_.btn_1_name.empty() ? Language::Society::TraceGo : data_.btn_1_name);
  SetText("lbl_player_name", data_.name, COLOR3B::OLIVE);
  SetText("lbl_cur_at_map", data_.map_name, COLOR3B::RED);
  SetText("lbl_cur_coord", Format(Language::Society::TracePos, data_.pos_x, data_.pos_y), COLOR3B::RED);
  const auto& tips = Language::Society::TraceTip;
  // The running number starts at 1 and has no upper end, while there are two tips. The clamp maps
  // 1 to the first tip and 2, 3 or 50 to the second; a 0 also gives the first.
  const int at = std::clamp(data_.index, 1, static_cast<int>(tips.size())) - 1;
  SetRichText("rich_dialog", RichTextUtil::Plain(tips[at]), 22, COLOR3B::OLIVE);
}

}  // namespace tavo
