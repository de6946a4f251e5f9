// The king road's windows. All of them read the road's record of the noble VIP model and send its one request.
#include <cmath>

#include "base/format.h"
#include "base/lookup.h"
#include "base/text.h"
#include "config/chongzhi_cfg.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/bag/bag_data.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/privilege/privilege_data.h"
#include "game/role/role_data.h"
#include "game/shop/shop_ctrl.h"
#include "game/shop/shop_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/cost_line.h"
#include "game/zs_vip/king_road_views.h"
#include "game/zs_vip/zs_vip_ctrl.h"
#include "game/zs_vip/zs_vip_strings.h"
#include "game/zs_vip/zs_vip_views.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/door_modal.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

namespace KR = Language::ZsVip::KingRoad;

// Draws the king road's five windows over one shared record: the hub opens the gift, exchange and
// shop windows, and the shop opens the exchange for experience. Buttons do not edit the record;
// most send a numbered request, and each window listens for KING_ROAD_CHANGE to learn of the
// outcome. Levels and rows count from 1 while the config vectors count from 0, so lookups subtract
// one and have to cope with a row that is absent. Fixed text is mostly set in LoadCallBack, and
// what follows the record, the bag or the role in OnFlush.
constexpr char kUi[] = "zs_vip_ui_cfg";
constexpr int kDoorEffect = 2142;
// The hub's row numbers run from 1 to this; the last row is the one that sells the road itself, so
// RoadRow compares against it for the price and the stamp.
constexpr int kRows = 5;
// The shop builds at least this many level tabs, as far as the config has rows for them.
constexpr int kMinTabs = 10;
// The ceiling of one exchange for experience, however much the role holds; Step names it in its
// message once it is reached.
constexpr int kMostExchanges = 65535;
constexpr int kPrivilegeCards = 3;

const KingRoadTable& Road() { return Config(KingRoadCfg); }
const KingRoadRecord& Record() { return ZsVipData::Instance().GetKingRoadData(); }

// Takes n counted from 1, so n = 1 gives list[0]. Zero, a negative n or one past the end gives the
// fallback instead of reading outside the list.
template <class List>
std::string Entry(const List& list, int n, const char* fallback = "") {
  return n >= 1 && n <= std::ssize(list) ? list[n - 1] : fallback;
}

// "{image;icon;30,25;0.35}{color;c;count}": the item record's own icon, also for a currency.
std::string IconCount(const std::optional<ItemDataWrapper>& item, const char* color, int64_t count) {
  const int id = item ? item->item_id : 0;
  return Format("{image;%s;30,25;0.35}{color;%s;%s}", ItemData::GetItemIconPath(id), color, count);
}

std::string IconMark(int item_id) { return Format("{image;%s;30,25;0.35}", ItemData::GetItemIconPath(item_id)); }

// A consume that yields no item falls back to a default ItemDataWrapper, so callers get that
// wrapper's item_id and need no check of their own.
int ConsumeItem(const Consume& consume) {
  return ItemData::InitItemDataByCfg(consume).value_or(ItemDataWrapper{}).item_id;
}

// The daily exchanges that an active privilege card adds.
int ExtraExchanges(int card) {
  // The card number counts from 1; a number outside the config adds no exchanges.
  const auto& cards = Config(PrivilegeCardCfg).Pros;
  return card >= 1 && card <= std::ssize(cards) ? cards[card - 1].kingRoadExchangeYb : 0;
}

// Card 0 or below has no name and gives an empty text, which lets a rule without a card still be
// formatted.
const char* CardName(int card) { return card > 0 ? PrivilegeData::CardName(card) : ""; }

// The markup is set first and centred second, because the centring works on the rich text that is
// already in the node.
void CentreRich(UiNodes& nodes, std::string_view name, const std::string& markup, int size = 22,
                Color3B color = COLOR3B::WHITE) {
  nodes.SetRichText(name, markup, size, color);
  XUI::RichTextSetCenter(nodes.Get<XRichText>(name));
}

// --- The hub's rows

class RoadRow : public Render<int> {
  void CreateChildCallBack() override {
    OnClick("btn_go", [this] { Go(); });
  }
  // The row's data is just its number; whether the road is bought and whether the dot shows are
  // read from the model at each flush. That is why the hub can hand over the same numbers again
  // after a change and still get a new picture.
  void OnFlush(const int& row) override {
    SetRichText("rich_title", Entry(KR::Title, row, "标题"), 27, COLOR3B::OLIVE);
    SetRichText("rich_content", Entry(KR::Content, row, "内容\n内容"), 20, COLOR3B::G_W);
    SetText("btn_go", Entry(KR::BtnTitle, row, "领取奖励"));
    if (row == 1) SetRedDot("btn_go", ZsVipData::GetKingRoadRemind() == 1);
    // Only the last row can be bought out: with buy_tag 1 its button gives way to the stamp, while
    // the other rows keep their buttons.
    const bool bought = row == kRows && Record().buy_tag == 1;
    SetShown("btn_go", !bought);
    SetShown("img_stamp", bought);
    SetShown("lbl_1", row == kRows);
    if (row == kRows) SetText("lbl_1", Format("%s%s", Road().forever.rmb, Language::Common::Yuan));
  }
  // Maps the row number to its target: 1 the gifts, 2 the daily exchange, 3 and 4 both the shop.
  // What remains is row 5, which starts the payment, so a row added to kRows needs its own case
  // here or it would charge money.
  void Go() const {
    if (!GetData()) return;
    switch (*GetData()) {
      case 1: return void(ViewDef("KingRoadGift").Open());
      case 2: return void(ViewDef("KingRoadExchange").Open());
      case 3:
      case 4: return void(ViewDef("KingRoadShop").Open());
      default: ChongzhiCtrl::BuyKingRoad(Road().forever.rmb);
    }
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// --- The shop's goods

class GoodsRow : public Render<StoreRow> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    OnClick("btn_buy", [this] { Buy(); });
  }
  // Fills a card from the store row. The old price is struck through and the price from
  // row.Price() stands below its own label; both use the one money icon, that of the current
  // price's type.
  void OnFlush(const StoreRow& row) override {
    const StorePrice price = row.Price();
    cell_.SetData(ItemDataWrapper{.item_id = row.item, .num = row.buyOnceCount, .is_bind = price.bind ? 1 : 0});
    cell_.SetBindIconVisible(false);
    CentreRich(*this, "rich_name", ItemData::GetItemNameRich(row.item), 20);
    const std::string icon = ShopData::GetMoneyTypeIcon(price.type);
    const auto old = Get<XRichText>("rich_old");
    RichTextUtil::ParseRichText(
        old, Format("%s：{image;%s;30,25;0.35}{color;%s;%s}", KR::Text_1, icon, COLORSTR::RED, row.yuan_jia), 20,
        COLOR3B::RED);
    // The line is added after the markup is parsed, since it has to cover the text that the
    // parsing put there.
    XUI::RichAddDelLine(old);
    SetRichText("rich_new",
                Format("%s：{image;%s;30,25;0.35}{color;%s;%s}", KR::Text_2, icon, COLORSTR::GREEN, price.price), 20,
                COLOR3B::GREEN);
    const bool sold_out = SoldOut();
    SetShown("btn_buy", !sold_out);
    SetShown("img_stamp", sold_out);
  }

 public:
  // A card without data counts as sold out, so it can't be bought. When the shop gives no
  // remaining count the goods stay on sale; a count of 0 or less sells them out.
  bool SoldOut() const {
    if (!GetData()) return true;
    const auto left = ShopData::Instance().GetShopLeftBuyTimes(GetData()->id);
    return left && *left <= 0;
  }
  // Buys one lot of the row. It checks the limit itself because BuyAll calls it on every card in
  // turn, including those whose button is hidden.
  void Buy() const {
    if (!GetData() || SoldOut()) return;
    ShopCtrl::BuyItemFromStore(GetData()->id, 1, GetData()->item, false);
  }

 private:
  NodePtr CreateSelectEffect() override { return nullptr; }
  ActBaseCell cell_;
};

}  // namespace

// Rounds to whole hundredths before the digits are split, because a product such as 0.29 * 100
// falls just under 29 and a plain cast would give 28. A factor of 1 becomes 100 and is written as
// 10.
int KingRoadDiscount(double factor) {
  const int h = static_cast<int>(std::lround(factor * 100));
  return h % 10 == 0 ? h / 10 : h;
}

// --- The hub

struct KingRoadView::Ui {
  ListView<RoadRow> rows;
  DoorModal door;
  std::shared_ptr<AnimateSprite> effect;
};

KingRoadView::KingRoadView() : BaseView(ViewDef("KingRoad")) {
  UseCommonFrame(ResPath::GetWord("word_king_road"));
  SetModal(true);
  SetBackRenderTexture(true);
  texture_path_list_ = {ResPath::GetZsVip.Atlas()};
  config_tab_.push_back({kUi, 20});
}

KingRoadView::~KingRoadView() = default;

void KingRoadView::LoadCallBack() {
  const LayoutPtr& row = Ph("ph_row").record;
  // The list takes its row layout from the placeholder's record, so the look of a row is changed
  // in the UI config and not here.
  ui_->rows.Create(Ph("ph_rows"), {.row = row, .interval = 3});
  const auto header = Get<XRichText>("rich_header");
  SetRichText("rich_header", Format(KR::Text_4, Road().forever.loginDays.value_or(29)), 22, COLOR3B::RED);
  XUI::RichTextSetRight(header);
  // The door's button only sends the request. The door swings open later, when the changed record
  // arrives with is_open 1.
  ui_->door.BindClickActBtnFunc([] { ZsVipCtrl::SendKingRoadReq(1); });
  AddEvent(ZsVipData::Instance(), ZsVipData::KING_ROAD_CHANGE, [this] {
    // The change can arrive while the window is closed or not yet loaded, when there is no door or
    // list to touch; ShowIndexCallBack sets the door from the record at the next showing.
    if (!IsOpen() || !IsLoaded()) return;
    if (Record().is_open == 1) {
      ui_->door.OpenTheDoor();
      if (ui_->effect) ui_->effect->setVisible(false);
    }
    Flush();
  });
}

void KingRoadView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void KingRoadView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void KingRoadView::ShowIndexCallBack(int) {
  FlushDoor();
  Flush();
}

// Puts the door in the state the record asks for, without the opening movement that the change
// event plays. With no record yet, the door and its effect are hidden and the hub is shown as if
// open.
void KingRoadView::FlushDoor() {
  // Only a record that says the road is closed keeps the door shut.
  if (ZsVipData::Instance().HasKingRoadData() && Record().is_open == 0) {
    // The effect is created at the first closed door and then reused; showing it again is enough
    // afterwards.
    if (!ui_->effect) ui_->effect = RenderUnit::CreateEffect(kDoorEffect, GetRootNode(), {.zorder = 999});
    ui_->effect->setVisible(true);
    ui_->door.SetVis(true, GetRootNode());
    ui_->door.CloseTheDoor();
    if (const auto button = ui_->door.GetActBtnNode()) {
      // Turns the button's world x into one relative to the root node, as the effect hangs on the
      // root: a button centre at 640 with the root's origin at 160 gives 480. The effect keeps its
      // own y.
      const float x = button->getWorldBoundingBox().Center().x - GetRootNode()->convertToWorldSpace({}).x;
      ui_->effect->setPosition(Vec2{x, ui_->effect->getPosition().y});
    }
    return;
  }
  if (ui_->effect) ui_->effect->setVisible(false);
  ui_->door.SetVis(false, GetRootNode());
}

void KingRoadView::OnFlush(const FlushParams&) {
  std::vector<int> rows;
  for (int row = 1; row <= kRows; ++row) rows.push_back(row);
  ui_->rows.SetDataList(rows);
}

// Dropping the effect matters beyond freeing it: FlushDoor creates a new one only when the pointer
// is empty, and the old one belonged to the released root node.
void KingRoadView::ReleaseCallBack() {
  ui_->effect.reset();
  ui_->door.Release();
}

// --- The shop

struct KingRoadShopView::Ui {
  ScrollTabbar tabs;
  GridScroll<GoodsRow> goods;
  AwardList awards;
  std::shared_ptr<AnimateSprite> effect;
  // The effect now playing, kept so that a flush does not restart the animation; 0 means none has
  // been set yet.
  int effect_id = 0;
};

KingRoadShopView::KingRoadShopView() : BaseView(ViewDef("KingRoadShop")) {
  UseCommonFrame(ResPath::GetWord("word_king_road_shop"));
  SetModal(true);
  SetBackRenderTexture(true);
  texture_path_list_ = {ResPath::GetZsVip.Atlas()};
  config_tab_.push_back({kUi, 21});
}

KingRoadShopView::~KingRoadShopView() = default;

void KingRoadShopView::LoadCallBack() {
  ui_->goods.Create(Ph("ph_goods"), {.row = Ph("ph_good").record, .line_count = 2});
  ui_->awards.Create(Ph("ph_awards"), {.center = true});
  // The rule's optional values fall back to a count of 0, 1 experience and a factor of 1, so the
  // sentence can be built from an incomplete config.
  const KingRoadTable::ExchangeExp& rule = Road().forever.exchangeExp;
  CentreRich(
      *this, "rich_rule",
      Format(KR::ShopContent[0], rule.consume.count.value_or(0), ItemData::GetItemName(ConsumeItem(rule.consume)),
             rule.exp.value_or(1), CardName(rule.cardtype), KingRoadDiscount(rule.zk.value_or(1))));
  OnClick("btn_1", [] { ViewDef("KingRoadExp").Open(); });
  OnClick("btn_2", [this] { BuyAll(); });
  // The level is read through the window when the button is pressed, so the claim is for the tab
  // selected at that moment.
  OnClick("btn_3", [this] { ZsVipCtrl::SendKingRoadReq(4, cur_level_); });
  AddEvent(ZsVipData::Instance(), ZsVipData::KING_ROAD_CHANGE);
  AddEvent(ShopData::Instance(), ShopData::SHOP_LIMIT_CHANGE);
}

void KingRoadShopView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void KingRoadShopView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// The tabs must exist before one can be selected. SelectIndex counts from 0 and marks the tab,
// SelectTab counts from 1 and fills the page; both lines name level 1.
void KingRoadShopView::ShowIndexCallBack(int) {
  BuildTabs();
  Get<XScrollView>("scroll_tabs")->jumpToTop();
  ui_->tabs.SelectIndex(0);
  SelectTab(1);
}

// Offers the tabs up to one level beyond the role's, but at least ten, and no more than the config
// has rows. At level 3 max_lv_ is 10; at level 12 it is 13, and with 12 rows just 12 tabs are
// named. The strip is created once, and later calls only replace its names.
void KingRoadShopView::BuildTabs() {
  const int rows = static_cast<int>(Road().forever.upgrade.size());
  max_lv_ = std::max(Record().level + 1, kMinTabs);
  std::vector<std::string> names;
  for (int level = 1; level <= std::min(rows, max_lv_); ++level) names.push_back(Format(KR::ShopTitle, level));
  if (ui_->tabs.GetCount() == 0) {
    ui_->tabs.CreateWithNameList(
        Get<XScrollView>("scroll_tabs"), {5, -5}, names,
        [this](int position) {
          // The strip reports a position from 0, while the page works with a level from 1.
          ui_->tabs.ScrollToTab(position);
          SelectTab(position + 1);
        },
        {.is_vertical = true, .path = ResPath::GetCommon("toggle_120"), .font_size = 22, .space_interval = 8});
  } else {
    ui_->tabs.SetNameList(names);
  }
}

// Sets the level first, since the headings and the flush, with its goods, awards and stamp, all
// read cur_level_.
void KingRoadShopView::SelectTab(int level) {
  cur_level_ = level;
  CentreRich(*this, "rich_level_award", Format(KR::ShopContent[1], cur_level_, cur_level_));
  SetText("lbl_goods", Format(KR::ShopContent[2], cur_level_));
  Flush();
}

void KingRoadShopView::OnFlush(const FlushParams&) {
  const auto& upgrade = Road().forever.upgrade;
  const int rows = static_cast<int>(upgrade.size());
  const KingRoadRecord& road = Record();
  // The role has caught up with the last tab while the config has further rows, so the strip has
  // to grow. At level 10 with 10 tabs and 20 rows, BuildTabs raises max_lv_ to 11. SelectTab then
  // flushes again, and this test fails there because 10 is below 11, which ends the nesting.
  if (max_lv_ < rows && road.level >= max_lv_) {
    BuildTabs();
    ui_->tabs.SelectIndex(0);
    return SelectTab(1);
  }
  // The bar towards the next level; full at the top, where the label keeps the last row's need.
  const KingRoadTable::Upgrade* target = FindAt(upgrade, std::min(road.level + 1, rows) - 1);
  // At least 1, because it divides below; a missing row, an unset lvexp or one of 0 would
  // otherwise break the bar.
  const int64_t need = target ? std::max<int64_t>(target->lvexp.value_or(1), 1) : 1;
  SetText("lbl_exp", Format("%d/%d", road.exp, need));
  // With 50 of 200 experience the bar stands at 25. More experience than needed stops at 100, as
  // does the top level.
  Get<XLoadingBar>("prog_exp")->setPercent(road.level >= rows ? 100 : std::min(100.0, road.exp * 100.0 / need));

  const bool taken = ZsVipData::Instance().IsKingRoadLevelTaken(cur_level_);
  SetShown("btn_3", !taken);
  SetShown("img_stamp", taken);
  // This is the role's own level drawn as digit images, not the level of the selected tab.
  CentreRich(*this, "rich_level", ZsVipDigits(road.level, "vip_num_"));

  std::vector<StoreRow> goods;
  for (const StoreRow& row : ShopData::GetShopCfg(8)) {
    if (row.kingRoadLv == cur_level_) goods.push_back(row);
  }
  // Ranks goods with purchases left before the rest; the stable sort keeps the config's order
  // within both groups. The same rank decides whether the button for buying all is shown.
  const auto rank = [](const StoreRow& row) {
    const auto left = ShopData::Instance().GetShopLeftBuyTimes(row.id);
    return left && *left > 0 ? 1 : 0;
  };
  std::ranges::stable_sort(goods, std::greater{}, rank);
  SetShown("btn_2", std::ranges::any_of(goods, [&](const StoreRow& row) { return rank(row) == 1; }));
  ui_->goods.SetDataList(goods);
  ui_->goods.JumpToTop();

  const KingRoadTable::Upgrade* selected = FindAt(upgrade, cur_level_ - 1);
  // A level without a config row empties the award list, so the awards of the tab shown before do
  // not stay.
  ui_->awards.SetDataList(selected ? ItemData::InitItemListByCfg(selected->awards) : std::vector<ItemDataWrapper>{});
  const int effect = selected ? selected->effect_id.value_or(1) : 1;
  if (!ui_->effect) {
    const Placeholder& spot = Ph("ph_effect");
    // Created without an animation; the comparison below gives it one, which is why effect_id
    // starts at a value no drawn effect should have.
    ui_->effect = RenderUnit::CreateEffect(std::nullopt, spot.parent.get(), {.position = spot.Position()});
  }
  if (effect != ui_->effect_id) {
    ui_->effect_id = effect;
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(effect);
    ui_->effect->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  }
  // The dot sits in the tab's top-right corner, inside the strip that clips the tabs.
  for (int level = 1; level <= ui_->tabs.GetCount(); ++level) {
    // A dot marks a level that is reached but not yet claimed: at road level 3 with level 1
    // claimed, tabs 2 and 3 carry it. Tabs count from 0 here, hence level - 1.
    ui_->tabs.SetRemindByIndex(level - 1, level <= road.level && !ZsVipData::Instance().IsKingRoadLevelTaken(level));
  }
}

// Refuses the whole batch when the role's level is below the selected tab's. Otherwise it sends
// one purchase for each card the grid returns, and the sold out ones drop out in GoodsRow::Buy.
void KingRoadShopView::BuyAll() {
  if (Record().level < cur_level_) return SysMsgCtrl::FloatingTopRightText(KR::Text_3);
  for (GoodsRow* row : ui_->goods.GetAllItems()) row->Buy();
}

// --- The daily gifts

struct KingRoadGiftView::Ui {
  AwardList free_gift;
  AwardList paid_gift;
};

KingRoadGiftView::KingRoadGiftView() : BaseView(ViewDef("KingRoadGift")) {
  SetIsAnyClickClose(true);
  texture_path_list_ = {ResPath::GetZsVip.Atlas()};
  config_tab_ = {{kUi, 22}};
}

KingRoadGiftView::~KingRoadGiftView() = default;

void KingRoadGiftView::LoadCallBack() {
  for (int i = 1; i <= 3; ++i) SetText(Format("lbl_title_%d", i), KR::GiftTitle[i - 1]);
  ui_->free_gift.Create(Ph("ph_list_1"), {.center = true});
  ui_->paid_gift.Create(Ph("ph_list_2"), {.center = true});
  OnClick("btn_1", [] { ZsVipCtrl::SendKingRoadReq(2); });
  OnClick("btn_2", [] { ZsVipCtrl::SendKingRoadReq(3); });
  AddEvent(ZsVipData::Instance(), ZsVipData::KING_ROAD_CHANGE);
}

void KingRoadGiftView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void KingRoadGiftView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void KingRoadGiftView::OnFlush(const FlushParams&) {
  const KingRoadTable& road = Road();
  ui_->free_gift.SetDataList(ItemData::InitItemListByCfg(road.limittime.dayAwards));
  const auto& upgrade = road.forever.upgrade;
  // The paid gift comes from the first upgrade row, whatever the role's level; an empty table
  // shows an empty list, as front() needs a row.
  ui_->paid_gift.SetDataList(upgrade.empty() ? std::vector<ItemDataWrapper>{}
                                             : ItemData::InitItemListByCfg(upgrade.front().dayAwards));
  const KingRoadRecord& record = Record();
  const bool free_open = record.award_tag[0] == 0;
  const bool paid_open = record.award_tag[1] == 0;
  const auto first = Get<XButton>("btn_1");
  // Two conditions enable the button, but its title depends on the claim alone. A closed road
  // therefore shows the normal title on a disabled button, and a claimed gift shows the claimed
  // title.
  first->setEnabled(record.is_open == 1 && free_open);
  first->setTitleText(free_open ? KR::GiftBtnTitle[0] : Language::Common::YiLingQu);
  const auto second = Get<XButton>("btn_2");
  // The paid gift asks for buy_tag, not is_open: opening the road does not unlock it.
  second->setEnabled(record.buy_tag == 1 && paid_open);
  second->setTitleText(paid_open ? KR::GiftBtnTitle[1] : Language::Common::YiLingQu);
}

// --- The daily exchange

KingRoadExchangeView::KingRoadExchangeView() : BaseView(ViewDef("KingRoadExchange")) {
  SetIsAnyClickClose(true);
  texture_path_list_ = {ResPath::GetZsVip.Atlas()};
  config_tab_ = {{kUi, 23}};
}

// Adds the active cards' extras to the level's own maxTms: 3 for the level and an active card
// worth 2 make 5. A level without a row, such as 0, returns 0 at once, so cards alone grant
// nothing.
int KingRoadExchangeView::Allowance(int level) {
  const KingRoadTable::ExchangeYb* row = FindAt(Road().forever.exchangeYb, level - 1);
  if (!row) return 0;
  int allowance = row->maxTms;
  for (int card = 1; card <= kPrivilegeCards; ++card) {
    const int extra = ExtraExchanges(card);
    if (extra > 0 && PrivilegeData::IsTeQuan(card)) allowance += extra;
  }
  return allowance;
}

void KingRoadExchangeView::LoadCallBack() {
  CentreRich(*this, "rich_title", KR::ExchangeTitle);
  for (const int i : {1, 2, 4}) CentreRich(*this, Format("rich_%d", i), KR::ExchangeContent[i - 1], 20);
  for (int i = 1; i <= 2; ++i) SetText(Format("btn_%d", i), KR::ExchangeBtnTitle[i - 1]);
  OnClick("btn_1", [] { ViewDef("KingRoadExchange").Close(); });
  OnClick("btn_2", [] { ZsVipCtrl::SendKingRoadReq(5); });
  AddEvent(ZsVipData::Instance(), ZsVipData::KING_ROAD_CHANGE);
}

void KingRoadExchangeView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void KingRoadExchangeView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void KingRoadExchangeView::OnFlush(const FlushParams&) {
  const KingRoadRecord& record = Record();
  const int allowance = Allowance(record.level);
  // Green while an exchange remains. Used 4 of 5 is green, 5 of 5 is red, and so is 0 of 0.
  CentreRich(*this, "rich_3",
             Format(KR::ExchangeContent[2], record.times < allowance ? COLORSTR::GREEN : COLORSTR::RED, record.times,
                    allowance),
             20);
  const auto& rows = Road().forever.exchangeYb;
  const KingRoadTable::ExchangeYb* row = FindAt(rows, record.level - 1);
  // Below the first level there is no row of its own, so the first row's price and award are shown
  // as a preview, although Allowance gives 0 there.
  if (!row) row = FindAt(rows, 0);
  // Just the first consume and the first award are shown; an empty list leaves its text blank.
  const Consume* cost = row && !row->consumes.empty() ? &row->consumes.front() : nullptr;
  const Award* award = row && !row->awards.empty() ? &row->awards.front() : nullptr;
  CentreRich(*this, "rich_consume",
             cost ? IconCount(ItemData::InitItemDataByCfg(*cost), COLORSTR::WHITE, cost->count.value_or(0)) : "", 20);
  SetRichText("rich_award",
              award ? IconCount(ItemData::InitItemDataByCfg(*award, {}, ItemData::kAnySex, ItemData::kAnyProf),
                                COLORSTR::GREEN, award->count)
                    : "",
              20);
  XUI::RichTextSetLeft(Get<XRichText>("rich_award"));
}

// --- The exchange for experience

KingRoadExpView::KingRoadExpView() : BaseView(ViewDef("KingRoadExp")) {
  SetIsAnyClickClose(true);
  texture_path_list_ = {ResPath::GetZsVip.Atlas()};
  config_tab_ = {{kUi, 24}};
}

void KingRoadExpView::LoadCallBack() {
  const KingRoadTable::ExchangeExp& rule = Road().forever.exchangeExp;
  CentreRich(*this, "rich_title", KR::ExpTitle);
  CentreRich(*this, "rich_2",
             Format(KR::ExpContent[1], rule.consume.count.value_or(0), ItemData::GetItemName(ConsumeItem(rule.consume)),
                    rule.exp.value_or(1)),
             20);
  CentreRich(*this, "rich_3", Format(KR::ExpContent[2], CardName(rule.cardtype), KingRoadDiscount(rule.zk.value_or(1))),
             20);
  for (int i = 1; i <= 2; ++i) SetText(Format("btn_%d", i), KR::ExpBtnTitle[i - 1]);
  OnClick("btn_1", [] { ViewDef("KingRoadExp").Close(); });
  // Never asks for fewer than one exchange; the count is read at the press.
  OnClick("btn_2", [this] { ZsVipCtrl::SendKingRoadReq(6, std::max(exchange_num_, 1)); });
  OnClick("btn_3", [this] { Step(-1); });
  OnClick("btn_4", [this] { Step(1); });
  AddEvent(ZsVipData::Instance(), ZsVipData::KING_ROAD_CHANGE);
  // What the role can afford depends on its bound gold and its bag, so a change in either has to
  // recompute the maximum.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_BIND_GOLD));
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
}

void KingRoadExpView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void KingRoadExpView::CloseCallBack() {
  exchange_num_ = 1;
  AudioManager::Instance().PlayOpenCloseUiEffect();
}

// Starts again from one exchange at each showing; the flush then works out the maximum for what is
// held now.
void KingRoadExpView::ShowIndexCallBack(int) {
  exchange_num_ = 1;
  Flush();
}

void KingRoadExpView::OnFlush(const FlushParams&) {
  const KingRoadTable& road = Road();
  const Consume& consume = road.forever.exchangeExp.consume;
  const CostState state = CheckCost(consume);
  // As the bag counts a compose: whole times held over needed, at least 1 and at most the cap.
  const int64_t times = state.needed > 0 && state.held > state.needed ? state.held / state.needed : 1;
  // The clamp is done in 64 bits, before the cast, so a very large holding can't overflow the int.
  max_num_ = static_cast<int>(std::clamp<int64_t>(times, 1, kMostExchanges));
  // Lowers the chosen count when the holding shrinks, but does not raise it: 5 chosen with enough
  // left for 3 becomes 3.
  exchange_num_ = std::min(exchange_num_, max_num_);
  const auto& upgrade = road.forever.upgrade;
  const int rows = static_cast<int>(upgrade.size());
  const KingRoadTable::Upgrade* target = FindAt(upgrade, std::min(Record().level + 1, rows) - 1);
  CentreRich(
      *this, "rich_1",
      Format(KR::ExpContent[0], road.forever.exchangeExp.exp.value_or(1), target ? target->lvexp.value_or(1) : 1), 20);
  FlushCount();
}

// Redraws what depends on the chosen count: the experience gained and both prices. With 90 held, a
// price of 100 and a factor of 0.8, the full price is red and the discounted 80 is green.
void KingRoadExpView::FlushCount() {
  const KingRoadTable::ExchangeExp& rule = Road().forever.exchangeExp;
  SetText("lbl_num", std::to_string(exchange_num_ * rule.exp.value_or(1)));
  const std::string icon = IconMark(ConsumeItem(rule.consume));
  const int64_t cost = rule.consume.count.value_or(0) * exchange_num_;
  const int64_t have = CheckCost(rule.consume).held;
  SetRichText("rich_4", Format("%s: %s{color;%s;%s}", KR::ExpContent[3], icon,
                               cost <= have ? COLORSTR::GREEN : COLORSTR::RED, cost));
  const double discounted = static_cast<double>(cost) * rule.zk.value_or(1);
  const bool active = PrivilegeData::IsTeQuan(rule.cardtype);
  // The discounted price is shown even without the card; the closing note is added while the card
  // is inactive.
  SetRichText("rich_5", Format("%s%s: %s{color;%s;%s}%s", CardName(rule.cardtype), KR::ExpContent[5], icon,
                               discounted <= static_cast<double>(have) ? COLORSTR::GREEN : COLORSTR::RED, discounted,
                               active ? "" : KR::ExpContent[4]));
}

// Moves the count by one within 1 and max_num_, and explains a refusal. At the upper end the
// message depends on the reason: the fixed ceiling, or too little held for one more. The maximum
// does not depend on the count, so FlushCount is enough.
void KingRoadExpView::Step(int by) {
  if (by < 0) {
    if (exchange_num_ <= 1) return SysMsgCtrl::FloatingTopRightText(KR::LeastOne);
  } else if (exchange_num_ >= max_num_) {
    return SysMsgCtrl::FloatingTopRightText(max_num_ >= kMostExchanges ? Format(KR::MostTimes, kMostExchanges)
                                                                       : std::string(KR::NotEnough));
  }
  exchange_num_ += by;
  FlushCount();
}

}  // namespace tavo
