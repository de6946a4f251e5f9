// The cross boss window, its info page, and the preview of a cross boss's awards.
#include "base/clock.h"
#include "base/format.h"
#include "base/lookup.h"
#include "config/cross_boss_cfg.h"
#include "config/level_cfg.h"
#include "core/frame_time.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_scroll_view.h"
#include "engine/widgets/x_text.h"
#include "game/boss/boss_data.h"
#include "game/common/events/object_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/common/view_def.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/cross_server/cross_server_strings.h"
#include "game/cross_server/cross_server_views.h"
#include "game/frame/common_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/shop/shop_data.h"
#include "game/time/time_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/countdown_label.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/model_animate.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

namespace CS = Language::CrossServer;

constexpr char kUpColor[] = "8b7c6a";
constexpr int kMaxTabs = 3;

// Kept in 64 bits, as the costs it is compared with are.
int64_t CrossTokens() { return RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CROSS_KILL_DEVIL_TOKEN); }

// The options fix the clock that the deadline is measured on. Boss refresh times are compared with
// NOW_TIME and so run on the game clock; the token timer swaps in the server clock in
// FlushAddTimer.
CountdownLabelOptions ClockOptions(std::string pattern, Color3B color) {
  return {.clock = CountdownClock::Game, .style = CountdownStyle::Clock, .pattern = std::move(pattern), .color = color};
}

// A boss of the list: its name and level, and whether it is up, counting down or closed to the role.
struct BossRow {
  // Not owned: it points at the row handed out by CrossServerData, so copies of a BossRow all lead
  // to the same row. Null stands for an empty entry.
  const CrossBossRow* row = nullptr;
};

// One line of the boss list. Its status label has two writers, OnFlush and the countdown, so the
// countdown is stopped before anything else is written there.
class MoyuBossRender : public Render<BossRow> {
 public:
  void StopCountdown() { countdown_.Stop(); }

 private:
  void CreateChildCallBack() override {
    SetShown("img_unopen", false);
    countdown_.Create(Get("lbl_boss_open"), ClockOptions("%s", COLOR3B::G_W));
  }

  void OnFlush(const BossRow& entry) override {
    // The line may be given another boss while the old countdown still runs. Stopping comes before
    // the early return, so an empty entry does not go on counting either.
    countdown_.Stop();
    if (!entry.row || entry.row->BossName.empty()) return;
    const CrossBossRow& row = *entry.row;
    const CrossServerData& data = CrossServerData::Instance();
    const double refresh = data.RefreshTimeOf(row.BossId);
    // A refresh time equal to the present already counts as up, which is why the redraw at the end
    // of a countdown finds the boss up and starts no second one.
    const bool up = refresh <= NOW_TIME;
    const char* color = up ? kUpColor : COLORSTR::GRAY;
    SetRichText("rich_boss_name", Format(Language::Boss::RareBossName, color, RichTextUtil::Plain(row.BossName)), 18);
    XUI::RichTextSetCenter(Get<XRichText>("rich_boss_name"));
    SetRichText("rich_boss_lv", Format(Language::Boss::MoyuBossLv, color, BossData::GetMosterCfg(row.BossId).level),
                18);
    XUI::RichTextSetCenter(Get<XRichText>("rich_boss_lv"));
    const BossData::Check check = BossData::BossIsEnoughAndTip(row);
    // An unmet condition outranks the refresh state: the line shows the red reason and starts no
    // countdown, even for a boss that is not up yet.
    if (!check.met) return SetText("lbl_boss_open", check.text + Language::Boss::Text_11, COLOR3B::RED);
    SetText("lbl_boss_open", Language::Boss::Text_10, up ? COLOR3B::GREEN : COLOR3B::G_W);
    // When the countdown ends the row is drawn again as up.
    if (!up) countdown_.Start(refresh, [this] { Flush(); });
  }

  NodePtr CreateSelectEffect() override {
    const Size size = GetView()->getContentSize();
    auto mark = XUI::CreateImageViewScale9(size.Center(), size, ResPath::GetBoss("boss_19"));
    return mark ? GetView()->addChild(mark, 999) : nullptr;
  }

  CountdownLabel countdown_;
};

}  // namespace

// --- The info page

struct CrossBossInfoPage::Ui {
  ScrollTabbar tabs;
  GridScroll2<MoyuBossRender> list;
  CellList<BaseCell> drops;
  // Empty until LoadCallBack, because the model needs its parent node from the layout when it is
  // built.
  std::optional<ModelAnimate> model;
  CountdownLabel flush_time;
  CountdownLabel add_time;
};

CrossBossInfoPage::CrossBossInfoPage() : SubView(ViewDef("CrossBoss#CrossBossInfo")) {
  config_tab_ = {{"new_boss_ui_cfg", 5}, {"new_boss_ui_cfg", 13}};
  texture_path_list_ = {"res/xui/boss.png"};
}

CrossBossInfoPage::~CrossBossInfoPage() = default;

// Gives the numbers, counted from 1, of the first three copies marked to be shown. With the marks
// no, yes, yes, no, yes, yes the result is 2, 3, 5. These are places in the config list, not
// places in the tab row, and a missing config gives an empty list.
std::vector<int> CrossBossInfoPage::ShownTabs() {
  std::vector<int> tabs;
  const auto table = FindConfig(CrossConfig);
  if (!table) return tabs;
  for (size_t i = 0; i < table->crossFBConfigList.size() && tabs.size() < kMaxTabs; ++i) {
    if (table->crossFBConfigList[i].show) tabs.push_back(static_cast<int>(i) + 1);
  }
  return tabs;
}

void CrossBossInfoPage::LoadCallBack() {
  boss_show_cfg_ = ShownTabs();
  const auto table = FindConfig(CrossConfig);
  std::vector<std::string> names;
  // The table needs no check here: without it ShownTabs returned nothing and the loop does not
  // run.
  for (const int tab : boss_show_cfg_) names.push_back(table->crossFBConfigList[tab - 1].tipName);
  auto scroll = XUI::CreateScrollView({520, 590}, {1000, 50}, ScrollDir::Horizontal);
  Get("layout_other_boss")->addChild(scroll, 50);
  // The tab row counts from 0, SelectTab from 1.
  ui_->tabs.CreateWithNameList(scroll, {0, 0}, names, [this](int position) { SelectTab(position + 1); },
                               {.path = ResPath::GetCommon("toggle_124"), .space_interval = 5});
  AddName("tabbar_cross_boss", scroll);

  const Placeholder& item = Ph("ph_boss_item");
  ui_->list.Create(Ph("ph_boss_list"), {.row = item.record, .line_dis = item.h + 2, .zorder = 99},
                   [] { return std::make_unique<MoyuBossRender>(); });
  // A selection in the list drives the whole right side of the page, and it is also what sets the
  // boss that Challenge uses.
  ui_->list.SetSelectCallBack([this](const BossRow& row, int) {
    if (row.row) FlushPersonalBossInfo(*row.row);
  });
  ui_->list.SetScrollHandler([this](ScrollEventType, Vec2) { UpdateDownArrow(); });
  ui_->drops.Create(Ph("ph_cell_list"), {.interval = 10, .center = true});
  const Placeholder& spot = Ph("ph_boss");
  ui_->model.emplace(ResPath::GetMonsterAnimPath, spot.parent.get(), GameMath::DirDown);
  ui_->model->SetFrameInterval(FrameTime::RoleStand);
  ui_->model->SetZOrder(100);
  ui_->flush_time.Create(Get("lbl_flush_time"), ClockOptions(CS::RefreshIn, COLOR3B::RED));
  ui_->add_time.Create(Get("lbl_addtime"), ClockOptions(CS::AddTime, COLOR3B::GREEN));
  XUI::RichTextSetCenter(Get<XRichText>("rich_lv_need"));
  SetShown("img_down", false);
  SetShown("btn_remind", false);
  // The token strip stays where its layout puts it, at the end of the tab row, clear of the boss's backdrop. It names
  // the cross token as the cost line does, and grows to the left by what the longer name needs.
  NameTheCrossToken();
  OnClick("btn_enter", [this] { Challenge(); });
  // The tip and its title are looked up by the number of the copy, not by the place of the tab.
  // Where the text is empty, Windows shows a line naming the copy and its number; other platforms
  // show the empty text.
  OnClick("layout_tip", [this] {
    const auto tab_table = FindConfig(CrossConfig);
    const CrossCopyConfig* copy = tab_table ? FindAt(tab_table->crossFBConfigList, tabbar_idx_ - 1) : nullptr;
    const char* const* tip = FindAt(CS::CrossBossTips, tabbar_idx_ - 1);
    const char* const* title = FindAt(CS::CrossBossTipsName, tabbar_idx_ - 1);
    std::string content = tip ? *tip : "";
    if (content.empty() && PLATFORM == Platform::Windows) {
      content = Format(CS::DescMissing, copy ? copy->tipName : "", tabbar_idx_);
    }
    DescTip::Instance().SetContent(content, title ? *title : "");
  });
  for (const OBJ_ATTR key : {OBJ_ATTR::CREATURE_LEVEL, OBJ_ATTR::ACTOR_CROSS_KILL_DEVIL_TOKEN,
                             OBJ_ATTR::ACTOR_SWING_LEVEL, OBJ_ATTR::ACTOR_CIRCLE}) {
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(key));
  }
  AddEvent(CrossServerData::Instance(), CrossServerData::COPY_DATA_CHANGE);
  AddEvent(CrossServerData::Instance(), CrossServerData::CROSS_TUMO_ADD_TIME);
}

// Shows or hides each tab by its condition and opens the first visible one. The condition number
// is 301 plus the copy's number, so copy 2 asks for CondId303. Hidden tabs keep their place in the
// row, which keeps the row in step with boss_show_cfg_. If no condition holds, both indices stay
// at 1.
void CrossBossInfoPage::ShowIndexCallBack(int) {
  tabbar_idx_ = 1;
  name_index_ = 1;
  bool found = false;
  for (size_t p = 0; p < boss_show_cfg_.size(); ++p) {
    const int tab = boss_show_cfg_[p];
    const bool shown = GameCondMgr::Instance().GetValue("CondId" + std::to_string(300 + tab + 1));
    ui_->tabs.SetToggleVisible(static_cast<int>(p), shown);
    if (shown && !found) {
      found = true;
      tabbar_idx_ = tab;
      name_index_ = static_cast<int>(p) + 1;
    }
  }
  ui_->tabs.SelectIndex(name_index_ - 1);
  Flush();
}

// Turns a place in the tab row into a copy number: with the copies 2, 3, 5 shown, place 3 opens
// copy 5. A place outside the row changes nothing.
void CrossBossInfoPage::SelectTab(int position) {
  const int* tab = FindAt(boss_show_cfg_, position - 1);
  if (!tab) return;
  tabbar_idx_ = *tab;
  name_index_ = position;
  Flush();
}

// Rebuilds the list for the current copy and goes back to its first boss, so each flush drops the
// selection and the scroll position the player had.
void CrossBossInfoPage::OnFlush(const FlushParams&) {
  std::vector<BossRow> rows;
  for (const CrossBossRow* row : CrossServerData::Instance().GetSceneDataByIdx(tabbar_idx_)) rows.push_back({row});
  ui_->list.SetDataList(rows);
  ui_->list.JumpToTop();
  UpdateDownArrow();
  // Must come before the selection below, whose callback stores the new boss here; a reset
  // afterwards would wipe it. For an empty list it stays null and Challenge does nothing.
  selected_ = nullptr;
  if (!rows.empty()) ui_->list.SelectItemByIndex(0);
  FlushAddTimer();
  const auto global = FindConfig(GlobalConfig);
  SetText("lbl_num", Format("%s/%s", CrossTokens(), global ? global->nInitDevilToken : 0));
}

// Widens the strip by a fixed amount each time it runs, so it belongs in LoadCallBack, once for
// each set of nodes; a second run on the same nodes would widen them again. If one of the three
// main nodes is absent nothing is moved, which avoids a half shifted strip.
void CrossBossInfoPage::NameTheCrossToken() {
  constexpr float kWider = 56;
  const NodePtr strip = FindNode("layout_add_time");
  const NodePtr well = FindNode("img_token_bg");
  const NodePtr name = FindNode("lbl_token_name");
  if (!strip || !well || !name) return;
  // The strip keeps its right end where it stands, whatever its anchor: its left end, where its children are placed
  // from, goes left by the whole width added.
  strip->setPositionX(strip->getPositionX() - kWider * (1 - strip->getAnchorPoint().x));
  strip->setContentSize({strip->getContentSize().width + kWider, strip->getContentSize().height});
  well->setContentSize({well->getContentSize().width + kWider, well->getContentSize().height});
  // Half the added width, which holds the left edge of a node anchored at its centre where it was.
  // The labels after the name move by the full width instead, to make room for it.
  well->setPositionX(well->getPositionX() + kWider / 2);
  name->setContentSize({name->getContentSize().width + kWider, name->getContentSize().height});
  for (const char* label : {"lbl_num", "lbl_addtime"}) {
    if (const NodePtr node = FindNode(label)) node->setPositionX(node->getPositionX() + kWider);
  }
  SetText("lbl_token_name", CS::TokenName);
}

// Fills the right side for one boss: name, level, model, refresh clock, entry condition, cost and
// drops. The list's select callback calls it. Parts that a boss lacks are blanked and not skipped,
// so that nothing of the boss shown before remains.
void CrossBossInfoPage::FlushPersonalBossInfo(const CrossBossRow& row) {
  // Keeps a pointer and no copy, so the row has to outlive the selection. OnFlush and
  // ReleaseCallBack clear it.
  selected_ = &row;
  const MonsterConfig& monster = BossData::GetMosterCfg(row.BossId);
  SetText("lbl_boss_name", row.BossName);
  SetText("lbl_boss_lv", Format(CS::BossLevel, row.bosslv));
  const Placeholder& spot = Ph("ph_boss");
  ui_->model->Show(monster.modelid);
  // Each boss brings its own offset from the placeholder: with the spot at (300, 200) and a show_x
  // of 10 and show_y of -20 the model stands at (310, 180).
  ui_->model->SetAnimPosition(spot.Position() + Vec2(static_cast<float>(row.show_x), static_cast<float>(row.show_y)));
  ui_->model->SetScale(0.8f);

  const double refresh = CrossServerData::Instance().RefreshTimeOf(row.BossId);
  // The clock of the boss selected before writes to the same label and would overwrite the text
  // set below. A boss already up gets at once the text that a finished countdown would leave.
  ui_->flush_time.Stop();
  if (refresh > NOW_TIME) {
    ui_->flush_time.Start(refresh, [this] { SetText("lbl_flush_time", CS::Refreshed, COLOR3B::GREEN); });
  } else {
    SetText("lbl_flush_time", CS::Refreshed, COLOR3B::GREEN);
  }

  const BossData::Check check = BossData::BossIsEnoughAndTip(row);
  SetRichText("rich_lv_need", Format(Language::Boss::CircleBossLv[2], check.met ? "55ff00" : "ff0000", check.text), 19,
              Str2C3b("c5bb9f"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_lv_need"));

  const int limit = monster.nCsKillDevilTokenLimit;
  SetShown("img_item", false);
  if (limit > 0) {
    const Consume* first = FindAt(row.consumes, 0);
    const auto item = first ? ItemData::InitItemDataByCfg(*first) : std::nullopt;
    const int64_t need = item ? item->num : 0;
    SetText("lbl_consume", CS::TokenCost);
    SetText("lbl_need_num", Format("%s/%s", CrossTokens(), limit),
            need <= CrossTokens() ? COLOR3B::GREEN : COLOR3B::RED);
  } else {
    // Without a limit there is no token line. Both labels are emptied, or the figures of the last
    // boss would stay.
    SetText("lbl_consume", "");
    SetText("lbl_need_num", "");
  }

  std::vector<ItemDataWrapper> drops;
  for (const Award& award : row.drops) {
    // The preview shows which items can drop and not how many, so each is given the number 1.
    drops.push_back({.item_id = award.id, .num = 1, .is_bind = award.bind});
  }
  ui_->drops.SetDataList(drops);
}

// Restarts the clock to the next token. The due time is a server time, so it is compared with the
// server's clock and the label is switched to that clock before it starts. A time that has passed,
// or none, leaves the label empty.
void CrossBossInfoPage::FlushAddTimer() {
  const int64_t due = CrossServerData::GetCrossTumoAddTime();
  ui_->add_time.Stop();
  if (static_cast<double>(due) > TimeCtrl::GetServerTime()) {
    ui_->add_time.SetOptions({.clock = CountdownClock::Server,
                              .style = CountdownStyle::Clock,
                              .pattern = CS::AddTime,
                              .color = COLOR3B::GREEN});
    ui_->add_time.Start(static_cast<double>(due));
  } else {
    SetText("lbl_addtime", "");
  }
}

// Sends the role to the selected boss if it holds enough tokens, and otherwise opens a way to get
// them. Nothing happens without a selection or when the boss lists no cost; a cost without a count
// is taken as 0 and is met by any role that holds 0 or more.
void CrossBossInfoPage::Challenge() {
  if (!selected_) return;
  const Consume* first = FindAt(selected_->consumes, 0);
  if (!first) return;
  const int64_t need = first->count.value_or(0);
  if (CrossTokens() >= need) {
    // The entrance is the place of the boss's scene in the copy's list, counted from 1: a scene at
    // index 2 gives entrance 3. A scene that is not listed, or a missing config, falls back to 1.
    int entrance = 1;
    const auto table = FindConfig(CrossConfig);
    const CrossCopyConfig* copy = table ? FindAt(table->crossFBConfigList, tabbar_idx_ - 1) : nullptr;
    if (copy && copy->SceneInfo) {
      for (size_t i = 0; i < copy->SceneInfo->size(); ++i) {
        if ((*copy->SceneInfo)[i].ScencId == selected_->ScencId) {
          entrance = static_cast<int>(i) + 1;
          break;
        }
      }
    }
    return CrossServerCtrl::SentJoinCrossServerReq(tabbar_idx_, entrance);
  }
  const auto item = ItemData::InitItemDataByCfg(*first);
  const int item_id = item ? item->item_id : first->id;
  // An item with a shop price opens the quick buy tip with the first price's type; one without a
  // price opens the tip on where to get it.
  if (const auto price = ShopData::GetItemPriceCfg(item_id); price && !price->price.empty()) {
    return TipCtrl::OpenQuickTipItem(false, item_id, price->price.front().type, 1);
  }
  TipCtrl::OpenGetStuffTip(item_id);
}

// Shows the arrow while there is more list below. The inner container sits at y 0 when scrolled to
// the end and below 0 before that: content of 1000 in a view of 400 starts at -600. The half unit
// absorbs rounding, so the arrow does not linger at the very end.
void CrossBossInfoPage::UpdateDownArrow() {
  // The scroll handler calls this too, and without a loaded page there is no list view to read.
  if (!IsOpen() || !IsLoaded()) return;
  const XScrollView& view = *ui_->list.GetView();
  const bool fits = view.getInnerContainerSize().height <= view.getContentSize().height + 0.5f;
  const bool at_bottom = view.getInnerPosition().y >= -0.5f;
  SetShown("img_down", !fits && !at_bottom);
}

// Stops the clocks of the page and of each list line, whose callbacks would otherwise go on
// writing to a closed page. A place in the list may have no line built, hence the check.
void CrossBossInfoPage::CloseCallBack() {
  ui_->flush_time.Stop();
  ui_->add_time.Stop();
  for (int i = 0; i < ui_->list.GetCount(); ++i) {
    if (MoyuBossRender* row = ui_->list.GetItemAt(i)) row->StopCountdown();
  }
}

// Drops the pointer into the boss rows along with the tab numbers; LoadCallBack reads the tabs
// anew.
void CrossBossInfoPage::ReleaseCallBack() {
  selected_ = nullptr;
  boss_show_cfg_.clear();
}

// --- The window

CrossBossView::CrossBossView() : BaseView(ViewDef("CrossBoss")) {
  // The drop pages have a tab of their own after the luxury one, so that a page opened by a link keeps the window's
  // tabs and its sisters.
  UseCommonFrame(ResPath::GetWord("CrossBoss"), {"CrossBossInfo", "LuxuryEquipCompose", "Drop"});
  texture_path_list_ = {"res/xui/cross_boss.png", "res/xui/boss.png"};
  SetBackRenderTexture(true);
  info_ = std::make_unique<CrossBossInfoPage>();
  flop_ = std::make_unique<FlopCardPage>();
  // The boss hall keeps its drop pages of the cross copies' gold, devil, merged and god bosses on the nodes below.
  CommonCtrl::Instance().AddSubViewDef(ViewDef("CrossBoss#Drop"));
  // The luxury compose pages keep themselves on their nodes below this window.
  CommonCtrl::Instance().AddSubViewDef(ViewDef("CrossBoss#LuxuryEquipCompose"));
}

CrossBossView::~CrossBossView() = default;

void CrossBossView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void CrossBossView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- The reward preview

struct BossRewardPreviewView::Ui {
  CellList<BaseCell> everyone;
  CellList<BaseCell> joiners;
};

BossRewardPreviewView::BossRewardPreviewView() : BaseView(ViewDef("BossRewardPreview")) {
  config_tab_ = {{"cross_boss_ui_cfg", 3}};
  texture_path_list_ = {"res/xui/cross_boss.png"};
  SetModal(true);
}

BossRewardPreviewView::~BossRewardPreviewView() = default;

void BossRewardPreviewView::LoadCallBack() {
  const Color3B outline = COLOR3B::G_Y;
  Get<XText>("lbl_title")->enableOutline({outline.r, outline.g, outline.b, 255}, 1);
  ui_->everyone.Create(Ph("ph_list1"), {.interval = 10});
  ui_->joiners.Create(Ph("ph_list2"), {.interval = 10});
  OnClick("btn_rob", [this] { Rob(); });
}

void BossRewardPreviewView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// Fills both lists from the stored reward data. A boss without an award row leaves the window as
// it was, so the data has to be set before the window is shown.
void BossRewardPreviewView::ShowIndexCallBack(int) {
  const BossRewardData& data = CrossServerCtrl::GetRewardViewData();
  const auto table = FindConfig(CrossBossAwards);
  const CrossBossAwardsRow* row = table ? FindIn(*table, data.boss_id) : nullptr;
  if (!row) return;
  std::vector<ItemDataWrapper> first, second;
  std::vector<std::string> marks;
  // The owner's awards come first, each with a stamp. The stamps go by position and there are none
  // for what follows: 2 owner awards and 3 for joining make 5 cells, of which the first 2 are
  // stamped.
  for (const Award& award : row->vest) {
    first.push_back(ItemData::FormatItemData(award));
    marks.push_back(ResPath::GetCommon("stamp_22"));
  }
  if (!row->join.empty()) {
    // Only the first group of join awards is shown. Its items go into both lists, as single pieces
    // whatever amount the award names.
    for (const Award& award : row->join.front().awards) {
      ItemDataWrapper item = ItemData::FormatItemData(award);
      item.num = 1;
      first.push_back(item);
      second.push_back(item);
    }
  }
  ui_->everyone.SetDataList(first, marks);
  ui_->joiners.SetDataList(second);
  SetText("lbl_owner", Format(CS::Owner, data.role_name.empty() ? std::string(CS::NoOwner) : data.role_name));
  // An id of 0 means there is nobody to take the boss from.
  Get<XButton>("btn_rob")->setEnabled(data.asc_role_id != 0);
}

// Makes the role stop, turns on automatic fighting and selects the stored role as the target. The
// target is looked up at the click, as it may have left the scene since the window opened; in that
// case the window just closes. Finding a target implies that there is a scene, so scene needs no
// further check.
void BossRewardPreviewView::Rob() {
  const BossRewardData& data = CrossServerCtrl::GetRewardViewData();
  Scene* scene = Scene::Find();
  SceneObj* target = scene && data.asc_role_id != 0 ? scene->GetObjectByObjId(data.asc_role_id) : nullptr;
  if (target && target->IsRole() && scene->IsCreateMainRole()) {
    scene->GetMainRole().StopMove();
    GuajiCtrl::SetGuajiType(GuajiType::Auto);
    GlobalEventSystem().Fire(ObjectEventType::BE_SELECT, *target, SelectSource::Near);
  }
  CloseHelper();
}

// The reward data is forgotten on close, so whatever needs it has to read it before, as Rob does
// before it calls CloseHelper.
void BossRewardPreviewView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  CrossServerCtrl::ForgetRewardViewData();
}

}  // namespace tavo
