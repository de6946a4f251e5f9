// The diamond box window: a use opens one more slot, and the highlight runs round the ring to the slot opened.
#include "base/claim_flags.h"
#include "base/format.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/diamond_pet/diamond_pet_ctrl.h"
#include "game/diamond_pet/diamond_pet_strings.h"
#include "game/diamond_pet/diamond_pet_views.h"
#include "game/item/item_data.h"
#include "game/shop/shop_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/draw_hold.h"
#include "game/widgets/slot_ring.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr Size kHighlightSize{84, 84};
constexpr int kCostFontSize = 22;

const OpenItemBoxRow* BoxRow(int item_id) {
  // The static pointer keeps the table alive after the return, so the row handed out stays valid.
  // A later call may replace the table, so a row should not be kept beyond the current use.
  static std::shared_ptr<const std::vector<OpenItemBoxRow>> rows;
  rows = FindConfig(openItemBoxTable);
  if (!rows) return nullptr;
  const auto row = std::ranges::find(*rows, item_id, &OpenItemBoxRow::item_id);
  return row == rows->end() ? nullptr : &*row;
}

// Bit k − 1 of the box's `durability_max` is set once slot k is opened.
ClaimFlags OpenedSlots(const ItemDataWrapper& box) {
  // A value of 5, binary 101, means that slots 1 and 3 are opened.
  ClaimFlags flags;
  flags.Set(static_cast<uint64_t>(box.durability_max));
  return flags;
}

// The store sells it: the newer buy tip; else the ways to get it.
void ShowWays(int item_id) {
  ShopData::CanBuy(item_id) ? TipCtrl::OpenGetNewStuffTip(item_id) : TipCtrl::OpenGetStuffTip(item_id);
}

}  // namespace

// The ticks and the cost link are made while drawing, not by the layout. They are kept here so
// that the next flush can take the old ones off first.
struct DiamondPetOpenBoxView::Ui {
  SlotRing ring;
  std::vector<std::shared_ptr<XImage>> ticks;
  std::shared_ptr<XText> cost_link;
  DrawHold hold;
};

DiamondPetOpenBoxView::DiamondPetOpenBoxView() : BaseView(ViewDef("DiamondPetOpenBox")) {
  config_tab_ = {{"diamond_pet_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/diamond_pet.png"};
  SetModal(true);
}

DiamondPetOpenBoxView::~DiamondPetOpenBoxView() = default;

void DiamondPetOpenBoxView::LoadCallBack() {
  ui_->ring.Create(Ph("ph_cell_list"), kSquareRing8);
  auto highlight = XUI::CreateImageViewScale9({}, kHighlightSize, ResPath::GetCommon("img9_285"));
  highlight->setName("img_box_highlight");
  ui_->ring.SetHighlight(highlight);
  SetShown("btn_tip", false);
  // A refused or lost opening gives no result: the hold lapses and the button works again.
  ui_->hold.SetReleaseCallBack([this] {
    // While the highlight still runs the button stays disabled; the flush at its stop enables it.
    if (!ui_->ring.IsRunning()) Get<XButton>("btn_open")->setEnabled(true);
  });
  OnClick("btn_open", [this] { OnOpen(); });
  OnClick("btn_close", [this] { OnDiscard(); });
  OnClick("layout_checkbox", [this] {
    skip_ = !skip_;
    SetShown("img_hook", skip_);
  });
  // The result of an opening arrives as a durability change of the box. It is matched by series
  // because two boxes of one kind share their item id.
  AddEvent(BagData::Instance(), BagData::DURABILITY_CHANGE, [this](const ItemRef& item) {
    if (item && item->series == data_.series && IsOpen() && IsLoaded()) OnResult(*item);
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    if (IsOpen() && IsLoaded() && notice.MayAffect(consume_id_)) FlushCost();
  });
}

void DiamondPetOpenBoxView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void DiamondPetOpenBoxView::ShowIndexCallBack(int) {
  SetShown("img_hook", skip_);
  Flush();
}

void DiamondPetOpenBoxView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // Closing during a run loses only the animation: OnResult has already stored the new box and the
  // won slot, and the next show draws from those.
  ui_->ring.StopRun();
  ui_->hold.End();
}

// Everything is drawn from the box shown, so nothing of another box stays behind.
void DiamondPetOpenBoxView::OnFlush(const FlushParams&) {
  const OpenItemBoxRow* row = BoxRow(data_.item_id);
  const ClaimFlags flags = OpenedSlots(data_);
  for (const auto& tick : ui_->ticks) tick->removeFromParent();
  ui_->ticks.clear();
  ui_->ring.HideHighlight();
  // The smaller of the two counts bounds the filled cells. With 6 awards in a ring of 8, slots 7
  // and 8 are emptied and ungreyed, since an earlier box may have used them.
  const int slots = row ? std::min<int>(std::ssize(row->awards), ui_->ring.Count()) : 0;
  for (int slot = 1; slot <= ui_->ring.Count(); ++slot) {
    ActBaseCell& cell = ui_->ring.Cell(slot);
    if (slot > slots) {
      cell.SetData(std::nullopt);
      cell.MakeGray(false);
      continue;
    }
    cell.SetAward(row->awards[slot - 1].award);
    const bool opened = flags.Has(slot);
    cell.MakeGray(opened);
    if (opened) {
      const auto view = cell.GetView();
      auto tick = XUI::CreateImageView({view->getContentSize().width / 2, view->getContentSize().height / 2},
                                       ResPath::GetCommon("img_gou"));
      tick->setName("img_gou");
      view->addChild(tick, 50);
      ui_->ticks.push_back(tick);
    }
    // Slots count from 1, so a reward_index_ of 0 matches none and the highlight stays hidden.
    if (slot == reward_index_) ui_->ring.MoveHighlight(slot);
  }
  FlushCost();
  // The button is enabled even with no opening left, because OnOpen answers that tap with a
  // message.
  Get<XButton>("btn_open")->setEnabled(true);
}

void DiamondPetOpenBoxView::FlushCost() {
  const OpenItemBoxRow* row = BoxRow(data_.item_id);
  const ClaimFlags flags = OpenedSlots(data_);
  const int slots = row ? static_cast<int>(std::ssize(row->awards)) : 0;
  // The number of opened slots picks the price, not which slots they are. With slots 1 and 3
  // opened it is 2, so numCfg[2], the third opening, applies. Once the count reaches the size of
  // numCfg there is no opening left.
  const int times = flags.Count(slots);
  const OpenItemBoxRow::Opening* opening =
      row && times < std::ssize(row->numCfg) ? &row->numCfg[static_cast<size_t>(times)] : nullptr;
  if (ui_->cost_link) ui_->cost_link->removeFromParent();
  ui_->cost_link = nullptr;
  // The old cost line goes too: a box with no opening left shows none, rather than the last box's.
  if (!opening || opening->consume.empty()) {
    can_open_ = CanOpen::NoneLeft;
    consume_id_ = 0;
    SetText("lbl_item_times", "");
    return;
  }
  const OpenItemBoxRow::Cost& cost = opening->consume.front();
  consume_id_ = cost.id;
  // A free opening needs no item, so no link is made and the text stands centred on the
  // placeholder.
  if (cost.count <= 0) {
    can_open_ = CanOpen::Yes;
    SetText("lbl_item_times", Language::DiamondPet::FreeOpen, COLOR3B::GREEN);
    PlaceTimes({0.5f, 0.5f}, Ph("ph_consume_name").Position());
    return;
  }
  const Placeholder& spot = Ph("ph_consume_name");
  ui_->cost_link =
      RichTextUtil::CreateLinkText(ItemData::GetItemName(cost.id), kCostFontSize, ItemData::GetItemColor(cost.id));
  if (ui_->cost_link) {
    ui_->cost_link->setName("lbl_cost_link");
    ui_->cost_link->setAnchorPoint({1, 0.5f});
    ui_->cost_link->setPosition(spot.Position());
    spot.parent->addChild(ui_->cost_link, 30);
    XUI::AddClickEventListener(ui_->cost_link, [id = cost.id] { ShowWays(id); });
  }
  // With a cost of 3 and 2 in the bag the text is " (2/3)" in red and the state NotEnough; with 3
  // in the bag it turns green and Yes.
  const auto have = static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(cost.id));
  can_open_ = cost.count <= have ? CanOpen::Yes : CanOpen::NotEnough;
  SetText("lbl_item_times", Format(" (%d/%d)", have, cost.count),
          can_open_ == CanOpen::Yes ? COLOR3B::GREEN : COLOR3B::RED);
  // The link ends at this point, with anchor x 1, and the count starts there, with anchor x 0, so
  // the two meet whatever the length of the item's name.
  PlaceTimes({0, 0.5f}, spot.Position());
}

// After the link, or alone in its place.
void DiamondPetOpenBoxView::PlaceTimes(Vec2 anchor, Vec2 at) {
  const auto times = Get("lbl_item_times");
  times->setAnchorPoint(anchor);
  times->setPosition(at);
}

void DiamondPetOpenBoxView::OnOpen() {
  // The state dates from the last FlushCost, which bag changes that may affect the cost item run
  // again.
  switch (can_open_) {
    case CanOpen::NoneLeft: return SysMsgCtrl::FloatingTopRightText(Language::Common::BoxNoTimes);
    case CanOpen::NotEnough: return ShowWays(consume_id_);
    case CanOpen::Yes: break;
  }
  // Disabled before the request goes out, so that a second tap cannot spend another key while the
  // first result is pending.
  Get<XButton>("btn_open")->setEnabled(false);
  ui_->hold.Begin();
  BagCtrl::Instance().SendUseItem(data_.series, 0, 1);
}

void DiamondPetOpenBoxView::OnResult(const ItemDataWrapper& box) {
  // Compared before data_ is replaced, as the won slot is found only from the difference. Going
  // from 5 (slots 1 and 3) to 7 (slots 1, 2 and 3) gives slot 2.
  const ClaimFlags before = OpenedSlots(data_);
  const ClaimFlags after = OpenedSlots(box);
  reward_index_ = 0;
  for (int slot = 1; slot <= 32; ++slot) {
    if (before.Has(slot) != after.Has(slot)) {
      reward_index_ = slot;
      break;
    }
  }
  data_ = box;
  ui_->hold.OnResult();
  // Without the animation the hold ends at once and the result is drawn directly.
  if (skip_) {
    ui_->hold.End();
    return Flush();
  }
  auto run = std::make_unique<PeriodRingRun>(ui_->ring.Count(), select_index_, reward_index_);
  ui_->ring.Run(std::move(run), [this](int slot) {
    // The next run starts one slot further on, wrapping round: a stop at 3 gives 4, and in a ring
    // of 8 a stop at 8 gives 8 % 8 + 1 = 1.
    select_index_ = slot % ui_->ring.Count() + 1;
    OnStopped();
  });
}

// The new tick is drawn only now, although data_ changed before the run, so the ring does not show
// the result ahead of the highlight.
void DiamondPetOpenBoxView::OnStopped() {
  ui_->hold.End();
  Flush();
}

// The window's "btn_close" leads here, so that button asks about deleting the box; nothing is sent
// or closed until the player confirms.
void DiamondPetOpenBoxView::OnDiscard() {
  TipCtrl::OpenAlert(
      Language::Common::DeleteDiamondBox,
      [this] {
        ui_->hold.End();
        DiamondPetCtrl::SendDeleteBoxReq(data_.series);
        CloseHelper();
      },
      {}, Language::Common::Confirm, Language::Common::Cancel);
}

}  // namespace tavo
