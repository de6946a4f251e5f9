// The texts of the chat.
#pragma once

#include "protocolcommon/chat_enums.h"

namespace tavo::Language::Chat {

inline constexpr char NilContent[] = "发送的内容不能为空";
inline constexpr char DuplicateContent[] = "请不要重复发送相同的内容";
inline constexpr char Filter[] = "发送的内容含有不允许的字词";
inline constexpr char LevelLimit[] = "%d级以后才能发言";
inline constexpr char VipLimit[] = "VIP%d以后才能发言";
inline constexpr char CanNotPrivateChatNotFriend[] = "只能与好友私聊";
// By the kind of mark: a position, an item, a face.
inline constexpr const char* TipMax[] = {"", "每条消息只能发送1个坐标", "每条消息最多展示3件物品",
                                         "每条消息最多发送5个表情"};
inline constexpr char LevelDeficient[] = "%d级以后才能使用该频道";
inline constexpr char NoTeam[] = "你还没有队伍";
// The scene, x and y; it must give exactly what the position's mark shows.
inline constexpr char PosFormat[] = "%s(%d,%d)";
inline constexpr char HelpTranTips[] = "是否传送到求助者的身边？";
inline constexpr char DefaultRandomContent[] = "你好，很高兴认识你！";
inline constexpr char CreatePrivateSucess[] = "已与对方开始私聊";
inline constexpr char NotAddSelf[] = "不能添加自己";
inline constexpr char AlreadyYouFriend[] = "该玩家已在黑名单中";
inline constexpr char UserNotExist[] = "该玩家不存在";

inline constexpr char Send[] = "发送";
inline constexpr char Wait[] = "等待";
inline constexpr char PleaseInput[] = "请输入聊天内容";
inline constexpr char InPutdefTxt2[] = "对%s说：";
inline constexpr char CorrentObj[] = "请先选择私聊对象";
inline constexpr char NoChatChannel[] = "系统频道不能发言";
inline constexpr char RecordTips[] = "松开发送，上下滑动取消";
inline constexpr char RecordFail[] = "录音失败，请稍后再试";
inline constexpr char NotRecordPermissionIOS[] = "请在系统设置中允许游戏使用麦克风";
inline constexpr char RecordToShort[] = "录音时间太短";
// The window's tabs, in their order.
inline constexpr const char* TabGroup[] = {"综合", "附近", "世界", "行会", "队伍", "私聊"};
// The add panel's tabs: bag items, worn items, faces, the role's place.
inline constexpr const char* AddTabs[] = {"背包", "身上", "表情", "坐标"};
// The speaker pop-up.
inline constexpr char TransmitSmall[] = "{color;e6dfb9;小喇叭：本服玩家可见，消耗小喇叭或}{color;ffd700;%d钻石}";
inline constexpr char TransmitBig[] = "{color;e6dfb9;大喇叭：所有服务器可见，消耗大喇叭或}{color;ffd700;%d钻石}";
inline constexpr char SendByGold[] = "背包中没有小喇叭，是否花费%d钻石发送？";
inline constexpr char SendSrossByGold[] = "背包中没有大喇叭，是否花费%d钻石发送？";
// A voice line where no bubble can play it.
inline constexpr char VoiceLine[] = "[语音消息]";
inline constexpr char Back[] = "返回";
inline constexpr char Clear[] = "清屏";
inline constexpr char RecentContacts[] = "最近联系";


// The tag of a chat line in the HUD's chat strip.
inline const char* ChannelShortName(CHANNEL_TYPE channel) {
  switch (channel) {
    case CHANNEL_TYPE::PRIVATE: return "私聊";
    case CHANNEL_TYPE::NEAR: return "附近";
    case CHANNEL_TYPE::SPEAKER: return "喇叭";
    case CHANNEL_TYPE::GUILD: return "行会";
    case CHANNEL_TYPE::TEAM: return "队伍";
    case CHANNEL_TYPE::BIGTEAM: return "团队";
    case CHANNEL_TYPE::SCENE: return "场景";
    case CHANNEL_TYPE::CAMP: return "阵营";
    case CHANNEL_TYPE::WORLD: return "世界";
    case CHANNEL_TYPE::HELP: return "求助";
    case CHANNEL_TYPE::SELL: return "交易";
    case CHANNEL_TYPE::FRIEND: return "好友";
    case CHANNEL_TYPE::CROSS: return "跨服";
    default: return "系统";
  }
}

}  // namespace tavo::Language::Chat
