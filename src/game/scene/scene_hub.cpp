/*
 * Holds the lists through which features plug into the scene, and the functions that call their
 * entries. Each list is a static inside its accessor, so it is built on first use and is ready
 * whenever a feature adds an entry. What a callback returns to ForEach steers the walk: false goes
 * on to the next entry, true stops. An empty list gives a neutral result, such as null, false or
 * 0.
 */
#include "game/scene/scene_hub.h"

namespace tavo::SceneHub {
namespace {

// Every entry of the list, in order.
template <class List, class... Args>
void CallAll(const List& list, Args... args) {
  list.ForEach([&](int, const auto& function) {
    function(args...);
    return false;
  });
}

}  // namespace

HubList<int, void(Monster&)>& CorpseDrawers() {
  static HubList<int, void(Monster&)> list;
  return list;
}

void DrawCorpse(Monster& corpse) {
  // Stops after the first entry, so two features do not draw over the same corpse.
  CorpseDrawers().ForEach([&](int, const auto& draw) {
    draw(corpse);
    return true;
  });
}

HubList<int, void()>& ClearListeners() {
  static HubList<int, void()> list;
  return list;
}

void OnClear() { CallAll(ClearListeners()); }

HubList<int, void(int, int, int)>& PetSteps() {
  static HubList<int, void(int, int, int)> list;
  return list;
}

void PetStep(int x, int y, int dir) { CallAll(PetSteps(), x, y, dir); }

HubList<int, void(ObjId)>& PetPickUps() {
  static HubList<int, void(ObjId)> list;
  return list;
}

void PetPickUp(ObjId drop) { CallAll(PetPickUps(), drop); }

HubList<int, std::optional<int>(int)>& BossFightsLeft() {
  static HubList<int, std::optional<int>(int)> list;
  return list;
}

std::optional<int> BossFightsLeftIn(int scene_id) { return BossFightsLeft().FirstAnswer(scene_id); }

HubList<int, const RoleVo*(int)>& Statues() {
  static HubList<int, const RoleVo*(int)> list;
  return list;
}

const RoleVo* StatueOf(int npc_id) {
  const RoleVo* role = nullptr;
  // The assignment doubles as the test: a null answer lets the walk go on, and a walk without an
  // answer leaves role null.
  Statues().ForEach([&](int, const auto& of) { return (role = of(npc_id)) != nullptr; });
  return role;
}

HubList<int, bool(const std::string&)>& GuildAllies() {
  static HubList<int, bool(const std::string&)> list;
  return list;
}

bool IsGuildAlly(const std::string& guild_name) {
  bool ally = false;
  // Stops at the first true, so a later entry's false cannot overwrite it.
  GuildAllies().ForEach([&](int, const auto& of) { return ally = of(guild_name); });
  return ally;
}

HubList<int, std::optional<int>(int, std::optional<uint32_t>)>& TitleEffects() {
  static HubList<int, std::optional<int>(int, std::optional<uint32_t>)> list;
  return list;
}

int TitleEffect(int title_id, std::optional<uint32_t> role_id) {
  return TitleEffects().FirstAnswer(title_id, role_id).value_or(0);
}

HubList<int, bool(int)>& SpriteTitles() {
  static HubList<int, bool(int)> list;
  return list;
}

bool IsSpriteTitle(int title_id) {
  bool sprite = false;
  SpriteTitles().ForEach([&](int, const auto& of) { return sprite = of(title_id); });
  return sprite;
}

HubList<int, MapLoader>& MapLoaders() {
  static HubList<int, MapLoader> list;
  return list;
}

void LoadMap(int scene_id, std::function<void(int)> done) {
  bool taken = false;
  MapLoaders().ForEach([&](int, const auto& load) {
    // done may be moved because the walk stops here, and no second entry receives the emptied
    // function.
    load(scene_id, std::move(done));
    return taken = true;
  });
  // Without a loader, done runs before LoadMap returns, so the caller must be ready for it by
  // then.
  if (!taken && done) done(scene_id);
}

HubList<int, bool()>& CampColouredNames() {
  static HubList<int, bool()> list;
  return list;
}

bool NamesInCampColours() {
  bool coloured = false;
  CampColouredNames().ForEach([&](int, const auto& of) { return coloured = of(); });
  return coloured;
}

}  // namespace tavo::SceneHub
