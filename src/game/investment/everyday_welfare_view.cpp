// The everyday welfare's page: today's free box, the grades sold for money with their rewards, the group purchase
// of every grade at a lower price, and the time left in the server day.
#include <algorithm>

#include "base/format.h"
#include "config/charge_reward_cfg.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/charge_reward/charge_reward_ctrl.h"
#include "game/charge_reward/charge_reward_data.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/investment/investment_pages.h"
#include "game/investment/investment_strings.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/widgets/countdown_label.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

namespace IV = Language::Investment;

// One grade for sale. Not bought, it shows the charge button; bought but not claimed, the claim
// button with its mark; claimed, the stamp.
class EveryWelfareRender : public Render<DayWelfareRow> {
  void CreateChildCallBack() override {
    price_.Create(Ph("ph_price"), ResPath::GetCharge("day_num_"), NumberBarGravity::Center);
    cell_.PlaceAt(Ph("ph_cell"));
    OnClick("btn_rew", [this] {
      // The grade is named by its place in the list, counted from 1, so the rows must stay in the
      // order DayWelfareData gives them. Sorting them for display would claim a different grade.
      if (GetData()) ChargeRewardCtrl::SendDayRewardReq(2, GetIndex() + 1);
    });
    // Without a price nothing is paid: the payment road refuses an amount of 0.
    OnClick("btn_charge", [this] {
      if (const auto& row = GetData()) ChongzhiCtrl::BuyDayWelfera(row->rmb);
    });
  }

  void OnFlush(const DayWelfareRow& row) override {
    price_.SetNumber(static_cast<int64_t>(row.rmb));
    // The card has room for one award, the first. Without awards the cell is emptied, so that it
    // keeps nothing of an earlier row, and the gift's name is blank.
    const Award* first = row.awards.empty() ? nullptr : &row.awards.front();
    if (first) {
      cell_.SetAward(*first);
      cell_.SetBindIconVisible(false);
    } else {
      cell_.SetData(std::nullopt);
    }
    // A money type without a virtual item gives an empty name instead of a lookup with no id.
    const auto money = ItemData::GetVirtualItemId(static_cast<tagAwardType>(row.moneyType));
    const std::string money_name = money ? ItemData::GetItemName(*money) : std::string();
    const std::string gift = first ? ItemData::GetItemNameRich(first->IsItem() ? first->id : first->item_id) : "";
    // A line too long for the card breaks after its comma, so that the gift's name stays whole.
    std::string gain = Format(IV::DayWelfareGain, row.ybCount, money_name, gift);
    // The first pass sets the text and measures it; if it takes more than one line and has a
    // comma, a line break goes in after the comma and the second pass sets the text again. A text
    // that fits on one line leaves the loop at once. Whatever the second pass still inserts is not
    // drawn.
    for (int pass = 0; pass < 2; ++pass) {
      SetRichText("rich_need_money", gain, 18, Color3B{0xe9, 0xda, 0xa6});
      const auto rich = FindNode<XRichText>("rich_need_money");
      if (!rich) break;
      // The line count is read from the layout, so the new text has to be laid out first.
      rich->refreshView();
      const std::size_t comma = gain.find("，");
      if (rich->getTextLayout().lineCount() <= 1 || comma == std::string::npos) break;
      // The full-width comma takes several bytes, so the break is placed by the comma's size; a
      // step of 1 would split the character.
      gain.insert(comma + std::string_view("，").size(), "\n");
    }
    SetShown("img_stamp", row.rew_state);
    const bool can_take = !row.rew_state && row.buy_state;
    SetShown("btn_rew", can_take);
    SetShown("img_lq_remind", can_take);
    SetShown("btn_charge", !row.buy_state);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  NumberBar price_;
  ActBaseCell cell_;
};

}  // namespace

// The cell is optional because it is made only when the free box is first found taken.
struct EverydayWelfareView::Ui {
  ListView<EveryWelfareRender> grades;
  std::shared_ptr<AnimateSprite> rew_effect;
  std::optional<BaseCell> cell;
  CountdownLabel left;
};

EverydayWelfareView::EverydayWelfareView() : SubView(ViewDef("Investment#EveryDayWelfare")) {
  config_tab_ = {{"investment_ui_cfg", 8}};
  texture_path_list_ = {ResPath::GetCharge.Atlas()};
}

EverydayWelfareView::~EverydayWelfareView() = default;

void EverydayWelfareView::LoadCallBack() {
  ui_->grades.Create(Ph("layout_day_every"),
                     {.row = Ph("ph_grade").record, .direction = ScrollDir::Horizontal, .interval = 20, .margin = 10});
  SetRichText("rich_2", IV::Text_13, 22, COLOR3B::YELLOW);
  XUI::RichTextSetCenter(Get<XRichText>("rich_2"));
  SetText("lbl_1", IV::Text_16);
  XUI::RichTextSetCenter(Get<XRichText>("rich_3"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_4"));
  const auto box = Get("layout_box_rew");
  const Size box_size = box->getContentSize();
  // Made without an animation, centred on the box; OnFlush chooses one by the state of the box.
  ui_->rew_effect =
      RenderUnit::CreateEffect(std::nullopt, box, {.position = Vec2{box_size.width / 2, box_size.height / 2}});
  ui_->rew_effect->setScale(0.6f);
  ui_->left.Create(Get<XRichText>("rich_1"), DayLeftOptions());
  if (ChargeRewardData* data = ChargeRewardData::Find()) {
    // Written before the page starts to listen, so it does not hear a change it made itself.
    // Without the data object there is no subscription either, and the page draws from empty
    // values.
    data->SetEveryDayWelfare(0);
    AddEvent(*data, ChargeRewardData::DaySignEvent);
  }
  OnClick("layout_box_rew", [] { ChargeRewardCtrl::SendDayRewardReq(1); });
  OnClick("btn_1", [] {
    // The price is looked up at the press, not at loading, so it is the one in force at that
    // moment; without a group offer it is 0.
    const ChargeRewardData* data = ChargeRewardData::Find();
    const auto group = data ? data->DayWelfareGroup() : std::nullopt;
    ChongzhiCtrl::BuyDayWelfera(group ? group->groupBuy.currRmb : 0);
  });
}

void EverydayWelfareView::ShowIndexCallBack(int) {
  ui_->left.StartDayEnd();
  Flush();
}

void EverydayWelfareView::CloseCallBack() { ui_->left.Stop(); }

void EverydayWelfareView::OnFlush(const FlushParams&) {
  const ChargeRewardData* data = ChargeRewardData::Find();
  const auto rows = data ? data->DayWelfareData() : std::vector<DayWelfareRow>{};
  ui_->grades.SetDataList(rows);
  // The group purchase covers every grade, so a single grade already bought disables it. With no
  // rows at all none_of is true and the button stays enabled.
  const bool none_bought = std::ranges::none_of(rows, &DayWelfareRow::buy_state);
  Get<XButton>("btn_1")->setEnabled(none_bought);
  const bool free_taken = data && data->FreeRewState();
  SetShown("img_rew_falg", !free_taken);
  const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(free_taken ? 2162 : 2161);
  ui_->rew_effect->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  // Once the box is taken, a cell with the first of the free awards is shown. It is filled only
  // when made, and stays empty if the table or its awards are missing.
  if (free_taken) {
    if (!ui_->cell) {
      const auto table = FindConfig(RareGiftConfig);
      ui_->cell.emplace();
      ui_->cell->PlaceAt(Ph("ph_box_cell"));
      if (table && !table->freeAwards.empty()) ui_->cell->SetAward(table->freeAwards.front());
    }
    ui_->cell->SetVisible(true);
  } else if (ui_->cell) {
    // When the box can be taken again, the cell is hidden but kept for the next time.
    ui_->cell->SetVisible(false);
  }
  const auto group = data ? data->DayWelfareGroup() : std::nullopt;
  const double src = group ? group->groupBuy.srcRmb : 0;
  const double curr = group ? group->groupBuy.currRmb : 0;
  SetRichText("rich_3", Format(IV::PricePattern, IV::Text_14, src, Language::Common::Yuan), 20, COLOR3B::RED);
  // The old price is struck through. The line is drawn on the text just set, so it has to follow
  // SetRichText on each flush.
  XUI::RichAddDelLine(Get<XRichText>("rich_3"), {255, 40, 40, 255}, 0.5f);
  SetRichText("rich_4", Format(IV::PricePattern, IV::Text_15, curr, Language::Common::Yuan), 20, COLOR3B::GREEN);
}

}  // namespace tavo
