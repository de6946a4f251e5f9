/*
 * Lists the bag pieces that fit one slot and lets the player wear one of them. SetData fixes the
 * show type, slot and band; a flush then scores the worn piece, gathers and sorts the candidates
 * and hands them to the rows. The rows hold a reference to the view and read the worn score, slot
 * and show type from it, so these have to be set before the rows are filled. What differs between
 * show types sits in TipHub tables looked up by type: the worn piece, the candidates and the act
 * of wearing.
 */
#include "game/tip/replace_equip_view.h"

#include <algorithm>

#include "base/format.h"
#include "game/bag/bag_data.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/tip_hub.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_strings.h"
#include "game/tip/tip_strings.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

using enum ReplaceShowType;

constexpr Color3B kLimitRed{255, 40, 40};
constexpr Size kLimitBox{250, 27};

// The first condition of the kind counts, and 0 stands for no such condition.
int ConditionOf(const ItemConfig& config, UseCondition kind) {
  for (const auto& cond : config.conds) {
    if (cond.cond == kind) return cond.value;
  }
  return 0;
}

std::shared_ptr<XText> LimitText(const NodePtr& parent, Vec2 at, int zorder) {
  const auto text = parent->addChild(
      XUI::CreateText(at, kLimitBox, TextHAlignment::Center, "", 22, kLimitRed, TextVAlignment::Center), zorder);
  text->setAnchorPoint(XUI::CENTER);
  return text;
}

}  // namespace

// Circle 2 with level 70 gives "2转70级", circle 2 without a level gives "2转", and level 1 without a
// circle counts as no limit.
std::string GetLimitText(const ItemConfig& config) {
  const int level = ConditionOf(config, UseCondition::ucLevel);
  const int circle = ConditionOf(config, UseCondition::ucMinCircle);

  std::string text = circle > 0 ? Format("%d转", circle) : "";
  if (text.empty() && level <= 1) {
    text = Language::Common::Unlimited;
  } else if (level > 0) {
    text += Format("%d级", level);
  }
  for (const UseCondition kind : {UseCondition::ucLunhui, UseCondition::ucYuanshen}) {
    const int value = ConditionOf(config, kind);
    const auto* text_of = TipHub::LimitTexts().Find(kind);
    // This replaces the circle and level text instead of adding to it. If both kinds are set and
    // have a text, the later one in the list stays.
    if (value > 0 && text_of) text = (*text_of)(value);
  }
  return text;
}

// --- A row

struct ReplaceEquipItemRender::Ui {
  BaseCell cell;
  FightPowerView power;
  std::shared_ptr<XImage> up;
  std::shared_ptr<XText> limit;
};

ReplaceEquipItemRender::~ReplaceEquipItemRender() = default;

void ReplaceEquipItemRender::CreateChildCallBack() {
  ui_ = std::make_shared<Ui>();
  ui_->cell.PlaceAt(Ph("ph_cell"), 99);
  ui_->power.Create(Ph("ph_power"), {.show_frame = false, .zorder = 999});
  ui_->power.SetNumber(0);
  ui_->up = ui_->power.GetView()->addChild(XUI::CreateImageView({}, ResPath::GetCommon("num_3_up")), 99);
  ui_->up->setAnchorPoint(XUI::LEFT_BOTTOM);
  ui_->up->setName("img_power_up");

  const NodePtr button = Get("btn_1");
  button->setScale(0.8f);
  // Scaling to 0.8 about the centre takes a tenth of the width off each side. For a button 100
  // wide that is 10, so moving it right by 10 keeps its right edge in place.
  button->setPositionX(button->getPositionX() + button->getContentSize().width / 10);
  OnClick("btn_1", [this] { OnBtn(); });
  // Takes the button's position after the shift above, because the limit text stands in for the
  // button when the piece can't be worn.
  ui_->limit = LimitText(button->getParent()->shared_from_this(), button->getPosition(), 99);
  ui_->limit->setName("lbl_limit");
}

void ReplaceEquipItemRender::OnFlush(const ItemDataWrapper& item) {
  ui_->cell.SetData(item);
  SetRichText("rich_1", ItemData::GetItemNameRich(item.item_id), 20, COLOR3B::WHITE);

  const int64_t score = ItemData::GetItemScoreByData(item);
  ui_->power.SetNumber(score);
  // An equal score gets no arrow. The worn score is 0 when nothing is worn or the show type
  // doesn't compare, so there any positive score counts as better.
  const bool better = score > owner_.GetWornScore();
  ui_->up->setVisible(better);
  if (better) {
    // The arrow sits just right of the digits, whose width changes with the score, so it is placed
    // anew after SetNumber.
    const NodePtr bar = ui_->power.GetNumBar().GetView();
    const float digits = ui_->power.GetNumBar().GetNumberBar()->getContentSize().width;
    ui_->up->setPosition({bar->getPositionX() + digits + 6, bar->getPositionY() - 12});
  }

  const bool wearable = TipHub::MayWear(item);
  SetShown("btn_1", wearable);
  ui_->limit->setVisible(!wearable);
  ui_->limit->setString(wearable ? "" : GetLimitText(ItemData::GetItemConfig(item.item_id)));
}

void ReplaceEquipItemRender::OnBtn() const {
  const std::optional<int> slot = owner_.GetSlot();
  // Closing the view clears its slot, and without a slot there is nowhere to put the piece.
  if (!GetData() || !GetData()->series || !slot) return;
  const ItemDataWrapper& item = *GetData();
  if (!TipHub::MayWear(item, true)) return;
  if (const auto* wear = TipHub::ReplaceWearers().Find(owner_.GetShowType())) (*wear)(item, *slot);
  ViewDef("ReplaceEquip").Close();
}

// --- The view

struct ReplaceEquipView::Ui {
  GridScroll2<ReplaceEquipItemRender> list;
  std::shared_ptr<XText> empty;
};

ReplaceEquipView::ReplaceEquipView() : BaseView(ViewDef("ReplaceEquip")) {
  config_tab_ = {{"itemtip_ui_cfg", 26}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

ReplaceEquipView::~ReplaceEquipView() = default;

// Only stores the request; the list is built in OnFlush, which opening the view triggers through
// ShowIndexCallBack.
void ReplaceEquipView::SetData(ReplaceShowType type, int slot, std::optional<int> band) {
  show_type_ = type;
  slot_ = slot;
  band_ = band;
}

void ReplaceEquipView::LoadCallBack() {
  const Placeholder& spot = Ph("ph_list");
  const Placeholder& row = Ph("ph_item");
  ui_->list.Create(spot, {.row = row.record, .line_dis = row.h + 5, .zorder = 99},
                   [this] { return std::make_unique<ReplaceEquipItemRender>(*this); });
  ui_->empty = LimitText(spot.parent.get(), spot.Position(), 99);
  ui_->empty->setString(Language::Role::ReplaceEquipTip1);
  ui_->empty->setName("lbl_no_equip");
}

void ReplaceEquipView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// Null when no slot is set or the show type has no entry in the table; OnFlush then takes the worn
// score as 0.
ItemRef ReplaceEquipView::WornPiece() const {
  if (!slot_) return nullptr;
  const auto* worn = TipHub::ReplaceWornPieces().Find(show_type_);
  return worn ? (*worn)(*slot_) : nullptr;
}

std::vector<ItemDataWrapper> ReplaceEquipView::GetCandidates() const {
  std::vector<ItemDataWrapper> found;
  if (!slot_) return found;
  const BagData& bag = BagData::Instance();
  const int slot = *slot_;
  if (const auto* candidates = TipHub::ReplaceCandidateLists().Find(show_type_)) {
    // The table entry decides which pieces fit and gets the bag lookup as a function.
    found = (*candidates)(
        slot, band_, [&bag](ItemType type, std::optional<int> stype) { return bag.GetBagPiecesOfType(type, stype); });
  }

  std::vector<std::pair<ItemDataWrapper, int64_t>> scored;
  // std::move here only makes a reference, and the piece is moved when the pair is built, after
  // the score has been worked out. Scoring once per piece also spares the sorts below from doing
  // it at each comparison.
  for (ItemDataWrapper& item : found) scored.emplace_back(std::move(item), ItemData::GetItemScoreByData(item));
  const auto better = [](const auto& a, const auto& b) {
    // On equal scores the higher item id goes first; pieces equal in both keep their order, as the
    // sorts are stable.
    return a.second != b.second ? a.second > b.second : a.first.item_id > b.first.item_id;
  };
  // Wearable pieces go in front whatever their score, and each part is then sorted by itself.
  // Wearable 50 and 80 with an unwearable 90 come out as 80, 50, 90.
  const auto wearable_end =
      std::stable_partition(scored.begin(), scored.end(), [](const auto& one) { return TipHub::MayWear(one.first); });
  std::stable_sort(scored.begin(), wearable_end, better);
  std::stable_sort(wearable_end, scored.end(), better);

  std::vector<ItemDataWrapper> list;
  for (auto& [item, score] : scored) list.push_back(std::move(item));
  return list;
}

void ReplaceEquipView::OnFlush(const FlushParams&) {
  const bool compares = show_type_ != HeroEquip && show_type_ != DavidsEquip;
  const ItemRef worn = compares ? WornPiece() : nullptr;
  // Must be set before SetDataList, since the rows compare their own score with it through
  // GetWornScore.
  worn_score_ = worn ? ItemData::GetItemScoreByData(worn) : 0;

  const std::vector<ItemDataWrapper> list = GetCandidates();
  ui_->list.SetDataList(list);
  ui_->list.JumpToTop();
  ui_->list.GetView()->setVisible(!list.empty());
  ui_->empty->setVisible(list.empty());
}

// Clears the request, so SetData has to be called again before the next opening; without a slot
// GetCandidates returns an empty list.
void ReplaceEquipView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  worn_score_ = 0;
  slot_.reset();
  band_.reset();
  show_type_ = BasicEquipment;
}

void ReplaceEquipView::ReleaseCallBack() {
  worn_score_ = 0;
  slot_.reset();
  show_type_ = BasicEquipment;
}

}  // namespace tavo
