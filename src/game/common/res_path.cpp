#include "game/common/res_path.h"

#include <fmt/format.h>

#include "base/text.h"

namespace tavo::ResPath {
namespace {

constexpr int kDefaultMapResId = 101;
constexpr int kDefaultBuffIcon = 99;

std::string OrPlaceholderIcon(std::string path) {
  // TODO(host): fall back on the icon of item 0 when the picture does not exist.
  return path;
}

Anim SheetPerDirection(std::string_view kind, int res_id, std::string_view action, int dir) {
  return {fmt::format("res/{}/{}/{}_{}.png", kind, res_id, action, dir),
          fmt::format("{}_{}_{}_{}", kind, res_id, action, dir)};
}

Anim SheetPerAction(std::string_view kind, int res_id, std::string_view action, int dir) {
  return {fmt::format("res/{}/{}/{}.png", kind, res_id, action), fmt::format("{}_{}_{}_{}", kind, res_id, action, dir)};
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

std::string GetLogoPath() {
  // TODO(platform): the channel's own logo.
  return GetLogin("game_left_title");
}

std::string GetLoadingBgPath() {
  // TODO(platform): the channel's own background.
  return "res/xui/login/loading_bg_first.jpg";
}

std::string GetSceneMapPath(int /*scene_id*/, int column, int row) {
  // TODO(config): the scene list's res_id.
  return fmt::format("res/scene/{}/front/pic{}_{}.jpg", kDefaultMapResId, column, row);
}

std::string GetGameSmallMapPath(int map_res_id) { return fmt::format("res/scene/{}/small.jpg", map_res_id); }
std::string GetGameMapConfigPath(int map_id) { return fmt::format("config/map/{}.xml", map_id); }

Anim GetRoleAnimPath(int res_id, std::string_view action, int dir) {
  return SheetPerDirection("role", res_id, action, dir);
}

Anim GetRoleBigAnimPath(int res_id, std::string_view action, int dir) {
  return SheetPerDirection("role", res_id, fmt::format("big_{}", action), dir);
}

Anim GetWuqiAnimPath(int res_id, std::string_view action, int dir) {
  return SheetPerDirection("wuqi", res_id, action, dir);
}

Anim GetWuqiEffAnimPath(int res_id, std::string_view action, int dir) {
  return SheetPerDirection("role", res_id, fmt::format("{}_eff", action), dir);
}

Anim GetDouLiAnimPath(int res_id, std::string_view action, int dir) {
  return SheetPerDirection("douli", res_id, action, dir);
}

Anim GetDouLiBigAnimPath(int res_id, std::string_view action, int dir) {
  return SheetPerDirection("douli", res_id, fmt::format("big_{}", action), dir);
}

Anim GetPhantomAnimPath(int res_id, std::string_view action, int dir) {
  return SheetPerDirection("phantom", res_id, action, dir);
}

Anim GetChibangAnimPath(int res_id, std::string_view action, int dir) {
  return SheetPerDirection("chibang", res_id, action, dir);
}

Anim GetChibangBigAnimPath(int res_id, std::string_view action, int dir) {
  return SheetPerDirection("chibang", res_id, fmt::format("big_{}", action), dir);
}

Anim GetHandAnimPath(int res_id, std::string_view action, int dir) {
  return SheetPerDirection("glove", res_id, action, dir);
}

Anim GetHandBigAnimPath(int res_id, std::string_view action, int dir) {
  return SheetPerDirection("glove", res_id, fmt::format("big_{}", action), dir);
}

Anim GetPeriAnimPath(int res_id, std::string_view action, int dir) {
  return SheetPerDirection("peri", res_id, action, dir);
}

Anim GetSpriteAnimPath(int res_id, std::string_view action, int dir) {
  return SheetPerDirection("spirit", res_id, action, dir);
}

Anim GetFaBaoAnimPath(int res_id, std::string_view action, int dir) {
  return SheetPerDirection("fabao", res_id, action, dir);
}

Anim GetMonsterAnimPath(int res_id, std::string_view action, int dir) {
  return SheetPerDirection("monster", res_id, action, dir);
}

Anim GetMountAnimPath(int res_id, std::string_view action, int dir) {
  return SheetPerAction("mount", res_id, action, dir);
}

Anim GetMountUpAnimPath(int res_id, std::string_view action, int dir) {
  return SheetPerAction("mount", res_id, fmt::format("{}f", action), dir);
}

Anim GetTruckAnimPath(int res_id, std::string_view action, int dir) {
  return SheetPerAction("truck", res_id, action, dir);
}

Anim GetNpcAnimPath(int res_id, std::string_view action, int dir) { return SheetPerAction("npc", res_id, action, dir); }

Anim GetWuqiBigAnimPath(int res_id, std::string_view action, int dir, int sex) {
  return SheetPerDirection("wuqi", res_id, fmt::format("big_{}_{}", sex, action), dir);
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
