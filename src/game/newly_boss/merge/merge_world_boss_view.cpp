// The merged world boss page of the merge tab.
#include "game/newly_boss/merge/merge_world_boss_view.h"

#include "base/format.h"
#include "base/lookup.h"
#include "config/boss_cfg.h"
#include "config/cross_server_cfg.h"
#include "config/scene_config.h"
#include "engine/widgets/x_loading_bar.h"
#include "game/boss/boss_data.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/newly_boss/boss_page_kit.h"
#include "game/newly_boss/cross_rows.h"
#include "game/newly_boss/newly_boss_strings.h"
#include "gameui/view/alert.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// The index is the boss's key in the config table, not its place in the sorted list. The cross and
// the local bosses have separate configs of the same shape, and null means no config or no such
// key.
const CombineWorldBossTable::Boss* BossAt(int index, bool cross) {
  const auto table = FindConfig(cross ? CombineCsBossCfg : CombineWolrdBossCfg);
  return table ? FindIn(table->boss, index) : nullptr;
}

class BossListItem : public Render<MergeWorldBossView::Record> {
 public:
  // The row needs to know which config and kill counts to read, so the page hands its flag over
  // when it makes the row.
  explicit BossListItem(bool cross) : cross_(cross) {}

 private:
  void OnFlush(const MergeWorldBossView::Record& record) override {
    const CombineWorldBossTable::Boss* boss = BossAt(record.index, cross_);
    const int monster_id = boss ? boss->bossid : 0;
    const auto monsters = FindConfig(StdMonster);
    const MonsterConfig* monster = monsters ? FindIn(*monsters, monster_id) : nullptr;
    SetRichText("rich_boss_name", monster ? Format(Language::Boss::RareBossName, "d7a53d", monster->name) : "", 18);
    // A missing kill count is a need of 0, which any number of kills meets, so the ratio is then
    // green.
    const int need = boss ? boss->kill_count.value_or(0) : 0;
    const int kills = MergeWorldBossView::KillsShown(record, cross_);
    SetRichText("rich_ratio",
                Format("{color;%s;(%s/%s)}", kills >= need ? COLORSTR::GREEN : COLORSTR::RED, kills, need), 18);
    // The background shows the selection, so it is painted on each flush as well as on a change.
    OnSelectChange(IsSelect());
  }
  void OnSelectChange(bool selected) override {
    SetImage("img_bg", ResPath::GetCommon(selected ? "toggle_120_select" : "toggle_121_normal"));
  }
  // No separate effect: the swapped background already marks the chosen row.
  NodePtr CreateSelectEffect() override { return nullptr; }

  bool cross_;
};

}  // namespace

struct MergeWorldBossView::Ui {
  GridScroll<BossListItem> list;
  GridScroll<BaseCell> drops;
  std::optional<ModelAnimate> model;
};

// The link decides once, at construction, whether the page shows cross or local bosses; every
// lookup after that uses the same flag.
MergeWorldBossView::MergeWorldBossView(const std::string& link)
    : SubView(ViewDef(link)), cross_(IsCrossBossLink(link)) {
  config_tab_ = {{"new_boss_ui_cfg", 19}};
  texture_path_list_ = {"res/xui/boss.png"};
}

MergeWorldBossView::~MergeWorldBossView() = default;

// Joins the config's bosses with their present states. The config gives the rows, so a boss with
// no known state is still listed.
std::vector<MergeWorldBossView::Record> MergeWorldBossView::Records(bool cross) {
  std::vector<Record> records;
  const auto table = FindConfig(cross ? CombineCsBossCfg : CombineWolrdBossCfg);
  if (!table) return records;
  const auto& known = BossData::GetMoyuWorldBossList();
  for (const auto& [index, boss] : table->boss) {
    if (cross) {
      records.push_back({index, CrossServerData::Instance().GetMergeCrossBossState(boss.bossid)});
      continue;
    }
    const BossData::MergeWorldBoss* state = FindIn(known, boss.bossid);
    // A local boss missing from the known list counts as state 2, that is, not up.
    records.push_back({index, state ? state->state : 2});
  }
  // Bosses in state 1 come first, and the stable sort keeps the config's order within both groups:
  // states 2, 1, 2, 1 of bosses 1 to 4 give the order 2, 4, 1, 3.
  std::ranges::stable_sort(records, [](const Record& a, const Record& b) { return (a.state == 1) > (b.state == 1); });
  return records;
}

int MergeWorldBossView::KillsShown(const Record& record, bool cross) {
  const CombineWorldBossTable::Boss* boss = BossAt(record.index, cross);
  if (!boss) return 0;
  // In state 1 the count is shown as full, whatever the kill data says: with a need of 50 it reads
  // 50/50.
  if (record.state == 1) return boss->kill_count.value_or(0);
  return cross ? CrossServerData::Instance().GetMergeCrossBossTimes(boss->bossid)
               : BossData::GetMoyuWorldBossTimes(boss->bossid);
}

void MergeWorldBossView::LoadCallBack() {
  const Placeholder& row = Ph("ph_boss_item");
  // The list can't build these rows by itself, as their constructor takes the cross flag, so it
  // gets a function that makes them.
  ui_->list.Create(Ph("ph_boss_list"), {.row = row.record, .line_dis = row.h, .zorder = 99},
                   [this] { return std::make_unique<BossListItem>(cross_); });
  ui_->list.SetSelectCallBack([this](BossListItem& item) {
    // A row without data is ignored. The position passed on counts from 1.
    if (item.GetData()) Select(*item.GetData(), item.GetIndex() + 1);
  });
  ui_->drops.Create(Ph("ph_award_list"), {.line_dis = 90, .direction = ScrollDir::Horizontal, .zorder = 99});
  BossPage::MakeModel(ui_->model, Ph("ph_boss"));
  OnClick("btn_1", [this] { OnGo(); });
  OnClick("layout_tip", [this] {
    DescTip::Instance().SetContent(cross_ ? Language::NewlyBoss::DescTip::MergeCrossBossContent
                                          : Language::NewlyBoss::DescTip::MergeWorldBossContent);
  });
  if (cross_) AddEvent(CrossServerData::Instance(), CrossServerData::MERGE_CROSS_BOSS_CHANGE);
  AddEvent(BossData::Instance(), BossData::MERGE_BOSS_REFRESH, [this](int, int) {
    // The event's two numbers are not used. The check keeps it from flushing a page that is closed
    // or not yet built.
    if (IsOpen() && IsLoaded()) Flush();
  });
  AddEvent(BossData::Instance(), BossData::MOYU_WORLD_BOSS_CHANGE);
}

// The position set here matters only while no boss is selected; OnFlush keeps a boss that was
// chosen before.
void MergeWorldBossView::ShowIndexCallBack(int) {
  select_index_ = 1;
  Flush();
}

void MergeWorldBossView::OnFlush(const FlushParams&) {
  const std::vector<Record> records = Records(cross_);
  // Read before the new data goes in. Only the first filling scrolls to the top, so later
  // refreshes leave the player's scroll position alone.
  const bool was_empty = ui_->list.GetDataList().empty();
  ui_->list.SetDataList(records);
  if (was_empty) ui_->list.JumpToTop();
  // With nothing selected, the boss at the wanted position is taken. After that the selection
  // follows the boss by its index, because a change of state can move it in the sorted list.
  if (!selected_) {
    if (const Record* first = FindAt(records, select_index_ - 1)) selected_ = *first;
  } else if (const Record* same = FindBy(records, &Record::index, selected_->index)) {
    selected_ = *same;  // the same boss, with its state now
  }
  const auto position = selected_ ? std::ranges::find(records, selected_->index, &Record::index) : records.end();
  if (position != records.end()) ui_->list.ChangeToIndex(static_cast<int>(position - records.begin()));
  // Kill counts are not part of a record, so the rows are flushed even when their records are the
  // same as before.
  for (BossListItem* item : ui_->list.GetAllItems()) item->Flush();

  const CombineWorldBossTable::Boss* boss = selected_ ? BossAt(selected_->index, cross_) : nullptr;
  const int need = boss ? boss->kill_count.value_or(0) : 0;
  const int kills = selected_ ? KillsShown(*selected_, cross_) : 0;
  SetRichText("rich_1", Format("%s/%s", kills, need), 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  // 20 kills of 50 fill the bar to 40. A need of 0 leaves it empty and avoids dividing by zero.
  Get<XLoadingBar>("prog9_1")->setPercent(need > 0 ? static_cast<float>(kills) * 100 / static_cast<float>(need) : 0);
  const auto monsters = FindConfig(StdMonster);
  const MonsterConfig* monster = boss && monsters ? FindIn(*monsters, boss->bossid) : nullptr;
  SetText("lbl_boss_name", monster ? monster->name : "");
  SetText("lbl_boss_lv", std::to_string(monster ? monster->level : 0) + Language::Common::Ji);
  ui_->drops.SetDataList(boss ? ItemData::InitItemListByCfg(boss->drops) : std::vector<ItemDataWrapper>{});
  ui_->drops.SetCenter();
  // Both are needed: the boss gives the offsets, the monster the scale, which is 1 when not set.
  if (boss && monster) {
    BossPage::ShowModel(*ui_->model, Ph("ph_boss"), boss->bossid, boss->show_x, boss->show_y,
                        monster->modelScale.value_or(1));
  } else {
    ui_->model->SetVisible(false);
  }
}

void MergeWorldBossView::Select(const Record& record, int position) {
  select_index_ = position;
  // Copied before the flush, since the record passed in belongs to a list row whose data the flush
  // replaces.
  selected_ = record;
  Flush();
}

void MergeWorldBossView::OnGo() {
  // Built at the first tap and used again until the page closes; only the text and the confirm
  // action are set anew each time.
  if (!alert_) {
    alert_ = std::make_unique<Alert>();
    alert_->SetOkString(Language::Common::Confirm);
    alert_->SetCancelString(Language::Common::Cancel);
  }
  // Without a selected boss the scene, the position and the scene name fall back to 0 and empty
  // text.
  const CombineWorldBossTable::Boss* boss = selected_ ? BossAt(selected_->index, cross_) : nullptr;
  const int scene_id = boss ? boss->sceneid : 0;
  const int x = boss ? boss->x : 0, y = boss ? boss->y : 0;
  const auto scene = ConfigManager::Instance().GetSceneConfig(scene_id);
  if (cross_) {
    // The cross state is read from the records of the boss's own fbid, not from the list's record.
    // A missing record counts as state 2 and gets the extra text in front.
    const auto* bosses = boss ? CrossServerData::Instance().GetBossDataList(boss->fbid) : nullptr;
    const CrossBossRecord* record = bosses ? FindIn(*bosses, boss->bossid) : nullptr;
    std::string text = Format(Language::Boss::Text_8, scene ? scene->name : "", x, y);
    if ((record ? record->state : 2) != 1) text = Language::Boss::Text_9 + text;
    alert_->SetLableString(text);
    // The boss chosen when the player confirms.
    alert_->SetOkFunc([this] {
      const CombineWorldBossTable::Boss* chosen = selected_ ? BossAt(selected_->index, true) : nullptr;
      CrossServerCtrl::SendMergeCrossBossReq(chosen ? chosen->bossid : 0);
    });
    return alert_->Open();
  }
  std::string text = Format(Language::Boss::Text_7, scene ? scene->name : "", x, y);
  // Asked again at the tap, so the text doesn't depend on the state the list last showed.
  const bool up = boss && BossData::GetMoyuWorldBossList(boss->bossid).state == 1;
  if (!up) text = Language::Boss::Text_9 + text;
  alert_->SetLableString(text);
  // Here the place is copied: confirming flies to the one named in the text, even if the selection
  // has changed. The cross action above instead looks the boss up on confirming.
  alert_->SetOkFunc([scene_id, x, y] { GuajiCtrl::FlyBySceneId(scene_id, x, y); });
  alert_->Open();
}

// The cross action holds a pointer to this page, so the dialog is dropped with the closing. The
// next tap on the button builds a new one.
void MergeWorldBossView::CloseCallBack() { alert_.reset(); }

void MergeWorldBossView::ReleaseCallBack() {
  select_index_ = 1;
  // Does nothing when closing has already dropped the dialog.
  alert_.reset();
}

}  // namespace tavo
