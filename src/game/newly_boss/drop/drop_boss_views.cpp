// The gold and devil boss pages of the drop tab.
#include "base/clock.h"
#include "base/format.h"
#include "base/lookup.h"
#include "config/boss_cfg.h"
#include "core/render_unit.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/new_boss/new_boss_data.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/newly_boss/boss_page_kit.h"
#include "game/newly_boss/cross_rows.h"
#include "game/newly_boss/drop/drop_views.h"
#include "game/newly_boss/newly_boss_ctrl.h"
#include "game/newly_boss/newly_boss_data.h"
#include "game/newly_boss/newly_boss_strings.h"
#include "game/privilege/privilege_data.h"
#include "game/widgets/countdown_label.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kGoldType = 17, kDevilType = 18;
// Tab numbers as the cross server lists, ScenePosition and the join request take them.
constexpr int kCrossGoldTab = 7, kCrossDevilTab = 8;
constexpr int kGoldEffect = 206, kDevilEffect = 204;

// States other than unmet and waiting share the last colour, the one for a boss that is up.
const char* NameColor(int state) {
  return state == kBossUnmet ? "8b7c6a" : state == kBossWaiting ? "978059" : "d7a53d";
}

// A boss of the left list: its name in the colour of its state, and a mark while chosen.
template <class Entry>
class FieldBossRender : public Render<Entry> {
 public:
  // For the owning page to call when it closes.
  void StopCountdown() { countdown_.Stop(); }

 protected:
  void CreateChildCallBack() override {
    // The countdown writes to the same node that FlushRatio fills, so a subclass that uses it must
    // stop it before putting other text there.
    countdown_.Create(this->Get("rich_ratio"), {.clock = CountdownClock::Game,
                                                .style = CountdownStyle::Clock,
                                                .pattern = std::string("{color;") + COLORSTR::GRAY + ";%s后刷新}",
                                                .font_size = 18});
  }
  void OnFlush(const Entry& row) override {
    this->SetShown("img_unopen", row.boss_state == kBossUp);
    this->SetRichText("rich_boss_name",
                      Format(Language::Boss::RareBossName, NameColor(row.boss_state), row.cfg->BossName), 18);
    FlushRatio(row);
  }
  // Fills the line under the name; each kind of boss supplies its own.
  virtual void FlushRatio(const Entry& row) = 0;
  // A row chosen before its first redraw builds its layout here, so that the mark takes the size of its background.
  NodePtr CreateSelectEffect() override {
    this->CreateChild();
    const auto bg = this->Get("img_bg");
    auto mark =
        XUI::CreateImageViewScale9(bg->getPosition(), bg->getContentSize(), ResPath::GetCommon("toggle_120_select"));
    if (!mark) return nullptr;
    mark->setName("img_select");
    return this->GetView()->addChild(mark, 1);
  }

  CountdownLabel countdown_;
};

// The chance comes straight from the table. This row starts no countdown, as the times of a gold
// boss belong to its spawn points.
class GoldBossRender : public FieldBossRender<FieldBossEntry> {
  void FlushRatio(const FieldBossEntry& row) override {
    SetRichText("rich_ratio", Format("{color;%s;【%s倍爆率】}", COLORSTR::GREEN, row.cfg->ratio), 18);
  }
};

class MoyuBossRender : public FieldBossRender<FieldBossState> {
 public:
  // Keeps a reference to the page, since the end of a countdown must redraw the whole list and not
  // just this row. The page has to outlive its rows.
  explicit MoyuBossRender(MoyuBossView& page) : page_(page) {}

 private:
  void FlushRatio(const FieldBossState& row) override {
    const auto up = [this] { SetRichText("rich_ratio", Format("{color;%s;【超高爆率】}", COLORSTR::GREEN), 18); };
    // A refresh time equal to the present counts as up.
    if (row.refresh_time > NOW_TIME) {
      // A boss that comes back is drawn again as up, and the list sorted anew.
      countdown_.Start(row.refresh_time, [this, up] {
        // The text is put right first, as the countdown has just used this node; the page's redraw
        // then renews states and order.
        up();
        page_.Flush();
      });
    } else {
      // A countdown from an earlier draw would otherwise go on writing over the text set next.
      countdown_.Stop();
      up();
    }
  }

  MoyuBossView& page_;
};

// A spawn point of the chosen gold boss: its map, and its countdown or state.
class SpawnRender : public Render<FieldBossEntry::Item> {
 public:
  // The page is needed twice: to redraw when a countdown ends, and to travel when the point is
  // tapped.
  explicit SpawnRender(GoldBossView& page) : page_(page) {}
  void StopCountdown() { countdown_.Stop(); }

 private:
  void CreateChildCallBack() override {
    countdown_.Create(Get("flush_time"), {.clock = CountdownClock::Game,
                                          .style = CountdownStyle::Clock,
                                          .pattern = std::string("%s") + Language::Boss::Text_20,
                                          .color = COLOR3B::GRAY});
    AddClickEventListener([this] { OnTap(); });
  }
  void OnFlush(const FieldBossEntry::Item& item) override {
    // Stopped before any branch below, because all of them put something new in flush_time.
    countdown_.Stop();
    const FieldBossConfig& cfg = *item.cfg;
    SetText("lbl_map_name", cfg.SceneName);
    Get("img_bg")->setGrey(item.state == 0);
    // The requirement comes before the timer: a role that falls short sees what it needs in red,
    // even while the boss is still waiting to return.
    const BossData::Check check = BossData::BossIsEnoughAndTip(cfg);
    if (!check.met) {
      SetText("lbl_map_name", cfg.SceneName, COLOR3B::RED);
      return SetText("flush_time", Format("%s:%s", Language::NewlyBoss::Need, check.text), COLOR3B::RED);
    }
    // From here the requirement is met. A refresh time still ahead gives a grey name and a
    // countdown; one that has passed gives green and the text for a boss that is up.
    if (item.refresh_time > NOW_TIME) {
      SetText("lbl_map_name", cfg.SceneName, COLOR3B::GRAY);
      // When it is up the page draws its points again.
      return countdown_.Start(item.refresh_time, [this] { page_.Flush(); });
    }
    SetText("lbl_map_name", cfg.SceneName, COLOR3B::GREEN);
    SetText("flush_time", Language::Boss::Text_10, COLOR3B::GREEN);
  }
  void OnTap() {
    // A tap before the point has received data does nothing.
    if (GetData()) page_.GoTo(*GetData()->cfg);
  }
  // A tap acts at once, so there is no chosen point to mark.
  NodePtr CreateSelectEffect() override { return nullptr; }

  GoldBossView& page_;
  CountdownLabel countdown_;
};

// The chosen boss: its name, level, model on its effect, and two grids of rewards.
struct BossPane {
  // Create must run before Show or Clear, which use the model without testing it. The effect may
  // be missing, so its uses are guarded.
  std::optional<ModelAnimate> model;
  std::shared_ptr<AnimateSprite> effect;
  GridScroll<ActBaseCell> list_1, list_2;

  void Create(const UiNodes& page, int effect_id) {
    const Placeholder& spot = page.Ph("ph_boss");
    // Order 90 keeps the effect under the model, which MakeModel puts at 100 on the same parent.
    effect = RenderUnit::CreateEffect(effect_id, spot.parent.get(),
                                      {.position = spot.Position() - Vec2(0, 60), .zorder = 90});
    BossPage::MakeModel(model, spot);
    // Both reward grids share one layout: four cells to a line.
    for (auto [list, name] : {std::pair{&list_1, "ph_list_1"}, std::pair{&list_2, "ph_list_2"}})
      list->Create(page.Ph(name), {.line_count = 4, .line_dis = 82, .zorder = 99});
  }
  // The name comes from the table row, while the level and model come from the monster behind the
  // boss record, so boss_id must be set in that record. The reward grids are left to the caller,
  // as each page takes them from different tables.
  void Show(const UiNodes& page, const FieldBossConfig& cfg, const BossInfo& boss) {
    page.SetText("lbl_boss_name", cfg.BossName);
    page.SetText("lbl_boss_lv", std::to_string(boss.Monster().level) + Language::Common::Ji);
    const Placeholder& spot = page.Ph("ph_boss");
    const int model_id = boss.Monster().modelid;
    // Worked out here rather than left to ShowModel, so that the effect gets the same scale and
    // still fits the model.
    const float scale = BossData::GetMosterModelCfg(model_id).value_or(1);
    BossPage::ShowModel(*model, spot, boss.boss_id, cfg.show_x, cfg.show_y, scale);
    if (effect) effect->setScale(scale);
  }
  // Empties what Show and the selection callback filled, for a list without bosses. The effect
  // stays on the stand.
  void Clear(const UiNodes& page) {
    page.SetText("lbl_boss_name", "");
    page.SetText("lbl_boss_lv", "");
    model->SetVisible(false);
    list_1.SetDataList({});
    list_2.SetDataList({});
  }
};

}  // namespace

// --- The gold bosses

struct GoldBossView::Ui {
  // Choosing in the list of bosses fills both the pane and the points.
  GridScroll2<GoldBossRender> bosses;
  GridScroll<SpawnRender> points;
  BossPane pane;
};

GoldBossView::GoldBossView(const std::string& link) : SubView(ViewDef(link)) {
  config_tab_ = {{"new_boss_ui_cfg", 16}};
  texture_path_list_ = {"res/xui/boss.png"};
  // The presence of this holder is what makes the page a cross copy; later code tests it to pick
  // its data, award table and way of travelling.
  if (IsCrossBossLink(link)) cross_ = std::make_unique<CrossRows>();
}

// No requirement or cost is tested: the server judges.
void GoldBossView::GoTo(const FieldBossConfig& cfg) {
  // Source finds the row because the tapped point carries the very record that this holder
  // converted. On a local page the holder is null, and the code goes on to local travel.
  if (const CrossBossRow* row = cross_ ? cross_->Source(&cfg) : nullptr) {
    return CrossServerCtrl::SentJoinCrossServerReq(kCrossGoldTab,
                                                   CrossRows::ScenePosition(kCrossGoldTab, row->ScencId));
  }
  GuajiCtrl::TakeOverForFight(cfg.BossId);
  // A row with a transfer point flies there and ends here; the scene request and the GetChange
  // call below are for rows without one.
  if (cfg.chuansongId != 0) return GuajiCtrl::FlyByIndex(cfg.chuansongId);
  BossCtrl::CSChuanSongBossScene(cfg.type, cfg.BossId, cfg.SceneId);
  NewlyBossCtrl::GetChange(true, cfg.BossId, cfg.SceneId);
}

GoldBossView::~GoldBossView() = default;

// The table's daily numbers plus the extras of each privilege card that the role holds. With a
// base of 3 and 5, and one held card adding 1 and 2, the result is 4 and 7; cards not held are
// skipped.
GoldBossView::Maxima GoldBossView::AwardMaxima() {
  const auto table = FindConfig(GoldBossCfg);
  if (!table) return {};
  Maxima most{table->dayOwnAwardTms, table->dayJoinAwardTms};
  for (const auto& card : table->privilegeAddTms) {
    if (!PrivilegeData::IsTeQuan(card.cardId)) continue;
    most.owner += card.ownTms;
    most.joiner += card.join;
  }
  return most;
}

void GoldBossView::LoadCallBack() {
  const Placeholder& row = Ph("ph_boss_item");
  ui_->bosses.Create(Ph("ph_boss_list"), {.row = row.record, .line_dis = row.h + 10, .zorder = 99});
  // Runs for the player's choice and for the one OnFlush makes. The list counts from 0 and
  // select_index_ from 1, hence the added 1.
  ui_->bosses.SetSelectCallBack([this](const FieldBossEntry& boss, int index) {
    select_index_ = index + 1;
    ui_->pane.Show(*this, *boss.cfg, boss.boss_data);
    const auto table = FindConfig(cross_ ? CrossGoldBossCfg : GoldBossCfg);
    // A boss without an entry in the award table gets two empty grids, which also removes the
    // rewards of the boss chosen before.
    const GoldBossTable::Awards* awards = table ? FindIn(table->bossAwards, boss.cfg->BossId) : nullptr;
    ui_->pane.list_1.SetDataList(awards ? ItemData::InitItemListByCfg(awards->owner) : std::vector<ItemDataWrapper>{});
    ui_->pane.list_2.SetDataList(awards ? ItemData::InitItemListByCfg(awards->joiner) : std::vector<ItemDataWrapper>{});
    ui_->points.SetDataList(boss.item);
  });
  const Placeholder& point = Ph("ph_enter_item");
  // The factory hands each point this page, which the default construction could not do.
  ui_->points.Create(Ph("ph_enter_list"), {.row = point.record, .line_count = 2, .line_dis = point.h, .zorder = 99},
                     [this] { return std::make_unique<SpawnRender>(*this); });
  ui_->pane.Create(*this, kGoldEffect);
  const Placeholder& link_spot = Ph("ph_text_btn");
  auto link =
      link_spot.Add(XUI::CreateText({}, {link_spot.w, link_spot.h}, TextHAlignment::Center,
                                    Language::NewlyBoss::MonthCardTimes, 20, COLOR3B::GREEN, TextVAlignment::Center));
  // The text is created in code and not by the layout, so it has to be registered under a name
  // before OnClick can find it.
  link->setName("lbl_month_card");
  AddName("lbl_month_card", link);
  OnClick("lbl_month_card", [] {
    ViewDef("ZsVip#Privilege").Open();
    ViewDef("NewlyBossView").Close();
  });
  OnClick("btn_tip", [] { DescTip::Instance().SetContent(Language::NewlyBoss::DescTip::GoldBossContent); });
  AddEvent(BossData::Instance(), BossData::UPDATE_BOSS_DATA);
  // The cross copy builds its list from CrossServerData, so it has to follow that source as well.
  if (cross_) AddEvent(CrossServerData::Instance(), CrossServerData::COPY_DATA_CHANGE);
}

// Each showing starts at the first boss with the list at its top; jump_ carries that wish to the
// next OnFlush.
void GoldBossView::ShowIndexCallBack(int) {
  select_index_ = 1;
  jump_ = true;
  Flush();
}

namespace {

// The cross copy's field bosses as the page lists them: the monster record stands for the server's.
std::vector<FieldBossEntry> CrossGoldBosses(CrossRows& rows) {
  std::vector<FieldBossEntry> entries;
  for (const CrossFieldBoss& boss : CrossServerData::Instance().GetFieldBossData(kCrossGoldTab)) {
    // The converted records belong to the holder, so the pointers in these entries stay good as
    // long as the page keeps it.
    FieldBossEntry entry{.cfg = rows.Of(boss.cfg), .index = boss.index, .boss_state = boss.boss_state};
    // Only the id is filled in, which is what the pane needs to find the monster's level and
    // model.
    entry.boss_data.boss_id = boss.cfg->BossId;
    for (const CrossFieldBoss::Instance& spot : boss.item) {
      entry.item.push_back({.cfg = rows.Of(spot.cfg), .state = spot.state, .refresh_time = spot.refresh_time});
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

// Draws in one direction: the bosses go into the list, the selection is made again, and its
// callback fills the pane, the rewards and the spawn points. Countdowns that end come back here.
void GoldBossView::OnFlush(const FlushParams&) {
  const std::vector<FieldBossEntry> bosses =
      cross_ ? CrossGoldBosses(*cross_) : NewlyBossData::GetFieldBossData(kGoldType);
  // Read before the new data replaces the old. The list jumps to the top only when it was empty or
  // the page was just shown, so a routine update leaves the player's scroll position alone.
  const bool was_empty = ui_->bosses.GetDataList().empty();
  ui_->bosses.SetDataList(bosses);
  if (was_empty || jump_) ui_->bosses.JumpToTop();
  jump_ = false;
  if (bosses.empty()) {
    ui_->pane.Clear(*this);
    ui_->points.SetDataList({});
  } else {
    // Keeps the chosen position within a list that has shrunk: position 5 among 3 bosses becomes
    // 3, which is index 2. The position is kept, not the boss, so a new order can bring another
    // boss under it.
    ui_->bosses.SelectItemByIndex(std::min<int>(select_index_, bosses.size()) - 1);
  }
  FlushRich();
}

// Shows the rewards left against the day's maximum, for owning a kill and for joining one. The
// colour follows the number left: green above 0, else red.
void GoldBossView::FlushRich() {
  const BossData::Counts left = BossData::GetGoldBossData();
  const Maxima most = AwardMaxima();
  const auto color = [](int n) { return n > 0 ? COLORSTR::GREEN : COLORSTR::RED; };
  SetRichText("rich_1", Format("归属奖励次数：{color;%s;%s/%s次}", color(left.count_1), left.count_1, most.owner), 20);
  SetRichText("rich_2", Format("参与奖励次数：{color;%s;%s/%s次}", color(left.count_2), left.count_2, most.joiner), 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_2"));
}

void GoldBossView::CloseCallBack() {
  select_index_ = 1;
  // A countdown left running would call Flush on a closed page when it ends.
  for (SpawnRender* point : ui_->points.GetAllItems()) point->StopCountdown();
}

// --- The devil bosses

struct MoyuBossView::Ui {
  GridScroll2<MoyuBossRender> bosses;
  BossPane pane;
  // A copy of the chosen entry, so it does not depend on the list's own data. It is empty when
  // there is no boss to act on, which FlushRich and OnButton test.
  std::optional<FieldBossState> selected;
};

MoyuBossView::MoyuBossView(const std::string& link) : SubView(ViewDef(link)) {
  config_tab_ = {{"new_boss_ui_cfg", 17}};
  texture_path_list_ = {"res/xui/boss.png"};
  if (IsCrossBossLink(link)) cross_ = std::make_unique<CrossRows>();
}

// The cross copy has its own award table. The result is null when the table is missing, and
// callers test for that.
const DevilBossTable* MoyuBossView::Awards() const {
  const auto table = FindConfig(cross_ ? CrossDevilBossCfg : DevilBossCfg);
  return table.get();
}

MoyuBossView::~MoyuBossView() = default;

void MoyuBossView::LoadCallBack() {
  const Placeholder& row = Ph("ph_boss_item");
  ui_->bosses.Create(Ph("ph_boss_list"), {.row = row.record, .line_dis = row.h + 10, .zorder = 99},
                     [this] { return std::make_unique<MoyuBossRender>(*this); });
  ui_->bosses.SetSelectCallBack([this](const FieldBossState& boss, int) {
    // Stored first, because FlushRich at the end of this callback reads it for the requirement
    // line.
    ui_->selected = boss;
    ui_->pane.Show(*this, *boss.cfg, boss.boss_data);
    const DevilBossTable* table = Awards();
    // The first grid comes from the award table by boss id, the second from the drops in the
    // boss's own row.
    const std::vector<Award>* awards = table ? FindIn(table->bossAwards, boss.cfg->BossId) : nullptr;
    ui_->pane.list_1.SetDataList(awards ? ItemData::InitItemListByCfg(*awards) : std::vector<ItemDataWrapper>{});
    ui_->pane.list_2.SetDataList(ItemData::InitItemListByCfg(boss.cfg->drops));
    FlushRich();
  });
  ui_->pane.Create(*this, kDevilEffect);
  OnClick("btn_1", [this] { OnButton(); });
  OnClick("btn_tip", [] { DescTip::Instance().SetContent(Language::NewlyBoss::DescTip::MoyuBossContent); });
  AddEvent(BossData::Instance(), BossData::UPDATE_BOSS_DATA);
  if (cross_) AddEvent(CrossServerData::Instance(), CrossServerData::COPY_DATA_CHANGE);
}

namespace {

std::vector<FieldBossState> CrossDevilBosses(CrossRows& rows) {
  std::vector<FieldBossState> entries;
  // Despite its name, SetRareBossInfo serves here as a query: the page uses the list it returns.
  for (const CrossRareBoss& boss : CrossServerData::Instance().SetRareBossInfo(kCrossDevilTab, false)) {
    FieldBossState entry{.cfg = rows.Of(boss.cfg),
                         .index = boss.index,
                         .boss_state = boss.boss_state,
                         .refresh_time = boss.refresh_time};
    entry.boss_data.boss_id = boss.cfg->BossId;
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace

// Unlike the gold page, each redraw goes back to the top and chooses the first boss, so a choice
// made by the player lasts until the next update.
void MoyuBossView::OnFlush(const FlushParams&) {
  const std::vector<FieldBossState> bosses =
      cross_ ? CrossDevilBosses(*cross_) : NewBossData::SetRareBossInfo(kDevilType);
  ui_->bosses.SetDataList(bosses);
  ui_->bosses.JumpToTop();
  // Cleared before the selection, so that an empty list does not leave the former boss for the
  // button and the requirement line.
  ui_->selected.reset();
  if (bosses.empty())
    ui_->pane.Clear(*this);
  else
    ui_->bosses.SelectItemByIndex(0);
  // Needed for the empty list, where no selection callback has run to write these lines.
  FlushRich();
}

void MoyuBossView::FlushRich() {
  // Without counts from the data the default ones are used, so the page can be drawn before they
  // arrive.
  const int left = BossData::GetMoyuBossData().value_or(BossData::Counts{}).count_1;
  const DevilBossTable* table = Awards();
  const int most = table ? table->dayKillTms : 0;
  const bool can_enter = left > 0;
  SetRichText("rich_1",
              Format("%s：{color;%s;%s/%s%s}", Language::Boss::Text_27, can_enter ? COLORSTR::GREEN : COLORSTR::RED,
                     left, most, Language::Common::UnitName[6]),
              20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  // The label follows the same test as OnButton, more than 0 kills left, so the two must change
  // together or the button would do something other than it says.
  SetText("btn_1", can_enter ? Language::Boss::GotoKill : Language::Boss::TimesBuy);
  // With no boss chosen the requirement counts as met, which gives a green line rather than a red
  // one.
  const BossData::Check check =
      ui_->selected ? BossData::BossIsEnoughAndTip(*ui_->selected->cfg) : BossData::Check{.met = true};
  SetRichText(
      "rich_2",
      Format("%s：{color;%s;%s}", Language::Boss::Text_26, check.met ? COLORSTR::GREEN : COLORSTR::RED, check.text),
      20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_2"));
}

// Kills left take the role to the boss; none left buy more.
void MoyuBossView::OnButton() {
  // Read again at the click, so that the choice between going and buying rests on the present
  // count and not on the last drawing.
  const int left = BossData::GetMoyuBossData().value_or(BossData::Counts{}).count_1;
  if (left <= 0) return BossCtrl::SentMoyuBoss(0);
  if (!ui_->selected) return;
  const FieldBossConfig& cfg = *ui_->selected->cfg;
  // As on the gold page, a converted record leads to its cross row, and the request names the tab
  // and the entrance within it.
  if (const CrossBossRow* row = cross_ ? cross_->Source(&cfg) : nullptr) {
    return CrossServerCtrl::SentJoinCrossServerReq(kCrossDevilTab,
                                                   CrossRows::ScenePosition(kCrossDevilTab, row->ScencId));
  }
  // A transfer point takes precedence here too; otherwise the request names the boss by the type
  // and id of its record and the scene of its row.
  if (cfg.chuansongId != 0) return GuajiCtrl::FlyByIndex(cfg.chuansongId);
  BossCtrl::CSChuanSongBossScene(ui_->selected->boss_data.boss_type, ui_->selected->boss_data.boss_id, cfg.SceneId);
}

void MoyuBossView::CloseCallBack() {
  ui_->selected.reset();
  // Each waiting row has a countdown whose end redraws this page, so all are stopped on closing.
  for (MoyuBossRender* row : ui_->bosses.GetAllItems()) row->StopCountdown();
}

void MoyuBossView::ReleaseCallBack() {
  ui_->selected.reset();
  // The effect is absent if the page is released before its pane was made or if its creation
  // failed.
  if (ui_->pane.effect) ui_->pane.effect->setStop();
}

}  // namespace tavo
