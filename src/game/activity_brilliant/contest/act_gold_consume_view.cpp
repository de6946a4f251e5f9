/*
 * Shows the gold consumed and a striped table of consumption brackets with their return rates.
 * Brackets pairs each configuration row with the start of the next one, and ConsumeRateRender
 * turns the pair into a range and a percentage. The value 1 has a special meaning at both ends of
 * a bracket, so Brackets and RangeText have to be changed together.
 */
#include "game/activity_brilliant/contest/act_gold_consume_view.h"

#include "base/format.h"
#include "engine/widgets/x_image.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/contest/contest_pages_strings.h"
#include "game/common/res_path.h"
#include "gameui/widgets/grid_scroll.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr float kRowDis = 55;

}  // namespace

std::string ConsumeRateRender::RangeText(const ConsumeBracket& bracket) {
  // Thresholds of 1, 100 and 500 give the brackets 1 to 100, 100 to 500 and 500 to 1. A min of 1
  // marks the lowest bracket, whose text names only its upper limit, here 100.
  if (bracket.min == 1) return Format(Text::ConsumeRangeGroup[0], bracket.max);
  // A max of 1 is the mark for no upper limit, so only the least amount is written, 500 in that
  // example.
  if (bracket.max == 1) return Format(Text::ConsumeRangeGroup[2], bracket.min);
  // The upper limit belongs to the next bracket, so the middle one reads 100 and 499.
  return Format(Text::ConsumeRangeGroup[1], bracket.min, bracket.max - 1);
}

std::string ConsumeRateRender::RateText(const ConsumeBracket& bracket) {
  // The rate is in hundredths of a percent, and %.14g drops needless decimals: 300 gives 3%, not
  // 3.00%.
  return Format("%.14g", bracket.rate / 100) + "%";
}

// Every second row lays a darker band over its background, so that the table is striped.
void ConsumeRateRender::CreateChildCallBack() {
  auto bg = FindNode("img_bg");
  if (!bg) return;
  if (auto band = XImage::create9Sprite(ResPath::GetRankingList("img_rankinglist_9"))) {
    band->setContentSize(bg->getContentSize());
    band->setPosition(bg->getPosition());
    // The band starts hidden, and OnFlush shows it by the row's index. Without img_bg or the
    // picture, band_ stays null and the row is drawn plain.
    band->setVisible(false);
    band_ = GetView()->addChild(band, bg->getLocalZOrder());
  }
}

void ConsumeRateRender::OnFlush(const ConsumeBracket& bracket) {
  // The index counts from 0, so indexes 1, 3 and 5, the second, fourth and sixth rows, get the
  // band.
  if (band_) band_->setVisible((GetIndex() + 1) % 2 == 0);
  SetText("lbl_consume_range", RangeText(bracket));
  SetText("txt_mult", RateText(bracket));
}

struct ActGoldConsumeView::Ui {
  GridScroll<ConsumeRateRender> list;
};

ActGoldConsumeView::ActGoldConsumeView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

ActGoldConsumeView::~ActGoldConsumeView() = default;

std::vector<ConsumeBracket> ActGoldConsumeView::Brackets() {
  const std::vector<const Value*> rows = ActQuery::EntriesOf(ActQuery::ConfigOf(ActNum(ACT_ID::YBFS)));
  std::vector<ConsumeBracket> brackets;
  // Each bracket ends where the next row begins, so the configuration has to list the rows by
  // rising conmoney. The last row has no successor and gets 1 as its mark; an empty configuration
  // gives no brackets.
  for (size_t k = 0; k < rows.size(); ++k) {
    brackets.push_back({.min = (*rows[k])["conmoney"].AsInt64(),
                        .max = k + 1 < rows.size() ? (*rows[k + 1])["conmoney"].AsInt64() : 1,
                        .rate = (*rows[k])["rebateRate"].AsDouble()});
  }
  return brackets;
}

void ActGoldConsumeView::InitView() {
  const Placeholder* row = FindPh("ph_consume_item");
  if (const Placeholder* spot = FindPh("ph_comsume_list"); spot && row) {
    ui_->list.Create(*spot, {.row = row->record, .line_dis = kRowDis, .zorder = 100});
  }
}

void ActGoldConsumeView::RefreshView(const Value&) {
  // The consumed amount is written before the list is tested, so it shows even where the layout
  // has no list.
  SetText("lbl_consume", std::to_string(ActChargeQueries::GetGoldConsume()));
  if (!ui_->list.IsCreated()) return;
  ui_->list.SetDataList(Brackets());
  ui_->list.JumpToTop();
}

}  // namespace tavo
