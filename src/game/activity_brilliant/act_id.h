// The numbers of the operational activities, which the server gives them and the client must match. A number that is
// no value here gets no request. Numbers above 199 are cross-server activities. docs/activities.md lists them.
#pragma once

#include <array>
#include <optional>

namespace tavo {

enum class ACT_ID : int {
  BSJD = 1,
  BSJJ = 2,
  LC = 3,
  CBG = 4,
  CBJJ = 5,
  CJXB = 6,
  CQZF = 7,
  DJJJ = 8,
  CZFL = 9,
  CZGIFT = 11,
  CZLB = 12,
  LJ = 13,
  CFCZ = 14,
  BZ = 15,
  CZLC = 16,
  CZRANK = 17,
  CZZF = 18,
  DBFL = 19,
  DH = 20,
  DHHL = 21,
  DL = 22,
  DLJS = 23,
  FHB = 24,
  LKGIFT = 25,
  GG = 26,
  XFZP = 27,
  QMXF = 28,
  XFHK = 29,
  GMHD = 30,
  LXCZ2 = 32,
  GOLDZP = 33,
  EGG = 34,
  DEGREE = 35,
  BOSS = 36,
  GMSHOP = 37,
  GZP = 38,
  HDBP = 39,
  HZJJ = 40,
  JBJJ = 41,
  LXCZ = 42,
  FD = 43,
  THLB = 44,
  LKDRAW = 45,
  DRAWFL = 46,
  DBCZ = 47,
  THGIFT = 48,
  ACT_49 = 49,
  JDBS = 51,
  XFGIFTFT = 52,
  JQSY = 53,
  CZZP = 54,
  JQPD = 55,
  MSGIFT = 56,
  XYC = 57,
  JR = 58,
  LCFL = 59,
  LQSC = 60,
  LXFL = 61,
  LZMB = 62,
  QG = 63,
  TTT = 64,
  JPDH = 65,
  QMDJQ = 66,
  QMQG = 67,
  JBXG = 68,
  HHDL = 69,
  RXJJ = 70,
  SCFL = 71,
  LCFD = 72,
  CSFS = 73,
  SHIZ = 74,
  SHJJ = 75,
  SHOP = 76,
  SLLB = 77,
  SVZP = 78,
  SZ = 79,
  SZGIFT = 80,
  SZHK = 81,
  TJ = 82,
  TJGIFT = 83,
  TJHK = 84,
  TSMB = 85,
  XB = 86,
  XF = 87,
  XFGIFT = 88,
  XFJL = 89,
  XFZF = 90,
  XSCZ = 91,
  XSZG = 92,
  XYFP = 93,
  YBFS = 94,
  YQ = 95,
  YSJD = 96,
  ZBG = 97,
  ZCJJ = 98,
  ZGHD = 99,
  ZLJJ = 100,
  ZP = 101,
  ZPHL = 102,
  ACT_103 = 103,
  ACT_104 = 104,
  ACT_105 = 105,
  ACT_106 = 106,
  ACT_107 = 107,
  // Numbers of ours, for the activities whose pages and reminders the server numbers nowhere.
  HHLC = 108,    // multi-day cumulative charge
  HHLC2 = 109,   // its second form
  KHHD = 110,    // the holiday hand-in
  GOLDTT = 111,  // the gold turntable
  BAOSHI = 112,  // crystal tiers
  // The link and showcase pages, which the server numbers by the client's table alone.
  WCZB = 113,       // the king-city contest's showcase
  EXPLORE = 114,    // the treasure-hunt link
  FASHION = 115,    // the fashion link
  QMBOSS = 116,     // the server-wide boss link
  DOUBLEEXP = 117,  // double experience
  QMCL = 118,       // a server-wide event, reached by teleport
  QMYB = 119,       // another
  HDGG = 120,       // the notice record
  XFRY = 200,
  XYZP = 201,
  YBZP = 202,
};

inline constexpr std::array kAllActIds{
    ACT_ID::BSJD,     ACT_ID::BSJJ,    ACT_ID::LC,      ACT_ID::CBG,     ACT_ID::CBJJ,    ACT_ID::CJXB,
    ACT_ID::CQZF,     ACT_ID::DJJJ,    ACT_ID::CZFL,    ACT_ID::CZGIFT,  ACT_ID::CZLB,    ACT_ID::LJ,
    ACT_ID::CFCZ,     ACT_ID::BZ,      ACT_ID::CZLC,    ACT_ID::CZRANK,  ACT_ID::CZZF,    ACT_ID::DBFL,
    ACT_ID::DH,       ACT_ID::DHHL,    ACT_ID::DL,      ACT_ID::DLJS,    ACT_ID::FHB,     ACT_ID::LKGIFT,
    ACT_ID::GG,       ACT_ID::XFZP,    ACT_ID::QMXF,    ACT_ID::XFHK,    ACT_ID::GMHD,    ACT_ID::LXCZ2,
    ACT_ID::GOLDZP,   ACT_ID::EGG,     ACT_ID::DEGREE,  ACT_ID::BOSS,    ACT_ID::GMSHOP,  ACT_ID::GZP,
    ACT_ID::HDBP,     ACT_ID::HZJJ,    ACT_ID::JBJJ,    ACT_ID::LXCZ,    ACT_ID::FD,      ACT_ID::THLB,
    ACT_ID::LKDRAW,   ACT_ID::DRAWFL,  ACT_ID::DBCZ,    ACT_ID::THGIFT,  ACT_ID::ACT_49,  ACT_ID::JDBS,
    ACT_ID::XFGIFTFT, ACT_ID::JQSY,    ACT_ID::CZZP,    ACT_ID::JQPD,    ACT_ID::MSGIFT,  ACT_ID::XYC,
    ACT_ID::JR,       ACT_ID::LCFL,    ACT_ID::LQSC,    ACT_ID::LXFL,    ACT_ID::LZMB,    ACT_ID::QG,
    ACT_ID::TTT,      ACT_ID::JPDH,    ACT_ID::QMDJQ,   ACT_ID::QMQG,    ACT_ID::JBXG,    ACT_ID::HHDL,
    ACT_ID::RXJJ,     ACT_ID::SCFL,    ACT_ID::LCFD,    ACT_ID::CSFS,    ACT_ID::SHIZ,    ACT_ID::SHJJ,
    ACT_ID::SHOP,     ACT_ID::SLLB,    ACT_ID::SVZP,    ACT_ID::SZ,      ACT_ID::SZGIFT,  ACT_ID::SZHK,
    ACT_ID::TJ,       ACT_ID::TJGIFT,  ACT_ID::TJHK,    ACT_ID::TSMB,    ACT_ID::XB,      ACT_ID::XF,
    ACT_ID::XFGIFT,   ACT_ID::XFJL,    ACT_ID::XFZF,    ACT_ID::XSCZ,    ACT_ID::XSZG,    ACT_ID::XYFP,
    ACT_ID::YBFS,     ACT_ID::YQ,      ACT_ID::YSJD,    ACT_ID::ZBG,     ACT_ID::ZCJJ,    ACT_ID::ZGHD,
    ACT_ID::ZLJJ,     ACT_ID::ZP,      ACT_ID::ZPHL,    ACT_ID::ACT_103, ACT_ID::ACT_104, ACT_ID::ACT_105,
    ACT_ID::ACT_106,  ACT_ID::ACT_107, ACT_ID::HHLC,    ACT_ID::HHLC2,   ACT_ID::KHHD,    ACT_ID::GOLDTT,
    ACT_ID::BAOSHI,   ACT_ID::WCZB,    ACT_ID::EXPLORE, ACT_ID::FASHION, ACT_ID::QMBOSS,  ACT_ID::DOUBLEEXP,
    ACT_ID::QMCL,     ACT_ID::QMYB,    ACT_ID::HDGG,    ACT_ID::XFRY,    ACT_ID::XYZP,    ACT_ID::YBZP,
};

// None for a number that names no activity.
std::optional<ACT_ID> ToActId(int act_id);
inline constexpr int ActNum(ACT_ID act_id) { return static_cast<int>(act_id); }
inline constexpr bool IsCrossServerAct(int act_id) { return act_id > 199; }

}  // namespace tavo
