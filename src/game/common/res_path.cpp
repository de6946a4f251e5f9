/*
 * Turns ids and names into resource paths by filling them into fixed patterns, keeping no state
 * between calls. Screen images go through Folder or a pattern of their own, and animated models
 * through ModelFolder, which yields a sheet's path together with the animation's name. Paths are
 * returned without a look at whether the file exists, except for the item and huanhua icons, which
 * are checked against ResourceMgr. The logo and the loading background ask the channel's agent
 * first, and a scene's map tiles take their folder from the scene list.
 */
#include "game/common/res_path.h"

#include <fmt/format.h>

#include "base/lookup.h"
#include "base/text.h"
#include "config/scene_config.h"
#include "host/resource_mgr.h"
#include "manager/config_manager.h"
#include "platform/agent_adapter.h"

namespace tavo::ResPath {
namespace {

// Stands in both for a scene that the list does not have and for one listed without a res_id.
constexpr int kDefaultMapResId = 101;
constexpr int kDefaultBuffIcon = 99;

// The picture is looked up on each call, so the answer follows what ResourceMgr has at that
// moment. The placeholder itself is not looked up.
std::string OrPlaceholderIcon(std::string path) {
  return ResourceMgr::getInstance().hasPicture(path) ? std::move(path) : "res/xui/item/0.png";
}

// Takes the agent's getter as a member pointer, so that both pictures share one fallback: no agent
// and an empty answer alike give `usual`.
std::string ChannelPicture(std::string (AgentAdapter::*ask)() const, std::string usual) {
  const AgentAdapter* agent = AgentAdapter::Find();
  std::string own = agent ? (agent->*ask)() : "";
  return own.empty() ? usual : own;
}

Anim SheetPerId(std::string_view kind, int id) {
  return {fmt::format("res/{}/{}.png", kind, id), fmt::format("{}_{}", kind, id)};
}

}  // namespace

std::string Folder::operator()(std::string_view image) const { return fmt::format("res/xui/{}/{}.png", name, image); }
std::string Folder::operator()(int64_t image) const { return fmt::format("res/xui/{}/{}.png", name, image); }
std::string Folder::Atlas() const { return fmt::format("res/xui/{}.png", name); }

std::string GetRemindImg() { return GetMainui("remind_flag"); }
std::string GetMainuiRoot() { return "res/xui/mainui/"; }
std::string GetFightRoot(std::string_view name) { return fmt::format("res/xui/fight/{}", name); }
std::string GetEquipImg(int number) { return GetEquipBg(fmt::format("img_{}", number)); }
std::string GetEquipWord(int number) { return GetEquipBg(fmt::format("word_{}", number)); }
std::string GetItem(int icon_id) { return OrPlaceholderIcon(Folder{"item"}(icon_id)); }
std::string GetHuanhuaIcon(std::string_view name) { return OrPlaceholderIcon(Folder{"huanhua_icon"}(name)); }
// Only id 0 is replaced; another id without a picture keeps its own path, as there is no
// placeholder here.
std::string GetBuff(int icon_id) { return Folder{"buff"}(icon_id == 0 ? kDefaultBuffIcon : icon_id); }
std::string GetSkillWordIcon(int number) { return GetSkillIcon(fmt::format("skill_word_{}", number)); }
std::string GetChatMark(std::string_view name) { return GetChat(fmt::format("{}_mark", name)); }
std::string GetFace(int number) { return fmt::format("res/xui/face/{:02}.png", number); }
std::string GetGather(int number) { return fmt::format("res/xui/gather/gather_{}.png", number); }
std::string GetStoneRes(int kind, int level) { return fmt::format("res/xui/stone/24{}{:02}.png", kind, level); }

std::string GetBigPainting(std::string_view name, bool is_jpg) {
  return fmt::format("res/xui/painting/{}.{}", name, is_jpg ? "jpg" : "png");
}

std::string GetPainting(std::string_view name, bool is_jpg) {
  return fmt::format("res/painting/{}.{}", name, is_jpg ? "jpg" : "png");
}

std::string GetOther(std::string_view name) { return fmt::format("res/other/{}.png", name); }

std::string GetLogoPath() { return ChannelPicture(&AgentAdapter::GetLogoResName, "res/xui/login/game_left_title.png"); }

std::string GetLoadingBgPath() {
  return ChannelPicture(&AgentAdapter::GetLoadingbgName, "res/xui/login/loading_bg_first.jpg");
}

std::string GetSceneMapPath(int scene_id, int column, int row) {
  const SceneListEntry* scene = FindIn(Config(Config_scenelist), scene_id);
  const int res_id = scene ? scene->res_id.value_or(kDefaultMapResId) : kDefaultMapResId;
  return fmt::format("res/scene/{}/front/pic{}_{}.jpg", res_id, column, row);
}

std::string GetGameSmallMapPath(int map_res_id) { return fmt::format("res/scene/{}/small.jpg", map_res_id); }
std::string GetGameMapConfigPath(int map_id) { return fmt::format("config/map/{}.xml", map_id); }

Anim ModelFolder::operator()(int res_id, std::string_view action, int dir) const {
  // The pose is built once for both results: the sheet's file may leave the direction out, while
  // the animation's name always has it.
  const std::string pose = fmt::format("{}{}{}", prefix, action, suffix);
  const std::string directed = fmt::format("{}_{}", pose, dir);
  return {fmt::format("res/{}/{}/{}.png", name, res_id, one_sheet ? pose : directed),
          fmt::format("{}_{}_{}", name, res_id, directed)};
}

Anim GetWuqiBigAnimPath(int res_id, std::string_view action, int dir, int sex) {
  // The sex becomes part of the action, so it lands in both the file and the animation's name:
  // big_1_stand for sex 1 and "stand".
  return GetWuqiAnimPath(res_id, fmt::format("big_{}_{}", sex, action), dir);
}

Anim GetDecorationAnimPath(int id) { return SheetPerId("decoration", id); }
Anim GetEffectAnimPath(int id) { return SheetPerId("effect", id); }
Anim GetEffectUiAnimPath(int id) { return SheetPerId("effect_ui", id); }
Anim GetDoorAnimPath() { return {"res/door/door.png", "door"}; }

std::string GetParticleSystemPath(int id) { return fmt::format("res/ps/{}.plist", id); }
std::string GetAudioBgResPath(int music_id) { return fmt::format("res/audio/background/{}.mp3", music_id); }
std::string GetAudioEffectResPath(int sound_id) { return fmt::format("res/audio/effect/{}.mp3", sound_id); }
std::string PlistToPngPath(std::string_view path) { return ReplaceAll(path, ".plist", ".png"); }
std::string PngToPlistPath(std::string_view path) { return ReplaceAll(path, ".png", ".plist"); }

}  // namespace tavo::ResPath
