// The castle siege's window and its glory, rule and rewards pages.
#include <array>

#include "base/log.h"
#include "base/lookup.h"
#include "config/guild_cfg.h"
#include "config/wang_cheng_zheng_ba_cfg.h"
#include "engine/widgets/x_button.h"
#include "game/common/common_strings.h"
#include "game/common/events/other_event_type.h"
#include "game/common/res_path.h"
#include "game/common/scene_requests.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/scene/role_display.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_strings.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_views.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/list_kit.h"
#include "game/widgets/siege_outfit.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

using enum SOCIAL_MASK_DEF;

// Builds and fills the castle siege's window and its sign-up, glory, rule and rewards pages. Each
// page makes its parts in `LoadCallBack`, asks for nothing from another page, and draws from the
// shared `WangChengZhengBaData`, so a request sent by one view reaches the others through that
// data's change events. The sign-up page is a view of its own, opened from the glory page. The
// pages that show an outfit make it follow view changes and drop its weapon on closing.
constexpr char kAtlas[] = "res/xui/wangchengzhengba.png";
constexpr float kSlotFigureScale = 0.55f;
constexpr int kGotoPoint = 10;  // the quick transport's point by the castle
constexpr int kShownAwardRows = 4;
// With six rows in the table the page shows rows 1, 2, 4 and 5: the skipped row does not use up
// one of the four shown lines.
constexpr int kSkippedAwardRow = 3;  // counted from 1
constexpr int kFullLine = 5;         // a line of fewer cells starts further in
// A line of four cells starts 86 to the right of the placeholder, a line of five exactly on it.
constexpr float kShortLineIndent = 86;

// The glory page's slot of a post, and whether its figure faces the other way.
struct PostSlot {
  // The key under which the built figure is stored and later looked up by `FlushGlory`.
  SOCIAL_MASK_DEF post;
  // Picks both the layout node, through `SlotName`, and the picture of the post's title.
  int slot;
  bool mirrored;
};
// The order matters: `LoadCallBack` builds the slots in this order and stops at the first one
// whose node is absent. The array's size comes from the header's count, so a further post needs
// both changed.
constexpr std::array<PostSlot, WangChengZhengBaGloryView::RolePostMaxCount> kPostSlots{{
    {GUILD_LEADER, 1, false},
    {GUILD_ASSIST_LEADER, 2, true},
    {GUILD_TANGZHU_FIR, 3, false},
    {GUILD_TANGZHU_THI, 4, true},
    {GUILD_TANGZHU_SRC, 5, false},
    {GUILD_TANGZHU_FOU, 6, true},
}};

std::string SlotName(int slot) { return "layout_display_role_" + std::to_string(slot); }

// A line of the rewards page: its award cells in a row.
class WangChengAwartItemRender : public Render<std::vector<ItemDataWrapper>> {
  void CreateChildCallBack() override {
    const Placeholder& spot = Ph("ph_award_item");
    cells_.Create(spot, {.interval = 10});
    // The untouched position is kept, because `OnFlush` moves the list itself; reading the
    // position there would add the indent again on every flush.
    start_ = spot.x;
  }

  void OnFlush(const std::vector<ItemDataWrapper>& items) override {
    if (const auto list = FindNode("ph_award_item")) {
      // The position is set on both branches, so a line that had four cells and now has five
      // returns to its start.
      list->setPositionX(start_ + (std::ssize(items) >= kFullLine ? 0 : kShortLineIndent));
    }
    cells_.SetDataList(items);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  CellList<ActBaseCell> cells_;
  float start_ = 0;
};

// The leader post's name and guild, or the texts of an empty post.
void SetSiegeLeaderNames(const UiNodes& page) {
  // The rule and rewards pages share this, so both layouts need the two labels under these names.
  const auto [name, guild] = WangChengZhengBaData::GetLeaderNames();
  page.SetText("lbl_role_name_txt", name);
  page.SetText("lbl_guild_name_txt", guild);
}

}  // namespace

// --- The window

WangChengZhengBaView::WangChengZhengBaView() : BaseView(ViewDef("WangChengZhengBa")) {
  // The first three names are the ones after the # in the definitions of this window's own pages,
  // and have to stay the same as those. The fourth has no page member here.
  UseCommonFrame(ResPath::GetWord("word_lczb"), {"EmpireGlory", "SiegeRule", "SiegeRewards", "Worship"});
  texture_path_list_ = {kAtlas};
  SetModal(true);
  // The HUD and the world are not drawn while it is open.
  SetBackRenderTexture(true);
}

WangChengZhengBaView::~WangChengZhengBaView() = default;

void WangChengZhengBaView::LoadCallBack() {
  // Both requests go out when the window loads, while the sign-up page asks for its lists on each
  // opening.
  WangChengZhengBaCtrl::SendGetGongChengGuildRewardMsg();
  WangChengZhengBaCtrl::SendGetVdlMag();
}

void WangChengZhengBaView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void WangChengZhengBaView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- The sign-up page

namespace {

// A signed-up guild: its place, name, level and members present of the most its level holds. Empty rows pad the list.
class WangChengZhengBaRankingRender : public Render<std::optional<GuildListRecord>> {
  // An empty optional is a padding row. Every label is still written, with an empty text, so that
  // a row which held a guild before does not go on showing it.
  void OnFlush(const std::optional<GuildListRecord>& guild) override {
    Get("img9_bg")->setColor(StripeColor(GetIndex() + 1));
    SetText("lbl_rank", guild ? std::to_string(GetIndex() + 1) : "");
    SetText("lbl_name", guild ? guild->guild_name : "");
    SetText("lbl_level", guild ? std::to_string(guild->guild_level) + Language::Common::Ji : "");
    std::string members;
    if (guild) {
      const GuildLevelCfg* level = GuildData::GetGuildLevelCfgBylevel(guild->guild_level);
      // Twelve members at a level that holds 50 read "12/50"; if the level has no row or no
      // maximum, they read "12/--".
      members = Format(Language::WangChengZhengBa::Members, guild->guild_member_num,
                       level && level->maxMember ? std::to_string(*level->maxMember) : "--");
    }
    SetText("lbl_member", members);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// The outfit that the castle leader wins, from the client's own table.
std::optional<SiegeOutfitRow> LeaderPrivilegeOf(int sex) {
  const auto table = FindConfig(wang_cheng_zheng_ba_cfg);
  // Without the table the caller leaves the outfit as it is.
  if (!table) return std::nullopt;
  const WangChengZhengBaClientCfg::Privilege& privilege = table->LeaderPrivilege;
  const int* body = FindAt(privilege.vdlClothes, sex);
  // A sex missing from the clothes table gives body 0, while the weapon and the title are still
  // filled in.
  return SiegeOutfitRow{.weapon = privilege.vdlWeapon, .body = body ? *body : 0, .title_id = privilege.vdlTitle};
}

}  // namespace

struct WangChengZhengBaApplyView::Ui {
  ListView<WangChengZhengBaRankingRender> list;
  SiegeOutfit outfit;
};

WangChengZhengBaApplyView::WangChengZhengBaApplyView() : BaseView(ViewDef("WangChengZhengBaApply")) {
  UseCommonFrame(ResPath::GetWord("word_lczb"));
  // Appended, where the subpages assign the whole list, so that entries already in it after the
  // frame call are kept.
  config_tab_.push_back({"wangchengzhengba_ui_cfg", 4});
  texture_path_list_ = {kAtlas};
  SetModal(true);
  SetBackRenderTexture(true);
}

WangChengZhengBaApplyView::~WangChengZhengBaApplyView() = default;

void WangChengZhengBaApplyView::LoadCallBack() {
  OnClick("btn_apply", [] { WangChengZhengBaCtrl::SendApplyGongCheng(); });
  const Placeholder& row = Ph("ph_item");
  ui_->list.Create(Ph("ph_list"), {.row = row.record, .interval = 3});
  ui_->outfit.Create(Ph("ph_role_display"), Ph("ph_role_title"));
  // The page joins three sources that can change separately: the sign-up list, the castle's
  // holders for the leader's name, and the guild list for the records. Each one has its own event
  // here.
  AddEvent(WangChengZhengBaData::Instance(), WangChengZhengBaData::ApplyDataChangeEvent);
  AddEvent(WangChengZhengBaData::Instance(), WangChengZhengBaData::GloryDataChangeEvent);
  AddEvent(GuildData::Instance(), GuildData::GuildListChange);
  // Whether the next siege is a special one follows the server's days.
  Bind(OtherEventType::OPEN_DAY_GET, [this] { Flush(); });
  // Held here, so that it ends before the page's own parts do.
  frame_change_ = GlobalEventSystem().Bind(OtherEventType::COMMON_VIEW_CHANGE, [this](CommonViewChange) {
    // The event is global and can come while the page is not built, when there is no outfit to
    // move.
    if (IsLoaded()) ui_->outfit.FollowFrame(this);
  });
}

void WangChengZhengBaApplyView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // Both lists are needed for the rows: this one says who is signed up, and the guild list gives
  // their level and members.
  WangChengZhengBaCtrl::SendGetGongChengGuildList();
  GuildCtrl::GetGuildList();
}

void WangChengZhengBaApplyView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  ui_->outfit.DropWeapon();
}

void WangChengZhengBaApplyView::OnFlush(const FlushParams&) {
  const WangChengZhengBaData& data = WangChengZhengBaData::Instance();
  std::vector<std::optional<GuildListRecord>> rows;
  for (GuildListRecord& guild : data.GetSignUpGuilds()) rows.emplace_back(std::move(guild));
  // This test has to come before the padding below, after which the rows are never empty.
  SetShown("lbl_empty_tip", rows.empty());
  if (rows.empty()) {
    SetText("lbl_empty_tip", WangChengZhengBaData::IsNextSpecial() ? Language::WangChengZhengBa::SpecialNoSignUp
                                                                   : Language::WangChengZhengBa::NoneSignedUp);
  }
  while (std::ssize(rows) < kShownRows) rows.emplace_back();
  // Three guilds are followed by five empty rows to make eight; ten guilds get no padding and all
  // ten are passed on.
  ui_->list.SetDataList(std::move(rows));
  const std::string guild = GuildData::GetGuildName();
  SetText("lbl_my_guild", guild.empty() ? Language::WangChengZhengBa::GuildName : guild);
  const auto& holders = data.GetVdlBaseMsg().guild_main_mb_list;
  // The name comes from the holders' list, not from the leader's look as on the rule and rewards
  // pages. After `EmptyHolders` the look is still there but this lookup finds nothing, and the
  // empty post's text shows.
  const auto leader = holders.find(GUILD_LEADER);
  SetText("lbl_leader_name", leader != holders.end() && !leader->second.role_name.empty()
                                 ? leader->second.role_name
                                 : std::string(Language::WangChengZhengBa::NoPost));
  const RoleData& role = RoleData::Instance();
  if (const auto outfit = LeaderPrivilegeOf(static_cast<int>(role.GetAttr(OBJ_ATTR::ACTOR_SEX)))) {
    ui_->outfit.ShowRow(*outfit);
  }
  // The leader and the assistant sign the guild up; the special siege is fought without sign-ups, and the page that
  // says so offers none.
  const bool may_apply = !guild.empty() && (role.IsSocialMask(GUILD_LEADER) || role.IsSocialMask(GUILD_ASSIST_LEADER));
  // Set on every flush, for both the role's post and the kind of the next siege can change while
  // the page is open. A hall master sees the button disabled, and so does a leader before a
  // special siege.
  Get<XButton>("btn_apply")->setEnabled(may_apply && !WangChengZhengBaData::IsNextSpecial());
}

// --- The glory page

struct WangChengZhengBaGloryView::Ui {
  struct Slot {
    // The slot's node name, put before "/lbl_role_name" to reach the labels inside it.
    std::string name;
    std::unique_ptr<RoleDisplay> figure;
  };
  // Holds only the slots that were built, so a lookup by post has to allow for none.
  std::map<SOCIAL_MASK_DEF, Slot> slots;
};

WangChengZhengBaGloryView::WangChengZhengBaGloryView() : SubView(ViewDef("WangChengZhengBa#EmpireGlory")) {
  config_tab_ = {{"wangchengzhengba_ui_cfg", 2}};
  texture_path_list_ = {kAtlas};
}

void WangChengZhengBaGloryView::LoadCallBack() {
  for (const PostSlot& entry : kPostSlots) {
    const std::string name = SlotName(entry.slot);
    const NodePtr slot = FindNode(name);
    if (!slot) {
      Log("[wangchengzhengba_glory][layout_role index: {}] is nil!", entry.slot);
      // The slots built so far stay in use. If slot 3 is absent, slots 3 to 6 get no figure, and
      // `FlushGlory` passes over their posts.
      break;
    }
    SetImage(name + "/post", ResPath::GetWangChengZhengBa("post_" + std::to_string(entry.slot)));
    // This image only marks the place: it is hidden, and the figure takes its position.
    const NodePtr spot = Get(name + "/img_role_display");
    spot->setVisible(false);
    auto figure =
        std::make_unique<RoleDisplay>(slot, 5, RoleDisplayOptions{.has_nameboard = false, .is_flip_x = entry.mirrored});
    figure->SetPosition(spot->getPosition());
    figure->SetScale(kSlotFigureScale);
    // Hidden until `FlushGlory` finds a look for the post.
    figure->SetVisible(false);
    // The map takes over the figure here, so everything done through the local pointer has to come
    // before.
    ui_->slots[entry.post] = {name, std::move(figure)};
  }
  OnClick("btn_goto_vardel1", [] { SceneRequests::SendQuicklyTransportReq(kGotoPoint); });
  // The sign-up of the guilds for the next siege opens from here.
  OnClick("btn_sign_up", [] { ViewDef("WangChengZhengBaApply").Open(); });
  // A change of the war's state redraws the button alone and leaves the six figures as they are.
  AddEvent(WangChengZhengBaData::Instance(), WangChengZhengBaData::VdlWarStateDataChangeEvent, [this] { FlushGoto(); });
  AddEvent(WangChengZhengBaData::Instance(), WangChengZhengBaData::GloryDataChangeEvent, [this] { FlushGlory(); });
}

void WangChengZhengBaGloryView::ShowIndexCallBack(int) {
  // Showing the page draws all of it from the stored data, without waiting for an event.
  FlushGlory();
  FlushGoto();
}

void WangChengZhengBaGloryView::FlushGlory() {
  const WangChengZhengBaData& data = WangChengZhengBaData::Instance();
  // Without a next date the label keeps the text it had.
  if (const auto date = WangChengZhengBaData::GetNextOpenTimeDateStr()) SetText("lbl_opening_time", *date);
  // This walks the enum's values from the first hall master to the leader, both included, and so
  // depends on the enum's order. A value in between without a slot is skipped.
  for (int post = static_cast<int>(GUILD_TANGZHU_FIR); post <= static_cast<int>(GUILD_LEADER); ++post) {
    const auto found = ui_->slots.find(static_cast<SOCIAL_MASK_DEF>(post));
    if (found == ui_->slots.end()) continue;
    const Ui::Slot& slot = found->second;
    // Each slot is first reset to an empty post, so a holder who is gone leaves neither name nor
    // figure behind.
    SetText(slot.name + "/lbl_role_name", Language::WangChengZhengBa::NoPost);
    slot.figure->SetVisible(false);
    if (const RoleVo* look = data.GetVdlRoleVo(found->first)) {
      SetText(slot.name + "/lbl_role_name", look->name);
      // The look is set before the figure is shown, so the former holder's look does not appear.
      slot.figure->SetRoleVo(*look);
      slot.figure->SetVisible(true);
    }
  }
  const std::string& guild = data.GetVdlBaseMsg().guild_name;
  SetText("lbl_guild_name", guild.empty() ? Language::WangChengZhengBa::NotOccupied : guild);
  SetText("lbl_win_counts", std::to_string(data.GetVdlWinningCount()));
}

void WangChengZhengBaGloryView::FlushGoto() {
  const std::optional<int> state = WangChengZhengBaData::Instance().GetWarState();
  // A state that has not come yet equals neither 1 nor 2, so the button is disabled until the
  // server has told it.
  Get<XButton>("btn_goto_vardel1")->setEnabled(state == 1 || state == 2);
}

// --- The rule page

struct WangChengZhengBaRuleView::Ui {
  SiegeOutfit outfit;
};

WangChengZhengBaRuleView::WangChengZhengBaRuleView() : SubView(ViewDef("WangChengZhengBa#SiegeRule")) {
  config_tab_ = {{"wangchengzhengba_ui_cfg", 3}};
  texture_path_list_ = {kAtlas};
}

void WangChengZhengBaRuleView::LoadCallBack() {
  ui_->outfit.Create(Ph("ph_role_display"), Ph("ph_role_title"));
  Bind(OtherEventType::COMMON_VIEW_CHANGE, [this](CommonViewChange) {
    // A subpage follows the window's view object, where the sign-up page passes itself.
    if (IsLoaded()) ui_->outfit.FollowFrame(ViewDef("WangChengZhengBa").view_obj);
  });
  // The leader's look comes after the page shows.
  AddEvent(WangChengZhengBaData::Instance(), WangChengZhengBaData::GloryDataChangeEvent, [this] {
    // A closed page can skip this, since `ShowIndexCallBack` writes the names again when it is
    // shown.
    if (IsOpen()) SetSiegeLeaderNames(*this);
  });
}

void WangChengZhengBaRuleView::ShowIndexCallBack(int) {
  // Done on each showing, because closing the page has dropped the weapon.
  ui_->outfit.ShowReward();
  SetSiegeLeaderNames(*this);
}

void WangChengZhengBaRuleView::CloseCallBack() { ui_->outfit.DropWeapon(); }

// --- The rewards page

struct WangChengZhengBaRewardsView::Ui {
  SiegeOutfit outfit;
  GridScroll<WangChengAwartItemRender> list;
};

WangChengZhengBaRewardsView::WangChengZhengBaRewardsView() : SubView(ViewDef("WangChengZhengBa#SiegeRewards")) {
  config_tab_ = {{"wangchengzhengba_ui_cfg", 5}};
  texture_path_list_ = {kAtlas};
}

void WangChengZhengBaRewardsView::LoadCallBack() {
  // The claim stays hidden: the server hands the reward out itself.
  OnClick("btn_receive_award",
          [] { WangChengZhengBaCtrl::SendGetGongChengGuildReward(WangChengZhengBaData::Instance().GetRewardIndex()); });
  SetShown("btn_receive_award", false);
  ui_->outfit.Create(Ph("ph_role_display"), Ph("ph_role_title"));
  ui_->outfit.ShowOwn(1);
  const Placeholder& row = Ph("ph_award_list");
  // The lines lie 60 further apart than the row's height: a row 100 high gives a distance of 160.
  ui_->list.Create(Ph("ph_list"), {.row = row.record, .line_count = 1, .line_dis = row.h + 60, .bounce = false});
  AddEvent(WangChengZhengBaData::Instance(), WangChengZhengBaData::RewardDataChangeEvent);
  AddEvent(WangChengZhengBaData::Instance(), WangChengZhengBaData::GloryDataChangeEvent, [this] {
    if (IsOpen()) SetSiegeLeaderNames(*this);
  });
  Bind(OtherEventType::COMMON_VIEW_CHANGE, [this](CommonViewChange) {
    if (IsLoaded()) ui_->outfit.FollowFrame(ViewDef("WangChengZhengBa").view_obj);
  });
}

void WangChengZhengBaRewardsView::OnFlush(const FlushParams&) {
  // A mark that has not come yet is not 1, so the button is disabled then too.
  Get<XButton>("btn_receive_award")->setEnabled(WangChengZhengBaData::Instance().GetRewardMark() == 1);
  ui_->outfit.ShowReward();
  SetSiegeLeaderNames(*this);
  std::vector<std::vector<ItemDataWrapper>> lines;
  // Without the table the lines stay empty, and the list is still set, which clears it.
  if (const auto table = FindConfig(VdlAward)) {
    const auto& rows = table->guildAward.firstAward;
    // The row counts from 1 to match `kSkippedAwardRow`, hence the `row - 1` below. The limit is
    // on the lines made, not on the rows read.
    for (int row = 1; row <= std::ssize(rows) && std::ssize(lines) < kShownAwardRows; ++row) {
      if (row == kSkippedAwardRow) continue;
      // The reference holds only until the next line is added, which happens after the inner loop
      // is done with it.
      std::vector<ItemDataWrapper>& line = lines.emplace_back();
      for (const Award& award : rows[row - 1]) {
        // An award that yields no item is left out. Five awards with one left out make a line of
        // four cells, which then starts further in.
        if (auto item = ItemData::InitItemDataByCfg(award)) line.push_back(std::move(*item));
      }
    }
  }
  ui_->list.SetDataList(std::move(lines));
  // Comes after the new data, so each flush shows the list from its first line.
  ui_->list.JumpToTop();
}

void WangChengZhengBaRewardsView::CloseCallBack() { ui_->outfit.DropWeapon(); }

}  // namespace tavo
