// The places taken in the item tip's lists (tip_hub.h), one namespace a list. Entries run in the order of their
// places, so a place says where a feature's part stands; a new part takes a free number here.
#pragma once

namespace tavo::TipPlace {

// The sections of the attribute part, from the top down.
namespace Section {
inline constexpr int BaseAttrs = 10;  // the tip's own
inline constexpr int Strengthening = 20;
inline constexpr int SteelGrain = 30;
inline constexpr int Signet = 40;
inline constexpr int Engraving = 50;
inline constexpr int HolyPatterns = 60;
inline constexpr int MentalMethod = 70;
inline constexpr int CastSoul = 80;
inline constexpr int Gems = 90;
inline constexpr int Appraisal = 100;
inline constexpr int SpecialTexts = 110;  // the tip's own
inline constexpr int GodCasting = 120;
inline constexpr int Enchantment = 130;
inline constexpr int RingSpirit = 140;
inline constexpr int Suit = 150;  // the tip's own
inline constexpr int WingMentalMethod = 160;
inline constexpr int GuildExchange = 165;
inline constexpr int WaysToGet = 170;  // the tip's own
}  // namespace Section

// Who gives the base attributes.
namespace BaseAttrs {
inline constexpr int Prestige = 10;
inline constexpr int MagicEquipment = 20;
}  // namespace BaseAttrs

// Who changes or shows the base rows.
namespace BaseRows {
inline constexpr int KillArrayMaster = 10;
inline constexpr int GodFurnace = 20;
}  // namespace BaseRows

// Who gives the level text of the header.
namespace LevelTexts {
inline constexpr int GodFurnace = 10;
inline constexpr int MagicEquipment = 20;
}  // namespace LevelTexts

// Who gives the piece that an equipment tip is compared with.
namespace ComparedPieces {
inline constexpr int WornEquipment = 5;
inline constexpr int GodFurnace = 10;
inline constexpr int SpecialRing = 20;
}  // namespace ComparedPieces

// Who gives the illusion set of a wing's tip.
namespace Illusions {
inline constexpr int Wings = 10;
}  // namespace Illusions

// Who tells a card's tip of the card.
namespace Cards {
inline constexpr int CardHandbook = 10;
}  // namespace Cards

// Who tells a battle rune's tip of the rune.
namespace Runes {
inline constexpr int BattleRunes = 10;
}  // namespace Runes

// Who gives the suit skill of a suit's piece.
namespace SuitSkills {
inline constexpr int GodEquipment = 10;
}  // namespace SuitSkills

// Who says that an item's tip shows attributes.
namespace AttrTips {
inline constexpr int Prestige = 10;
}  // namespace AttrTips

// Who takes a press of a tip's button.
namespace Actions {
inline constexpr int SpecialRing = 10;
inline constexpr int HeroPieces = 20;
inline constexpr int Wings = 30;
inline constexpr int StarSouls = 40;
inline constexpr int Gems = 50;
inline constexpr int MagicEquipment = 60;
inline constexpr int GuildStorage = 130;
inline constexpr int Wardrobe = 140;
inline constexpr int Titles = 150;
inline constexpr int Consign = 160;
inline constexpr int Exchange = 170;
inline constexpr int Explore = 180;
}  // namespace Actions

// Who hears that an item tip opened or an item was used.
namespace ItemsSeen {
inline constexpr int WarPet = 10;
}  // namespace ItemsSeen

}  // namespace tavo::TipPlace
