/*
 * Lays out the attribute part of a tip from the bottom up: the list of lines, the fight power
 * above it, and for an itMagicWing a panel of illusion icons on top. Each flush refills the list
 * through AddAttrSections, which also yields the attributes to score. The list's visible height
 * then decides where the rest stands and how tall the part is.
 */
#include "game/tip/tip_sub_attr.h"

#include "base/format.h"
#include "game/common/tip_hub.h"
#include "game/item/item_data.h"
#include "game/tip/tip_model.h"
#include "game/tip/tip_sections.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr float kMostHeightUnderModel = 220;
constexpr float kWingBand = 297;
constexpr float kWingOverdraft = 130;  // The list keeps this much of what the wing panel takes.
constexpr float kSpacer = 8;
constexpr int kIllusionSlots = 6;  // What the wing panel shows while no one gives a set.

}  // namespace

void TipSubAttr::CreateChild() {
  lines_.Create(view_, {0, kListBottom});
  fight_power_view_.Create(view_, {kTipWidth / 2, 0}, {.show_frame = false, .zorder = 11});
  fight_power_view_.GetView()->setName("fight_power");
}

void TipSubAttr::OnFlush() {
  AttrList total;
  SetLines([&] { total = AddAttrSections(lines_, data_, from_view_, ProfLimit()); });

  const bool under_model = IsEffectShowItem(item_cfg());
  const bool has_power = item_cfg().type != ItemType::itHpPot;
  const bool has_wings = item_cfg().type == ItemType::itMagicWing;
  const float bands = (has_power ? kPowerBand : 0) + (has_wings ? kWingBand : 0);
  // The bands above the list are taken from its greatest height. An ordinary item gets 370 - 58 =
  // 312, an itHpPot the full 370, and a wing 370 - 355 + 130 = 145.
  const float visible =
      lines_.Show((under_model ? kMostHeightUnderModel : kMostHeight) - bands + (has_wings ? kWingOverdraft : 0));

  // The y of 0 is provisional, since Place sets the final position below.
  ShowFightPower(total, 0);
  fight_power_view_.SetVisible(has_power);
  wing_tip_view_.SetVisible(has_wings);
  if (has_wings) ShowWingPanel();
  Place(visible);
}

void TipSubAttr::Place(float visible) {
  const bool under_model = IsEffectShowItem(item_cfg());
  const bool has_power = item_cfg().type != ItemType::itHpPot;
  const bool has_wings = item_cfg().type == ItemType::itMagicWing;
  // A list showing 312 under a fight power makes the part 10 + 312 + 58 = 380 high; a wing's list
  // showing 145 makes it 10 + 145 + 58 + 297 = 510.
  content_height_ = kListBottom + visible + (has_power ? kPowerBand : 0) + (has_wings ? kWingBand : 0);
  fight_power_view_.SetPosition({kTipWidth / 2, visible + kPowerBand / 2 + (under_model ? 20 : 0)});
  if (has_wings) wing_tip_view_.SetPosition({kTipWidth / 2, visible + kPowerBand + kWingBand / 2});
}

void TipSubAttr::SetLines(const std::function<void()>& add) {
  // The part is reused from item to item, so the previous item's lines must go first.
  lines_.Clear();
  lines_.Add(kSpacer);
  add();
  lines_.Add(kSpacer);
}

void TipSubAttr::ShowFightPower(const AttrList& attrs, float y) {
  fight_power_view_.SetPosition({kTipWidth / 2, y});
  fight_power_view_.SetNumber(CommonDataManager::GetAttrSetScore(attrs, ProfLimit().value_or(0)));
}

// A job requirement of 0 means every profession, so the role sees its own attributes.
std::optional<int> TipSubAttr::ProfLimit() const {
  // A profession carried by the item itself comes before the configured job requirement.
  const std::optional<int> prof = data_.pro ? data_.pro : ItemData::GetItemLimit(data_.item_id, UseCondition::ucJob);
  return prof == 0 ? std::nullopt : prof;
}

void TipSubAttr::ShowWingPanel() {
  // The panel is built when the first wing is shown and reused afterwards.
  if (!wing_tip_view_.IsUiCreated()) {
    wing_tip_view_.SetUiConfig(LoadLayout("itemtip_ui_cfg", 28), true);
    wing_tip_view_.SetAnchorPoint(XUI::CENTER);
    view_->addChild(wing_tip_view_.GetView(), 999);
  }

  const auto [set, levels] = TipHub::Illusions()
                                 .FirstAnswer(data_.item_id)
                                 .value_or(TipHub::TipIllusions{.levels = std::vector<int>(kIllusionSlots)});
  const int slots = static_cast<int>(levels.size());
  for (int slot = 1; slot <= slots; ++slot) {
    const auto icon = wing_tip_view_.Get<XImage>(Format("img_%d", slot));
    // Icons are numbered on from set to set: with 6 slots, slot 3 of set 2 is (2 - 1) * 6 + 3 = 9,
    // hence "9_1".
    icon->loadTexture(ResPath::GetHuanhuaIcon(Format("%d_1", (set - 1) * slots + slot)));
    // Slots count from 1 and levels from 0. A level of 0 greys the icon, so the fallback set
    // appears all grey.
    icon->setGrey(levels[slot - 1] <= 0);
  }
}

}  // namespace tavo
