// The match pages of the arena and the ice-fire battlefield.
#include <algorithm>

#include "base/clock.h"
#include "base/format.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_expedition/cross_expedition_strings.h"
#include "game/cross_expedition/cross_expedition_views.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/cell_list.h"
#include "gameui/view/alert.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::CrossExpedition;

// Both the number of star widgets, star_1 to star_5, and the number of segments that make up one
// round of stars in StarsOf. The layout has to follow if it changes.
constexpr int kStars = 5;
// The highest number of a box picture; boxes after the fifth use that picture too.
constexpr int kBoxColumns = 5;
// The rule type in a battle's actRule whose value is the number of free tries a day.
constexpr int kFreeTriesRule = 3;

const char* GreenOrRed(bool green) { return green ? "55ff00" : "ff0000"; }

// Twice the value of the first rule, so the order of actRule matters here, while FreeTries looks
// its rule up by type. A first value of 5 needs 10 players; without a config or a rule the answer
// is 2.
int Needed(int type) {
  const BattlefieldConfig::Battle* battle = CrossExpeditionData::GetBattleCfg(type);
  return battle && !battle->actRule.empty() ? battle->actRule.front().value * 2 : 2;
}

// The first rule of the wanted type wins. No config and no such rule both mean no free tries.
int FreeTries(int type) {
  const BattlefieldConfig::Battle* battle = CrossExpeditionData::GetBattleCfg(type);
  if (!battle) return 0;
  for (const BattlefieldConfig::Rule& rule : battle->actRule) {
    if (rule.type == kFreeTriesRule) return rule.value;
  }
  return 0;
}

// ScoreBoxShow settles the state of a box once, and both the drawing and a later click in OnBox
// use it, so that what a box shows and what a click does agree.
struct ScoreBoxRow {
  int index = 0;  // from 1
  BattlefieldConfig::ScoreBox box;
  bool claimed = false;
  bool claimable = false;
};

class ScoreBoxRender : public Render<ScoreBoxRow> {
  void OnFlush(const ScoreBoxRow& row) override {
    SetImage("img_box", ResPath::GetCrossExpedition("box_" + std::to_string(std::min(row.index, kBoxColumns))));
    // A box may come without a score; its label is then emptied, so that no text stays from an
    // earlier flush.
    SetText("lbl_score", row.box.score ? std::to_string(*row.box.score) : "", COLOR3B::WHITE);
    SetShown("img_stamp", row.claimed);
    SetRedDot("img_box", row.claimable);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

using PlaceAwards = BattlefieldConfig::PlaceAwards;

// The ice-fire page's award cells open nothing.
class QuietCell : public BaseCell {
 public:
  QuietCell() { SetIsShowTips(false); }
};

class PlaceAwardRender : public Render<PlaceAwards> {
  void CreateChildCallBack() override { cells_.Create(Ph("ph_awards"), {.center = true}); }
  void OnFlush(const PlaceAwards& row) override {
    // ranks holds the first place and, if there is one, the last. {4, 10} covers places 4 to 10,
    // {1} is a single place, and an empty list reads as place 0.
    const int first = row.ranks.empty() ? 0 : row.ranks.front();
    const int last = row.ranks.size() > 1 ? row.ranks[1] : first;
    SetRichText("rich_title", first == last ? Format(Text::PlaceAward, first) : Format(Text::PlacesAward, first, last),
                20, COLOR3B::GOLD);
    cells_.SetAwards(row.awards);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  CellList<QuietCell> cells_;
};

}  // namespace

struct CrossMatePage::Ui {
  ListView<ScoreBoxRender> boxes;
  ListView<PlaceAwardRender> awards;
};

// Any type other than the arena gets the ice-fire layout, in line with the IsArena branches below.
// Those branches name widgets that belong to one of the two layouts.
CrossMatePage::CrossMatePage(int type, const char* link) : SubView(ViewDef(link)), type_(type) {
  config_tab_ = {{"cross_expedition_ui_cfg", type == CrossExpeditionData::kArena ? 2 : 3}};
  texture_path_list_ = {"res/xui/cross_expedition.png"};
}

CrossMatePage::~CrossMatePage() = default;

// Seconds count from pp_time and never fall below 0, even if the clock reads earlier than the
// start. A press 12 seconds ago with no report yet gives 12 seconds and 0 matched players out of
// Needed.
std::string CrossMatePage::MatchingText(int type, double pp_time) {
  const auto* mate = FindIn(CrossExpeditionData::GetFormerData(), type);
  const int seconds = static_cast<int>(std::max(NOW_TIME - pp_time, 0.0));
  return Format(Text::Matching, seconds, mate ? mate->pp_num : 0, Needed(type));
}

// Empty when there is no config or the player meets all three conditions. If one is missed, the
// text lists each condition above 0, the met ones included: openday 3, circle 0 and level 80 give
// the day and the level, whichever of them is short.
std::string CrossMatePage::OpenLimitText(int type) {
  const BattlefieldConfig::Battle* battle = CrossExpeditionData::GetBattleCfg(type);
  if (!battle) return {};
  const BattlefieldConfig::OpenLimit& need = battle->openlimit;
  const RoleData& role = RoleData::Instance();
  const bool short_of = role.GetAttr(OBJ_ATTR::CREATURE_LEVEL) < need.level ||
                        role.GetAttr(OBJ_ATTR::ACTOR_CIRCLE) < need.circle ||
                        OtherData::GetOpenServerDays() < need.openday;
  if (!short_of) return {};
  std::string text;
  if (need.openday > 0) text += Format(Text::OpenDay, need.openday);
  if (need.circle > 0) text += std::to_string(need.circle) + Language::Common::Zhuan;
  if (need.level > 0) text += std::to_string(need.level) + Language::Common::Ji;
  return text + Text::Opens;
}

std::string CrossMatePage::OpenTimesText(int type) {
  const BattlefieldConfig::Battle* battle = CrossExpeditionData::GetBattleCfg(type);
  std::string times;
  if (battle) {
    for (const BattlefieldConfig::Period& period : battle->actTime) {
      times += period.begintime + "-" + period.endtime + "  ";
    }
  }
  return Format(Text::OpenTimes, times);
}

// Bought tries plus free tries less the entries made today: 2 bought, 3 free and 4 entered leave
// 1, in green. Until the counts are known the line shows 0 in red, and the free tries are not
// counted either.
std::string CrossMatePage::TriesText(int type) {
  const JingjiTimes* tries = CrossExpeditionData::GetTries(type);
  const int left = tries ? tries->day_buy_time + FreeTries(type) - tries->day_enter_time : 0;
  return Format(Text::TriesLeft, GreenOrRed(left > 0), left);
}

// Segments run from 1 and five of them fill the stars once. Segment 7 has 7 % 5 = 2 stars; segment
// 10 has a remainder of 0 and therefore all 5, not none. 0 stands for no segment reached.
int CrossMatePage::StarsOf(int segment) {
  if (segment <= 0) return 0;
  const int stars = segment % kStars;
  return stars == 0 ? kStars : stars;
}

// Binds widgets and events once per load. The handlers check IsOpen and IsLoaded because data
// events may also arrive while the page is not on show; whatever they skip is drawn by
// ShowIndexCallBack the next time.
void CrossMatePage::LoadCallBack() {
  if (IsArena()) {
    const Placeholder& list = Ph("ph_box_list");
    LayoutPtr row = Ph("ph_box_item").record;
    ui_->boxes.Create(list,
                      {.row = row, .direction = ScrollDir::Horizontal, .gravity = ListViewGravity::CenterVertical});
    ui_->boxes.SetSelectCallBack([this](ScoreBoxRender& box) {
      if (box.GetData()) OnBox(box.GetData()->index);
    });
    XUI::RichTextSetCenter(Get<XRichText>("rich_day_score"));
    // The arena offers match types 1 and 2, the ice-fire page type 3. The number goes to the
    // server together with the page's type.
    OnClick("btn_match_1", [this] { OnMatch(1); });
    OnClick("btn_match_2", [this] { OnMatch(2); });
    AddEvent(CrossExpeditionData::Instance(), CrossExpeditionData::WEEK_CHANGE_DATA, [this] {
      if (IsOpen() && IsLoaded()) DuanweiScoreShow();
    });
    // A change of the tries redraws the whole arena page, score boxes included, while the ice-fire
    // page below renews its tries line alone.
    AddEvent(CrossExpeditionData::Instance(), CrossExpeditionData::JINGJICHANG_TIME, [this] {
      if (IsOpen() && IsLoaded()) Flush();
    });
  } else {
    ui_->awards.Create(Ph("ph_reward_list"), {.row = Ph("ph_reward_item").record, .interval = 2, .margin = 5});
    // The place awards come from the config alone, so they are set once here and no flush touches
    // them.
    const BattlefieldConfig::Battle* battle = CrossExpeditionData::GetBattleCfg(type_);
    ui_->awards.SetDataList(battle ? battle->rankMail.rankawards : std::vector<PlaceAwards>{});
    ui_->awards.JumpToTop();
    OnClick("btn_match_3", [this] { OnMatch(3); });
    AddEvent(CrossExpeditionData::Instance(), CrossExpeditionData::JINGJICHANG_TIME, [this] {
      if (IsOpen() && IsLoaded()) BuyTimeShow();
    });
  }
  XUI::RichTextSetCenter(Get<XRichText>("rich_times"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_open_time"));
  OnClick("btn_desc",
          [this] { DescTip::Instance().SetContent(IsArena() ? Text::JingjiChangContent : Text::BingHuoContent); });
  OnClick("btn_buy", [this] { OnBuyTimes(); });
  // Either event may start or end a match. FlushBtnTime reads the current state afresh, so their
  // order does not matter.
  for (const auto event : {CrossExpeditionData::YUANFU_DATA, CrossExpeditionData::PPSTATE_RESULT}) {
    AddEvent(CrossExpeditionData::Instance(), event, [this] {
      if (IsOpen() && IsLoaded()) FlushBtnTime();
    });
  }
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_CIRCLE), [this](const AttrChange&) {
    if (IsOpen() && IsLoaded()) OpenLimitShow();
  });
}

// The ice-fire page renews its match state here because its OnFlush leaves that out; the arena
// does it within OnFlush.
void CrossMatePage::ShowIndexCallBack(int) {
  if (!IsArena()) FlushBtnTime();
  Flush();
}

void CrossMatePage::OnFlush(const FlushParams&) {
  if (IsArena()) {
    FlushBtnTime();
    DuanweiScoreShow();
  }
  OpenLimitShow();
  BuyTimeShow();
  if (IsArena()) ScoreBoxShow();
}

// The timer must not go on drawing on a closed page. pp_time_ is kept, so a match still under way
// when the page is shown again counts on from its old start; FlushBtnTime sets a new timer for it.
void CrossMatePage::CloseCallBack() {
  timer_.Cancel();
  box_alert_.reset();
}

void CrossMatePage::ReleaseCallBack() {
  timer_.Cancel();
  box_alert_.reset();
}

// Turns the match state into buttons, text and timer. States 0 and 3 offer the match buttons,
// state 1 shows the running count, and any other shows neither. With no data for this type the
// state is 0.
void CrossMatePage::FlushBtnTime() {
  const auto* mate = FindIn(CrossExpeditionData::GetFormerData(), type_);
  const int state = mate ? mate->pp_state : 0;
  SetShown("layout_match_btns", state == 0 || state == 3);
  if (state == 1) {
    // Several events can come during one match. A timer that already runs is left alone, or each
    // event would add another.
    if (!timer_) {
      SecLeftTimeTime();
      timer_ = GlobalTimerQuest().AddRunQuest([this] { SecLeftTimeTime(); }, 1);
    }
  } else {
    SetRichText("rich_matching", "");
    timer_.Cancel();
    // Cleared so that the next match does not count from the start of this one.
    pp_time_ = 0;
  }
  if (IsArena()) PerScoreShow();
}

// Called once by hand and then by the timer each second. As pp_time_ stays set after the first
// call, the later ones measure from the same start.
void CrossMatePage::SecLeftTimeTime() {
  // A match that the server reports before any press here counts from the report.
  if (pp_time_ <= 0) pp_time_ = NOW_TIME;
  SetRichText("rich_matching", MatchingText(type_, pp_time_), 22, COLOR3B::GREEN);
  XUI::RichTextSetCenter(Get<XRichText>("rich_matching"));
}

void CrossMatePage::OpenLimitShow() {
  SetRichText("rich_open_limit", OpenLimitText(type_), 20, COLOR3B::RED);
  XUI::RichTextSetCenter(Get<XRichText>("rich_open_limit"));
  SetRichText("rich_open_time", OpenTimesText(type_), 20, COLOR3B::GOLD);
  XUI::RichTextSetCenter(Get<XRichText>("rich_open_time"));
}

void CrossMatePage::BuyTimeShow() {
  SetRichText("rich_times", TriesText(type_), 20, COLOR3B::GOLD);
  XUI::RichTextSetCenter(Get<XRichText>("rich_times"));
}

// The bar measures the day's score against the score of the last box: 30 points with a last box at
// 120 fill 25 percent. Scores beyond that box stay at 100.
void CrossMatePage::PerScoreShow() {
  const int score = CrossExpeditionData::GetDayScore();
  SetRichText("rich_day_score", Format(Text::DayScore, score), 24, COLOR3B::GOLD);
  XUI::RichTextSetCenter(Get<XRichText>("rich_day_score"));
  const auto& boxes = CrossExpeditionData::GetScoreBoxes();
  // back() must not be called on an empty list. A missing mark, or one of 1 or less, makes the bar
  // full, which also keeps a zero out of the division below.
  const std::optional<int> top = boxes.empty() ? std::nullopt : boxes.back().score;
  // In 64 bits: the server's score may be as large as its field.
  const int64_t percent = !top || *top <= 1 ? 100 : std::clamp<int64_t>(int64_t{score} * 100 / *top, 0, 100);
  if (const auto bar = FindNode<XLoadingBar>("prog_score")) bar->setPercent(static_cast<double>(percent));
}

// Box numbers run from 1 for the claim flags, the picture and the request alike, hence the shift
// from the vector's index.
void CrossMatePage::ScoreBoxShow() {
  const auto& boxes = CrossExpeditionData::GetScoreBoxes();
  const ClaimFlags& flags = CrossExpeditionData::GetScoreBoxFlags();
  std::vector<ScoreBoxRow> rows;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    const bool claimed = flags.Has(index);
    // A box can be claimed when its score is reached and it has not been claimed yet. The flags
    // must also be known: before they arrive, an unset flag says nothing about whether the box was
    // taken.
    rows.push_back({.index = index,
                    .box = boxes[i],
                    .claimed = claimed,
                    .claimable = flags.Known() && !claimed && boxes[i].score &&
                                 *boxes[i].score <= CrossExpeditionData::GetDayScore()});
  }
  ui_->boxes.SetDataList(std::move(rows));
  ui_->boxes.JumpToTop();
}

// k counts segments from 1 and is 0 below the first one. With k at 3 the name comes from index 2
// and the score to reach from index 3, the fourth segment.
void CrossMatePage::DuanweiScoreShow() {
  const auto& segments = CrossExpeditionData::GetSegments();
  const int score = CrossExpeditionData::GetMyWeekScore();
  const int k = CrossExpeditionData::GetSegmentIndex(score);
  // A score below the first segment still shows that segment's name, with no star lit.
  const auto* shown = FindAt(segments, std::max(k, 1) - 1);
  SetText("lbl_segment_name", shown ? shown->name : "", COLOR3B::GOLD);
  // In the last segment there is no next one, and the score to reach reads 0.
  const auto* next = FindAt(segments, k);
  SetText("lbl_segment_score", Format("%s/%s", score, next ? next->Low() : 0));
  const int stars = StarsOf(k);
  for (int star = 1; star <= kStars; ++star) {
    SetImage("star_" + std::to_string(star), ResPath::GetCrossExpedition(star <= stars ? "star_select" : "star_lock"));
  }
}

void CrossMatePage::OnMatch(int match_type) {
  // Set before the request goes out, so that the count includes the wait for the server's report.
  pp_time_ = NOW_TIME;
  CrossExpeditionCtrl::SendBattleMatchReq(type_, match_type);
}

// Asks before buying. The price shown is the count of the first cost entry, or 0 if the config has
// none.
void CrossMatePage::OnBuyTimes() {
  const BattlefieldConfig::Battle* battle = CrossExpeditionData::GetBattleCfg(type_);
  const int price = battle && !battle->buyTmsCost.empty() ? battle->buyTmsCost.front().count : 0;
  // The type is copied into the callback instead of the page's pointer, so an answer given after
  // the page is gone still has what it needs.
  TipCtrl::OpenAlert(Format(Text::BuyTry, price), [type = type_] { CrossExpeditionCtrl::SendBuyBattleTimeReq(type); });
}

// A claimable box is claimed at once and opens nothing; any other box shows its score and awards.
// The index counts from 1, as in the rows, and one that has no row is ignored.
void CrossMatePage::OnBox(int index) {
  const auto* row = FindAt(ui_->boxes.GetDataList(), index - 1);
  if (!row) return;
  if (row->claimable) return CrossExpeditionCtrl::SendRewardJifenReq(index);
  std::string text = Format(Text::BoxText, row->box.score.value_or(0));
  for (const Award& award : row->box.awards) {
    text += Format(Text::BoxAward, award.id, static_cast<int>(award.type), award.count, award.bind);
  }
  // Built at the first click and set up once; later clicks change just the text. Closing or
  // releasing the page drops it, and the next click builds it again.
  if (!box_alert_) {
    box_alert_ = std::make_unique<Alert>();
    box_alert_->UseOne();
    box_alert_->SetTitleString(Text::BoxTitle);
  }
  box_alert_->SetLableString5(text);
  box_alert_->Open();
}

}  // namespace tavo
