// The one place where the paths of pictures, animation sheets, maps and sounds are built.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavo::ResPath {

// Effect ids that several features play. From DirEffectBegin up, the direction is added to the id.
inline constexpr int DirEffectBegin = 10000;
// The shared ids from here on are all under DirEffectBegin, so they are played as they stand, with
// no direction added.
inline constexpr int SelectBlue = 3000;
inline constexpr int SelectRed = 3001;
inline constexpr int ScrollOff = 3002;   // A task can be accepted.
inline constexpr int ScrollOn = 3003;    // A task can be handed in.
inline constexpr int ScrollGray = 3016;  // A task is in progress.
inline constexpr int UpLevel = 134;
inline constexpr int AutoFindPath = 110;
inline constexpr int AutoGuaji = 111;
inline constexpr int FlyShoe = 108;

// The numbers that GetEquipImg takes: the picture of an empty equipment slot.
namespace EquipImg {
// Each number is part of a picture's file name: WuQi asks for res/xui/equipbg/img_1.png.
// Renumbering an entry makes it ask for another file. The gaps, such as 12 and 22 to 29, have no
// name here. The enum is unscoped, so its values pass as int without a cast.
enum : int {
  WuQi = 1,
  TouKui = 2,
  KuiJia = 3,
  XiangLian = 4,
  ShouZhuo = 5,
  JieZhi = 6,
  YaoDai = 7,
  XieZi = 8,
  DouLi = 9,
  PiFeng = 10,
  YuPei = 11,
  ShenJian = 13,
  ShenJia = 14,
  ZhanGu = 15,
  MianJia = 16,
  DiaoZhui = 17,
  HuJian = 18,
  HuXi = 19,
  TeJieLeft = 20,
  TeJieRight = 21,
  LongFu = 30,
  DunPai = 31,
  BaoShi = 32,
  LongHun = 33,
  // These twelve run without a gap, so ring n has number 37 + n: TeJie1 is 38 and TeJie12 is 49.
  // The next number already belongs to the soaring positions, where position 23 gives 50 + 23 - 20
  // = 53.
  TeJie1 = 38,
  TeJie2 = 39,
  TeJie3 = 40,
  TeJie4 = 41,
  TeJie5 = 42,
  TeJie6 = 43,
  TeJie7 = 44,
  TeJie8 = 45,
  TeJie9 = 46,
  TeJie10 = 47,
  TeJie11 = 48,
  TeJie12 = 49,
  // The soaring positions 20 to 36, one picture each from here.
  SoaringFirst = 50,
};
}  // namespace EquipImg

// The numbers that GetEquipWord takes: the label of a slot. Both special rings share one.
namespace EquipWord {
using namespace EquipImg;
// A name declared here hides the one that the using directive brings in, so EquipWord::TeJieRight
// is 20 while EquipImg::TeJieRight stays 21. The right ring thus has its own picture, img_21, but
// the label word_20.
inline constexpr int TeJieRight = TeJieLeft;
}  // namespace EquipWord

// A folder of screen images. It is called like a function, and can be passed around as a value.
struct Folder {
  // Only a view: the text must outlive the folder. The constants below use literals, which last
  // for the whole run; a folder made from a temporary string would be left dangling.
  std::string_view name;

  // "res/xui/<folder>/<image>.png", which is also the image's frame name in the folder's atlas.
  std::string operator()(std::string_view image) const;
  // Ids of type int convert to this overload. The number is written without padding, so 5 gives
  // 5.png; names with leading zeros have to be passed as text.
  std::string operator()(int64_t image) const;
  // "res/xui/<folder>.png"
  std::string Atlas() const;
};

// Each constant below is a callable folder: GetZsVip("title") gives res/xui/zs_vip/title.png,
// GetZsVip(3) gives res/xui/zs_vip/3.png and GetZsVip.Atlas() gives res/xui/zs_vip.png. The quoted
// text goes into the path as it stands, odd spellings included, so changing it points callers at
// another folder.
inline constexpr Folder GetZsVip{"zs_vip"};
inline constexpr Folder GeActLimitCharge{"act_limit_charge"};
// Not the same folder as GetFuwen, which is "fuwen".
inline constexpr Folder GetZhanwen{"battle_fuwen"};
inline constexpr Folder GetFuben{"fuben"};
inline constexpr Folder GetFubenCL{"fuben_cl"};
inline constexpr Folder GetActivityBrilliant{"activity_brilliant"};
inline constexpr Folder GetActivityBrilliant2{"activity_brilliant2"};
inline constexpr Folder GetActivityNewImg{"act_new"};
inline constexpr Folder GetAct_73_83{"act_73_83"};
inline constexpr Folder GetAct_84_93{"act_84_93"};
inline constexpr Folder GetPractice{"practice"};
inline constexpr Folder GetCardHandlebookImg{"card_img"};
inline constexpr Folder GetCardHandlebook{"card_handlebook"};
inline constexpr Folder GetCombind{"combind"};
inline constexpr Folder GetInner{"inner"};
// The same folder as GetMainui, so the two are interchangeable.
inline constexpr Folder GetMainUiImg{"mainui"};
inline constexpr Folder GetRoleBtn{"role_btn"};
inline constexpr Folder GetCardBtn{"card_btn"};
inline constexpr Folder GetFuwen{"fuwen"};
inline constexpr Folder GetCommon{"common"};
inline constexpr Folder GetChongzhilottery{"chongzhilottery"};
inline constexpr Folder GetMine{"mine"};
inline constexpr Folder GetDivination{"divination"};
inline constexpr Folder GetActivityIcon{"activityicon"};
inline constexpr Folder GetActivityPic{"activity"};
inline constexpr Folder GetActRoller{"actroller"};
inline constexpr Folder GetMoLong{"molong"};
// Screen images in res/xui/role; the role's animation sheets lie in res/role and come from
// GetRoleAnimPath.
inline constexpr Folder GetRole{"role"};
inline constexpr Folder GetJinyinta{"jinyinta"};
inline constexpr Folder GetSuoyaota{"suoyaota"};
inline constexpr Folder GetLotteryTree{"lottery_tree"};
inline constexpr Folder GetCard{"card"};
inline constexpr Folder GetCamp{"camp"};
inline constexpr Folder GetFuhuo{"fuhuo"};
inline constexpr Folder GetWant{"want"};
inline constexpr Folder GetField1v1{"field1v1"};
inline constexpr Folder GetShenDing{"shending"};
inline constexpr Folder GetHuti{"huti"};
inline constexpr Folder GetCanbaoge{"act_canbaoge"};
inline constexpr Folder GetBlessing{"blessing"};
inline constexpr Folder GetSpecialRing{"special_ring"};
inline constexpr Folder GetGuardEquip{"guard_equip"};
inline constexpr Folder GetQieGePath{"qiege"};
inline constexpr Folder GetReXuePath{"rexue"};
inline constexpr Folder GetTaskPath{"task"};
inline constexpr Folder GetTaskUIPath{"task_ui"};
inline constexpr Folder GetGrapRedEnvlopePath{"grap_red_envlope"};
inline constexpr Folder GetDiamondPet{"diamond_pet"};
inline constexpr Folder GetBabelPath{"babel"};
inline constexpr Folder GetFunOpenResPath{"fun_ope_res"};
// Distinct from GetFirstRecharge, whose folder is "firstrecharge".
inline constexpr Folder GetFirstChargePath{"first_charge"};
inline constexpr Folder GetBossOfferPath{"boss_offer"};
inline constexpr Folder GetYuanShenPath{"yuanshen"};
inline constexpr Folder GetShenqi{"shenqi"};
inline constexpr Folder GetDailyWelfare{"daily_welfare"};
inline constexpr Folder GetGiftTreasure{"gift_treasure"};
// GetEquipImg and GetEquipWord build on this folder, with image names that begin with img_ and
// word_.
inline constexpr Folder GetEquipBg{"equipbg"};
inline constexpr Folder GetShengwang{"shengwang"};
inline constexpr Folder GetDungeon{"dungeon"};
inline constexpr Folder GetMount{"mount"};
inline constexpr Folder GetPeri{"peri"};
inline constexpr Folder Getupgrade{"upgrade"};
inline constexpr Folder GetCloud{"cloud"};
inline constexpr Folder GetKf1V1{"kf_1v1"};
inline constexpr Folder GetKf3V3{"kf_3v3"};
inline constexpr Folder GetCompose{"compose"};
inline constexpr Folder GetEqCompose{"equip_compose"};
inline constexpr Folder GetExchange{"exchange"};
inline constexpr Folder GetMarket{"market"};
// GetZhuanSheng below differs only in a capital letter and names the same folder, so a change to
// one has to be made to the other to keep them equal.
inline constexpr Folder GetZhuansheng{"zhuansheng"};
inline constexpr Folder GetXunbao{"xunbao"};
inline constexpr Folder GetSetting{"setting"};
inline constexpr Folder GetShop{"shop"};
inline constexpr Folder GetRoleHead{"head"};
inline constexpr Folder GetMainui{"mainui"};
inline constexpr Folder GetTrade{"trade"};
inline constexpr Folder GetSkillIcon{"skill"};
inline constexpr Folder GetMountSkillIcon{"jinjie"};
inline constexpr Folder GetGodFurnace{"godfurnace"};
inline constexpr Folder GetChat{"chat"};
inline constexpr Folder GetNpcPic{"npc"};
inline constexpr Folder GetNpcDialog{"npcdialog"};
inline constexpr Folder GetGuild{"guild"};
inline constexpr Folder GetGuildBattlePath{"guildbattle"};
inline constexpr Folder GetGongCheng{"gongcheng"};
inline constexpr Folder GetEquipment{"equipment"};
inline constexpr Folder GetFashion{"fashion"};
inline constexpr Folder GetEquipmentShen{"equipmentshen"};
inline constexpr Folder GetLogin{"login"};
inline constexpr Folder GetLoginReward{"login_reward"};
inline constexpr Folder GetRoleCreate{"role_create"};
inline constexpr Folder GetRoleInfoShow{"role_info_show"};
inline constexpr Folder GetMap{"map"};
inline constexpr Folder GetSociety{"society"};
inline constexpr Folder GetStory{"story"};
inline constexpr Folder GetSupply{"supply"};
inline constexpr Folder GetYunbiao{"yunbiao"};
inline constexpr Folder GetJingLingPath{"jingling"};
inline constexpr Folder GetWelfare{"welfare"};
inline constexpr Folder GetDaily{"daily"};
inline constexpr Folder GetLuxuryEquip{"luxury_equip"};
inline constexpr Folder GetGuide{"guide"};
inline constexpr Folder GetVipResPath{"vip"};
inline constexpr Folder GetMazeResPath{"maze"};
inline constexpr Folder GetMarryResPath{"marry"};
inline constexpr Folder GetWingResPath{"wing"};
inline constexpr Folder GetCrossBattle{"cross_battle"};
inline constexpr Folder GetCrossBoss{"cross_boss"};
inline constexpr Folder GetRechargeReward{"rechargereward"};
inline constexpr Folder GetOpenserver{"openserver"};
// Adds ".png" by itself, whereas GetFightRoot leaves the ending to the caller:
// GetFightResPath("hp") and GetFightRoot("hp.png") give the same path.
inline constexpr Folder GetFightResPath{"fight"};
inline constexpr Folder GetRankResPath{"rank"};
// GetOpenServerActivities names this folder too, with the same spelling.
inline constexpr Folder GetOpenServerActivity{"openserviceacitivity"};
inline constexpr Folder GetRechargePath{"recharge"};
inline constexpr Folder GetBit8{"bit8"};
inline constexpr Folder GetWord{"word"};
inline constexpr Folder GetBoss{"boss"};
inline constexpr Folder GetBossIcon{"boss_icon"};
inline constexpr Folder GetFirstRecharge{"firstrecharge"};
inline constexpr Folder GetTujian{"tujian"};
inline constexpr Folder GetExpression{"expression"};
inline constexpr Folder GetExplore{"explore"};
inline constexpr Folder GetMail{"mail"};
inline constexpr Folder GetWangChengZhengBa{"wangchengzhengba"};
inline constexpr Folder GetHallowPic{"hallow"};
inline constexpr Folder GetJiFenEquipment{"jifenequipment"};
inline constexpr Folder GetCharge{"charge"};
inline constexpr Folder GetOpenServerActivities{"openserviceacitivity"};
inline constexpr Folder GetZhanjiang{"zhanjiang"};
inline constexpr Folder GetRankingList{"rankinglist"};
inline constexpr Folder GetStrenfthFb{"strength_fb"};
inline constexpr Folder GetRefiningExp{"refiningexp"};
inline constexpr Folder GetForeShow{"foreshow"};
inline constexpr Folder GetWorship{"worship"};
inline constexpr Folder GetShangCheng{"shangcheng"};
inline constexpr Folder GetLunHui{"lunhui"};
inline constexpr Folder GetIndicator{"indicator"};
inline constexpr Folder GetEnvelopes{"redenvelopes"};
inline constexpr Folder GetRebirthHell{"rebirth_hell"};
inline constexpr Folder GetZhenBaoGe{"zhenbaoge"};
inline constexpr Folder GetInvestment{"investment"};
inline constexpr Folder GetExperiment{"experiment"};
inline constexpr Folder GetAppraisal{"appraisal"};
// This is res/xui/scene; the tiles and small maps of scenes lie under res/scene instead.
inline constexpr Folder GetScene{"scene"};
inline constexpr Folder GetTitle{"title"};
inline constexpr Folder GetSuperGift{"supergift"};
inline constexpr Folder GetCarnival{"carnival"};
inline constexpr Folder GetSuperVip{"supervip"};
inline constexpr Folder GetBrowse{"browse"};
inline constexpr Folder GetConsign{"consign"};
inline constexpr Folder GetJingYan{"jingyan"};
inline constexpr Folder GetBag{"bag"};
inline constexpr Folder GetOffice{"office"};
inline constexpr Folder GetDailyTasks{"daily_tasks"};
inline constexpr Folder GetDragonBall{"dragon_ball"};
inline constexpr Folder GetOutOfPrint{"out_of_print"};
inline constexpr Folder GetCrossExpedition{"cross_expedition"};
inline constexpr Folder GetChiyou{"chi_you"};
inline constexpr Folder GetPrestigeResPath{"prestige"};
inline constexpr Folder GetFabao{"fabao"};
inline constexpr Folder GetZhuanSheng{"zhuansheng"};
inline constexpr Folder LeveAndDeify{"level_and_deify"};
inline constexpr Folder Horoscope{"horoscope"};
inline constexpr Folder ChargeBigGift{"charge_gift"};
inline constexpr Folder GetZsTask{"zs_task"};

// Screen images of other forms.
std::string GetRemindImg();
// Ends in a slash, so the caller appends both the image's name and its ending.
std::string GetMainuiRoot();
std::string GetFightRoot(std::string_view name);
std::string GetEquipImg(int number);
std::string GetEquipWord(int number);
// These two fall back on the icon of item 0 when there is no such picture.
std::string GetItem(int icon_id);
std::string GetHuanhuaIcon(std::string_view name);
std::string GetBuff(int icon_id);
std::string GetSkillWordIcon(int number);
std::string GetChatMark(std::string_view name);
// Padded to two digits: 5 gives 05.png and 12 gives 12.png.
std::string GetFace(int number);
std::string GetGather(int number);
// The file name is 24, the kind, and the level in two digits: kind 3 at level 7 gives 24307.png.
// Kinds and levels stay apart only while a level is below 100, as kind 1 at level 100 and kind 11
// at level 0 both give 241100.png.
std::string GetStoneRes(int kind, int level);
// Reads from res/xui/painting, and GetPainting from res/painting, so the same name means two
// different files.
std::string GetBigPainting(std::string_view name, bool is_jpg = false);
std::string GetPainting(std::string_view name, bool is_jpg = false);
std::string GetOther(std::string_view name);
// The publishing channel may replace these two.
std::string GetLogoPath();
std::string GetLoadingBgPath();

// Maps, which are cut into tiles of 512 by 512 pixels counted from 0.
std::string GetSceneMapPath(int scene_id, int column, int row);
// Takes the map's resource id, not a scene id as GetSceneMapPath does, and applies no default.
std::string GetGameSmallMapPath(int map_res_id);
std::string GetGameMapConfigPath(int map_id);

// An animation: the sheet that holds it and its name there.
struct Anim {
  std::string path;
  // Carries the folder and the id too, as in role_7_run_3, so the same action of two models has
  // two names.
  std::string name;

  // Both parts count: two directions of a one_sheet model share a path and differ in the name
  // alone.
  bool operator==(const Anim&) const = default;
};

// A folder of animated models, called like a function.
struct ModelFolder {
  // Used twice: as the folder under res and as the first part of the animation's name.
  std::string_view name;
  std::string_view prefix = {};  // These two go round the action's name.
  std::string_view suffix = {};
  bool one_sheet = false;  // All directions of an action share a sheet.

  // GetRoleAnimPath(7, "run", 3) gives the sheet res/role/7/run_3.png and the name role_7_run_3.
  // GetMountAnimPath with the same arguments gives res/mount/7/run.png and mount_7_run_3, since
  // one_sheet leaves the direction out of the file alone. `dir` is written as given, with no range
  // check.
  Anim operator()(int res_id, std::string_view action, int dir) const;
  // The wing, glove, phantom and hat sheets are asked with the role's sex too; it picks no other sheet.
  Anim operator()(int res_id, std::string_view action, int dir, int /*sex*/) const { return (*this)(res_id, action, dir); }
};

inline constexpr ModelFolder GetRoleAnimPath{.name = "role"};
inline constexpr ModelFolder GetRoleBigAnimPath{.name = "role", .prefix = "big_"};
inline constexpr ModelFolder GetWuqiAnimPath{.name = "wuqi"};
inline constexpr ModelFolder GetWuqiEffAnimPath{.name = "role", .suffix = "_eff"};
inline constexpr ModelFolder GetDouLiAnimPath{.name = "douli"};
inline constexpr ModelFolder GetDouLiBigAnimPath{.name = "douli", .prefix = "big_"};
inline constexpr ModelFolder GetPhantomAnimPath{.name = "phantom"};
inline constexpr ModelFolder GetChibangAnimPath{.name = "chibang"};
inline constexpr ModelFolder GetChibangBigAnimPath{.name = "chibang", .prefix = "big_"};
inline constexpr ModelFolder GetHandAnimPath{.name = "glove"};
inline constexpr ModelFolder GetHandBigAnimPath{.name = "glove", .prefix = "big_"};
inline constexpr ModelFolder GetPeriAnimPath{.name = "peri"};
// The folder is spelled "spirit", unlike the constant.
inline constexpr ModelFolder GetSpriteAnimPath{.name = "spirit"};
inline constexpr ModelFolder GetFaBaoAnimPath{.name = "fabao"};
inline constexpr ModelFolder GetMonsterAnimPath{.name = "monster"};
inline constexpr ModelFolder GetMountAnimPath{.name = "mount", .one_sheet = true};
// A second sheet beside the mount's own: "run" becomes runf.png, and the animation's name has the
// same f, as in mount_7_runf_3.
inline constexpr ModelFolder GetMountUpAnimPath{.name = "mount", .suffix = "f", .one_sheet = true};
inline constexpr ModelFolder GetTruckAnimPath{.name = "truck", .one_sheet = true};
inline constexpr ModelFolder GetNpcAnimPath{.name = "npc", .one_sheet = true};

// Here the sex does pick the sheet, unlike in ModelFolder: res_id 7, "stand", direction 2 and sex
// 1 give res/wuqi/7/big_1_stand_2.png. Left out, it counts as 0.
Anim GetWuqiBigAnimPath(int res_id, std::string_view action, int dir, int sex = 0);
Anim GetDecorationAnimPath(int id);
// One sheet per id: 3000 gives res/effect/3000.png and the name effect_3000. Nothing is added to
// the id here, so a directed effect's id must already include its direction.
Anim GetEffectAnimPath(int id);
Anim GetEffectUiAnimPath(int id);
Anim GetDoorAnimPath();

// Other files.
std::string GetParticleSystemPath(int id);
std::string GetAudioBgResPath(int music_id);
std::string GetAudioEffectResPath(int sound_id);
// Gives the picture that goes with a plist: res/ps/5.plist becomes res/ps/5.png.
std::string PlistToPngPath(std::string_view path);
std::string PngToPlistPath(std::string_view path);

}  // namespace tavo::ResPath
