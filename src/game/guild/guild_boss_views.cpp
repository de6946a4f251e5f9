// The guild boss: the week's stages in a paged grid, one stage's information with its challenge and sweep, and the
// whole damage ranking of a stage.
#include <charconv>

#include "base/format.h"
#include "base/saturate.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_loading_bar.h"
#include "game/boss/boss_data.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_strings.h"
#include "game/guild/guild_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = 2;
constexpr int kPageCells = kColumns * kRows;
constexpr int kTailEffect = 991;
constexpr float kTailOffset = -20;
constexpr int kHpAwards = 4;
constexpr int kTopRanks = 3;

GuildData& Data() { return GuildData::Instance(); }

// The state of a stage beside the guild's current one.
enum class StageState { Open, Later, Earlier };
// With stage 5 current, stage 5 is Open, 7 is Later and 3 is Earlier.
StageState StateOf(int stage) {
  const int current = Data().GetGuildBossIndex();
  return stage == current ? StageState::Open : stage > current ? StageState::Later : StageState::Earlier;
}

// Takes the full health from the monster's configuration, so the grid cell and the information
// view work out the same percentage.
GuildBossHp HpOf(int boss_id, int64_t boss_hp, bool killed) {
  return GuildBossHpOf(boss_hp, killed, BossData::GetMosterCfg(boss_id).nMaxHp);
}

void MakeBar(ProgressBar& bar, const std::shared_ptr<XLoadingBar>& view) {
  bar.SetView(view);
  bar.SetTailEffect(kTailEffect, {.hide_when_idle = true});
  bar.SetEffectOffsetX(kTailOffset);
  bar.SetPercent(0, false);
}

// Accepts only text that is a whole int: "12" gives 12, while "", "12a" and a number too large for
// int give nothing.
std::optional<int> Number(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// --- The grid's cell

class BossItem : public Render<GuildBossEntry> {
  void CreateChildCallBack() override {
    SetShown("img_perfect", false);
    bar_.SetView(Get<XLoadingBar>("progress"));
    XUI::AddRemingTip(GetView());
  }
  // A boss_survive of 1 stands for a killed boss here: it shows the mark and is passed on as
  // killed. A boss without a known full health gets an empty bar.
  void OnFlush(const GuildBossEntry& entry) override {
    SetText("boss_index", std::to_string(entry.boss_index));
    SetText("boss_name", BossData::GetMosterCfg(entry.boss_id).name);
    SetImageLater("boss_img", ResPath::GetBigPainting("boss_img_" + std::to_string(entry.boss_index)));
    SetShown("img_perfect", entry.boss_survive == 1);
    const std::optional<int> percent = HpOf(entry.boss_id, entry.boss_hp, entry.boss_survive == 1).percent;
    bar_.SetPercent(percent.value_or(0), false);
    // The second number is the total of challenges and not what remains; the information view
    // subtracts the first from it.
    const auto [used, free] = Data().GetGuildBossChallNum();
    bool dot = false;
    // The current stage has a dot while challenges remain, an earlier one until its tag is set by
    // a sweep, and a later one has none.
    switch (StateOf(entry.boss_index)) {
      case StageState::Open: dot = used < free; break;
      case StageState::Earlier: dot = Data().GetGuildBossTag(entry.boss_index) == 0; break;
      case StageState::Later: break;
    }
    XUI::UpdateReimd(GetView(), dot);
  }

  ProgressBar bar_;
};

// --- The information view's rows

class ChallengeRender : public Render<Award> {
  void CreateChildCallBack() override { cell_.PlaceAt(Ph("ph_cell")); }
  void OnFlush(const Award& award) override { cell_.SetAward(award); }
  BaseCell cell_;
};

class RankRender : public Render<GuildBossRankEntry> {
  void OnFlush(const GuildBossRankEntry& entry) override {
    // GetIndex counts from 0, so the first row loads "ranking_1". The information view passes in
    // at most three rows.
    SetImage("img_rank", ResPath::GetGuild("ranking_" + std::to_string(GetIndex() + 1)));
    SetText("user_name", entry.user_name);
  }
};

// --- The ranking view's rows

class RankListRender : public Render<GuildBossRankEntry> {
  void OnFlush(const GuildBossRankEntry& entry) override {
    const int row = GetIndex() + 1;
    // Each flush sets all the row's images, so a row that gets another entry keeps no old badge.
    // Row 2 shows only img_2; row 4 shows only img_all.
    for (int i = 1; i <= kTopRanks; ++i) SetShown("img_" + std::to_string(i), row == i);
    SetShown("img_all", row > kTopRanks);
    SetRichText("rich_rank", GuildRankMark(std::to_string(row)), 20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_rank"));
    SetText("user_name", entry.user_name);
    SetText("user_damage", std::to_string(entry.damage));
  }
};

}  // namespace

// Zero health on a boss that is not killed is read as a boss nobody has fought yet, so with a full
// health of 500 it gives 500 and 100 percent. A killed boss with zero health gives 0 percent. If
// the full health is not above zero, the percentage stays empty and callers choose their own
// fallback.
GuildBossHp GuildBossHpOf(int64_t boss_hp, bool killed, int64_t max_hp) {
  GuildBossHp hp{.shown = boss_hp, .max = max_hp};
  if (boss_hp == 0 && !killed && max_hp > 0) hp.shown = max_hp;
  // The product saturates instead of overflowing, and the clamp keeps the result within 0 to 100.
  // Division rounds down: 999 of 1000 is 99 percent, and 1 of 1000 is 0.
  if (max_hp > 0) hp.percent = static_cast<int>(std::clamp<int64_t>(SatMul(hp.shown, 100) / max_hp, 0, 100));
  return hp;
}

// Turns a stage counted from 1 into a page counted from 0, with eight stages a page. Stage 8 gives
// 15 / 8 = 1 and so page 0; stage 9 gives 16 / 8 = 2 and so page 1. Stage 0 is lifted to the first
// page by the max.
int GuildBossPageOf(int stage) { return std::max((stage + kPageCells - 1) / kPageCells, 1) - 1; }

// Takes text because the player's own rank comes as a string that need not be a number. "2"
// becomes the badge picture, "4" stays a plain number, and other words go through Plain before
// they enter the rich text.
std::string GuildRankMark(const std::string& rank) {
  const std::optional<int> number = Number(rank);
  if (!number) return RichTextUtil::Plain(rank);
  if (*number >= 1 && *number <= kTopRanks) {
    return Format("{image;%s;43,36}", ResPath::GetGuild("ranking_" + std::to_string(*number)));
  }
  return std::to_string(*number);
}

// --- The page

struct GuildBossView::Ui {
  BaseGrid<BossItem> grid;
  // Guards every use of the grid, which is created only once the stage count is known.
  bool built = false;
};

GuildBossView::GuildBossView() : SubView(ViewDef("Guild#InifView#GuildBoss")) {
  config_tab_ = {{"guild_ui_cfg", 22}};
  texture_path_list_ = {"res/xui/guild.png"};
}

GuildBossView::~GuildBossView() = default;

// Gives -1 as long as there is no grid.
int GuildBossView::CurrentPage() const { return ui_->built ? ui_->grid.GetCurPageIndex() : -1; }

void GuildBossView::LoadCallBack() {
  OnClick("system_tips",
          [] { DescTip::Instance().SetContent(Language::Guild::GuildBossContent, Language::Guild::GuildBossTitle); });
  // A message that arrives while the page is closed draws nothing; ShowIndexCallBack flushes at
  // the next opening.
  AddEvent(Data(), GuildData::BOSS, [this] {
    if (IsOpen()) Flush();
  });
}

// The grid takes its size from the stage count, which the first boss message brings, and grows with it.
void GuildBossView::BuildGrid() {
  // The grid only grows; a smaller stage count leaves its cells as they are.
  if (ui_->built && ui_->grid.GetMaxCellCount() < Data().GetGuildBossNum())
    ui_->grid.ExtendGrid(Data().GetGuildBossNum());
  // With no stages yet, built stays false, so a later flush tries again.
  if (ui_->built || Data().GetGuildBossNum() <= 0) return;
  ui_->built = true;
  ui_->grid.Create(Ph("ph_list"), {.cell = Ph("ph_item").record,
                                   .cell_count = Data().GetGuildBossNum(),
                                   .col = kColumns,
                                   .row = kRows,
                                   .make_clickable = true});
  ui_->grid.SetSelectCallBack([](BossItem& cell) {
    // A cell without an entry ignores the tap.
    if (const auto& entry = cell.GetData()) {
      GuildCtrl::Instance().SetGuildBossInfoData(std::to_string(entry->boss_index), std::to_string(entry->boss_id));
    }
  });
}

// Draws what GuildData holds already; a BOSS event that comes later flushes the page again.
void GuildBossView::ShowIndexCallBack(int) {
  GuildCtrl::SendGuildEvent(4);
  Flush();
}

void GuildBossView::OnFlush(const FlushParams&) {
  // Has to run before the grid is used below. The weekly count is written even when there is no
  // grid yet.
  BuildGrid();
  SetText("week_kill_num",
          Format(Language::Guild::WeekKills, Data().GetGuildBossIsDeathNum(), Data().GetGuildBossNum()));
  if (!ui_->built) return;
  ui_->grid.SetDataList(Data().GetGuildBossInfo());
  // Each flush brings the grid to the page of the guild's current stage, and jumps only when
  // another page is showing.
  const int page = GuildBossPageOf(Data().GetGuildBossIndex());
  if (ui_->grid.GetCurPageIndex() != page) ui_->grid.JumpToPage(page);
}

// --- One stage

struct GuildBossInfoView::Ui {
  ProgressBar hp;
  ProgressBar damage;
  ListView<ChallengeRender> awards;
  ListView<RankRender> top;
  // The award frames in order: entry 0 belongs to the first list of health awards, up to entry 3
  // for the fourth.
  std::vector<std::shared_ptr<Node>> hp_awards;
};

GuildBossInfoView::GuildBossInfoView() : BaseView(ViewDef("GuildBossInfo")) {
  config_tab_ = {{"guild_ui_cfg", 24}};
  texture_path_list_ = {"res/xui/guild.png"};
  SetModal(true);
  SetIsAnyClickClose(true);
}

GuildBossInfoView::~GuildBossInfoView() = default;

// The two values must belong to the same stage: health and the killed state are looked up by the
// monster's id, while the sweep tag, awards and ranking go by the stage's index. Both are stored
// before the flush reads them; a closed view draws them when it is next shown.
void GuildBossInfoView::SetBossIndex(int index, int boss_id) {
  boss_index_ = index;
  boss_id_ = boss_id;
  if (IsOpen()) Flush();
}

void GuildBossInfoView::LoadCallBack() {
  MakeBar(ui_->hp, Get<XLoadingBar>("boss_hp"));
  MakeBar(ui_->damage, Get<XLoadingBar>("reward_pro"));
  ui_->awards.Create(Ph("ph_cell_list"),
                     {.row = Ph("ph_cell_item").record, .direction = ScrollDir::Horizontal, .interval = 5});
  ui_->top.Create(Ph("ph_damage_list"), {.row = Ph("ph_damage_item").record, .margin = 2});
  ui_->top.SetEmptyText(Language::Guild::NoBossDamage);
  // The frames are built once and stay hidden until OnFlush finds an award for them.
  for (int i = 1; i <= kHpAwards; ++i) {
    const Placeholder& spot = Ph("ph_s_cell_" + std::to_string(i));
    auto frame = spot.Add(XUI::CreateImageView({}, ResPath::GetCommon("small_cell")), 1);
    frame->setName("hp_award_" + std::to_string(i));
    frame->setVisible(false);
    ui_->hp_awards.push_back(frame);
  }
  // Reads the stage at the time of the click, so the one handler serves whichever stage
  // SetBossIndex chose last.
  OnClick("btn_ranking_info", [this] { GuildCtrl::Instance().SetGuildBossRankData(std::to_string(boss_index_)); });
  OnClick("btn_challenge", [] {
    // The boss's scene is fought out by auto-battle: the task run waits until the role has left it.
    GuajiCtrl::TakeOverForFight();
    GuildCtrl::SendGuildEvent(1);
  });
  OnClick("btn_saodang", [this] { GuildCtrl::SendGuildEvent(3, boss_index_); });
  AddEvent(Data(), GuildData::BOSS, [this] {
    if (IsOpen()) Flush();
  });
}

void GuildBossInfoView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void GuildBossInfoView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void GuildBossInfoView::ShowIndexCallBack(int) { Flush(); }

void GuildBossInfoView::OnFlush(const FlushParams&) {
  SetText("boss_name", BossData::GetMosterCfg(boss_id_).name);
  const auto [used, free] = Data().GetGuildBossChallNum();
  // Shows what is left of the total: 1 used of 3 reads as 2 of 3, and the count never falls below
  // 0.
  SetRichText("rich_chall_num", Format(Language::Guild::ChallengesLeft, std::max(free - used, 0), free), 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_chall_num"));

  const GuildBossHp hp = HpOf(boss_id_, Data().GetGuildBossHp(boss_id_), Data().GetGuildBossSurvive(boss_id_));
  ui_->hp.SetPercent(hp.percent.value_or(0), false);
  SetText("boss_hp_str", Format("%s/%s", hp.shown, hp.max));
  // The damage bar is the health bar's counterpart: 30 percent health left fills it to 70. An
  // unknown percentage gives 0, where subtracting the fallback of 0 would give a full bar.
  const int damage = hp.percent ? std::min(100 - *hp.percent, 100) : 0;
  ui_->damage.SetPercent(damage, false);
  SetImageLater("boss_img", ResPath::GetBigPainting("boss_img_" + std::to_string(boss_index_)));
  SetText("boss_lv", std::to_string(boss_index_));

  const bool swept = Data().GetGuildBossTag(boss_index_) != 0;
  // The same widgets serve all stages, so every case sets the visibility of both buttons, the
  // state text and the challenge count. One left out would keep its look from the stage shown
  // before.
  switch (StateOf(boss_index_)) {
    case StageState::Open:
      SetShown("btn_challenge", true);
      Get<XButton>("btn_challenge")->setEnabled(used != free);
      SetShown("btn_saodang", false);
      SetShown("boss_bnt_text", false);
      SetShown("rich_chall_num", true);
      break;
    case StageState::Later:
      SetShown("btn_challenge", false);
      SetShown("btn_saodang", false);
      SetShown("boss_bnt_text", true);
      SetText("boss_bnt_text", Language::Guild::BossNotOpen);
      SetShown("rich_chall_num", true);
      break;
    case StageState::Earlier:
      SetShown("rich_chall_num", false);
      SetShown("btn_challenge", false);
      // An earlier stage offers the sweep until its tag is set; then the text takes the button's
      // place.
      SetShown("btn_saodang", !swept);
      SetShown("boss_bnt_text", swept);
      if (swept) SetText("boss_bnt_text", Language::Guild::BossSwept);
      break;
  }

  ui_->awards.SetDataList(GuildData::GetGuildBossChallengeAwards(boss_index_));
  ui_->awards.SetCenter();

  const std::vector<std::vector<Award>> hp_awards = GuildData::GetGuildBossHpAwards(boss_index_);
  // Stops at the shorter of the fixed count and the frames built; frames beyond the configured
  // awards are hidden below.
  for (int i = 0; i < kHpAwards && i < std::ssize(ui_->hp_awards); ++i) {
    const NodePtr& frame = ui_->hp_awards[i];
    // Flushes repeat, so the old icon has to go first or icons would pile up in the frame.
    frame->removeAllChildren();
    const bool has = i < std::ssize(hp_awards) && !hp_awards[i].empty();
    frame->setVisible(has);
    if (!has) continue;
    // Only the first award of each list is drawn, centred in its frame.
    auto icon = XUI::CreateImageView({frame->getContentSize().width / 2, frame->getContentSize().height / 2},
                                     ResPath::GetItem(ItemData::GetItemConfig(hp_awards[i].front().id).icon));
    icon->setScale(0.35f);
    frame->addChild(icon);
  }

  // Trims a copy, so the ranking held by GuildData keeps all its rows for the full ranking view.
  std::vector<GuildBossRankEntry> ranks = Data().GetGuildRankById(boss_index_);
  if (ranks.size() > kTopRanks) ranks.resize(kTopRanks);
  ui_->top.SetDataList(ranks);
}

// --- The ranking

struct GuildBossRankView::Ui {
  ListView<RankListRender> list;
};

GuildBossRankView::GuildBossRankView() : BaseView(ViewDef("GuildRankInfo")) {
  config_tab_ = {{"guild_ui_cfg", 25}};
  texture_path_list_ = {"res/xui/guild.png"};
  SetModal(true);
  SetIsAnyClickClose(true);
}

GuildBossRankView::~GuildBossRankView() = default;

void GuildBossRankView::LoadCallBack() {
  ui_->list.Create(Ph("ph_list"), {.row = Ph("ph_item").record, .margin = 2});
  ui_->list.SetEmptyText(Language::Guild::NoBossDamage);
}

void GuildBossRankView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void GuildBossRankView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void GuildBossRankView::ShowIndexCallBack(int) { Flush(); }

// The player's own line is filled apart from the list, so it is there even when the player has no
// row in the ranking. The rank goes through the same GuildRankMark as the rows, so a place among
// the first three gets the same badge.
void GuildBossRankView::OnFlush(const FlushParams&) {
  ui_->list.SetDataList(Data().GetGuildRankById(boss_index_));
  const GuildMyRank mine = Data().GetMyRank(boss_index_);
  SetText("my_name", RoleData::Instance().GetRoleName());
  SetText("my_damage", std::to_string(mine.damage));
  SetRichText("my_rank", GuildRankMark(mine.rank), 20);
  XUI::RichTextSetCenter(Get<XRichText>("my_rank"));
}

}  // namespace tavo
