/*
 * Draws the honour page from its model: the first tier, the personal reward next in line, the
 * later tiers and, on demand, the whole ranking. Data events and the choosing of the tab both lead
 * to RefreshView, which redraws from the model's current state. ChangeAllRankBoard swaps page and
 * board by toggling the root's children and then refreshes; board_shown_ tells the refresh which
 * of the two is up.
 */
#include "game/activity_brilliant/cross_server/cs_honor_act_view.h"

#include "base/format.h"
#include "core/render_unit.h"
#include "engine/widgets/x_button.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/cross_server/cs_act_model.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr float kStripGap = 20;
constexpr float kTierStripGap = 10;
constexpr float kBoardStripGap = 16;
constexpr Vec2 kEffectAt{190, 329};
constexpr int kEffectZ = 999;
constexpr int kPodium = 3;

// A tier from the second on, with its number.
struct TierRow {
  int number = 0;
  CSRankTier tier;
};

class RankHonorItem : public Render<TierRow> {
  void CreateChildCallBack() override {
    if (const Placeholder* spot = FindPh("ph_rank_reward")) awards_.Create(*spot, {.interval = kTierStripGap});
  }
  void OnFlush(const TierRow& row) override {
    SetText("lbl_rank_num", Format(Text::LevelNumFormat, row.number));
    // A name appears only when exactly one role is in the tier; an empty tier and one with several
    // roles both leave it blank.
    SetText("lbl_rank_role_name", row.tier.role_list.size() == 1 ? row.tier.role_list.front().name : std::string());
    SetText("lbl_gold_xiaofei", Text::GoldConsume + std::to_string(row.tier.count));
    awards_.SetAwards(row.tier.award);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  CellList<BaseCell> awards_;
};

// An entry of the whole ranking with the awards of the tier it landed in.
struct BoardRow {
  int place = 0;
  CSRankEntry entry;
  std::vector<Award> award;
};

class AllRankHonorItem : public Render<BoardRow> {
  void CreateChildCallBack() override {
    if (const Placeholder* spot = FindPh("ph_rank_reward")) awards_.Create(*spot, {.interval = kBoardStripGap});
  }
  void OnFlush(const BoardRow& row) override {
    // Places 1 to 3 get pictures picked by place, and from 4 on the number is shown. Visibility is
    // set for both kinds each time, so a row given another place does not keep the wrong one.
    const bool podium = row.place <= kPodium;
    SetShown("img_crowns", podium);
    SetShown("img_ranking", podium);
    if (podium) {
      SetImage("img_crowns", ResPath::GetRankingList("bg_crowns_" + std::to_string(row.place)));
      SetImage("img_ranking", ResPath::GetRankingList("ranking_" + std::to_string(row.place)));
    } else {
      SetText("lbl_rank_num", Format(Text::RankNumFormat, row.place));
    }
    SetShown("lbl_rank_num", !podium);
    SetText("lbl_rank_role_name", row.entry.name);
    SetText("lbl_gold_xiaofei", Text::GoldConsume + std::to_string(row.entry.amount));
    awards_.SetAwards(row.award);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  CellList<BaseCell> awards_;
};

}  // namespace

struct CSHonorActView::Ui {
  CellList<BaseCell> first_rewards;
  CellList<BaseCell> person_rewards;
  ListView<RankHonorItem> tiers;
  ListView<AllRankHonorItem> board;
  NodePtr board_return;
  NodePtr effect;
  // The widths of the two reward placeholders, kept from InitView because each refresh spaces the
  // cells anew.
  float first_width = 0;
  float person_width = 0;
};

CSHonorActView::CSHonorActView(CrossServerOperateActView& view, NodePtr panel, std::shared_ptr<CSActModel> model)
    : CSActBaseView(view, std::move(panel), std::move(model)), ui_(std::make_unique<Ui>()) {
  LoadView();
}

CSHonorActView::~CSHonorActView() = default;

// Spreads the cells over the width less 10, sharing what they leave among the gaps between them.
// If SIZE were 80, 4 cells in a width of 420 would get (420 - 10 - 320) / 3 = 30; in a width of
// 300 the gap would be -10 and the cells would overlap. One cell or none has no gap to share, and
// the early return avoids dividing by zero.
float CSHonorActView::RewardSpacing(float width, size_t cells) {
  if (cells <= 1) return kStripGap;
  const float n = static_cast<float>(cells);
  return (width - 10 - BaseCell::SIZE * n) / (n - 1);
}

void CSHonorActView::InitView() {
  if (const Placeholder* spot = FindPh("ph_list_reward")) {
    ui_->first_rewards.Create(*spot, {.interval = kStripGap});
    ui_->first_width = spot->w;
  }
  if (const Placeholder* spot = FindPh("ph_person_reward")) {
    ui_->person_rewards.Create(*spot, {.interval = kStripGap});
    ui_->person_width = spot->w;
  }
  const Placeholder* row = FindPh("ph_honor_rank_item");
  if (const Placeholder* spot = FindPh("ph_honor_rank_list"); spot && row) {
    ui_->tiers.Create(*spot, {.row = row->record, .interval = 5, .margin = 5, .bounce = true});
  }
  OnClick("layout_btn_see_rank", [this] { ChangeAllRankBoard(true); });
  OnClick("btn_rec_person_reward", [this] {
    if (const auto model = Model()) {
      // The cast is unchecked, so this page has to be built over a CSHonorActModel. The level sent
      // is the one current at the click.
      SendRecPersonRewardReq(static_cast<const CSHonorActModel&>(*model).GetCurPersonLevel());
    }
  });
  if (const auto model = Model()) {
    // An honour model dispatches the one data event it was made with; listening to all four lets
    // the page work with whichever that is.
    for (const Event<>* event : {&CSActModel::XFRY_DATA_CHANGE, &CSActModel::CZRY_DATA_CHANGE,
                                 &CSActModel::XBRY_DATA_CHANGE, &CSActModel::CQRY_DATA_CHANGE}) {
      AddEvent(*model, *event, [this] { RefreshView(); });
    }
  }
}

void CSHonorActView::OnShowIndexView() {
  // The request goes out first, and the page is then drawn at once from what the model already
  // holds; a later record redraws it through the events set up in InitView.
  ActivityBrilliantCtrl::ActivityReq(3, ActId());
  RefreshView();
}

// Sent without asking whether the activity is open; the server answers.
void CSHonorActView::SendRecPersonRewardReq(int level) const {
  Send(CSSendActivityBrillantReq{.type = 4,
                                 .cmd_id = ActivityBrilliantData::GetCmdIdByActId(ActId()).value_or(0),
                                 .act_id = ActId(),
                                 .activity_index = level});
}

void CSHonorActView::OnRefreshView() {
  const auto shared = Model();
  const auto* model = dynamic_cast<const CSHonorActModel*>(shared.get());
  if (!model) return;
  // These tiers come straight from the configuration and hold no roles; the placed ones read
  // further down are an empty list until the first record.
  const std::vector<CSRankTier> tiers = model->RankingTiers();
  const CSActModel::Data& data = model->GetData();
  if (!tiers.empty()) {
    const CSRankTier& first = tiers.front();
    ui_->first_rewards.SetAwards(first.award);
    ui_->first_rewards.GetList().SetItemsInterval(RewardSpacing(ui_->first_width, first.award.size()));
    // The ranking is best first, so its first entry alone decides: with a threshold of 1000 and a
    // best amount of 900, no name is shown.
    const bool held = !data.rank_list.empty() && data.rank_list.front().amount >= first.count;
    SetText("lbl_rank_1_role_name", held ? data.rank_list.front().name : std::string());
    SetText("lbl_gold_xiaofei", Text::GoldConsume + std::to_string(first.count));
  }
  const std::vector<CSJoinAward> rows = model->JoinAwards();
  const int level = model->GetCurPersonLevel();
  // With 5 rows, level 5 still shows the fifth, rows[4]; level 6 means all are claimed, and the
  // last one stays on display. The level is at least 1, so an empty list counts as all claimed
  // too.
  const bool all_claimed = std::ssize(rows) < level;
  if (!rows.empty()) {
    const CSJoinAward& shown = all_claimed ? rows.back() : rows[static_cast<size_t>(level - 1)];
    ui_->person_rewards.SetAwards(shown.award);
    ui_->person_rewards.GetList().SetItemsInterval(RewardSpacing(ui_->person_width, shown.award.size()));
    SetText("lbl_gold_reward", std::to_string(shown.count) + Language::Common::Gold);
  }
  // While the whole ranking covers the page, the stamp and the claim button stay under it.
  SetShown("img_rec", all_claimed && !board_shown_);
  SetShown("btn_rec_person_reward", !all_claimed && !board_shown_);
  SetRedDot("btn_rec_person_reward", model->GetRemindNum() > 0);
  std::vector<TierRow> later;
  const std::vector<CSRankTier>& placed = model->GetRankDataList();
  // The first tier has its own area above, so the list starts at index 1, with number 2.
  for (size_t t = 1; t < placed.size(); ++t) later.push_back({.number = static_cast<int>(t) + 1, .tier = placed[t]});
  if (ui_->tiers.IsCreated()) ui_->tiers.SetDataList(std::move(later));
  // Once made, the effect is kept, so repeated refreshes do not stack further ones.
  if (!ui_->effect) {
    ui_->effect = RenderUnit::CreateEffect(model->GetEffectId(), Root(), {.position = kEffectAt, .zorder = kEffectZ});
  }
  if (board_shown_ && ui_->board.IsCreated()) {
    std::vector<BoardRow> board;
    int place = 0;
    for (const CSRankEntry& entry : data.rank_list) {
      ++place;
      std::vector<Award> award;
      // rank_level counts from 1, hence the - 1 below. An entry that reached no tier is still
      // listed with its place, but without awards.
      if (entry.rank_level && *entry.rank_level <= std::ssize(tiers)) {
        award = tiers[static_cast<size_t>(*entry.rank_level - 1)].award;
      }
      board.push_back({.place = place, .entry = entry, .award = std::move(award)});
    }
    ui_->board.SetDataList(std::move(board));
  }
}

// The board of the whole ranking covers the page; its return button brings the page back.
void CSHonorActView::ChangeAllRankBoard(bool show) {
  const NodePtr root = Root();
  if (!root) return;
  if (show && !ui_->board.IsCreated()) {
    const Placeholder* row = FindPh("ph_all_rank_item");
    if (const Placeholder* spot = FindPh("ph_all_rank_list"); spot && row) {
      ui_->board.Create(*spot, {.row = row->record, .interval = 20, .margin = 8, .bounce = true});
    }
    const Size size = root->getContentSize();
    // On a root of 1000 by 600 the button sits at (960, 570). Its layer of 1000 puts it above the
    // effect's 999.
    ui_->board_return = XUI::CreateImageView({size.width - 40, size.height - 30}, ResPath::GetCommon("btn_return"));
    if (ui_->board_return) {
      ui_->board_return->setName("btn_return");
      root->addChild(ui_->board_return, 1000);
      XUI::AddClickEventListener(std::dynamic_pointer_cast<Widget>(ui_->board_return),
                                 [this] { ChangeAllRankBoard(false); });
    }
  }
  // Set before the refresh at the end, which fills the board only while this is true.
  board_shown_ = show;
  const NodePtr board = ui_->board.IsCreated() ? NodePtr(ui_->board.GetView()) : nullptr;
  for (const NodePtr& child : root->getChildren()) {
    if (child == board || child == ui_->board_return) {
      child->setVisible(show);
    } else {
      child->setVisible(!show);
    }
  }
  // Has to come last: the loop shows or hides children without regard to claims, and the refresh
  // then sets the stamp and the claim button by the player's level.
  RefreshView();
}

}  // namespace tavo
