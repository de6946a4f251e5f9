/*
 * Shows one pill slot as a modal tip and asks the server to inject one pill into it. SetData must
 * name the slot before each opening, because closing forgets it and a flush without a slot draws
 * nothing. A count change redraws the texts and, for the slot on show, its attributes with the
 * gain beside them; a bag change redraws just the cost line. The tip changes no count itself:
 * after a request it waits for EQUIP_CHANGE to bring the new one.
 */
#include "base/format.h"
#include "base/timer_quest.h"
#include "game/bag/bag_consumes.h"
#include "game/bag/bag_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/inner/inner_ctrl.h"
#include "game/inner/inner_data.h"
#include "game/inner/inner_strings.h"
#include "game/inner/inner_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/widgets/attr_view.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr double kGainSeconds = 3;

// The cost line, the red dot and the check before sending all build their cost here, so they ask
// for the same single pill.
Consume PillCost(int slot) {
  return {.type = tagAwardType::qatEquipment, .id = InnerData::GetPillId(slot), .count = 1};
}

}  // namespace

// The header and the note stay null until a flush first needs them; the attribute view is a
// pointer because it can be built only once its placeholder is loaded.
struct InnerTipView::Ui {
  FightPowerView power;
  BaseCell cell;
  std::unique_ptr<AttrView> attrs;
  NodeRef<XRichText> header;
  NodeRef<> note;
};

InnerTipView::InnerTipView() : BaseView(ViewDef("InnerTip")) {
  config_tab_ = {{"inner_ui_cfg", 2}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

void InnerTipView::LoadCallBack() {
  XUI::RichTextSetCenter(Get<XRichText>("rich_consume"));
  ui_->power.Create(Ph("ph_fight"));
  ui_->cell.PlaceAt(Ph("ph_cell"));
  ui_->attrs =
      std::make_unique<AttrView>(Ph("ph_cur_attr"), AttrViewStyle{.font_size = 20,
                                                                  .horizontal_align = RichHAlignment::HA_LEFT,
                                                                  .vertical_align = RichVAlignment::VA_CENTER});
  ui_->attrs->SetDefTitleText("");
  OnClick("btn_up", [this] { OnInject(); });
  AddEvent(InnerData::Instance(), InnerData::EQUIP_CHANGE, [this](int slot, int count, int old) {
    if (!IsOpen() || !IsLoaded()) return;
    // The gain belongs to the slot on show, so a change in another slot must not replace its
    // attributes.
    if (slot_ && slot == *slot_) FlushAttrs(slot, count, old);
    FlushContent();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    if (!IsOpen() || !IsLoaded()) return;
    const auto pills = InnerData::GetConsumeItemTypeList();
    for (const BagChange& change : notice.GetChangeDataList()) {
      // A LIST change redraws without a look at its data. For the others the data is tested for
      // null before its item type is compared with the pills, and one match is enough.
      if (change.change_type == ITEM_CHANGE_TYPE::LIST ||
          (change.data &&
           std::ranges::find(pills, ItemData::GetItemConfig(change.data->item_id).type) != pills.end())) {
        return FlushConsume();
      }
    }
  });
}

void InnerTipView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void InnerTipView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  gain_timer_.Cancel();
  slot_.reset();
}

// The timer's callback holds this view, so it must not outlive it.
void InnerTipView::ReleaseCallBack() { gain_timer_.Cancel(); }

void InnerTipView::OnFlush(const FlushParams&) {
  if (!slot_) return;
  FlushContent();
  FlushHeader();
  FlushConsume();
  // Without arguments FlushAttrs shows the held count and no gain, so a full flush also ends a
  // gain still on show.
  FlushAttrs();
}

void InnerTipView::FlushContent() {
  if (!slot_) return;
  const int slot = *slot_;
  const int pill = InnerData::GetPillId(slot);
  const int count = InnerData::Instance().GetEquipNum(slot);
  ui_->cell.SetData(ItemDataWrapper{.item_id = pill, .num = 1});
  SetText("lbl_name", ItemData::GetItemName(pill), ItemData::GetItemColor(pill));
  SetText("lbl_add_num", Format(Language::Inner::AddNum, count));
  ui_->power.SetNumber(
      CommonDataManager::GetAttrSetScore(InnerData::GetOneEquipAttr(slot, count), RoleData::Instance().GetProf()));

  // Two limits apply: the present one hides the button, the final one picks the note. With limits
  // of 10 and 50, a count of 10 shows Text_1 and a count of 50 shows IsMax.
  const bool full = InnerData::GetEquipCurMaxNum() <= count;
  if (full && !ui_->note) {
    const auto button = Get("btn_up");
    // Button and note take turns at the same spot. The note is made the first time the slot is
    // full, then registered by name so that SetText can reach it.
    ui_->note = button->getParent()->addChild(XUI::CreateText(button->getPosition(), {300, 27}, TextHAlignment::Center,
                                                              "", 20, COLOR3B::RED, TextVAlignment::Center),
                                              10);
    AddName("lbl_full_note", ui_->note.get());
  }
  SetShown("btn_up", !full);
  if (ui_->note) {
    ui_->note->setVisible(full);
    SetText("lbl_full_note", InnerData::GetEquipMaxNum() <= count ? Language::Common::IsMax : Language::Inner::Text_1);
  }
}

void InnerTipView::FlushHeader() {
  // Made once over img9_1; later flushes just parse the text again with the new limit.
  if (!ui_->header) {
    const auto spot = Get("img9_1");
    ui_->header = spot->getParent()->addChild(XUI::CreateRichText(spot->getPosition(), spot->getContentSize()), 10);
    XUI::RichTextSetCenter(ui_->header.get());
  }
  RichTextUtil::ParseRichText(ui_->header.get(), Format(Language::Inner::Content, InnerData::GetEquipCurMaxNum()), 20);
}

void InnerTipView::FlushConsume() {
  if (!slot_) return;
  const Consume pill = PillCost(*slot_);
  const ConsumeLines lines = BagConsumes::GetConsumeRichText(std::vector{pill});
  SetRichText("rich_consume", lines.items.empty() ? "" : lines.items.front(), 20, COLOR3B::WHITE);
  SetRedDot("btn_up", BagConsumes::GetConsumesCount(pill) >= 1);
}

// Missing arguments fall back to the slot on show and its held count. A change from 3 to 5 shows
// the attributes of 5 pills with those of 2 as the gain, until the timer calls this again without
// arguments. An unchanged or smaller count gives no gain.
void InnerTipView::FlushAttrs(std::optional<int> slot, std::optional<int> count, std::optional<int> old) {
  // Cancelled first, so that after a second injection the older timer cannot cut the newer gain
  // short.
  gain_timer_.Cancel();
  const int of = slot ? *slot : slot_.value_or(0);
  const int held = count ? *count : InnerData::Instance().GetEquipNum(of);
  AttrList gain;
  if (old && held - *old > 0) {
    gain = InnerData::GetOneEquipAttr(of, held - *old);
    gain_timer_ = GlobalTimerQuest().AddDelayTimer(
        [this] {
          if (IsOpen() && IsLoaded()) FlushAttrs();
        },
        kGainSeconds);
  }
  // An empty slot shows what one pill would give, since the count is raised to at least 1.
  ui_->attrs->SetData(InnerData::GetOneEquipAttr(of, std::max(held, 1)), gain);
}

void InnerTipView::OnInject() const {
  if (!slot_) return;
  const Consume pill = PillCost(*slot_);
  if (!BagConsumes::CheckConsumesCount2(std::vector{pill}, true)) return;
  // The request names the series of a pill found in the bag, not the slot; if none is found,
  // nothing is sent.
  if (const ItemRef item = BagData::Instance().GetOneItem(pill.id)) InnerCtrl::SendInnerEquipReq(item->series);
}

}  // namespace tavo
