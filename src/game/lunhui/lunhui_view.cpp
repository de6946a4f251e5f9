/*
 * Builds the page once on loading, then redraws it from the data object on each showing and on
 * each new record while it is open. Timers move the level cells around the emblem from showing to
 * closing. FlushKarma decides whether the next step is affordable and keeps the result in a flag,
 * which the main button reads when tapped. Requests go out through the controller, and its answer
 * returns as the data event that redraws the page.
 */
#include "game/lunhui/lunhui_view.h"

#include <cmath>

#include "base/lookup.h"
#include "base/timer_quest.h"
#include "config/client_global_cfg.h"
#include "core/render_unit.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/item_link.h"
#include "game/lunhui/lunhui_ctrl.h"
#include "game/lunhui/lunhui_data.h"
#include "game/lunhui/lunhui_strings.h"
#include "game/role/role_data.h"
#include "game/widgets/attr_compare_list.h"
#include "game/widgets/growth_panel.h"
#include "game/widgets/growth_quick_buy.h"
#include "gameui/common/open_cond_show.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kKarmaItem = 6324;
constexpr float kOrbitRadius = 135;
// With a step each 0.03 seconds, a full turn takes about 514 steps, or some 15 seconds.
constexpr double kStepDegrees = 0.7;
constexpr double kStepSeconds = 0.03;

// One level of the grade, circling the page's emblem; lit once the role has reached it.
class LunHuiLevelRender {
 public:
  // Cells start 60 degrees apart, number 1 at 0 and number 4 at -180, so six of them fill the
  // circle evenly. All turn by the same step and keep that spacing.
  LunHuiLevelRender(int number, const NodePtr& parent, Vec2 centre)
      : number_(number), centre_(centre), angle_(-(number - 1) * 60.0) {
    cell_ = XUI::CreateImageView({}, ResPath::GetLunHui("lunhui_cell"));
    parent->addChild(cell_.get(), 20);
    const Vec2 middle = cell_->getContentSize().Center();
    cell_->addChild(XUI::CreateImageView(middle, ResPath::GetLunHui("lunhui_" + std::to_string(number))), 2);
    effect_ = RenderUnit::CreateEffect(2052, cell_.get(), {.position = middle, .zorder = 1, .frame_time = 0.17f});
    cell_->setName("lunhui_cell_" + std::to_string(number));
    Move();
  }

  void Start() {
    Move();
    roll_ = GlobalTimerQuest().AddRunQuest([this] { Move(); }, kStepSeconds);
  }
  void Stop() { roll_.Cancel(); }
  // At level 3 the cells 1 to 3 are lit and 4 and above are grey; at level 0 all are grey.
  void Flush(int level) const { cell_->setGrey(number_ > level); }
  bool IsLit() const { return !cell_->isGrey(); }

 private:
  void Move() {
    // The angle only falls, and fmod keeps its sign: -359.8 goes to -360.5 and wraps to -0.5, so
    // the motion has no jump.
    angle_ = std::fmod(angle_ - kStepDegrees, 360.0);
    // 3.14, not pi: the orbit is drawn as it always was.
    const double radians = angle_ * 3.14 / 180;
    cell_->setPosition({centre_.x + static_cast<float>(std::sin(radians)) * kOrbitRadius,
                        centre_.y - static_cast<float>(std::cos(radians)) * kOrbitRadius});
  }

  int number_;
  Vec2 centre_;
  double angle_;
  OwnedNode<XImage> cell_;
  NodeRef<AnimateSprite> effect_;
  // Declared last and so destroyed first, ahead of the cell that the timed Move touches.
  Handle roll_;
};

}  // namespace

struct LunhuiView::Ui {
  ProgressEffBar bar;
  std::vector<std::unique_ptr<LunHuiLevelRender>> cells;
  FightPowerView power;
  GrowthQuickBuy quick_buy;
  AttrCompareList attrs;
  NodeRef<> top_note;
  // Set at the first showing, so that opening the page again does not add a second emblem effect.
  bool effect_made = false;
};

LunhuiView::LunhuiView() : SubView(ViewDef("Role#LunHui")) {
  config_tab_ = {{"lunhui_ui_cfg", 1}, {.file = "common2_ui_cfg", .key = 2, .visible = false}};
  texture_path_list_ = {ResPath::GetLunHui.Atlas()};
}

void LunhuiView::LoadCallBack() {
  ui_->bar.CreateView(Ph("ph_prog"),
                      {.cover = ResPath::GetCommon("prog_102_progress2"), .effect_id = 2143, .zorder = 50});
  ui_->bar.SetTailEffect(2144);

  const Placeholder* centre = FindPh("ph_1");
  const Vec2 orbit = centre ? centre->Position() : Vec2{};
  // The configured top level sets how many cells circle the emblem; without a limit none are made.
  const int levels = LunHuiData::Instance().GetLunHuiMaxLevel().value_or(0);
  for (int number = 1; number <= levels; ++number) {
    auto& cell = ui_->cells.emplace_back(std::make_unique<LunHuiLevelRender>(number, Get("layout_lunhui"), orbit));
    cell->Start();
    cell->Flush(LunHuiData::Instance().GetLunLevel());
  }

  ui_->quick_buy.Create(*this, "layout_1",
                        {.resource = Language::LunHui::Resource,
                         .link = Language::LunHui::GetKarma,
                         .shop_list = ClientQuickyBuyType::lunhui,
                         .on_exchange = [] { LunHuiCtrl::SendLunHuiReq(2); }});
  ui_->power.Create(Ph("ph_power"));
  ui_->power.SetNumber(0);
  ui_->quick_buy.SetWays(RichTextUtil::ParseWays(kKarmaItem));
  ui_->attrs.Create(Ph("ph_attr_scroll"), {.type_colors = true});

  XUI::RichTextSetCenter(Get<XRichText>("rich_2"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_8"));
  OnClick("btn_1", [this] { OnMainButton(); });
  OnClick("layout_tip", [] { DescTip::Instance().SetContent(Language::LunHui::LunHuiExchangeTips); });
  AddEvent(LunHuiData::Instance(), LunHuiData::LUNHUI_DATA_CHANGE, [this] {
    // A change that arrives while the page is closed needs no work, because ShowIndexCallBack
    // redraws everything on the next opening.
    if (!IsOpen() || !IsLoaded()) return;
    Flush();
    ui_->power.SetNumber(CommonDataManager::GetAttrSetScore(LunHuiData::Instance().GetRoleLunHuiAttrCfg().current,
                                                            RoleData::Instance().GetRoleBaseProf()),
                         true);
  });
  // Coins bear only on the exchange here, so its red dot is refreshed without a full flush.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_COIN),
           [this] {
             if (IsOpen() && IsLoaded()) ui_->quick_buy.SetLinkRedDot(LunHuiData::Instance().CanExchange());
           });
}

void LunhuiView::ShowIndexCallBack(int) {
  if (!ui_->effect_made) {
    ui_->effect_made = true;
    const Placeholder& spot = Ph("ph_1");
    RenderUnit::CreateEffect(2051, Get("layout_lunhui"), {.position = spot.Position(), .zorder = 5});
  }
  // OnFlush leaves the power number alone, so it is set here and again in the handler of a new
  // record. A new path that changes the attributes has to set it as well.
  ui_->power.SetNumber(CommonDataManager::GetAttrSetScore(LunHuiData::Instance().GetRoleLunHuiAttrCfg().current,
                                                          RoleData::Instance().GetRoleBaseProf()));
  Flush();
  for (const auto& cell : ui_->cells) cell->Start();
}

// The cells' timers would otherwise go on moving hidden nodes; ShowIndexCallBack starts them
// again.
void LunhuiView::CloseCallBack() {
  for (const auto& cell : ui_->cells) cell->Stop();
  ui_->quick_buy.ShowMain();
}

void LunhuiView::OnFlush(const FlushParams&) {
  FlushGrade();
  FlushKarma();
  // The opening conditions are optional in the config. They are checked against the stored grade
  // and level, both counted from 0.
  if (const OpenCondShow* show = FindIn(Config(CLIENT_GAME_GLOBAL_CFG).open_cond_show, "lunhui")) {
    XUI::FlushOpenCondShow(*show, *this, {LunHuiData::Instance().GetLunGrade(), LunHuiData::Instance().GetLunLevel()});
  }
  FlushAttrs();
  FlushQuickBuy();
  ui_->quick_buy.SetLinkRedDot(LunHuiData::Instance().CanExchange());
  for (const auto& cell : ui_->cells) cell->Flush(LunHuiData::Instance().GetLunLevel());
}

// Uses the stored grade, counted from 0: grade 7 shows prefix image 1 and level image 1, the
// second grade under that prefix. Grades 0 to 5 have no prefix image.
void LunhuiView::FlushGrade() {
  const int grade = LunHuiData::Instance().GetLunGrade();
  std::vector<std::string> images;
  if (grade / 6 > 0) images.push_back(ResPath::GetLunHui("lunhui_level_prefix_" + std::to_string(grade / 6)));
  images.push_back(ResPath::GetLunHui("lunhui_level_" + std::to_string(grade % 6)));
  XUI::RichTextFlushImage(Get<XRichText>("rich_8"), images);
}

void LunhuiView::FlushKarma() {
  const LunHuiData& data = LunHuiData::Instance();
  const int64_t held = data.GetConsumeNum();
  const int64_t need = data.GetNextLevelConsumeNum();
  const bool top = data.IsLunHuiMax();
  const auto rich = Get<XRichText>("rich_2");
  if (top) {
    rich->removeAllElements();
  } else {
    CommonDataManager::SetUiLabelAtlasImage(std::to_string(held) + "/" + std::to_string(need), *rich,
                                            {.prefix = "num_1_"});
  }
  // A need of 1 or less marks a breakthrough: the bar is full whatever is held, and the button's
  // text changes with it.
  const int percent = need <= 1 ? 100 : GrowthPanel::Percent(held, need);
  ui_->bar.SetPercent(percent);
  SetText("btn_1", need <= 1 ? Language::LunHui::BreakThrough : Language::LunHui::Reincarnate);
  // The red dot and the tap share this flag, so a marked button is one that sends the step. At the
  // top it stays false even with a full bar.
  karma_suffices_ = !top && percent == 100;
  SetRedDot("btn_1", karma_suffices_);

  GrowthPanel::ShowTopNote(*this, ui_->top_note, top);
}

void LunhuiView::FlushAttrs() {
  const LunHuiAttrRows rows = LunHuiData::Instance().GetRoleLunHuiAttrCfg();
  ui_->attrs.Show(rows.current, rows.next);
}

// Only the first award and the first cost of the row are shown. Without a row or an award the
// panel gets no exchange at all. The row may be one the role is still too low for, which is why
// minlv goes along.
void LunhuiView::FlushQuickBuy() {
  const LunHuiExchangeRow* row = LunHuiData::GetExchangeCfg();
  if (!row || row->awards.empty()) return ui_->quick_buy.Show(std::nullopt);
  ui_->quick_buy.Show(GrowthExchange{
      .award = row->awards.front(),
      .exp = row->exp,
      .cost = row->consumes.empty() ? std::nullopt : std::optional(row->consumes.front()),
      .left = LunHuiData::Instance().GetLunLeftExchangeNum(),
      .minlv = row->minlv,
  });
}

// Acts on the flag from the last flush: with enough karma it requests the step, otherwise it opens
// the quick-use bag.
void LunhuiView::OnMainButton() {
  if (karma_suffices_) return LunHuiCtrl::SendLunHuiReq(1);
  ViewDef("QuickUseBag").Open();
}

}  // namespace tavo
