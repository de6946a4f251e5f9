// The privilege card page of the noble VIP window: the four cards side by side and the bundle that buys them.
#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "config/chongzhi_cfg.h"
#include "config/tip_cfg.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/privilege/privilege_ctrl.h"
#include "game/privilege/privilege_data.h"
#include "game/tip/tip_ctrl.h"
#include "game/title/title_data.h"
#include "game/widgets/cell_list.h"
#include "game/zs_vip/zs_vip_views.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"
#include "protocolcommon/buff_record.h"

namespace tavo {
namespace {

namespace PV = Language::Privilege;

// Compared only with a card's index, to hide lbl_card on the fourth card; how many cards are drawn
// follows from the data list.
constexpr int kCards = 4;
// How far a name moves left for the mark beside it.
constexpr float kRoomForMark = 24;

// Card numbers start at 1, so card 1 reads rows[0]. Any number outside the configured rows gives
// null, which the callers test before they use the row.
const PrivilegeCard* CardRow(int card) {
  const auto& rows = Config(PrivilegeCardCfg).Pros;
  return card >= 1 && card <= std::ssize(rows) ? &rows[card - 1] : nullptr;
}

// A price list holds two entries per price set, and the offset of 0 or 2 picks the set. Entry 2
// reads prices[1] in the first set and prices[3] in the second. For a card, entry 1 is the
// purchase and 2 the renewal; for the bundle they are the old and the new price. A list too short
// for the entry gives 0.
double Price(const std::vector<double>& prices, int entry) {
  const int at = entry - 1 + ZsPrivilegeView::PriceSetOffset();
  return at >= 0 && at < std::ssize(prices) ? prices[at] : 0;
}

// Only an explicit 0 makes a card permanent; a row without addTimeSec counts as 1 and so as
// limited in time.
bool Permanent(const PrivilegeCard& row) { return row.addTimeSec.value_or(1) == 0; }

// One card of the row. OnFlush sets everything that depends on the card's state, while Tick
// rewrites only the remaining time once a second. The click handlers read GetData() when they run,
// so they act on the card the cell holds at that moment.
class PrivilegeCardRender : public Render<PrivilegeCardState> {
  void CreateChildCallBack() override {
    awards_.Create(Ph("ph_awards"), {.center = true});
    Get("ph_awards")->setScale(0.8f);
    for (const char* name : {"btn_renew", "btn_take"}) Get(name)->setScale(0.9f);
    // OnFlush moves this button, so its laid-out place is kept here to be restored for a card that
    // can be renewed.
    take_x_ = Get("btn_take")->getPositionX();
    SetRichText("rich_link", Format("{color;%s;%s}", COLORSTR::GREEN, PV::Text1), 20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_link"));
    OnClick("rich_link", [this] {
      if (!GetData()) return;
      const int n = GetData()->index;
      const bool known = n >= 1 && n <= std::ssize(PV::PrivilegeContent);
      DescTip::Instance().SetContent(known ? PV::PrivilegeContent[n - 1] : "内容",
                                     known ? PV::PrivilegeTitle[n - 1] : "标题");
    });
    OnClick("btn_buy", [this] { Buy(false); });
    OnClick("btn_renew", [this] { Buy(true); });
    OnClick("btn_take", [this] {
      if (GetData()) PrivilegeCtrl::SendPrivilegeReq(2, GetData()->index, 3);
    });
    OnClick("btn_mail", [this] {
      const PrivilegeCard* row = GetData() ? CardRow(GetData()->index) : nullptr;
      if (row && row->mail) TipCtrl::OpenAwardShowTip(PV::Text2, ItemData::InitItemListByCfg(row->mail->awards));
    });
    const auto buff = Get<Widget>("btn_buff");
    // Began and Moved both ask for the tip, and buff_shown_ lets only the first request open it.
    // Every other phase closes the tip and clears the flag, so that the next touch can open it
    // again.
    buff->addTouchEventListener([this](Widget&, XuiTouchEventType phase, const Touch&) {
      if (phase == TouchPhase::Began || phase == TouchPhase::Moved) return ShowBuff();
      TipCtrl::CloseBuffTip();
      buff_shown_ = false;
    });
  }

  // Shows one of three panels: layout_owner for a bought card, layout_condition for an unbought
  // one with a positive activeLimit, layout_buy for the rest.
  void OnFlush(const PrivilegeCardState& card) override {
    const int n = card.index;
    const PrivilegeCard* row = CardRow(n);
    if (!row) return;
    const bool active = card.Flag(1);
    const bool bought = card.Flag(2);
    if (active && !timer_) {
      // The handle is stored before the first Tick because Tick clears it when there is nothing to
      // count down; in the other order the cleared handle would be overwritten by a live timer.
      // The direct call fills the label without waiting a second.
      timer_ = GlobalTimerQuest().AddRunQuest([this] { Tick(); }, 1);
      Tick();
    }
    SetShown("img_forever", Permanent(*row));
    const bool limited = row->activeLimit.value_or(0) > 0;
    SetShown("layout_condition", limited && !bought);
    if (limited && !bought) {
      SetRichText("rich_condition", ZsVipDigits(*row->activeLimit, "privilege_num_") + ZsVipImage("privilege_3"));
      XUI::RichTextSetCenter(Get<XRichText>("rich_condition"));
    }
    SetShown("layout_buy", !bought && !limited);
    SetText("lbl_buy_price", Format("%s%s", Price(row->CostYB, 1), PV::BuyUnit));
    SetShown("layout_owner", bought);
    // Flag 5 drives both the button and its red dot, so the dot never shows on a disabled button.
    const bool may_take = !card.Flag(5);
    Get<XButton>("btn_take")->setEnabled(may_take);
    SetRedDot("btn_take", may_take);
    SetShown("btn_renew", !Permanent(*row));
    SetText("btn_renew", Format("%s%s", Price(row->CostYB, 2), PV::RenewUnit));
    // Without a renewal the take button stands in the middle of the panel.
    const auto take = Get("btn_take");
    take->setPositionX(Permanent(*row) ? Get("layout_owner")->getContentSize().width / 2 : take_x_);
    awards_.SetDataList(ItemData::InitItemListByCfg(row->award));
    SetShown("btn_buff", row->BuffId != 0);
    SetShown("btn_mail", row->mail.has_value() && !row->mail->awards.empty());
    SetShown("lbl_card", n != kCards);

    const int effect = TitleData::GetTitleEffId(row->titleId);
    if (effect != 0) {
      // The sprite is created at the first title that has an effect and then reused; a title
      // without one only hides it and shows img_name instead.
      if (!effect_) {
        const Placeholder& spot = Ph("ph_effect");
        effect_ = RenderUnit::CreateEffect(std::nullopt, spot.parent.get(), {.position = spot.Position()});
        effect_->setScale(0.75f);
      }
      // The animation is set only when the effect changes, so a flush with the same title leaves
      // the running one alone.
      if (effect != effect_id_) {
        effect_id_ = effect;
        const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(effect);
        effect_->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
      }
    }
    if (effect_) effect_->setVisible(effect != 0);
    // The mark of a card that lasts for ever stands to the right of its name, which moves left to make room for it.
    const float name_x = Ph("ph_effect").Position().x - (Permanent(*row) ? kRoomForMark : 0);
    Get("img_name")->setPositionX(name_x);
    if (effect_) effect_->setPositionX(name_x);
    SetShown("img_name", effect == 0);
    SetImage("img_name", ResPath::GetZsVip("privilege_name_" + std::to_string(n)));
  }

  // Stops its own timer when the data or the label is gone, when the card is permanent, and when
  // its time has run out. The empty handle lets a later OnFlush start a new countdown for an
  // active card.
  void Tick() {
    if (!GetData() || !FindNode("lbl_time")) {
      timer_ = {};
      return;
    }
    const int n = GetData()->index;
    const PrivilegeCard* row = CardRow(n);
    if (!row || Permanent(*row)) {
      SetText("lbl_time", "");
      timer_ = {};
      return;
    }
    // The stored time is the moment of expiry, on the same clock as NOW_TIME, so the difference is
    // the seconds left.
    const double left = PrivilegeData::GetPrivilegeTimeByIdx(n) - NOW_TIME;
    if (left <= 0) {
      SetText("lbl_time", PV::Expired);
      timer_ = {};
      return;
    }
    SetText("lbl_time", Format("%s:%s", Language::Common::RemainTime, TimeUtil::FormatSecond2Str(left)));
  }

  // A card bought before pays the renewal, any other the purchase.
  void Buy(bool renew) const {
    if (!GetData()) return;
    const int n = GetData()->index;
    const PrivilegeCard* row = CardRow(n);
    if (!row) return;
    const double amount = Price(row->CostYB, GetData()->Flag(2) ? 2 : 1);
    Tips::OpenAlert(Format(PV::PrivilegeAlertTips[renew ? 1 : 0], PrivilegeData::CardName(n)),
                    [amount] { ChongzhiCtrl::BuyPrivilege(amount); });
  }

  void ShowBuff() {
    if (buff_shown_ || !GetData()) return;
    const int n = GetData()->index;
    const PrivilegeCard* row = CardRow(n);
    if (!row || row->BuffId == 0) return;
    const auto& buffs = Config(StdBuff);
    const StdBuffRow* record = nullptr;
    // Buff ids normally match their place in the table, so id 7 is tried at element 6 first. The
    // whole table is searched only when that element is missing or carries another id.
    if (row->BuffId >= 1 && row->BuffId <= std::ssize(buffs) && buffs[row->BuffId - 1].id == row->BuffId) {
      record = &buffs[row->BuffId - 1];
    } else {
      for (const StdBuffRow& buff : buffs) {
        if (buff.id == row->BuffId) record = &buff;
      }
    }
    if (!record) return Log("unknown buff_id: {}!", row->BuffId);
    BuffInfo buff{.buff_id = row->BuffId,
                  .buff_time = row->addTimeSec.value_or(0) > 0 ? PrivilegeData::GetPrivilegeTimeByIdx(n) : 0,
                  .buff_icon = record->icon};
    buff.name = record->name;
    TipCtrl::OpenBuffTip({buff});
    // Set only once a tip has really been opened; the early returns above leave it false.
    buff_shown_ = true;
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  AwardList awards_;
  // Held only while the countdown runs; OnFlush takes an empty handle as leave to start one.
  Handle timer_;
  std::shared_ptr<AnimateSprite> effect_;
  int effect_id_ = 0;
  float take_x_ = 0;
  bool buff_shown_ = false;
};

}  // namespace

struct ZsPrivilegeView::Ui {
  GridScroll<PrivilegeCardRender> cards;
};

ZsPrivilegeView::ZsPrivilegeView() : SubView(ViewDef("ZsVip#Privilege")) {
  texture_path_list_ = {ResPath::GetZsVip.Atlas()};
  config_tab_ = {{"zs_vip_ui_cfg", 4}};
}

// The distance between the two price sets inside one price list, added by Price to every lookup.
int ZsPrivilegeView::PriceSetOffset() { return ChongzhiData::PaysSecondPriceSet() ? 2 : 0; }

void ZsPrivilegeView::LoadCallBack() {
  ui_->cards.Create(Ph("ph_cards"), {.row = Ph("ph_card").record, .line_count = 1, .direction = ScrollDir::Horizontal});
  // Charges entry 2 of the bundle's prices, the same amount that OnFlush writes into rich_new.
  OnClick("layout_group", [] { ChongzhiCtrl::BuyPrivilege(Price(Config(PrivilegeCardCfg).group, 2)); });
  AddEvent(PrivilegeData::Instance(), PrivilegeData::TEQUAN_CHANGE);
}

void ZsPrivilegeView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void ZsPrivilegeView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ZsPrivilegeView::OnFlush(const FlushParams&) {
  ui_->cards.SetDataList(PrivilegeData::GetPrivilegeInfo());
  // The bundle is offered while none of the cards that are sold alone is active.
  bool offered = true;
  const auto& rows = Config(PrivilegeCardCfg).Pros;
  for (int card = 1; card <= std::ssize(rows); ++card) {
    // A card without an activeLimit falls to -1 and so counts as sold alone. One such active card
    // is enough to withdraw the bundle.
    if (rows[card - 1].activeLimit.value_or(-1) < 0 && PrivilegeData::IsTeQuan(card)) {
      offered = false;
      break;
    }
  }
  for (const char* name : {"layout_group", "rich_old", "rich_new"}) SetShown(name, offered);
  if (!offered) return;
  const auto& group = Config(PrivilegeCardCfg).group;
  const auto old = Get<XRichText>("rich_old");
  SetRichText("rich_old", Format(PV::OldPrice, Price(group, 1)), 20, COLOR3B::RED);
  // The line through the old price is added after the text is set, since it is drawn on the
  // content the widget then has.
  XUI::RichAddDelLine(old);
  SetRichText("rich_new", Format(PV::NewPrice, Price(group, 2)), 20, COLOR3B::GREEN);
}

}  // namespace tavo
