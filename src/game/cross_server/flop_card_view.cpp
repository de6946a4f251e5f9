// The flop cards: the card render, the page of the cross boss window, and the brand page of the cross battle window.
#include "base/format.h"
#include "base/lookup.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/cross_server/cross_server_strings.h"
#include "game/cross_server/cross_server_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/record_list.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "gameui/view/desc_tip.h"
#include "gameui/xui.h"
#include "platform/platform.h"

namespace tavo {
namespace {

namespace CS = Language::CrossServer;

const CrossServerData& Brand() { return CrossServerData::Instance(); }

// Builds one card a position of the deal from the card record, in a row.
template <class Page>
std::vector<std::unique_ptr<FlopCardRender>> MakeCards(Page& page, const Placeholder& area, const Placeholder& card,
                                                       float step, bool battle) {
  // Card() finds a card by its slot in this vector, position - 1, while tap, index and place on
  // screen come from data.index. The two agree only while the deal list runs in the order 1, 2, 3
  // and so on.
  std::vector<std::unique_ptr<FlopCardRender>> cards;
  const float w = card.w;
  const auto& list = Brand().GetBrandDataList();
  // An empty list has to be caught first, because size() - 1 is unsigned and would wrap to a huge
  // number. With w 100, step 94 and 3 cards the row is 100 + 2 * 94 = 288 wide, and the centres
  // lie at area.x - 94, area.x and area.x + 94.
  const float row_width = list.empty() ? 0 : w + step * static_cast<float>(list.size() - 1);
  const float left = area.x - row_width / 2;
  for (const CrossBrandCard& data : list) {
    std::unique_ptr<FlopCardRender> render =
        battle ? std::make_unique<BattleBrandRender>() : std::make_unique<FlopCardRender>();
    render->SetUiConfig(card.record, true);
    render->SetIndex(data.index - 1);
    render->SetAnchorPoint({0.5f, 0.5f});
    render->SetPosition({left + w / 2 + step * static_cast<float>(data.index - 1), area.y});
    area.parent.get()->addChild(render->GetView(), 10);
    // The position is copied, as data is only a reference into the deal list. The page is held by
    // reference, so the listener must not run after the page is gone.
    const int position = data.index;
    render->AddClickEventListener([&page, position] { page.TapCard(position); });
    render->ReadyBrand(data);
    page.AddName("card_" + std::to_string(position), render->GetView());
    cards.push_back(std::move(render));
  }
  return cards;
}

}  // namespace

// --- The card

FlopCardRender::~FlopCardRender() = default;

void FlopCardRender::CreateChildCallBack() {
  face_ = FindNode("layout_face");
  back_ = FindNode("layout_back");
  if (!face_ || !back_) return;
  face_->setVisible(false);
  back_->setVisible(false);
  card_.SetSides(face_, back_);
  if (const Placeholder* spot = FindPh("ph_cell")) {
    cell_ = std::make_unique<BaseCell>(*spot, 5);
    if (battle_) cell_->SetCellBg(ResPath::GetCommon("cell_110"));
  }
}

// Gives the price line of a closed card. The battle version colours the price by the gold the role
// holds, so its text goes stale when the gold changes and the cards have to be flushed again.
std::string FlopCardRender::BackText(bool battle) {
  const CrossServerData& data = Brand();
  const int price = data.GetTurnCurBrandConsume();
  if (!battle) return std::string(CS::ResetFlopConsume) + (price == 0 ? Language::Common::Free : std::to_string(price));
  if (price == 0) return Format("{wordcolor;1eff00;%s}", Language::Common::Free);
  const int64_t gold = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD);
  // Yellow when the gold covers the price, red when it does not: a price of 50 is yellow at 50
  // gold and red at 49.
  return Format(CS::TurnBrandNeedGold, price <= gold ? "ffff00" : "ff2828", price);
}

void FlopCardRender::ShowState() {
  if (!face_ || !back_) return;
  face_->setVisible(state_ == State::Open);
  back_->setVisible(state_ == State::Closed);
  face_->setScale(1, 1);
  back_->setScale(1, 1);
}

// Puts the card into the state of its record at once, without a flip. state_ is set before
// SetData, so the check at the end of OnFlush finds no open card to turn back. While a flip is
// running, card_ keeps its side.
void FlopCardRender::ReadyBrand(const CrossBrandCard& card) {
  state_ = card.is_open ? State::Open : State::Closed;
  if (!IsTurning()) card_.Show(card.is_open ? FlipCard::Side::Face : FlipCard::Side::Back);
  ShowState();
  SetData(card);
}

void FlopCardRender::OnFlush(const CrossBrandCard& card) {
  if (card.item_data.item_id > 0) {
    const ItemConfig& config = ItemData::GetItemConfig(card.item_data.item_id);
    // The mask keeps the lower 24 bits, so the colour tag gets six digits: 0xff1eff00 is written
    // as 1eff00.
    SetRichText("rich_item_name", Format("{wordcolor;%06x;%s}", config.color & 0xffffff, config.name), 18);
    XUI::RichTextSetCenter(Get<XRichText>("rich_item_name"));
    if (cell_) cell_->SetData(card.item_data);
  } else {
    // A record without an item clears name and cell, or the render would keep the item of an
    // earlier deal.
    SetRichText("rich_item_name", "");
    if (cell_) cell_->SetData(std::nullopt);
  }
  const bool offered = !card.is_open && Brand().BrandCanTurn();
  SetRichText("rich_price", offered ? BackText(battle_) : std::string(), 18);
  XUI::RichTextSetCenter(Get<XRichText>("rich_price"));
  // A new deal lays every card face down again.
  if (!card.is_open && state_ == State::Open) Turn(FlipCard::Side::Back, State::Open, State::Closed);
}

// Starts a flip only from the expected state and with none running; otherwise the call does
// nothing. state_ changes when the flip ends, so GetState still gives the old state while the card
// turns.
void FlopCardRender::Turn(FlipCard::Side to, State from, State to_state) {
  if (IsTurning() || state_ != from || !face_) return;
  card_.Flip(to, [this, to_state] {
    state_ = to_state;
    ShowState();
  });
}

// The data goes in before the flip, so that the item is there when the face comes into view. A
// card already open or turning just takes the data.
void FlopCardRender::TurnToOpen(const CrossBrandCard& card) {
  SetData(card);
  Turn(FlipCard::Side::Face, State::Closed, State::Open);
}

void FlopCardRender::TurnToClose(const CrossBrandCard& card) {
  SetData(card);
  Turn(FlipCard::Side::Back, State::Open, State::Closed);
}

// --- The flop-card page

struct FlopCardPage::Ui {
  RecordList records;
  CellList<BaseCell> preview;
  std::vector<std::unique_ptr<FlopCardRender>> cards;
};

FlopCardPage::FlopCardPage() : SubView(ViewDef("CrossBoss#FlopCard")) {
  config_tab_ = {{"cross_boss_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/penglai_fairyland.png"};
}

FlopCardPage::~FlopCardPage() = default;

void FlopCardPage::LoadCallBack() {
  ui_->records.Create(Ph("ph_record_list"), {.font_size = 18, .color = Str2C3b("c9c5b8"), .interval = 5});
  // Reads the fields in the order in which Refresh writes them: name, flop_opt, pool index, award
  // index. The two places must change together. When no item is found, item id 0 and a count of 0
  // are used.
  ui_->records.SetFormatter([](const RecordRow& entry) {
    const int flop = static_cast<int>(entry.Int(1));
    const auto item = CrossServerData::GetBrandItemData(static_cast<int>(entry.Int(2)), static_cast<int>(entry.Int(3)));
    const int price = CrossServerData::FlipPrice(flop);
    const std::string action = price == 0 ? std::string(CS::FreeFlip) : Format(CS::PaidFlip, price);
    const ItemConfig& config = ItemData::GetItemConfig(item ? item->item_id : 0);
    const std::string name = RecordList::NameMark(entry.Field(0), std::nullopt, RecordList::kOwnNameColor,
                                                  RecordList::kOtherNameColor, true);
    return name + Format(CS::FlipRecord, "", action, Format("%06x", config.color & 0xffffff), config.name,
                         item ? item->num : 0);
  });
  ui_->preview.Create(Ph("ph_preview"), {.interval = 15, .center = true});
  const Placeholder& card = Ph("ph_card");
  ui_->cards = MakeCards(*this, Ph("ph_card_area"), card, card.w - 6, false);
  OnClick("btn_tip", [] { DescTip::Instance().SetContent(CS::CrossBossFlopTips, CS::CrossBossFlopTipsName); });
  OnClick("btn_end_deal", [this] { EndDeal(); });
  AddEvent(CrossServerData::Instance(), CrossServerData::FLOP_DATA_CHANGE, [this](int turned) {
    if (IsOpen() && IsLoaded()) Refresh(turned);
  });
}

// Fills the whole page from the data, then flips the card at the position turned; 0 means no card
// to flip. The loop over the cards can turn one face down, by way of OnFlush, but not face up:
// that takes TurnToOpen.
void FlopCardPage::Refresh(int turned) {
  const CrossServerData& data = Brand();
  SetText("lbl_flop_num", Format(CS::FlopNum, data.GetBrandRemind()));
  std::vector<RecordRow> rows;
  for (const FlopRecord& record : data.GetBrandRecord()) {
    rows.push_back({{record.name, std::to_string(record.flop_opt), std::to_string(record.pool_idx),
                     std::to_string(record.award_idx)}});
  }
  ui_->records.SetRecords(rows);
  ui_->preview.SetDataList(CrossServerData::GetBrandPreviewItems());
  for (const auto& card : ui_->cards) {
    if (const CrossBrandCard* now = data.GetBrandData(card->GetIndex() + 1)) card->SetData(*now);
  }
  if (turned == 0) return;
  FlopCardRender* card = Card(turned);
  const CrossBrandCard* now = data.GetBrandData(turned);
  if (card && now) card->TurnToOpen(*now);
}

// Positions count from 1: with 5 cards, 1 to 5 give a card, while 0 and 6 give null.
FlopCardRender* FlopCardPage::Card(int position) {
  return position >= 1 && position <= static_cast<int>(ui_->cards.size()) ? ui_->cards[position - 1].get() : nullptr;
}

bool FlopCardPage::AnyTurning() const {
  return std::any_of(ui_->cards.begin(), ui_->cards.end(), [](const auto& card) { return card->IsTurning(); });
}

// Checks in order that the role is off the cross server, the card is closed and the deal may be
// turned, then looks at the price. A free card is requested at once, a paid one after the confirm
// box. The flip itself waits for FLOP_DATA_CHANGE.
void FlopCardPage::TapCard(int position) {
  if (IS_ON_CROSSSERVER) return SysMsgCtrl::FloatingTopRightText(CS::NotOnCrossServerCanTurn);
  FlopCardRender* card = Card(position);
  if (!card || card->GetState() == FlopCardRender::State::Open) return;
  const CrossServerData& data = Brand();
  if (!data.BrandCanTurn()) return SysMsgCtrl::FloatingTopRightText(CS::KillBossCanTurn);
  const int gold = data.GetTurnCurBrandConsume();
  if (gold <= 0) return CrossServerCtrl::SentCrossTurnBrandReq(1, position);
  if (!confirm_) {
    confirm_ = std::make_unique<Alert>();
    confirm_->SetCancelString(Language::Common::Cancel);
    confirm_->SetOkString(Language::Common::Confirm);
  }
  // The box is built once and reused, so its texts and OK function are set on each tap; otherwise
  // it would confirm an earlier position and price.
  confirm_->SetLableString(Format(CS::FlopConfirm, gold));
  confirm_->SetLableString2(Format(CS::ConsumeShow, ResPath::GetCommon("gold"), gold));
  confirm_->SetOkFunc([position] { CrossServerCtrl::SentCrossTurnBrandReq(1, position); });
  confirm_->Open();
}

// Ends the deal with request 2, where request 1 turns a card. Nothing happens while a card is
// turning, and while turning is allowed and free turns are left, only the notice opens.
void FlopCardPage::EndDeal() {
  if (AnyTurning()) return;
  const CrossServerData& data = Brand();
  if (data.BrandCanTurn() && data.GetFreeCrossBrandTimes() > 0) {
    if (!notice_) {
      notice_ = std::make_unique<Alert>(CS::NoFlipYet);
      notice_->SetCancelString(Language::Common::Cancel);
      notice_->SetOkString(Language::Common::Confirm);
    }
    return notice_->Open();
  }
  CrossServerCtrl::SentCrossTurnBrandReq(2);
}

// --- The brand page of the cross battle window

struct CrossBattleBrandPage::Ui {
  CellList<BaseCell> preview;
  std::vector<std::unique_ptr<FlopCardRender>> cards;
};

CrossBattleBrandPage::CrossBattleBrandPage() : SubView(ViewDef("CrossBattle#Brand")) {
  config_tab_ = {{"cross_boss_ui_cfg", 6}};
}

CrossBattleBrandPage::~CrossBattleBrandPage() = default;

void CrossBattleBrandPage::LoadCallBack() {
  ScrollRichText(Get<XRichText>("rich_brand_tip"), 90, CrossServerData::GetBrandTipContent(), 0, 16);
  ui_->preview.Create(Ph("ph_preview"), {.interval = 5, .center = true});
  const Placeholder& card = Ph("ph_ljzc_brand");
  ui_->cards = MakeCards(*this, Ph("ph_brand_area"), card, card.w + 5, true);
  SetShown("btn_reset_brand", false);
  // The gold held decides the colour of the price on the backs, too.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GOLD), [this](const AttrChange&) {
    SetText("label_gold_num", GameMath::GetStringShowMoneynum(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD)));
    for (const auto& card : ui_->cards) card->Flush();
  });
}

// Cards turned while the page was not shown take their present state here without a flip.
void CrossBattleBrandPage::ShowIndexCallBack(int) {
  for (const auto& card : ui_->cards) {
    if (const CrossBrandCard* now = Brand().GetBrandData(card->GetIndex() + 1)) card->ReadyBrand(*now);
  }
  Flush();
}

FlopCardRender* CrossBattleBrandPage::Card(int position) {
  return position >= 1 && position <= static_cast<int>(ui_->cards.size()) ? ui_->cards[position - 1].get() : nullptr;
}

// With a position, the cards get their data and that one flips, and the preview and gold text are
// left alone. A call with 0 fills those too.
void CrossBattleBrandPage::FlushCards(int turned) {
  if (!IsLoaded()) return;
  for (const auto& card : ui_->cards) {
    if (const CrossBrandCard* now = Brand().GetBrandData(card->GetIndex() + 1)) card->SetData(*now);
  }
  if (turned != 0) {
    FlopCardRender* card = Card(turned);
    if (const CrossBrandCard* now = Brand().GetBrandData(turned); card && now) card->TurnToOpen(*now);
    return;
  }
  ui_->preview.SetDataList(CrossServerData::GetBrandPreviewItems());
  SetText("label_gold_num", GameMath::GetStringShowMoneynum(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD)));
}

// The reverse of the flop page's rule: turning works only on the cross server here. No confirm box
// comes up, even for a paid card.
void CrossBattleBrandPage::TapCard(int position) {
  if (!IS_ON_CROSSSERVER) return SysMsgCtrl::FloatingTopRightText(CS::OnCrossServerCanTurn);
  FlopCardRender* card = Card(position);
  if (!card || card->GetState() == FlopCardRender::State::Open) return;
  if (!Brand().BrandCanTurn()) return SysMsgCtrl::FloatingTopRightText(CS::KillBossCanTurn);
  CrossServerCtrl::SentCrossTurnBrandReq(1, position);
}

}  // namespace tavo
