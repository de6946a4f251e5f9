/*
 * Plugs hero pieces into the shared item tips and item cells. RegisterZhanjiangTip adds one
 * handler to each registry and gives every registration to the owner it is passed. The handlers
 * read the war pet through the ZhanjiangData functions here, which look it up at each call and
 * cope with there being none, and they send wearing and taking off as requests through
 * ZhanjiangCtrl.
 */
#include "game/zhanjiang/zhanjiang_data.h"

#include "base/listener.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_lines.h"
#include "game/common/tip_places.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/zhanjiang/zhanjiang_ctrl.h"
#include "game/zhanjiang/zhanjiang_strings.h"

// What the war pet shows in an item's tip, the signet on the piece, and how its tip wears and takes off hero pieces.
namespace tavo {
namespace {

// Beside the pieces of the role's own kinds.
constexpr int kBetterPiecePlace = 10;

// Draws the signet section and also returns its attributes to the caller. A piece without a
// signet, or at level 0, adds no section and returns an empty list.
AttrList Parse_ATTR_ZHANGJIAN_SIGNET(TipLines& lines, const TipItem& item) {
  const auto& signet = item.data.zhangjian_signet;
  if (!signet || signet->level <= 0) return {};
  const HeroSignetRow* row = ZhanjiangData::GetSignetCfg(signet->slot, signet->level);
  const AttrList attrs = row ? row->attrs : AttrList();
  lines.Section(Language::Zhanjiang::TipSignet);
  lines.Rows(item.Rows(attrs));
  return attrs;
}

// Returns true only when it has sent a request; false means the press was not one for a hero
// piece.
bool HeroEquipPress(const TipPress& press) {
  const bool is_hero_equip = ItemData::GetIsHeroEquip(press.item.item_id);
  switch (press.handle) {
    case TipHandle::HANDLE_EQUIP:
      if (!is_hero_equip) return false;
      ZhanjiangCtrl::HeroPutOnEquipReq(press.item.series);
      return true;
    case TipHandle::HANDLE_TAKEOFF:
      // A tip opened from the hero equipment needs no further test. From elsewhere the item must
      // be a hero piece and be worn.
      if (press.from != EquipTip::FROM_HERO_EQUIP && !(is_hero_equip && press.FromWorn())) return false;
      ZhanjiangCtrl::HeroPutOffEquipReq(press.item.series);
      return true;
    default: return false;
  }
}

}  // namespace

ItemRef ZhanjiangData::GetOwnedEquipByType(ItemType type) {
  const ZhangchongData* pet = ZhanjiangCtrl::GetData(HERO_TYPE::ZC);
  return pet ? pet->GetZhaongChongDataByType(type) : nullptr;
}

int ZhanjiangData::GetJie(int level) { return ZhangchongData::JieOf(level); }

const HeroSignetRow* ZhanjiangData::GetSignetCfg(int slot, int level) {
  return ZhangchongData::GetSignetCfg(slot, level);
}

void ZhanjiangData::SetNeedOpenSkill(bool need) {
  if (ZhangchongData* pet = ZhanjiangCtrl::GetData(HERO_TYPE::ZC)) pet->SetNeedOpenSkill(need);
}

void RegisterZhanjiangTip(Listener& owner) {
  // The slot of a hero piece is its item type.
  using enum ReplaceShowType;
  owner.Own(
      TipHub::ReplaceCandidateLists().Add(HeroEquip, [](int slot, std::optional<int>, const TipHub::BagPieces& bag) {
        return bag(static_cast<ItemType>(slot), std::nullopt);
      }));
  owner.Own(TipHub::ReplaceWornPieces().Add(
      HeroEquip, [](int slot) { return ZhanjiangData::GetOwnedEquipByType(static_cast<ItemType>(slot)); }));
  owner.Own(TipHub::ReplaceWearers().Add(
      HeroEquip, [](const ItemDataWrapper& item, int) { ZhanjiangCtrl::HeroPutOnEquipReq(item.series); }));
  owner.Own(TipHub::Sections().Add(TipPlace::Section::Signet, Parse_ATTR_ZHANGJIAN_SIGNET));
  owner.Own(TipHub::Actions().Add(TipPlace::Actions::HeroPieces, HeroEquipPress));
  owner.Own(TipHub::ItemsSeen().Add(TipPlace::ItemsSeen::WarPet, [] { ZhanjiangData::SetNeedOpenSkill(true); }));
  // Other items get nullopt, which is no verdict, rather than false, which would mean a hero piece
  // that is not better.
  owner.Own(BaseCell::BetterPieces().Add(kBetterPiecePlace, [](const ItemDataWrapper& item) -> std::optional<bool> {
    if (!ItemData::GetIsHeroEquip(item.item_id)) return std::nullopt;
    return ZhanjiangCtrl::GetIsBettertZhanjiangEquip(item);
  }));
}

}  // namespace tavo
