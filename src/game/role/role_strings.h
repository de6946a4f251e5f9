// The texts of the main role's feature.
#pragma once

#include <string_view>

#include "protocolcommon/attribute_type.h"
#include "protocolcommon/obj_attr.h"

namespace tavo::Language::Role {

// "" for a code that has no name.
std::string_view BuffAttrName(GAME_ATTRIBUTE_TYPE type);
// The name of the range whose minimum has that code.
std::string_view BuffAttrRangeName(GAME_ATTRIBUTE_TYPE minimum);

// The name of a main-role attribute in the role window; "" for one it does not list.
std::string_view AttrNameList(OBJ_ATTR key);

inline constexpr char NoGuild[] = "暂无行会";
inline constexpr char ClearPk[] = "清洗PK值";
inline constexpr char ReNameConfirm[] = "确定将角色名改为\"%s\"吗？";
inline constexpr char TraceTxt[] = "请输入要寻找的角色名";
inline constexpr char ReNameFail[] = "改名失败，该名字已被使用";
inline constexpr char TraceOffline[] = "%s当前不在线";
inline constexpr char TraceWhere[] = "%s位于%s(%s,%s)";
inline constexpr char AvatarUploading[] = "头像上传中，请稍候";
inline constexpr char AvatarUploadFail[] = "头像上传失败，请稍后再试";
inline constexpr char AvatarUploadSucc[] = "头像上传成功";
inline constexpr char TraceConfirm[] = "确定寻找角色\"%s\"的位置吗？";

inline constexpr char HadActive[] = "已激活";
inline constexpr char NotActive[] = "未激活";

inline constexpr char ReplaceEquipTip1[] = "背包中没有可替换的装备";

inline constexpr char RolePkTitle[] = "PK值说明";
inline constexpr char RolePkContent[] =
    "击杀其他玩家会增加PK值，PK值越高名字越红。\n红名玩家被击杀时有几率掉落身上的装备。\nPK值会随在线时间慢慢减少，也可"
    "使用清洗道具立即降低。";

}  // namespace tavo::Language::Role
