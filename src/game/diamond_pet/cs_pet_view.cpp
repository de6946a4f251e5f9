// The legend pets page of the diamond pet window.
#include <cmath>

#include "base/format.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_list_view.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/diamond_pet/diamond_pet_ctrl.h"
#include "game/diamond_pet/diamond_pet_strings.h"
#include "game/diamond_pet/diamond_pet_views.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/time/time_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/countdown_label.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Callable folder: a picture name goes in and its path under diamond_pet comes out, so the code
// below passes bare names.
const ResPath::Folder kPetImages{"diamond_pet"};
constexpr Size kStageBgShort{38, 84};
constexpr Size kStageBgLong{38, 110};
constexpr int kLimitEffect = 6;
constexpr float kStageStep = 24;
constexpr float kStageScale = 0.8f;  // The sixth `effects` value: the first pet's count limit.

// Finds a pet by its position from 1, or null when the config or the pet is absent. The static
// pointer keeps the table alive after the return, so the raw pointer stays usable. A later call
// may swap in another table, so take the pet afresh for each use and do not store it.
const LegendPetsTable::Pet* PetAt(int index) {
  static std::shared_ptr<const LegendPetsTable> table;
  table = FindConfig(LegendPetsCfg);
  return table ? table->PetAt(index) : nullptr;
}

// True when the first pet is raised, its sign is 1 and its receive time has come. The moment
// itself counts: a receive_time of 1000 at server time 1000 gives 0 and is due.
bool ClaimDue() {
  const LegendPetRecord& legend = DiamondPetData::GetLegendPetData();
  return legend.sign == 1 && legend.LevelOf(1) >= 1 &&
         static_cast<double>(legend.receive_time) - TimeCtrl::GetServerTime() <= 0;
}

class LegendPetRender : public Render<LegendPetsTable::Pet> {
  void OnFlush(const LegendPetsTable::Pet& pet) override {
    // The list counts from 0, while the pictures, the levels in the record and the pets in the
    // config count from 1.
    const int index = GetIndex() + 1;
    SetImage("img_name", kPetImages("cs_pet_name_" + std::to_string(index)));
    SetImage("img_icon", kPetImages("icon_cs_pet_" + std::to_string(index)));
    const int level = DiamondPetData::GetLegendPetData().LevelOf(index);
    // Level 0 means not yet activated, and such a pet is drawn grey.
    for (const char* name : {"img_bg", "img_icon", "img_name"}) Get(name)->setGrey(level == 0);
    // For a pet at level 0 this is the row of level 1, so the dot below also announces a possible
    // activation. Past the last level it is null.
    const LegendPetsTable::Level* next = pet.LevelAt(level + 1);
    // The dot sits on the entry at its background's corner, so that a grey pet keeps a red dot.
    const NodePtr bg = Get("img_bg");
    const Size size = bg->getContentSize();
    // The anchor is taken out of the sum to reach the top right corner. A 100 by 80 background
    // anchored at its middle and placed at (50, 40) gives (98, 70).
    const Vec2 corner = bg->getPosition() +
                        Vec2{size.width * (1 - bg->getAnchorPoint().x) - 2, size.height * (1 - bg->getAnchorPoint().y) - 10};
    XUI::AddRemingTip(GetView(), {.position = corner});
    // Lit when the bag covers the next level's cost or, on the first pet, when its claim is due. A
    // pet at its last level can thus still show the dot for the claim.
    XUI::UpdateReimd(GetView(),
                     (next && BagData::CheckConsumesCount(next->consumes)) || (index == 1 && ClaimDue()));
    SetShown("img_select", IsSelect());
  }
  void OnSelectChange(bool selected) override { SetShown("img_select", selected); }
  // No separate effect node is made, since img_select in the row already marks the selection.
  NodePtr CreateSelectEffect() override { return nullptr; }
};

class AttrTextRender : public Render<AttrRow> {
  void OnFlush(const AttrRow& row) override {
    SetText("lbl_attr_name", row.type_str + "：");
    SetText("lbl_attr_txt", row.value_str);
  }
  void OnFlushEmpty() override { SetText("lbl_attr_txt", ""); }
};

}  // namespace

struct CsPetView::Ui {
  ListView<LegendPetRender> pets;
  ListView<AttrTextRender> attrs;
  FightPowerView power;
  std::shared_ptr<AnimateSprite> pet;
  std::shared_ptr<XImage> skill_icon;
  // The numeral pictures now hanging on img9_jie_bg. FlushStage removes and rebuilds them, so do
  // not keep one of them elsewhere.
  std::vector<std::shared_ptr<XImage>> stage;
  CountdownLabel left_time;
};

CsPetView::CsPetView() : SubView(ViewDef("DiamondPet#CsPet")) {
  config_tab_ = {{"diamond_pet_ui_cfg", 4}};
  texture_path_list_ = {"res/xui/diamond_pet.png"};
}

// Spells a level in numeral pictures from top to bottom and ends with "jie". daxie_0 serves as the
// ten, not as a zero: 5 gives 5, jie; 10 gives 0, jie; 15 gives 0, 5, jie; 20 gives 2, 0, jie; 25
// gives 2, 0, 5, jie.
std::vector<std::string> CsPetView::StagePictures(int level) {
  std::vector<std::string> pictures;
  const std::string digits = std::to_string(std::max(level, 0));
  for (size_t i = 0; i < digits.size(); ++i) {
    if (digits[i] != '0') pictures.push_back(kPetImages(std::string("daxie_") + digits[i]));
    if (i == 0 && level >= 10) {
      // From 10 to 19 the leading one is dropped, so that 12 reads "ten two" and not "one ten
      // two".
      if (level < 20 && !pictures.empty()) pictures.pop_back();
      pictures.push_back(kPetImages("daxie_0"));
    }
  }
  pictures.push_back(kPetImages("jie"));
  return pictures;
}

void CsPetView::LoadCallBack() {
  const Placeholder& list_spot = Ph("ph_pet_list");
  ui_->pets.Create(list_spot, {.row = Ph("ph_pet_item").record, .direction = ScrollDir::Horizontal, .interval = 15});
  // Turns the list's index from 0 into the page's pet index from 1.
  ui_->pets.SetSelectCallBack([this](LegendPetRender*, int index) { OnSelect(index + 1); });
  ui_->pets.GetView()->addScrollEventListener([this](XScrollView&, ScrollEventType, float, float) { FlushArrows(); });
  ui_->attrs.Create(Ph("ph_attr_list"), {.row = Ph("ph_attr_item").record, .interval = 10});
  ui_->power.Create(Ph("ph_power"));
  const Placeholder& pet_spot = Ph("ph_pet");
  // Created without an animation; OnFlush gives this one sprite the effect of the selected pet.
  ui_->pet = RenderUnit::CreateEffect(std::nullopt, pet_spot.parent.get(),
                                      {.position = pet_spot.Position(), .zorder = 10, .frame_time = FrameTime::Stand});
  const auto skill_frame = Get("img_skill");
  ui_->skill_icon = XUI::CreateImageView(skill_frame->getPosition());
  // The icon is a sibling of its frame, one layer above it, not a child. Hiding the frame does not
  // hide it, so OnFlush switches both.
  skill_frame->getParent()->addChild(ui_->skill_icon, skill_frame->getLocalZOrder() + 1);
  ui_->left_time.Create(Get("lbl_left_time"), {.style = CountdownStyle::Clock, .ended = ""});

  OnClick("btn_up_lv", [this] { OnUpgrade(); });
  OnClick("btn_zhaohun", [this] {
    // The button is a toggle: event 4 recalls the pet that is out now, event 2 summons the
    // selected one.
    const bool summoned = DiamondPetData::GetLegendPetData().index == select_index_;
    DiamondPetCtrl::SendLegendPetReq(summoned ? 4 : 2, select_index_);
  });
  OnClick("btn_receive", [] { DiamondPetCtrl::SendLegendPetReq(3, 0); });
  AddEvent(DiamondPetData::Instance(), DiamondPetData::LEGEND_PET_DATA_CHANGE, [this] {
    if (IsOpen() && IsLoaded()) Refresh();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    const auto& listen = DiamondPetData::GetItemIdListen();
    // Only a change that may touch one of the listened items rebuilds the page, as a refresh
    // redraws the whole list.
    if (IsOpen() && IsLoaded() && notice.MayAffect([&](int id) { return listen.contains(id); })) Refresh();
  });
}

void CsPetView::ShowIndexCallBack(int) {
  Refresh();
  ui_->pets.GetView()->jumpToLeft();
  // The jump moves the list after Refresh has set the arrows, so they are worked out again.
  FlushArrows();
}

// Sets the list again, which redraws every entry, and selects the same pet again, which flushes the page.
void CsPetView::Refresh() {
  const auto table = FindConfig(LegendPetsCfg);
  ui_->pets.SetDataList(table ? table->upgradecfg : std::vector<LegendPetsTable::Pet>{});
  // After a close the index is 0, so a newly opened page starts at the first pet.
  const int keep = std::max(select_index_, 1);
  // Cleared first, because OnSelect ignores the index it already holds and the page would not be
  // flushed.
  select_index_ = 0;
  if (ui_->pets.GetCount() > 0) {
    // A shorter list pulls the selection back: keeping pet 5 in a list of 3 selects index 2, the
    // third pet.
    ui_->pets.SelectIndex(std::min(keep, ui_->pets.GetCount()) - 1);
  } else {
    // With no entry to select there is no callback, so the page is flushed directly and shows its
    // empty state.
    OnSelect(keep);
  }
  FlushArrows();
}

void CsPetView::CloseCallBack() {
  ui_->left_time.Stop();
  if (ui_->pet) ui_->pet->setVisible(false);
  // Zero stands for no selection: OnFlush returns at once until Refresh has picked a pet again.
  select_index_ = 0;
  can_upgrade_ = false;
}

void CsPetView::OnSelect(int index) {
  if (index == select_index_) return;
  select_index_ = std::max(index, 1);
  Flush();
}

void CsPetView::OnFlush(const FlushParams&) {
  if (select_index_ == 0) return;
  const LegendPetRecord& legend = DiamondPetData::GetLegendPetData();
  const LegendPetsTable::Pet* pet = PetAt(select_index_);
  const int level = legend.LevelOf(select_index_);
  // A pet not yet activated is previewed with the attributes, stage and skill of level 1, while
  // the button and the cost below go by its real level.
  const int shown = std::max(level, 1);
  const LegendPetsTable::Level* row = pet ? pet->LevelAt(shown) : nullptr;

  SetText("btn_up_lv", level > 0 ? Language::DiamondPet::Upgrade : Language::DiamondPet::Activate);
  SetShown("btn_zhaohun", level > 0);
  const std::string summon = kPetImages(legend.index == select_index_ ? "diamond_pet_13" : "diamond_pet_9");
  Get<XButton>("btn_zhaohun")->loadTextures(summon, summon, summon);

  const Placeholder& spot = Ph("ph_pet");
  const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(pet ? pet->effect_ui : 1);
  ui_->pet->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Stand);
  ui_->pet->setPosition(spot.Position() +
                        Vec2{0, static_cast<float>(DiamondPetData::LegendPetOffset(select_index_, true))});
  ui_->pet->setVisible(true);

  const AttrList attrs = row ? row->attrs : AttrList{};
  ui_->power.SetNumber(CommonDataManager::GetAttrSetScore(attrs, RoleData::Instance().GetRoleBaseProf()));
  ui_->attrs.SetDataList(RoleData::FormatRoleAttrStr(attrs));
  SetImage("img_name", kPetImages("cs_pet_name2_" + std::to_string(select_index_)));
  FlushStage(shown);

  SetText("lbl_skill_name", row ? row->skill_name : "");
  const bool has_skill = pet && pet->skill_res_id != 0;
  SetShown("img_skill", has_skill);
  ui_->skill_icon->setVisible(has_skill);
  if (has_skill) ui_->skill_icon->loadTexture(ResPath::GetItem(pet->skill_res_id));
  std::string desc = row ? row->skill_tips : "";
  if (select_index_ == 1) {
    // A missing row or a shorter effects list gives a limit of 0. Two uses of five are written
    // green as 2/5; at 5/5 the text turns red.
    const int limit = row && std::ssize(row->effects) >= kLimitEffect ? row->effects[kLimitEffect - 1] : 0;
    desc += Format(" {color;%s;%d/%d}", legend.times < limit ? COLORSTR::GREEN : COLORSTR::RED, legend.times, limit);
  }
  SetRichText("rich_desc", desc, 20, Str2C3b("9c9181"));

  // Counted from the real level, not the shown one, so a pet at level 0 asks for the cost of level
  // 1.
  const LegendPetsTable::Level* next = pet ? pet->LevelAt(level + 1) : nullptr;
  const auto button = Get<XButton>("btn_up_lv");
  if (next && !next->consumes.empty()) {
    const Consume& cost = next->consumes.front();
    const int64_t need = cost.count.value_or(0);
    const auto have = static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(cost.id));
    // Kept for OnUpgrade, which decides by it between sending the request and showing where to get
    // the item.
    can_upgrade_ = need <= have;
    const Color3B color = can_upgrade_ ? COLOR3B::GREEN : COLOR3B::RED;
    SetText("lbl_item_name", Language::Common::Consume + ItemData::GetItemName(cost.id), color);
    SetText("lbl_item_num", Format("%d/%d", have, need), color);
    button->setVisible(true);
    // Needed because a pet at its last level, flushed before this one, has disabled the same
    // button.
    button->setEnabled(true);
  } else {
    // No further row, or one without a cost, counts as the highest level. The text set here
    // replaces the upgrade or activate caption written above.
    can_upgrade_ = false;
    button->setEnabled(false);
    SetText("btn_up_lv", Language::Common::MaxLv);
    SetText("lbl_item_name", "");
    SetText("lbl_item_num", "");
  }
  FlushClaim();
}

// A column of numeral pictures down the middle of its background.
void CsPetView::FlushStage(int level) {
  const std::vector<std::string> pictures = StagePictures(level);
  // Above 20 a level that is no multiple of ten needs four pictures, and these need the longer
  // background: 25 does, 20 and 30 do not.
  const bool four = level > 20 && level % 10 != 0;
  const auto bg = Get("img9_jie_bg");
  bg->setContentSize(four ? kStageBgLong : kStageBgShort);
  for (const auto& image : ui_->stage) image->removeFromParent();
  ui_->stage.clear();
  const Size size = bg->getContentSize();
  // Centres the column whatever its length. Three pictures on the 84 high background stand at 66,
  // 42 and 18; four on the 110 high one at 91, 67, 43 and 19.
  const float top = size.height / 2 + kStageStep * (static_cast<float>(pictures.size()) - 1) / 2;
  for (size_t i = 0; i < pictures.size(); ++i) {
    auto image = XUI::CreateImageView({size.width / 2, top - kStageStep * static_cast<float>(i)}, pictures[i]);
    image->setScale(kStageScale);
    image->setName("img_stage_" + std::to_string(i + 1));
    bg->addChild(image, 1);
    ui_->stage.push_back(image);
  }
}

void CsPetView::FlushClaim() {
  const LegendPetRecord& legend = DiamondPetData::GetLegendPetData();
  // The claim belongs to the first pet once it is raised. For any other selection the countdown is
  // stopped too, or it would go on writing into the cleared label.
  if (select_index_ != 1 || legend.LevelOf(1) < 1) {
    ui_->left_time.Stop();
    SetShown("btn_receive", false);
    SetText("lbl_left_time", "");
    return;
  }
  SetShown("btn_receive", true);
  const auto button = Get<XButton>("btn_receive");
  // Shared by the countdown's end and by a time already reached. It reads the record again when it
  // runs, since the sign may have changed during the wait.
  const auto due = [this] {
    Get<XButton>("btn_receive")->setEnabled(true);
    SetText("lbl_left_time", "");
    SetRedDot("btn_receive", DiamondPetData::GetLegendPetData().sign == 1);
  };
  if (static_cast<double>(legend.receive_time) - TimeCtrl::GetServerTime() > 0) {
    button->setEnabled(false);
    SetRedDot("btn_receive", false);
    ui_->left_time.Start(static_cast<double>(legend.receive_time), due);
  } else {
    // Ends a countdown left from an earlier flush before the label is cleared.
    ui_->left_time.Stop();
    due();
  }
}

// Shows an arrow on the side where the list still has entries out of sight.
void CsPetView::FlushArrows() {
  const ScrollEnds ends = ScrolledEnds(*ui_->pets.GetView(), true);
  SetShown("img_left", ends.before);
  SetShown("img_right", ends.after);
}

// Sends the raise when the last flush found enough of the item. Otherwise it offers the item: a
// quick purchase if the shop has a price for it, else the tip on how to get it.
void CsPetView::OnUpgrade() {
  if (can_upgrade_) return DiamondPetCtrl::SendLegendPetReq(1, select_index_);
  const LegendPetsTable::Pet* pet = PetAt(select_index_);
  const LegendPetsTable::Level* next =
      pet ? pet->LevelAt(DiamondPetData::GetLegendPetData().LevelOf(select_index_) + 1) : nullptr;
  // At the highest level there is nothing to pay for, so the tap does nothing.
  if (!next || next->consumes.empty()) return;
  const int item_id = next->consumes.front().id;
  const auto price = ShopData::GetItemPriceCfg(item_id);
  if (price && !price->price.empty()) return TipCtrl::OpenQuickTipItem(false, item_id, price->price.front().type, 1);
  TipCtrl::OpenGetStuffTip(item_id);
}

}  // namespace tavo
