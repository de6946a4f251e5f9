// The wing: raised level by level with feathers, its eight pieces worn by sub-slot and engraved, the shadow wings
// activated from the bag, raised and shown as the wing, the illusions raised slot by slot and worn once complete, and
// the xinfa inlaid one of a kind, raised, taken off for its price and three of an order made into one. Every raise
// pays its row and, when short or at the top, changes nothing. All of it adds to the role's attributes.
#include <algorithm>
#include <array>

#include "base/log.h"
#include "base/lookup.h"
#include "config/equip_compose_cfg.h"
#include "config/wing_cfg.h"
#include "protocolcommon/item_type.h"
#include "protocolcommon/protocol/protocol_208_wing.h"
#include "protocolcommon/protocol/protocol_7.h"
#include "protocolcommon/role_enums.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

using enum ItemType;

// Keeps each role's wing progress in WingState and serves it through one Wing object per server.
// Requests reach the handlers in InstallWing, which pass them to Wing methods that check them
// against the config tables, change the state and typically send the new value back. Changes that
// touch attributes end in Changed, while Attrs, registered as an attribute source, sums the same
// state. In the raising methods the price is the last test of the condition, so a refusal costs
// nothing. The wing level itself is a role attribute, not part of WingState.
constexpr int kSubSlots = 8;
// Sizes shadow_levels and so also fixes where the engraving levels begin in the SendLevels
// message.
constexpr int kShadowPositions = 30;
constexpr int kHuanhuaSlots = 6;

// What a role keeps of its wing. Levels start at 0, meaning not raised, and a level N reads the
// row at index N - 1 of its table.
struct WingState {
  std::map<int, ItemDataWrapper> pieces;   // by sub-slot
  std::map<int, ItemDataWrapper> shadows;  // by position
  // Engraving levels belong to the sub-slot and not to the piece, so they outlive a swap or a
  // take-off; a piece only carries a copy in keyin_lv, stamped when it is put on or composed.
  std::array<int, kSubSlots> keyin{};
  std::array<int, kShadowPositions> shadow_levels{};
  // Position of the shadow wing on show; negative means none.
  int shown = -1;
  // By illusion type, counted from 1. An entry may hold six zeros, since SendAll creates one for
  // each type it lists, so the presence of a key does not mean that anything was raised.
  std::map<int, std::array<int, kHuanhuaSlots>> huanhua;
  int huanhua_type = 0;
  // By xinfa slot; an item_id of 0 marks an empty slot. It starts empty and is grown by SendAll
  // and XinfaSlot to the number of slots in the config.
  std::vector<WingXinfaEntry> xinfa;
};

class Wing {
 public:
  // The feature's rules and caches: what it keeps lives in the states of roles and of the server.
  static constexpr bool kKept = false;

  explicit Wing(GameServer& server) : server_(server) {}

  const SwingLevelTable& Levels() { return server_.Tables().Keep(SwingLevelConfig); }
  const SwingMentalMethodTable& Xinfa() { return server_.Tables().Keep(SwingMentalMethodCfg); }

  // The row of a wing level for the role's base profession, taken as at least 1 so that a role
  // without one still finds a file. Level 1 is index 0. The result is null below level 1 and past
  // the last row, which is how Upgrade notices the top.
  const WingLevelRow* LevelRow(Role& role, int level) {
    const int prof = std::max(BaseProf(static_cast<int>(role.Get(OBJ_ATTR::ACTOR_PROF))), 1);
    const auto file = server_.Tables().GetIfAny(SwingJobLevelCfg, prof);
    return file && !file->empty() && level >= 1 ? FindAt(file->front(), level - 1) : nullptr;
  }

  // The record of an illusion type, or null for type 0 and for types without a file. SendAll
  // relies on that null to end its walk over the types.
  const WingHuanhuaRecord* Huanhua(int type) {
    const auto file = type >= 1 ? server_.Tables().GetIfAny(ImageMagicWing, type) : nullptr;
    if (!file || file->empty()) return nullptr;
    // The map shares ownership of the file, so the returned pointer stays valid after the local
    // one is gone. emplace does not overwrite: once a type is cached, later calls return the
    // record of that first file.
    return &huanhua_files_.emplace(type, file).first->second->front();
  }

  // Finds the xinfa table entry of an item by its stype (the kind) and orderType (the order), both
  // counted from 1. A missing value becomes 0 and then index -1, which must find nothing.
  const XinfaOrder* XinfaEntry(int item_id) {
    const ItemConfig& config = GetItemConfig(server_, item_id);
    const auto* orders = FindAt(Xinfa().MentalMethod, config.stype.value_or(0) - 1);
    return orders ? FindAt(*orders, config.orderType.value_or(0) - 1) : nullptr;
  }

  static WingState& Of(Role& role) { return role.State<WingState>(); }

  int Level(const Role& role) const { return static_cast<int>(role.Get(OBJ_ATTR::ACTOR_SWING_LEVEL)); }

  // Builds the list from scratch out of the current state. An item whose level is 0 looks up index
  // -1 and adds no growth row, but its own static attributes still count.
  std::vector<TypedAttr> Attrs(Role& role) {
    WingState& wing = Of(role);
    std::vector<TypedAttr> attrs;
    const auto add = [&attrs](const std::vector<TypedAttr>& more) {
      attrs.insert(attrs.end(), more.begin(), more.end());
    };
    if (const WingLevelRow* row = LevelRow(role, Level(role))) add(row->attr);
    // Engraving counts only while a piece is worn in the sub-slot, because the loop runs over
    // pieces and not over keyin.
    for (const auto& [slot, piece] : wing.pieces) {
      add(GetItemConfig(server_, piece.item_id).staitcAttrs);
      const auto* rows = FindAt(Levels().slotlvcfg, slot);
      if (const WingEngraveLevel* row = rows ? FindAt(rows->upcfg, wing.keyin[slot] - 1) : nullptr) add(row->attrs);
    }
    // Each activated shadow wing counts here, not just the one that is shown.
    for (const auto& [position, shadow] : wing.shadows) {
      add(GetItemConfig(server_, shadow.item_id).staitcAttrs);
      const auto* rows = FindAt(Levels().shadowcfg, position);
      if (const WingGrowthLevel* row = rows ? FindAt(*rows, wing.shadow_levels[position] - 1) : nullptr)
        add(row->attrs);
    }
    // Raised illusion slots count whether or not the illusion is complete or worn. Rows of zeros
    // left by SendAll add nothing.
    for (const auto& [type, levels] : wing.huanhua) {
      const WingHuanhuaRecord* record = Huanhua(type);
      for (int slot = 0; record && slot < kHuanhuaSlots; ++slot) {
        const auto* rows = FindAt(record->slots, slot);
        if (const WingGrowthLevel* row = rows ? FindAt(*rows, levels[slot] - 1) : nullptr) add(row->attrs);
      }
    }
    for (const WingXinfaEntry& entry : wing.xinfa) {
      const XinfaOrder* order = entry.item_id ? XinfaEntry(entry.item_id) : nullptr;
      if (const XinfaLevel* row = order ? FindAt(order->levels, entry.xinfa_lv - 1) : nullptr) add(row->attrs);
    }
    return attrs;
  }

  // Sends both level arrays as one list of 38 numbers: the 30 shadow levels first, then the 8
  // engraving levels, so sub-slot 2 stands at index 32. The order is part of the message and must
  // not change.
  void SendLevels(Role& role) {
    const WingState& wing = Of(role);
    SCWingEquipLevels message;
    message.list.assign(wing.shadow_levels.begin(), wing.shadow_levels.end());
    message.list.insert(message.list.end(), wing.keyin.begin(), wing.keyin.end());
    role.Send(message);
  }

  void SendAll(Role& role) {
    WingState& wing = Of(role);
    // Grows the list to the configured slots but never shrinks it, so xinfa already inlaid are
    // kept if the config opens fewer slots.
    wing.xinfa.resize(std::max(wing.xinfa.size(), Xinfa().openlimit.openslot.size()));
    SCWingEquipInfo info{.up_equip_index = wing.shown};
    for (auto& [slot, piece] : wing.pieces) info.equip_list.push_back(piece);
    for (auto& [position, shadow] : wing.shadows) info.equip_list.push_back(shadow);
    role.Send(info);
    SendLevels(role);
    role.Send(SCWingXinfaAll{.list = wing.xinfa});
    SCWingHuanhuaAll huanhua{.type = wing.huanhua_type};
    // Types are walked from 1 up to the first one without a record, so a gap in the numbering
    // would hide the types behind it. Each adds six levels: slot 1 of type 2 is at index 6 of the
    // list.
    for (int type = 1; Huanhua(type); ++type) {
      const auto levels = wing.huanhua[type];
      huanhua.list.insert(huanhua.list.end(), levels.begin(), levels.end());
    }
    role.Send(huanhua);
  }

  void Changed(Role& role) { RefreshAttrs(server_, role); }

  // Shared by Upgrade and the winglevel command. It only keeps the level from going below 0; a
  // level past the table is stored as it is, and LevelRow then finds no row, which means no level
  // attributes and no look from the level.
  void SetLevel(Role& role, int level) {
    role.Set(OBJ_ATTR::ACTOR_SWING_LEVEL, std::max(level, 0));
    ShowOnRole(role);
    Changed(role);
  }

  // The role wears the look of its wing's level, or of the illusion it has put on; none before the wing is active.
  void ShowOnRole(Role& role) {
    const WingHuanhuaRecord* illusion = Huanhua(Of(role).huanhua_type);
    const WingLevelRow* row = LevelRow(role, Level(role));
    // An illusion with a model wins over the level's look; one without a model falls back to the
    // level's row, and without a row the look is 0.
    const int look = illusion && illusion->model > 0 ? illusion->model : row ? row->appearanceId : 0;
    if (role.Get(OBJ_ATTR::ACTOR_WING_APPEARANCE) != look) role.Set(OBJ_ATTR::ACTOR_WING_APPEARANCE, look);
  }

  void Upgrade(Role& role) {
    // The price stands in the row being reached: a wing at level 3 looks up level 4, at index 3,
    // and pays that row's featherCount.
    const WingLevelRow* next = LevelRow(role, Level(role) + 1);
    const Consume feathers{.id = Levels().featherItemId, .count = next ? next->featherCount : 0};
    // A row with a count of 0 is free and skips TakeConsumes.
    if (!next || (next->featherCount > 0 && !TakeConsumes(role, std::span(&feathers, 1)))) {
      return Log("[sandbox] {} cannot raise the wing above {}", role.name, Level(role));
    }
    SetLevel(role, Level(role) + 1);
  }

  // Wears one piece out of a stack in the bag. The piece's stype picks the sub-slot, and a piece
  // already there goes back to the bag. The wing must be at level 1 or above.
  void PutOn(Role& role, ItemSeries series) {
    const ItemDataWrapper* stack = FindStack(role, series);
    const ItemConfig* config = stack ? &GetItemConfig(server_, stack->item_id) : nullptr;
    const int slot = config ? config->stype.value_or(-1) : -1;
    if (!config || config->type != itWingEquip || slot < 0 || slot >= kSubSlots || Level(role) <= 0) {
      return Log("[sandbox] {} cannot put {} on the wing", role.name, series.ToString());
    }
    std::optional<ItemDataWrapper> piece = TakeStack(role, series, 1);
    if (!piece) return;
    WingState& wing = Of(role);
    if (const auto old = wing.pieces.find(slot); old != wing.pieces.end()) PutStack(role, old->second);
    // Stamped before the copy into pieces and the message, so both show the engraving of this
    // sub-slot rather than what the piece carried before.
    piece->keyin_lv = wing.keyin[slot];
    wing.pieces[slot] = *piece;
    role.Send(SCWingEquipAdd{.equip = *piece});
    Changed(role);
  }

  // The god-equipment window's compose of a sub-slot's piece: the step of the piece worn there, under every bound.
  void Compose(Role& role, const CSComposeEquipReq& request) {
    constexpr int kWingCompose = 4;
    // Other compose types are dropped without a log line, as the request is not for the wing.
    if (request.compose_type != kWingCompose) return;
    const int slot = request.equip_pos;
    const auto table = server_.Tables().GetIfAny(SwingEquipSynthesisCfg);
    if (!table || slot < 0 || slot >= kSubSlots || Level(role) <= 0) {
      return Log("[sandbox] {} cannot compose a wing piece at {}", role.name, slot);
    }
    WingState& wing = Of(role);
    const auto worn = wing.pieces.find(slot);
    // An empty sub-slot is passed as item 0.
    const int worn_id = worn == wing.pieces.end() ? 0 : worn->second.item_id;
    const std::optional<int> made = PayComposeStep(server_, role, *table, slot, worn_id, ComposeGate::EveryBound, true);
    if (!made) return Log("[sandbox] the wing piece at {} cannot be composed now", slot);
    ItemDataWrapper piece = NewItem(server_, *made, 1, 1);
    piece.keyin_lv = wing.keyin[slot];
    // The product replaces the worn piece directly. The old one does not return to the bag: its id
    // was what the compose step started from.
    wing.pieces[slot] = piece;
    role.Send(SCWingEquipAdd{.equip = piece});
    Changed(role);
  }

  // Only a worn piece can be found in the map, so the slot from the request needs no range check.
  // The free cell is tested before anything moves.
  void TakeOff(Role& role, int slot) {
    WingState& wing = Of(role);
    const auto worn = wing.pieces.find(slot);
    if (worn == wing.pieces.end()) return Log("[sandbox] {} wears no wing piece at {}", role.name, slot);
    if (FreeCells(server_, role) <= 0) return Log("[sandbox] the bag of {} is full", role.name);
    // The piece must be copied to the bag before the erase, which invalidates the iterator.
    PutStack(role, worn->second);
    wing.pieces.erase(worn);
    role.Send(SCWingEquipTakeOff{.slot = slot});
    Changed(role);
  }

  // Raises the engraving of a sub-slot by one level, which needs a piece worn there.
  void Engrave(Role& role, int slot) {
    WingState& wing = Of(role);
    // The range check must come first, because the next line indexes keyin with the slot; a bad
    // slot leaves rows null and that access is skipped.
    const auto* rows = slot >= 0 && slot < kSubSlots ? FindAt(Levels().slotlvcfg, slot) : nullptr;
    // The current level is also the index of the next row: at level 2, index 2 holds level 3. Past
    // the last row the result is null and the raise is refused.
    const WingEngraveLevel* next = rows ? FindAt(rows->upcfg, wing.keyin[slot]) : nullptr;
    if (!next || !wing.pieces.contains(slot) || !TakeConsumes(role, next->consume)) {
      return Log("[sandbox] {} cannot engrave sub-slot {}", role.name, slot);
    }
    ++wing.keyin[slot];
    SendLevels(role);
    Changed(role);
  }

  // Activates a shadow wing by using up one item, whose stype gives the position. A position can
  // be filled once, and this class has no way to empty it again; a second item for it is refused
  // before it is taken from the bag.
  void PutOnShadow(Role& role, ItemSeries series) {
    const ItemDataWrapper* stack = FindStack(role, series);
    const ItemConfig* config = stack ? &GetItemConfig(server_, stack->item_id) : nullptr;
    const int position = config ? config->stype.value_or(-1) : -1;
    WingState& wing = Of(role);
    if (!config || config->type != itShadowWing || position < 0 || position >= kShadowPositions ||
        wing.shadows.contains(position)) {
      return Log("[sandbox] {} cannot activate the shadow wing {}", role.name, series.ToString());
    }
    std::optional<ItemDataWrapper> shadow = TakeStack(role, series, 1);
    if (!shadow) return;
    wing.shadows[position] = *shadow;
    role.Send(SCShadowWingPutOn{.equip = *shadow});
    SendLevels(role);
    Changed(role);
  }

  void RaiseShadow(Role& role, int preview_index) {
    WingState& wing = Of(role);
    // This request counts shadow wings from 1, whereas Show takes the position from 0:
    // preview_index 1 raises position 0.
    const int position = preview_index - 1;
    const auto* rows = position >= 0 && position < kShadowPositions ? FindAt(Levels().shadowcfg, position) : nullptr;
    const WingGrowthLevel* next = rows ? FindAt(*rows, wing.shadow_levels[position]) : nullptr;
    if (!next || !wing.shadows.contains(position) || !TakeConsumes(role, next->consumes)) {
      return Log("[sandbox] {} cannot raise the shadow wing {}", role.name, preview_index);
    }
    ++wing.shadow_levels[position];
    SendLevels(role);
    Changed(role);
  }

  // Chooses which activated shadow wing is displayed; a negative position shows none. Attributes
  // do not depend on the choice, so they are not refreshed.
  void Show(Role& role, int position) {
    WingState& wing = Of(role);
    if (position >= 0 && !wing.shadows.contains(position)) {
      return Log("[sandbox] {} has no shadow wing {}", role.name, position);
    }
    wing.shown = position;
    role.Send(SCWingShownShadow{.up_equip_index = position});
  }

  // Raises one slot of an illusion. Slots count from 1 in the request and the reply but from 0 in
  // the state and the table, so slot 6 is index 5.
  void RaiseHuanhua(Role& role, int type, int slot) {
    const WingHuanhuaRecord* record = Huanhua(type);
    WingState& wing = Of(role);
    const auto* rows = record && slot >= 1 && slot <= kHuanhuaSlots ? FindAt(record->slots, slot - 1) : nullptr;
    // A record without an opening day is offered from the start.
    const bool offered = record && (!record->opensvrday || *record->opensvrday <= OpenDay(server_));
    // Indexing the map may create the type's entry with six zeros; this happens only once the type
    // and slot are known to have rows.
    const WingGrowthLevel* next = rows ? FindAt(*rows, wing.huanhua[type][slot - 1]) : nullptr;
    if (!offered || !next || !TakeConsumes(role, next->consumes)) {
      return Log("[sandbox] {} cannot raise slot {} of the illusion {}", role.name, slot, type);
    }
    const int level = ++wing.huanhua[type][slot - 1];
    role.Send(SCWingHuanhuaSlot{.type = type, .slot = slot, .level = level});
    Changed(role);
  }

  // Type 0 takes the illusion off and needs no completion. Another type needs each of its six
  // slots at level 1 or more. Attrs reads the slot levels and not the worn type, so only the look
  // is updated.
  void WearHuanhua(Role& role, int type) {
    WingState& wing = Of(role);
    const auto levels = wing.huanhua.find(type);
    const bool complete =
        levels != wing.huanhua.end() && std::ranges::all_of(levels->second, [](int level) { return level > 0; });
    if (type != 0 && !complete) return Log("[sandbox] {} has not completed the illusion {}", role.name, type);
    wing.huanhua_type = type;
    role.Send(SCWingHuanhuaWorn{.type = type});
    ShowOnRole(role);
  }

  // The entry of an xinfa slot if the wing's level has opened it, else null. The list is grown
  // before the address is taken; the pointer holds only until the vector is next resized.
  WingXinfaEntry* XinfaSlot(Role& role, int slot) {
    WingState& wing = Of(role);
    const auto& open = Xinfa().openlimit.openslot;
    wing.xinfa.resize(std::max(wing.xinfa.size(), open.size()));
    const int* level = FindAt(open, slot);
    return level && *level <= Level(role) ? &wing.xinfa[slot] : nullptr;
  }

  // Indexes the list without a check, so the slot must have passed XinfaSlot first.
  void SendXinfa(Role& role, int slot) {
    const WingXinfaEntry& entry = Of(role).xinfa[slot];
    role.Send(SCWingXinfaSlot{.slot = slot, .item_id = entry.item_id, .xinfa_lv = entry.xinfa_lv});
  }

  void Inlay(Role& role, ItemSeries series, int slot) {
    WingXinfaEntry* entry = XinfaSlot(role, slot);
    const ItemDataWrapper* stack = FindStack(role, series);
    const ItemConfig* config = stack ? &GetItemConfig(server_, stack->item_id) : nullptr;
    // Compares stype alone, so two xinfa of the same kind cannot be inlaid together even when
    // their orders differ.
    const bool kind_taken = config && std::ranges::any_of(Of(role).xinfa, [&](const WingXinfaEntry& other) {
                              return other.item_id && GetItemConfig(server_, other.item_id).stype == config->stype;
                            });
    if (!entry || entry->item_id != 0 || !config || config->type != itSwingMentalMethod || kind_taken) {
      return Log("[sandbox] {} cannot inlay {} in xinfa slot {}", role.name, series.ToString(), slot);
    }
    std::optional<ItemDataWrapper> xinfa = TakeStack(role, series, 1);
    if (!xinfa) return;
    *entry = {.item_id = xinfa->item_id, .xinfa_lv = 1};
    SendXinfa(role, slot);
    Changed(role);
  }

  // Takes an xinfa off for the order's price and returns the item, plus whatever the row of its
  // present level awards. The level itself is lost: inlaid again, the item starts at 1.
  void Remove(Role& role, int slot) {
    WingXinfaEntry* entry = XinfaSlot(role, slot);
    const XinfaOrder* order = entry && entry->item_id ? XinfaEntry(entry->item_id) : nullptr;
    const XinfaLevel* level = order ? FindAt(order->levels, entry->xinfa_lv - 1) : nullptr;
    if (!level || FreeCells(server_, role) <= 0 || !TakeConsumes(role, order->takeoffconsumes)) {
      return Log("[sandbox] {} cannot take the xinfa of slot {} off", role.name, slot);
    }
    // Must precede the reset of the entry, which clears item_id.
    GiveItem(server_, role, entry->item_id);
    if (level->takeoffawards && level->takeoffawards->count > 0) {
      GiveItem(server_, role, level->takeoffawards->id, level->takeoffawards->count);
    }
    *entry = {};
    SendXinfa(role, slot);
    Changed(role);
  }

  void RaiseXinfa(Role& role, int slot) {
    WingXinfaEntry* entry = XinfaSlot(role, slot);
    const XinfaOrder* order = entry && entry->item_id ? XinfaEntry(entry->item_id) : nullptr;
    // The current level serves as the index of the next row, so an xinfa at level 1 reads index 1,
    // the second row.
    const XinfaLevel* next = order ? FindAt(order->levels, entry->xinfa_lv) : nullptr;
    // A row without a price counts as not raisable, not as free.
    if (!next || next->consumes.empty() || !TakeConsumes(role, next->consumes)) {
      return Log("[sandbox] {} cannot raise the xinfa of slot {}", role.name, slot);
    }
    ++entry->xinfa_lv;
    SendXinfa(role, slot);
    Changed(role);
  }

  // Makes one xinfa out of three of the same order. All stacks are checked before the first is
  // touched, so a refusal takes nothing.
  void Synthesise(Role& role, const CSWingXinfaSyntheticReq& request) {
    std::map<ItemSeries, int64_t> wanted;
    // Counts how often each stack is named: one stack named three times must hold at least three.
    for (const ItemSeries& series : {request.series_1, request.series_2, request.series_3}) ++wanted[series];
    int kinds = 0;
    for (const auto& [series, count] : wanted) {
      const ItemDataWrapper* stack = FindStack(role, series);
      const ItemConfig* config = stack ? &GetItemConfig(server_, stack->item_id) : nullptr;
      if (!config || config->type != itSwingMentalMethod || config->orderType != request.order || stack->num < count) {
        return Log("[sandbox] {} cannot synthesise order {} from {}", role.name, request.order, series.ToString());
      }
      // The kind is added once per distinct stack, not once per item.
      kinds += config->stype.value_or(0);
    }
    for (const auto& [series, count] : wanted) TakeStack(role, series, count);
    // The product is of the same order, its kind turning with the kinds put in.
    const auto& all = Xinfa().MentalMethod;
    // With five kinds in the table, stacks of kinds 2, 3 and 4 sum to 9, and 9 % 5 gives index 4,
    // the fifth kind. The empty test avoids a division by zero.
    const int kind = all.empty() ? 0 : kinds % static_cast<int>(all.size());
    const XinfaOrder* product = kind < std::ssize(all) ? FindAt(all[kind], request.order - 1) : nullptr;
    if (product && product->takeonitemid) GiveItem(server_, role, product->takeonitemid);
    role.Send(SCWingXinfaSynthetic{});
  }

 private:
  GameServer& server_;
  // Illusion files by type, filled by Huanhua on first use.
  std::map<int, std::shared_ptr<const std::vector<WingHuanhuaRecord>>> huanhua_files_;
};

}  // namespace

// Creates the Wing and connects it to the server. The handlers capture the object by reference, so
// it lives in the server's state; assigning owned again would destroy the object they refer to.
void InstallWing(GameServer& server) {
  auto& owned = server.State<std::unique_ptr<Wing>>();
  owned = std::make_unique<Wing>(server);
  Wing& wing = *owned;
  AddAttrSource(server, [&wing](Role& role) { return wing.Attrs(role); });
  server.OnRoleEntered([&wing](Role& role) { wing.SendAll(role); });

  server.On<CSWingUpgradeReq>([&wing](Role& role, const CSWingUpgradeReq&) { wing.Upgrade(role); });
  server.On<CSComposeEquipReq>([&wing](Role& role, const CSComposeEquipReq& request) { wing.Compose(role, request); });
  server.On<CSEquipmentShenyu>(
      [&wing](Role& role, const CSEquipmentShenyu& request) { wing.PutOn(role, request.guid); });
  server.On<CSEquipTakeoff>(
      [&wing](Role& role, const CSEquipTakeoff& request) { wing.TakeOff(role, request.equ_index); });
  server.On<CSWingEquipKeyinReq>(
      [&wing](Role& role, const CSWingEquipKeyinReq& request) { wing.Engrave(role, request.equip_slot); });
  server.On<CSShadowWingPutOnReq>(
      [&wing](Role& role, const CSShadowWingPutOnReq& request) { wing.PutOnShadow(role, request.series); });
  server.On<CSShadowWingUpgradeReq>(
      [&wing](Role& role, const CSShadowWingUpgradeReq& request) { wing.RaiseShadow(role, request.equip_slot); });
  server.On<CSWingEquipHhReq>(
      [&wing](Role& role, const CSWingEquipHhReq& request) { wing.Show(role, request.hh_equip_index); });
  // This request hides the shadow wing on show by passing -1.
  server.On<CSCanCelDieReq>([&wing](Role& role, const CSCanCelDieReq&) { wing.Show(role, -1); });
  server.On<CSWingHuanhuaUpgradeReq>([&wing](Role& role, const CSWingHuanhuaUpgradeReq& request) {
    wing.RaiseHuanhua(role, request.type, request.slot);
  });
  server.On<CSWingHuanhuaReq>(
      [&wing](Role& role, const CSWingHuanhuaReq& request) { wing.WearHuanhua(role, request.type); });
  server.On<CSWingXinfaInlayReq>(
      [&wing](Role& role, const CSWingXinfaInlayReq& request) { wing.Inlay(role, request.series, request.slot); });
  server.On<CSWingXinfaRemoveReq>(
      [&wing](Role& role, const CSWingXinfaRemoveReq& request) { wing.Remove(role, request.slot); });
  server.On<CSWingXinfaUpgradeReq>(
      [&wing](Role& role, const CSWingXinfaUpgradeReq& request) { wing.RaiseXinfa(role, request.slot); });
  server.On<CSWingXinfaSyntheticReq>(
      [&wing](Role& role, const CSWingXinfaSyntheticReq& request) { wing.Synthesise(role, request); });

  server.Gm("winglevel N", [&wing](Role& role, const GmArgs& args) {
    // Sets the level without payment, 1 when no number is given, held between 0 and 1000.
    wing.SetLevel(role, static_cast<int>(std::clamp<int64_t>(args.Int(0, 1), 0, 1000)));
  });
}

}  // namespace tavo::sandbox
