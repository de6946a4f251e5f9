/*
 * Lays out the scene messages whose bodies branch on their own content or need converting. An
 * object entering view starts with a common part, and its entity type then selects the creature or
 * NPC part. Roles have a long fixed layout of their own, and area attributes are turned into flag
 * words and back. When reading, each value that decides a branch must be read before the branch is
 * taken.
 */
#include "protocolcommon/protocol/protocol_0_scene.h"

#include <algorithm>

#include "base/log.h"
#include "protocolcommon/common_reader.h"

namespace tavo {
namespace {

using enum OBJ_ATTR;

constexpr int kBitsPerWord = 32;

void CreatureFields(auto& wire, SCVisibleObjEnter& obj) {
  AttrsAs<uint16_t>(wire, obj.attr, {CREATURE_LEVEL});
  AttrsAs<uint32_t>(wire, obj.attr, {CREATURE_HP_L, CREATURE_HP_H, CREATURE_MP});
  AttrsAs<uint32_t>(wire, obj.attr, {CREATURE_MAX_HP_L, CREATURE_MAX_HP_H, CREATURE_MAX_MP});
  AttrsAs<uint16_t>(wire, obj.attr, {CREATURE_MOVE_SPEED, CREATURE_ATTACK_SPEED});
  AttrsAs<uint32_t>(wire, obj.attr, {CREATURE_STATE, CREATURE_COLOR});
  wire(obj.mabi_race, U8(obj.monster_race), obj.name_color);

  // Pets send only their type, and monsters add an id and a weight, with the owner's name between
  // them for a boss. Other creatures send none of this, so the next byte is already the attack
  // type.
  if (obj.entity_type == EntityType::Pet || obj.entity_type == EntityType::DiamondPet) {
    wire(obj.monster_type);
  } else if (IsMonsterByEntityType(obj.entity_type)) {
    wire(obj.monster_type, obj.monster_id);
    if (obj.monster_type == MONSTER_TYPE::BOSS) wire(obj.ascription);
    AttrsAs<int32_t>(wire, obj.attr, {ACTOR_EQUIP_WEIGHT});
  }

  wire(U8(obj.atk_type));
  AttrsAs<uint32_t>(wire, obj.attr, {ACTOR_WEAPON_APPEARANCE, ACTOR_WING_APPEARANCE});
  wire(Counted<uint8_t>(obj.buff_list), Counted<uint8_t>(obj.effect_list));
  wire(obj.owner_obj_id, U8(obj.is_hide_name));
}

void NpcFields(auto& wire, SCVisibleObjEnter& obj) {
  wire(obj.npc_id, I8(obj.npc_type), U8(obj.task_state), U8(obj.is_special_model));
  // Only the value 1 is followed by appearance attributes; with any other value the body ends
  // here.
  if (obj.is_special_model != 1) return;
  AttrsAs<uint8_t>(wire, obj.attr, {ACTOR_SEX});
  AttrsAs<int32_t>(wire, obj.attr, {ACTOR_WEAPON_APPEARANCE, ACTOR_WING_APPEARANCE, ACTOR_MAGIC_APPEARANCE});
}

// Packs numbers into bits: {1, 33} gives two words, each with bit 0 set. Numbers below 1 are
// skipped, and a duplicate sets the same bit again.
std::vector<uint32_t> ToFlagWords(const std::vector<int>& numbers) {
  std::vector<uint32_t> words;
  for (const int number : numbers) {
    if (number < 1) continue;
    const size_t word = (number - 1) / kBitsPerWord;
    // The maximum keeps the list from shrinking when a smaller number follows a larger one, as in
    // {40, 3}. New words start at zero.
    words.resize(std::max(words.size(), word + 1));
    words[word] |= 1u << (number - 1) % kBitsPerWord;
  }
  return words;
}

// The inverse of ToFlagWords. The result is ascending and free of duplicates, whatever order the
// numbers had before packing.
std::vector<int> FromFlagWords(const std::vector<uint32_t>& words) {
  std::vector<int> numbers;
  for (int bit = 0; bit < std::ssize(words) * kBitsPerWord; ++bit) {
    // The shift binds tighter than the mask, so this moves the wanted bit down to bit 0 and tests
    // it. Bit 32 is bit 0 of the second word and yields number 33.
    if (words[bit / kBitsPerWord] >> bit % kBitsPerWord & 1) numbers.push_back(bit + 1);
  }
  return numbers;
}

}  // namespace

template <class Wire>
void SCVisibleObjEnter::Fields(Wire& wire) {
  // The type goes first because the two tests below depend on it. An object that is neither a
  // creature nor an NPC ends after its direction.
  wire(U8(entity_type), obj_id, zy_id, all_name);
  AttrsAs<uint16_t>(wire, attr, {ENTITY_X, ENTITY_Y});
  AttrsAs<uint32_t>(wire, attr, {ENTITY_MODEL_ID});
  AttrsAs<uint8_t>(wire, attr, {ENTITY_DIR});
  if (IsCreatureByEntityType(entity_type)) CreatureFields(wire, *this);
  if (entity_type == EntityType::Npc) NpcFields(wire, *this);
}
TAVO_INSTANTIATE_FIELDS(SCVisibleObjEnter);

template <class Wire>
void SCVisibleObjEnterRole::Fields(Wire& wire) {
  // These helpers fix only the width of each attribute. The order of the calls below is the wire
  // order, so moving an attribute to another group of the same width still breaks the layout.
  const auto u8 = [&](auto... index) { AttrsAs<uint8_t>(wire, attr, {index...}); };
  const auto u16 = [&](auto... index) { AttrsAs<uint16_t>(wire, attr, {index...}); };
  const auto i32 = [&](auto... index) { AttrsAs<int32_t>(wire, attr, {index...}); };
  const auto u32 = [&](auto... index) { AttrsAs<uint32_t>(wire, attr, {index...}); };

  wire(obj_id, role_id, all_name, U8(is_transport));
  u16(ENTITY_X, ENTITY_Y);
  i32(ENTITY_MODEL_ID);
  u32(CREATURE_HP_L, CREATURE_HP_H, CREATURE_MP, CREATURE_MAX_HP_L, CREATURE_MAX_HP_H, CREATURE_MAX_MP);
  u32(ACTOR_INNER, ACTOR_MAX_INNER);
  u16(CREATURE_MOVE_SPEED);
  u8(ACTOR_SEX, ACTOR_PROF);
  u16(CREATURE_LEVEL);
  u32(ACTOR_CIRCLE, ACTOR_APOTHEOSIZE_LEVEL, ACTOR_PK_VALUE);
  i32(ACTOR_WEAPON_APPEARANCE, ACTOR_MOUNT_APPEARANCE, ACTOR_WING_APPEARANCE, ACTOR_MAGIC_APPEARANCE);
  u32(ACTOR_FOOT_APPEARANCE);
  i32(ACTOR_SOCIAL_MASK);
  u16(ENTITY_AVATAR_ID, CREATURE_ATTACK_SPEED);
  u8(ENTITY_DIR);
  u32(CREATURE_STATE);
  i32(ACTOR_VIP_GRADE, ACTOR_TEAM_ID, ACTOR_GUILD_ID);
  u8(ACTOR_CAMP);
  u32(ACTOR_HEAD_TITLE, ACTOR_CURTITLE);
  i32(ACTOR_RIDE_LEVEL);
  u32(ACTOR_CURRENT_HEAD_TITLE, ACTOR_WARPATH_ID);
  wire(name_color);
  u32(CREATURE_COLOR, ACTOR_WARDROBE);
  wire(ObjAttr(attr, ACTOR_BATTLE_POWER));
  u32(ACTOR_CRITRATE, ACTOR_RESISTANCECRIT, ACTOR_RESISTANCECRITRATE, ACTOR_BOSSCRITRATE, ACTOR_BATTACKBOSSCRITVALUE);
  wire(ObjAttr(attr, ACTOR_DIERRFRESHCD), U8(name_color_state), Counted<uint8_t>(effect_list));
  u32(ACTOR_FLAMINTAPPEARANCEID, ACTOR_ESCORT_FLAG, ACTOR_WINGEQUIP_APPEARANCE);
  u32(ACTOR_THANOSGLOVE_APPEARANCE, ACTOR_CUTTING_LEVEL, ACTOR_DIAMONDSPETS_APPEARANCE);
}
TAVO_INSTANTIATE_FIELDS(SCVisibleObjEnterRole);

template <class Wire>
void SCAddEffect::Fields(Wire& wire) {
  wire(deliverer_obj_id, obj_id, U8(effect_type), U16(effect_id), remain_time, U16(sound_id));
  // Checked only after a successful read, since a failed one may leave the id at 0 and Decode
  // reports that itself. The message is still accepted.
  if (Wire::kReading && wire.Ok() && effect_id == 0) Log("SCAddEffect.effect_id == 0 !");
}
TAVO_INSTANTIATE_FIELDS(SCAddEffect);

template <class Wire>
void SCAreaAttr::Fields(Wire& wire) {
  // A writer sends these words. For a reader filling a new message they start empty and receive
  // the incoming ones.
  std::vector<uint32_t> words = ToFlagWords(attr_t);
  wire(area_name, Counted<uint8_t>(words));
  // Encode casts away const to call Fields, so a writer must leave attr_t untouched; only a reader
  // stores the result.
  if constexpr (Wire::kReading) attr_t = FromFlagWords(words);
}
TAVO_INSTANTIATE_FIELDS(SCAreaAttr);

}  // namespace tavo
