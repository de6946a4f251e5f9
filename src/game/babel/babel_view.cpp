/*
 * Draws the tower's page: the next floor and its awards, a stack of four floors, a boss model and
 * the ranking. LoadCallBack builds the widgets and binds the two data events, which then ask for a
 * flush under the key "data" or "ranking". OnFlush redraws the parts that belong to the key, or
 * everything under "all". The stack's rows receive only their position and read the progress from
 * BabelData themselves.
 */
#include "base/format.h"
#include "core/frame_time.h"
#include "game/babel/babel_ctrl.h"
#include "game/babel/babel_renders.h"
#include "game/babel/babel_strings.h"
#include "game/babel/babel_views.h"
#include "game/boss/boss_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/model_animate.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kStackRows = 4;

int FloorCount() { return static_cast<int>(Config(BabelTowerFubenConfig).layerlist.size()); }

// "第 h 重天 f 层" in the tower's digit pictures of one set.
std::string FloorMarks(int floor, const std::string& set, const std::string& size) {
  // Words and digits both take the prefix `set`, so a new set needs pictures for each. Floor 21
  // becomes di, 3, chong, 1, cen.
  const auto [heaven, within] = BabelData::GetChangeLevel(floor);
  const CommonDataManager::DigitImages digits{.prefix = set, .folder = "babel", .size = size};
  const auto word = [&](std::string_view name) {
    return Format("{image;%s}", ResPath::GetBabelPath(set + std::string(name)));
  };
  const auto number = [&](int n) {
    return CommonDataManager::GetImageMarks(CommonDataManager::GetPathList(std::to_string(n), digits), digits);
  };
  return word("di") + number(heaven) + word("chong") + number(within) + word("cen");
}

// A cell that shows an award without its bind mark.
void ShowAward(BaseCell& cell, const Award* award) {
  // The cells are kept between flushes, so a slot without an award has to be emptied or it would
  // go on showing the previous one.
  if (!award) return cell.ClearData();
  cell.SetAward(*award);
  cell.SetBindIconVisible(false);
}

// One floor of the stack: the row's index from the bottom, 0 to 3.
class BabelListItem : public Render<int> {
 protected:
  void CreateChildCallBack() override {
    Placeholder spot = Ph("ph_cell");
    // `spot` is a copy, so the shift moves this cell alone and leaves the placeholder as it was.
    spot.y -= 10;
    cell_.PlaceAt(spot);
  }
  void OnFlush(const int& index) override {
    const int top = FloorCount();
    const int cleared = BabelData::GetTongguangLevel();
    const int next = std::min(cleared + 1, top);
    const int floor = BabelData::StackFloor(index, cleared, top);
    // With 30 floors and 4 cleared, the rows hold 3 to 6: floor 3 is lit, 4 is lit and marked as
    // the highest cleared, 5 is current, and 6 stays grey.
    bool lit = floor <= next - 1;
    bool current = floor == next;
    bool marked = floor == next - 1;
    if (cleared >= top && top > 0) {
      // Every floor is cleared: only the top row is marked, and none is current.
      current = false;
      marked = index == kStackRows - 1;
      lit = lit || marked;
    }
    lit = lit || current;
    // The rows overlap, since the list's interval is negative. Lower rows are drawn over higher
    // ones: row 0 gets 54 and row 3 gets 51.
    GetView()->setLocalZOrder(kStackRows - index + 50);
    SetRichText("rich_level", FloorMarks(floor, "img_num2_", "13,25"));
    XUI::RichTextSetCenter(Get<XRichText>("rich_level"));
    SetShown("img_gguoguan", lit);
    SetImage("img_gguoguan", ResPath::GetBabelPath(current ? "gua_guan_bg2" : "gua_guan_bg"));
    SetShown("img_select", current);
    SetShown("img_max_level", marked);
    Get("img_bg")->setGrey(!lit);
    SetImageLater("img_bg2", ResPath::GetBigPainting(lit ? "tongtianta_light" : "tongtianta_grey"));
    cell_.MakeGray(!lit);
    cell_.SetVisible(false);
  }

 private:
  BaseCell cell_;
};

}  // namespace

// The index counts from 0 and places from 1. Places 1 to 3 show a picture and an empty number;
// from place 4 on, the picture is hidden and the number is written.
void BabelRankingListItem::OnFlush(const BabelRankRow& row) {
  const int place = GetIndex() + 1;
  SetShown("img_rank", place <= 3);
  if (place <= 3) SetImage("img_rank", ResPath::GetBabelPath("rank_" + std::to_string(place)));
  SetText("text_rank", place <= 3 ? "" : std::to_string(place));
  SetText("text_name", row.name);
  SetText("text_level", BabelData::LevelText(row.floor));
}

struct BabelView::Ui {
  ListView<BabelListItem> stack;
  ListView<BabelRankingListItem> ranking;
  std::array<BaseCell, 3> cells;
  // Empty until the first FlushBoss, which creates the animation under the boss placeholder's
  // parent.
  std::optional<ModelAnimate> boss;
};

BabelView::BabelView() : SubView(ViewDef("Experiment#Babel")) {
  texture_path_list_ = {ResPath::GetBabelPath.Atlas()};
  config_tab_ = {{.file = "babel_ui_cfg", .key = 1, .zorder = 10}};
}

// The header only declares Ui, so the destructor stands below the struct's full definition.
BabelView::~BabelView() = default;

void BabelView::LoadCallBack() {
  // The answer comes later through RANKING_DATA_CHANGE, bound below; until then the list shows the
  // ranking that BabelData already holds.
  BabelCtrl::SendOpeateBabel(OperateType::ReqRankingList);
  ui_->stack.Create(Ph("ph_list"), {.row = Ph("ph_list_item").record, .interval = -38});
  // The list always has the same four rows and its content follows the progress, so there is
  // nothing to scroll.
  ui_->stack.GetView()->setTouchEnabled(false);
  ui_->ranking.Create(
      Ph("ph_ranking_list"),
      {.row = Ph("ph_ranking_list_item").record, .interval = 10, .margin = 10, .jump = JumpDirection::Top});
  for (int i = 0; i < 3; ++i) ui_->cells[static_cast<size_t>(i)].PlaceAt(Ph("ph_cell_" + std::to_string(i + 1)));
  const auto link = Ph("ph_rank").Add(RichTextUtil::CreateLinkText(Language::Babel::RankLink, 20, COLOR3B::GREEN));
  XUI::AddClickEventListener(link, [] { ViewDef("BabelRankTable").Open(); });
  OnClick("btn_fight", [] {
    GuajiCtrl::TakeOverForFight();
    BabelCtrl::SendOpeateBabel(OperateType::Fighting);
  });
  OnClick("btn_every", [] { ViewDef("BabelEveryTable").Open(); });
  OnClick("img_zhuanpan", [] { ViewDef("BabelTurnTable").Open(); });
  SetShown("btn_sweep", false);
  SetShown("btn_tips", false);
  SetShown("img_zhanwen", false);
  Bind(BABEL_EVENET::DATA_CHANGE, [this] {
    // Messages also arrive while the page is closed or not yet built. Skipping them loses nothing,
    // because ShowIndexCallBack flushes from the current data.
    if (IsOpen() && IsLoaded()) Flush(0, "data", {});
  });
  Bind(BABEL_EVENET::RANKING_DATA_CHANGE, [this] {
    if (IsOpen() && IsLoaded()) Flush(0, "ranking", {});
  });
}

void BabelView::ShowIndexCallBack(int) { Flush(); }

void BabelView::OnFlush(const FlushParams& params) {
  const bool all = params.Has("all");
  if (all || params.Has("ranking")) FlushRanking();
  if (all || params.Has("data")) {
    FlushLevel();
    FlushStack();
  }
  // A "data" or "ranking" flush leaves the boss model as it is.
  if (all) FlushBoss();
}

void BabelView::FlushLevel() {
  const int cleared = BabelData::GetTongguangLevel();
  // The title names the next floor, while the awards below are looked up by the highest cleared
  // one.
  SetRichText("text_level", FloorMarks(BabelData::NextFloor(), "img_num1_", "16,28"));
  XUI::RichTextSetCenter(Get<XRichText>("text_level"));
  const std::vector<Award> awards = BabelData::GetSweepRewardByLevel(cleared);
  for (size_t i = 0; i < ui_->cells.size(); ++i) ShowAward(ui_->cells[i], i < awards.size() ? &awards[i] : nullptr);
  SetShown("btn_sweep", false);
  SetShown("img_saodang_point", BabelData::GetCanSweep());
  SetShown("img_choujiang_point", BabelData::GetRemianChoujiangNum() > 0);
}

// The values run from the top row to the bottom one and never change; setting them again makes the
// rows read the new progress.
void BabelView::FlushStack() { ui_->stack.SetDataList(std::vector<int>{3, 2, 1, 0}); }

void BabelView::FlushBoss() {
  const Placeholder& spot = Ph("ph_boss");
  if (!ui_->boss) {
    ui_->boss.emplace(ResPath::GetMonsterAnimPath, spot.parent.get(), GameMath::DirDown);
    // Frames last about 1.75 times the standing interval. The product has to come before the
    // division, as 7 / 4 alone is 1 in integer arithmetic.
    ui_->boss->SetFrameInterval(FrameTime::Stand * 7 / 4);
    ui_->boss->GetAnimNode()->setFlippedX(true);
    ui_->boss->SetAnimPosition(spot.Position());
  }
  const int boss = BabelData::GetBossIdBylevel(BabelData::GetTongguangLevel() + 1);
  // A floor without a boss yields 0, and monster 1 is then shown in its place.
  const MonsterConfig& monster = BossData::GetMosterCfg(boss > 0 ? boss : 1);
  ui_->boss->Show(monster.modelid);
}

void BabelView::FlushRanking() {
  const BabelData& data = BabelData::Instance();
  const int rank = data.GetMyRank();
  SetText("text_my_rank", Format(Language::Babel::MyRanking,
                                 rank > 0 ? std::to_string(rank) : std::string(Language::Common::NotRanked)));
  SetShown("text_my_rank", false);
  ui_->ranking.SetDataList(data.GetRanlikListData());
}

void BabelView::BuyFight() {
  const BabelData& data = BabelData::Instance();
  const auto& prices = Config(BabelTowerFubenConfig).BuyConsume;
  const int bought = data.GetBuyNum();
  // Entry `bought` prices the next purchase: after 2 purchases the third entry applies. The length
  // is tested before the entry is read, and an entry without a cost counts as no purchase left.
  if (bought >= std::ssize(prices) || prices[static_cast<size_t>(bought)].consume.empty()) {
    return SysMsgCtrl::FloatingTopRightText(Language::Babel::TipsHadBuyNum);
  }
  // Only the first cost of the entry is charged for in the question; a missing count makes the
  // price 0.
  const int64_t price = prices[static_cast<size_t>(bought)].consume.front().count.value_or(0);
  Tips::OpenAlert(
      Format(Language::Babel::BuyTips, price),
      [price] {
        // The gold is read when the player confirms, not when the question opens, since it may
        // change in between. `price` is captured by value because this runs after BuyFight has
        // returned.
        if (RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD) >= price) {
          BabelCtrl::SendOpeateBabel(OperateType::BuyNum);
        } else {
          ViewDef("ZsVip#Recharge").Open();
        }
      },
      {}, Language::Common::Confirm, Language::Common::Cancel);
}

}  // namespace tavo
