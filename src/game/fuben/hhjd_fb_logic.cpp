/*
 * Runs the client side of a two-scene team dungeon: barriers, talking monsters, the reward panel
 * and the countdown out of the second scene. Constructing the logic hands FubenCtrl a watch, which
 * listens for scene loading, team changes and the finish event, and is let go when a scene outside
 * the dungeon loads. Update polls the stage from FubenData; a new stage frees tiles, removes
 * decorations and sends the main role on. A barrier exists twice, as blocked tiles in the map and
 * as decorations in the scene config, and both are judged by comparing the area number with the
 * stage.
 */
#include "game/fuben/hhjd_fb_logic.h"

#include <limits>

#include "base/format.h"
#include "base/lookup.h"
#include "base/text.h"
#include "base/timer_quest.h"
#include "config/fuben_cfg.h"
#include "config/scene_config.h"
#include "core/game_map_helper.h"
#include "core/render_unit.h"
#include "engine/map/game_map.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/hud_panels.h"
#include "game/common/hud_team.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_strings.h"
#include "game/item/base_cell.h"
#include "game/role/role_data.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"

namespace tavo {
namespace {

constexpr double kSpeechSeconds = 4;
constexpr int kBarrierDecoration = 1;

const TeamFubenRow& FirstScene() { return Config(ZuDuiFuBenCfg).hhjd; }
const HhjdSecondTable& SecondScene() { return Config(GuildForbiddenAreaNpcCfg); }

bool IsHhjd(int fuben_id) { return fuben_id == FirstScene().fubenId || fuben_id == SecondScene().FbId; }

// What a team of this size will win, at the top of the HUD.
class AwardShow {
 public:
  explicit AwardShow(int members) {
    const Size screen = HandleRenderUnit().GetSize();
    layout_ = HudPanels::LayerOf(HudPanels::Place::CenterTop)
                  ->addChild(XUI::CreateLayout({screen.width / 2, screen.height - 100}), 100);
    layout_->setName("layout_AwardShow");
    layout_->addChild(XUI::CreateImageView({}, ResPath::GetMainui("scene_tip_bg")));
    AddText({0, 45}, TextHAlignment::Left, Format(Language::Fuben::OnlineTeam, members, FirstScene().MaxPlayer), 25);
    AddText({0, 20}, TextHAlignment::Left, Language::Fuben::RewadDisplay, 25);

    const RoleData& role = RoleData::Instance();
    std::vector<HhjdPreview> previews = FirstScene().preview_rewards;
    // Filters a copy, so the config rows stay whole for the next team size.
    std::erase_if(previews, [&](const HhjdPreview& row) {
      return row.award.sex != role.GetSex() || row.prof != role.GetProf() || row.member_count != members;
    });
    // The award table counts from 0, so a team of one reads entry 0. Without an entry the cells
    // still appear, just without counts.
    const std::vector<Award>* awards = FindAt(FirstScene().Awards, members - 1);
    for (int i = 0; i < std::ssize(previews); ++i) {
      // Four previews stand at -124, -62, 0 and 62; a count is centred half a pitch further right,
      // at -93 for the first.
      const float x = kPitch * (i - std::ssize(previews) / 2.f);
      BaseCell& cell = *cells_.emplace_back(std::make_unique<BaseCell>());
      cell.SetAward(previews[i].award);
      cell.SetScale(0.8f);
      cell.SetPosition({x, -50});
      layout_->addChild(cell.GetView(), 10);
      if (const Award* award = awards ? FindAt(*awards, i) : nullptr) {
        // The first award is shown in units of ten thousand: a count of 250000 is divided to 25
        // before the suffix is added. The others show their full count.
        const std::string count = i == 0 ? NumberText(award->count / 1e4) + "万" : std::to_string(award->count);
        AddText({x + kPitch / 2, -75}, TextHAlignment::Center, count, 17);
      }
    }
  }

 private:
  static constexpr float kPitch = 62;

  void AddText(Vec2 at, TextHAlignment align, std::string text, int size) {
    layout_->addChild(XUI::CreateText(at, {200, 50}, align, std::move(text), size));
  }

  OwnedNode<XLayout> layout_;
  std::vector<std::unique_ptr<BaseCell>> cells_;
};

// Lasts from the first scene's logic to the first scene loading outside the dungeon.
class HhjdWatch : private Listener {
 public:
  HhjdWatch() {
    Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this](int, int, int fuben_id) {
      // Handing over null can end this very watch, so the handler returns at once and touches no
      // member afterwards.
      if (!IsHhjd(fuben_id)) return FubenCtrl::Instance().KeepHhjdWatch(nullptr);
      if (!award_show_) CreateAwardShow();
    });
    // Both the previews and the counts depend on the number of members, so a team change rebuilds
    // the panel from scratch.
    Bind(HudTeam::CHANGE, [this] { CreateAwardShow(); });
    AddEvent(FubenData::Instance(), FubenData::HhjdFinishedEvent, [this] {
      if (FubenData::Instance().hhjd_is_finished)
        quit_timer_ = GlobalTimerQuest().AddDelayTimer([this] { CountOut(); }, 50);
    });
  }

 private:
  static bool IsInSecondScene() { return Scene::Instance().GetSceneId() == SecondScene().MapId; }

  void CreateAwardShow() {
    const FubenData& fuben = FubenData::Instance();
    if (!IsHhjd(fuben.fuben_id)) return;
    // Dropped before the check for the second scene, so a panel left from the first scene
    // disappears there and is not rebuilt.
    award_show_.reset();
    if (fuben.hhjd_is_second) {
      Fire(MainUIEventType::HIDE_DUNGEON_START);
      return;
    }

    const int members = static_cast<int>(HudTeam::Now().members.size());
    // The leader of three gets the first word while the stage is WAIT and the second word
    // afterwards; a player alone gets the first word at any stage.
    const bool starts = (fuben.hhjd_area_state == HHJD_AREA_STATE::WAIT && fuben.LeadsHhjdTeam()) || members == 1;
    Fire(MainUIEventType::DUNGEON_START_WORD, std::string(starts ? "bar_12_word" : "bar_22_word"));
    Fire(OtherEventType::TARGET_HEAD_CHANGE, true, std::nullopt);
    award_show_.emplace(members);
  }

  void CountOut() {
    constexpr int kSeconds = 10;
    if (!IsInSecondScene()) return;
    HhjdFbLogic::ShowCountOut(kSeconds);
    quit_timer_ = GlobalTimerQuest().AddDelayTimer(
        [] {
          // The scene is checked again because the player may have left during the ten seconds;
          // the dungeon id is likewise read at the moment of sending.
          if (IsInSecondScene()) Send(CSOutFubenReq{.fuben_id = FubenData::Instance().fuben_id});
        },
        kSeconds);
  }

  std::optional<AwardShow> award_show_;
  Handle quit_timer_;
};

}  // namespace

HhjdFbLogic::HhjdFbLogic() { FubenCtrl::Instance().KeepHhjdWatch(std::make_shared<HhjdWatch>()); }

void HhjdFbLogic::ShowCountOut(int seconds) {
  const auto band = XUI::CreateImageView({}, ResPath::GetScene("fb_bg_101"));
  const Size size = band->getContentSize();
  const Size screen = HandleRenderUnit().GetSize();
  band->setPosition(size.Center());
  const auto number = CommonDataManager::CreateLabelAtlasImage("0");
  number->setPosition(100, size.height / 2);
  UiInstanceMgr::Instance().CreateOneCountdownView(
      seconds,
      {.position = {screen.width / 2, screen.height - 200},
       .content_size = size,
       .num_node = number,
       .nodes = {band, XUI::CreateImageView(size.Center() + Vec2(50, 0), ResPath::GetScene("word_hhjd_time_out"))}});
}

std::vector<Tile> HhjdFbLogic::BarrierTiles(const std::array<int, 4>& area) {
  const auto [x1, y1, x2, y2] = area;
  std::vector<Tile> tiles;
  // The walk starts 3 tiles outside the first corner and steps one right and one down in y. For y1
  // = 20 and y2 = 16 it goes from y 23 to 13: 11 steps, 22 tiles. The second tile of a step shares
  // an edge with the next step's tile, which closes the diagonal gaps.
  for (Tile tile = {x1 - 3, y1 + 3}; tile.y >= y2 - 3; tile = tile + Tile{1, -1}) {
    tiles.insert(tiles.end(), {tile, tile + Tile{0, 1}});
  }
  return tiles;
}

void HhjdFbLogic::Enter(int old_scene_type, int new_scene_type) {
  FbSceneLogic::Enter(old_scene_type, new_scene_type);
  std::vector<SceneDecoration>& decorations = Scene::Instance().GetSceneConfig()->decorations;
  int key = 0;
  // New keys continue after the highest one in use, because RemoveDecorations later deletes scene
  // objects by key and must not hit one of the map's own.
  for (const SceneDecoration& decoration : decorations) key = std::max(key, decoration.key);
  // A stage may have begun while the map was loading.
  for (const auto& [area, tiles] : FirstScene().decorations) {
    // At stage value 1, area 1 is already open and gets nothing, while areas from 2 up are still
    // decorated.
    if (area <= static_cast<int>(hhjd_area_state_)) continue;
    for (const auto& [x, y] : tiles) decorations.push_back({kBarrierDecoration, "", x, y, ++key, area});
  }
  Scene::Instance().CheckClientObj();
}

void HhjdFbLogic::Out(int old_scene_type, int new_scene_type) {
  FbSceneLogic::Out(old_scene_type, new_scene_type);
  // The largest int covers any area number, so what Enter added to the scene config is taken out
  // again. Decorations without an area id stay.
  RemoveDecorations(std::numeric_limits<int>::max());
}

void HhjdFbLogic::Update(double now, double) {
  // Zero means nothing was said yet, so the first update speaks and blocks the tiles without
  // waiting. Repeating the barriers with the speech also serves a map that was not there on an
  // earlier try.
  if (now - monster_speak_last_time_ >= kSpeechSeconds || monster_speak_last_time_ == 0) {
    monster_speak_last_time_ = now;
    for (Monster* monster : Scene::Instance().GetMonsterList()) {
      for (const auto& [stage, target] : FirstScene().MonsterId) {
        if (target.monster_id != monster->GetMonsterId()) continue;
        monster->CreateTalkData(target.word);
        break;
      }
    }
    ApplyBarriers();
  }
  SetHhjdAreaState(FubenData::Instance().hhjd_area_state);
}

void HhjdFbLogic::SetHhjdAreaState(HHJD_AREA_STATE stage) {
  // The new stage is stored before ApplyBarriers reads it. An unchanged stage ends here, which
  // makes the call from every update cheap.
  if (std::exchange(hhjd_area_state_, stage) == stage) return;
  ApplyBarriers();
  RemoveDecorations(static_cast<int>(stage));
  Scene::Instance().GetMainRole().StopMove();
  AddDelayTimer([this] { AutoMoveFight(); }, 1);
}

void HhjdFbLogic::ApplyBarriers() const {
  GameMap* map = HandleGameMapHandler().GetGameMap();
  if (!map) return;
  for (const auto& [area, corners] : FirstScene().TemporaryObstacle) {
    for (const Tile tile : BarrierTiles(corners)) {
      // Sets the state outright instead of toggling it, so it can be repeated at will. Where two
      // bands overlap, the later table entry decides.
      area <= static_cast<int>(hhjd_area_state_) ? map->resetZoneInfo(tile) : map->setZoneInfo(tile, ZONE_TYPE_BLOCK);
    }
  }
}

void HhjdFbLogic::RemoveDecorations(int up_to_area) {
  Scene& scene = Scene::Instance();
  std::erase_if(scene.GetSceneConfig()->decorations, [&](const SceneDecoration& decoration) {
    // The bound is inclusive. An entry without an area id belongs to the map itself and is kept.
    const bool goes = decoration.hhji_decorations_area_id && *decoration.hhji_decorations_area_id <= up_to_area;
    if (goes) scene.DeleteObjByTypeAndKey(SceneObjType::Decoration, decoration.key);
    return goes;
  });
}

}  // namespace tavo
