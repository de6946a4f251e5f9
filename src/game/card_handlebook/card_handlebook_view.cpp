// The handbook window, its cards tab, the card list page, the card render, the detail window and the suit window.
#include <array>

#include "base/format.h"
#include "base/lookup.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/card_handlebook/card_handlebook_ctrl.h"
#include "game/card_handlebook/card_handlebook_strings.h"
#include "game/card_handlebook/card_handlebook_views.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/frame/common_ctrl.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/common/common_action.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr char kCardView[] = "CardHandlebook#CardView";
constexpr int kStarCount = CardHandlebookData::kStarCount;
// The sub-tabs of the cards tab in order, and the series each shows: no tab shows series 5.
constexpr std::array<std::pair<const char*, int>, 5> kSubTabs{{{"CardHandlebook#CardView#DaibuCar", 1},
                                                               {"CardHandlebook#CardView#PrivateCar", 2},
                                                               {"CardHandlebook#CardView#SeniorCar", 3},
                                                               {"CardHandlebook#CardView#LuxuryCar", 4},
                                                               {"CardHandlebook#CardView#AssembleCar", 6}}};

bool HoldsItem(int item_id) { return BagData::Instance().HasItem(item_id); }

// A card that is not activated is not at the top even if its top level is 0. An activated card
// without attribute rows is, since its top level is then 0.
bool IsTop(const CardRecord& card) {
  return card.is_jihuo && card.level.value_or(0) >= CardHandlebookData::GetMaxLevel(card.xl_index, card.cw_index);
}

// Not enough of the card's own item opens where to get it; else the card is activated or raised.
void PressAction(const CardRecord& card) {
  const std::optional<Consume> cost = CardHandlebookData::GetOneCardConsumNum(card.xl_index, card.cw_index, card.level);
  // A missing cost or a cost without a count is taken as one card.
  const int64_t need = cost && cost->count ? *cost->count : 1;
  // What is counted is the card's own item, whatever id the cost names.
  const int64_t have = BagData::GetConsumesCount(card.item_id, tagAwardType::qatEquipment);
  if (!HoldsItem(card.item_id) || have < need) return TipCtrl::OpenGetStuffTip(card.item_id);
  // An absent level means not yet activated. Activation names a particular bag stack by its
  // series, while raising a level needs only the card's series and slot.
  if (!card.level) return CardHandlebookCtrl::CardFireReq(BagData::Instance().GetItemSeriesInBagById(card.item_id));
  CardHandlebookCtrl::CardUpLevelReq(card.xl_index, card.cw_index);
}

// Draws one card, both in the list page's grid and in the detail window. The child nodes are
// created once and OnFlush then repaints them for the record in hand, so OnFlush has to set each
// state both ways and not only switch it on.
class CardGridItemRender : public Render<CardRecord> {
 private:
  void CreateChildCallBack() override {
    // The red dot sits on the card's corner, inside the grid, not on the corner of the wider cell.
    const Placeholder* dot = FindPh("ph_red_dot");
    // Layouts without the placeholder fall back to a fixed spot.
    XUI::AddRemingTip(GetView(), {.position = dot ? dot->Position() : Vec2{196, 296}});
    Get<XText>("lbl_name")->enableOutline();
    power_.Create(Ph("ph_card_power"), ResPath::GetMainui("num_10_"));
    power_.SetSpace(-2);
    const Placeholder& spot = Ph("ph_stars");
    for (int i = 0; i < kStarCount; ++i) {
      // The five stars are centred on the placeholder, 28 apart: offsets -56, -28, 0, 28 and 56.
      const Vec2 at{spot.x + (i - 2) * 28.f, spot.y};
      // This texture is only a start value; OnFlush loads the one for the star's tier.
      stars_[i] = XUI::CreateImageView(at, ResPath::GetCardHandlebook("card_star_7"));
      spot.parent->addChild(stars_[i], 10);
    }
    // The button is optional in the layout, so it is looked up before it is wired here and again
    // before it is updated in OnFlush.
    if (FindNode("btn_action"))
      OnClick("btn_action", [this] {
        // The record is fetched at the moment of the press, so the button acts on what the cell
        // shows then, and does nothing without a record.
        if (GetData()) PressAction(*GetData());
      });
  }

  void OnFlush(const CardRecord& card) override {
    const ItemConfig& config = ItemData::GetItemConfig(card.item_id);
    SetImage("img_card", ResPath::GetCardHandlebookImg(Format("card_%d", card.item_id)));
    Get("img_card")->setGrey(!card.is_jihuo);
    SetImage("img_level", ResPath::GetCardHandlebook(Format("card_bk_%d", config.showQuality.value_or(1))));
    SetImage("icon_rare", ResPath::GetCardHandlebook(Format("card_rare_%d", card.rarity)));
    SetText("lbl_name", config.name, CardHandlebookData::GetCardShowByColor(config.showQuality));
    power_.SetNumber(card.battle_num);
    SetShown("img_not_active", !card.is_jihuo);
    Get("img_not_active")->setGrey(true);
    const NodePtr stamp = Get("img_stamp");
    const bool can_activate = !card.is_jihuo && HoldsItem(card.item_id);
    // A repaint may find the stamp in mid-animation. Stopping it and restoring the scale gives
    // each pulse the same start and leaves none running on a stamp that is now hidden.
    stamp->stopAllActions();
    stamp->setScale(0.8f);
    stamp->setVisible(can_activate);
    if (can_activate) CommonAction::ShowScaleAction(stamp, 0.7f);
    XUI::UpdateReimd(GetView(), CardHandlebookData::GetIsCardRemind(card));
    const auto tiers = CardHandlebookData::GetCardStars(card);
    for (int i = 0; i < kStarCount; ++i) {
      // The tier is the texture's number. A card at level 6 loads card_star_2 twice and
      // card_star_1 three times; one not activated loads card_star_0 five times.
      stars_[i]->loadTexture(ResPath::GetCardHandlebook(Format("card_star_%d", tiers[i])));
    }
    if (FindNode("btn_action")) {
      SetText("btn_action", card.is_jihuo ? Language::Common::Up : Language::Common::Activate);
      // At the top level there is no further step, so the button goes away.
      SetShown("btn_action", !IsTop(card));
    }
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  NumberBar power_;
  std::array<std::shared_ptr<XImage>, kStarCount> stars_;
};

// A tier together with the number of activated cards in its series. The tier is a copy, and the
// number is the same in each row of a series.
struct SuitTierRow {
  PokedexSuitTier tier;
  int activated = 0;
};

struct AttrLine {
  std::string text;
  Color3B color;
};

class AttrLineRender : public Render<AttrLine> {
  void OnFlush(const AttrLine& line) override { SetText("lbl_attr", line.text, line.color); }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// A suit tier: its head, and its attributes green once reached.
class AttrTextItemRender : public Render<SuitTierRow> {
 public:
  // The layout for the inner attribute rows is passed in from the page that owns the list, and is
  // kept because the inner list is created only when the row builds its children.
  explicit AttrTextItemRender(LayoutPtr line) : line_(std::move(line)) {}

 private:
  void CreateChildCallBack() override {
    attrs_.Create(Ph("ph_attrs"), {.row = line_});
    attrs_.SetIsUseStepCalc(false);
  }

  void OnFlush(const SuitTierRow& row) override {
    const PokedexSuitTier& tier = row.tier;
    SetRichText("rich_head", Format("{color;%s;%s}  {color;%s;%s/%s}", COLORSTR::YELLOW,
                                    Format(Language::CardHandlebook::TierHead, tier.level, tier.count), COLORSTR::GREEN,
                                    row.activated, tier.count));
    // One colour serves the whole tier, because its attributes count together: with 4 of 6 cards
    // each line is gray, with 6 each is green.
    const Color3B color = row.activated >= tier.count ? COLOR3B::GREEN : COLOR3B::GRAY;
    std::vector<AttrLine> lines;
    for (const AttrRow& attr : RoleData::FormatRoleAttrStr(tier.attrs)) {
      lines.push_back({.text = attr.type_str + ":" + attr.value_str, .color = color});
    }
    attrs_.SetDataList(lines);
    attrs_.JumpToTop();
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  LayoutPtr line_;
  ListView<AttrLineRender> attrs_;
};

}  // namespace

// --- The window

CardHandlebookView::CardHandlebookView()
    : BaseView(ViewDef("CardHandlebook")),
      cards_tab_(std::make_unique<CardTabView>()),
      card_list_(std::make_unique<CardListView>(*cards_tab_)),
      decompose_(std::make_unique<CardDecomposeView>()) {
  // The card list takes a reference to the cards tab, so cards_tab_ has to be declared before
  // card_list_: C++ initialises members in the order of declaration, not of the initialiser list.
  is_modal_ = true;
  is_back_rendertexture_ = true;
  UseCommonFrame(ResPath::GetWord("jinjie_name"), {"CardView", "BattleFuwen", "Horoscope"});
}

CardHandlebookView::~CardHandlebookView() = default;

void CardHandlebookView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void CardHandlebookView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- The cards tab

struct CardTabView::Ui {
  Tabbar tabs;
};

CardTabView::CardTabView() : SubView(ViewDef(kCardView)) {
  config_tab_ = {{"card_handlebook_ui_cfg", 1}};
  texture_path_list_ = {ResPath::GetBoss.Atlas()};
}

// Positions count from 1 here, while the table and the tab bar's callback count from 0. Position 5
// gives series 6, and a position without a tab gives 0.
int CardTabView::SeriesOfTab(int position) {
  const auto* tab = FindAt(kSubTabs, position - 1);
  return tab ? tab->second : 0;
}

void CardTabView::LoadCallBack() {
  std::vector<std::string> names;
  for (const auto& [link, series] : kSubTabs) names.push_back(ViewDef(link).name);
  // A press only opens the tab's view link. The bar is brought in line with the open link in
  // ShowIndexCallBack.
  ui_->tabs.CreateWithNameList(Ph("ph_tabs"), names, [](int position) { ViewDef(kSubTabs[position].first).Open(); },
                               {.path = ResPath::GetCommon("toggle_124"), .zorder = 20});
  FlushRemind();
  // Red dots depend on the bag as well as on the card levels, so both sources are followed.
  // Changes that come while the page is closed are skipped, as ShowIndexCallBack redraws the dots
  // on the next showing.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] {
    if (IsOpen()) FlushRemind();
  });
  AddEvent(CardHandlebookData::Instance(), CardHandlebookData::UPDATE_CARD_INFO, [this] {
    if (IsOpen()) FlushRemind();
  });
}

// Visibility is asked again at each showing, since whether a link can open may have changed.
// Selecting by the open link also marks the right tab when the page was reached by something other
// than a press on the bar.
void CardTabView::ShowIndexCallBack(int) {
  for (int position = 0; position < std::ssize(kSubTabs); ++position) {
    ViewNode& node = ViewDef(kSubTabs[position].first);
    ui_->tabs.SetToggleVisible(position, node.CanOpen());
    if (node.IsOpen()) ui_->tabs.ChangeToIndex(position);
  }
  FlushRemind();
}

void CardTabView::FlushRemind() {
  const CardHandlebookData& data = CardHandlebookData::Instance();
  for (int position = 0; position < std::ssize(kSubTabs); ++position) {
    // The tab's position picks the series from the table; the two differ, as position 4 counted
    // from 0 stands for series 6.
    ui_->tabs.SetRemindByIndex(position, data.GetIsRemindByIndex(kSubTabs[position].second));
  }
}

// --- The card list page

struct CardListView::Ui {
  GridScroll2<CardGridItemRender> cards;
  ListView<AttrTextItemRender> tiers;
};

CardListView::CardListView(BaseView& tab) : SubView2(ViewDef(kSubTabs[0].first)), tab_(tab) {
  config_tab_ = {{"card_handlebook_ui_cfg", 2}};
  texture_path_list_ = {ResPath::GetCardHandlebook.Atlas(), ResPath::GetCardBtn.Atlas(),
                        ResPath::GetWingResPath.Atlas()};
  // One page serves all the sub-tabs. The first link goes to the base class and the others are
  // added here; GetSelectSlot later finds out which of them is open.
  for (size_t i = 1; i < kSubTabs.size(); ++i) AddViewDef(ViewDef(kSubTabs[i].first));
}

// Returns the series of the open sub-tab and remembers it. With no link open, the last remembered
// series is returned, so a refresh in between stays on the same cards.
int CardListView::GetSelectSlot() {
  for (const auto& [link, series] : kSubTabs) {
    if (ViewDef(link).IsOpen()) series_ = series;
  }
  return series_;
}

void CardListView::LoadCallBack() {
  ui_->cards.Create(Ph("ph_card_grid"), {.row = Ph("ph_card_item").record, .line_count = 3});
  ui_->cards.SetSelectCallBack([](const CardRecord& card, int) {
    // The record is the cell's copy, but only its series and slot are taken from it; the detail
    // window reads the current record by that key.
    CardHandlebookCtrl::Instance().OpenCardCheckView(card);
    CommonCtrl::Instance().StopPowerAnimation();
    CommonCtrl::Instance().FlushPower(CardHandlebookData::Instance().GetAllPowerNum());
  });
  const LayoutPtr line = Ph("ph_attr_row").record;
  // The factory captures the row layout by value: it outlives this function, and a captured
  // reference to the local would dangle when a row is made later.
  ui_->tiers.Create(Ph("ph_suit_list"), {.row = Ph("ph_suit_item").record, .interval = 4},
                    [line] { return std::make_unique<AttrTextItemRender>(line); });
  SetShown("btn_suit", false);
  OnClick("btn_suit", [this] { CardHandlebookCtrl::Instance().OpenCardCheckSuit(GetSelectSlot()); });
  // Data and bag changes call Refresh and not Flush, so the scroll positions and the selection
  // survive an update such as a level-up.
  AddEvent(CardHandlebookData::Instance(), CardHandlebookData::UPDATE_CARD_INFO, [this] { Refresh(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] {
    if (!IsOpen()) return;
    Refresh();
    CommonCtrl::Instance().FlushPower(CardHandlebookData::Instance().GetAllPowerNum(), true);
  });
}

void CardListView::ShowIndexCallBack(int) {
  CommonCtrl::Instance().ShowPower(*this, true);
  // The copy comes after the ShowPower call so that the enclosing tab takes over the value as it
  // stands then.
  tab_.show_power = show_power;
  CommonCtrl::Instance().FlushPower(CardHandlebookData::Instance().GetAllPowerNum());
  Flush();
}

// The full redraw for a newly shown series: besides the data it drops the selection and scrolls
// both lists to the top, as their old places belonged to other cards.
void CardListView::OnFlush(const FlushParams&) {
  if (!IsOpen()) return;
  Refresh();
  ui_->cards.CancleSelect();
  ui_->cards.JumpToTop();
  ui_->tiers.JumpToTop();
  CommonCtrl::Instance().FlushPower(CardHandlebookData::Instance().GetAllPowerNum());
}

void CardListView::Refresh() {
  const CardHandlebookData& data = CardHandlebookData::Instance();
  const int series = GetSelectSlot();
  // The records are copied, so a cell keeps the state of this refresh until the next one replaces
  // the list.
  std::vector<CardRecord> cards;
  for (const CardRecord* card : data.GetTypeCardShowData(series)) cards.push_back(*card);
  ui_->cards.SetDataList(cards);
  // Only the two counts are used on this page; the texts serve the suit window. A series without
  // tiers gives no result, and the counts then read 0.
  const std::optional<CardSuitTexts> suit = data.GetCardAddtionStringDataByIdx(series, true);
  std::vector<SuitTierRow> tiers;
  if (const auto* cfg = CardHandlebookData::GetServerPokedexAddAttrCfg(series)) {
    for (const PokedexSuitTier& tier : *cfg) tiers.push_back({.tier = tier, .activated = suit ? suit->activated : 0});
  }
  ui_->tiers.SetDataList(tiers);
  const char* const* name = FindAt(Language::CardHandlebook::TypeName, series);
  SetText("lbl_type_name", name ? *name : "", COLOR3B::YELLOW);
  SetText("lbl_collect",
          Format(Language::CardHandlebook::Collected, suit ? suit->activated : 0, suit ? suit->shown : 0));
}

// --- The detail window

struct CardHandlebookCheckView::Ui {
  CardGridItemRender card;
  std::shared_ptr<XImage> top_tip;
};

CardHandlebookCheckView::CardHandlebookCheckView() : BaseView(ViewDef("CardHandlebookCheck")) {
  config_tab_ = {{"card_handlebook_ui_cfg", 4}};
  texture_path_list_ = {ResPath::GetCardHandlebook.Atlas()};
  is_modal_ = true;
  is_any_click_close_ = true;
  def_index_ = 1;
}

void CardHandlebookCheckView::LoadCallBack() {
  ui_->card.SetUiConfig(Ph("ph_card_item").record, true);
  ui_->card.PlaceAt(Ph("ph_card"));
  // Zeros stand for no card yet. Series and slot start at 1, so Refresh finds no record and
  // returns until TakeCard sets a key.
  series_ = 0;
  slot_ = 0;
  AddEvent(CardHandlebookData::Instance(), CardHandlebookData::UPDATE_CARD_INFO, [this] { Refresh(); });
  AddEvent(CardHandlebookData::Instance(), CardHandlebookData::CLICK_CARD_DATA, [this] { TakeCard(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    // Bag changes that cannot concern card items are skipped, as the tile and cost line depend on
    // cards held.
    if (notice.MayAffect([](int id) { return ItemData::GetItemConfig(id).type == ItemType::itPokedex; })) Refresh();
  });
  // The card may have been chosen before these listeners existed, so the kept selection is read
  // once by hand.
  TakeCard();
}

void CardHandlebookCheckView::TakeCard() {
  // The same test guards Refresh: the events arrive whether or not the window is up, and the nodes
  // can be used only after loading.
  if (!IsOpen() || !IsLoaded()) return;
  // Only the key is copied. If no card has been chosen, the window stays with the one it had.
  if (const CardRecord* card = CardHandlebookData::Instance().GetOpenCardData()) {
    series_ = card->xl_index;
    slot_ = card->cw_index;
    Refresh();
  }
}

void CardHandlebookCheckView::Refresh() {
  if (!IsOpen() || !IsLoaded()) return;
  // The record is looked up anew on each refresh, so a level that the server has just confirmed
  // shows without reopening the window.
  const CardRecord* card = CardHandlebookData::Instance().GetOneCardShowData(series_, slot_);
  if (!card) return;
  ui_->card.SetData(*card);
  const bool top = IsTop(*card);
  // The badge is made when the first card at its top level is shown, and from then on only
  // switched, since the same window may show a lower card next.
  if (top && !ui_->top_tip) {
    const Placeholder& spot = Ph("ph_top_tip");
    ui_->top_tip = XUI::CreateImageView(spot.Position(), ResPath::GetCardHandlebook("top_tip"));
    spot.parent->addChild(ui_->top_tip, 20);
  }
  if (ui_->top_tip) ui_->top_tip->setVisible(top);

  const auto [now, next] = CardHandlebookData::GetOneCardAttrShowString(series_, slot_, card->level);
  // Both texts exist only between activation and the top level, and then stand side by side with
  // the arrow. Otherwise the single field shows the one there is: level 0 for a card not
  // activated, the present level at the top.
  const bool pair = now && next;
  SetShown("rich_attr_now", pair);
  SetShown("rich_attr_next", pair);
  SetShown("img_arrow", pair);
  SetShown("rich_attr_single", !pair);
  const auto show = [this](std::string_view name, const std::optional<std::string>& text) {
    SetRichText(name, text.value_or(""), 18);
    Get<XRichText>(name)->setVerticalSpace(10);
  };
  if (pair) {
    show("rich_attr_now", now);
    show("rich_attr_next", next);
  } else {
    show("rich_attr_single", now ? now : next);
  }

  std::string cost_line;
  const std::optional<Consume> cost = CardHandlebookData::GetOneCardConsumNum(series_, slot_, card->level);
  // A cost whose id is not positive names no item, so the line stays empty as it does at the top.
  if (!top && cost && cost->id > 0) {
    // Held items are counted by the cost's id. Needing 2 with 1 held shows the held number in red,
    // with 2 held in green.
    const int64_t held = static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(cost->id));
    const int64_t count = cost->count.value_or(0);
    cost_line = Format("%s：{image;%s;30,25;0.35}{color;%s;%s×%s}   %s：{color;%s;%s}", Language::Common::Consume,
                       ItemData::GetItemIconPath(cost->id), ItemData::GetItemColorStr(cost->id),
                       ItemData::GetItemName(cost->id), count, Language::Common::Have,
                       count <= held ? COLORSTR::GREEN : COLORSTR::RED, held);
  }
  // Set even when empty, or the cost of the card shown before would remain.
  SetRichText("rich_cost", cost_line);
}

// --- The suit window

CardCheckSuit::CardCheckSuit() {
  config_tab_ = {{"card_handlebook_ui_cfg", 5}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

// Both texts are replaced, with empty ones if the series has no tiers. The fitting comes last
// because it measures the texts, whose height depends on their content and line spacing.
void CardCheckSuit::OnFlush(const FlushParams&) {
  const std::optional<CardSuitTexts> suit = CardHandlebookData::Instance().GetCardAddtionStringDataByIdx(series_);
  SetRichText("rich_now", suit ? suit->current : "", 20, COLOR3B::OLIVE);
  SetRichText("rich_next", suit ? suit->next : "", 20, COLOR3B::GRAY);
  Get<XRichText>("rich_now")->setVerticalSpace(10);
  Get<XRichText>("rich_next")->setVerticalSpace(10);
  FitToTexts();
}

// Sizes the plate to the two texts and stacks title, current tier and next tier from its top, with
// y growing upwards. For a layout 600 high and texts of 120 and 100, fitted is 70 + 120 + 40 + 100
// + 30 = 360.
void CardCheckSuit::FitToTexts() {
  constexpr float kTitleBand = 70;  // from the dialog's top to the first text
  constexpr float kGap = 40;        // between the two tiers
  constexpr float kMargin = 30;     // under the last text
  const auto now = Get<XRichText>("rich_now");
  const auto next = Get<XRichText>("rich_next");
  const NodePtr plate = Get("img9_bg");
  const NodePtr title = Get("lbl_title");
  const Size whole = Get("layout_card_suit")->getContentSize();
  const auto height = [](const XRichText& rich) {
    // A short text counts with its real height. A long one counts with no more than the height of
    // its widget, which bounds how tall the plate can grow.
    return std::min(rich.getInnerContainerSize().height, rich.getContentSize().height);
  };
  const float now_height = height(*now);
  const float next_height = height(*next);
  const float fitted = kTitleBand + now_height + kGap + next_height + kMargin;
  // The plate stays centred where the layout has it; what it holds moves with its top.
  const float top = (whole.height + fitted) / 2;
  const auto place_top = [](Node& node, float at) {
    // Moves the node by the distance between its present top edge and the wanted one, so its
    // anchor does not matter and a repeated call with the same goal changes nothing. A top at 300
    // wanted at 410 raises y by 110.
    node.setPositionY(node.getPositionY() + at - node.getBoundingBox().Top());
  };
  plate->setContentWH(whole.width, fitted);
  plate->setPositionY(whole.height / 2);
  place_top(*title, top - 4);
  place_top(*now, top - kTitleBand);
  // In the example the current tier spans 410 to 290 and the next one 250 to 150, which leaves the
  // margin of 30 above the plate's lower edge at 120.
  place_top(*next, top - kTitleBand - now_height - kGap);
}

void CardCheckSuit::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
