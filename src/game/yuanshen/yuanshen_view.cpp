/*
 * Draws the yuanshen page from YuanShenData, the role, the bag and the config, and turns its
 * button into requests sent through YuanShenCtrl. Widgets and event handlers are set up in
 * LoadCallBack; the looping effect and the marks are made when the page is first shown. A level
 * change redraws the whole page, a yuanqi change only the cost and the name, and the other events
 * go through FlushPartial, which leaves attributes, marks and power alone. A request changes
 * nothing here by itself: the page moves when the resulting events arrive.
 */
#include "game/yuanshen/yuanshen_view.h"

#include "base/format.h"
#include "base/lookup.h"
#include "config/client_global_cfg.h"
#include "core/render_unit.h"
#include "game/bag/bag_consumes.h"
#include "game/bag/bag_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/item/item_link.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/attr_compare_list.h"
#include "game/widgets/growth_panel.h"
#include "game/widgets/growth_quick_buy.h"
#include "game/yuanshen/yuanshen_ctrl.h"
#include "game/yuanshen/yuanshen_data.h"
#include "game/yuanshen/yuanshen_strings.h"
#include "gameui/common/open_cond_show.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// A grade has 11 levels and its first lights no mark, which leaves ten to light.
constexpr int kMarkCount = 10;
// This and kLevelsPerGrade repeat kPerPrefix and kPerGrade of yuanshen_data.cpp. The page and the
// tips name a level alike only while both pairs agree.
constexpr int kLevelsPerTier = 110;
constexpr int kLevelsPerGrade = 11;

// One material of a breakthrough, with what the bag holds of it.
class ConsumeRender : public Render<Consume> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"), 5);
    XUI::RichTextSetCenter(Get<XRichText>("rich_consume"));
  }
  void OnFlush(const Consume& consume) override {
    SetShown("rich_consume", true);
    if (const auto item = ItemData::InitItemDataByCfg(consume, 0)) {
      cell_.SetData(*item);
    } else {
      cell_.ClearData();
    }
    const int64_t have = BagConsumes::GetConsumesCount(consume.id, consume.type);
    // A consume without a count is shown as a need of 0.
    const int64_t need = consume.count.value_or(0);
    SetRichText("rich_consume", Format("{color;%s;%s/%s}", have >= need ? COLORSTR::GREEN : COLORSTR::RED, have, need),
                20);
  }
  void OnFlushEmpty() override {
    cell_.ClearData();
    SetShown("rich_consume", false);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  BaseCell cell_;
};

// A level with no attribute row scores 0.
int64_t Score(int level) {
  const std::vector<TypedAttr>* attrs = YuanShenData::GetAttrCfg(level);
  return attrs ? CommonDataManager::GetAttrSetScore(*attrs, RoleData::Instance().GetRoleBaseProf()) : 0;
}

}  // namespace

// Level 121 gives tier 1, grade 1 and 10 marks; level 122 gives tier 1, grade 2 and 0 marks. The
// marks can be taken from the level itself, without the tier, because 110 is a multiple of 11.
// Level 0 keeps the defaults: tier 0, grade 1, no marks.
YuanShenStep YuanShenStep::Of(int level) {
  if (level <= 0) return {};
  const int within = (level - 1) % kLevelsPerTier + 1;
  return {.tier = (level - 1) / kLevelsPerTier,
          .grade = (within + kLevelsPerGrade - 1) / kLevelsPerGrade,
          .marks = (level - 1) % kLevelsPerGrade};
}

// Entry i of marks belongs to the placeholder ph_eff_ with number i + 1. Until ShowIndexCallBack
// has run, marks is empty and loop_effect unset, which is also how that method knows that they
// have to be made.
struct YuanShenView::Ui {
  ProgressEffBar bar;
  ListView<ConsumeRender> consumes;
  GrowthQuickBuy quick_buy;
  AttrCompareList attrs;
  FightPowerView power;
  NodeRef<AnimateSprite> loop_effect;
  std::vector<NodeRef<AnimateSprite>> marks;
};

YuanShenView::YuanShenView() : SubView(ViewDef("Role#YuanShen")) {
  config_tab_ = {{"yuanshen_ui_cfg", 1}, {.file = "common2_ui_cfg", .key = 2, .visible = false}};
  texture_path_list_ = {ResPath::GetYuanShenPath.Atlas()};
}

void YuanShenView::LoadCallBack() {
  ui_->bar.CreateView(
      Ph("prog9_1"),
      {.cover = ResPath::GetCommon("prog_102_progress2"), .effect_id = 2143, .effect_offset = {-10, 4}, .zorder = 50});
  ui_->bar.SetTailEffect(2144, {.hide_when_idle = true});
  ui_->bar.SetEffectOffset({-20, 3});
  ui_->quick_buy.Create(*this, "layout_inst",
                        {.resource = Language::YuanShen::Resource,
                         .link = Language::YuanShen::GetYuanQi,
                         .shop_list = ClientQuickyBuyType::yuanshen,
                         .sold_only = true,
                         .on_exchange = [] { YuanShenCtrl::SendReq(YuanShenCtrl::kExchange); }});
  const Placeholder& cells = Ph("ph_cell_list");
  ui_->consumes.Create(
      cells, {.row = Ph("ph_cell_item").record, .direction = ScrollDir::Horizontal, .interval = 1, .margin = 2});
  ui_->attrs.Create(Ph("ph_attr_scroll"));
  ui_->power.Create(Ph("ph_power"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_2"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_8"));
  // The walk ends at the first number without a node, so buttons must be numbered without a gap to
  // be bound. The handler takes the number by value, since the loop variable is gone when a click
  // comes.
  for (int number = 1; FindNode("btn_" + std::to_string(number)); ++number) {
    OnClick("btn_" + std::to_string(number), [this, number] {
      if (number == 1) OnBtn();
    });
  }
  OnClick("layout_tip", [] {
    DescTip::Instance().SetContent(Language::YuanShen::YuanShenContent, Language::YuanShen::YuanShenTitle);
  });

  // Flush leaves out the power and the marks, so a new level sets them here, with their
  // animations.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_YUANSHEN_LEVEL), [this] {
    Flush();
    SetPower(true);
    FlushMarks(true);
  });
  // Yuanqi is the price of an ordinary level, so its change touches the bar, the numbers and the
  // button's red dot, all of which FlushExp draws.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_YUANQI), [this] {
    FlushExp();
    FlushYuanShenName();
  });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::CREATURE_LEVEL), [this] { FlushPartial(); });
  AddEvent(YuanShenData::Instance(), YuanShenData::LEVEL_EXCHANGE_TIMES_CHANGE, [this] { FlushPartial(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] { FlushPartial(); });
  AddEvent(ShopData::Instance(), ShopData::SHOP_LIMIT_CHANGE, [this] { FlushPartial(); });
}

void YuanShenView::ShowIndexCallBack(int) {
  ui_->quick_buy.ShowMain();
  // Opening the page sets the power and the marks without animation; that is kept for a level
  // gained while the handlers are bound.
  SetPower(false);
  if (!ui_->loop_effect) {
    ui_->loop_effect = RenderUnit::CreateEffect(2061, Ph("ph_effect").parent.get(),
                                                {.position = Ph("ph_effect").Position(), .zorder = 3});
  }
  // The marks are made once and kept for later openings. They have to exist before FlushMarks
  // below, which greys the entries of this list.
  if (ui_->marks.empty()) {
    for (int mark = 1; mark <= kMarkCount; ++mark) {
      const Placeholder& spot = Ph("ph_eff_" + std::to_string(mark));
      const auto effect = RenderUnit::CreateEffect(2062, spot.parent.get(), {.position = spot.Position(), .zorder = 6});
      effect->setName("yuanshen_mark_" + std::to_string(mark));
      ui_->marks.emplace_back(effect);
    }
  }
  FlushMarks(false);
  Flush();
}

void YuanShenView::CloseCallBack() { ui_->quick_buy.ShowMain(); }

void YuanShenView::ReleaseCallBack() {}

void YuanShenView::OnFlush(const FlushParams&) {
  FlushExp();
  FlushYuanShenName();
  if (const OpenCondShow* show = FindIn(Config(CLIENT_GAME_GLOBAL_CFG).open_cond_show, "yuanshen")) {
    XUI::FlushOpenCondShow(*show, *this, {YuanShenData::GetYuanShenLevel()});
  }
  RefreshAttrText();
  FlushQuickBuy();
  FlushGetList();
  ui_->quick_buy.SetLinkRedDot(YuanShenData::Instance().IsCanExchange());
}

void YuanShenView::FlushPartial() {
  FlushQuickBuy();
  FlushExp();
  FlushYuanShenName();
  ui_->quick_buy.SetLinkRedDot(YuanShenData::Instance().IsCanExchange());
}

void YuanShenView::SetPower(bool animate) const {
  // A count still running from an earlier change is stopped before the number is set at once.
  if (!animate) ui_->power.StopAnimation();
  ui_->power.SetNumber(Score(YuanShenData::GetYuanShenLevel()), animate);
}

// Shows one of three states: the top, with no price and no button; a breakthrough, with item cells
// and no bar; or an ordinary level, with the yuanqi bar and no cells. Each branch sets or clears
// the parts of the others, since the widgets keep what the last call left in them.
void YuanShenView::FlushExp() {
  const int level = YuanShenData::GetYuanShenLevel();
  const int next = level + 1;
  SetShown("img_max_lv", false);
  const auto show_bar = [this](bool shown) {
    ui_->bar.GetView()->setVisible(shown);
    for (const char* name : {"img_prog_bg_1", "img_prog_bg_2", "img_prog_bg_3", "rich_2"}) SetShown(name, shown);
  };
  // The return also skips the red dot, as the button is hidden here.
  if (YuanShenData::IsMax(next)) {
    show_bar(false);
    SetShown("btn_1", false);
    SetShown("img_max_lv", true);
    ui_->consumes.SetDataList({});
    return;
  }
  SetShown("btn_1", true);
  // Level 0 is drawn as a breakthrough without items: no bar, no cells, and the activation text on
  // the button. OnBtn doesn't use this made-up cost but reads the price of level 1 from the table.
  const YuanShenCost cost = level == 0 ? YuanShenCost{.breakthrough = true} : YuanShenData::GetConsumeCfg(next);
  show_bar(!cost.breakthrough);
  if (cost.breakthrough) {
    ui_->consumes.SetDataList(cost.consumes);
    ui_->consumes.SetCenter();
    SetText("btn_1", level == 0 ? Language::Common::ActivateSpaced : Language::YuanShen::BreakThrough);
  } else {
    ui_->consumes.SetDataList({});
    SetText("btn_1", Language::Common::ActivateSpaced);
    const int64_t have = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_YUANQI);
    // IsMax has already ruled out an empty cost for the next level, so the 0 stands in only for a
    // missing count.
    const int64_t need = cost.consumes.empty() ? 0 : cost.consumes.front().count.value_or(0);
    CommonDataManager::SetUiLabelAtlasImage(std::to_string(have) + "/" + std::to_string(need),
                                            *Get<XRichText>("rich_2"), {.prefix = "num_1_"});
    ui_->bar.SetPercent(GrowthPanel::Percent(have, need), false);
  }
  // The emptiness test matters at level 0, where the cost made above has no items; the dot stays
  // off there.
  SetRedDot("btn_1", !cost.consumes.empty() && BagConsumes::CheckConsumesCount(cost.consumes));
}

void YuanShenView::FlushYuanShenName() {
  const YuanShenStep step = YuanShenStep::Of(YuanShenData::GetYuanShenLevel());
  std::vector<std::string> images;
  // Tier 0 has no prefix image. Level 122 shows word_prefix_1 and then word_2, while level 0 shows
  // word_1 like level 1.
  if (step.tier > 0) images.push_back(ResPath::GetYuanShenPath("word_prefix_" + std::to_string(step.tier)));
  images.push_back(ResPath::GetYuanShenPath("word_" + std::to_string(step.grade)));
  XUI::RichTextFlushImage(Get<XRichText>("rich_8"), images);
}

void YuanShenView::FlushMarks(bool play) {
  const YuanShenStep step = YuanShenStep::Of(YuanShenData::GetYuanShenLevel());
  // At level 5 four marks are lit and marks 5 to 10 are grey.
  for (int mark = 1; mark <= std::ssize(ui_->marks); ++mark) ui_->marks[mark - 1]->setGrey(mark > step.marks);
  // The first level of a grade has no mark to celebrate, so nothing is played. The upper bound
  // also covers a level change that comes before the marks are made, when the list is empty.
  if (play && step.marks > 0 && step.marks <= std::ssize(ui_->marks)) {
    const Placeholder& spot = Ph("ph_eff_" + std::to_string(step.marks));
    RenderUnit::PlayEffectOnce(2063, spot.parent.get(), {.position = spot.Position(), .zorder = 1000});
  }
}

void YuanShenView::RefreshAttrText() {
  const int level = YuanShenData::GetYuanShenLevel();
  const std::vector<TypedAttr>* current = YuanShenData::GetAttrCfg(level);
  const std::vector<TypedAttr>* next = YuanShenData::GetAttrCfg(level + 1);
  // A level without a row passes an empty list, as the next level does at the top of the table.
  ui_->attrs.Show(current ? *current : AttrList{}, next ? *next : AttrList{});
}

void YuanShenView::FlushQuickBuy() {
  const YuanShenExchange* row = YuanShenData::GetExchangeCfg();
  // Without a row or an award there is nothing to exchange, and the panel gets an empty offer.
  // Otherwise only the first award and the first consume of the row reach it.
  if (!row || row->awards.empty()) return ui_->quick_buy.Show(std::nullopt);
  ui_->quick_buy.Show(GrowthExchange{
      .award = row->awards.front(),
      .exp = row->consumeexp,
      .cost = row->consumes.empty() ? std::nullopt : std::optional(row->consumes.front()),
      .left = YuanShenData::Instance().GetLeftExchangeTimes(),
      .minlv = row->minlv,
  });
}

void YuanShenView::FlushGetList() {
  const auto virtual_item = ItemData::GetVirtualItemId(tagAwardType::qat_40);
  ui_->quick_buy.SetWays(virtual_item ? RichTextUtil::ParseWays(*virtual_item) : std::vector<GetWay>{});
}

void YuanShenView::OnBtn() {
  // The price is read again at the click, so it belongs to the level the role has now.
  const YuanShenCost cost = YuanShenData::GetConsumeCfg(YuanShenData::GetYuanShenLevel() + 1);
  if (cost.consumes.empty()) return SysMsgCtrl::FloatingTopRightText(Language::YuanShen::AtTop);
  // A breakthrough ends here whether or not the items suffice. Only an ordinary level short of
  // yuanqi goes on to open QuickUseBag. Both kinds send the same request, kRaise.
  if (cost.breakthrough) {
    if (BagConsumes::CheckConsumesCount2(cost.consumes)) YuanShenCtrl::SendReq(YuanShenCtrl::kRaise);
    return;
  }
  if (BagConsumes::CheckConsumesCount(cost.consumes)) return YuanShenCtrl::SendReq(YuanShenCtrl::kRaise);
  ViewDef("QuickUseBag").Open();
}

}  // namespace tavo
