// What features add to an item's tip: the sections of its attribute part, the base attributes and rows that a feature
// knows better than the item table, the suit a piece belongs to, what its buttons do and what following a way to get
// it does. The tip asks these lists and names no feature (docs/adding-a-feature.md lists the places taken).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "config/award.h"
#include "config/item_config.h"
#include "config/suit_plus_cfg.h"
#include "game/common/common_data_manager.h"
#include "game/common/hub_list.h"
#include "game/common/tip_def.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class TipLines;
struct GetWay;

// The item as a tip's sections see it.
struct TipItem {
  const ItemDataWrapper& data;
  const ItemConfig& config;
  EquipTip from;
  std::optional<int> prof;  // Whose attributes to show; the main role's when absent.
  int slot;                 // The equipment slot of its kind, or EquipSlot::None.
  std::function<std::vector<AttrRow>(const AttrList&, std::optional<int> prof)> rows_of;

  // The rows of the attributes, for the profession above or for every one.
  std::vector<AttrRow> Rows(const AttrList& attrs) const { return rows_of(attrs, prof); }
  std::vector<AttrRow> RowsForAll(const AttrList& attrs) const { return rows_of(attrs, std::nullopt); }
};

// A suit's part of the tip: a titled section, or a separator over the text.
struct TipSuit {
  std::string markup;
  std::optional<Color3B> color;
  bool titled = true;
  std::optional<float> height;
};

// A press of one of a tip's buttons.
struct TipPress {
  TipHandle handle;
  const ItemDataWrapper& item;
  const TipParams& params;
  EquipTip from;
  const ItemConfig& config;

  // From a tip of what the main role wears.
  bool FromWorn() const {
    return from == EquipTip::FROM_BAG_EQUIP || from == EquipTip::FROM_GUN_OR_CAR || from == EquipTip::FROM_ROLE_HAND;
  }
};

namespace TipHub {

// The sections of the attribute part, by place. Each adds its lines if it applies and answers what it adds to the
// fight power.
using Section = AttrList(TipLines&, const TipItem&);
HubList<int, Section>& Sections();

// The item's own attributes where a feature holds them, by place; the first that answers wins over the item table.
using OwnAttrs = std::optional<AttrList>(const TipItem&);
HubList<int, OwnAttrs>& BaseAttrs();

// May change the rows of the item's own attributes, or show them itself and answer true.
using OwnRows = bool(TipLines&, const TipItem&, std::vector<AttrRow>& rows);
HubList<int, OwnRows>& BaseRows();

// The suit of the piece, by place; the first that answers is shown.
using Suit = std::optional<TipSuit>(const TipItem&);
HubList<int, Suit>& Suits();

// The title of a tip's header and the value of its level line, where a feature knows them better than the item
// record, by place; the first that answers wins.
using HeaderText = std::optional<std::string>(const ItemDataWrapper& item, const ItemConfig& config);
HubList<int, HeaderText>& Titles();
HubList<int, HeaderText>& LevelTexts();
std::optional<std::string> Ask(const HubList<int, HeaderText>& list, const ItemDataWrapper& item,
                               const ItemConfig& config);
// What follows the item's name in a header, and the kind in its type line where a feature names it, by place; the first
// that answers wins.
HubList<int, HeaderText>& NameSuffixes();
HubList<int, HeaderText>& KindNames();

// How much of its seat's level a piece whose tip is opened from there can use, by place; the first that answers wins.
using UsableLevel = std::optional<int>(const ItemConfig& config, EquipTip from);
HubList<int, UsableLevel>& UsableLevels();

// Asks the server for an item, which developers do with a tap on a tip's picture; nothing while no one asks.
HubList<int, void(const ItemDataWrapper& item, const ItemConfig& config)>& ItemRequests();
void RequestItem(const ItemDataWrapper& item, const ItemConfig& config);

// Where a feature has an equipment tip count as opened from, by place; the first that answers wins.
using Origin = std::optional<EquipTip>(const ItemConfig& config, EquipTip from);
HubList<int, Origin>& Origins();
EquipTip OriginOf(const ItemConfig& config, EquipTip from);

// The piece that an equipment tip stands beside, where a feature holds it, by place; the first that answers wins, and
// an answer of null means none.
using Compared = std::optional<std::shared_ptr<const ItemDataWrapper>>(const ItemDataWrapper& item,
                                                                       const ItemConfig& config, EquipTip from);
HubList<int, Compared>& ComparedPieces();

// The illusion set that a wing's tip shows under its attributes, and the level of each of its slots, where a feature
// knows them, by place; the first that answers wins.
struct TipIllusions {
  int set = 1;
  std::vector<int> levels;
};
HubList<int, std::optional<TipIllusions>(int item_id)>& Illusions();

// A card as its tip shows it: its attributes, its rarity from 1 to 5 and the name of its series' type, where a feature
// knows them, by place; the first that answers wins.
struct TipCard {
  AttrList attrs;
  int rare = 1;
  std::string type_name;
};
HubList<int, std::optional<TipCard>(const ItemConfig& config)>& Cards();
TipCard CardOf(const ItemConfig& config);

// A battle rune as its tip shows it, where a feature knows it, by place; the first that answers wins.
struct TipRune {
  int level = 1;
  std::string position;  // The position it is worn in.
  std::string kind;
  AttrList attrs;       // At its level.
  AttrList next_attrs;  // At the next; none at the top.
  std::string costs;    // What the next level costs and what decomposing yields.
};
HubList<int, std::optional<TipRune>(const ItemDataWrapper& rune)>& Runes();
TipRune RuneOf(const ItemDataWrapper& rune);

// The suit skill that the tip of a suit's piece shows, by the suit's type and the piece's slot, where a feature knows
// it, by place; the first that answers wins.
struct TipSuitSkill {
  std::span<const SuitRow> rows;
  int reached = 0;         // `rows[reached - 1]` is the active row.
  std::vector<int> gears;  // How many rows each member's piece passes.
  int piece = 0;           // The item whose skill icon stands beside it; 0 for none.
};
HubList<int, std::optional<TipSuitSkill>(int suit_type, int slot)>& SuitSkills();
TipSuitSkill SuitSkillOf(int suit_type, int slot);

// What opens a mysterious box, from a tip or in place of one; nothing while no one opens them.
HubList<int, void(const ItemDataWrapper& item, EquipTip from)>& BoxOpeners();
void OpenBox(const ItemDataWrapper& item, EquipTip from);

// Whether an item's tip shows its attributes, where a feature says so.
using WithAttrs = bool(const ItemConfig& config);
HubList<int, WithAttrs>& AttrTips();

// The text of a piece's limit by a feature's condition, by the condition; asked of a value above 0, and the later
// condition's text wins.
HubList<UseCondition, std::string(int value)>& LimitTexts();

// The replace window for a kind of piece that a feature wears, by kind: the worn piece of a slot (null for none), the
// candidates in the bag, and what choosing one does.
using ReplaceWorn = std::shared_ptr<const ItemDataWrapper>(int slot);
// The bag's pieces of a type, and of a sub-type where one is given.
using BagPieces = std::function<std::vector<ItemDataWrapper>(ItemType type, std::optional<int> stype)>;
using ReplaceCandidates = std::vector<ItemDataWrapper>(int slot, std::optional<int> band, const BagPieces& bag);
using ReplaceWear = void(const ItemDataWrapper& item, int slot);
HubList<ReplaceShowType, ReplaceWorn>& ReplaceWornPieces();
// The first answer of ReplaceWornPieces for a kind and slot; null while no one wears that kind.
std::shared_ptr<const ItemDataWrapper> WornPiece(ReplaceShowType kind, int slot);
HubList<ReplaceShowType, ReplaceCandidates>& ReplaceCandidateLists();
HubList<ReplaceShowType, ReplaceWear>& ReplaceWearers();
// Whether the role may wear a piece of the replace window, by place: false where a feature's conditions keep it from
// it, telling the player the first reason when asked to. Each is asked until one refuses; yes while no one answers.
using WearCheck = bool(const ItemDataWrapper& item, bool tell);
HubList<int, WearCheck>& WearChecks();
bool MayWear(const ItemDataWrapper& item, bool tell = false);

// What a press of a tip's button does, by place. The first that answers true has taken the press; the tip itself does
// what none takes.
using Action = bool(const TipPress&);
HubList<int, Action>& Actions();
bool TakePress(const TipPress& press);

// Told, by place, when a plain item tip opens and when an item that is no equipment is used with a double tap: the
// war pet then announces the skills that such an item teaches it.
HubList<int, void()>& ItemsSeen();
void SeeItem();

// What destroying an item does where it lies outside the bag, by where its tip was opened; nothing while no one says.
HubList<EquipTip, void(const ItemDataWrapper& item)>& Destroyers();

// The slot in which the main role wears a piece, by its kind; none while no one knows.
HubList<ReplaceShowType, std::optional<int>(ItemSeries series)>& WornSlots();
std::optional<int> WornSlot(ReplaceShowType kind, ItemSeries series);

// What a tip's buttons ask the features about an item; no while no one answers.
enum class TipAsk {
  KeptOn,           // A worn piece that cannot be taken off.
  Limited,          // Level, circle, sex, profession or spent uses keep the role from it.
  SoldByMe,         // An offer on the market that is the player's own.
  Expired,          // A timed fashion that has run out.
  LookShown,        // A wing piece whose look is the one shown.
  CrossServerBare,  // Its tip has no buttons on a cross server.
  GiftsOnOffer,     // The limited gifts are on offer.
  TakesGems,        // A piece whose slot takes gems.
  Strengthened,     // A piece whose slot the forge strengthens.
  BloodMixed,       // A piece whose slot the forge blood-mixes.
};
using Answer = bool(const ItemDataWrapper& item, const ItemConfig& config);
HubList<TipAsk, Answer>& Answers();
bool Asks(TipAsk ask, const ItemDataWrapper& item, const ItemConfig& config);

// Flying to a way's numbered point, and buying an item from the store at once; nothing while no one does them.
HubList<int, void(int point)>& Flights();
void FlyTo(int point);
using Purchase = void(int item_id, MoneyType money, int64_t count);
HubList<int, Purchase>& Purchases();
void BuyAtOnce(int item_id, MoneyType money, int64_t count);

// What a tip's "get it" button does; nothing while no one follows ways.
HubList<int, void(const GetWay&)>& WayFollowers();
void FollowWay(const GetWay& way);

}  // namespace TipHub
}  // namespace tavo
