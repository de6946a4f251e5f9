/*
 * Builds one table of the activities and answers lookups in it: which page an act shows, where its
 * layout is, what makes it ask for its data again, how its red dot counts and what a draw's result
 * carries. MakeTable starts from the rows with pages; its later steps find a row by act number and
 * fill in more fields, or append a bare row. OPER_ACT_CLIENT_CFG keeps the finished table for the
 * rest of the run. FindActRow searches it, and ActLayoutFile and ActLayoutRecord go through
 * FindActRow to reach a layout.
 */
#include "game/activity_brilliant/activity_table.h"

#include <algorithm>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/act_id.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_remind_rules.h"
#include "game/activity_brilliant/babel_tower/act_babel_tower_view.h"
#include "game/activity_brilliant/charge/act_hhlc_view.h"
#include "game/activity_brilliant/charge/act_qmdjj_view.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/charge/charge_lucky_bag_page.h"
#include "game/activity_brilliant/charge/charge_progress_page.h"
#include "game/activity_brilliant/charge/charge_threshold_page.h"
#include "game/activity_brilliant/charge/consecutive_charge_page.h"
#include "game/activity_brilliant/charge/consecutive_charge_rewards_page.h"
#include "game/activity_brilliant/charge/consume_count_page.h"
#include "game/activity_brilliant/charge/consumption_tier_page.h"
#include "game/activity_brilliant/charge/repeat_charge_page.h"
#include "game/activity_brilliant/charge/single_charge_page.h"
#include "game/activity_brilliant/charge/three_grade_charge_page.h"
#include "game/activity_brilliant/contest/act_contend_view.h"
#include "game/activity_brilliant/contest/act_gold_consume_view.h"
#include "game/activity_brilliant/contest/act_topup_view.h"
#include "game/activity_brilliant/contest/charge_fanli_view.h"
#include "game/activity_brilliant/contest/chong_zhi_rank_view.h"
#include "game/activity_brilliant/contest/gift_view.h"
#include "game/activity_brilliant/contest/lei_chong_view.h"
#include "game/activity_brilliant/contest/lei_ji_cz_view.h"
#include "game/activity_brilliant/contest/lianxu_fanli_view.h"
#include "game/activity_brilliant/contest/piece_gold_view.h"
#include "game/activity_brilliant/contest/supervalue_charge_view.h"
#include "game/activity_brilliant/contest/xiao_fei_hk_view.h"
#include "game/activity_brilliant/contest/xiao_fei_view.h"
#include "game/activity_brilliant/cross_server/cs_act_model.h"
#include "game/activity_brilliant/cross_server/cs_honor_act_view.h"
#include "game/activity_brilliant/cross_server/cs_trunble_act_views.h"
#include "game/activity_brilliant/draw/act_authenticate_view.h"
#include "game/activity_brilliant/draw/act_flip_card_view.h"
#include "game/activity_brilliant/draw/act_gold_turntable_view.h"
#include "game/activity_brilliant/draw/act_zhan_pan_view.h"
#include "game/activity_brilliant/draw/chaozhi_turntable_view.h"
#include "game/activity_brilliant/draw/charge_wheel_page.h"
#include "game/activity_brilliant/draw/consumption_wheel_page.h"
#include "game/activity_brilliant/draw/dragon_treasure_view.h"
#include "game/activity_brilliant/draw/draw_rebate_wheel_page.h"
#include "game/activity_brilliant/draw/egg_smash_page.h"
#include "game/activity_brilliant/draw/fire_cracke_view.h"
#include "game/activity_brilliant/draw/gold_rotary_table_view.h"
#include "game/activity_brilliant/draw/hunt_treasure_view.h"
#include "game/activity_brilliant/draw/lucky_bag_page.h"
#include "game/activity_brilliant/draw/lucky_draw_page.h"
#include "game/activity_brilliant/draw/lucky_gift_wheel_page.h"
#include "game/activity_brilliant/draw/score_wheel_page.h"
#include "game/activity_brilliant/draw/turnble_gift_pages.h"
#include "game/activity_brilliant/event/act_gmhd_view.h"
#include "game/activity_brilliant/event/act_link_views.h"
#include "game/activity_brilliant/event/jing_ji_views.h"
#include "game/activity_brilliant/event/login_views.h"
#include "game/activity_brilliant/event/notice_views.h"
#include "game/activity_brilliant/event/send_red_packet_view.h"
#include "game/activity_brilliant/shop/act_holiday_view.h"
#include "game/activity_brilliant/shop/act_legend_view.h"
#include "game/activity_brilliant/shop/act_shop_view.h"
#include "game/activity_brilliant/shop/act_zghd_view.h"
#include "game/activity_brilliant/shop/duihuan_view.h"
#include "game/activity_brilliant/shop/flash_sale_page.h"
#include "game/activity_brilliant/shop/gift_grid_page.h"
#include "game/activity_brilliant/shop/gift_shelf_page.h"
#include "game/activity_brilliant/shop/grade_ladder_page.h"
#include "game/activity_brilliant/shop/grade_purchase_page.h"
#include "game/activity_brilliant/shop/qm_qiang_gou_view.h"
#include "game/activity_brilliant/shop/score_ranking_page.h"
#include "game/activity_brilliant/shop/special_offer_page.h"
#include "game/activity_brilliant/shop/super_exchange_page.h"
#include "game/activity_brilliant/shop/super_value_gift_view.h"
#include "game/activity_brilliant/shop/treasure_cabinet_view.h"
#include "game/activity_brilliant/task/act_boss_view.h"
#include "game/activity_brilliant/task/card_draw_page.h"
#include "game/activity_brilliant/task/classic_boss_view.h"
#include "game/activity_brilliant/task/degree_view.h"
#include "game/activity_brilliant/task/hunt_count_views.h"
#include "game/activity_brilliant/task/identification_view.h"
#include "game/activity_brilliant/task/score_task_draw_page.h"
#include "game/activity_brilliant/task/shi_zhuang_view.h"
#include "game/activity_brilliant/task/yaoqianshu_view.h"
#include "gameui/layout_record.h"
#include "manager/config_manager.h"
#include "protocolcommon/obj_attr.h"

namespace tavo {
namespace {

using enum OBJ_ATTR;

// Rows keep the act as an int, since lookups take plain numbers and ActLayoutFile compares them
// with ranges. An ACT_ID has to pass through here before it is stored or compared.
constexpr int N(ACT_ID act_id) { return ActNum(act_id); }

// A row that names a file in ui_config has its layout read from that file whatever its number;
// without one, ActLayoutFile picks the file by the number. A page whose layout moves into one of
// these two files therefore needs the file's name in its row.
constexpr const char* kTaskPagesFile = "act_task_pages_ui_cfg";
constexpr const char* kEventPagesFile = "act_event_pages_ui_cfg";

// The contest, link, competition, ranking, red-packet, login and notice pages, in a file of their own.
void AddEventPages(std::vector<ActTableRow>& rows) {
  const auto add = [&rows](ACT_ID act_id, ActPageFactory page, const char* layout) {
    // Appends without looking for a row with the same number. Lookups stop at the first match, so
    // a second row for an act would stay hidden behind the earlier one.
    rows.push_back({.act_id = N(act_id), .page = page, .ui_layout_name = layout, .ui_config = kEventPagesFile});
  };
  add(ACT_ID::WCZB, MakeActPage<WCZBView>, "layout_act_wczb");
  add(ACT_ID::EXPLORE, MakeActPage<ActExploreView>, "layout_act_explore");
  add(ACT_ID::FASHION, MakeActPage<FashionDrawView>, "layout_act_fashion_draw");
  add(ACT_ID::JQSY, MakeActPage<Act_53_View>, "layout_act_53");
  add(ACT_ID::QMBOSS, MakeActPage<WholeNationView>, "layout_act_whole_nation");
  add(ACT_ID::DOUBLEEXP, MakeActPage<DoubleEXPView>, "layout_act_double_exp");
  add(ACT_ID::QMCL, MakeActPage<ActQMCLView>, "layout_act_qmcl");
  add(ACT_ID::QMYB, MakeActPage<ActQMYBView>, "layout_act_qmyb");
  // The seven competitions share one tab, whose page is built under the first of them that is open.
  for (const ActivityBrilliantData::Competition& entry : ActivityBrilliantData::JINGJI_COLL) {
    // Each competition gets a row of its own with the same page and layout, so a lookup by the
    // number of whichever one is open leads to the shared page.
    add(entry.act_id, MakeActPage<JingJiCollView>, "layout_jing_ji_coll");
  }
  add(ACT_ID::DJJJ, MakeActPage<JingJiView>, "layout_jing_ji");
  add(ACT_ID::ZLJJ, MakeActPage<JingJiView>, "layout_jing_ji");
  add(ACT_ID::GMHD, MakeActPage<ActGMHDView>, "layout_act_gmhd");
  add(ACT_ID::FHB, MakeActPage<SendRedPacketView>, "layout_rob_red_packet");
  add(ACT_ID::DL, MakeActPage<DengLuView>, "layout_act_denglu");
  add(ACT_ID::DLJS, MakeActPage<SignGiveView>, "layout_act_sign_give");
  add(ACT_ID::GG, MakeActPage<GongGaoView>, "layout_act_notice");
  add(ACT_ID::HDGG, MakeActPage<ActHDGGView>, "layout_act_hdgg");
}

// The act asks for its data again when one of the attributes changes; a row of an act that shows no page is made
// for it.
void RefreshedOn(std::vector<ActTableRow>& rows, ACT_ID act_id, std::vector<OBJ_ATTR> attributes) {
  auto row = std::ranges::find(rows, N(act_id), &ActTableRow::act_id);
  // The place of the new row has to come from insert, because growing the vector may move the rows
  // and leave older iterators invalid. The new row has a number but no layout name, so FindActRow
  // finds it while ActLayoutRecord gives null for it.
  if (row == rows.end()) row = rows.insert(rows.end(), {.act_id = N(act_id)});
  // Replaces the list and does not add to it, so an act that follows several attributes must name
  // them in one call, as DJJJ does.
  row->refresh_on = std::move(attributes);
  // The next number is one more than the count of rows that have one: with 32 numbered rows, BOSS
  // gets 33. The numbers stay distinct only while each act is passed once. With rows 1, 2 and 3, a
  // second call for row 1 would give it 4, and the next new act would get 4 as well.
  row->refresh_order =
      1 + static_cast<int>(std::ranges::count_if(rows, [](const ActTableRow& r) { return r.refresh_order > 0; }));
}

// A page of the contests, rankings, tiers and rebates, whose layouts share one file.
ActTableRow ContestRow(ACT_ID act_id, decltype(ActTableRow::page) page, std::string layout) {
  return {.act_id = N(act_id), .page = page, .ui_layout_name = std::move(layout), .ui_config = "act_contest_ui_cfg"};
}

// The order of the steps matters. The rows with pages come first, and RefreshedOn, the reminder
// loop and result_of then find them by number and fill in their own fields. A step that ran before
// its act's page row existed would append a bare row, and the page row added later would be hidden
// behind it.
std::vector<ActTableRow> MakeTable() {
  // The page fields hold factories, so no page is built while the table is made. Several acts may
  // share a layout, as HHLC and HHLC2 do, because it is found by its name and not by the act. The
  // cross-server rows at the end leave page unset and give their factory in view_class_path. The
  // designators must stand in the order in which ActTableRow declares its fields, or the list does
  // not compile.
  std::vector<ActTableRow> rows = {
      {.act_id = N(ACT_ID::CFCZ), .page = MakeActPage<Act_14_View>, .ui_layout_name = "layout_act_14"},
      {.act_id = N(ACT_ID::ACT_107), .page = MakeActPage<Act_107_View>, .ui_layout_name = "layout_act_107"},
      {.act_id = N(ACT_ID::ACT_103), .page = MakeActPage<Act_103_View>, .ui_layout_name = "layout_act_103"},
      {.act_id = N(ACT_ID::ACT_104), .page = MakeActPage<Act_104_View>, .ui_layout_name = "layout_act_104"},
      {.act_id = N(ACT_ID::TTT), .page = MakeActPage<ActBabelTowerView>, .ui_layout_name = "layout_act_64"},
      // The charge and consumption pages.
      {.act_id = N(ACT_ID::QMXF), .page = MakeActPage<Act_28_View>, .ui_layout_name = "layout_act_28"},
      {.act_id = N(ACT_ID::LXCZ2), .page = MakeActPage<Act_32_View>, .ui_layout_name = "layout_act_32"},
      {.act_id = N(ACT_ID::LXCZ), .page = MakeActPage<Act_42_View>, .ui_layout_name = "layout_act_42"},
      {.act_id = N(ACT_ID::DBCZ), .page = MakeActPage<Act_47_View>, .ui_layout_name = "layout_act_47"},
      {.act_id = N(ACT_ID::XFGIFTFT), .page = MakeActPage<Act_52_View>, .ui_layout_name = "layout_act_52"},
      {.act_id = N(ACT_ID::HHDL), .page = MakeActPage<Act_69_View>, .ui_layout_name = "layout_act_69"},
      {.act_id = N(ACT_ID::LCFD), .page = MakeActPage<Act_72_View>, .ui_layout_name = "layout_act_72"},
      {.act_id = N(ACT_ID::CSFS), .page = MakeActPage<Act_73_View>, .ui_layout_name = "layout_act_73"},
      {.act_id = N(ACT_ID::HHLC), .page = MakeActPage<ActHHLCView>, .ui_layout_name = "layout_act_hhlc"},
      {.act_id = N(ACT_ID::HHLC2), .page = MakeActPage<ActHHLCView>, .ui_layout_name = "layout_act_hhlc"},
      {.act_id = N(ACT_ID::QMDJQ), .page = MakeActPage<ActQMDJJView>, .ui_layout_name = "layout_act_qmdjj_page"},
      // The contests, rankings, tiers and rebates, in a layout file of their own.
      ContestRow(ACT_ID::CZZF, MakeActPage<ActTopupView>, "layout_act_topup"),
      ContestRow(ACT_ID::XFZF, MakeActPage<ActContendView>, "layout_act_contend"),
      ContestRow(ACT_ID::CZRANK, MakeActPage<ChongZhiRankView>, "layout_act_17"),
      ContestRow(ACT_ID::CZGIFT, MakeActPage<GiftView>, "layout_act_gift"),
      ContestRow(ACT_ID::XFGIFT, MakeActPage<GiftView>, "layout_act_gift"),
      ContestRow(ACT_ID::LC, MakeActPage<LeiChongView>, "layout_act_leichong"),
      ContestRow(ACT_ID::LJ, MakeActPage<LeiJiCZView>, "layout_act_leichong"),
      ContestRow(ACT_ID::XFHK, MakeActPage<XiaoFeiHKView>, "layout_act_leichong"),
      ContestRow(ACT_ID::LXFL, MakeActPage<LianxuFanliView>, "layout_act_lianxu_fanli"),
      ContestRow(ACT_ID::LCFL, MakeActPage<ChargeFanliView>, "layout_act_charge_fanli"),
      ContestRow(ACT_ID::CZLC, MakeActPage<SupervalueChargeView>, "layout_supervalue_charge"),
      ContestRow(ACT_ID::XF, MakeActPage<XiaoFeiView>, "layout_act_xiaofei"),
      ContestRow(ACT_ID::XFJL, MakeActPage<PieceGoldView>, "layout_act_piece_gold"),
      ContestRow(ACT_ID::YBFS, MakeActPage<ActGoldConsumeView>, "layout_act_consume_gift"),
      // The shop and gift pages.
      {.act_id = N(ACT_ID::THLB), .page = MakeActPage<Act_44_View>, .ui_layout_name = "layout_act_44"},
      {.act_id = N(ACT_ID::THGIFT), .page = MakeActPage<Act_48_View>, .ui_layout_name = "layout_act_48"},
      {.act_id = N(ACT_ID::JQPD), .page = MakeActPage<Act_55_View>, .ui_layout_name = "layout_act_55"},
      {.act_id = N(ACT_ID::MSGIFT), .page = MakeActPage<Act_56_View>, .ui_layout_name = "layout_act_56"},
      {.act_id = N(ACT_ID::JPDH), .page = MakeActPage<Act_65_View>, .ui_layout_name = "layout_act_65"},
      {.act_id = N(ACT_ID::JBXG), .page = MakeActPage<Act_68_View>, .ui_layout_name = "layout_act_68"},
      {.act_id = N(ACT_ID::KHHD), .page = MakeActPage<ActHolidayView>, .ui_layout_name = "layout_act_holiday"},
      {.act_id = N(ACT_ID::CZLB), .page = MakeActPage<SuperValueGiftView>, .ui_layout_name = "layout_act_super_value"},
      // The cabinet, the refreshable shops, the purchases and the exchanges.
      {.act_id = N(ACT_ID::ZBG), .page = MakeActPage<TreasureCabinetView>, .ui_layout_name = "layout_act_97"},
      {.act_id = N(ACT_ID::SHOP), .page = MakeActPage<ActShopView>, .ui_layout_name = "layout_act_76"},
      {.act_id = N(ACT_ID::QG), .page = MakeActPage<QiangGouView>, .ui_layout_name = "layout_act_63"},
      {.act_id = N(ACT_ID::QMQG), .page = MakeActPage<QMQiangGouView>, .ui_layout_name = "layout_act_67"},
      // Its time and description stand in its own top.
      {.act_id = N(ACT_ID::ZGHD),
       .page = MakeActPage<ActZGHDView>,
       .ui_layout_name = "layout_act_99",
       .is_show_top_view = false},
      {.act_id = N(ACT_ID::XSZG), .page = MakeActPage<ActLegendView>, .ui_layout_name = "layout_act_92"},
      {.act_id = N(ACT_ID::DBFL), .page = MakeActPage<MagicalComeView>, .ui_layout_name = "layout_act_19"},
      {.act_id = N(ACT_ID::DH), .page = MakeActPage<DuiHuanView>, .ui_layout_name = "layout_act_20"},
      {.act_id = N(ACT_ID::JR), .page = MakeActPage<JieRiView>, .ui_layout_name = "layout_act_58"},
      // The board pages.
      {.act_id = N(ACT_ID::XYFP),
       .page = MakeActPage<ActFlipCardView>,
       .ui_layout_name = "layout_act_flip_cards",
       .is_show_top_view = false},
      {.act_id = N(ACT_ID::EGG), .page = MakeActPage<Act_34_View>, .ui_layout_name = "layout_act_34"},
      {.act_id = N(ACT_ID::FD), .page = MakeActPage<Act_43_View>, .ui_layout_name = "layout_act_43"},
      {.act_id = N(ACT_ID::HDBP), .page = MakeActPage<FireCrackeView>, .ui_layout_name = "layout_act_39"},
      {.act_id = N(ACT_ID::SLLB), .page = MakeActPage<HuntTreasureView>, .ui_layout_name = "layout_act_77"},
      {.act_id = N(ACT_ID::YSJD), .page = MakeActPage<ActAuthenticateView>, .ui_layout_name = "layout_act_96"},
      {.act_id = N(ACT_ID::ZP), .page = MakeActPage<ActZhanPanView>, .ui_layout_name = "layout_act_101"},
      {.act_id = N(ACT_ID::DRAWFL), .page = MakeActPage<Act_46_View>, .ui_layout_name = "layout_act_46"},
      {.act_id = N(ACT_ID::GOLDZP), .page = MakeActPage<GoldRotaryTableView>, .ui_layout_name = "layout_act_33"},
      {.act_id = N(ACT_ID::LZMB),
       .page = MakeActPage<DragonTreasureView>,
       .ui_layout_name = "layout_dragon_treasure_page",
       .ui_config = "dragon_treasure_ui_cfg",
       .is_show_top_view = false},
      // The wheel pages.
      {.act_id = N(ACT_ID::LKGIFT), .page = MakeActPage<Act_25_View>, .ui_layout_name = "layout_act_25"},
      {.act_id = N(ACT_ID::XFZP), .page = MakeActPage<Act_27_View>, .ui_layout_name = "layout_act_27"},
      {.act_id = N(ACT_ID::SVZP), .page = MakeActPage<ChaozhiTurntableView>, .ui_layout_name = "layout_act_78"},
      {.act_id = N(ACT_ID::GZP), .page = MakeActPage<ActGoldTurntableView>, .ui_layout_name = "layout_act_38"},
      {.act_id = N(ACT_ID::ZPHL), .page = MakeActPage<TurnbleGiftPage>, .ui_layout_name = "layout_act_zphl"},
      {.act_id = N(ACT_ID::TSMB), .page = MakeActPage<ExploreTurnblePage>, .ui_layout_name = "layout_turntable_61"},
      {.act_id = N(ACT_ID::LKDRAW), .page = MakeActPage<Act_45_View>, .ui_layout_name = "layout_act_45"},
      {.act_id = N(ACT_ID::CZZP), .page = MakeActPage<Act_54_View>, .ui_layout_name = "layout_act_54"},
      {.act_id = N(ACT_ID::XYC), .page = MakeActPage<Act_57_View>, .ui_layout_name = "layout_act_57"},
      // The appraisal, card draw, score-task, degree, boss, hunt, money tree and fashion pages, in a file of their own.
      {.act_id = N(ACT_ID::BSJD),
       .page = MakeActPage<IdentificationView>,
       .ui_layout_name = "layout_act_1",
       .ui_config = kTaskPagesFile},
      {.act_id = N(ACT_ID::ACT_106),
       .page = MakeActPage<Act_106_View>,
       .ui_layout_name = "layout_act_106",
       .ui_config = kTaskPagesFile},
      {.act_id = N(ACT_ID::ACT_49),
       .page = MakeActPage<Act_49_View>,
       .ui_layout_name = "layout_act_49",
       .ui_config = kTaskPagesFile},
      {.act_id = N(ACT_ID::DEGREE),
       .page = MakeActPage<DegreeView>,
       .ui_layout_name = "layout_act_35",
       .ui_config = kTaskPagesFile},
      {.act_id = N(ACT_ID::JDBS),
       .page = MakeActPage<ClassicBossView>,
       .ui_layout_name = "layout_act_51",
       .ui_config = kTaskPagesFile},
      {.act_id = N(ACT_ID::BOSS),
       .page = MakeActPage<ActBossView>,
       .ui_layout_name = "layout_act_36",
       .ui_config = kTaskPagesFile},
      {.act_id = N(ACT_ID::BZ),
       .page = MakeActPage<BaoZanView>,
       .ui_layout_name = "layout_act_15",
       .ui_config = kTaskPagesFile},
      {.act_id = N(ACT_ID::XB),
       .page = MakeActPage<XunBaoView>,
       .ui_layout_name = "layout_act_86",
       .ui_config = kTaskPagesFile},
      {.act_id = N(ACT_ID::CJXB),
       .page = MakeActPage<CJXunBaoView>,
       .ui_layout_name = "layout_act_6",
       .ui_config = kTaskPagesFile,
       .is_show_top_view = false},
      {.act_id = N(ACT_ID::YQ),
       .page = MakeActPage<YaoqianshuView>,
       .ui_layout_name = "layout_act_95",
       .ui_config = kTaskPagesFile},
      {.act_id = N(ACT_ID::SHIZ),
       .page = MakeActPage<ShiZhuangView>,
       .ui_layout_name = "layout_act_74",
       .ui_config = kTaskPagesFile},
      // The cross-server activities, in their own window.
      {.act_id = N(ACT_ID::XFRY),
       .ui_layout_name = "layout_cs_honor",
       .ui_config = "cs_opearate_act_ui_cfg",
       .view_class_path = MakeCSActPage<CSHonorActView>,
       .remind_param = {RemindName::CSHonorActXFRY}},
      {.act_id = N(ACT_ID::YBZP),
       .ui_layout_name = "layout_cs_gold_zp",
       .ui_config = "cs_opearate_act_ui_cfg",
       .view_class_path = MakeCSActPage<CSGoldTrunbleActView>},
      {.act_id = N(ACT_ID::XYZP),
       .ui_layout_name = "layout_cs_luck_zp",
       .ui_config = "cs_opearate_act_ui_cfg",
       .view_class_path = MakeCSActPage<CSLuckTrunbleActView>},
  };
  // Must come before the RefreshedOn calls, because FHB, DJJJ and ZLJJ get their page rows here.
  // If it came after them, the bare FHB row made for the refresh would stand first, and FindActRow
  // would return that one, without a page.
  AddEventPages(rows);
  // The data of these follows the role's attributes.
  for (const ACT_ID act_id :
       {ACT_ID::XF,     ACT_ID::XB,       ACT_ID::LKGIFT, ACT_ID::XFZP, ACT_ID::QMXF, ACT_ID::XFHK,   ACT_ID::ZP,
        ACT_ID::LKDRAW, ACT_ID::XFGIFTFT, ACT_ID::DRAWFL, ACT_ID::QMQG, ACT_ID::HHDL, ACT_ID::CZRANK, ACT_ID::CZLC,
        ACT_ID::LCFD,   ACT_ID::CSFS,     ACT_ID::XSCZ,   ACT_ID::FHB,  ACT_ID::GZP,  ACT_ID::CZFL,   ACT_ID::SVZP,
        ACT_ID::LXFL,   ACT_ID::LCFL,     ACT_ID::DHHL,   ACT_ID::CZZF, ACT_ID::XFJL}) {
    // These 26 acts take the refresh numbers from 1 for XF to 26 for XFJL, and the next loop goes
    // on with 27 for SZ. The numbers follow the order of the calls, so an act put in the middle
    // shifts all the later ones, here and below.
    RefreshedOn(rows, act_id, {ACTOR_GOLD});
  }
  for (const ACT_ID act_id : {ACT_ID::SZ, ACT_ID::SZGIFT, ACT_ID::SZHK}) {
    RefreshedOn(rows, act_id, {ACTOR_KILL_DEVIL_TOKEN});
  }
  for (const ACT_ID act_id : {ACT_ID::TJ, ACT_ID::TJGIFT, ACT_ID::TJHK}) {
    RefreshedOn(rows, act_id, {ACTOR_RING_CRYSTAL});
  }
  // BOSS already has a page row, so this only adds the attribute and the number 33 to it; its page
  // and layout stay as they are.
  RefreshedOn(rows, ACT_ID::BOSS, {ACTOR_ENERGY});
  for (const ACT_ID act_id : {ACT_ID::CZGIFT, ACT_ID::LXCZ, ACT_ID::DBCZ, ACT_ID::CZZP, ACT_ID::XYC}) {
    RefreshedOn(rows, act_id, {ACTOR_DRAW_GOLD_COUNT});
  }
  // A change of either attribute is enough to ask again. The act gets number 39, and the two calls
  // after it end the numbering with 40 and 41.
  RefreshedOn(rows, ACT_ID::DJJJ, {CREATURE_LEVEL, ACTOR_CIRCLE});
  RefreshedOn(rows, ACT_ID::CBJJ, {ACTOR_SWING_LEVEL});
  RefreshedOn(rows, ACT_ID::ZLJJ, {ACTOR_BATTLE_POWER});

  // Every act with a reminder rule counts its red dot by it.
  for (const ActRemindRule& rule : ActRemindRules::All()) {
    auto row = std::ranges::find(rows, N(rule.act_id), &ActTableRow::act_id);
    // A rule may belong to an act that has neither a page nor a refresh. It gets a bare row here,
    // so that its reminder can still be found by the act's number.
    if (row == rows.end()) row = rows.insert(rows.end(), {.act_id = N(rule.act_id)});
    // Both fields are overwritten, so if two rules named the same act, the later one in All would
    // win. The remind_param that XFRY sets in its row is a separate field and is not touched.
    row->remind_name = rule.name;
    // Stores the function and not its result: nothing is counted while the table is built, and
    // each call of the row's reminder counts afresh.
    row->remind = rule.count;
  }

  // The results of draws reach their pages with the prize's index, some with more.
  const auto result_of = [&rows](ACT_ID act_id, std::vector<std::string> fields) {
    auto row = std::ranges::find(rows, N(act_id), &ActTableRow::act_id);
    // The acts named below all have page rows, so nothing is appended for them. The line keeps an
    // act without a row from being written through the end iterator.
    if (row == rows.end()) row = rows.insert(rows.end(), {.act_id = N(act_id)});
    // The flag is set even when the list of fields is empty, so an act whose result carries the
    // prize's index alone differs from an act that has no results to pass on.
    row->result_flush = true;
    row->result_fields = std::move(fields);
  };
  for (const ACT_ID act_id : {ACT_ID::XYFP, ACT_ID::CZZP, ACT_ID::SLLB, ACT_ID::LKDRAW, ACT_ID::DRAWFL, ACT_ID::GZP,
                              ACT_ID::SVZP, ACT_ID::TSMB, ACT_ID::ZPHL, ACT_ID::ACT_49, ACT_ID::XFZP, ACT_ID::XYC,
                              ACT_ID::EGG, ACT_ID::DEGREE, ACT_ID::FD}) {
    result_of(act_id, {});
  }
  // Acts with further fields have a call of their own. result_of replaces the fields, so a later
  // call with an empty list would drop these names again.
  result_of(ACT_ID::GOLDZP, {"award_list"});
  result_of(ACT_ID::ZP, {});
  result_of(ACT_ID::LKGIFT, {"prize_index1", "prize_index2"});
  return rows;
}

}  // namespace

const std::vector<ActTableRow>& OPER_ACT_CLIENT_CFG() {
  // Built once, on the first call and not at program start, since it reads other tables: the
  // reminder rules and the competitions. If several threads call at once, the language lets one
  // build it while the others wait. Nothing that MakeTable runs may call OPER_ACT_CLIENT_CFG or
  // FindActRow, because entering this initialization again while it is under way is undefined
  // behaviour. That is why the helpers above search `rows` themselves.
  static const std::vector<ActTableRow> table = MakeTable();
  return table;
}

// The result points into the static table, whose rows do not move or change once it is made, so
// callers may keep the pointer and must not delete it. Null means that no row has the number. A
// row that is found may still have no page, if it was made only for a refresh or a reminder.
const ActTableRow* FindActRow(int act_id) {
  // Has to be a reference: with a copy, the returned pointer would dangle as soon as the function
  // ends.
  const auto& table = OPER_ACT_CLIENT_CFG();
  const auto found = std::ranges::find(table, act_id, &ActTableRow::act_id);
  return found == table.end() ? nullptr : &*found;
}

// Gives a file name for any number, even one without a row, so a result does not mean that the act
// exists.
std::string ActLayoutFile(int act_id) {
  if (const ActTableRow* row = FindActRow(act_id); row && !row->ui_config.empty()) return row->ui_config;
  // The ranges leave a gap: 100 and 101 match none of them and get the last file, as do the
  // numbers below 52. At the edges, 83 gives the 73 to 83 file and 84 the next one.
  if (act_id >= 102) return "activity_brilliant_ui_cfg2";
  if (act_id >= 84 && act_id <= 99) return "activity_brilliant84_99_ui_cfg";
  if (act_id >= 73 && act_id <= 83) return "act_73_83_ui_cfg";
  // The range starts at 52 although the file's name says 54, so the layouts of acts 52 and 53 are
  // looked for in this file too.
  if (act_id >= 52 && act_id <= 72) return "activity_brilliant54_72_ui_cfg";
  return "activity_brilliant_ui_cfg";
}

// Null stands for several cases that a caller cannot tell apart: no row, a row without a layout
// name, no configuration manager, a file that is not found, or a file without a record of that
// name.
LayoutPtr ActLayoutRecord(int act_id) {
  const ActTableRow* row = FindActRow(act_id);
  // Find is asked before Instance is used, so a call made while there is no configuration manager
  // ends here with null.
  if (!row || row->ui_layout_name.empty() || !ConfigManager::Find()) return nullptr;
  const auto layouts = ConfigManager::Instance().GetUiConfig<LayoutFile>(ActLayoutFile(act_id), Lookup::Quiet);
  if (!layouts) return nullptr;
  // Compares the record's own name and not its key, so it walks the records up to the first match
  // and passes over empty ones. For HHLC, whose row names no file, it looks for "layout_act_hhlc"
  // in the file that the act's number selects.
  for (const auto& [key, record] : layouts->records) {
    if (record && record->name == row->ui_layout_name) return record;
  }
  return nullptr;
}

}  // namespace tavo
