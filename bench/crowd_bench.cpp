// The crowd: 200 roles with weapons and wings, 300 monsters and 200 drops, moving and fighting in the real client.
#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "base/random.h"
#include "bench/figure.h"
#include "engine/director.h"
#include "game/common/events/setting_event_type.h"
#include "game/common/setting_type.h"
#include "tests/support/scene_objects.h"
#include "tools/drive/driver.h"

extern "C" int __real_SDL_RenderCopy(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);

namespace tavo::bench {
namespace {

using enum OBJ_ATTR;

// One quad as the engine handed it to SDL.
struct Blit {
  SDL_Renderer* renderer;
  SDL_Texture* texture;
  SDL_Rect from, to;
  SDL_Color color;
  SDL_BlendMode blend;
};
std::vector<Blit>* recorded_blits = nullptr;

void DrawBare(const std::vector<Blit>& blits) {
  SDL_Renderer* renderer = blits.front().renderer;
  SDL_RenderClear(renderer);
  for (const Blit& blit : blits) {
    SDL_SetTextureColorMod(blit.texture, blit.color.r, blit.color.g, blit.color.b);
    SDL_SetTextureAlphaMod(blit.texture, blit.color.a);
    SDL_SetTextureBlendMode(blit.texture, blit.blend);
    __real_SDL_RenderCopy(renderer, blit.texture, &blit.from, &blit.to);
  }
  SDL_RenderPresent(renderer);
}

class Crowd {
 public:
  Crowd() {
    driver_.Boot();
    driver_.Login("bench");
    driver_.Gm("@teleport 1 56 45");
    GlobalEventSystem().Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::SHIELD_MONSTER_NAME, true);
  }

  // Adds that many crowds, all on the screen.
  void Grow(int crowds) {
    for (int i = 0; i < 200 * crowds; ++i) {
      auto vo = VoNearMe<RoleVo>(Anywhere());
      vo->attr.Merge({{ENTITY_MODEL_ID, 10.0 * (1 + i % 3) + i % 2},
                      {ACTOR_WEAPON_APPEARANCE, 10.0 * (1 + i % 3)},
                      {ACTOR_WING_APPEARANCE, 1}});
      fighters_.push_back(Scene::Instance().CreateObj<Role>(std::move(vo)));  // Past the cap on shown roles.
      AddDropNearMe(Anywhere());
    }
    for (int i = 0; i < 300 * crowds; ++i) fighters_.push_back(&AddMonsterNearMe(Anywhere(), 1 + i % 4));
    for (int i = 0; i < 300; ++i) Frame();  // Every sheet is loaded by then.
  }

  // Each fighter steps or strikes, and is hit, twice a second.
  void Frame() {
    for (size_t i = frame_++ % kFramesPerAction; i < fighters_.size(); i += kFramesPerAction) {
      Character& fighter = *fighters_[i];
      if (Random::Int(0, 2) == 0) {
        fighter.DoAttack();
      } else {
        const Tile here = fighter.GetLogicPos();
        fighter.DoMove(here +
                       GameMath::DirOffset(GameMath::GetDirectionNumber(Me().GetLogicPos() + Anywhere() - here)));
      }
      fighter.SetHp(Random::Int(1, 100));
    }
    driver_.Frame();
  }

  // The seconds of a frame, over whole turns of the fighters: a single frame moves a thirtieth of them, and which
  // thirtieth it is, and whether they strike or step, would make one batch of frames cheaper than the next.
  double SecondsPerFrame() {
    return SecondsPerCall([&] {
             for (size_t i = 0; i < kFramesPerAction; ++i) Frame();
           }) /
           kFramesPerAction;
  }

 private:
  static constexpr size_t kFramesPerAction = 30;

  static Tile Anywhere() { return {Random::Int(-14, 14), Random::Int(-11, 11)}; }

  Driver driver_;
  std::vector<Character*> fighters_;
  size_t frame_ = 0;
};

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

FIGURE(crowd_update_ms, "ms") {
  Crowd crowd;
  crowd.Grow(1);
  return 1000 * crowd.SecondsPerFrame();
}

FIGURE(crowd_growth, "x") {
  Crowd crowd;
  crowd.Grow(1);
  const double one = crowd.SecondsPerFrame();
  crowd.Grow(9);
  return crowd.SecondsPerFrame() / one;
}

// Logic and drawing, over that same frame's quads drawn again by bare SDL calls. The median of two seconds of frames.
FIGURE(crowd_draw_ratio, "x") {
  Crowd crowd;
  crowd.Grow(1);
  std::vector<Blit> blits;
  std::vector<double> ratios;
  for (int i = 0; i < 120; ++i) {
    blits.clear();
    recorded_blits = &blits;
    const double whole = SecondsOf([&] {
      crowd.Frame();
      Director::getInstance().draw();
    });
    recorded_blits = nullptr;
    ratios.push_back(whole / SecondsOf([&] { DrawBare(blits); }));
  }
  std::ranges::sort(ratios);
  return ratios[ratios.size() / 2];
}

}  // namespace tavo::bench

// The linker sends the engine's calls here; see CMakeLists.txt.
extern "C" int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from,
                                     const SDL_Rect* to) {
  if (auto* blits = tavo::bench::recorded_blits; blits && from && to) {
    auto& blit = blits->emplace_back(tavo::bench::Blit{renderer, texture, *from, *to});
    SDL_GetTextureColorMod(texture, &blit.color.r, &blit.color.g, &blit.color.b);
    SDL_GetTextureAlphaMod(texture, &blit.color.a);
    SDL_GetTextureBlendMode(texture, &blit.blend);
  }
  return __real_SDL_RenderCopy(renderer, texture, from, to);
}
