// The numbers of the task system. They must equal the game server's.
#pragma once

namespace tavo {

namespace TaskType {
enum : int { Main = 0, Side = 1, Daily = 2 };
}

namespace TaskTargetType {
enum : int { KillMonster = 0, Collect = 1, UpLevel = 2 };
}

enum class TaskErrorCode { Succ = 0, NoSuchTask, NotComplete, BagFull };

// What only the client can see happen.
enum class CLIENT_TRIGGER_EVENT { ONE_KEY_EQUIP = 1 };

enum class TianShuOprate { TakeReward = 1, Enter = 2, BuyTime = 3 };

enum class EMONEYTYPE { BindCoin = 0, Coin = 1, BindGold = 2, Gold = 3 };

enum class NPC_DIALOG_TYPE {
  // These show the special dialog, as does every number that is not listed.
  Common = 0,
  ZBT_NPCDLG = 1,  // An escort is handed in.
  SSG_NPCDLG = 2,
  TFF_MNPCAWARDDLG = 3,
  HHJD_NPCDLG = 4,
  WingEquipMapNpcDlg = 5,
  WLZB_NPCDLG = 6,
  ZYZ_NpcDlg = 7,

  // Shows nothing.
  WorshiNpcDlg = 19,

  // These open the window of a feature.
  MYSD_NPCDLG = 20,
  CLFB_NPCDLG,
  DRFB_NPCDLG,
  CHIYOU_NPCDLG,
  XYCM_NPCDLG,
  TiShuTaskNpcDlg,
  HuiShouYuanDlg,
  ChuangKuGuanLiYuanDlg,
  ShiLianDlg,
  WaKuangDlg,
  DiXiaGongDianDlg,
  HuiYuanBossDlg,
  LongHuangMiJingDlg,
  ZhuanShengBossDlg,
  XingHunShenDianCDlg,
  MoYuShengDianDlg,
  ShenWeiMiJingDlg,
  ReXueBaZheDlg,
  MayaShenDianDlg,
  HuangJingBossDlg,
  FengShenXianJingDlg,
  LunHuiShengYuDlg,
  MoFaJieJieDlg,
  LuckyBossDlg,
};

}  // namespace tavo
