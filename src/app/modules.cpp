/*
 * Lists, as two tables of factories, which modules make up the client and in which order they come
 * to life. Nothing is built here: an entry is only a function, and a module exists once a caller
 * has run its factory and for as long as the returned pointer, or a copy of it, is held.
 * CoreModules and GameModules hand out views of the tables, so the caller that walks them controls
 * the building. A new module needs its header included above and one entry, placed below
 * everything that its constructor or destructor uses.
 */
#include "app/modules.h"

#include "base/count_down.h"
#include "base/event_system.h"
#include "base/runner.h"
#include "base/timer_quest.h"
#include "core/fps_sample_util.h"
#include "core/game_map_helper.h"
#include "core/node_cleaner.h"
#include "core/particle.h"
#include "core/render_unit.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity_brilliant/act_ms_gift.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/babel_tower/act_babel_tower_ctrl.h"
#include "game/activity_brilliant/canbaoge/act_canbaoge_ctrl.h"
#include "game/activity_brilliant/charge_fanli/act_charge_fanli_ctrl.h"
#include "game/activity_brilliant/limit_charge/act_limit_charge_ctrl.h"
#include "game/affinage/affinage_ctrl.h"
#include "game/authenticate/authenticate_ctrl.h"
#include "game/babel/babel_ctrl.h"
#include "game/bag/bag_ctrl.h"
#include "game/battle_fuwen/battle_fuwen_ctrl.h"
#include "game/blessing/blessing_ctrl.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_offer/boss_offer_ctrl.h"
#include "game/boss/call_boss/call_boss_ctrl.h"
#include "game/boss/chi_you/chi_you_ctrl.h"
#include "game/boss/new_boss/new_boss_ctrl.h"
#include "game/browse/browse_ctrl.h"
#include "game/card_handlebook/card_handlebook_ctrl.h"
#include "game/charge_gift/charge_gift_ctrl.h"
#include "game/charge_reward/charge_reward_ctrl.h"
#include "game/chat/chat_ctrl.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/clientcmd/client_cmd_data.h"
#include "game/common/chat_filter.h"
#include "game/common/feature_tables.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/game_vo_manager.h"
#include "game/common/remind_manager.h"
#include "game/common/view_manager.h"
#include "game/condition/feature_conditions.h"
#include "game/condition/role_conditions.h"
#include "game/consign/consign_ctrl.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_land/cross_land_ctrl.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/deify/deify_ctrl.h"
#include "game/dialogs/error_alert.h"
#include "game/dialogs/map_loading.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/diamond_back/diamond_back_ctrl.h"
#include "game/diamond_pet/diamond_pet_ctrl.h"
#include "game/donation/donation_ctrl.h"
#include "game/dragon_treasure/dragon_treasure_ctrl.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/equip/equip_ctrl.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/escort/escort_ctrl.h"
#include "game/exchange/exchange_ctrl.h"
#include "game/experiment/experiment_ctrl.h"
#include "game/explore/explore_ctrl.h"
#include "game/fabao/fabao_ctrl.h"
#include "game/fashion/fashion_ctrl.h"
#include "game/fight/fight_ctrl.h"
#include "game/frame/common_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben_mutil/fuben_mutil_ctrl.h"
#include "game/fuhuo/fuhuo_ctrl.h"
#include "game/fuwen/fuwen_ctrl.h"
#include "game/gift_treasure/gift_treasure_ctrl.h"
#include "game/god_furnace/god_furnace_ctrl.h"
#include "game/gold_turntable/gold_turntable_ctrl.h"
#include "game/grab_red_envelope/grab_red_envelope_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guard_equip/guard_equip_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/guild/guild_ctrl.h"
#include "game/help/help_ctrl.h"
#include "game/horoscope/horoscope_ctrl.h"
#include "game/huti/huti_ctrl.h"
#include "game/inner/inner_ctrl.h"
#include "game/investment/investment_ctrl.h"
#include "game/item/item_data.h"
#include "game/jifenequipment/jifenequipment_ctrl.h"
#include "game/level/level_data.h"
#include "game/login/login_ctrl.h"
#include "game/lunhui/lunhui_ctrl.h"
#include "game/luxury_equip/luxury_equip_tip_ctrl.h"
#include "game/luxury_equip/luxury_equip_upgrade_ctrl.h"
#include "game/mail/mail_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/map/map_ctrl.h"
#include "game/markup/game_marks.h"
#include "game/molding_soul/molding_soul_ctrl.h"
#include "game/mysterious_box/mysterious_box_ctrl.h"
#include "game/mystery_gift_bag/mystery_gift_bag_ctrl.h"
#include "game/newly_boss/newly_boss_ctrl.h"
#include "game/other/other_ctrl.h"
#include "game/out_of_print/out_of_print_ctrl.h"
#include "game/perload/perload_data.h"
#include "game/pk/pk_ctrl.h"
#include "game/practice/practice_ctrl.h"
#include "game/prestige/prestige_ctrl.h"
#include "game/privilege/privilege_ctrl.h"
#include "game/qianghua/qianghua_ctrl.h"
#include "game/ranking_list/ranking_list_ctrl.h"
#include "game/refiningexp/refiningexp_ctrl.h"
#include "game/rexue_god_equip/rexue_god_equip_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/scene/scene.h"
#include "game/scene/scene_text.h"
#include "game/setting/setting_ctrl.h"
#include "game/setting/setting_protect_data.h"
#include "game/shending/shending_ctrl.h"
#include "game/shenqi/shenqi_ctrl.h"
#include "game/shop/shop_ctrl.h"
#include "game/skill/skill_ctrl.h"
#include "game/society/society_ctrl.h"
#include "game/special_ring/special_ring_ctrl.h"
#include "game/stone/stone_ctrl.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/task/task_ctrl.h"
#include "game/team/team_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/title/title_ctrl.h"
#include "game/violent/violent_ctrl.h"
#include "game/vip/vip_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"
#include "game/welfare/welfare_ctrl.h"
#include "game/welfare_turnbel/welfare_turnbel_ctrl.h"
#include "game/wing/wing_ctrl.h"
#include "game/worship/worship_ctrl.h"
#include "game/yuanshen/yuanshen_ctrl.h"
#include "game/zhanjiang/zhanjiang_ctrl.h"
#include "game/zhuansheng/zhuansheng_ctrl.h"
#include "game/zs_task/zs_task_ctrl.h"
#include "game/zs_vip/zs_vip_ctrl.h"
#include "game/zs_vip_redpacker/zs_vip_redpacker_ctrl.h"
#include "gamenet/game_net.h"
#include "gameui/common/ui_drag.h"
#include "gameui/layout_generator.h"
#include "gameui/step_pool.h"
#include "manager/audio_manager.h"
#include "manager/avatar_manager.h"
#include "manager/config_manager.h"
#include "manager/res_manager.h"

namespace tavo {
namespace {

// Gives every module type a function of the same signature, so that classes with no common base
// fit in one table. Module must be a complete type with a default constructor: it receives no
// arguments and has to fetch what it needs from modules that are already built. Each call
// constructs a new object, so running the same factory twice gives two modules and not the first
// one again. An exception from the constructor passes through to the caller, and no module is left
// behind.
template <class Module>
std::shared_ptr<void> Make() {
  // The conversion to shared_ptr<void> keeps the control block that was made for Module, so
  // dropping the last pointer still runs Module's own destructor although the type is no longer
  // visible. That is why the modules need no shared base class with a virtual destructor; a raw
  // void pointer would lose this. The result is never null, because a failed allocation throws.
  return std::make_shared<Module>();
}

// A module may use those above it while it is built and deleted. The modules that are not written yet are listed in
// data/features/later_modules.txt, in the order in which they will join.
// clang-format off
constexpr ModuleFactory kCoreModules[] = {
    Make<Runner>,
    Make<EventSystem>,
    Make<TimerQuest>,
    Make<NodeCleaner>,
    Make<CountDown>,
    Make<ConfigManager>,
    Make<GameNet>,
    Make<AudioManager>,
    Make<FpsSampleUtil>,
    Make<StepPool>,
    Make<LayoutGenerator>,
    Make<UiDragMgr>,
    Make<ResManager>,
};

// Moving an entry changes two things at once: which modules exist while its constructor runs, and
// which still exist while its destructor runs. RoleCtrl, for example, stands above BagCtrl, so it
// is built before it and deleted after it; BagCtrl may use RoleCtrl at both ends of its life, but
// not the reverse. Scene stands far down, below FightCtrl, GuajiCtrl, MapCtrl and TaskCtrl. These
// four therefore cannot reach it in their constructors, nor in their destructors, and have to
// leave such work to the time between, when the whole table is built.
constexpr ModuleFactory kGameModules[] = {
    Make<RenderUnit>,
    Make<GameMapHelper>,
    Make<ParticleEffectSys>,
    Make<SceneText>,
    Make<GameVoManager>,
    Make<FeatureTables>,
    Make<ViewManager>,
    Make<GameCondMgr>,
    Make<AvatarManager>,
    Make<ErrorAlert>,
    Make<UiInstanceMgr>,
    Make<RemindManager>,
    Make<ClientCmdData>,
    Make<ItemData>,
    Make<GameMarks>,
    Make<RoleCtrl>,
    Make<RoleConditions>,
    Make<FeatureConditions>,
    Make<BagCtrl>,
    Make<EquipCtrl>,
    Make<CommonCtrl>,
    Make<LoginCtrl>,
    Make<PerloadData>,
    Make<MapLoading>,
    Make<TimeCtrl>,
    Make<PkCtrl>,
    Make<MainuiCtrl>,
    Make<OtherCtrl>,
    Make<SysMsgCtrl>,
    Make<TipCtrl>,
    Make<HelpCtrl>,
    Make<BrowseCtrl>,
    Make<EquipmentCtrl>,
    Make<QianghuaCtrl>,
    Make<AffinageCtrl>,
    Make<StoneCtrl>,
    Make<MoldingSoulCtrl>,
    Make<WingCtrl>,
    Make<SkillCtrl>,
    Make<LevelData>,
    Make<ZhuangShengCtrl>,
    Make<DeifyCtrl>,
    Make<HoroscopeCtrl>,
    Make<ChatFilter>,
    Make<ChatCtrl>,
    Make<SocietyCtrl>,
    Make<TeamCtrl>,
    Make<RankingListCtrl>,
    Make<MailCtrl>,
    Make<SettingCtrl>,
    Make<SettingProtectData>,
    Make<FightCtrl>,
    Make<GuajiCtrl>,
    Make<FuhuoCtrl>,
    Make<MapCtrl>,
    Make<TaskCtrl>,
    Make<BossCtrl>,
    Make<NewBossCtrl>,
    Make<ZhanjiangCtrl>,
    Make<GuideCtrl>,
    Make<ShopCtrl>,
    Make<ConsignCtrl>,
    Make<ExchangeCtrl>,
    Make<WelfareCtrl>,
    Make<ActivityCtrl>,
    Make<DungeonCtrl>,
    Make<FubenCtrl>,
    Make<PracticeCtrl>,
    Make<FubenMutilCtrl>,
    Make<ActivityBrilliantCtrl>,
    Make<ActCanbaogeCtrl>,
    Make<ActBabelTowerCtrl>,
    Make<ActChargeFanliCtrl>,
    Make<ActLimitChargeCtrl>,
    Make<ActMsGift>,
    Make<DragonTreasureCtrl>,
    Make<HutiCtrl>,
    Make<FuwenCtrl>,
    Make<GodFurnaceCtrl>,
    Make<LunHuiCtrl>,
    Make<CardHandlebookCtrl>,
    Make<BattleFuwenCtrl>,
    Make<InvestmentCtrl>,
    Make<TitleCtrl>,
    Make<GuildCtrl>,
    Make<WorshipCtrl>,
    Make<WangChengZhengBaCtrl>,
    Make<EscortCtrl>,
    Make<Scene>,
    Make<ShenDingCtrl>,
    Make<PrestigeCtrl>,
    Make<FabaoCtrl>,
    Make<JiFenEquipmentCtrl>,
    Make<AuthenticateCtrl>,
    Make<SpecialRingCtrl>,
    Make<LuxuryEquipUpgradeCtrl>,
    Make<LuxuryEquipTipCtrl>,
    Make<FashionCtrl>,
    Make<VipCtrl>,
    Make<ZsVipCtrl>,
    Make<RefiningExpCtrl>,
    Make<ChargeGiftCtrl>,
    Make<WelfareTurnbelCtrl>,
    Make<ReXueGodEquipCtrl>,
    Make<GuardEquipCtrl>,
    Make<ExperimentCtrl>,
    Make<GrabRedEnvelopeCtrl>,
    Make<CallBossCtrl>,
    Make<ChiYouCtrl>,
    Make<NewlyBossCtrl>,
    Make<OutOfPrintCtrl>,
    Make<MysteryGiftBagCtrl>,
    Make<BabelCtrl>,
    Make<BossOfferCtrl>,
    Make<ViolentCtrl>,
    Make<DiamondCtrl>,
    Make<BlessingCtrl>,
    Make<GoldTurntableCtrl>,
    Make<ZsTaskCtrl>,
    Make<DiamondPetCtrl>,
    Make<MysteriousBoxCtrl>,
    Make<CrossExpeditionCtrl>,
    Make<CrossServerCtrl>,
    Make<CrossLandCtrl>,
    Make<InnerCtrl>,
    Make<YuanShenCtrl>,
    Make<ShenqiCtrl>,
    Make<GiftTreasureCtrl>,
    Make<PrivilegeCtrl>,
    Make<ChongzhiCtrl>,
    Make<ChargeRewardCtrl>,
    Make<ZsVipRedpackerCtrl>,
    Make<ExploreCtrl>,
    // The donation ranking comes last of the feature controllers.
    Make<DonationCtrl>,
};
// clang-format on

}  // namespace

// The view takes its length from the array, so adding an entry needs no change here. The array has
// static storage, so the view stays valid for the whole run and may be kept. In this table
// CountDown stands below TimerQuest because it puts its timers on the global timer quest.
std::span<const ModuleFactory> CoreModules() { return kCoreModules; }

// A view of its own lets the caller build or drop this group separately from the core one. The
// factories are const, so a caller can walk the table but not reorder it.
std::span<const ModuleFactory> GameModules() { return kGameModules; }

}  // namespace tavo
