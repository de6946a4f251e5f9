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
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/authenticate/authenticate_data.h"
#include "game/bag/bag_ctrl.h"
#include "game/boss/boss_ctrl.h"
#include "game/browse/browse_ctrl.h"
#include "game/card_handlebook/card_handlebook_ctrl.h"
#include "game/charge_gift/charge_gift_data.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_filter.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/common/feature_tables.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/game_vo_manager.h"
#include "game/common/remind_manager.h"
#include "game/common/view_manager.h"
#include "game/condition/feature_conditions.h"
#include "game/condition/role_conditions.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/deify/deify_ctrl.h"
#include "game/dialogs/error_alert.h"
#include "game/dialogs/map_loading.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/diamond_pet/diamond_pet_data.h"
#include "game/equip/equip_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/experiment/experiment_ctrl.h"
#include "game/fight/fight_ctrl.h"
#include "game/frame/common_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuhuo/fuhuo_ctrl.h"
#include "game/god_furnace/god_furnace_data.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/help/help_ctrl.h"
#include "game/horoscope/horoscope_ctrl.h"
#include "game/inner/inner_ctrl.h"
#include "game/item/item_data.h"
#include "game/level/level_ctrl.h"
#include "game/login/login_controller.h"
#include "game/lunhui/lunhui_ctrl.h"
#include "game/luxury_equip/luxury_equip_tip_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/map/map_ctrl.h"
#include "game/markup/game_marks.h"
#include "game/other/other_ctrl.h"
#include "game/perload/perload_ctrl.h"
#include "game/pk/pk_ctrl.h"
#include "game/prestige/prestige_data.h"
#include "game/rexue_god_equip/rexue_god_equip_data.h"
#include "game/role/role_ctrl.h"
#include "game/scene/scene.h"
#include "game/scene/scene_text.h"
#include "game/setting/setting_ctrl.h"
#include "game/setting/setting_protect_ctrl.h"
#include "game/shop/shop_ctrl.h"
#include "game/skill/skill_ctrl.h"
#include "game/special_ring/special_ring_data.h"
#include "game/stone/stone_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/task/task_ctrl.h"
#include "game/team/team_data.h"
#include "game/time/time_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/welfare/welfare_data.h"
#include "game/wing/wing_data.h"
#include "game/yuanshen/yuanshen_ctrl.h"
#include "game/zhanjiang/zhanjiang_data.h"
#include "game/zhuansheng/zhuansheng_ctrl.h"
#include "game/zs_task/zs_task_data.h"
#include "game/zs_vip/zs_vip_data.h"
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

template <class Module>
std::shared_ptr<void> Make() {
  return std::make_shared<Module>();
}

// A module may use those above it while it is built and deleted. A line that is commented out keeps the place of a
// module that is not written yet.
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
    Make<ClientCmdCtrl>,
    Make<ItemData>,
    Make<GameMarks>,
    Make<RoleCtrl>,
    Make<RoleConditions>,
    Make<FeatureConditions>,
    Make<BagCtrl>,
    Make<EquipCtrl>,
    Make<CommonCtrl>,
    Make<LoginController>,
    Make<PerloadCtrl>,
    Make<MapLoading>,
    Make<TimeCtrl>,
    Make<PkCtrl>,
    Make<MainuiCtrl>,
    Make<OtherCtrl>,
    Make<SysMsgCtrl>,
    Make<TipCtrl>,
    // Make<BrowseCtrl>,
    Make<HelpCtrl>,
    Make<BrowseCtrl>,
    // Make<HelpCtrl>,
    // Make<TitleCtrl>,
    Make<EquipmentData>,
    // Make<QianghuaCtrl>,
    // Make<AffinageCtrl>,
    Make<StoneData>,
    // Make<MoldingSoulCtrl>,
    Make<WingData>,
    Make<SkillCtrl>,
    Make<LevelCtrl>,
    Make<ZhuangShengCtrl>,
    Make<DeifyCtrl>,
    // Make<HoroscopeCtrl>,
    // Make<DeifyCtrl>,
    Make<HoroscopeCtrl>,
    // Make<FuwenCtrl>,
    Make<ChatFilter>,
    Make<ChatCtrl>,
    // Make<SocietyCtrl>,
    Make<TeamData>,
    // Make<TeamCtrl>,
    Make<SettingCtrl>,
    Make<SettingProtectCtrl>,
    Make<FightCtrl>,
    Make<GuajiCtrl>,
    Make<FuhuoCtrl>,
    Make<MapCtrl>,
    Make<TaskCtrl>,
    Make<BossCtrl>,
    // Make<NewBossCtrl>,
    Make<ZhanjiangData>,
    Make<GuideCtrl>,
    Make<ShopCtrl>,
    // Make<ExploreCtrl>,
    // Make<MailCtrl>,
    Make<WelfareData>,
    // Make<WelfareCtrl>,
    Make<ActivityCtrl>,
    // Make<VipCtrl>,
    // Make<GuildCtrl>,
    // Make<WorshipCtrl>,
    // Make<WangChengZhengBaCtrl>,
    // Make<JiFenEquipmentCtrl>,
    // Make<ChargeRewardCtrl>,
    // Make<ConsignCtrl>,
    // Make<RankingListCtrl>,
    // Make<EscortCtrl>,
    // Make<DungeonCtrl>,
    // Make<ExchangeCtrl>,
    Make<FubenCtrl>,
    // Make<ChongzhiCtrl>,
    Make<ActivityBrilliantData>,
    // Make<HutiCtrl>,
    Make<GodFurnaceData>,
    // Make<CallBossCtrl>,
    Make<LunHuiCtrl>,
    // Make<FubenMutilCtrl>,
    // Make<CrossServerCtrl>,
    // Make<PrivilegeCtrl>,
    Make<CardHandlebookCtrl>,
    // Make<ActMsGift>,
    Make<Scene>,
    // Make<ShenDingCtrl>,
    Make<PrestigeData>,
    // Make<BattleFuwenCtrl>,
    // Make<InvestmentCtrl>,
    // Make<FabaoCtrl>,
    // Make<ActCanbaogeCtrl>,
    // Make<ActBabelTowerCtrl>,
    // Make<ActLimitChargeCtrl>,
    // Make<ActChargeFanliCtrl>,
    Make<AuthenticateData>,
    // Make<DiamondCtrl>,
    // Make<BlessingCtrl>,
    Make<SpecialRingData>,
    // Make<ChiYouCtrl>,
    // Make<CrossLandCtrl>,
    // Make<LuxuryEquipUpgradeCtrl>,
    Make<LuxuryEquipTipData>,
    // Make<FashionCtrl>,
    Make<ZsVipData>,
    Make<ChargeGiftData>,
    // Make<WelfareTurnbelCtrl>,
    Make<ReXueGodEquipData>,
    Make<ExperimentCtrl>,
    // Make<GrabRedEnvelopeCtrl>,
    Make<ZsTaskData>,
    Make<DiamondPetData>,
    // Make<DiamondPetCtrl>,
    // Make<NewlyBossCtrl>,
    // Make<OutOfPrintCtrl>,
    // Make<BabelCtrl>,
    // Make<MysteriousBoxCtrl>,
    Make<CrossExpeditionCtrl>,
    // Make<BossOfferCtrl>,
    Make<InnerCtrl>,
    Make<YuanShenCtrl>,
    // Make<ViolentCtrl>,
    // Make<ShenqiCtrl>,
    // Make<GiftTreasureCtrl>,
    // Make<DonationCtrl>,
};
// clang-format on

}  // namespace

std::span<const ModuleFactory> CoreModules() { return kCoreModules; }

std::span<const ModuleFactory> GameModules() { return kGameModules; }

}  // namespace tavo
