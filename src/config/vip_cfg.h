// The VIP grades, their privileges and day gifts, and the chain of VIP boss chapters; the noble VIP grades, their
// privilege cards, the noble investments and the king road.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

// --- VIP

struct VipDaysGift {
  std::vector<Award> awards;
  std::vector<Consume> consumes;  // The first is the price.
  void Fields(TableReader& r) { r.Opt("awards", awards).Opt("consumes", consumes); }
};

struct VipGradeRow {
  int vip = 0;              // the grade
  int64_t needYuanBao = 0;  // the charged gold that the grade needs, counted from the start
  std::vector<Award> reward;
  int headtitleItemId = 0;  // the title item of the grade; 0 for none
  VipDaysGift daysGift;
  int bagAddGrid = 0;
  std::vector<TypedAttr> attrcalc;  // what the grade's buff gives
  int expFbAddCount = 0;            // further runs a day of the experience dungeon
  void Fields(TableReader& r) {
    r.Opt("expFbAddCount", expFbAddCount);
    r("vip", vip)("needYuanBao", needYuanBao)
        .Opt("reward", reward)
        .Opt("headtitleItemId", headtitleItemId)
        .Opt("daysGift", daysGift)
        .Opt("bagAddGrid", bagAddGrid)
        .Opt("attrcalc", attrcalc);
  }
};

struct VipConfigTable {
  std::vector<VipGradeRow> VipGrade;  // Row L − 1 is grade L.
  void Fields(TableReader& r) { r("VipGrade", VipGrade); }
};
inline constexpr ServerTable<VipConfigTable> VipConfig{"vip/VipConfig"};

struct VipPrivilegeRow {
  std::string desc;  // rich text
  int barscount = 0;
  int attack = 0;
  void Fields(TableReader& r) { r.Opt("desc", desc).Opt("barscount", barscount).Opt("attack", attack); }
};
inline constexpr ServerTable<std::vector<VipPrivilegeRow>> VipPrivilegesCfg{"vip/VipPrivilegesCfg"};

struct VipChapterRow {
  struct Boss {
    int monId = 0;
    std::optional<int> liveTime;  // seconds in the boss's dungeon
    void Fields(TableReader& r) { r.Opt("monId", monId).Opt("liveTime", liveTime); }
  };
  Boss boss;
  int64_t power = 0;  // the recommended fight power
  std::vector<Award> show;
  int fbId = 0;
  int sceneid = 0;
  void Fields(TableReader& r) {
    r.Opt("boss", boss).Opt("power", power).Opt("show", show).Opt("fbId", fbId).Opt("sceneid", sceneid);
  }
};

struct VipChapterTable {
  std::vector<VipChapterRow> Chapters;  // Row n − 1 is chapter n.
  int consumeCharm = 100;               // the challenge points that one further challenge needs
  int show_id = 0;
  void Fields(TableReader& r) { r("Chapters", Chapters).Opt("consumeCharm", consumeCharm).Opt("show_id", show_id); }
};
inline constexpr ServerTable<VipChapterTable> VipChapterConfig{"vip/VipChapterConfig"};

// --- Noble VIP

// The noble level sits in the upper 16 bits of ACTOR_CUTTING_LEVEL; the lower ones belong to another feature.
inline int NobleLevelOf(int64_t cutting_level) { return static_cast<int>((cutting_level >> 16) & 0xFFFF); }

struct SVipGradeRow {
  struct BuyGift {
    std::vector<Consume> consume;  // The first is the price.
    std::vector<Award> award;
    void Fields(TableReader& r) { r.Opt("consume", consume).Opt("award", award); }
  };
  int vip = 0;
  int64_t needYuanBao = 0;  // noble points, in gold
  std::vector<Award> reward;
  BuyGift buyGift;
  int64_t SceneNeedYB = 0;  // what entering the noble map costs
  void Fields(TableReader& r) {
    r("vip", vip)("needYuanBao", needYuanBao)
        .Opt("reward", reward)
        .Opt("buyGift", buyGift)
        .Opt("SceneNeedYB", SceneNeedYB);
  }
};

struct SVipConfigTable {
  std::vector<SVipGradeRow> SVipGrade;  // Row g − 1 is grade g.
  void Fields(TableReader& r) { r("SVipGrade", SVipGrade); }
};
inline constexpr ServerTable<SVipConfigTable> SVipConfig{"vip/SVipConfig"};

// A privilege of a noble grade: its kind (1 to 9) and its values.
struct SVipPrivilege {
  int id = 0;
  std::vector<int64_t> val;
  void Fields(TableReader& r) { r("id", id).Opt("val", val); }
};
// Row g − 1 is grade g.
inline constexpr ServerTable<std::vector<std::vector<SVipPrivilege>>> SVipPrivilegesCfg{"vip/SVipPrivilegesCfg"};

struct NobleInvestmentRow {
  struct OpenLimit {
    int openday = 0;
    int combinday = 0;
    int combincount = 0;
    int level = 0;
    int circle = 0;
    void Fields(TableReader& r) {
      r.Opt("openday", openday)
          .Opt("combinday", combinday)
          .Opt("combincount", combincount)
          .Opt("level", level)
          .Opt("circle", circle);
    }
  };
  struct Mail {
    std::vector<Award> awards;
    void Fields(TableReader& r) { r.Opt("awards", awards); }
  };
  OpenLimit openlimit;
  int inv_name = 1;       // the number of the name picture
  int64_t ratio = 0;      // the return figure
  int awardDayCount = 0;  // the days that it pays
  double rmb = 0;         // the price in money units
  std::vector<Award> daysAwards;
  int effectId = 0;
  Mail mail;
  void Fields(TableReader& r) {
    r.Opt("openlimit", openlimit)
        .Opt("inv_name", inv_name)
        .Opt("ratio", ratio)
        .Opt("awardDayCount", awardDayCount)
        .Opt("rmb", rmb)
        .Opt("daysAwards", daysAwards)
        .Opt("effectId", effectId)
        .Opt("mail", mail);
  }
};
// By investment index.
inline constexpr ServerTable<std::map<int, NobleInvestmentRow>> NobleInvestmentsCfg{"vip/NobleInvestmentsCfg"};

struct KingRoadTable {
  struct Upgrade {
    std::optional<int64_t> lvexp;  // the experience from the level before to this one
    std::vector<Award> awards;
    std::optional<int> effect_id;
    std::vector<Award> dayAwards;  // the forever part's daily gift, on the first row
    void Fields(TableReader& r) {
      r.Opt("lvexp", lvexp).Opt("awards", awards).Opt("effect_id", effect_id).Opt("dayAwards", dayAwards);
    }
  };
  struct ExchangeYb {
    int maxTms = 0;
    std::vector<Consume> consumes;
    std::vector<Award> awards;
    void Fields(TableReader& r) { r.Opt("maxTms", maxTms).Opt("consumes", consumes).Opt("awards", awards); }
  };
  struct ExchangeExp {
    Consume consume;
    std::optional<int64_t> exp;
    int cardtype = 0;
    std::optional<double> zk;  // the discount factor, such as 0.8
    void Fields(TableReader& r) { r.Opt("consume", consume).Opt("exp", exp).Opt("cardtype", cardtype).Opt("zk", zk); }
  };
  struct Forever {
    std::optional<int> loginDays;
    double rmb = 0;
    std::vector<Upgrade> upgrade;        // Row L − 1 is level L.
    std::vector<ExchangeYb> exchangeYb;  // Row L − 1 is level L.
    ExchangeExp exchangeExp;
    void Fields(TableReader& r) {
      r.Opt("loginDays", loginDays)
          .Opt("rmb", rmb)
          .Opt("upgrade", upgrade)
          .Opt("exchangeYb", exchangeYb)
          .Opt("exchangeExp", exchangeExp);
    }
  };
  struct LimitTime {
    std::vector<Award> dayAwards;
    void Fields(TableReader& r) { r.Opt("dayAwards", dayAwards); }
  };
  LimitTime limittime;
  Forever forever;
  void Fields(TableReader& r) { r.Opt("limittime", limittime).Opt("forever", forever); }
};
inline constexpr ServerTable<KingRoadTable> KingRoadCfg{"vip/KingRoadCfg"};

}  // namespace tavo
