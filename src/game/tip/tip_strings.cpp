/*
 * Turns a tip button's handle into the title printed on the button. It is a plain lookup that
 * keeps no state, so windows outside the item tip can use it for the same action.
 */
#include "game/tip/tip_strings.h"

#include "game/common/tip_def.h"

namespace tavo::Language::Tip {

const char* ButtonLabel(TipHandle handle) {
  using enum TipHandle;
  // There is no default case, which lets a compiler warn when a new handle has no title here.
  switch (handle) {
    case HANDLE_USE: return "使用";
    case HANDLE_EQUIP: return "穿戴";
    case HANDLE_TAKEOFF: return "卸下";
    case HANDLE_INPUT: return "放入";
    case HANDLE_TAKEOUT: return "取出";
    case HANDLE_DISCARD: return "丢弃";
    case HANDLE_DESTROY: return "销毁";
    case HANDLE_SPLIT: return "拆分";
    case HANDLE_INLAY: return "镶嵌";
    case HANDLE_ONEKEY_SYNTHETIC: return "一键合成";
    case HANDLE_STRENGTHEN: return "强化";
    case HANDLE_XUELIAN: return "血炼";
    case HANDLE_REPLACE: return "替换";
    case HANDLE_EXCHANGE: return "兑换";
    case HANDLE_BUY: return "购买";
    case HANDLE_SHOW: return "展示";
    case HANDLE_ZHURU: return "注入";
    case HANDLE_FIND_PATH: return "寻路";
    case HANDLE_DECOMPOSE: return "分解";
    case HANDLE_HUANHUA: return "幻化";
    case HANDLE_NOT_HUANHUA: return "取消幻化";
    case HANDLE_COLLECT: return "收藏";
    // The two upgrade handles need distinct titles: this one speaks of raising the order, the next
    // of raising the level.
    case HANDLE_UPGRADE: return "升阶";
    case HANDLE_UPGRADE2: return "升级";
    case HANDLE_GET: return "获取";
    case HANDLE_ADD: return "增幅";
    case HANDLE_SIGNET: return "刻印";
    case HANDLE_MAGIC: return "附魔";
    case HANDLE_ADVANCED: return "进阶";
    case HANDLE_GANGWEN: return "钢纹";
    case HANDLE_ZHUHUN: return "注魂";
    case HANDLE_XINFA: return "心法";
    case HANDLE_SPRITE: return "戒灵";
    case HANDLE_SYNTHETIC: return "合成";
    case HANDLE_ACTIVATION: return "激活";
    case HANDLE_HUISHOU: return "回收";
    case HANDLE_QUICK_USE: return "快速使用";
    case HANDLE_CANCEL_USE: return "停止使用";
    case HANDLE_ONEKEY_USE: return "全部使用";
  }
  // Reached by a value without a case. The caller gets an empty string, never null, and as with
  // the titles it is a literal that need not be freed.
  return "";
}

}  // namespace tavo::Language::Tip
