/*
 * Floats hit words and numbers from a pool of reusable texts. OnChangeHp picks the pictures for a
 * hit, takes an idle text or builds one, and SetInfo turns it into a flight. Each frame Update
 * advances the flights, then hides the finished texts and returns them to the pool. A flight holds
 * bare pointers to its text, node and path, so texts are kept behind unique pointers and paths in
 * static storage, where neither moves as the lists grow.
 */
#include "game/scene/fight_text.h"

#include <algorithm>
#include <cmath>

#include "base/lookup.h"
#include "base/runner.h"
#include "core/render_unit.h"
#include "game/common/cutscenes.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr Size kTextSize{170, 20};
constexpr int kShakeStrength = 4;
// Frame times are sums of floats, so a point of the flight counts as reached this close to it.
constexpr float kFlightSlack = 1e-5f;

}  // namespace

// clang-format off
const std::map<int, FightText::Info> FightText::TXT_INFO{
    {0, {"", "r_"}},
    {6, {"scene_word_18", "yz_num_"}},
    {35, {"b_shanbi"}},
    {56, {"b_mabi"}},
    {73, {"scene_word_03", "scene_num_01_"}},
    {74, {"scene_word_08", "scene_num_03_"}},
    {75, {"scene_word_05", "scene_num_02_"}},
    {76, {"b_fuhuo"}},
    {84, {"scene_word_12", "sx_num_"}},
    {96, {"scene_word_07", "scene_num_05_", {-270, 50}, 0.8f}},
    {98, {"scene_word_04", "scene_num_02_"}},
    {128, {"r_baoji", "scene_num_07_", {-235, 45}}},
    {130, {"scene_word_15", "scene_num_04_"}},
    {144, {"scene_word_14", "qz_num_", {-235, 45}}},
    {157, {"scene_word_02", "scene_num_01_"}},
    {158, {"r_bossbaoji", "y_"}},
    {161, {"scene_word_16", "sx_num_"}},
    {165, {"scene_word_13", "scene_num_02_"}},
    {166, {.word = "scene_word_06", .num = "scene_num_01_", .num_scale = 1.1f, .fade_out_time = 2}},
    {169, {"scene_word_09", "scene_num_06_", {-325, 51}}},
    {186, {"b_fanshang"}},
    {189, {.word = "scene_word_17", .num = "sys_num_", .eff = 20}},
    {kHeal, {"", "g_"}},
    {kByHero, {"scene_word_19", "pet_num_"}},
    // Known, and so shown when the hero deals them, but without pictures of their own.
    {71, {.label = "{color;ff2828;破护身}"}},
    {78, {.label = "{color;1eff00;护  身}"}},
    {102, {.label = "{color;ff7f00;物理穿透}"}},
    {103, {.label = "{color;36c4ff;魔法穿透}"}},
    {151, {.label = "{color;db70db;内功伤害}"}},
    {155, {.label = "{color;db70db;破复活}"}},
    {156, {.label = "{color;ff7f00;防麻痹}"}},
    {300, {.label = "{color;ff7f00;强  力}"}},
    {301, {.label = "{color;36c4ff;羽  盾}"}},
    {302, {.label = "{color;ff2828;羽  刃}"}},
    {303, {.label = "{color;1eff00;影  翼}"}},
    {304, {.label = "{color;ff7f00;千  羽}"}},
    {305, {.label = "{color;db70db;幻  翼}"}},
};
// clang-format on

FightText::FightText()
    : root_(Node::create()),
      text_(root_->addChild(Node::create())),
      word_(text_->addChild(XUI::CreateImageView({}))),
      number_(std::make_unique<NumberBar>()) {
  // The root stays at the place of the hit while this inner node flies. Its central anchor makes
  // it grow about the middle, and the cascade lets one opacity fade word and number together.
  text_->setContentSize(kTextSize);
  text_->setAnchorPoint({0.5f, 0.5f});
  text_->setCascadeOpacityEnabled(true);
  word_->setAnchorPoint({0, 0});
  word_->setPosition({0, 0});
  number_->SetHasPlus(true);
  text_->addChild(number_->GetView());
  HandleRenderUnit().GetCoreScene().addChildToRenderGroup(root_, GRQ_SCENE_OBJ_FIGHT_TEXT);
}

// The render group was given the root as a child, so it has to be taken out explicitly.
FightText::~FightText() { root_->removeFromParent(); }

// The nodes are reused, so both visibilities are set anew for each hit. A word 200 wide with an
// interval of (-235, 45) puts the number at (-35, 45). With neither picture, as for type 71, the
// text flies unseen.
void FightText::LayOut(int64_t value, const Info& info) {
  Vec2 number_at;
  word_->setVisible(!info.word.empty());
  if (!info.word.empty()) {
    word_->loadTexture(ResPath::GetFightResPath(info.word));
    number_at = Vec2(word_->getContentSize().width, 0) + info.interval;
  }

  const bool has_number = !info.num.empty() && value != 0;
  number_->GetView()->setVisible(has_number);
  if (!has_number) return;
  number_->SetRootPath(ResPath::GetFightRoot(info.num));
  // A damage of 120 reads as -120, and a value of -50 as +50.
  number_->SetNumber(-value);
  number_->SetScale(info.num_scale);
  number_->GetView()->setPosition(number_at);
}

FightText::Flight FightText::SetInfo(Vec2 at, int64_t value, const Info& info, bool on_main_role) {
  LayOut(value, info);
  if (info.eff != 0) {
    // The effect hangs on the root, so it does not move, grow or fade with the text.
    RenderUnit::PlayEffectOnce(info.eff, root_, {.position = Vec2(10, 140)});
    Cutscenes::Shake(kShakeStrength);
  }
  root_->setPosition(at);
  root_->setVisible(true);
  Flight flight{.text = this, .node = text_.get(), .path = &PathOf(info, on_main_role)};
  // A reused node still has the place, scale and opacity in which its last flight ended; this puts
  // it at the first point before it is drawn.
  flight.Advance(0);
  return flight;
}

const FightText::Path& FightText::PathOf(const Info& info, bool on_main_role) {
  static const Path kOnMainRole{{0, {0, 0}, 0.6f, 255}, {0.5f, {20, 100}, 1, 255}};
  if (on_main_role) return kOnMainRole;
  // It springs up, dips and settles, then sinks as it fades.
  const Vec2 top(80, info.word.empty() ? 65 : 85);
  static std::map<std::pair<float, float>, Path> paths;
  // Flights keep the address of this entry, which a map leaves valid as others are added. The key
  // holds everything the path depends on, so a new dependency on the info must join it. A fade of
  // 0.5 ends the flight at 0.75 s, one of 2 at 2.25 s.
  Path& path = paths[{top.y, info.fade_out_time}];
  if (path.empty()) {
    path = {{0, {80, 40}, 0.2f, 255},
            {0.1f, top, 1, 255},
            {0.15f, top - Vec2(0, 5), 0.8f, 255},
            {0.25f, top, 1, 255},
            {0.25f + info.fade_out_time, {80, 20}, 1, 100}};
  }
  return path;
}

void FightText::Hide() { root_->setVisible(false); }

// Finds the two points around the current age and blends between them. On the main role's path,
// age 0.25 lies halfway, giving position (10, 50) and scale 0.8. The search starts at the second
// point, so there is always one before the result; a path needs at least one point. Past the end
// the node keeps its last pose until the caller hides it.
bool FightText::Flight::Advance(float seconds) {
  age += seconds;
  const auto last = path->end();
  const auto next =
      std::find_if(path->begin() + 1, last, [&](const Key& key) { return age < key.time - kFlightSlack; });
  if (next == last) return false;
  const Key& from = next[-1];
  // The slack can choose a segment a hair before it begins, which would make the fraction slightly
  // negative without the clamp.
  const float t = std::clamp((age - from.time) / (next->time - from.time), 0.f, 1.f);
  node->setPosition(Lerp(from.position, next->position, t));
  node->setScale(std::lerp(from.scale, next->scale, t));
  node->setOpacity(static_cast<int>(std::lround(std::lerp<float>(from.opacity, next->opacity, t))));
  return true;
}

FightTextMgr::FightTextMgr() {
  // The callback uses this object, so the handle must not outlive it.
  update_ = Runner::Instance().AddRunObj([this](double, double elapsed) { Update(static_cast<float>(elapsed)); });
}

FightTextMgr::~FightTextMgr() = default;

void FightTextMgr::Update(float elapsed) {
  // Returning a text touches only the idle list, never the list being filtered here.
  std::erase_if(flying_, [&](FightText::Flight& flight) {
    if (flight.Advance(elapsed)) return false;
    flight.text->Hide();
    AddFightText(*flight.text);
    return true;
  });
}

void FightTextMgr::OnChangeHp(Vec2 at, int64_t value, int hit_type, bool on_main_role, bool by_hero) {
  const FightText::Info* info = FindIn(FightText::TXT_INFO, hit_type);
  if (!Find() || !info || Cutscenes::TakesScreen()) return;
  // The swap comes after the lookup, so an unknown hit type shows nothing for the hero either.
  if (by_hero) info = &FightText::TXT_INFO.at(FightText::kByHero);
  FightTextMgr& self = Instance();
  self.flying_.push_back(self.GetFightText().SetInfo(at, value, *info, on_main_role));
}

FightText& FightTextMgr::GetFightText() {
  // A new text does not enter the idle list here; it gets there when its first flight ends.
  if (fight_text_list_.empty()) return *texts_.emplace_back(std::make_unique<FightText>());
  FightText* text = fight_text_list_.back();
  fight_text_list_.pop_back();
  return *text;
}

}  // namespace tavo
