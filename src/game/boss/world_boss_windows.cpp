// The rank rewards of a world boss, and the damage ranking of the world boss in the role's scene.
#include "base/format.h"
#include "base/lookup.h"
#include "config/rare_world_boss_cfg.h"
#include "game/boss/boss_views.h"
#include "game/common/common_strings.h"
#include "game/common/game_vo_manager.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/scene/scene.h"
#include "gameui/widgets/grid_scroll.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// The least number of rows shown: shorter rankings are filled up, longer ones are not cut.
constexpr int kRankingRows = 8;

// Places 1 to 3 have their own colours; any other number, 0 included, is white.
Color3B RankColor(int place) {
  return place == 1 ? COLOR3B::ORANGE : place == 2 ? COLOR3B::PURPLE : place == 3 ? COLOR3B::BLUE : COLOR3B::WHITE;
}

class AwardRowRender : public Render<AwardPreviewView::Row> {
  void CreateChildCallBack() override {
    cells_.Create(Ph("ph_award_list"), {.line_dis = 90, .direction = ScrollDir::Horizontal});
  }
  void OnFlush(const AwardPreviewView::Row& row) override {
    // An empty range marks the killer's row, which has a fixed label in place of a rank.
    if (row.range.empty()) {
      SetText("lbl_1", "击杀者", COLOR3B::RED);
    } else {
      const int from = row.range[0];
      const int to = row.range.size() > 1 ? row.range[1] : from;
      // Two bounds name a span, one bound an open end: {2, 5} reads "第2-5名", {1, 1} reads "第1名"
      // and {11} reads "第11名以后".
      const std::string label = row.range.size() > 1
                                    ? Format("第%s%s名", from, from == to ? "" : "-" + std::to_string(to))
                                    : Format("第%s名以后", from);
      // Coloured by the row's number in the table, not by its ranks: row 2 is purple even if it
      // covers ranks 2 to 5.
      SetText("lbl_1", label, RankColor(row.number));
    }
    cells_.SetDataList(ItemData::InitItemListByCfg(row.awards));
    cells_.JumpToTop();
  }
  GridScroll<ActBaseCell> cells_;
};

struct HurtRow {
  std::string name;
  std::string share;
  int place = 0;
};

class HurtRowRender : public Render<HurtRow> {
  void OnFlush(const HurtRow& row) override {
    const Color3B color = RankColor(row.place);
    SetText("lbl_0", std::to_string(row.place), color);
    SetText("lbl_1", row.name, color);
    SetText("lbl_2", row.share, color);
  }
};

}  // namespace

// --- The rank rewards

struct AwardPreviewView::Ui {
  GridScroll<AwardRowRender> list;
};

AwardPreviewView::AwardPreviewView() : BaseView(ViewDef("AwardPreview")) {
  config_tab_ = {{"new_boss_ui_cfg", 7}};
  texture_path_list_ = {"res/xui/boss.png"};
  SetIsAnyClickClose(true);
}

AwardPreviewView::~AwardPreviewView() = default;

void AwardPreviewView::SetData(RareBossRankAwards awards) {
  data_ = std::move(awards);
  Flush();
}

// Puts the ranked rows in order of their first rank and adds the killer's awards last, as a row
// with an empty range and number 0. That empty range is what the renderer recognises.
std::vector<AwardPreviewView::Row> AwardPreviewView::Rows(const RareBossRankAwards& awards) {
  std::vector<Row> rows;
  for (const auto& [number, row] : awards.rows) rows.push_back({row.range, row.awards, number});
  std::ranges::stable_sort(rows, [](const Row& a, const Row& b) {
    // Rows with a range go before rows without. The next line checks for emptiness again before it
    // reads `range[0]`, so two empty rows compare as equal and keep their order.
    if (a.range.empty() != b.range.empty()) return !a.range.empty();
    return !a.range.empty() && a.range[0] < b.range[0];
  });
  if (!awards.killer.empty()) rows.push_back({{}, awards.killer, 0});
  return rows;
}

void AwardPreviewView::LoadCallBack() {
  const Placeholder& row = Ph("ph_item");
  ui_->list.Create(Ph("ph_list"), {.row = row.record, .line_dis = row.h + 5});
}

void AwardPreviewView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void AwardPreviewView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // The awards are dropped on closing, so a later opening can't show those of the boss viewed
  // before.
  data_.reset();
}

void AwardPreviewView::OnFlush(const FlushParams&) {
  // Without data the list is emptied, which also clears the rows of an earlier showing.
  ui_->list.SetDataList(data_ ? Rows(*data_) : std::vector<Row>{});
  ui_->list.JumpToTop();
}

// --- The damage ranking

struct HurtRankView::Ui {
  GridScroll<HurtRowRender> list;
};

HurtRankView::HurtRankView() : BaseView(ViewDef("HurtRank")) {
  config_tab_ = {{"new_boss_ui_cfg", 8}};
  texture_path_list_ = {"res/xui/boss.png"};
  SetIsAnyClickClose(true);
}

HurtRankView::~HurtRankView() = default;

void HurtRankView::LoadCallBack() {
  const Placeholder& row = Ph("ph_item");
  ui_->list.Create(Ph("ph_list"), {.row = row.record, .line_dis = row.h + 3});
}

void HurtRankView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void HurtRankView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void HurtRankView::OnFlush(const FlushParams&) {
  const int fb_id = GameVoManager::Instance().GetMainRoleVo().fb_id;
  const int scene_id = Scene::Instance().GetSceneId();
  const auto table = FindConfig(RareWorldBossCfg);
  // `kind` and `position` count from 1, so 0 can mean that nothing was found. A dungeon match
  // alone doesn't set them: the scene has to be in that entry's boss list too, otherwise the
  // search goes on.
  int kind = 0, position = 0, boss_id = 0;
  for (size_t k = 0; table && k < table->size() && kind == 0; ++k) {
    if ((*table)[k].fbid != fb_id) continue;
    const auto& list = (*table)[k].bosslist;
    for (size_t p = 0; p < list.size(); ++p) {
      if (list[p].boss.sceneid != scene_id) continue;
      // Setting `kind` also ends the outer loop through its condition; the break only leaves the
      // inner one.
      kind = static_cast<int>(k) + 1, position = static_cast<int>(p) + 1, boss_id = list[p].boss.bossid;
      break;
    }
  }
  // At least 1, because it divides the damage below and an unknown boss may have no health value.
  const int64_t max_hp = std::max<int64_t>(BossData::GetMosterCfg(boss_id).nMaxHp, 1);
  std::vector<BossData::RankEntry> ranked;
  // The ranking counts from 0, hence the subtractions. Without a match the key is -1, and `ranked`
  // stays empty when the lookup finds nothing.
  if (const auto* by_kind = FindIn(BossData::GetWorldBossRank(), kind - 1)) {
    if (const auto* record = FindIn(*by_kind, position - 1)) ranked = record->rank_list;
  }
  std::ranges::stable_sort(ranked, {}, &BossData::RankEntry::rank);
  std::vector<HurtRow> rows;
  for (const auto& entry : ranked) {
    // The share is taken of the boss's full health, not of the damage dealt so far: 2500 of 10000
    // gives "25.00%".
    rows.push_back({entry.name, Format("%.2f%%", static_cast<double>(entry.value) * 100 / static_cast<double>(max_hp)),
                    entry.rank});
  }
  // After three real entries the fillers take places 4 to 8, each numbered from the rows already
  // present.
  while (rows.size() < kRankingRows) {
    const int place = static_cast<int>(rows.size()) + 1;
    rows.push_back({Language::Common::XuWenYiDai, "0.00%", place});
  }
  ui_->list.SetDataList(rows);
  ui_->list.JumpToTop();
}

}  // namespace tavo
