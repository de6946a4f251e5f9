/*
 * Sets up a game server by calling each feature's install function once, in a fixed order. The
 * feature files have no headers: the macro declares the function inside the calling block, which
 * makes it a member of tavo::sandbox, and calls it on the next line. A new feature therefore needs
 * a line here and a definition with external linkage in that namespace; a misspelt name compiles
 * and fails only at link time.
 */
#include "sandbox/features.h"

// Declares and calls `void Install<Name>(GameServer&)` of the feature's file in sandbox/features/.
#define FEATURE(Name)              \
  void Install##Name(GameServer&); \
  Install##Name(server)

namespace tavo::sandbox {

// Hooks run in this order, so a feature stands after those whose messages the client needs first.
void InstallFeatures(GameServer& server) {
  // Each use expands to two statements and takes `server` from this function's parameter by name,
  // so it needs a full block around it and would not work as the body of an if without braces.
  FEATURE(Heartbeat);
  FEATURE(BasicGm);
  FEATURE(RoleLevel);
  FEATURE(CrossServer);
  FEATURE(Login);
  FEATURE(World);
  FEATURE(Calendar);
  FEATURE(BossKills);
  FEATURE(TreasureHunts);
  FEATURE(Recharge);
  FEATURE(Privilege);
  FEATURE(ChargeReward);
  FEATURE(ChargeGift);
  FEATURE(Welfare);
  FEATURE(WelfareTurnbel);
  FEATURE(WelfarePacks);
  FEATURE(WelfareEnvelopes);
  FEATURE(WelfareTreasure);
  FEATURE(Investment);
  FEATURE(ZsVipRedpacker);
  FEATURE(Settings);
  FEATURE(Skills);
  FEATURE(Bag);
  FEATURE(Storage);
  FEATURE(Recycle);
  FEATURE(Compose);
  FEATURE(ExpBeads);
  FEATURE(Equip);
  FEATURE(Strengthen);
  FEATURE(Refine);
  FEATURE(MoldingSoul);
  FEATURE(Gems);
  FEATURE(Appraisal);
  FEATURE(PointsExchange);
  FEATURE(Forge);
  FEATURE(Horoscope);
  FEATURE(GodEquip);
  FEATURE(SpecialRings);
  FEATURE(GodFurnace);
  FEATURE(Babel);
  FEATURE(BattleRunes);
  FEATURE(CardHandbook);
  FEATURE(GoldShield);
  FEATURE(ActivityPoints);
  FEATURE(Prestige);
  FEATURE(Artifact);
  FEATURE(MagicTreasure);
  FEATURE(RefiningExp);
  FEATURE(Runes);
  FEATURE(GuardEquip);
  FEATURE(Browse);
  FEATURE(Scripted);
  FEATURE(Supplies);
  FEATURE(Combat);
  FEATURE(Loot);
  FEATURE(Revive);
  FEATURE(Boss);
  FEATURE(DiamondPet);
  FEATURE(MysteriousBox);
  FEATURE(DiamondBack);
  FEATURE(Donation);
  FEATURE(Blessing);
  FEATURE(Vip);
  FEATURE(ZsTask);
  FEATURE(Store);
  FEATURE(Consign);
  FEATURE(Exchange);
  FEATURE(Chat);
  FEATURE(Mail);
  FEATURE(Tip);
  FEATURE(Tasks);
  FEATURE(LevelPills);
  FEATURE(Portrait);
  FEATURE(Office);
  FEATURE(Companions);
  FEATURE(Wing);
  FEATURE(Fashion);
  FEATURE(Titles);
  FEATURE(Luxury);
  FEATURE(LunHui);
  FEATURE(YuanShen);
  FEATURE(ZhuanSheng);
  FEATURE(Inner);
  FEATURE(Dungeons);
  FEATURE(TeamDungeons);
  FEATURE(DailyDungeons);
  FEATURE(Activities);
  FEATURE(ActBrilliant);
  FEATURE(ActChargePages);
  FEATURE(ActChargeDayPages);
  FEATURE(ActContestPages);
  FEATURE(ActShopPages);
  FEATURE(ActStorePages);
  FEATURE(ActDrawPages);
  // InstallActBoardPages stands outside the unnamed namespace of its file, which lets this
  // declaration link to it. Its handlers, GM lines and consumption hook are registered at this
  // point of the order.
  FEATURE(ActBoardPages);
  FEATURE(GoldTurntable);
  FEATURE(DragonTreasure);
  FEATURE(ActWheelPages);
  FEATURE(ActEventPages);
  FEATURE(ActTaskPages);
  FEATURE(ActContestEventPages);
  FEATURE(ActWindowPages);
  FEATURE(Mining);
  FEATURE(Trial);
  FEATURE(CrossArena);
  FEATURE(CrossEquip);
  FEATURE(Society);
  FEATURE(Team);
  FEATURE(Guild);
  FEATURE(Siege);
  FEATURE(Escort);
  FEATURE(Violent);
  FEATURE(Rankings);
  FEATURE(Explore);
}

}  // namespace tavo::sandbox
